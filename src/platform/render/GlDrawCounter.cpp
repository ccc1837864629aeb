/*
 * Counts draw commands by swapping four of libepoxy's function pointers for wrappers that count
 * and then call the driver. The constructor puts the wrappers in and the destructor takes them
 * out. The counts and the driver's pointers are globals, because a plain GL function pointer
 * cannot carry an object with it.
 */
#include "platform/render/GlDrawCounter.hpp"

#include <SDL.h>
#include <epoxy/gl.h>
#include <stdexcept>

namespace hb {
namespace {

struct Counts {
    std::int64_t drawCalls = 0;
    std::int64_t triangles = 0;
};
Counts counts;
bool installed = false;

PFNGLDRAWARRAYSPROC realDrawArrays = nullptr;
PFNGLDRAWELEMENTSPROC realDrawElements = nullptr;
PFNGLDRAWARRAYSINSTANCEDPROC realDrawArraysInstanced = nullptr;
PFNGLDRAWELEMENTSINSTANCEDPROC realDrawElementsInstanced = nullptr;

// 36 vertices as GL_TRIANGLES are 12 triangles, and a strip of 10 is 8; two instances double that.
// Vertices left over from a full triangle are dropped, and lines and points add nothing.
std::int64_t trianglesOf(GLenum mode, GLsizei count, GLsizei instances) {
    std::int64_t perInstance = 0;
    if (mode == GL_TRIANGLES) {
        perInstance = count / 3;
    } else if ((mode == GL_TRIANGLE_STRIP || mode == GL_TRIANGLE_FAN) && count >= 3) {
        // The first triangle takes three vertices and each further one a single vertex more; the
        // count >= 3 test keeps this from going negative.
        perInstance = count - 2;
    }
    return perInstance * instances;
}

// An instanced draw is one call, however many instances it has.
void count(GLenum mode, GLsizei vertices, GLsizei instances) {
    ++counts.drawCalls;
    counts.triangles += trianglesOf(mode, vertices, instances);
}

void GLAPIENTRY drawArrays(GLenum mode, GLint first, GLsizei vertices) {
    count(mode, vertices, 1);
    realDrawArrays(mode, first, vertices);
}

void GLAPIENTRY drawElements(GLenum mode, GLsizei vertices, GLenum type, const void* indices) {
    count(mode, vertices, 1);
    realDrawElements(mode, vertices, type, indices);
}

void GLAPIENTRY drawArraysInstanced(GLenum mode, GLint first, GLsizei vertices, GLsizei instances) {
    count(mode, vertices, instances);
    realDrawArraysInstanced(mode, first, vertices, instances);
}

void GLAPIENTRY drawElementsInstanced(GLenum mode, GLsizei vertices, GLenum type, const void* indices,
                                      GLsizei instances) {
    count(mode, vertices, instances);
    realDrawElementsInstanced(mode, vertices, type, indices, instances);
}

// Asks SDL for the driver's function instead of reading libepoxy's pointer, which may still be its
// own first-call resolver.
template <class Function>
Function resolve(const char* name) {
    auto* function = reinterpret_cast<Function>(SDL_GL_GetProcAddress(name));
    if (function == nullptr) {
        throw std::runtime_error(std::string("GlDrawCounter: no ") + name);
    }
    return function;
}

} // namespace

GlDrawCounter::GlDrawCounter() {
    // Two counters would share the same counts, and the first one destroyed would unhook the
    // other.
    if (installed) {
        throw std::logic_error("GlDrawCounter: one at a time");
    }
    // The loader's entry points are plain function pointers: ours go in front of the driver's.
    realDrawArrays = resolve<PFNGLDRAWARRAYSPROC>("glDrawArrays");
    realDrawElements = resolve<PFNGLDRAWELEMENTSPROC>("glDrawElements");
    realDrawArraysInstanced = resolve<PFNGLDRAWARRAYSINSTANCEDPROC>("glDrawArraysInstanced");
    realDrawElementsInstanced = resolve<PFNGLDRAWELEMENTSINSTANCEDPROC>("glDrawElementsInstanced");
    // Swapped only after all four lookups succeeded, so a throw above leaves drawing untouched.
    epoxy_glDrawArrays = drawArrays;
    epoxy_glDrawElements = drawElements;
    epoxy_glDrawArraysInstanced = drawArraysInstanced;
    epoxy_glDrawElementsInstanced = drawElementsInstanced;
    installed = true;
    // The globals still hold the counts of an earlier counter.
    reset();
}

// Must run while the wrappers are still the installed pointers; the driver's functions go back in
// directly.
GlDrawCounter::~GlDrawCounter() {
    epoxy_glDrawArrays = realDrawArrays;
    epoxy_glDrawElements = realDrawElements;
    epoxy_glDrawArraysInstanced = realDrawArraysInstanced;
    epoxy_glDrawElementsInstanced = realDrawElementsInstanced;
    installed = false;
}

std::int64_t GlDrawCounter::drawCalls() const {
    return counts.drawCalls;
}

std::int64_t GlDrawCounter::triangles() const {
    return counts.triangles;
}

void GlDrawCounter::reset() {
    counts = {};
}

} // namespace hb
