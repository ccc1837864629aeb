/*
 * Turns the frame's GUI commands and the advert into quads on a UiMesh, in screen pixels with y
 * up. Quads are added from back to front, because later ones cover earlier ones. The mesh's clip
 * rectangle is shared state: both methods set it for their own quads and leave it cleared.
 */
#include "platform/ui/internal/OverlayDrawing.hpp"

#include "platform/ui/AdvertOverlay.hpp"
#include "platform/ui/TextureSource.hpp"
#include "platform/ui/UiMesh.hpp"
#include "platform/ui/UiResources.hpp"
#include "platform/ui/internal/GuiCommands.hpp"
#include "platform/ui/internal/TextDrawing.hpp"

namespace hb::ui {
namespace {

const Mat4 kIdentity{1.0f};
constexpr Color kBoxColour{0.12f, 0.12f, 0.12f, 0.7f};
constexpr float kBoxPadding = 2.0f;

// Corners run bottom left, top left, top right, bottom right, and the texture coordinates follow
// the same order with v = 0 at the bottom.
void addRect(UiMesh& mesh, const TextureSource* texture, const Rect& r, Color colour) {
    mesh.addQuad(texture, {r.min(), Vec2(r.x, r.yMax()), r.max(), Vec2(r.xMax(), r.y)},
                 {Vec2(0, 0), Vec2(0, 1), Vec2(1, 1), Vec2(1, 0)}, colour);
}

} // namespace

// Reads the command list without clearing it. On a screen 720 high, a command at y 10 with height
// 20 gets y = 720 - 10 - 20 = 690 and so covers 690 to 710.
void OverlayDrawing::appendGui(UiMesh& mesh, Vec2 screen) {
    for (const GuiCommand& command : GuiCommands::list()) {
        // GUI rectangles count from the top left; the mesh from the bottom left.
        const Rect r{command.rect.x, screen.y - command.rect.y - command.rect.height, command.rect.width,
                     command.rect.height};
        TextStyle style;
        style.size = command.fontSize;
        style.color = command.color;
        // Lines that overflow are still laid out, and the clip set below trims them at the
        // rectangle's edge instead of dropping them whole.
        style.cutAtBottom = false;
        mesh.setClip(r);
        if (command.kind == GuiCommand::Kind::Box) {
            // The command's alpha fades the background along with its text: 0.5 gives 0.7 × 0.5 =
            // 0.35.
            addRect(mesh, nullptr, r,
                    {kBoxColour.r, kBoxColour.g, kBoxColour.b, kBoxColour.a * command.color.a});
            style.alignment = TextAnchor::UpperCenter;
            const Rect inner{r.x + kBoxPadding, r.y + kBoxPadding, r.width - 2 * kBoxPadding,
                             r.height - 2 * kBoxPadding};
            TextDrawing::append(mesh, command.text, style, inner, kIdentity, 1.0f);
        } else {
            style.alignment = TextAnchor::UpperLeft;
            TextDrawing::append(mesh, command.text, style, r, kIdentity, 1.0f);
        }
    }
    mesh.setClip(std::nullopt);
}

bool OverlayDrawing::appendAdvert(UiMesh& mesh, Vec2 screen) {
    // The picture is looked up before the mesh is touched, so a false result leaves the mesh as it
    // was.
    const TextureSource* picture = mesh.resources().picture(AdvertOverlay::picture());
    if (picture == nullptr) {
        return false;
    }
    mesh.setClip(std::nullopt);
    addRect(mesh, nullptr, {0, 0, screen.x, screen.y}, {0, 0, 0, 0.85f});
    addRect(mesh, picture,
            AdvertOverlay::pictureRect(
                screen, Vec2(static_cast<float>(picture->width()), static_cast<float>(picture->height()))),
            Color::white());
    const Rect close = AdvertOverlay::closeButtonRect(screen);
    addRect(mesh, nullptr, close, {0.15f, 0.15f, 0.15f, 0.9f});
    TextStyle cross;
    // The cross scales with the button: a height of 60 gives text of size 42.
    cross.size = close.height * 0.7f;
    cross.bold = true;
    cross.alignment = TextAnchor::MiddleCenter;
    cross.cutAtBottom = false;
    TextDrawing::append(mesh, "X", cross, close, kIdentity, 1.0f);
    return true;
}

} // namespace hb::ui
