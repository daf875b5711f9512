#pragma once
// The game server's wire records: every request begins with stuOnlineReqHead_tag, every reply with
// an int32 reply type. All integers are little-endian; texts are fixed-width byte fields padded with
// zeros and not always terminated. Plain structs with field-by-field encoders and bounded decoders;
// no engine include, so engine-free code may use them.
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

enum OnlineRequestType : int32_t {
    REQ_LOGIN = 1,
    REQ_SET_NAME = 2,
    REQ_UPLOAD_RUN = 3,
    REQ_DOWNLOAD_RUN = 4,
    REQ_ADD_FRIEND = 5,
    REQ_DELETE_FRIEND = 6,
    REQ_QUICK_MATCH = 7,
    REQ_SEND_MAIL = 9,
    REQ_LOGIN_REWARD = 11,
    REQ_MATCH_LIST = 12,
    REQ_UPLOAD_SCORE = 13,
    REQ_MAIL_BOX = 15,
    REQ_OPEN_BOX = 16,
    REQ_RANK_LISTS = 17,
    REQ_MATCH_PLAYER = 18,
    REQ_SEARCH_NAME = 19,
    REQ_START_MATCH = 20,
};

enum OnlineReplyType : int32_t {
    RPL_NAME = 1,
    RPL_RUN_SAVED = 2,
    RPL_RUN = 3,
    RPL_FRIEND_ADDED = 4,
    RPL_FRIEND_DELETED = 5,
    RPL_SERVER_TIME = 6,
    RPL_LOGIN = 7,
    RPL_QUICK_MATCH = 8,
    RPL_MATCH_LIST = 9,
    RPL_SCORE_SAVED = 10,
    RPL_MAIL_SENT = 12,
    RPL_MAIL_BOX = 13,
    RPL_NOTICE = 14,
    RPL_BOX_OPENED = 15,
    RPL_RANK_LISTS = 16,
    RPL_MATCH_PLAYER = 17,
    RPL_PERSON = 18,
    RPL_MATCH_STARTED = 19,
    RPL_NOTICE2 = 20,
};

enum OnlineMatchStateType : int32_t {
    MS_SIDE0_NEW = 0,     // side 0 runs a fresh track
    MS_SIDE1_REPLAY = 1,  // side 1 runs it
    MS_SIDE1_NEW = 2,     // side 1 runs a fresh track
    MS_SIDE0_REPLAY = 3,  // side 0 runs it
};

enum OnlineMatchResultType : int32_t {
    MR_OPEN = 0,
    MR_SIDE0_WON = 1,
    MR_SIDE1_WON = 2,
};

constexpr size_t ONLINE_NAME_SIZE = 32;
constexpr size_t ONLINE_TEXT_SIZE = 256;

struct stuOnlineReqHead_tag {  // 12 bytes
    int32_t type = 0;          // OnlineRequestType
    int32_t playerId = 0;      // the sender's server id; 0 for REQ_LOGIN_REWARD
    int32_t replyType = 0;     // the OnlineReplyType that answers this request
};

struct stuOnlineMatchInfo_tag {  // 88 bytes
    uint8_t mySide = 0;          // 0/1; read any non-zero value as side 1 (see ownSide)
    int32_t oppId = 0;
    char oppName[ONLINE_NAME_SIZE] = {};
    int32_t oppLevel = 0;
    int32_t oppRole = 0;
    int16_t oppWeaponId = 0;
    int16_t oppHeadGearId = 0;
    int32_t state = 0;     // OnlineMatchStateType
    int32_t deadline = 0;  // end of the current turn on the server clock, seconds
    int32_t result = 0;    // OnlineMatchResultType
    int32_t side0Score1 = 0;
    int32_t side1Score1 = 0;
    int32_t side1Score2 = 0;
    int32_t side0Score2 = 0;
    uint8_t boxOpened[2] = {0, 0};  // by side
};

struct stuOnlineRunHead_tag {  // 24 bytes
    int32_t playerId = 0;      // in an upload: the opponent's id
    int32_t role = 0;
    int32_t weaponId = 0;
    int32_t headGearId = 0;
    int32_t score = 0;
    int32_t stage = 0;
};

