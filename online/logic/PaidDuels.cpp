/*
 * Keeps two lists of duel keys, paid and pressed, and turns them into bytes and back. keyOf builds
 * a key from a match record; ask puts it in the pressed list, and add takes it out of there and
 * into the paid one. Both lists run oldest first, and cutting them to their limits relies on that
 * order. decode reads into lists of its own and takes them over only when the whole record fits.
 */
#include "online/logic/PaidDuels.h"

#include <algorithm>
#include <utility>

#include "core/logic/LeBytes.h"

namespace {

// An entry is 4 + 4 + 1 + 4 + 4 + 4 * 4 = 33 bytes, which must stay equal to kEntryBytes; get
// reads the fields in this same order.
void put(LeWriter& w, const PaidDuels::Key& k) {
    w.i32(k.playerId);
    w.i32(k.oppId);
    w.u8(k.side);
    w.i32(k.deadline);
    w.i32(k.result);
    for (int32_t s : k.scores) w.i32(s);
}

PaidDuels::Key get(LeReader& r) {
    PaidDuels::Key k;
    k.playerId = r.i32();
    k.oppId = r.i32();
    k.side = r.u8();
    k.deadline = r.i32();
    k.result = r.i32();
    for (int32_t& s : k.scores) s = r.i32();
    return k;
}

// A count and its entries; false when the count is above limit or the bytes run short.
bool getList(LeReader& r, size_t limit, std::vector<PaidDuels::Key>& out) {
    const uint32_t count = r.u32();
    // Checked before the resize, so a wrong count allocates nothing; the limit is tested first,
    // which keeps the product small (at most 1024 * 33 = 33792).
    if (!r.ok() || count > limit || r.left() < static_cast<size_t>(count) * PaidDuels::kEntryBytes) return false;
    out.resize(count);
    for (PaidDuels::Key& k : out) k = get(r);
    return r.ok();
}

void keepNewest(std::vector<PaidDuels::Key>& keys, size_t limit) {
    if (keys.size() > limit) keys.erase(keys.begin(), keys.begin() + static_cast<long>(keys.size() - limit));
}

}  // namespace

bool PaidDuels::Key::operator==(const Key& o) const {
    return playerId == o.playerId && oppId == o.oppId && side == o.side && deadline == o.deadline &&
           result == o.result && std::equal(scores, scores + 4, o.scores);
}

// With MR_SIDE1_WON, side 1 gets 0 and side 0 gets 1; a result that names no winner, or a side
// above 1, gives -1.
int PaidDuels::Key::box() const {
    const int winner = result == MR_SIDE0_WON ? 0 : result == MR_SIDE1_WON ? 1 : -1;
    if (winner < 0 || side > 1) return -1;
    return winner == side ? 0 : 1;
}

PaidDuels::Key PaidDuels::keyOf(int32_t playerId, const stuOnlineMatchInfo_tag& match) {
    Key k;
    k.playerId = playerId;
    k.oppId = match.oppId;
    k.side = match.mySide;
    k.deadline = match.deadline;
    k.result = match.result;
    // The slots go side 0, side 1, side 1, side 0. Another order would stop new keys from matching
    // those already stored.
    k.scores[0] = match.side0Score1;
    k.scores[1] = match.side1Score1;
    k.scores[2] = match.side1Score2;
    k.scores[3] = match.side0Score2;
    return k;
}

bool PaidDuels::contains(const Key& key) const { return std::find(keys_.begin(), keys_.end(), key) != keys_.end(); }

void PaidDuels::add(const Key& key) {
    // Done before the test below, so a duel that is already paid leaves the pressed list too.
    asked_.erase(std::remove(asked_.begin(), asked_.end(), key), asked_.end());
    if (contains(key)) return;
    keys_.push_back(key);
    keepNewest(keys_, kKept);
}

void PaidDuels::ask(const Key& key) {
    if (contains(key)) return;
    // A key pressed again moves to the end: it stays single and counts as the newest.
    asked_.erase(std::remove(asked_.begin(), asked_.end(), key), asked_.end());
    asked_.push_back(key);
    keepNewest(asked_, kAskedKept);
}

bool PaidDuels::isAsked(const Key& key) const { return std::find(asked_.begin(), asked_.end(), key) != asked_.end(); }

const PaidDuels::Key* PaidDuels::asked(int32_t playerId, int32_t oppId) const {
    // Searched from the back to meet the newest first. The pointer leads into asked_, so it holds
    // only until that list is next changed.
    for (auto it = asked_.rbegin(); it != asked_.rend(); ++it)
        if (it->playerId == playerId && it->oppId == oppId) return &*it;
    return nullptr;
}

void PaidDuels::forgetAsked(int32_t playerId, int32_t oppId) {
    asked_.erase(std::remove_if(asked_.begin(), asked_.end(),
                                [&](const Key& k) { return k.playerId == playerId && k.oppId == oppId; }),
                 asked_.end());
}

std::vector<uint8_t> PaidDuels::encode() const {
    std::vector<uint8_t> out;
    // The 8 bytes are the two 32-bit counts.
    out.reserve(8 + (keys_.size() + asked_.size()) * kEntryBytes);
    LeWriter w(out);
    w.u32(static_cast<uint32_t>(keys_.size()));
    for (const Key& k : keys_) put(w, k);
    w.u32(static_cast<uint32_t>(asked_.size()));
    for (const Key& k : asked_) put(w, k);
    return out;
}

bool PaidDuels::decode(const std::vector<uint8_t>& bytes) {
    keys_.clear();
    asked_.clear();
    LeReader r(bytes.data(), bytes.size());
    std::vector<Key> keys, asked;
    // Bytes left over after the second list also fail the record; the members were cleared above
    // and stay empty then.
    if (!getList(r, kKept, keys) || !getList(r, kAskedKept, asked) || r.left() != 0) return false;
    keys_ = std::move(keys);
    asked_ = std::move(asked);
    return true;
}
