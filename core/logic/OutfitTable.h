#pragma once
// What a role wears, as attachments on named bones of its skeleton: for each headgear item, the
// (bone, skin) pairs that show it (roles 0 to 2 share one column, role 3 has its own), the role's
// own head when no headgear is worn, and each role's weapons. Rows are in wardrobe slot order.
// Constant data only; the dressing itself is toolkit/DressOutfit.
#include <cstdint>
#include <vector>

#include "core/logic/ProfileRecords.h"

enum HeadGearType : int16_t {
    HEAD_NONE = 0,
    HEAD_ALALEI = 5400,
    HEAD_NANGUATOU = 5410,
    HEAD_HULUWA = 5404,
    HEAD_YUHANGYUAN = 5418,
    HEAD_SAIYAREN = 5413,
    HEAD_YANGYANG = 5417,
    HEAD_QIUZHANG = 5412,
};

enum WeaponType : int16_t {
    WPN_MUBANG = 5409,
    WPN_JINGUBANG = 5406,
    WPN_MOBANG = 5408,
    WPN_JIUCHIDINGPA = 5402,
    WPN_QINGLONGDAO = 5411,
    WPN_DAJIAN = 5416,
    WPN_SHANZI = 5415,
    WPN_MAO = 5407,
    WPN_HUOJIAN = 5405,
    WPN_SAN = 5414,
    WPN_BIANZI = 5401,
    WPN_GUGONG = 5403,
};

struct BoneSkin {
    const char* bone;
    const char* skin;
};

namespace OutfitTable {

// The headgear item of each wardrobe slot (the same for every role).
constexpr int16_t HEAD_SLOT_IDS[kHeadSlots] = {HEAD_ALALEI,   HEAD_NANGUATOU, HEAD_HULUWA,  HEAD_YUHANGYUAN,
                                               HEAD_SAIYAREN, HEAD_YANGYANG,  HEAD_QIUZHANG};
// The weapon item of each wardrobe slot of a role; 0 past the role's last weapon.
constexpr int16_t WEAPON_SLOT_IDS[kRoleCount][kWeaponSlots] = {
    {WPN_MUBANG, WPN_JINGUBANG, WPN_MOBANG, WPN_JIUCHIDINGPA, WPN_QINGLONGDAO, WPN_DAJIAN},
    {WPN_MUBANG, WPN_JINGUBANG, WPN_MOBANG, WPN_JIUCHIDINGPA, WPN_QINGLONGDAO, WPN_DAJIAN},
    {WPN_SHANZI, WPN_MAO, WPN_HUOJIAN, 0, 0, 0},
    {WPN_SAN, WPN_BIANZI, WPN_GUGONG, 0, 0, 0},
};
// How many weapons each role has.
constexpr int WEAPON_COUNT[kRoleCount] = {6, 6, 3, 3};

// The pairs that show a headgear id on a role, in order: the role's own head for HEAD_NONE,
// none for an id that is not headgear or a role outside 0..3.
std::vector<BoneSkin> headSkins(int32_t role, int16_t headGearId);
// The pairs that show a weapon on a role; none for a weapon the role does not have or a role
// outside 0..3.
std::vector<BoneSkin> weaponSkins(int32_t role, int16_t weaponId);

}  // namespace OutfitTable
