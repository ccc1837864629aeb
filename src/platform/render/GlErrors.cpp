#include "platform/render/GlErrors.hpp"

#include "platform/core/Log.hpp"

#include <epoxy/gl.h>
#include <string>

namespace hb {

int logGlErrors(std::string_view where) {
    int count = 0;
    // A lost context reports errors forever; a bounded loop keeps that from hanging the frame.
    for (GLenum error = glGetError(); error != GL_NO_ERROR && count < 16; error = glGetError()) {
        Log::error("OpenGL error " + std::to_string(error) + " in " + std::string(where));
        ++count;
    }
    return count;
}

} // namespace hb
