// The old whole-state file of kwed-server, which the server imports once: the reader refuses the
// bytes as a whole and leaves the model alone, or gives a model whose ids hang together (unique
// players below the next id, friends that exist, each once, matches between two players, states,
// results and box flags in range) and which writes back to the very same bytes.
#include <set>
#include <string>
#include <vector>

#include "FuzzCheck.h"
#include "tools/kwed-server/ServerStateFile.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::vector<uint8_t> bytes(data, data + size);
    GameServerModel model;
    model.nextId = 1;  // a mark: a refused file leaves it as it is
    std::string error;
    if (!server_state::decode(bytes, model, error)) {
        FUZZ_CHECK(!error.empty());
        FUZZ_CHECK(model.nextId == 1 && model.players.empty() && model.matches.empty());
        return 0;
    }
    FUZZ_CHECK(size <= server_state::kMaxFileBytes);
    FUZZ_CHECK(model.nextId >= GameServerModel::kFirstPlayerId);
    for (const auto& [id, p] : model.players) {
        FUZZ_CHECK(p.id == id && id > 0 && id < model.nextId);
        FUZZ_CHECK(p.name.size() <= ONLINE_NAME_SIZE);
        std::set<int32_t> seen;
        for (int32_t f : p.friends) FUZZ_CHECK(f != id && model.players.count(f) && seen.insert(f).second);
        FUZZ_CHECK(p.mails.size() * net::wireSize<stuOnlineMail_tag>() <= size);
    }
    for (const auto& m : model.matches) {
        FUZZ_CHECK(m.side[0] != m.side[1] && model.players.count(m.side[0]) && model.players.count(m.side[1]));
        FUZZ_CHECK(m.state >= MS_SIDE0_NEW && m.state <= MS_SIDE0_REPLAY);
        FUZZ_CHECK(m.result >= MR_OPEN && m.result <= MR_SIDE1_WON);
        FUZZ_CHECK(m.boxOpened[0] <= 1 && m.boxOpened[1] <= 1);
        for (const auto& run : m.runs)
            FUZZ_CHECK(run.mapInfos.size() * net::wireSize<stuOnlineMapInfo_tag>() +
                           run.stateNodes.size() * net::wireSize<stuOnlineStateNode_tag>() <=
                       size);
    }
    FUZZ_CHECK(server_state::encode(model) == bytes);
    return 0;
}
