/*
 * Encodes one of two requests, chosen by the match state; the score goes into both, but the
 * segment records and state nodes only into the whole run.
 */
#include "run/logic/RunUpload.h"

#include "net/logic/OnlineRequest.h"

std::vector<uint8_t> RunUpload::build(const RunUploadInput& in) {
    const int32_t player = static_cast<int32_t>(in.playerId);
    if (scoreOnly(in.matchState)) {
        OnlineRequest r = net::makeRequest(REQ_UPLOAD_SCORE, player, in.oppId);
        r.score = in.score;
        return net::encodeRequest(r);
    }
    OnlineRequest r = net::makeRequest(REQ_UPLOAD_RUN, player);
    // This field takes the opponent's id; the sender's own went into makeRequest.
    r.runHead.playerId = in.oppId;
    r.runHead.role = in.vsRole;
    r.runHead.weaponId = in.vsWeaponId;
    r.runHead.headGearId = in.vsHeadGearId;
    r.runHead.score = in.score;
    r.runHead.stage = in.vsStage;
    r.mapInfos = in.mapRecord;
    r.stateNodes = in.stateNodes;
    return net::encodeRequest(r);
}
