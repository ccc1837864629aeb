/*
 * Turns raw pointer states into down, up, click and drag calls on the objects under them.
 * process() keeps one PointerEvent per held pointer in active_, from press() through move() to
 * release(). Targets are chosen at the press by walking up from the topmost graphic hit, and later
 * steps reuse them. Handlers may destroy objects, so targets are held as handles and fetched again
 * after calls that could have removed them.
 */
#include "platform/ui/PointerDispatcher.hpp"

#include "platform/core/World.hpp"
#include "platform/ui/CanvasWalk.hpp"
#include "platform/ui/Graphic.hpp"
#include "platform/ui/PointerHandlers.hpp"

#include <unordered_set>

namespace hb::ui {
namespace {

// The first object from `start` upwards with an enabled behaviour that handles H.
template <class H>
GameObject* handlerObject(GameObject* start) {
    for (GameObject* o = start; o != nullptr;) {
        for (const auto& c : o->components()) {
            if (c->isActiveAndEnabled() && dynamic_cast<H*>(c.get()) != nullptr) {
                return o;
            }
        }
        const Transform* parent = o->transform().parent();
        // The walk ends with null above the root.
        o = parent != nullptr ? &parent->gameObject() : nullptr;
    }
    return nullptr;
}

// Calls every enabled H of the object; handlers may destroy things, so each is re-checked.
template <class H, class Call>
void execute(GameObject* target, const char* hook, Call call) {
    if (target == nullptr) {
        return;
    }
    std::vector<Handle<Behaviour>> handlers;
    for (const auto& c : target->components()) {
        // Disabled handlers are collected too; whether one is enabled is checked just before its
        // call, so a handler switched off by an earlier one is skipped.
        if (dynamic_cast<H*>(c.get()) != nullptr) {
            handlers.emplace_back(c.get());
        }
    }
    for (const Handle<Behaviour>& h : handlers) {
        if (Behaviour* b = h.get(); b != nullptr && b->isActiveAndEnabled()) {
            // The cast cannot give null, because the same test let the behaviour into the list.
            World::guarded(*b, hook, [&] { call(*dynamic_cast<H*>(b)); });
        }
    }
}

GameObject* objectOf(Graphic* g) {
    return g != nullptr ? &g->gameObject() : nullptr;
}

} // namespace

Graphic* PointerDispatcher::raycast(Vec2 screenPoint) {
    const std::vector<PlacedGraphic> graphics = CanvasWalk::graphics();
    // Walked from the back, so of overlapping graphics the one listed last wins. A graphic without
    // a clip is tested by its own shape alone.
    for (auto it = graphics.rbegin(); it != graphics.rend(); ++it) {
        Graphic* g = it->graphic;
        if (g->raycastTarget && g->isActiveAndEnabled() && (!it->clip || it->clip->contains(screenPoint)) &&
            g->hits(screenPoint)) {
            return g;
        }
    }
    return nullptr;
}

bool PointerDispatcher::isPointerPressingUi(int pointerId) const {
    const auto found = active_.find(pointerId);
    // Looks at the object hit at the press, so it stays true after the finger slides off and even
    // when nothing there handles the press.
    return found != active_.end() && found->second.rawPointerPress;
}

void PointerDispatcher::process(std::span<const Pointer> pointers) {
    std::unordered_set<int> seen;
    for (const Pointer& p : pointers) {
        seen.insert(p.id);
        if (auto found = active_.find(p.id); found != active_.end()) {
            PointerEvent& event = found->second;
            event.position = p.position;
            event.delta = p.delta;
            // A pointer already tracked moves first and is then released, so the last stretch of a
            // drag still reaches onDrag. One that is no longer held counts as released even
            // without an up flag.
            if (!p.down) {
                move(event);
                if (p.up || p.canceled || !p.held) {
                    release(event, p.canceled);
                    active_.erase(p.id);
                }
                continue;
            }
            // A new press whose release fell between two frames: finish the old one first.
            release(event, false);
            active_.erase(p.id);
        }
        // A pointer that has no press to follow, such as a hovering mouse, causes no calls.
        if (!p.down) {
            continue;
        }
        PointerEvent event;
        event.pointerId = p.id;
        event.position = p.position;
        press(event);
        // Press and release within one frame: both run at once and the event never enters active_.
        if (p.up || p.canceled) {
            release(event, p.canceled);
        } else {
            active_[p.id] = event;
        }
    }
    // Pointers missing from the input end as canceled, so they cannot click. Their ids are
    // collected first because erasing during the loop would invalidate its iterator.
    std::vector<int> vanished;
    for (const auto& [id, event] : active_) {
        if (!seen.contains(id)) {
            vanished.push_back(id);
        }
    }
    for (int id : vanished) {
        release(active_[id], true);
        active_.erase(id);
    }
}

void PointerDispatcher::cancelAll() {
    std::vector<int> ids;
    for (const auto& [id, event] : active_) {
        ids.push_back(id);
    }
    for (int id : ids) {
        release(active_[id], true);
        active_.erase(id);
    }
}

void PointerDispatcher::press(PointerEvent& event) {
    GameObject* hit = objectOf(raycast(event.position));
    event.pressPosition = event.position;
    event.delta = Vec2(0.0f);
    event.dragging = false;
    event.canceled = false;
    event.eligibleForClick = true;
    event.pointerEnter = hit;
    // Unlike pointerEnter, which move() and release() update, this keeps the object first hit.
    event.rawPointerPress = hit;
    GameObject* target = handlerObject<PointerDownHandler>(hit);
    if (target != nullptr) {
        event.pointerPress = target;
        execute<PointerDownHandler>(target, "onPointerDown",
                                    [&](PointerDownHandler& h) { h.onPointerDown(event); });
    } else {
        // With no down handler above the hit, the nearest click handler becomes the pressed
        // object, so it can still get its click.
        event.pointerPress = handlerObject<PointerClickHandler>(hit);
    }
    // Found separately from the pressed object, so a button inside a list can take the press while
    // the list takes the drag.
    event.pointerDrag = handlerObject<DragHandler>(hit);
}

void PointerDispatcher::move(PointerEvent& event) {
    event.pointerEnter = objectOf(raycast(event.position));
    GameObject* drag = event.pointerDrag.get();
    // Movement is measured from the press position, not from the last frame, so a slow drag also
    // reaches the threshold.
    if (drag != nullptr && !event.dragging &&
        glm::length(event.position - event.pressPosition) >= dragThreshold) {
        if (GameObject* press = event.pointerPress.get(); press != nullptr && press != drag) {
            // The drag belongs to something behind the pressed object (a list behind its buttons).
            execute<PointerUpHandler>(press, "onPointerUp",
                                      [&](PointerUpHandler& h) { h.onPointerUp(event); });
            // The pressed object has had its onPointerUp by now; clearing the click and the handle
            // stops release() from sending it another or a click.
            event.eligibleForClick = false;
            event.pointerPress.reset();
        }
        event.dragging = true;
        execute<BeginDragHandler>(drag, "onBeginDrag", [&](BeginDragHandler& h) { h.onBeginDrag(event); });
    }
    // Fetched again because onBeginDrag may have destroyed the object. When it survives, onDrag
    // follows in the same frame if the pointer moved.
    drag = event.pointerDrag.get();
    if (event.dragging && drag != nullptr && event.delta != Vec2(0.0f)) {
        execute<DragHandler>(drag, "onDrag", [&](DragHandler& h) { h.onDrag(event); });
    }
}

void PointerDispatcher::release(PointerEvent& event, bool canceled) {
    event.canceled = canceled;
    GameObject* over = objectOf(raycast(event.position));
    event.pointerEnter = over;
    GameObject* press = event.pointerPress.get();
    execute<PointerUpHandler>(press, "onPointerUp", [&](PointerUpHandler& h) { h.onPointerUp(event); });
    // Fetched again because onPointerUp may have destroyed the pressed object.
    press = event.pointerPress.get();
    // A click needs the nearest click handler under the release point to be the pressed object:
    // sliding from a button's label to its icon still clicks, leaving the button does not.
    if (!canceled && event.eligibleForClick && press != nullptr &&
        handlerObject<PointerClickHandler>(over) == press) {
        execute<PointerClickHandler>(press, "onPointerClick",
                                     [&](PointerClickHandler& h) { h.onPointerClick(event); });
    }
    // Only a drag that really began gets an end, and a canceled one gets it too.
    if (GameObject* drag = event.pointerDrag.get(); event.dragging && drag != nullptr) {
        execute<EndDragHandler>(drag, "onEndDrag", [&](EndDragHandler& h) { h.onEndDrag(event); });
    }
    // Reset last, so the up, click and end-drag handlers can still see whether this was a drag.
    event.dragging = false;
    event.eligibleForClick = false;
}

} // namespace hb::ui
