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
//
// Handles are read many times a frame: the target's address is kept beside the weak
// reference, so a read is one load of the owner's count (no lock, no atomic write).
template <class T>
class Handle {
public:
    Handle() = default;
    Handle(std::nullptr_t) {}
    explicit Handle(const std::weak_ptr<T>& target) : target_(target.lock().get()), life_(target) {}
    template <class U>
    requires std::is_convertible_v<U*, T*> Handle(const Handle<U>& other)
        : target_(other.target_), life_(other.life_) {}

    // The object stays alive while its owner holds it, and the world frees objects only on
    // the thread that reads handles.
    T* get() const { return life_.expired() ? nullptr : target_; }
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
        return !life_.expired();
    }
    bool expired() const {
        return life_.expired();
    }
    void reset() {
        target_ = nullptr;
        life_.reset();
    }

    template <class U>
    bool refersTo(const U* p) const {
        return p != nullptr && get() == p;
    }
    friend bool operator==(const Handle& l, const Handle& r) {
        return !l.life_.owner_before(r.life_) && !r.life_.owner_before(l.life_);
    }

private:
    template <class U>
    friend class Handle;

    T* target_ = nullptr;
    std::weak_ptr<const void> life_;  // only ever asked whether the target still lives
};

}  // namespace engine
