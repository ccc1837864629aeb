#pragma once

#include "platform/core/Color.hpp"
#include "platform/core/EnumNames.hpp"
#include "platform/render/EnabledComponents.hpp"
#include "platform/render/Material.hpp"
#include "platform/render/MeshData.hpp"

#include <memory>
#include <string>

namespace hb {

// Text standing in the scene in its object's XY plane, readable from its -Z side (a camera looking
// along the object's forward axis reads it), in a plain built-in font, glowing in its colour.
class TextMesh : public ListedBehaviour<TextMesh> {
    HB_BEHAVIOUR(TextMesh, Behaviour)

public:
    enum class Alignment { Left, Center, Right };
    HB_MEMBER_ENUM_NAMES(Alignment, Left, Center, Right)

    std::string text;
    float characterSize = 1.0f; // metres per line of text
    Alignment alignment = Alignment::Center;
    Color color = Color::white();

    // The glyphs, centred on the object vertically; rebuilt when the text, size or alignment change.
    // Null for empty text.
    const std::shared_ptr<const MeshData>& mesh();
    // Unlit: the text's colour as emission.
    const Material& material();

private:
    std::shared_ptr<const MeshData> mesh_;
    std::string builtText_;
    float builtSize_ = 0.0f;
    Alignment builtAlignment_ = Alignment::Center;
    Material material_;
};

} // namespace hb
