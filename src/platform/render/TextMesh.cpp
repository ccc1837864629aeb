/*
 * Turns a string into a mesh of flat quads with stb_easy_font, and supplies a material that shows
 * them in the text's colour. mesh() compares the text, size and alignment with those of the last
 * build and calls buildText() only when one differs. Colour is kept out of the geometry and
 * written to the material on each material() call, so changing it costs no rebuild.
 */
#include "platform/render/TextMesh.hpp"

#include "platform/render/internal/ColorVector.hpp"

#include <sstream>
#include <stb_easy_font.h>
#include <vector>

namespace hb {
namespace {

// The built-in font is drawn on a grid of 12 units per line, y growing downward.
constexpr float kLineUnits = 12.0f;

// stb_easy_font writes its vertices as raw bytes in this layout, three floats and then four colour
// bytes, so the order and sizes of the fields must stay.
struct FontVertex {
    float x, y, z;
    unsigned char colour[4];
};

// Quads of one line, four vertices each, at the line's top-left corner.
std::vector<FontVertex> lineQuads(const std::string& line, float top) {
    // The extra four keep the buffer from being empty for a blank line.
    std::vector<FontVertex> vertices(line.size() * 4 * 70 + 4); // the font's worst case per glyph
    unsigned char white[4] = {255, 255, 255, 255};
    // The font call takes a non-const pointer, hence the copy.
    std::string text = line;
    const int quads = stb_easy_font_print(0.0f, top, text.data(), white, vertices.data(),
                                          static_cast<int>(vertices.size() * sizeof(FontVertex)));
    // The call returns the number of quads, not vertices; the unused rest of the buffer is
    // dropped.
    vertices.resize(static_cast<std::size_t>(quads) * 4);
    return vertices;
}

MeshData buildText(const std::string& text, float size, TextMesh::Alignment alignment) {
    MeshData mesh;
    std::vector<std::string> lines;
    std::istringstream stream(text);
    // A blank line in the middle keeps its place, but a newline at the very end adds no line.
    // Empty text gives no lines at all.
    for (std::string line; std::getline(stream, line);) {
        lines.push_back(line);
    }
    const float scale = size / kLineUnits;
    const float blockHeight = static_cast<float>(lines.size()) * kLineUnits;
    for (std::size_t index = 0; index < lines.size(); ++index) {
        std::string line = lines[index];
        const auto width = static_cast<float>(stb_easy_font_width(line.data()));
        // The width is in font units and measured per line, so each line is aligned by itself
        // around x = 0.
        const float shift = alignment == TextMesh::Alignment::Left     ? 0.0f
                            : alignment == TextMesh::Alignment::Center ? -0.5f * width
                                                                       : -width;
        const std::vector<FontVertex> quads = lineQuads(line, static_cast<float>(index) * kLineUnits);
        for (std::size_t quad = 0; quad + 3 < quads.size(); quad += 4) {
            const auto base = static_cast<std::uint32_t>(mesh.vertices.size());
            for (std::size_t corner = 0; corner < 4; ++corner) {
                const FontVertex& vertex = quads[quad + corner];
                MeshData::Vertex out;
                // Flips y to point up and centres the block. Two lines are 24 units high, so at
                // size 1 the top edge, y = 0, lands at +1 m and y = 24 at -1 m.
                out.position = {(vertex.x + shift) * scale, (0.5f * blockHeight - vertex.y) * scale, 0.0f};
                out.normal = {0.0f, 0.0f, -1.0f};
                mesh.vertices.push_back(out);
            }
            // The font's corners run clockwise on screen, as our front faces do seen from -Z.
            mesh.indices.insert(mesh.indices.end(), {base, base + 1, base + 2, base, base + 2, base + 3});
        }
    }
    return mesh;
}

} // namespace

HB_DEFINE_BEHAVIOUR(TextMesh) {
    type.field("text", &TextMesh::text);
    type.field("characterSize", &TextMesh::characterSize).range(0, 1000).unit("m");
    type.field("alignment", &TextMesh::alignment);
    type.field("color", &TextMesh::color);
}

const std::shared_ptr<const MeshData>& TextMesh::mesh() {
    if (text != builtText_ || characterSize != builtSize_ || alignment != builtAlignment_) {
        builtText_ = text;
        builtSize_ = characterSize;
        builtAlignment_ = alignment;
        MeshData built = buildText(text, characterSize, alignment);
        // Each build makes a new mesh and leaves the old one unchanged for whoever still shares
        // it.
        mesh_ = built.empty() ? nullptr : std::make_shared<const MeshData>(std::move(built));
    }
    return mesh_;
}

const Material& TextMesh::material() {
    // The base colour is black, so that only the emission gives the text its colour; the alpha
    // stays here for blending. The returned reference is to a member that the next call
    // overwrites.
    material_.color = {0.0f, 0.0f, 0.0f, color.a};
    material_.emission = rgbOf(color);
    material_.blend = color.a < 1.0f ? Material::Blend::Alpha : Material::Blend::Opaque;
    return material_;
}

} // namespace hb
