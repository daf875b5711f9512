#pragma once
// The player's records as they are kept in the writable directory: the settings record
// ("app_set.dat", 16 bytes), the save record ("app_save.dat", 868 bytes) with its per-role blocks
// and task slots, and the version word ("app_version.dat", 4 bytes). All files are raw
// little-endian images of the records; encode() and decode() convert field by field.
// Plain structs: no engine include, so rule code can use them.
#include <cstddef>
#include <cstdint>
#include <vector>

// The run-time game mode (CCTotalManager::gameMode).
enum GameModeType : int32_t {
    MODE_MENU = 0,
    MODE_SINGLE = 3,
    MODE_ONLINE = 4,
};

// Bits of the mask given to CCTotalManager::SaveDataData.
enum SaveFileType : uint16_t {
    SAVE_SETTINGS = 1,  // "app_set.dat"
    SAVE_PROFILE = 2,   // "app_save.dat"
    SAVE_VERSION = 4,   // "app_version.dat"
};

// The four playable roles; also the skeleton number, the index of the role's block in
// stuAppSave_tag::roleClothes and of its byte in stuAppSave_tag::roleOwned.
enum RoleType : int32_t {
    ROLE_MONKEY = 0,
    ROLE_PIG = 1,
    ROLE_MONK = 2,
    ROLE_BONE_DEMON = 3,
};

constexpr int kRoleCount = 4;
constexpr int kStageCount = 4;
constexpr int kMaxLevel = 25;
constexpr int kItemCount = 5;  // run items, by BuffType
constexpr int kMaxItemLevel = 5;
constexpr int kStatCount = 13;  // by StatType
constexpr int kWeaponSlots = 6;
constexpr int kHeadSlots = 7;
constexpr int kDeathCauses = 10;
constexpr int kTaskSlots = 3;
constexpr int kTaskTypes = 15;  // by TaskType
constexpr int kTaskProgress = 7;
constexpr int kAchievementCount = 60;
constexpr int kLoginStreakDays = 7;  // loginStreak runs 0..6
constexpr int kNameBytes = 32;

// Settings record, "app_set.dat".
struct stuAppSet_tag {
    static constexpr size_t kSize = 16;

    uint8_t musicOn = 0;         // 0: background music switch
    uint8_t effectsOn = 0;       // 1: sound-effect switch
    uint8_t reserved2[2] = {};   // 2
    uint8_t loginRewardDue = 0;  // 4: the last server-clock reply paid the daily reward
    uint8_t reserved5[3] = {};   // 5
    int32_t lastLoginDay = 0;    // 8: server time / 86400 of the last server-clock reply
    int32_t loginStreak = 0;     // 12: 0..6, index into the seven daily rewards

    // The record of a new file: both switches on, all else zero.
    static stuAppSet_tag newFile();
    std::vector<uint8_t> encode() const;
    // False when fewer than kSize bytes are given; extra bytes are ignored.
    static bool decode(const uint8_t* data, size_t size, stuAppSet_tag& out);
};

// One role's block inside the save record: death counters and outfit flags.
struct stuRoleClothes_tag {
    static constexpr size_t kSize = 80;

    int32_t deathCounts[kDeathCauses] = {};     // 0: deaths per cause
    uint8_t weaponOwned[kWeaponSlots] = {};     // 40
    uint8_t weaponEquipped[kWeaponSlots] = {};  // 46
    uint8_t weaponUnlocked[kWeaponSlots] = {};  // 52
    uint8_t headOwned[kHeadSlots] = {};         // 58
    uint8_t headWorn[kHeadSlots] = {};          // 65
    uint8_t headUnlocked[kHeadSlots] = {};      // 72
    uint8_t reserved79 = 0;                     // 79

    // A new role block: weapon slot 0 owned and equipped.
    static stuRoleClothes_tag newFile();
};

// One of the three active tasks inside the save record.
struct stuTaskSlot_tag {
    static constexpr size_t kSize = 44;

