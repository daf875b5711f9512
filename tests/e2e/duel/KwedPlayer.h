#pragma once
// Built kwed programs as players of one game server, for end-to-end duels: each player is a
// headless kwed with its own data directory (kept from one run of the program to the next, so
// its server id and save file carry on), driven by an input script. Players run one after the
// other (play) or at the same time (playTogether), each run ending after its frames.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "core/logic/ProfileRecords.h"
#include "engine/Image.h"
#include "tests/fixtures/ScratchDir.h"

namespace e2eduel {

// Where a duel's scripts touch, in design points (y up).
namespace at {
constexpr int kTitle[2] = {400, 240};        // the title screen: on to the main menu
constexpr int kOnlineEntry[2] = {740, 270};  // the main menu's duel mark: log in, then the lobby
constexpr int kLobbyDuel[2] = {722, 74};     // the lobby's go button: the list of duels
constexpr int kDuelPlay[2] = {722, 74};      // the duel screen's play button
constexpr int kDuelBack[2] = {78, 74};       // the duel screen's back button
constexpr int kDuelBox[2] = {400, 273};      // the reward box of a decided duel
constexpr int kMessage[2] = {400, 240};      // any touch closes the message box
constexpr int kResultToDuel[2] = {674, 46};  // the duel run's result screen: upload, back to the duel
}  // namespace at

// The frame the title screen takes a touch at, after the logos.
constexpr long kTitleFrame = 420;

// An input script, one event a line, by frame (design points, y up).
class InputScript {
public:
    InputScript& tap(long frame, int x, int y);
    InputScript& tap(long frame, const int (&point)[2]) { return tap(frame, point[0], point[1]); }
    InputScript& swipe(long frame, int x1, int y1, int x2, int y2, int frames);
    InputScript& keyBack(long frame);
    const std::string& text() const { return out_; }

private:
    std::string out_;
};

// What one run of the program left.
struct KwedOutcome {
    int exitCode = -1;    // the program's exit status; -1 when it could not be started
    eng::Image frame;     // its last frame
    stuAppSave_tag save;  // the save file at its end
    bool saveRead = false;
    std::string log;  // what it wrote to stdout and stderr
};

class KwedPlayer {
public:
    // A player with a data directory holding the save record (by default one that has seen the
    // tutorial, so a run is a run).
    explicit KwedPlayer(const std::string& name, const stuAppSave_tag& save = seenTutorial());
    bool ok() const { return ok_; }
    const std::string& name() const { return name_; }
    std::string dataDir() const { return scratch_.file("data"); }

    // Runs kwed headless for frames on the script against the server (HOST:PORT) and waits for
    // it; the last frame is also written to <build>/screenshots/e2e-duel-<name>-<n>.png.
    KwedOutcome play(const InputScript& script, long frames, const std::string& server);

    static stuAppSave_tag seenTutorial();

private:
    friend std::vector<KwedOutcome> playTogether(const std::vector<KwedPlayer*>&, const std::vector<InputScript>&, long,
                                                 const std::string&);
    // Starts the program; its process id, or -1.
    long start(const InputScript& script, long frames, const std::string& server);
    KwedOutcome finish(long pid);

    std::string name_;
    fixtures::ScratchDir scratch_;
    bool ok_ = false;
    int runs_ = 0;
};

// Runs every player's script at the same time against the server, for the same frames, and
// waits for all; the outcomes in the players' order.
std::vector<KwedOutcome> playTogether(const std::vector<KwedPlayer*>& players, const std::vector<InputScript>& scripts,
                                      long frames, const std::string& server);

}  // namespace e2eduel
