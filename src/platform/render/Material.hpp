#pragma once

#include <glm/glm.hpp>
#include <map>
#include <memory>
#include <string>
#include <string_view>

namespace hb {

class Texture;

// How a surface looks: colour times texture, lit by the scene's lights, plus its own emission.
class Material {
public:
    enum class Blend {
        Opaque,
        Alpha,    // blends by the colour's alpha, drawn after the opaque surfaces, far to near
        Additive, // adds its colour (times alpha) to what is behind
    };

    // Named float properties the renderer reads.
    static constexpr std::string_view kIntensity = "_Intensity";   // emission multiplier, 1 when unset
    static constexpr std::string_view kGlossiness = "_Glossiness"; // 0 matte .. 1 shiny, 0 when unset

    glm::vec4 colour{1.0f};
    std::shared_ptr<const Texture> texture; // none: plain colour
    glm::vec2 textureScale{1.0f};
    glm::vec2 textureOffset{0.0f};
    glm::vec3 emission{0.0f};
    Blend blend = Blend::Opaque;

    void setFloat(std::string_view name, float value);
    float getFloat(std::string_view name, float fallback = 0.0f) const;
    bool hasFloat(std::string_view name) const;

private:
    std::map<std::string, float, std::less<>> floats_;
};

} // namespace hb
