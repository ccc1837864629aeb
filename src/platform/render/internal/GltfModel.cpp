/*
 * Loads a glTF file through tinygltf, then walks the scene's nodes depth first, multiplying their
 * transforms, and appends each triangle primitive to one mesh. The read functions check type and
 * bounds and answer failure by their return value. The merger decides what that means: bad
 * positions or indices abandon the whole model, while other attributes just keep the vertex's
 * defaults. The mesh is taken only after every node has succeeded. TINYGLTF_IMPLEMENTATION puts
 * the library's code here, so no other source file may define it.
 */
#include "platform/render/internal/GltfModel.hpp"

#include "platform/core/Log.hpp"

#define TINYGLTF_IMPLEMENTATION
#define TINYGLTF_NO_STB_IMAGE_WRITE
#define TINYGLTF_NO_EXTERNAL_IMAGE
#include <glm/gtc/quaternion.hpp>
#include <glm/gtc/type_ptr.hpp>
#include <tiny_gltf.h>

namespace hb {
namespace {

// Separate triangles only; strips and fans have other mode numbers and are skipped.
constexpr int kTriangles = 4;

// glTF is right-handed with +Z toward the viewer; mirroring Z gives our axes. A mirror reverses
// winding, so every triangle is wound the other way to keep facing out (see MeshData).
const glm::mat4 kMirrorZ = glm::scale(glm::mat4(1.0f), glm::vec3(1.0f, 1.0f, -1.0f));

// A full matrix takes precedence over separate translation, rotation and scale; parts that are
// absent leave the identity. glTF and GLM both store matrices column by column, so the 16 values
// copy straight over.
glm::mat4 localMatrix(const tinygltf::Node& node) {
    if (node.matrix.size() == 16) {
        glm::dmat4 matrix;
        std::copy(node.matrix.begin(), node.matrix.end(), glm::value_ptr(matrix));
        return glm::mat4(matrix);
    }
    // Each step multiplies on the right, so a point is scaled first, then rotated, then moved.
    // With scale 2 and translation 5 along x, x = 1 lands at 7; the reverse order would give 12.
    glm::mat4 matrix(1.0f);
    if (node.translation.size() == 3) {
        matrix = glm::translate(matrix, glm::vec3(glm::make_vec3(node.translation.data())));
    }
    if (node.rotation.size() == 4) {
        const auto& r = node.rotation; // x, y, z, w
        // GLM's constructor takes w first, glTF stores it last.
        matrix *= glm::mat4_cast(glm::quat(static_cast<float>(r[3]), static_cast<float>(r[0]),
                                           static_cast<float>(r[1]), static_cast<float>(r[2])));
    }
    if (node.scale.size() == 3) {
        matrix = glm::scale(matrix, glm::vec3(glm::make_vec3(node.scale.data())));
    }
    return matrix;
}

// Reads element `index` of a float accessor with `components` components; false when the accessor
// is not of that kind or the index lies outside it.
bool readFloats(const tinygltf::Model& model, int accessorIndex, std::size_t index, int components,
                float* out) {
    // An attribute the primitive lacks arrives as -1 and ends here, so callers need not test for
    // it.
    if (accessorIndex < 0 || accessorIndex >= static_cast<int>(model.accessors.size())) {
        return false;
    }
    const tinygltf::Accessor& accessor = model.accessors[static_cast<std::size_t>(accessorIndex)];
    // Byte or short data is refused rather than converted, as is an accessor without a buffer
    // view.
    if (accessor.componentType != TINYGLTF_COMPONENT_TYPE_FLOAT ||
        tinygltf::GetNumComponentsInType(static_cast<std::uint32_t>(accessor.type)) != components ||
        index >= accessor.count || accessor.bufferView < 0) {
        return false;
    }
    const tinygltf::BufferView& view = model.bufferViews[static_cast<std::size_t>(accessor.bufferView)];
    const tinygltf::Buffer& buffer = model.buffers[static_cast<std::size_t>(view.buffer)];
    // The view's own stride where attributes are interleaved, else the packed size of one element.
    const int stride = accessor.ByteStride(view);
    const std::size_t offset =
        view.byteOffset + accessor.byteOffset + index * static_cast<std::size_t>(stride);
    // The end of the element must lie within the buffer: three packed floats at index 2 start at
    // byte 24 and need 36 bytes. A stride that is not positive is rejected first, since the cast
    // above makes its offset meaningless.
    if (stride <= 0 || offset + sizeof(float) * static_cast<std::size_t>(components) > buffer.data.size()) {
        return false;
    }
    // Copied as bytes because the data need not be aligned for a float.
    std::memcpy(out, buffer.data.data() + offset, sizeof(float) * static_cast<std::size_t>(components));
    return true;
}

// Reads vertex colour `index` (RGB or RGBA, floats or normalised bytes or shorts) as bytes; false when
// the accessor is none of these or the index lies outside it.
bool readColour(const tinygltf::Model& model, int accessorIndex, std::size_t index, glm::u8vec4& out) {
    if (accessorIndex < 0 || accessorIndex >= static_cast<int>(model.accessors.size())) {
        return false;
    }
    const tinygltf::Accessor& accessor = model.accessors[static_cast<std::size_t>(accessorIndex)];
    const int components = tinygltf::GetNumComponentsInType(static_cast<std::uint32_t>(accessor.type));
    const int size = tinygltf::GetComponentSizeInBytes(static_cast<std::uint32_t>(accessor.componentType));
    if ((components != 3 && components != 4) || index >= accessor.count || accessor.bufferView < 0 ||
        size <= 0) {
        return false;
    }
    const tinygltf::BufferView& view = model.bufferViews[static_cast<std::size_t>(accessor.bufferView)];
    const tinygltf::Buffer& buffer = model.buffers[static_cast<std::size_t>(view.buffer)];
    const int stride = accessor.ByteStride(view);
    const std::size_t offset =
        view.byteOffset + accessor.byteOffset + index * static_cast<std::size_t>(stride);
    if (stride <= 0 || offset + static_cast<std::size_t>(size * components) > buffer.data.size()) {
        return false;
    }
    const unsigned char* at = buffer.data.data() + offset;
    // An RGB colour leaves alpha at 1, which is written as 255.
    glm::vec4 colour(1.0f);
    for (int c = 0; c < components; ++c) {
        switch (accessor.componentType) {
        case TINYGLTF_COMPONENT_TYPE_FLOAT:
            std::memcpy(&colour[c], at + 4 * c, sizeof(float));
            break;
        case TINYGLTF_COMPONENT_TYPE_UNSIGNED_BYTE:
            colour[c] = static_cast<float>(at[c]) / 255.0f;
            break;
        case TINYGLTF_COMPONENT_TYPE_UNSIGNED_SHORT: {
            std::uint16_t value;
            std::memcpy(&value, at + 2 * c, sizeof value);
            colour[c] = static_cast<float>(value) / 65535.0f;
            break;
        }
        // `out` is written only after every component has been read, so a refused type leaves the
        // caller's colour as it was.
        default:
            return false;
        }
    }
    // Float colours may lie outside 0 to 1, which a byte cannot hold, hence the clamp. Rounding
    // brings a byte back to its own value, where cutting off could lose one. The short 32768
    // becomes 127.502 and so 128.
    out = glm::u8vec4(glm::round(glm::clamp(colour, 0.0f, 1.0f) * 255.0f));
    return true;
}

// Reads one vertex index and widens it to 32 bits; nothing when the component type is not an
// unsigned byte, short or int, or when the position lies outside the accessor or the buffer.
std::optional<std::uint32_t> readIndex(const tinygltf::Model& model, const tinygltf::Accessor& accessor,
                                       std::size_t index) {
    if (accessor.bufferView < 0 || index >= accessor.count) {
        return std::nullopt;
    }
    const tinygltf::BufferView& view = model.bufferViews[static_cast<std::size_t>(accessor.bufferView)];
    const tinygltf::Buffer& buffer = model.buffers[static_cast<std::size_t>(view.buffer)];
    const int size = tinygltf::GetComponentSizeInBytes(static_cast<std::uint32_t>(accessor.componentType));
    const int stride = accessor.ByteStride(view);
    const std::size_t offset =
        view.byteOffset + accessor.byteOffset + index * static_cast<std::size_t>(stride);
    if (size <= 0 || stride <= 0 || offset + static_cast<std::size_t>(size) > buffer.data.size()) {
        return std::nullopt;
    }
    const unsigned char* at = buffer.data.data() + offset;
    switch (accessor.componentType) {
    case TINYGLTF_COMPONENT_TYPE_UNSIGNED_BYTE:
        return *at;
    case TINYGLTF_COMPONENT_TYPE_UNSIGNED_SHORT: {
        std::uint16_t value;
        std::memcpy(&value, at, sizeof value);
        return value;
    }
    case TINYGLTF_COMPONENT_TYPE_UNSIGNED_INT: {
        std::uint32_t value;
        std::memcpy(&value, at, sizeof value);
        return value;
    }
    default:
        return std::nullopt;
    }
}

// Gathers the primitives of the visited nodes into one mesh. It keeps references to the model and
// the path, so both must outlive it. After a failure the mesh may hold half a primitive and must
// be dropped.
class Merger {
public:
    Merger(const tinygltf::Model& model, const std::string& path)
        : model_(model)
        , path_(path) {}

