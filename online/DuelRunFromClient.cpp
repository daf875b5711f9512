/*
 * Hands the client's fields over one for one; only oppRunReady changes form, any non-zero value
 * becoming replay = true.
 */
#include "online/DuelRunFromClient.h"

#include "net/CUserData.h"

DuelRunInput duelRunFromClient(const CUserData& client) {
    DuelRunInput in;
    in.replay = client.oppRunReady != 0;
    in.oppRunHead = client.oppRunHead;
    in.oppMapInfos = client.oppMapInfos;
    in.oppStateNodes = client.oppStateNodes;
    in.matchState = client.curMatch.state;
    in.oppId = client.curMatch.oppId;
    return in;
}