struct stuOnlinePersonInfo_tag {  // 40 bytes
    int32_t playerId = 0;
    int32_t level = 0;
    char name[ONLINE_NAME_SIZE] = {};
};

struct stuOnlineRankItem_tag {  // 44 bytes
    int32_t playerId = 0;
    int32_t leftValue = 0;
    int32_t rightValue = 0;
    char name[ONLINE_NAME_SIZE] = {};
};

struct stuOnlineMail_tag {  // 292 bytes
    int32_t fromId = 0;
    char fromName[ONLINE_NAME_SIZE] = {};
    char text[ONLINE_TEXT_SIZE] = {};
};

struct stuOnlineBoxReward_tag {  // 12 bytes
    int32_t gold = 0;
    int32_t diamonds = 0;
    int32_t kind = 0;  // 1: one trial run of role 2, 2: one of role 3, other values nothing
};

struct stuOnlineMapInfo_tag {  // 44 bytes, one recorded track segment
    int32_t mapId = 0;
    int32_t overlayOn = 0;
    int32_t overlayHeight = 0;
    int32_t itemKind = 0;
    int32_t itemValue = 0;
    int32_t itemX = 0;
    int32_t itemY = 0;
    int32_t enemyCode = 0;
    int32_t spare = 0;
    int32_t enemyX = 0;
    int32_t enemyY = 0;
};

struct stuOnlineStateNode_tag {  // 12 bytes, one runner state change
    int32_t state = 0;           // ActorStateType
    int32_t distance = 0;        // metres
    int32_t tick = 0;
};

