/*
 * Builds input scripts as text and runs the kwed program on them as a child process, collecting
 * what it leaves behind. A run goes through start, which writes the script and spawns the program,
 * and then finish, which waits for it and reads the screenshot, save and log from the player's
 * scratch directory. The process id passed between the two carries failure as -1. Splitting them
 * lets playTogether have several programs alive at once.
 */
#include "tests/e2e/duel/KwedPlayer.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>

#include <filesystem>
#include <fstream>
#include <iterator>

extern char** environ;

namespace e2eduel {

namespace fs = std::filesystem;

namespace {

std::string point(int x, int y) { return std::to_string(x) + ' ' + std::to_string(y); }

}  // namespace

// Down and up land on neighbouring frames: tap(420, 400, 240) adds "420 down 400 240" and "421 up
// 400 240".
InputScript& InputScript::tap(long frame, int x, int y) {
    out_ += std::to_string(frame) + " down " + point(x, y) + '\n';
    out_ += std::to_string(frame + 1) + " up " + point(x, y) + '\n';
    return *this;
}

InputScript& InputScript::swipe(long frame, int x1, int y1, int x2, int y2, int frames) {
    out_ +=
        std::to_string(frame) + " swipe " + point(x1, y1) + ' ' + point(x2, y2) + ' ' + std::to_string(frames) + '\n';
    return *this;
}

InputScript& InputScript::keyBack(long frame) {
    out_ += std::to_string(frame) + " key back\n";
    return *this;
}

stuAppSave_tag KwedPlayer::seenTutorial() {
    stuAppSave_tag save = stuAppSave_tag::newFile();
    save.tutorialPending = 0;
    return save;
}

KwedPlayer::KwedPlayer(const std::string& name, const stuAppSave_tag& save)
    : name_(name), scratch_("kwed-e2e-duel-" + name) {
    const std::vector<uint8_t> bytes = save.encode();
    ok_ = scratch_.ok() && scratch_.write("data/app_save.dat", std::string(bytes.begin(), bytes.end()));
}

long KwedPlayer::start(const InputScript& script, long frames, const std::string& server) {
    // Nothing is spawned and the run is not counted when setup or the script write failed; finish
    // turns the -1 into a default outcome.
    if (!ok_ || !scratch_.write("input.txt", script.text())) return -1;
    ++runs_;
    const std::string program = std::string(KWED_BINARY_DIR) + "/kwed";
    const std::vector<std::string> args = {program,        "--headless",
                                           "--assets",     KWED_ASSETS_DIR,
                                           "--data-dir",   dataDir(),
                                           "--server",     server,
                                           "--seed",       "777",
                                           "--input",      scratch_.file("input.txt"),
                                           "--frames",     std::to_string(frames),
                                           "--screenshot", scratch_.file("frame.png")};
    std::vector<char*> argv;
    // These pointers borrow the strings in args, so args must stay alive and unchanged until
    // posix_spawn has returned.
    for (const std::string& a : args) argv.push_back(const_cast<char*>(a.c_str()));
    argv.push_back(nullptr);
    posix_spawn_file_actions_t files;
    posix_spawn_file_actions_init(&files);
    const std::string log = scratch_.file("log.txt");
    posix_spawn_file_actions_addopen(&files, 1, log.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    // File actions run in the order added: stdout must already point at the log when stderr is
    // duplicated from it, or stderr would follow the parent's stdout.
    posix_spawn_file_actions_adddup2(&files, 1, 2);
    // The program's own environment, with silent audio.
    std::vector<std::string> env = {"SDL_AUDIODRIVER=dummy"};
    // An inherited SDL_AUDIODRIVER is left out so the variable appears just once, with the dummy
    // value.
    for (char** e = environ; *e; ++e)
        if (std::string(*e).rfind("SDL_AUDIODRIVER=", 0) != 0) env.emplace_back(*e);
    std::vector<char*> envp;
    for (const std::string& e : env) envp.push_back(const_cast<char*>(e.c_str()));
    envp.push_back(nullptr);
    pid_t pid = -1;
    // posix_spawn returns an error number directly, zero meaning success.
    const int failed = posix_spawn(&pid, program.c_str(), &files, nullptr, argv.data(), envp.data());
    posix_spawn_file_actions_destroy(&files);
    return failed ? -1 : static_cast<long>(pid);
}

KwedOutcome KwedPlayer::finish(long pid) {
    KwedOutcome out;
    if (pid < 0) return out;
    int status = 0;
    if (waitpid(static_cast<pid_t>(pid), &status, 0) < 0) return out;
    // A child ended by a signal reports 128 plus the signal number, as shells do: signal 9 gives
    // 137.
    out.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + (WIFSIGNALED(status) ? WTERMSIG(status) : 0);
    const std::string shot = scratch_.file("frame.png");
    out.frame = eng::Image::loadPng(shot);
    // Read only after waitpid, since the child may write its files until it exits.
    std::ifstream in(scratch_.file("data/app_save.dat"), std::ios::binary);
    const std::vector<uint8_t> saved((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    out.saveRead = stuAppSave_tag::decode(saved.data(), saved.size(), out.save);
    std::ifstream logIn(scratch_.file("log.txt"));
    out.log.assign((std::istreambuf_iterator<char>(logIn)), std::istreambuf_iterator<char>());
    const fs::path shots = fs::path(KWED_BINARY_DIR) / "screenshots";
    std::error_code ec;
    fs::create_directories(shots, ec);
    // The run number keeps a player's later runs from overwriting its earlier pictures; a copy
    // error lands in ec and does not fail the run.
    if (fs::exists(shot))
        fs::copy_file(shot, shots / ("e2e-duel-" + name_ + "-" + std::to_string(runs_) + ".png"),
                      fs::copy_options::overwrite_existing, ec);
    return out;
}

KwedOutcome KwedPlayer::play(const InputScript& script, long frames, const std::string& server) {
    return finish(start(script, frames, server));
}

std::vector<KwedOutcome> playTogether(const std::vector<KwedPlayer*>& players, const std::vector<InputScript>& scripts,
                                      long frames, const std::string& server) {
    std::vector<long> pids;
    // All programs start before the first wait; finishing inside this loop would run them one by
    // one. A player without a script gets -1, which keeps ids and outcomes aligned with the
    // players.
    for (size_t i = 0; i < players.size(); ++i)
        pids.push_back(i < scripts.size() ? players[i]->start(scripts[i], frames, server) : -1);
    std::vector<KwedOutcome> outcomes;
    for (size_t i = 0; i < players.size(); ++i) outcomes.push_back(players[i]->finish(pids[i]));
    return outcomes;
}

}  // namespace e2eduel
