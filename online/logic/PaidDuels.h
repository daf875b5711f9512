#pragma once
// The decided duels whose reward box this player has been paid for, and those whose box was
// pressed but not yet paid, kept in a small file beside the save file. A box's answer may come
// more than once (an open sent again after a lost answer, or the same answer repeated) and the
// reward and the win or loss go into the profile once; a box pressed whose answer was lost is
// offered again on the next duel screen with that opponent, since the server, having opened it,
// brings a new duel of the pair from then on.
//
// The match record carries no match number, so a duel is known by what its record holds once it
// is decided: the player, the opponent, the side, the last deadline, the result and the four
// scores. The record is little-endian: a 32-bit count and the paid entries, then a 32-bit count
// and the pressed ones, each field by field; the newest kKept paid and kAskedKept pressed are kept.
#include <cstddef>
#include <cstdint>
#include <vector>

#include "net/logic/OnlineRecords.h"

class PaidDuels {
public:
    static constexpr size_t kKept = 1024;
    static constexpr size_t kAskedKept = 64;
    static constexpr size_t kEntryBytes = 33;

    struct Key {
        int32_t playerId = 0;
        int32_t oppId = 0;
        uint8_t side = 0;
        int32_t deadline = 0;
        int32_t result = 0;
        int32_t scores[4] = {};  // in play order, as the record has them
        bool operator==(const Key& o) const;
        // The player's box in this duel: 0 the win box, 1 the loss box, -1 none.
        int box() const;
    };
    static Key keyOf(int32_t playerId, const stuOnlineMatchInfo_tag& match);

    bool contains(const Key& key) const;
    // Marks a duel paid (no longer pressed); past kKept the oldest paid one goes.
    void add(const Key& key);
    size_t size() const { return keys_.size(); }

    // A box pressed whose answer has not been paid yet; past kAskedKept the oldest goes.
    void ask(const Key& key);
    // Whether this duel's box was pressed here and not paid yet.
    bool isAsked(const Key& key) const;
    // The newest box pressed and not paid in a duel of the player with the opponent, or null.
    const Key* asked(int32_t playerId, int32_t oppId) const;
    // Forgets the pressed boxes of the player with the opponent.
    void forgetAsked(int32_t playerId, int32_t oppId);

    std::vector<uint8_t> encode() const;
    // Replaces the lists with the record's; false (both left empty) when its size does not match
    // its counts or a count is above its limit.
    [[nodiscard]] bool decode(const std::vector<uint8_t>& bytes);

private:
    std::vector<Key> keys_;   // paid, oldest first
    std::vector<Key> asked_;  // pressed, oldest first
};
