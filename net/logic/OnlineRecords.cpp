/*
 * Turns the records into bytes and back one field at a time, so struct padding and the machine's
 * byte order never reach the wire. The encoder and decoder of a record walk its fields in the same
 * order and must change together, along with the record's size constant, which the decoder tests
 * before its first read. The writer appends to the vector it was given; the reader advances only
 * after a bounds check has passed.
 */
#include "net/logic/OnlineRecords.h"

#include <cstring>

namespace net {

// Goes through uint16_t so the shift works on the bit pattern: -2 is 0xFFFE and is written as FE
// FF.
void WireWriter::putI16(int16_t v) {
    uint16_t u = static_cast<uint16_t>(v);
    out_.push_back(static_cast<uint8_t>(u & 0xFF));
    out_.push_back(static_cast<uint8_t>(u >> 8));
}

// Lowest byte first: 0x01020304 is written as 04 03 02 01.
void WireWriter::putU32(uint32_t v) {
    for (int i = 0; i < 4; ++i) out_.push_back(static_cast<uint8_t>((v >> (8 * i)) & 0xFF));
}

void WireWriter::putI32(int32_t v) { putU32(static_cast<uint32_t>(v)); }

void WireWriter::putBytes(const void* data, size_t n) {
    const uint8_t* p = static_cast<const uint8_t*>(data);
    out_.insert(out_.end(), p, p + n);
}

bool WireReader::getU8(uint8_t& v) {
    if (remaining() < 1) return false;
    v = data_[pos_++];
    return true;
}

bool WireReader::getI16(int16_t& v) {
    if (remaining() < 2) return false;
    // The bytes are promoted to int before the shift, so the high byte is not lost; FE FF gives
    // 0xFFFE, which becomes -2.
    uint16_t u = static_cast<uint16_t>(data_[pos_] | (data_[pos_ + 1] << 8));
    v = static_cast<int16_t>(u);
    pos_ += 2;
    return true;
}

bool WireReader::getU32(uint32_t& v) {
    if (remaining() < 4) return false;
    // The loop ORs bytes in, so v must start at zero; it is cleared only after the check, and a
    // failed read leaves the caller's value alone.
    v = 0;
    for (int i = 0; i < 4; ++i) v |= static_cast<uint32_t>(data_[pos_ + i]) << (8 * i);
    pos_ += 4;
    return true;
}

bool WireReader::getI32(int32_t& v) {
    uint32_t u = 0;
    if (!getU32(u)) return false;
    v = static_cast<int32_t>(u);
    return true;
}

bool WireReader::getBytes(void* out, size_t n) {
    // Comparing with what is left, rather than testing pos_ + n, cannot overflow for a huge n.
    // Since pos_ never passes size_, remaining() cannot wrap either.
    if (remaining() < n) return false;
    // An empty range may have a null data_, which memcpy must not be given even for zero bytes.
    if (n > 0) std::memcpy(out, data_ + pos_, n);
    pos_ += n;
    return true;
}

bool WireReader::skip(size_t n) {
    if (remaining() < n) return false;
    pos_ += n;
    return true;
}

// The limit counts bytes, not characters. With limit 2, "aé" (61 C3 A9) would be cut before A9, a
// continuation byte, so the cut steps back to 1 and "a" is kept. Reading text[cut] is in range
// because the text is longer than the limit here.
std::string cutUtf8(const std::string& text, size_t limit) {
    if (text.size() <= limit) return text;
    size_t cut = limit;
    // Step back over continuation bytes so the cut falls before a character's first byte.
    while (cut > 0 && (static_cast<unsigned char>(text[cut]) & 0xC0) == 0x80) --cut;
    return text.substr(0, cut);
}

// ---- encoders ----

void encode(WireWriter& w, const stuOnlineReqHead_tag& r) {
    w.putI32(r.type);
    w.putI32(r.playerId);
    w.putI32(r.replyType);
}

// The zeros stand in the wire layout: 3 after mySide bring oppId to offset 4, and 6 after the two
// box flags bring the record to 88 bytes. The scores go out as side 0, side 1, side 1, side 0.
void encode(WireWriter& w, const stuOnlineMatchInfo_tag& r) {
    w.putU8(r.mySide);
    w.putZeros(3);
    w.putI32(r.oppId);
    w.putField(r.oppName);
    w.putI32(r.oppLevel);
    w.putI32(r.oppRole);
    w.putI16(r.oppWeaponId);
    w.putI16(r.oppHeadGearId);
    w.putI32(r.state);
    w.putI32(r.deadline);
    w.putI32(r.result);
    w.putI32(r.side0Score1);
    w.putI32(r.side1Score1);
    w.putI32(r.side1Score2);
    w.putI32(r.side0Score2);
    w.putU8(r.boxOpened[0]);
    w.putU8(r.boxOpened[1]);
    w.putZeros(6);
}

void encode(WireWriter& w, const stuOnlineRunHead_tag& r) {
    w.putI32(r.playerId);
    w.putI32(r.role);
    w.putI32(r.weaponId);
    w.putI32(r.headGearId);
    w.putI32(r.score);
    w.putI32(r.stage);
}

void encode(WireWriter& w, const stuOnlinePersonInfo_tag& r) {
    w.putI32(r.playerId);
    w.putI32(r.level);
    w.putField(r.name);
}

void encode(WireWriter& w, const stuOnlineRankItem_tag& r) {
    w.putI32(r.playerId);
    w.putI32(r.leftValue);
    w.putI32(r.rightValue);
    w.putField(r.name);
}

// Both texts go out at full width whatever their length: 4 + 32 + 256 = 292 bytes.
void encode(WireWriter& w, const stuOnlineMail_tag& r) {
    w.putI32(r.fromId);
    w.putField(r.fromName);
    w.putField(r.text);
}

void encode(WireWriter& w, const stuOnlineBoxReward_tag& r) {
    w.putI32(r.gold);
    w.putI32(r.diamonds);
    w.putI32(r.kind);
}

void encode(WireWriter& w, const stuOnlineMapInfo_tag& r) {
    w.putI32(r.mapId);
    w.putI32(r.overlayOn);
    w.putI32(r.overlayHeight);
    w.putI32(r.itemKind);
    w.putI32(r.itemValue);
    w.putI32(r.itemX);
    w.putI32(r.itemY);
    w.putI32(r.enemyCode);
    w.putI32(r.spare);
    w.putI32(r.enemyX);
    w.putI32(r.enemyY);
}

void encode(WireWriter& w, const stuOnlineStateNode_tag& r) {
    w.putI32(r.state);
    w.putI32(r.distance);
    w.putI32(r.tick);
}

// ---- decoders: the size is checked first, so a field read below cannot fail ----

bool decode(WireReader& r, stuOnlineReqHead_tag& out) {
    if (r.remaining() < kReqHeadSize) return false;
    return r.getI32(out.type) && r.getI32(out.playerId) && r.getI32(out.replyType);
}

// The && chain runs left to right and so fixes the order of the reads; the skips of 3 and 6 match
// the encoder's zeros, whose values are not looked at. Fields are taken as they come, with no
// range check on state, result or mySide.
bool decode(WireReader& r, stuOnlineMatchInfo_tag& out) {
    if (r.remaining() < kMatchInfoSize) return false;
    return r.getU8(out.mySide) && r.skip(3) && r.getI32(out.oppId) && r.getField(out.oppName) &&
           r.getI32(out.oppLevel) && r.getI32(out.oppRole) && r.getI16(out.oppWeaponId) &&
           r.getI16(out.oppHeadGearId) && r.getI32(out.state) && r.getI32(out.deadline) && r.getI32(out.result) &&
           r.getI32(out.side0Score1) && r.getI32(out.side1Score1) && r.getI32(out.side1Score2) &&
           r.getI32(out.side0Score2) && r.getU8(out.boxOpened[0]) && r.getU8(out.boxOpened[1]) && r.skip(6);
}

bool decode(WireReader& r, stuOnlineRunHead_tag& out) {
    if (r.remaining() < kRunHeadSize) return false;
    return r.getI32(out.playerId) && r.getI32(out.role) && r.getI32(out.weaponId) && r.getI32(out.headGearId) &&
           r.getI32(out.score) && r.getI32(out.stage);
}

bool decode(WireReader& r, stuOnlinePersonInfo_tag& out) {
    if (r.remaining() < kPersonInfoSize) return false;
    return r.getI32(out.playerId) && r.getI32(out.level) && r.getField(out.name);
}

bool decode(WireReader& r, stuOnlineRankItem_tag& out) {
    if (r.remaining() < kRankItemSize) return false;
    return r.getI32(out.playerId) && r.getI32(out.leftValue) && r.getI32(out.rightValue) && r.getField(out.name);
}

// A text that fills its field has no closing zero, so read it with fieldText, which stops at the
// width, and not as a C string.
bool decode(WireReader& r, stuOnlineMail_tag& out) {
    if (r.remaining() < kMailSize) return false;
    return r.getI32(out.fromId) && r.getField(out.fromName) && r.getField(out.text);
}

bool decode(WireReader& r, stuOnlineBoxReward_tag& out) {
    if (r.remaining() < kBoxRewardSize) return false;
    return r.getI32(out.gold) && r.getI32(out.diamonds) && r.getI32(out.kind);
}

bool decode(WireReader& r, stuOnlineMapInfo_tag& out) {
    if (r.remaining() < kMapInfoSize) return false;
    return r.getI32(out.mapId) && r.getI32(out.overlayOn) && r.getI32(out.overlayHeight) && r.getI32(out.itemKind) &&
           r.getI32(out.itemValue) && r.getI32(out.itemX) && r.getI32(out.itemY) && r.getI32(out.enemyCode) &&
           r.getI32(out.spare) && r.getI32(out.enemyX) && r.getI32(out.enemyY);
}

// Must consume exactly kStateNodeSize bytes, because decodeList divides the bytes left by that
// size to find how many records fit: 30 bytes hold 2 nodes, with 6 left over.
bool decode(WireReader& r, stuOnlineStateNode_tag& out) {
    if (r.remaining() < kStateNodeSize) return false;
    return r.getI32(out.state) && r.getI32(out.distance) && r.getI32(out.tick);
}

}  // namespace net
