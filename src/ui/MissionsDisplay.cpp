#include "ui/MissionsDisplay.hpp"

#include "gamecore/Levels.hpp"
#include "platform/core/Log.hpp"
#include "platform/scene/Instantiate.hpp"
#include "platform/ui/RectTransform.hpp"

namespace hb {

HB_DEFINE_BEHAVIOUR(MissionsDisplay) {}

void MissionsDisplay::start() {
    if (!original) {
        Log::error("MissionsDisplay: no template tile to copy");
        return;
    }
    const int count = static_cast<int>(Levels::instance().levels.size());
    for (int i = 0; i < count; ++i) {
        GameObject& tile = instantiate(original->gameObject(), &transform());
        tile.setName("Mission " + std::to_string(i));
        auto* mission = tile.getComponent<MissionObject>();
        mission->levelId = i;
        if (auto* rect = tile.getComponent<ui::RectTransform>()) {
            rect->setAnchors({0.0f, 1.0f}, {0.0f, 1.0f});
            rect->setPivot({0.5f, 0.5f});
            rect->setAnchoredPosition({(static_cast<float>(i % columns) + 0.5f) * cellSize.x,
                                       -(static_cast<float>(i / columns) + 0.5f) * cellSize.y});
        }
        tile.setActive(true);
        missions.emplace_back(mission);
    }
    // As tall as its rows, so that a scroll view around it reaches the last one.
    if (auto* own = getComponent<ui::RectTransform>()) {
        const int rows = (count + columns - 1) / columns;
        own->setSizeDelta({own->sizeDelta().x, static_cast<float>(rows) * cellSize.y});
    }
}

} // namespace hb
