#pragma once
// A sink that records what the rules reported, for the run-logic tests.
#include <vector>

#include "run/logic/RunSink.h"

struct RecordingSink : RunSink {
    std::vector<int> granted;
    std::vector<int> drawn;
    int saves = 0;
    void achievementGranted(int id) override { granted.push_back(id); }
    void taskDrawn(int slot) override { drawn.push_back(slot); }
    void saveProfile() override { ++saves; }
};
