/*
 * Turns an image's rectangle, sprite and fill settings into quads and triangles. Image::populate()
 * picks the shape: one quad, a nine-cell grid for sliced borders, a cropped quad for straight
 * fills or a fan of triangles for radial ones. The helpers work in the rectangle's local
 * coordinates, and Mapper converts the points to world space as they are added.
 */
#include "platform/ui/Image.hpp"

#include "platform/core/GameObject.hpp"
#include "platform/ui/RectTransform.hpp"
#include "platform/ui/TextureSource.hpp"
#include "platform/ui/UiMesh.hpp"
#include "platform/ui/UiResources.hpp"

#include <algorithm>
#include <cmath>
#include <vector>

namespace hb::ui {

HB_DEFINE_BEHAVIOUR(Image) {
    type.field("sprite", &Image::sprite)
        .field("imageType", &Image::imageType)
        .field("fillMethod", &Image::fillMethod)
        .field("fillOrigin", &Image::fillOrigin)
        .range(0, 3)
        .field("fillClockwise", &Image::fillClockwise)
        .field("fillAmount", &Image::fillAmount)
        .range(0, 1)
        .field("borderScale", &Image::borderScale);
}

namespace {

// Local points of the rectangle to screen, with texture coordinates from their place in it.
struct Mapper {
    Rect rect;
    Mat4 toWorld;

