#pragma once

#include <string>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "game/wheel/WheelGeometry.h"

namespace game {

class spinner;

// A segment of the wheel: the trigger shape the needle is tested against, in the segment
// object's own coordinates. It does nothing itself.
class WheelSegment : public engine::Component {
public:
    wheelGeometry::Outline outline;

    wheelGeometry::Outline worldOutline() const;
    bool runsEachFrame() const override { return false; }
};

// The wheel's fixed needle: each physics step it notes the segment its shape overlaps (the
// last one found of several), and when a paid spin stops it pays that segment's prize and
// shows the congratulation popup with that prize's picture alone.
class needle : public engine::Component {
public:
    engine::Handle<spinner> _spinner;
    std::string currentObject;
    // The needle's trigger, in its own coordinates.
    wheelGeometry::Outline outline;

    void checkNeedlePosition();

protected:
    void fixedUpdate() override;
};

}  // namespace game
