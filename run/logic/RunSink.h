#pragma once
// Where the run's rules report what the screen has to show or do: an achievement just reached
// (sound, notice scroll), a task just drawn (sound), and each point at which the profile is saved.
// The rules change the save record themselves; the sink only reacts. Every hook defaults to nothing.
class RunSink {
public:
    virtual ~RunSink() = default;
    // The flag of achievement id was set just now.
    virtual void achievementGranted(int id) { (void)id; }
    // A new task was drawn into a slot.
    virtual void taskDrawn(int slot) { (void)slot; }
    // The profile is to be written now.
    virtual void saveProfile() {}
};
