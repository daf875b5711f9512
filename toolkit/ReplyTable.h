#pragma once
// Which server reply opens which screen. A host (a screen that sent a request and waits for its
// answer) polls the replies it waits for through here, in its own order; a reply's screen is
// opened through the screen registry at once, without a transition unless the host asks for one.
//
// Before a reply opens anything it passes its row's check, written here once for every host: a
// match reply (request 18) that is a notice, or whose opponent is not the one challenged, opens
// nothing; nor does a start-match reply that is a notice. The player stays on the host with the
// notice's message box over it.
//
// Replies that change the host itself (a mail sent, a friend added or deleted, a box opened, a
// search answered) open no screen: the host takes them with CUserData::take.
//
// An online screen that a reply opens: one row in the table (ReplyTable.cpp), and its maker in
// app/ScreenTable.cpp.
#include <cstdint>
#include <initializer_list>
#include <vector>

#include "net/CUserData.h"

enum class ReplyOutcome {
    None,     // the reply's flag was down
    Refused,  // taken, but the reply opens nothing (its notice shown)
    Open,     // taken, and its screen may be opened
};

class ReplyTable {
public:
    // Takes the reply's flag and checks the reply.
    static ReplyOutcome take(DoneFlag reply);
    // Opens the screen of the reply's row, through a fade of `fade` seconds when fade > 0; false
    // when the row has no screen or it could not be opened.
    static bool open(DoneFlag reply, float fade = 0);
    // take, then open when the reply may open its screen. True when the flag was up, whatever came
    // of it, so a host's chain of replies stops there.
    static bool follow(DoneFlag reply, float fade = 0);
    // follow for the first of these replies whose flag is up; false when none was.
    static bool followFirst(std::initializer_list<DoneFlag> replies, float fade = 0);
    // Whether the screen of a reply of `replyType` (as CUserData::replyTo gives it) may be opened.
    static bool mayOpen(DoneFlag reply, int32_t replyType, int32_t challengedId, const stuOnlineMatchInfo_tag& match);

    // Sends a request record a host built itself (the run's upload); its reply comes back as flags.
    static void post(const std::vector<uint8_t>& record);
};
