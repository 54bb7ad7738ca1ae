#pragma once

#include <memory>
#include <string>
#include <vector>

namespace engine {

class GameObject;

// The root objects of one loaded scene. Objects of a scene that is not live (being built,
// or loaded in the background and held) exist but are not active: their components have
// not woken yet.
class Scene {
public:
    Scene(std::string name, bool live) : name_(std::move(name)), live_(live) {}

    const std::string& name() const { return name_; }
    bool live() const { return live_; }
    std::size_t rootCount() const { return roots_.size(); }
    GameObject& root(std::size_t index) const { return *roots_.at(index); }

private:
    friend class GameObject;
    friend class World;

    std::string name_;
    bool live_;
    std::vector<std::shared_ptr<GameObject>> roots_;
};

}  // namespace engine
