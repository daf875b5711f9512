#pragma once
// What the game server knows: its players, their friends and mail, and the matches between them with
// the recorded runs of each half. Plain values; GameServer applies the rules to them.
#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "net/logic/OnlineRecords.h"

struct GameServerModel {
    static constexpr int32_t kFirstPlayerId = 1001;

    struct Player {
        int32_t id = 0;
        std::string name;  // at most 32 bytes
        int32_t level = 1;
        int32_t role = 0;
        int32_t weaponId = 0;
        int32_t headGearId = 0;
        std::vector<int32_t> friends;
        std::vector<stuOnlineMail_tag> mails;  // oldest first
        int32_t bestScore = 0;
        int64_t totalScore = 0;
        std::vector<uint8_t> keyHash;  // the SHA-256 of the player's key; empty until they were given one
    };

    struct RecordedRun {
        bool present = false;
        stuOnlineRunHead_tag head;
        std::vector<stuOnlineMapInfo_tag> mapInfos;
        std::vector<stuOnlineStateNode_tag> stateNodes;
    };

    struct Match {
        int32_t side[2] = {0, 0};  // player ids
        int32_t state = MS_SIDE0_NEW;
        int32_t deadline = 0;
        int32_t result = MR_OPEN;
        int32_t side0Score1 = 0, side1Score1 = 0, side1Score2 = 0, side0Score2 = 0;
        uint8_t boxOpened[2] = {0, 0};
        RecordedRun runs[2];  // the fresh run of each half: side 0's, then side 1's
        // The match's row in the database; 0 until it has one (its place in the list, counted
        // from 1, is then used). Rows only grow, so the list stays in the order of its rows.
        int64_t rowId = 0;
    };

    // The database row of matches[index].
    int64_t matchRow(size_t index) const {
        return matches[index].rowId > 0 ? matches[index].rowId : static_cast<int64_t>(index) + 1;
    }
    // The row a match appended now gets.
    int64_t nextMatchRow() const { return matches.empty() ? 1 : matchRow(matches.size() - 1) + 1; }

    std::map<int32_t, Player> players;
    std::vector<Match> matches;  // oldest first
    int32_t nextId = kFirstPlayerId;
};