    int32_t type = 0;                      // 0: TaskType, 0..14
    int32_t step = 0;                      // 4: row of the type's ladder
    int32_t reserved8[2] = {};             // 8: kept as read
    int32_t progress[kTaskProgress] = {};  // 16: counters of the cumulative task types
};

// What the settlement paid for one task slot in this run (run-time only, never saved).
struct stuTaskReward_tag {
    int32_t exp = 0;
    int32_t gold = 0;
};

// Save record, "app_save.dat".
struct stuAppSave_tag {
    static constexpr size_t kSize = 868;

    uint32_t passKey = 0;                        // 0
    char userName[kNameBytes] = {};              // 4
    char passWord[kNameBytes] = {};              // 36
    uint32_t userKey = 0;                        // 68
    uint32_t userType = 0;                       // 72
    uint8_t reserved76[4] = {};                  // 76
    uint8_t tutorialPending = 0;                 // 80: the next run starts as the tutorial
    uint8_t reserved81[3] = {};                  // 81
    int32_t currentRole = 0;                     // 84: RoleType
    int16_t weaponId = 0;                        // 88: item id of the equipped weapon or 0
    int16_t headGearId = 0;                      // 90: item id of the worn headgear or 0
    uint8_t roleOwned[kRoleCount] = {};          // 92
    int32_t currentStage = 0;                    // 96: 0..3
    uint8_t stageOwned[kStageCount] = {};        // 100
    int32_t level = 0;                           // 104: 1..25
    int32_t exp = 0;                             // 108
    int32_t gold = 0;                            // 112
    int32_t diamonds = 0;                        // 116
    int32_t trialRuns[2] = {};                   // 120: runs left on roles 2 and 3
    uint16_t itemLevel[kItemCount] = {};         // 128: 0..5 by BuffType
    uint8_t reserved138[2] = {};                 // 138
    int32_t stats[kStatCount] = {};              // 140: by StatType
    int32_t quickStartRuns = 0;                  // 192
    int32_t roleChooseRuns = 0;                  // 196
    int32_t onlineRuns = 0;                      // 200
    int32_t headRuns[kHeadSlots] = {};           // 204
    int32_t roleRuns[kRoleCount] = {};           // 232
    int32_t bestDiamonds = 0;                    // 248
    int32_t vsWins = 0;                          // 252
    int32_t vsLosses = 0;                        // 256
    int32_t totalDiamonds = 0;                   // 260
    int32_t totalRevives = 0;                    // 264
    int32_t totalDoubleJumps = 0;                // 268
    uint8_t reserved272[8] = {};                 // 272
    stuRoleClothes_tag roleClothes[kRoleCount];  // 280: 80 bytes per role
    stuTaskSlot_tag tasks[kTaskSlots];           // 600: 44 bytes per slot
    int32_t taskStep[kTaskTypes] = {};           // 732: next ladder row per TaskType
    uint8_t honors[kAchievementCount] = {};      // 792: by AchievementType
    int16_t shopClosed = 0;                      // 852
    uint8_t reserved854[2] = {};                 // 854
    int32_t honor54Role0 = 0;                    // 856
    int32_t honor54Role1 = 0;                    // 860
    uint32_t playerId = 0;                       // 864: the player's id on the game server

    // The record of a new profile: tutorial pending, role 0 and stage 0 owned, level 1, weapon
    // slot 0 owned and equipped in every role block, task types 0, 2 and 4.
    static stuAppSave_tag newFile();
    std::vector<uint8_t> encode() const;
    // False when fewer than kSize bytes are given; extra bytes are ignored.
    static bool decode(const uint8_t* data, size_t size, stuAppSave_tag& out);

    // The trial-run count of role 2 or 3 (element role - 2 of trialRuns); null for roles 0 and 1.
    int32_t* trialRunsOf(int role);
    const int32_t* trialRunsOf(int role) const;
};

// The version word, "app_version.dat".
struct AppVersionWord {
    static constexpr size_t kSize = 4;
    static std::vector<uint8_t> encode(int32_t version);
    static bool decode(const uint8_t* data, size_t size, int32_t& out);
};
