#pragma once
// The player profile: the settings record, the save record and the version word with their files
// in the writable directory, and the run-time state that the screens share (never saved).
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "core/SingleTon.h"
#include "core/TotalManagerProfile.h"
#include "core/logic/ProfileRecords.h"
#include "core/logic/SaveFailureNotice.h"
#include "net/CUserData.h"
#include "net/logic/DuelRunInput.h"
#include "net/logic/OnlineRecords.h"

namespace eng {
class Layer;
}

class CCTotalManager {
public:
    // Reads the three files, creating a missing one with its new-file record; a file of the
    // wrong size or with a field out of range is repaired and written back at once.
    CCTotalManager();
    ~CCTotalManager();
    CCTotalManager(const CCTotalManager&) = delete;
    CCTotalManager& operator=(const CCTotalManager&) = delete;

    static CCTotalManager* shared() { return SingleTon<CCTotalManager>::instance(); }

    // Writes the files whose SaveFileType bits are set, in bit order; false at the first file
    // that could not be written (that file keeps its old contents, later bits are not written).
    // A mask of 0 writes nothing and gives true. A failure is recorded in saveNotice and, while
    // its notice waits to be shown, onSaveFailure is called.
    bool SaveDataData(uint16_t mask);

    int32_t GetAppVersion() const { return appVersion; }
    // Stores the word and writes "app_version.dat".
    bool SetAppVersion(int32_t version);

    // True when the text has 4 to 16 characters (bytes).
    static bool CheckLen(const char* text);
    bool SetName(const char* name);
    bool SetPassWord(const char* password);
    std::string GetUserName() const;
    std::string GetPassWord() const;

    // Role checks, each saving the profile when it changed the record. The role pages and the
    // duel screen call ApplyRoleFallback; every place that creates a run calls StartRunRole
    // (spends a trial run, or falls back to role 0 when none is left). True when changed.
    bool ApplyRoleFallback();
    bool StartRunRole();

    // File names in the writable directory.
    static constexpr const char* kSettingsFile = "app_set.dat";
    static constexpr const char* kSaveFile = "app_save.dat";
    static constexpr const char* kVersionFile = "app_version.dat";
    // The server key of the player, kept by the server client.
    static constexpr const char* kKeyFile = "app_key.dat";

    // ---- the records ----
    stuAppSet_tag appSet;
    stuAppSave_tag appSave;
    int32_t appVersion = 0;

    // ---- run-time state ----
    int32_t gameMode = MODE_MENU;  // GameModeType
    uint8_t quickStart = 0;
    uint8_t fromRoleChoose = 0;
    int32_t levelAtRunStart = 0;
    int32_t runScore = 0;
    int32_t runDistance = 0;  // metres
    int32_t runGold = 0;
    int32_t runKills = 0;
    int32_t runJumps = 0;
    int32_t runItems = 0;
    stuTaskReward_tag taskRewards[kTaskSlots];
    int32_t runDoubleJumps = 0;
    int32_t vsRole = 0;
    int32_t vsWeaponId = 0;
    int32_t vsHeadGearId = 0;
    int32_t vsStage = 0;
    std::vector<stuOnlineMapInfo_tag> myMapRecord;
    std::vector<stuOnlineStateNode_tag> myStateNodes;
    stuOnlineMapInfo_tag pendingMapInfo;
    stuOnlineStateNode_tag pendingStateNode;
    CUserData userData;                   // the server client, reading and writing this profile
    DuelRunInput duelRun;                 // set by the duel screen before each duel run starts
    SaveFailureNotice saveNotice;         // the first failed write of this launch
    std::function<void()> onSaveFailure;  // set by start-up: shows saveNotice when it can
    uint8_t streakNoticePending = 0;
    int64_t loginRewardAskedDay = -1;  // the local day the daily reward was last asked on
    // The shop and the run on stage, not retained; the run sets and clears its own (CGameLayer::live()
    // is its typed view), the shop its own.
    eng::Layer* liveShop = nullptr;
    eng::Layer* liveRun = nullptr;
    uint8_t restartRequested = 0;
    uint8_t quitRequested = 0;
    uint8_t resumeRequested = 0;
    int32_t vsRevives = 0;
    int32_t runRevives = 0;

private:
    void loadSettings();
    void loadSave();
    void loadVersion();

    TotalManagerProfile onlineProfile_{*this};
};
