#include "services/Debuger.hpp"

#include "gamecore/GameCore.hpp"
#include "platform/ui/GUI.hpp"

namespace hb {

HB_DEFINE_BEHAVIOUR(Debuger) {}

namespace {
// Kept by the run's game core, so that every Debuger of the run shows the same lines.
struct DebugerLines {
    std::string text;
};

std::string& text() {
    return GameCore::current().get<DebugerLines>().text;
}
} // namespace

void Debuger::Log(std::string_view log) {
    text() += '\n';
    text() += log;
}

const std::string& Debuger::collected() {
    return text();
}

void Debuger::onGui() {
    if (guiMode) {
        ui::GUI::Label(ui::Rect{10, 10, 100, 700}, text());
    }
}

} // namespace hb
