/*
 * Builds each shape from grids: a shape supplies a function from column and row to a vertex,
 * addGrid samples it and joins the cells, and addFacingTriangle settles the winding from the
 * normals. A surface function must therefore give outward normals, but may run its columns and
 * rows either way. Sizes and counts are checked first; a bad one is logged and yields an empty
 * mesh.
 */
#include "platform/render/internal/MeshBuilder.hpp"

#include "platform/core/Log.hpp"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <string>
#include <utility>

namespace hb {
namespace {

using Vertex = MeshData::Vertex;

// Winds the triangle so that it faces along its vertex normals. Triangles of zero area (two corners
// on one pole, disc centre or cone tip) are left out.
void addFacingTriangle(MeshData& mesh, std::uint32_t a, std::uint32_t b, std::uint32_t c) {
    const Vertex& va = mesh.vertices[a];
    const Vertex& vb = mesh.vertices[b];
    const Vertex& vc = mesh.vertices[c];
    const glm::vec3 facing = glm::cross(vb.position - va.position, vc.position - va.position);
    // An exact test suffices because collapsed corners share the very same position, which makes
    // an edge zero or two edges equal.
    if (facing == glm::vec3(0.0f)) {
        return;
    }
    // Summing the three normals lets the triangle follow the surface's general direction where the
    // normals differ from corner to corner.
    if (glm::dot(facing, va.normal + vb.normal + vc.normal) < 0.0f) {
        std::swap(b, c);
    }
    mesh.indices.insert(mesh.indices.end(), {a, b, c});
}

// Adds (columns + 1) x (rows + 1) vertices from surface(column, row) and two triangles per cell.
template <typename Surface>
void addGrid(MeshData& mesh, int columns, int rows, Surface surface) {
    // Lets several grids share one mesh, as a cylinder's side and caps do.
    const auto base = static_cast<std::uint32_t>(mesh.vertices.size());
    for (int row = 0; row <= rows; ++row) {
        for (int column = 0; column <= columns; ++column) {
            mesh.vertices.push_back(surface(column, row));
        }
    }
    // Row by row: with 8 columns a row holds 9 vertices, so column 2 of row 1 is base + 11.
    const auto index = [&](int column, int row) {
        return base + static_cast<std::uint32_t>(row * (columns + 1) + column);
    };
    for (int row = 0; row < rows; ++row) {
        for (int column = 0; column < columns; ++column) {
            addFacingTriangle(mesh, index(column, row), index(column, row + 1), index(column + 1, row));
            addFacingTriangle(mesh, index(column + 1, row), index(column, row + 1),
                              index(column + 1, row + 1));
        }
    }
}

float fraction(int step, int steps) {
    return static_cast<float>(step) / static_cast<float>(steps);
}

// Direction around the Y axis; the seam column repeats column 0 exactly so the surface stays closed.
glm::vec2 around(int column, int segments) {
    // The remainder takes the last column back to angle 0; the sine of a rounded full turn is not
    // exactly 0 and would leave a crack.
    const float angle = 2.0f * std::numbers::pi_v<float> * fraction(column % segments, segments);
    return {std::cos(angle), std::sin(angle)};
}

// Flat disc at height y facing up (+1) or down (-1).
void addDisc(MeshData& mesh, float radius, float y, float facing, int segments) {
    // Row 0 puts all its vertices on the centre, so one triangle of each cell vanishes and the
    // other becomes a slice. The texture's inscribed circle covers the disc.
    addGrid(mesh, segments, 1, [&](int column, int row) {
        const glm::vec2 direction = around(column, segments) * static_cast<float>(row);
        return Vertex{{radius * direction.x, y, radius * direction.y},
                      {0.0f, facing, 0.0f},
                      glm::vec2(0.5f) + 0.5f * direction};
    });
}

// Hands the condition back so that checks can be chained; the chain stops at the first failure,
// and just that one is logged.
bool valid(bool condition, const std::string& problem) {
    if (!condition) {
        Log::error("MeshBuilder: " + problem);
    }
    return condition;
}

bool validRound(const char* shape, float radius, int segments) {
    return valid(radius > 0.0f, std::string(shape) + " radius must be positive") &&
           valid(segments >= 3, std::string(shape) + " needs at least 3 segments");
}

} // namespace

MeshData MeshBuilder::box(const glm::vec3& size) {
    MeshData mesh;
    if (!valid(glm::all(glm::greaterThan(size, glm::vec3(0.0f))), "box size must be positive")) {
        return mesh;
    }
    const glm::vec3 axes[] = {{1, 0, 0}, {-1, 0, 0}, {0, 1, 0}, {0, -1, 0}, {0, 0, 1}, {0, 0, -1}};
    // Every face gets its own four vertices, 24 in all, since a shared corner could not hold three
    // normals.
    for (const glm::vec3& normal : axes) {
        // Side faces keep textures upright; right is the viewer's right looking at the face.
        const glm::vec3 up = normal.y == 0.0f ? glm::vec3(0, 1, 0) : glm::vec3(0, 0, 1);
        // For the face toward -Z, up is +Y and this gives +X.
        const glm::vec3 right = glm::cross(up, -normal);
        addGrid(mesh, 1, 1, [&](int column, int row) {
            const glm::vec2 uv(static_cast<float>(column), static_cast<float>(row));
            // A point on the cube from -0.5 to 0.5, stretched by the size; the faces lie along the
            // axes, so their normals need no correction.
            const glm::vec3 unit = 0.5f * normal + (uv.x - 0.5f) * right + (uv.y - 0.5f) * up;
            return Vertex{unit * size, normal, uv};
        });
    }
    return mesh;
}

MeshData MeshBuilder::plane(const glm::vec2& size, int subdivisions) {
    MeshData mesh;
    if (!valid(size.x > 0.0f && size.y > 0.0f, "plane size must be positive") ||
        !valid(subdivisions >= 1, "plane needs at least 1 subdivision")) {
        return mesh;
    }
    // Centred on the origin: width 4 with 2 subdivisions puts columns at x = -2, 0 and 2.
    addGrid(mesh, subdivisions, subdivisions, [&](int column, int row) {
        const glm::vec2 uv(fraction(column, subdivisions), fraction(row, subdivisions));
        return Vertex{{(uv.x - 0.5f) * size.x, 0.0f, (uv.y - 0.5f) * size.y}, {0.0f, 1.0f, 0.0f}, uv};
    });
    return mesh;
}

MeshData MeshBuilder::sphere(float radius, int segments, int rings) {
    MeshData mesh;
    if (!validRound("sphere", radius, segments) || !valid(rings >= 2, "sphere needs at least 2 rings")) {
        return mesh;
    }
    addGrid(mesh, segments, rings, [&](int column, int row) {
        // From the south pole (row 0) to the north pole; the poles are exact so their slivers drop out.
        const float polar = std::numbers::pi_v<float> * fraction(row, rings);
        // In floats the sine of pi is not quite 0, so the pole rows are set by hand.
        const float ringRadius = (row == 0 || row == rings) ? 0.0f : std::sin(polar);
        const glm::vec2 direction = around(column, segments) * ringRadius;
        // Already of unit length, so the position is just the radius times it. With 4 rings, row 1
        // has ring radius 0.707 and y -0.707.
        const glm::vec3 normal(direction.x, -std::cos(polar), direction.y);
        return Vertex{radius * normal, normal, {fraction(column, segments), fraction(row, rings)}};
    });
    return mesh;
}

MeshData MeshBuilder::cylinder(float radius, float height, int segments) {
    MeshData mesh;
    if (!validRound("cylinder", radius, segments) ||
        !valid(height > 0.0f, "cylinder height must be positive")) {
        return mesh;
    }
    addGrid(mesh, segments, 1, [&](int column, int row) {
        const glm::vec2 direction = around(column, segments);
        return Vertex{{radius * direction.x, (static_cast<float>(row) - 0.5f) * height, radius * direction.y},
                      {direction.x, 0.0f, direction.y},
                      {fraction(column, segments), static_cast<float>(row)}};
    });
    // The caps bring their own rim vertices, whose normals point along the axis; sharing the
    // side's would round off the edge in shading.
    addDisc(mesh, radius, 0.5f * height, 1.0f, segments);
    addDisc(mesh, radius, -0.5f * height, -1.0f, segments);
    return mesh;
}

MeshData MeshBuilder::cone(float radius, float height, int segments) {
    MeshData mesh;
    if (!validRound("cone", radius, segments) || !valid(height > 0.0f, "cone height must be positive")) {
        return mesh;
    }
    // All vertices of row 1 meet at the tip, yet each keeps the normal of its own column. The
    // normal is perpendicular to the slope: radius 3 and height 4 give 0.8 outward and 0.6 up.
    addGrid(mesh, segments, 1, [&](int column, int row) {
        const glm::vec2 direction = around(column, segments);
        const float ringRadius = row == 0 ? radius : 0.0f;
        return Vertex{
            {ringRadius * direction.x, (static_cast<float>(row) - 0.5f) * height, ringRadius * direction.y},
            glm::normalize(glm::vec3(height * direction.x, radius, height * direction.y)),
            {fraction(column, segments), static_cast<float>(row)}};
    });
    addDisc(mesh, radius, -0.5f * height, -1.0f, segments);
    return mesh;
}

} // namespace hb
