#pragma once

#include <glm/glm.hpp>
#include <string_view>

namespace hb {

// A linked vertex + fragment program. Sources are written without a version line: it is added here,
// together with the helpers every shader shares, so that only this class knows the GLSL dialect.
// Needs a current GL context; a source that does not compile throws std::runtime_error with the log.
class ShaderProgram {
public:
    ShaderProgram(std::string_view name, std::string_view vertexSource, std::string_view fragmentSource);
    ~ShaderProgram();
    ShaderProgram(const ShaderProgram&) = delete;
    ShaderProgram& operator=(const ShaderProgram&) = delete;

    void use() const;
    // Location of a uniform; -1 when the program has none of that name (setting it is then a no-op).
    int location(const char* uniform) const;

    // A colour as given (as seen on screen) in the linear light the shaders compute in (gamma 2).
    static glm::vec3 toLinear(const glm::vec3& colour) { return colour * colour; }

private:
    unsigned int program_ = 0;
};

} // namespace hb