    // Adds a node's primitives, then its children's, each child receiving the product of the
    // transforms above it. The first failure ends the whole walk; callers just pass the false on,
    // as the reason is already logged.
    bool addNode(int nodeIndex, const glm::mat4& parent, int depth) {
        // A node graph is a tree by the format's rules; the depth limit guards against files that loop.
        if (nodeIndex < 0 || nodeIndex >= static_cast<int>(model_.nodes.size()) || depth > 64) {
            return fail("a node reference is invalid");
        }
        const tinygltf::Node& node = model_.nodes[static_cast<std::size_t>(nodeIndex)];
        const glm::mat4 world = parent * localMatrix(node);
        // A node without a mesh still matters, as its transform places its children.
        if (node.mesh >= 0) {
            if (node.mesh >= static_cast<int>(model_.meshes.size())) {
                return fail("a mesh reference is invalid");
            }
            for (const tinygltf::Primitive& primitive :
                 model_.meshes[static_cast<std::size_t>(node.mesh)].primitives) {
                if (!addPrimitive(primitive, world)) {
                    return false;
                }
            }
        }
        for (int child : node.children) {
            if (!addNode(child, world, depth + 1)) {
                return false;
            }
        }
        return true;
    }

    // Moves the mesh out, so call it once, after the last node.
    MeshData take() { return std::move(mesh_); }

private:
    // Returns false so that a caller can log and give up in one statement.
    bool fail(const std::string& why) {
        Log::error("Model '" + path_ + "': " + why);
        return false;
    }

