/*
 * Builds a GL program from two source strings. The constructor puts the version line in front of
 * both and the shared prelude in front of the fragment source, then asks the binary cache for a
 * program made from exactly these texts. Only when that yields nothing does it compile both
 * stages, link them and hand the result to the cache. Any failure is logged and thrown, so an
 * object that exists holds a program, which its destructor deletes.
 */
#include "platform/render/ShaderProgram.hpp"

#include "platform/core/Log.hpp"
#include "platform/render/internal/ProgramBinaryCache.hpp"

#include <epoxy/gl.h>
#include <stdexcept>
#include <string>

namespace hb {
namespace {

// Kept to what OpenGL ES 3.0 also has: the version line is all that differs between the two.
std::string_view versionLine() {
    // epoxy looks at the current context to answer this. GLSL wants the version directive ahead of
    // all other code, so it is joined on first.
    return epoxy_is_desktop_gl() ? "#version 330 core\n" : "#version 300 es\n";
}
// ES fragment shaders have no default precision for float or sampler2DShadow, so leaving these
// lines out would break compilation there; desktop GLSL accepts them without effect.
constexpr std::string_view kFragmentPrelude = R"(
precision highp float;
precision highp int;
precision highp sampler2DShadow;
// Colours are given as seen on screen; lighting adds up in linear light, here with a gamma of 2:
// squares and square roots cost a software rasteriser far less than powers, and look the same.
vec3 toLinear(vec3 colour) { return colour * colour; }
vec3 toDisplay(vec3 colour) { return sqrt(clamp(colour, 0.0, 1.0)); }
)";

std::string shaderLog(GLuint shader) {
    GLint length = 0;
    glGetShaderiv(shader, GL_INFO_LOG_LENGTH, &length);
    std::string log(static_cast<std::size_t>(length), '\0');
    glGetShaderInfoLog(shader, length, nullptr, log.data());
    return log;
}

std::string programLog(GLuint program) {
    GLint length = 0;
    glGetProgramiv(program, GL_INFO_LOG_LENGTH, &length);
    std::string log(static_cast<std::size_t>(length), '\0');
    glGetProgramInfoLog(program, length, nullptr, log.data());
    return log;
}

// Does not return, so callers read the log and delete their GL objects first.
[[noreturn]] void fail(std::string_view name, std::string_view stage, const std::string& log) {
    const std::string message =
        "Shader '" + std::string(name) + "' " + std::string(stage) + " failed: " + log;
    Log::error(message);
    throw std::runtime_error(message);
}

GLuint compile(std::string_view name, GLenum stage, const std::string& text) {
    const char* pointer = text.c_str();
    const GLuint shader = glCreateShader(stage);
    glShaderSource(shader, 1, &pointer, nullptr);
    glCompileShader(shader);
    GLint ok = GL_FALSE;
    glGetShaderiv(shader, GL_COMPILE_STATUS, &ok);
    if (ok != GL_TRUE) {
        const std::string log = shaderLog(shader);
        glDeleteShader(shader);
        fail(name, stage == GL_VERTEX_SHADER ? "vertex stage" : "fragment stage", log);
    }
    return shader;
}

} // namespace

ShaderProgram::ShaderProgram(std::string_view name, std::string_view vertexSource,
                             std::string_view fragmentSource) {
    const std::string vertexText = std::string(versionLine()) + std::string(vertexSource);
    const std::string fragmentText =
        std::string(versionLine()) + std::string(kFragmentPrelude) + std::string(fragmentSource);
    // The key is made from the complete texts, so a change to the prelude or the version line
    // counts as much as one to the shader itself.
    const std::uint64_t key = programBinaryCache::keyOf(vertexText, fragmentText);
    program_ = programBinaryCache::load(name, key);
    if (program_ != 0) {
        return;
    }
    const GLuint vertex = compile(name, GL_VERTEX_SHADER, vertexText);
    GLuint fragment = 0;
    try {
        fragment = compile(name, GL_FRAGMENT_SHADER, fragmentText);
    } catch (...) {
        // The vertex shader is known only to this local variable, and no destructor runs for a
        // constructor that throws.
        glDeleteShader(vertex);
        throw;
    }
    program_ = glCreateProgram();
    glAttachShader(program_, vertex);
    glAttachShader(program_, fragment);
    programBinaryCache::prepare(program_);
    glLinkProgram(program_);
    // A shader still attached is only marked for deletion; GL frees it once the program goes.
    glDeleteShader(vertex);
    glDeleteShader(fragment);
    GLint ok = GL_FALSE;
    glGetProgramiv(program_, GL_LINK_STATUS, &ok);
    if (ok != GL_TRUE) {
        const std::string log = programLog(program_);
        glDeleteProgram(program_);
        fail(name, "link", log);
    }
    programBinaryCache::keep(program_, name, key);
}

ShaderProgram::~ShaderProgram() {
    glDeleteProgram(program_);
}

void ShaderProgram::use() const {
    glUseProgram(program_);
}

int ShaderProgram::location(const char* uniform) const {
    return glGetUniformLocation(program_, uniform);
}

} // namespace hb
