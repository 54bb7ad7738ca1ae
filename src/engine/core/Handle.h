#pragma once

#include <memory>
#include <typeinfo>

namespace engine {

namespace detail {
// Stops the program: a dead handle was dereferenced with ->.
[[noreturn]] void deadHandleDereferenced(const std::type_info& type);
}  // namespace detail

// A weak reference to an object or component owned by the world. Reading it after its
// target was destroyed gives nullptr, never a dangling pointer. The pointer `get()` returns
// stays valid until the end of the current frame (destruction is deferred to then), so it
// may be used within a callback but must not be kept: keep the handle instead.
template <class T>
class Handle {
public:
    Handle() = default;
    Handle(std::nullptr_t) {}
    explicit Handle(std::weak_ptr<T> target) : target_(std::move(target)) {}
    template <class U>
    requires std::is_convertible_v<U*, T*> Handle(const Handle<U>& other) : target_(other.weak()) {}

    T* get() const { return target_.lock().get(); }
    // In checked builds (no NDEBUG) a dead handle stops here with its type named, instead of
    // crashing somewhere inside the call; test the handle or get() first where it may be gone.
    T* operator->() const {
        T* target = get();
#ifndef NDEBUG
        if (!target) detail::deadHandleDereferenced(typeid(T));
#endif
        return target;
    }
    explicit operator bool() const {
        return !target_.expired();
    }
    bool expired() const {
        return target_.expired();
    }
    void reset() {
        target_.reset();
    }

    const std::weak_ptr<T>& weak() const {
        return target_;
    }

    template <class U>
    bool refersTo(const U* p) const {
        return p != nullptr && get() == p;
    }
    friend bool operator==(const Handle& l, const Handle& r) {
        return !l.target_.owner_before(r.target_) && !r.target_.owner_before(l.target_);
    }

private:
    std::weak_ptr<T> target_;
};

}  // namespace engine
