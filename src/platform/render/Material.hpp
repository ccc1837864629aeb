#pragma once

#include "platform/core/Color.hpp"
#include "platform/core/EnumNames.hpp"
#include "platform/core/FieldInfo.hpp"

#include <glm/glm.hpp>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace hb {

class Texture;

// One named float property of a material.
struct MaterialFloat {
    std::string name;
    float value = 0.0f;

    static void describe(RecordBuilder<MaterialFloat>& record);
    friend bool operator==(const MaterialFloat&, const MaterialFloat&) = default;
};

// How a surface looks: colour times texture, lit by the scene's lights, plus its own emission.
class Material {
public:
    enum class Blend {
        Opaque,
        Alpha,    // blends by the colour's alpha, drawn after the opaque surfaces, far to near
        Additive, // adds its colour (times alpha) to what is behind
    };
    HB_MEMBER_ENUM_NAMES(Blend, Opaque, Alpha, Additive)

    // What draws the surface.
    enum class Shader {
        Lit,     // lit by the sun and lamps; the general case
        Terrain, // ground: the texture is the ground's colour map, tiled with the ground detail
        Water,   // moving water reflecting the sky; the texture holds its depth (red: 0 at the shore)
    };
    HB_MEMBER_ENUM_NAMES(Shader, Lit, Terrain, Water)

    // Named float properties the renderer reads.
    static constexpr std::string_view kIntensity = "_Intensity";   // emission multiplier, 1 when unset
    static constexpr std::string_view kGlossiness = "_Glossiness"; // 0 matte .. 1 shiny, 0 when unset
    static constexpr std::string_view kWind =
        "_Wind"; // metres a vertex of full sway weight moves, 0 when unset

    Color color = Color::white();           // as seen on screen; alpha for blending
    std::shared_ptr<const Texture> texture; // none: the texture at texturePath, or plain colour
    std::string texturePath;                // an image under the asset folder, loaded on first draw
    glm::vec2 textureScale{1.0f};
    glm::vec2 textureOffset{0.0f};
    glm::vec3 emission{0.0f};
    Blend blend = Blend::Opaque;
    Shader shader = Shader::Lit;
    std::vector<MaterialFloat> floats; // see setFloat

    // The fields a data file may set.
    static void describe(RecordBuilder<Material>& record);

    void setFloat(std::string_view name, float value);
    float getFloat(std::string_view name, float fallback = 0.0f) const;
    bool hasFloat(std::string_view name) const;

    // Materials that look the same draw as one batch.
    friend bool operator==(const Material&, const Material&) = default;
};

} // namespace hb
