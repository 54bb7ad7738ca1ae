#pragma once

namespace engine {

class DrawList;
class GameObject;

// Inherited down the tree while a frame is collected.
struct DrawContext {
    float alpha = 1.0f;  // product of the CanvasGroup alphas above
};

// Implemented by components that show something. Called in tree order for active objects.
class Renderable {
public:
    virtual ~Renderable() = default;
    virtual void draw(DrawList& out, const DrawContext& context) const = 0;
    // After the object's children (closing a clip, for example).
    virtual void drawAfterChildren(DrawList& /*out*/, const DrawContext& /*context*/) const {}
};

}  // namespace engine
