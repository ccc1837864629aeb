/*
 * Builds triangle lists from images and texts and checks them by geometry alone. A test sets
 * fields on a graphic placed through the fixture, passes it to `build`, and then measures the one
 * shared mesh with `area` and `extent`. Those two read whatever the latest `build` left, so a
 * changed field shows in them only after another `build`. Area proves how much is covered and
 * extent proves where, which together tell a correct fill from one of the right size in the wrong
 * place.
 */
#include "UiFixture.hpp"
#include "platform/ui/Text.hpp"
#include "platform/ui/UiMesh.hpp"
#include "platform/ui/UiResources.hpp"

#include <cmath>

namespace hb::ui::test {
namespace {

// What graphics add to a mesh, checked without a GPU: areas and extents of the triangles.
class GraphicMesh : public UiFixture {
protected:
    UiMesh& build(const Graphic& graphic) {
        // The mesh is shared by successive builds, and without this the triangles of the previous
        // case would be added to the next area and extent.
        mesh.clear();
        graphic.populate(mesh);
        return mesh;
    }
    // Takes the vertices three at a time as separate triangles and halves the cross product of two
    // edges. The absolute value makes winding irrelevant, and overlapping triangles count twice,
    // so a fill that draws a region twice fails the area check.
    float area() const {
        float total = 0;
        const auto& v = mesh.vertices();
        for (std::size_t i = 0; i + 2 < v.size(); i += 3) {
            const Vec2 a = v[i + 1].position - v[i].position;
            const Vec2 b = v[i + 2].position - v[i].position;
            total += std::abs(a.x * b.y - a.y * b.x) * 0.5f;
        }
        return total;
    }
    // Needs a mesh with vertices: on an empty one the starting values survive and the result is an
    // inverted rectangle, which is why the empty cases test `vertices()` instead.
    Rect extent() const {
        Vec2 low{1e9f};
        Vec2 high{-1e9f};
        for (const UiMesh::Vertex& v : mesh.vertices()) {
            low = glm::min(low, v.position);
            high = glm::max(high, v.position);
        }
        return Rect::fromMinMax(low, high);
    }

