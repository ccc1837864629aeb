#pragma once

#include "platform/core/Behaviour.hpp"
#include "platform/scene/SceneOperation.hpp"
#include "platform/ui/Slider.hpp"

#include <memory>

namespace hb {

// A slider that follows the progress of an asynchronous scene load or unload.
class ProgressBar : public Behaviour {
    HB_BEHAVIOUR(ProgressBar, Behaviour)

public:
    float value() const { return slider ? slider->value() : 0.0f; }
    void setValue(float value);
    // Back to 0, then follow the operation.
    void reset(std::shared_ptr<SceneOperation> followed);

    void update() override;

    HB_FIELD(Handle<ui::Slider>, slider, {});
    std::shared_ptr<SceneOperation> operation; // none: the slider keeps its value
};

} // namespace hb
