#pragma once

#include "gamecore/Level.hpp"

#include <cstdint>
#include <memory>
#include <vector>

namespace hb {

// The level catalogue, in play order; a level's id is its position. The catalogue loaded from the
// resource "Levels" stays for the run (in the game core); a catalogue built in code (a test fixture)
// takes its place while it lives.
class Levels {
public:
    static constexpr const char* resourcePath = "Levels";

    // A new catalogue makes itself the class-level instance.
    explicit Levels(std::vector<Level> records = {});
    ~Levels();
    Levels(const Levels&) = delete;
    Levels& operator=(const Levels&) = delete;

    // The catalogue in use; loads the resource when there is none. A resource that cannot be loaded
    // is logged as an error and leaves the catalogue empty.
    static Levels& instance();

    // Null outside 0 .. count - 1; callers detect the end of the catalogue by it.
    std::shared_ptr<Level> getByIndex(int id) const;

    // The catalogue's own persisted current level, under the key "Level"; the game flow does not use it.
    int getCurrentLevelID() const;
    void setupCurrentLevel();
    void increaseLevel();
    void setLevel(int id);

    // Shared, never copied: `Level::id` finds a record by identity.
    std::vector<std::shared_ptr<Level>> levels;

private:
    // What the run keeps in the game core: the catalogue in use, the one loaded, the current level id.
    struct InUse {
        Levels* catalogue = nullptr;
        std::unique_ptr<Levels> loaded;
        std::int32_t currentLevelID = 0;
    };
    static InUse& inUse();
};

} // namespace hb
