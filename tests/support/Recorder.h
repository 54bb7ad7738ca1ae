#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"

namespace testing_support {

// A component that writes every lifecycle hook it receives into a shared journal, as
// "name.hook", and can run a callback from its update.
class Recorder : public engine::Component {
public:
    Recorder(std::vector<std::string>& journal, std::string name)
        : journal_(journal), name_(std::move(name)) {}

    std::function<void(Recorder&)> onUpdate;
    int fixedSteps = 0;
    int updates = 0;

protected:
    void awake() override { note("awake"); }
    void onEnable() override { note("onEnable"); }
    void start() override { note("start"); }
    void fixedUpdate() override { ++fixedSteps; }
    void update() override {
        ++updates;
        if (onUpdate) onUpdate(*this);
    }
    void onDisable() override { note("onDisable"); }
    void onDestroy() override { note("onDestroy"); }

private:
    void note(const char* hook) { journal_.push_back(name_ + "." + hook); }
    std::vector<std::string>& journal_;
    std::string name_;
};

}  // namespace testing_support
