// The built program, headless, driven by an input script: launch, the main menu, "Play Solo", a role
// bought on its card, the stage carousel dragged and turned by its arrows, a stage bought, go, a
// run on that stage with that role, its death, the result screen and back to the main menu.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <sstream>
#include <string>
#include <vector>

#include "core/logic/ProfileRecords.h"
#include "engine/Image.h"
#include "run/logic/LevelTable.h"
#include "tests/fixtures/ScratchDir.h"

namespace {

namespace fs = std::filesystem;

// The input script, one event a line, by frame.
class Script {
public:
    Script& tap(long frame, int x, int y) {
        out_ << frame << " down " << x << ' ' << y << '\n' << frame + 1 << " up " << x << ' ' << y << '\n';
        return *this;
    }
    Script& swipe(long frame, int x1, int y1, int x2, int y2, int frames) {
        out_ << frame << " swipe " << x1 << ' ' << y1 << ' ' << x2 << ' ' << y2 << ' ' << frames << '\n';
        return *this;
    }
    std::string text() const { return out_.str(); }

private:
    std::ostringstream out_;
};

struct KwedRun {
    int exitCode = -1;
    eng::Image frame;     // the last frame
    stuAppSave_tag save;  // the save file at the end
    bool saveRead = false;
};

// Runs kwed headless for frames in a fresh data directory that holds the given save record, fed
// by the script, and reads back its last frame and its save file.
KwedRun runKwed(const std::string& name, const stuAppSave_tag& save, const Script& script, long frames) {
    KwedRun run;
    fixtures::ScratchDir scratch("kwed-e2e-role-" + name);
    if (!scratch.ok()) return run;
    const std::vector<uint8_t> bytes = save.encode();
    if (!scratch.write("data/app_save.dat", std::string(bytes.begin(), bytes.end())) ||
        !scratch.write("input.txt", script.text()))
        return run;
    const std::string shot = scratch.file("frame.png");
    const std::string cmd = std::string("SDL_AUDIODRIVER=dummy '") + KWED_BINARY_DIR + "/kwed' --headless --assets '" +
                            KWED_ASSETS_DIR + "' --data-dir '" + scratch.file("data") + "' --seed 777 --input '" +
                            scratch.file("input.txt") + "' --frames " + std::to_string(frames) + " --screenshot '" +
                            shot + "' > '" + scratch.file("log.txt") + "' 2>&1";
    run.exitCode = std::system(cmd.c_str());
    run.frame = eng::Image::loadPng(shot);
    std::ifstream in(scratch.file("data/app_save.dat"), std::ios::binary);
    const std::vector<uint8_t> saved((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    run.saveRead = stuAppSave_tag::decode(saved.data(), saved.size(), run.save);
    const fs::path shots = fs::path(KWED_BINARY_DIR) / "screenshots";
    fs::create_directories(shots);
    if (fs::exists(shot))
        fs::copy_file(shot, shots / ("e2e-rolepage-" + name + ".png"), fs::copy_options::overwrite_existing);
    return run;
}

// The mean colour of the sky over the track, left of the run's numbers and below the pause button.
struct Mean {
    double r = 0, g = 0, b = 0;
};
Mean skyOf(const eng::Image& img) {
    Mean m;
    long n = 0;
    for (int y = 90; y < 170; y += 2)
        for (int x = 100; x < 540; x += 2) {
            const eng::Color4B c = img.pixel(x, y);
            m.r += c.r, m.g += c.g, m.b += c.b, ++n;
        }
    if (n) m.r /= n, m.g /= n, m.b /= n;
    return m;
}
double distance(Mean a, Mean b) { return std::abs(a.r - b.r) + std::abs(a.g - b.g) + std::abs(a.b - b.b); }

// A player who has seen the tutorial, with 50 diamonds and 5000 gold.
stuAppSave_tag richProfile() {
    stuAppSave_tag save = stuAppSave_tag::newFile();
    save.tutorialPending = 0;
    save.diamonds = 50;
    save.gold = 5000;
    return save;
}

constexpr long kTitle = 420;      // the title is up; a touch goes on to the main menu
constexpr long kRunStarts = 795;  // go at 770, then the fade
constexpr long kIntoTheRun = 65;  // frames into the run when its frame is compared
constexpr long kGiveUp = 1700;    // the runner, left alone, died long before

// The way from the title to go on the role page, with role 1 and stage 1 bought.
Script toTheRun() {
    Script s;
    s.tap(kTitle, 400, 240)
        .tap(500, 500, 90)                 // "Play Solo"
        .tap(560, 301, 330)                // role 1's card: its price
        .tap(590, 508, 158)                // yes: 50 diamonds
        .swipe(620, 250, 70, 400, 70, 10)  // dragged right past a quarter: stage 3 in front
        .tap(650, 185, 78)                 // left arrow: stage 0
        .tap(680, 185, 78)                 // left arrow: stage 1, locked
        .tap(710, 400, 78)                 // the card in front: its price
        .tap(740, 508, 158)                // yes: 5000 gold
        .tap(770, 722, 74);                // go
    return s;
}

}  // namespace

TEST(RolePageJourney, PlaySoloThroughTheCarouselToARunOnTheChosenStageAndBack) {
    Script whole = toTheRun();
    whole
        .tap(kGiveUp, 292, 57)          // the revive offer's give-up button
        .tap(kGiveUp + 60, 674, 46)     // the task panel goes on
        .tap(kGiveUp + 120, 505, 105);  // the result screen's way back to the main menu
    const KwedRun run = runKwed("journey", richProfile(), whole, kGiveUp + 180);
    ASSERT_EQ(run.exitCode, 0);
    ASSERT_TRUE(run.saveRead);
    const stuAppSave_tag& s = run.save;
    // Role 1 and stage 1 bought, current and saved.
    EXPECT_EQ(s.roleOwned[1], 1);
    EXPECT_EQ(s.diamonds, 0);
    EXPECT_EQ(s.currentRole, ROLE_PIG);
    EXPECT_EQ(s.stageOwned[1], 1);
    EXPECT_EQ(s.currentStage, 1);
    EXPECT_GE(s.gold, 0);
    EXPECT_LT(s.gold, 5000);
    // One run settled, started from the page, with role 1.
    EXPECT_EQ(s.roleChooseRuns, 1);
    EXPECT_EQ(s.quickStartRuns, 0);
    EXPECT_EQ(s.roleRuns[ROLE_PIG], 1);
    EXPECT_GT(s.stats[STAT_TOTAL_DISTANCE], 0);
    // Back on the main menu: its "Play Solo" button is blue below its words.
    ASSERT_EQ(run.frame.width(), 800);
    const eng::Color4B solo = run.frame.pixel(440, 480 - 68);
    EXPECT_GT(solo.b, solo.r + 40);
}

// The run started from the page plays on the bought stage: its sky is that of stage 1, as a run of
// stage 1 started from the main menu shows it, and not that of stage 0.
TEST(RolePageJourney, TheRunFromThePageShowsTheChosenStage) {
    const KwedRun fromPage = runKwed("run", richProfile(), toTheRun(), kRunStarts + kIntoTheRun);
    ASSERT_EQ(fromPage.exitCode, 0);
    Mean reference[2];
    for (int stage = 0; stage < 2; ++stage) {
        stuAppSave_tag save = richProfile();
        save.roleOwned[1] = 1;
        save.currentRole = ROLE_PIG;
        save.stageOwned[1] = 1;
        save.currentStage = stage;
        Script start;
        start.tap(kTitle, 400, 240).tap(500, 324, 90);  // the main menu's start: a run at once
        const KwedRun quick = runKwed("stage" + std::to_string(stage), save, start, 525 + kIntoTheRun);
        ASSERT_EQ(quick.exitCode, 0);
        ASSERT_EQ(quick.save.quickStartRuns, 0);  // still running
        reference[stage] = skyOf(quick.frame);
    }
    ASSERT_GT(distance(reference[0], reference[1]), 60) << "the two stages' skies differ";
    const Mean sky = skyOf(fromPage.frame);
    EXPECT_LT(distance(sky, reference[1]), distance(sky, reference[0]) / 4);
}