    bool addPrimitive(const tinygltf::Primitive& primitive, const glm::mat4& gltfWorld) {
        // A mode of -1 means the file gave none, which glTF defines as triangles.
        if (primitive.mode != kTriangles && primitive.mode != -1) {
            return true; // lines and points are not drawn
        }
        const auto attribute = [&](const char* name) {
            const auto found = primitive.attributes.find(name);
            return found != primitive.attributes.end() ? found->second : -1;
        };
        const int positions = attribute("POSITION");
        if (positions < 0 || positions >= static_cast<int>(model_.accessors.size())) {
            return fail("a primitive has no positions");
        }
        // The mirror stands on the left to act last, on scene coordinates: (1, 2, 3) becomes (1,
        // 2, -3).
        const glm::mat4 toWorld = kMirrorZ * gltfWorld;
        // The inverse transpose keeps normals perpendicular under uneven scale: stretched by 2
        // along x, a slope's normal (1, 1, 0) must turn to (0.5, 1, 0), not (2, 1, 0). Its length
        // changes, hence the normalising below.
        const glm::mat3 toWorldNormal = glm::transpose(glm::inverse(glm::mat3(toWorld)));
        // The file's indices count from this primitive's first vertex. With 24 vertices merged
        // before it, its index 3 becomes 27.
        const auto base = static_cast<std::uint32_t>(mesh_.vertices.size());
        const std::size_t count = model_.accessors[static_cast<std::size_t>(positions)].count;
        for (std::size_t i = 0; i < count; ++i) {
            MeshData::Vertex vertex;
            glm::vec3 position;
            if (!readFloats(model_, positions, i, 3, glm::value_ptr(position))) {
                return fail("positions are not three floats each");
            }
            vertex.position = glm::vec3(toWorld * glm::vec4(position, 1.0f));
            glm::vec3 normal;
            // Optional, like the texture coordinates and colour below: a failed read is no error.
            if (readFloats(model_, attribute("NORMAL"), i, 3, glm::value_ptr(normal))) {
                vertex.normal = glm::normalize(toWorldNormal * normal);
            }
            glm::vec2 uv;
            if (readFloats(model_, attribute("TEXCOORD_0"), i, 2, glm::value_ptr(uv))) {
                vertex.uv = {uv.x, 1.0f - uv.y}; // glTF counts v from the image's top
            }
            readColour(model_, attribute("COLOR_0"), i, vertex.colour);
            mesh_.vertices.push_back(vertex);
        }
        if (primitive.indices < 0) {
            // Without indices each three vertices in a row form a triangle; leftovers are dropped,
            // so 7 vertices give two. The last two corners swap to undo the mirror's reversal.
            for (std::size_t i = 0; i + 2 < count; i += 3) {
                const auto first = base + static_cast<std::uint32_t>(i);
                mesh_.indices.insert(mesh_.indices.end(), {first, first + 2, first + 1});
            }
            return true;
        }
        if (primitive.indices >= static_cast<int>(model_.accessors.size())) {
            return fail("an index reference is invalid");
        }
        const tinygltf::Accessor& indices = model_.accessors[static_cast<std::size_t>(primitive.indices)];
        for (std::size_t i = 0; i + 2 < indices.count; i += 3) {
            // The same swap for indexed triangles: 5, 6, 7 is stored as 5, 7, 6.
            for (std::size_t corner : {0u, 2u, 1u}) {
                const std::optional<std::uint32_t> index = readIndex(model_, indices, i + corner);
                // Checked before the base is added; afterwards a bad index could pass for a vertex
                // of another primitive.
                if (!index || *index >= count) {
                    return fail("an index is out of range");
                }
                mesh_.indices.push_back(base + *index);
            }
        }
        return true;
    }

