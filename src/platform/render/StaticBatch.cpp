#include "platform/render/StaticBatch.hpp"

#include "platform/core/GameObject.hpp"
#include "platform/render/MeshRenderer.hpp"
#include "platform/render/ShaderProgram.hpp"
#include "platform/render/internal/ColorVector.hpp"

#include <algorithm>
#include <glm/ext/matrix_transform.hpp>
#include <memory>
#include <vector>

namespace hb {
namespace {

// Pieces that may share a mesh: the same material but for the colour, the same layer and shadows.
struct Group {
    Material look; // the pieces' material, in white where the colour went into the vertices
    int layer = 0;
    bool castShadows = false;
    std::shared_ptr<MeshData> mesh = std::make_shared<MeshData>();
};

bool mergeable(const MeshRenderer& renderer) {
    const Material& material = renderer.drawnMaterial();
    return renderer.isActiveAndEnabled() && material.blend == Material::Blend::Opaque &&
           material.shader == Material::Shader::Lit && material.color.a >= 1.0f;
}

// Eight bits a channel hold a colour's linear light well only where it is not dark: darker pieces
// keep their colour in the material and merge with pieces of the very same colour.
constexpr float kDarkestFolded = 0.1f;

glm::vec3 linearColour(const Material& material) {
    return ShaderProgram::toLinear(rgbOf(material.color));
}

bool colourFolds(const Material& material) {
    const glm::vec3 colour = linearColour(material);
    return std::max({colour.x, colour.y, colour.z}) >= kDarkestFolded;
}

Material lookOf(const Material& material) {
    Material look = material;
    if (colourFolds(material)) {
        look.color = Color::white();
    }
    return look;
}

// The piece's vertices in the root's space, tinted by `colour` (linear light, as the shader tints).
void append(const MeshData& piece, const glm::mat4& toRoot, const glm::vec3& colour, MeshData& into) {
    const auto first = static_cast<std::uint32_t>(into.vertices.size());
    const glm::mat3 normals = glm::transpose(glm::inverse(glm::mat3(toRoot)));
    for (MeshData::Vertex vertex : piece.vertices) {
        vertex.position = glm::vec3(toRoot * glm::vec4(vertex.position, 1.0f));
        const glm::vec3 normal = normals * vertex.normal;
        vertex.normal = glm::length(normal) > 0.0f ? glm::normalize(normal) : vertex.normal;
        const glm::vec3 tint = glm::vec3(vertex.colour) * colour;
        vertex.colour = glm::u8vec4(glm::u8vec3(glm::clamp(glm::round(tint), 0.0f, 255.0f)), vertex.colour.w);
        into.vertices.push_back(vertex);
    }
    // A mirrored piece turns its faces inside out; flip the winding back.
    const bool mirrored = glm::determinant(glm::mat3(toRoot)) < 0.0f;
    for (std::size_t i = 0; i + 2 < piece.indices.size(); i += 3) {
        into.indices.push_back(first + piece.indices[i]);
        into.indices.push_back(first + piece.indices[mirrored ? i + 2 : i + 1]);
        into.indices.push_back(first + piece.indices[mirrored ? i + 1 : i + 2]);
    }
}

} // namespace

HB_DEFINE_BEHAVIOUR(StaticBatch) {}

void StaticBatch::start() {
    combine(gameObject());
}

int StaticBatch::combine(GameObject& root) {
    std::vector<MeshRenderer*> renderers;
    root.getComponentsInChildren(renderers);
    const glm::mat4 fromWorld = glm::inverse(glm::mat4(root.transform().localToWorldMatrix()));
    std::vector<Group> groups;
    std::vector<MeshRenderer*> merged;
    for (MeshRenderer* renderer : renderers) {
        if (!mergeable(*renderer)) {
            continue;
        }
        const std::shared_ptr<const MeshData>& piece = renderer->mesh();
        if (!piece || piece->empty()) {
            continue;
        }
        const Material& material = renderer->drawnMaterial();
        const Material look = lookOf(material);
        const int layer = renderer->gameObject().layer();
        auto group = std::find_if(groups.begin(), groups.end(), [&](const Group& candidate) {
            return candidate.layer == layer && candidate.castShadows == renderer->castShadows &&
                   candidate.look == look;
        });
        if (group == groups.end()) {
            groups.push_back({look, layer, renderer->castShadows});
            group = groups.end() - 1;
        }
        const glm::mat4 toRoot = fromWorld * glm::mat4(renderer->transform().localToWorldMatrix()) *
                                 glm::scale(glm::mat4(1.0f), glm::vec3(renderer->meshScale()));
        append(*piece, toRoot, colourFolds(material) ? linearColour(material) : glm::vec3(1.0f),
               *group->mesh);
        merged.push_back(renderer);
    }
    for (MeshRenderer* renderer : merged) {
        renderer->setEnabled(false);
    }
    for (Group& group : groups) {
        GameObject& holder = GameObject::createUnattached("Merged");
        holder.transform().setParent(&root.transform(), false);
        holder.setLayer(group.layer);
        MeshRenderer& renderer = holder.addComponent<MeshRenderer>();
        renderer.material = group.look;
        renderer.castShadows = group.castShadows;
        renderer.setMesh(std::move(group.mesh));
    }
    return static_cast<int>(groups.size());
}

} // namespace hb
