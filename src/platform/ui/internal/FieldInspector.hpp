#pragma once

namespace hb {
class GameObject;
struct FieldCodec;
struct FieldInfo;
} // namespace hb

namespace hb::ui {

// The developer overlay's object tree: each object with its components and their declared fields,
// shown (and, for plain values, edited) through the fields' codecs. Draws inside the current window.
class FieldInspector {
public:
    static void objectTree(GameObject& object);

private:
    static void component(void* behaviour, const char* typeName, bool enabled);
    static void value(const FieldCodec& codec, void* value, const char* label, const FieldInfo* info);
};

} // namespace hb::ui
