#pragma once

namespace hb {

// Hears of the changes to one object's place in the world: its pose (its own or through a parent),
// its parent, its scale and its layer. The physics world follows its parts this way, so that it
// never has to look at an object that did not change.
//
//   struct Part : TransformListener { void transformChanged() override { queued = true; } ... };
//   object.transform().addListener(part);   // ... removeListener(part) before it goes
class TransformListener {
public:
    virtual void transformChanged() = 0;
    virtual void layerChanged() {}

protected:
    TransformListener() = default;
    ~TransformListener() = default;
    TransformListener(const TransformListener&) = delete;
    TransformListener& operator=(const TransformListener&) = delete;

private:
    friend class Transform;
    TransformListener* next_ = nullptr; // the transform's next listener
};

} // namespace hb