    Vec2 world(Vec2 local) const {
        const Vec4 w = toWorld * Vec4(local, 0.0f, 1.0f);
        return {w.x, w.y};
    }
    // A rectangle without width or height gives 0 instead of dividing by zero.
    Vec2 uv(Vec2 local) const {
        return {rect.width != 0 ? (local.x - rect.x) / rect.width : 0.0f,
                rect.height != 0 ? (local.y - rect.y) / rect.height : 0.0f};
    }
};

void addBox(UiMesh& mesh, const TextureSource* texture, const Mapper& m, Vec2 low, Vec2 high, Vec2 uvLow,
            Vec2 uvHigh, Color color) {
    // Empty or inverted boxes add nothing, which lets callers pass zero-width borders and fully
    // collapsed cells.
    if (high.x <= low.x || high.y <= low.y) {
        return;
    }
    mesh.addQuad(texture, {m.world(low), m.world({low.x, high.y}), m.world(high), m.world({high.x, low.y})},
                 {uvLow, Vec2(uvLow.x, uvHigh.y), uvHigh, Vec2(uvHigh.x, uvLow.y)}, color);
}

void addSliced(UiMesh& mesh, const TextureSource* texture, const Mapper& m, Vec4 border, float borderScale,
               Color color) {
    const Rect& r = m.rect;
    // Border widths in local units (left, bottom, right, top), shrunk together when the rectangle is smaller.
    Vec4 edge = border * borderScale;
    // Borders of 20 and 20 in a width of 30 get the factor 0.75, so both become 15 and the middle
    // column vanishes. The check for a positive sum avoids dividing by zero.
    const float fitX = edge.x + edge.z > r.width && edge.x + edge.z > 0 ? r.width / (edge.x + edge.z) : 1.0f;
    const float fitY =
        edge.y + edge.w > r.height && edge.y + edge.w > 0 ? r.height / (edge.y + edge.w) : 1.0f;
    edge = {edge.x * fitX, edge.y * fitY, edge.z * fitX, edge.w * fitY};
    const float w = static_cast<float>(texture->width());
    const float h = static_cast<float>(texture->height());
    const float xs[4] = {r.x, r.x + edge.x, r.xMax() - edge.z, r.xMax()};
    const float ys[4] = {r.y, r.y + edge.y, r.yMax() - edge.w, r.yMax()};
    // The texture cuts use the original border, not the scaled or shrunk one: 16 pixels of a 64
    // pixel sprite always end at u 0.25.
    const float us[4] = {0.0f, border.x / w, 1.0f - border.z / w, 1.0f};
    const float vs[4] = {0.0f, border.y / h, 1.0f - border.w / h, 1.0f};
    for (int row = 0; row < 3; ++row) {
        for (int col = 0; col < 3; ++col) {
            addBox(mesh, texture, m, {xs[col], ys[row]}, {xs[col + 1], ys[row + 1]}, {us[col], vs[row]},
                   {us[col + 1], vs[row + 1]}, color);
        }
    }
}

// Where a ray from the centre at this angle (degrees clockwise from up) leaves the rectangle.
Vec2 boundaryPoint(const Rect& r, float degrees) {
    const float radians = degrees * math::deg2Rad;
    // Sine gives x and cosine y because the angle starts at up and turns clockwise.
    const Vec2 dir{std::sin(radians), std::cos(radians)};
    const Vec2 half = r.size() * 0.5f;
    // Distance along the ray to the left or right side; a ray almost parallel to it gets a huge
    // value, so the other side wins the minimum. With half sizes 50 and 20, 90 degrees gives 50,
    // the middle of the right side.
    const float tx = std::abs(dir.x) > 1e-6f ? half.x / std::abs(dir.x) : 1e30f;
    const float ty = std::abs(dir.y) > 1e-6f ? half.y / std::abs(dir.y) : 1e30f;
    return r.center() + dir * std::min(tx, ty);
}

void addRadial(UiMesh& mesh, const TextureSource* texture, const Mapper& m, int origin, bool clockwise,
               float amount, Color color) {
    const Rect& r = m.rect;
    // Each origin step is a quarter turn: 1 starts at 90 degrees, to the right. Values outside 0
    // to 3 are clamped.
    const float start = 90.0f * static_cast<float>(std::clamp(origin, 0, 3));
    const float sweep = 360.0f * amount * (clockwise ? 1.0f : -1.0f);
    // Sample the sweep finely, plus every corner inside it, so the fan follows the edges exactly.
    std::vector<float> angles;
    const int steps = 48;
    for (int i = 0; i <= steps; ++i) {
        angles.push_back(start + sweep * static_cast<float>(i) / steps);
    }
    const Vec2 half = r.size() * 0.5f;
    // The angle of the top right corner, 45 degrees for a square; the other three follow by
    // symmetry.
    const float cornerAngle = std::atan2(half.x, half.y) * math::rad2Deg;
    for (float corner : {cornerAngle, 180.0f - cornerAngle, 180.0f + cornerAngle, 360.0f - cornerAngle}) {
        // A sweep can run from -360 to 630 degrees, so each corner is also tried whole turns away.
        for (float turn : {-360.0f, 0.0f, 360.0f, 720.0f}) {
            const float a = corner + turn;
            // Negative only when the corner lies strictly between start and end, whichever way the
            // sweep runs. A corner exactly on either end is already among the samples.
            if ((a - start) * (a - start - sweep) < 0) {
                angles.push_back(a);
            }
        }
    }
    // The corners were appended last and a counterclockwise sweep counts down; sorting puts
    // neighbours side by side and gives both directions the same winding.
    std::sort(angles.begin(), angles.end());
    const Vec2 centre = r.center();
    for (std::size_t i = 0; i + 1 < angles.size(); ++i) {
        const Vec2 a = boundaryPoint(r, angles[i]);
        const Vec2 b = boundaryPoint(r, angles[i + 1]);
        mesh.addTriangle(texture, {m.world(centre), m.world(a), m.world(b)}, {m.uv(centre), m.uv(a), m.uv(b)},
                         color);
    }
}

} // namespace

void Image::populate(UiMesh& mesh) const {
    const RectTransform& rt = rectTransform();
    // Has to come before the matrix is read on the next line, so that the mapper sees the synced
    // transform.
    rt.syncTransform();
    const Mapper m{rt.rect(), transform().localToWorldMatrix()};
    const TextureSource* texture = sprite.empty() ? nullptr : mesh.resources().sprite(sprite.texture.path);
    const Color c = drawColor();
    if (c.a <= 0) {
        return; // an invisible touch area
    }
    const Rect& r = m.rect;
    const float amount = math::clamp01(fillAmount);

    switch (imageType) {
    case Type::Sliced:
        // Without a texture or a border there is nothing to slice, and addSliced() reads the
        // texture's size, so these cases fall through to the plain quad.
        if (texture != nullptr && sprite.border != Vec4(0.0f)) {
            addSliced(mesh, texture, m, sprite.border, borderScale, c);
            return;
        }
        break;
    case Type::Filled:
        if (amount <= 0) {
            return;
        }
        if (fillMethod == FillMethod::Radial360) {
            addRadial(mesh, texture, m, fillOrigin, fillClockwise, amount, c);
            return;
        }
        {
            const int axis = fillMethod == FillMethod::Horizontal ? 0 : 1;
            Vec2 low = r.min();
            Vec2 high = r.max();
            // Origin 0 keeps the low edge and anything else the high one. At width 200 and amount
            // 0.25 the box is 50 wide, and since uv() follows the box, the sprite is cropped to a
            // quarter, not squeezed.
            if (fillOrigin == 0) {
                high[axis] = low[axis] + r.size()[axis] * amount;
            } else {
                low[axis] = high[axis] - r.size()[axis] * amount;
            }
            addBox(mesh, texture, m, low, high, m.uv(low), m.uv(high), c);
        }
        return;
    case Type::Simple:
        break;
    }
    addBox(mesh, texture, m, r.min(), r.max(), {0, 0}, {1, 1}, c);
}

} // namespace hb::ui
