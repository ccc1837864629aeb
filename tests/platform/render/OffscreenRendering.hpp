#pragma once

#include "platform/core/Log.hpp"
#include "platform/render/Material.hpp"
#include "platform/render/Mesh.hpp"
#include "platform/render/Renderer.hpp"
#include "platform/render/Window.hpp"
#include "platform/render/internal/MeshBuilder.hpp"
#include "platform/render/internal/Screenshot.hpp"

#include <algorithm>
#include <deque>
#include <glm/gtc/matrix_transform.hpp>
#include <gtest/gtest.h>
#include <memory>

namespace hb {

// An offscreen window with a renderer, and the meshes and materials a test scene needs. Any error
// logged while the test ran (a GL error, a shader that failed) fails the test.
class OffscreenRendering : public testing::Test {
protected:
    virtual glm::ivec2 windowSize() const { return {160, 120}; }

    void SetUp() override {
        Log::clearHistory();
        Window::Settings settings;
        settings.size = windowSize();
        settings.offscreen = true;
        settings.vsync = false;
        Window::OpenResult opened = Window::open(settings);
        ASSERT_TRUE(opened.window) << opened.error;
        window = std::move(opened.window);
        renderer = std::make_unique<Renderer>(*window);
    }

    void TearDown() override {
        materials.clear();
        meshes.clear();
        renderer.reset();
        window.reset();
        for (const LogEntry& entry : Log::history()) {
            EXPECT_NE(entry.level, LogLevel::Error) << entry.text;
        }
    }

    const Mesh& mesh(const MeshData& data) { return *meshes.emplace_back(std::make_unique<Mesh>(data)); }

    Material& material(const glm::vec4& colour) {
        Material& made = materials.emplace_back();
        made.color = {colour.x, colour.y, colour.z, colour.w};
        return made;
    }

    // Shows its emission colour exactly, whatever the lights.
    Material& glowing(const glm::vec3& emission, float alpha = 1.0f) {
        Material& made = material({0, 0, 0, alpha});
        made.emission = emission;
        return made;
    }

    Image draw(const RenderFrame& frame) {
        renderer->render(frame);
        return Screenshot::capture(*window);
    }

    // The pixel (top row first) where a world point appears.
    glm::ivec2 pixelOf(const CameraView& camera, const glm::vec3& point) const {
        const glm::vec2 size(window->drawableSize());
        const glm::vec4 clip = camera.projection(size.x / size.y) * camera.view() * glm::vec4(point, 1.0f);
        const glm::vec2 ndc = glm::vec2(clip) / clip.w;
        return glm::clamp(
            glm::ivec2(glm::floor(glm::vec2((ndc.x + 1.0f) * 0.5f, (1.0f - ndc.y) * 0.5f) * size)),
            glm::ivec2(0), glm::ivec2(size) - 1);
    }

    static float brightness(glm::u8vec4 pixel) {
        return (float(pixel.x) + float(pixel.y) + float(pixel.z)) / 3.0f;
    }

    static glm::mat4 placed(const glm::vec3& position, float yawDegrees = 0.0f) {
        return glm::rotate(glm::translate(glm::mat4(1.0f), position), glm::radians(yawDegrees),
                           glm::vec3(0, 1, 0));
    }

    // Looking straight down, with +X to the right and +Z up the screen.
    static CameraView lookingDown(const glm::vec3& position) {
        CameraView camera;
        camera.position = position;
        camera.rotation = glm::angleAxis(glm::radians(90.0f), glm::vec3(1, 0, 0));
        return camera;
    }

    std::unique_ptr<Window> window;
    std::unique_ptr<Renderer> renderer;
    std::vector<std::unique_ptr<Mesh>> meshes;
    std::deque<Material> materials;
};

} // namespace hb
