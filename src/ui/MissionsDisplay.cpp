/*
 * Builds the mission map once at start: it copies the template tile for each catalogue level,
 * places the copies on a grid, stretches its own rectangle over the rows and then scrolls. The
 * scroll step reads the missions list that the loop fills, so it has to come last.
 */
#include "ui/MissionsDisplay.hpp"

#include "gamecore/Levels.hpp"
#include "gameflow/GameManager.hpp"
#include "platform/core/Log.hpp"
#include "platform/scene/Instantiate.hpp"
#include "platform/ui/RectTransform.hpp"
#include "platform/ui/ScrollRect.hpp"

#include <algorithm>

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
            // Anchored to the parent's top left, so y runs negative going down. With 4 columns and
            // cells of 280 by 230, tile 5 is column 1 of row 1 and its centre lands at (420,
            // -345).
            rect->setAnchors({0.0f, 1.0f}, {0.0f, 1.0f});
            rect->setPivot({0.5f, 0.5f});
            rect->setAnchoredPosition({(static_cast<float>(i % columns) + 0.5f) * cellSize.x,
                                       -(static_cast<float>(i / columns) + 0.5f) * cellSize.y});
        }
        tile.setActive(true);
        missions.emplace_back(mission);
    }
    // As tall as its rows, so that a scroll view around it reaches the last one.
    const int rows = (count + columns - 1) / columns;
    if (auto* own = getComponent<ui::RectTransform>()) {
        own->setSizeDelta({own->sizeDelta().x, static_cast<float>(rows) * cellSize.y});
    }
    scrollToTheLevelAfterThePlayedOne(rows);
}

// Back from a mission, the row of the level that follows it is in view.
void MissionsDisplay::scrollToTheLevelAfterThePlayedOne(int rows) {
    const std::shared_ptr<Level>& played = GameManager::instance().currentLevel;
    auto* scroll = getComponentInParent<ui::ScrollRect>();
    if (!played || played->id() < 0 || scroll == nullptr || rows <= 1) {
        return;
    }
    // The min keeps the row valid after the last level. Position 1 is the top and 0 the bottom:
    // with 12 levels in 4 columns, playing level 3 gives tile 4, row 1 of 0 to 2, and position
    // 0.5. A single row has returned above, which keeps the divisor from being zero.
    const int row = std::min(played->id() + 1, static_cast<int>(missions.size()) - 1) / columns;
    scroll->setVerticalNormalizedPosition(1.0f - static_cast<float>(row) / static_cast<float>(rows - 1));
}

} // namespace hb
