/*
 * Commits the current preference store once at each frame's end.
 */
#include "app/StoreCommitter.hpp"

#include "platform/store/PreferenceStore.hpp"

namespace hb::app {

void StoreCommitter::endFrame() {
    PreferenceStore::current().commitFrame();
}

} // namespace hb::app