    // Must stay declared before `mesh`, which is constructed from it; members are initialised in
    // declaration order.
    UiResources resources{"assets"};
    UiMesh mesh{resources};
};

TEST_F(GraphicMesh, FilledImagesCoverTheirFillAmount) {
    // The bar spans 440..840 by 310..410, an area of 40000. Origin 0 fills from the left or the
    // bottom and origin 1 from the right or the top: a quarter from the right is 100 wide and
    // starts at 840 - 100 = 740.
    Image& bar = picture("bar", canvas->gameObject(), {640, 360}, {400, 100});
    bar.imageType = Image::Type::Filled;
    struct Case {
        Image::FillMethod method;
        int origin;
        float amount;
        Rect expectedExtent; // empty: only the area is checked
    };
    const std::vector<Case> cases = {
        {Image::FillMethod::Horizontal, 0, 0.25f, {440, 310, 100, 100}},
        {Image::FillMethod::Horizontal, 1, 0.25f, {740, 310, 100, 100}},
        {Image::FillMethod::Vertical, 0, 0.5f, {440, 310, 400, 50}},
        {Image::FillMethod::Vertical, 1, 0.1f, {440, 400, 400, 10}},
        {Image::FillMethod::Horizontal, 0, 1.7f, {440, 310, 400, 100}}, // clamped
    };
    for (const Case& c : cases) {
        bar.fillMethod = c.method;
        bar.fillOrigin = c.origin;
        bar.fillAmount = c.amount;
        build(bar);
        const std::string what =
            std::to_string(int(c.method)) + "/" + std::to_string(c.origin) + "/" + std::to_string(c.amount);
        // The amount is capped here as the fill is expected to cap it: 1.7 covers 40000, not
        // 68000.
        EXPECT_NEAR(area(), 40000.0f * std::min(c.amount, 1.0f), 1.0f) << what;
        if (!c.expectedExtent.empty()) {
            const Rect e = extent();
            EXPECT_NEAR(e.x, c.expectedExtent.x, 1e-3f) << what;
            EXPECT_NEAR(e.y, c.expectedExtent.y, 1e-3f) << what;
            EXPECT_NEAR(e.width, c.expectedExtent.width, 1e-3f) << what;
            EXPECT_NEAR(e.height, c.expectedExtent.height, 1e-3f) << what;
        }
    }
    // A zero fill must emit no vertices at all, not triangles of zero area.
    bar.fillAmount = 0;
    EXPECT_TRUE(build(bar).vertices().empty());
}

TEST_F(GraphicMesh, RadialFillsSweepFromTheirOrigin) {
    // On a square, a sweep to a corner or an edge's middle covers that share of the area.
    Image& dial = picture("dial", canvas->gameObject(), {640, 360}, {200, 200});
    dial.imageType = Image::Type::Filled;
    dial.fillMethod = Image::FillMethod::Radial360;
    struct Case {
        int origin;
        bool clockwise;
        float amount;
        Rect expectedExtent;
    };
    // Origins 0 to 3 are top, right, bottom and left. An eighth clockwise from the bottom is one
    // triangle of 100 x 100 / 2 = 5000. Seven eighths from the left ends at the bottom-left
    // corner, so the extent is already the whole square and only the area shows the missing wedge.
    const std::vector<Case> cases = {
        {0, true, 0.25f, {640, 360, 100, 100}},  // from the top to the right: the top-right quarter
        {0, false, 0.25f, {540, 360, 100, 100}}, // the other way: top-left
        {1, true, 0.5f, {540, 260, 200, 100}},   // from the right through the bottom
        {2, true, 0.125f, {540, 260, 100, 100}}, // from the bottom towards the bottom-left corner
        {3, true, 0.875f, {540, 260, 200, 200}}, {0, true, 1.0f, {540, 260, 200, 200}},
    };
    for (const Case& c : cases) {
        dial.fillOrigin = c.origin;
        dial.fillClockwise = c.clockwise;
        dial.fillAmount = c.amount;
        build(dial);
        const std::string what =
            std::to_string(c.origin) + (c.clockwise ? " cw " : " ccw ") + std::to_string(c.amount);
        EXPECT_NEAR(area(), 40000.0f * c.amount, 1.0f) << what;
        const Rect e = extent();
        EXPECT_NEAR(e.x, c.expectedExtent.x, 1e-3f) << what;
        EXPECT_NEAR(e.y, c.expectedExtent.y, 1e-3f) << what;
        EXPECT_NEAR(e.width, c.expectedExtent.width, 1e-3f) << what;
        EXPECT_NEAR(e.height, c.expectedExtent.height, 1e-3f) << what;
    }
}

TEST_F(GraphicMesh, TextSitsWhereItsAlignmentSays) {
    RectTransform& box = rect("box", canvas->gameObject(), {0, 0}, {0, 0}, {640, 360}, {600, 200});
    auto& text = box.gameObject().addComponent<Text>();
    text.text = "Contract Started!";
    text.fontSize = 40;
    struct Case {
        TextAnchor anchor;
        float left, right, top, bottom; // the glyphs' box against the rectangle's edges (340..940, 260..460)
    };
    for (TextAnchor anchor : {TextAnchor::UpperLeft, TextAnchor::MiddleCenter, TextAnchor::LowerRight}) {
        text.alignment = anchor;
        build(text);
        const Rect e = extent();
        // Both fractions say how much of the free space lies before the text, counted from the
        // left and from the bottom, to match the gaps measured below.
        const float h = horizontalFraction(anchor);
        const float v = verticalFraction(anchor);
        const float width = text.preferredWidth();
        // The mesh gives the box of the glyph quads while the preferred width is a sum of
        // advances, so the two agree only to within a few pixels.
        EXPECT_NEAR(e.width, width, 12.0f) << "glyphs span the measured width, side bearings aside";
        // The glyph box's place follows the alignment: the gap on each side splits as h and 1 - h.
        const float gapLeft = e.x - 340;
        const float gapRight = 940 - e.xMax();
        EXPECT_NEAR(gapLeft / (gapLeft + gapRight), h, 0.04f) << int(anchor);
        const float gapBelow = e.y - 260;
        const float gapAbove = 460 - e.yMax();
        // Looser than the horizontal check, since the glyphs need not fill the full height of
        // their line.
        EXPECT_NEAR(gapBelow / (gapBelow + gapAbove), v, 0.15f) << int(anchor);
    }

    text.text = "one two three four five six seven eight nine ten eleven twelve";
    text.alignment = TextAnchor::UpperLeft;
    build(text);
    EXPECT_LE(extent().xMax(), 940.5f) << "wrapped inside the width";
    // Holds the height of the whole wrapped text in the 200-high rectangle, as the baseline for
    // the cut version.
    const float oneLine = extent().height;
    text.verticalOverflow = false;
    // At font size 40 a height of 50 has no room for a second line, so lines must be dropped. The
    // size is changed around the centred pivot, leaving the width and the wrapping as they were.
    box.setSizeDelta({600, 50});
    build(text);
    EXPECT_LT(extent().height, oneLine) << "lines below the rectangle are left out";
}

TEST_F(GraphicMesh, ATextWithAMinimumSizeShrinksToFitItsRectangle) {
    RectTransform& box = rect("box", canvas->gameObject(), {0, 0}, {0, 0}, {640, 360}, {400, 80});
    auto& text = box.gameObject().addComponent<Text>();
    text.fontSize = 40;
    text.minFontSize = 12;
    text.alignment = TextAnchor::MiddleCenter;
    text.text = "Short";
    // Asked before any `build`: the drawn size is worked out from the current fields and does not
    // depend on the mesh.
    EXPECT_EQ(text.drawnFontSize(), 40.0f) << "what fits keeps its size";

    text.text = "The mining truck's huge body full of logs, from the south road to the hill.";
    build(text);
    EXPECT_LT(text.drawnFontSize(), 40.0f);
    EXPECT_GE(text.drawnFontSize(), 12.0f);
    // The rectangle spans 440..840 by 320..400; the margins of 0.5 and 2 allow for glyphs reaching
    // slightly past their measured box.
    const Rect e = extent();
    EXPECT_GE(e.x, 440.0f - 0.5f);
    EXPECT_LE(e.xMax(), 840.0f + 0.5f);
    EXPECT_GE(e.y, 320.0f - 2.0f) << "every line inside the rectangle";
    EXPECT_LE(e.yMax(), 400.0f + 2.0f);

    text.minFontSize = 0;
    EXPECT_EQ(text.drawnFontSize(), 40.0f) << "without a minimum it is cut instead";
}

TEST_F(GraphicMesh, AnInvisibleTouchAreaDrawsNothing) {
    Image& area = picture("Gas Pedal", canvas->gameObject(), {100, 100}, {150, 150});
    // Zero alpha removes the triangles but must not remove the graphic from raycasts, which look
    // at the rectangle and not at the mesh.
    area.color = {1, 1, 1, 0};
    EXPECT_TRUE(build(area).vertices().empty());
    EXPECT_EQ(PointerDispatcher::raycast({100, 100}), &area) << "still takes touches";
}

} // namespace
} // namespace hb::ui::test