    const tinygltf::Model& model_;
    const std::string& path_;
    MeshData mesh_;
};

} // namespace

std::optional<MeshData> GltfModel::load(const std::string& path) {
    tinygltf::TinyGLTF loader;
    tinygltf::Model model;
    std::string error;
    std::string warning;
    // Only the lower-case ending selects the binary reader; every other name is read as JSON text.
    const bool binary = path.size() >= 4 && path.compare(path.size() - 4, 4, ".glb") == 0;
    const bool loaded = binary ? loader.LoadBinaryFromFile(&model, &error, &warning, path)
                               : loader.LoadASCIIFromFile(&model, &error, &warning, path);
    if (!loaded) {
        Log::error("Cannot load model '" + path + "': " + (error.empty() ? warning : error));
        return std::nullopt;
    }
    Merger merger(model, path);
    // A file that names no default scene gets its first. One without scenes adds nothing and ends
    // at the empty test below.
    const int sceneIndex = model.defaultScene >= 0 ? model.defaultScene : 0;
    if (sceneIndex < static_cast<int>(model.scenes.size())) {
        for (int node : model.scenes[static_cast<std::size_t>(sceneIndex)].nodes) {
            if (!merger.addNode(node, glm::mat4(1.0f), 0)) {
                return std::nullopt;
            }
        }
    }
    MeshData mesh = merger.take();
    if (mesh.empty()) {
        Log::error("Model '" + path + "' has no triangles");
        return std::nullopt;
    }
    return mesh;
}

} // namespace hb
