#pragma once

#include <cstdint>
#include <functional>
#include <utility>
#include <vector>

namespace game {

// A list of listeners told in the order they subscribed. A listener may unsubscribe (itself
// or another) while being told: the round goes on over the list it started with.
template <class... Args>
class Event {
public:
    using Token = std::uint64_t;

    Token subscribe(std::function<void(Args...)> listener) {
        listeners_.emplace_back(++lastToken_, std::move(listener));
        return lastToken_;
    }
    void unsubscribe(Token token) {
        std::erase_if(listeners_, [token](const auto& entry) { return entry.first == token; });
    }
    void raise(Args... args) const {
        const auto round = listeners_;
        for (const auto& entry : round) entry.second(args...);
    }

private:
    std::vector<std::pair<Token, std::function<void(Args...)>>> listeners_;
    Token lastToken_ = 0;
};

}  // namespace game
