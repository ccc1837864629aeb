#pragma once

namespace hb {

// What the timed game types share: counting the checkpoints as they register and are passed, the
// checkpoint counter's text (passed "/" total), and the loss when the level clock runs out.
class CheckpointCourse {
public:
    static constexpr const char* timePassedReason = "TIME PASSED";

    // A checkpoint started; the counter shows passed / registered, so the total grows as the scene starts.
    void registerCheckpoint();
    // A checkpoint passed; the counter shows passed / registered.
    void pass();
    // A checkpoint passed on a course of a fixed number of checkpoints; the counter shows passed / total.
    void pass(int total);
    // Shows passed / total.
    void showCount(int total) const;
    bool allRegisteredPassed() const { return passedCheckpointsCount >= registeredCheckpointsCount; }

    // The level clock ran out: the level is lost.
    static void timeUp();

    int registeredCheckpointsCount = 0;
    int passedCheckpointsCount = 0;
};

} // namespace hb
