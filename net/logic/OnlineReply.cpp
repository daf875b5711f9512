/*
 * Translates between the byte body of a server reply and an OnlineReply, with one switch for each
 * direction keyed on the reply type. The size table gates both: decoding compares the body with it
 * before reading anything past the type, and encoding writes nothing for a type it gives 0. The
 * two switches must keep the same field order, because the bytes carry no field names. A body that
 * ends inside a list still decodes as Ok, with complete set to false.
 */
#include "net/logic/OnlineReply.h"

namespace net {

// A new reply type needs a row here first, because 0 makes both decodeReply and encodeReply turn
// the type away. Lists count only with the int32 that must be present: RPL_RANK_LISTS is 8, the
// type and the first of its three counts, and RPL_RUN stops after the segment count.
size_t replyFixedSize(int32_t replyType) {
    switch (replyType) {
        case RPL_NAME: return 40;
        case RPL_RUN_SAVED:
        case RPL_QUICK_MATCH:
        case RPL_SCORE_SAVED:
        case RPL_MATCH_PLAYER: return 4 + 4 + kMatchInfoSize;
        case RPL_RUN: return 4 + 4 + kRunHeadSize + 4;
        case RPL_FRIEND_ADDED:
        case RPL_FRIEND_DELETED: return 8;
        case RPL_SERVER_TIME: return 8;
        // 4 for the type, 4 for the player id, 32 for the name and 4 for the friend count make 44.
        case RPL_LOGIN: return 44;
        case RPL_MATCH_LIST: return 12;
        case RPL_MAIL_SENT:
        case RPL_NOTICE:
        case RPL_NOTICE2: return 4;
        case RPL_MAIL_BOX: return 8;
        case RPL_BOX_OPENED: return 4 + kMatchInfoSize + kBoxRewardSize;
        case RPL_RANK_LISTS: return 8;
        case RPL_PERSON: return 4 + kPersonInfoSize;
        case RPL_MATCH_STARTED: return 4 + kMatchInfoSize;
        default: return 0;
    }
}

// These are the types for which decodeReply fills serverTime. RPL_SERVER_TIME is not among them,
// because its value goes to serverClock instead.
bool replyCarriesServerTime(int32_t replyType) {
    switch (replyType) {
        case RPL_RUN_SAVED:
        case RPL_QUICK_MATCH:
        case RPL_MATCH_LIST:
        case RPL_SCORE_SAVED:
        case RPL_MATCH_PLAYER: return true;
        default: return false;
    }
}

namespace {

// A list whose int32 count comes next; a missing count is an empty, incomplete list.
template <class T>
bool readCountedList(WireReader& r, std::vector<T>& out) {
    int32_t n = 0;
    if (!r.getI32(n)) {
        out.clear();
        return false;
    }
    return decodeList(r, n, out);
}

}  // namespace

ReplyStatus decodeReply(const uint8_t* data, size_t size, OnlineReply& out) {
    // Starting from a fresh value keeps lists and fields of an earlier reply from showing through,
    // and puts complete back to true for the types that have no list.
    out = OnlineReply();
    WireReader r(data, size);
    if (!r.getI32(out.type)) return ReplyStatus::UnknownType;
    size_t fixed = replyFixedSize(out.type);
    if (fixed == 0) return ReplyStatus::UnknownType;
    // Only a body that is too short is refused here. A longer one passes, since the lists follow
    // the fixed part, and bytes left over after the last field are not checked.
    if (size < fixed) return ReplyStatus::Short;

    // Past the size check every fixed field is there; only the lists can run short.
    bool ok = true;
    switch (out.type) {
        case RPL_NAME: ok = r.skip(4) && r.getField(out.name); break;
        case RPL_RUN_SAVED:
        case RPL_QUICK_MATCH:
        case RPL_SCORE_SAVED:
        case RPL_MATCH_PLAYER: ok = r.getI32(out.serverTime) && decode(r, out.match); break;
        case RPL_RUN: {
            int32_t n = 0;
            // The skipped int32 is the length that encodeReply writes. It is not compared with the
            // body; the segment and node counts alone decide how much is read.
            ok = r.skip(4) && decode(r, out.runHead) && r.getI32(n);
            // Once the segment list runs past the body the node count is absent: no nodes.
            if (ok) out.complete = decodeList(r, n, out.mapInfos) && readCountedList(r, out.stateNodes);
            break;
        }
        case RPL_FRIEND_ADDED:
        case RPL_FRIEND_DELETED:
        case RPL_MAIL_BOX: {
            int32_t n = 0;
            ok = r.getI32(n);
            if (ok) {
                // Both layouts are a count and then records, and only the record type differs. A
                // cut list lowers complete but leaves ok true, so the caller still gets
                // ReplyStatus::Ok and has to look at complete.
                out.complete = out.type == RPL_MAIL_BOX ? decodeList(r, n, out.mails) : decodeList(r, n, out.persons);
            }
            break;
        }
        case RPL_SERVER_TIME: ok = r.getU32(out.serverClock); break;
        case RPL_LOGIN: {
            int32_t n = 0;
            ok = r.getI32(out.playerId) && r.getField(out.name) && r.getI32(n);
            if (ok) out.complete = decodeList(r, n, out.persons);
            break;
        }
        case RPL_MATCH_LIST: {
            int32_t n = 0;
            ok = r.getI32(out.serverTime) && r.getI32(n);
            if (ok) out.complete = decodeList(r, n, out.matches);
            break;
        }
        case RPL_BOX_OPENED: ok = decode(r, out.match) && decode(r, out.boxReward); break;
        case RPL_RANK_LISTS: {
            // Three lists one after the other: once one runs past the body, the later ones are absent.
            int32_t c1 = 0;
            // The first count belongs to the fixed part, so it is read here and its absence would
            // mean Short. The other two counts may be missing, which readCountedList reports as an
            // incomplete list.
            ok = r.getI32(c1);
            if (!ok) break;
            out.complete = decodeList(r, c1, out.topRanks) && readCountedList(r, out.totalRanks) &&
                           readCountedList(r, out.friendRanks);
            break;
        }
        case RPL_PERSON: ok = decode(r, out.person); break;
        case RPL_MATCH_STARTED: ok = decode(r, out.match); break;
        default: break;  // replies 12, 14 and 20 carry nothing
    }
    if (!ok) {
        // The type is saved before the reset wipes it, so that a caller who gets Short can still
        // tell which reply failed, while half-read fields are dropped.
        int32_t type = out.type;
        out = OnlineReply();
        out.type = type;
        return ReplyStatus::Short;
    }
    return ReplyStatus::Ok;
}

std::vector<uint8_t> encodeReply(const OnlineReply& reply) {
    std::vector<uint8_t> out;
    if (replyFixedSize(reply.type) == 0) return out;
    WireWriter w(out);
    w.putI32(reply.type);
    switch (reply.type) {
        case RPL_NAME:
            // Fills the four bytes that decodeReply skips ahead of the name; without them the name
            // would be read from the wrong place.
            w.putI32(0);
            w.putField(reply.name);
            break;
        case RPL_RUN_SAVED:
        case RPL_QUICK_MATCH:
        case RPL_SCORE_SAVED:
        case RPL_MATCH_PLAYER:
            w.putI32(reply.serverTime);
            encode(w, reply.match);
            break;
        case RPL_RUN: {
            size_t after =
                kRunHeadSize + 4 + kMapInfoSize * reply.mapInfos.size() + 4 + kStateNodeSize * reply.stateNodes.size();
            // The added 4 is the length field itself, so the value is the whole body less the
            // type. With both lists empty it is kRunHeadSize + 12: the head, two counts of 4 bytes
            // and this field.
            w.putI32(static_cast<int32_t>(after + 4));
            encode(w, reply.runHead);
            w.putI32(static_cast<int32_t>(reply.mapInfos.size()));
            encodeList(w, reply.mapInfos);
            w.putI32(static_cast<int32_t>(reply.stateNodes.size()));
            encodeList(w, reply.stateNodes);
            break;
        }
        case RPL_FRIEND_ADDED:
        case RPL_FRIEND_DELETED:
            w.putI32(static_cast<int32_t>(reply.persons.size()));
            encodeList(w, reply.persons);
            break;
        case RPL_SERVER_TIME: w.putU32(reply.serverClock); break;
        case RPL_LOGIN:
            w.putI32(reply.playerId);
            w.putField(reply.name);
            w.putI32(static_cast<int32_t>(reply.persons.size()));
            encodeList(w, reply.persons);
            break;
        case RPL_MATCH_LIST:
            w.putI32(reply.serverTime);
            w.putI32(static_cast<int32_t>(reply.matches.size()));
            encodeList(w, reply.matches);
            break;
        case RPL_MAIL_BOX:
            w.putI32(static_cast<int32_t>(reply.mails.size()));
            encodeList(w, reply.mails);
            break;
        case RPL_BOX_OPENED:
            encode(w, reply.match);
            encode(w, reply.boxReward);
            break;
        case RPL_RANK_LISTS:
            // The order top, total, friend is the only thing that tells the lists apart on the
            // wire, and decodeReply reads them in the same order. An empty list still writes its
            // count of 0.
            for (const auto* list : {&reply.topRanks, &reply.totalRanks, &reply.friendRanks}) {
                w.putI32(static_cast<int32_t>(list->size()));
                encodeList(w, *list);
            }
            break;
        case RPL_PERSON: encode(w, reply.person); break;
        case RPL_MATCH_STARTED: encode(w, reply.match); break;
        default: break;
    }
    return out;
}

}  // namespace net
