/*
 * Draws an object tree with ImGui and edits field values in place. objectTree recurses through a
 * game object's components and children, component walks the declared fields of one behaviour, and
 * value picks a widget by the codec's kind, calling itself for list elements and record fields.
 * Widgets work either on the live memory or on a local copy that is written back through the codec
 * when ImGui reports an edit. The calls must run inside an ImGui frame, and an opened tree node is
 * popped before its method returns.
 */
#include "platform/ui/internal/FieldInspector.hpp"

#include "platform/core/GameObject.hpp"

#include <imgui.h>
#include <imgui_stdlib.h>
#include <string>

namespace hb::ui {
namespace {

// Text for a reference, which is shown but not edited. The dynamic casts find the real type behind
// the Object: a game object gives its name, a behaviour its owner's name and its own type, as in
// "Door (Hinge)", and null gives "(none)".
std::string nameOf(const Object* target) {
    if (target == nullptr) {
        return "(none)";
    }
    if (const auto* object = dynamic_cast<const GameObject*>(target)) {
        return object->name();
    }
    if (const auto* behaviour = dynamic_cast<const Behaviour*>(target)) {
        return behaviour->gameObject().name() + " (" + behaviour->type().name + ")";
    }
    return "(object)";
}

} // namespace

void FieldInspector::value(const FieldCodec& codec, void* value, const char* label, const FieldInfo* info) {
    // The value's address goes on the ID stack so that fields with equal labels in different
    // objects keep separate widget state. The cases leave by break, not return, because PopID at
    // the end must be reached.
    ImGui::PushID(value);
    const bool ranged = info != nullptr && info->hasRange;
    switch (codec.kind) {
    case FieldKind::Bool:
        ImGui::Checkbox(label, static_cast<bool*>(value));
        break;
    case FieldKind::Int: {
        int number = static_cast<int>(codec.getNumber(value));
        // Without a declared range both limits are 0, which ImGui takes as no limit.
        if (ImGui::DragInt(label, &number, 1.0f, ranged ? static_cast<int>(info->min) : 0,
                           ranged ? static_cast<int>(info->max) : 0)) {
            codec.setNumber(value, number);
        }
        break;
    }
    case FieldKind::Float: {
        auto number = static_cast<float>(codec.getNumber(value));
        if (ImGui::DragFloat(label, &number, 0.01f, ranged ? static_cast<float>(info->min) : 0.0f,
                             ranged ? static_cast<float>(info->max) : 0.0f)) {
            codec.setNumber(value, number);
        }
        break;
    }
    case FieldKind::String:
        ImGui::InputText(label, static_cast<std::string*>(value));
        break;
    case FieldKind::Vector: {
        // Holds at most four components, so codec.width must not exceed 4.
        float floats[4] = {};
        codec.getFloats(value, floats);
        if (ImGui::DragScalarN(label, ImGuiDataType_Float, floats, codec.width, 0.01f)) {
            codec.setFloats(value, floats);
        }
        break;
    }
    case FieldKind::Color: {
        float floats[4] = {};
        codec.getFloats(value, floats);
        if (ImGui::ColorEdit4(label, floats)) {
            codec.setFloats(value, floats);
        }
        break;
    }
    case FieldKind::Enum: {
        const auto current = static_cast<std::int64_t>(codec.getNumber(value));
        // A number that matches no entry stays as digits: an unlisted 7 is shown as "7".
        std::string shown = std::to_string(current);
        for (const EnumEntry& e : *codec.enumNames) {
            if (e.value == current) {
                shown = e.name;
            }
        }
        if (ImGui::BeginCombo(label, shown.c_str())) {
            for (const EnumEntry& e : *codec.enumNames) {
                if (ImGui::Selectable(e.name.c_str(), e.value == current)) {
                    codec.setNumber(value, static_cast<double>(e.value));
                }
            }
            ImGui::EndCombo();
        }
        break;
    }
    case FieldKind::List: {
        const std::size_t count = codec.size(value);
        if (ImGui::TreeNode(label, "%s [%zu]", label, count)) {
            for (std::size_t i = 0; i < count; ++i) {
                const std::string element = "[" + std::to_string(i) + "]";
                // Elements get no FieldInfo, so a range declared on the list itself does not limit
                // them.
                FieldInspector::value(*codec.element, codec.at(value, i), element.c_str(), nullptr);
            }
            ImGui::TreePop();
        }
        break;
    }
    case FieldKind::Record:
        if (ImGui::TreeNode(label)) {
            for (const FieldInfo& field : *codec.recordFields) {
                FieldInspector::value(*field.codec, field.valueIn(value), field.name.c_str(), &field);
            }
            ImGui::TreePop();
        }
        break;
    case FieldKind::ObjectRef:
    case FieldKind::TransformRef:
    case FieldKind::ComponentRef:
        ImGui::Text("%s: %s", label, nameOf(codec.getRef(value)).c_str());
        break;
    case FieldKind::Asset:
        ImGui::Text("%s: %s", label, codec.assetPath(value)->c_str());
        break;
    }
    if (info != nullptr && !info->unit.empty()) {
        ImGui::SameLine();
        ImGui::TextDisabled("%s", info->unit.c_str());
    }
    ImGui::PopID();
}

void FieldInspector::component(void* behaviour, const char* typeName, bool enabled) {
    // The pointer must have been a Behaviour* when it became void*; the address of a derived type
    // may differ.
    auto* b = static_cast<Behaviour*>(behaviour);
    if (!ImGui::TreeNode(behaviour, "%s%s", typeName, enabled ? "" : " (disabled)")) {
        return;
    }
    for (const FieldInfo* field : b->type().allFields()) {
        value(*field->codec, field->valueIn(static_cast<void*>(b)), field->name.c_str(), field);
    }
    ImGui::TreePop();
}

void FieldInspector::objectTree(GameObject& object) {
    // The object's address is the node's ID, so siblings with the same name open separately and a
    // renamed object keeps its open state.
    const bool open = ImGui::TreeNode(&object, "%s%s", object.name().c_str(),
                                      object.activeInHierarchy() ? "" : " (inactive)");
    // A closed node has pushed nothing, so it needs no TreePop, and its subtree is not visited.
    if (!open) {
        return;
    }
    for (const auto& c : object.components()) {
        component(c.get(), c->type().name.c_str(), c->enabled());
    }
    for (Transform* child : object.transform().children()) {
        objectTree(child->gameObject());
    }
    ImGui::TreePop();
}

} // namespace hb::ui
