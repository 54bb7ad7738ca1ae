#pragma once

#include <memory>
#include <vector>

#include "engine/input/Pointer.h"

namespace engine {

class Component;
class GameObject;
class World;

enum class Key { Escape, Back };

// Input events queued by the backend (or a test) and delivered at the start of a frame.
class Input {
public:
    // Told of each event as the frame delivers it, and of each change of the application's
    // pause, for a recording of the session.
    class Observer {
    public:
        virtual ~Observer() = default;
        virtual void pointerDelivered(const PointerEvent& event) = 0;
        virtual void keyDelivered(Key key) = 0;
        virtual void applicationPauseSent(bool paused) = 0;
    };
    // One observer, not owned; nullptr removes it.
    void setObserver(Observer* observer) { observer_ = observer; }
    Observer* observer() const { return observer_; }

    // Canvas pixels beyond which a press becomes a drag and no longer a tap.
    static constexpr float kDragThresholdPixels = 12.0f;

    void pushPointer(PointerEvent::Phase phase, Vec2 canvas, int pointer = 0);
    void pushKey(Key key);

    // The key was pressed in this frame.
    bool keyDown(Key key) const;
    bool pointerHeld() const { return !presses_.empty(); }

    // The top-most active object whose raycast target contains `world`.
    GameObject* hitTest(const World& world, Vec2 worldPoint) const;

    void dispatch(World& world);

private:
    struct Queued {
        bool isKey;
        Key key;
        PointerEvent pointer;
    };
    struct Press {
        int pointer;
        std::weak_ptr<Component> handler;  // got onPointerDown
        std::weak_ptr<Component> dragger;  // got onBeginDrag
        Vec2 startCanvas;
        Vec2 lastWorld;
        bool dragging = false;
    };
    void deliver(World& world, PointerEvent event);
    Press* findPress(int pointer);

    std::vector<Queued> queue_;
    std::vector<Key> keysThisFrame_;
    std::vector<Press> presses_;
    Observer* observer_ = nullptr;
};

}  // namespace engine