namespace net {

constexpr size_t kReqHeadSize = 12;
constexpr size_t kMatchInfoSize = 88;
constexpr size_t kRunHeadSize = 24;
constexpr size_t kPersonInfoSize = 40;
constexpr size_t kRankItemSize = 44;
constexpr size_t kMailSize = 292;
constexpr size_t kBoxRewardSize = 12;
constexpr size_t kMapInfoSize = 44;
constexpr size_t kStateNodeSize = 12;

// Appends little-endian values to a byte buffer.
class WireWriter {
public:
    explicit WireWriter(std::vector<uint8_t>& out) : out_(out) {}
    void putU8(uint8_t v) { out_.push_back(v); }
    void putI16(int16_t v);
    void putI32(int32_t v);
    void putU32(uint32_t v);
    void putBytes(const void* data, size_t n);
    void putZeros(size_t n) { out_.insert(out_.end(), n, 0); }
    // A fixed-width text field: the bytes of the field as they stand.
    template <size_t N>
    void putField(const char (&field)[N]) {
        putBytes(field, N);
    }
    size_t size() const { return out_.size(); }

private:
    std::vector<uint8_t>& out_;
};

// Reads little-endian values from a byte range; every read checks what is left and fails without
// consuming anything when the value does not fit.
class WireReader {
public:
    WireReader(const uint8_t* data, size_t size) : data_(data), size_(size) {}
    explicit WireReader(const std::vector<uint8_t>& bytes) : WireReader(bytes.data(), bytes.size()) {}
    [[nodiscard]] bool getU8(uint8_t& v);
    [[nodiscard]] bool getI16(int16_t& v);
    [[nodiscard]] bool getI32(int32_t& v);
    [[nodiscard]] bool getU32(uint32_t& v);
    [[nodiscard]] bool getBytes(void* out, size_t n);
    template <size_t N>
    [[nodiscard]] bool getField(char (&field)[N]) {
        return getBytes(field, N);
    }
    [[nodiscard]] bool skip(size_t n);
    size_t remaining() const { return size_ - pos_; }
    size_t position() const { return pos_; }

private:
    const uint8_t* data_;
    size_t size_;
    size_t pos_ = 0;
};

void encode(WireWriter& w, const stuOnlineReqHead_tag& r);
void encode(WireWriter& w, const stuOnlineMatchInfo_tag& r);  // reserved bytes written as zeros
void encode(WireWriter& w, const stuOnlineRunHead_tag& r);
void encode(WireWriter& w, const stuOnlinePersonInfo_tag& r);
void encode(WireWriter& w, const stuOnlineRankItem_tag& r);
void encode(WireWriter& w, const stuOnlineMail_tag& r);
void encode(WireWriter& w, const stuOnlineBoxReward_tag& r);
void encode(WireWriter& w, const stuOnlineMapInfo_tag& r);
void encode(WireWriter& w, const stuOnlineStateNode_tag& r);

// Each decoder reads one whole record, or fails and consumes nothing when fewer bytes are left.
[[nodiscard]] bool decode(WireReader& r, stuOnlineReqHead_tag& out);
[[nodiscard]] bool decode(WireReader& r, stuOnlineMatchInfo_tag& out);
[[nodiscard]] bool decode(WireReader& r, stuOnlineRunHead_tag& out);
[[nodiscard]] bool decode(WireReader& r, stuOnlinePersonInfo_tag& out);
[[nodiscard]] bool decode(WireReader& r, stuOnlineRankItem_tag& out);
[[nodiscard]] bool decode(WireReader& r, stuOnlineMail_tag& out);
[[nodiscard]] bool decode(WireReader& r, stuOnlineBoxReward_tag& out);
[[nodiscard]] bool decode(WireReader& r, stuOnlineMapInfo_tag& out);
[[nodiscard]] bool decode(WireReader& r, stuOnlineStateNode_tag& out);

template <class T>
constexpr size_t wireSize();
template <>
constexpr size_t wireSize<stuOnlineReqHead_tag>() {
    return kReqHeadSize;
}
template <>
constexpr size_t wireSize<stuOnlineMatchInfo_tag>() {
    return kMatchInfoSize;
}
template <>
constexpr size_t wireSize<stuOnlineRunHead_tag>() {
    return kRunHeadSize;
}
template <>
constexpr size_t wireSize<stuOnlinePersonInfo_tag>() {
    return kPersonInfoSize;
}
template <>
constexpr size_t wireSize<stuOnlineRankItem_tag>() {
    return kRankItemSize;
}
template <>
constexpr size_t wireSize<stuOnlineMail_tag>() {
    return kMailSize;
}
template <>
constexpr size_t wireSize<stuOnlineBoxReward_tag>() {
    return kBoxRewardSize;
}
template <>
constexpr size_t wireSize<stuOnlineMapInfo_tag>() {
    return kMapInfoSize;
}
template <>
constexpr size_t wireSize<stuOnlineStateNode_tag>() {
    return kStateNodeSize;
}

// A list that the wire declares with an int32 count: keeps min(count, whole records left) records,
// a negative count as none. Returns true when every declared record was there.
template <class T>
bool decodeList(WireReader& r, int32_t count, std::vector<T>& out) {
    out.clear();
    if (count <= 0) return count == 0;
    size_t fit = r.remaining() / wireSize<T>();
    size_t keep = static_cast<size_t>(count) < fit ? static_cast<size_t>(count) : fit;
    out.resize(keep);
    for (size_t i = 0; i < keep; ++i) {
        if (!decode(r, out[i])) {
            out.resize(i);
            return false;
        }
    }
    return keep == static_cast<size_t>(count);
}

template <class T>
void encodeList(WireWriter& w, const std::vector<T>& items) {
    for (const T& item : items) encode(w, item);
}

// The text of a fixed-width field: its bytes up to the first zero, at most the width.
template <size_t N>
std::string fieldText(const char (&field)[N]) {
    size_t n = 0;
    while (n < N && field[n] != '\0') ++n;
    return std::string(field, n);
}

// The longest prefix of text that fits in limit bytes without splitting a UTF-8 character.
std::string cutUtf8(const std::string& text, size_t limit);

// Fills a fixed-width field with text cut at a character boundary, the rest zero.
template <size_t N>
void setFieldText(char (&field)[N], const std::string& text) {
    std::string cut = cutUtf8(text, N);
    for (size_t i = 0; i < N; ++i) field[i] = i < cut.size() ? cut[i] : '\0';
}

// The player's side of a match: any non-zero mySide is side 1.
inline int ownSide(const stuOnlineMatchInfo_tag& m) { return m.mySide != 0 ? 1 : 0; }

}  // namespace net
