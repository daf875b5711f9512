#pragma once
// The turn a duel run is handed, made from the client's last replies when the duel screen starts
// the run.
#include "net/logic/DuelRunInput.h"

class CUserData;

// The opponent's run of the last download (replayed when it came whole) and the current match.
DuelRunInput duelRunFromClient(const CUserData& client);
