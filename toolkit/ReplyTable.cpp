#include "toolkit/ReplyTable.h"

#include "core/CCTotalManager.h"
#include "engine/Director.h"
#include "engine/Log.h"
#include "toolkit/ScreenRegistry.h"

namespace {

// What a reply must be to open its screen.
enum class Check {
    None,        // any reply that raised the flag
    Challenged,  // not a notice, and the match is with the player challenged
    NotNotice,   // not a notice
};

struct Target {
    bool isState;
    GameStateType state;
    LinkedScreen screen;
};
constexpr Target state(GameStateType s) { return {true, s, LinkedScreen::Count_}; }
constexpr Target screen(LinkedScreen s) { return {false, GS_MAIN_MENU, s}; }

struct Row {
    DoneFlag reply;
    Check check;
    Target target;
};

constexpr Row kRows[] = {
    {DoneFlag::Login, Check::None, state(GS_ROLE_CHOOSE_ONLINE)},  // the lobby
    {DoneFlag::MailBox, Check::None, screen(LinkedScreen::MailBox)},
    {DoneFlag::MatchList, Check::None, screen(LinkedScreen::QuickMatch)},
    {DoneFlag::RankLists, Check::None, screen(LinkedScreen::RankLists)},
    {DoneFlag::QuickMatch, Check::None, screen(LinkedScreen::Duel)},  // raised only by a match found
    {DoneFlag::MatchPlayer, Check::Challenged, screen(LinkedScreen::Duel)},
    {DoneFlag::ScoreDialogClosed, Check::None, screen(LinkedScreen::Duel)},  // the run's upload answered
    {DoneFlag::RunDialogClosed, Check::None, screen(LinkedScreen::Duel)},
    {DoneFlag::LoginReward, Check::None, screen(LinkedScreen::LoginReward)},
    // The duel screen starts the run itself (the tutorial first, when one is pending).
    {DoneFlag::DownloadRun, Check::None, state(GS_RUN)},
    {DoneFlag::StartMatch, Check::NotNotice, state(GS_RUN)},
};

const Row* rowOf(DoneFlag reply) {
    for (const Row& r : kRows)
        if (r.reply == reply) return &r;
    return nullptr;
}

bool isNotice(int32_t replyType) { return replyType == RPL_NOTICE || replyType == RPL_NOTICE2; }

CUserData& client() { return CCTotalManager::shared()->userData; }

}  // namespace

bool ReplyTable::mayOpen(DoneFlag reply, int32_t replyType, int32_t challengedId, const stuOnlineMatchInfo_tag& match) {
    const Row* row = rowOf(reply);
    switch (row ? row->check : Check::None) {
        case Check::None: return true;
        case Check::NotNotice: return !isNotice(replyType);
        case Check::Challenged: return !isNotice(replyType) && match.oppId == challengedId;
    }
    return false;
}

ReplyOutcome ReplyTable::take(DoneFlag reply) {
    CUserData& c = client();
    if (!c.take(reply)) return ReplyOutcome::None;
    const int32_t type = c.replyTo(reply);
    if (mayOpen(reply, type, c.challengedId(), c.curMatch)) return ReplyOutcome::Open;
    // A notice has shown its message box already; a match with someone else says so the same way.
    if (!isNotice(type)) c.showNotice();
    eng::log("reply %d to flag %d opens nothing", type, static_cast<int>(reply));
    return ReplyOutcome::Refused;
}

bool ReplyTable::open(DoneFlag reply, float fade) {
    const Row* row = rowOf(reply);
    if (!row) return false;
    // A host that waited under a paused director goes on with its next screen.
    eng::Director::shared().resume();
    return row->target.isState ? ScreenRegistry::replaceWith(row->target.state, fade)
                               : ScreenRegistry::replaceWith(row->target.screen, fade);
}

bool ReplyTable::follow(DoneFlag reply, float fade) {
    const ReplyOutcome outcome = take(reply);
    if (outcome == ReplyOutcome::Open) (void)open(reply, fade);
    return outcome != ReplyOutcome::None;
}

bool ReplyTable::followFirst(std::initializer_list<DoneFlag> replies, float fade) {
    for (DoneFlag reply : replies)
        if (follow(reply, fade)) return true;
    return false;
}

void ReplyTable::post(const std::vector<uint8_t>& record) {
    client().Post2Server(record.data(), static_cast<int>(record.size()));
}
