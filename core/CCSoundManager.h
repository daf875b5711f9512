#pragma once
// Background music and sound effects by number, from the sound table (data file 1 of the
// resource pack), played only while their switch in the settings record is on. Changing a switch
// writes the settings file.
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

// Music tracks (the id argument of setBackSound).
enum BackSoundType : int {
    BGM_KEEP = -1,
    BGM_MENU = 2,
    BGM_STAGE0 = 3,
    BGM_STAGE1 = 4,
    BGM_STAGE2 = 5,
    BGM_STAGE3 = 6,
};

// Sound effects (the id argument of setEffect).
enum SoundEffectType : int {
    SND_KEEP = -1,
    SND_DEATH = 7,
    SND_ACHIEVEMENT = 8,
    SND_CONFIRM = 9,
    SND_CANCEL = 10,
    SND_CLICK = 11,
    SND_SCROLL_SNAP = 12,
    SND_TITLE_AMBIENT = 14,
    SND_JUMP_MONKEY = 15,
    SND_KO_MONKEY = 16,
    SND_JUMP_PIG = 17,
    SND_KO_PIG = 18,
    SND_JUMP_MONK = 19,
    SND_JUMP_BONE_DEMON = 20,
    SND_KO_BONE_DEMON = 21,
    SND_KO_KIND7 = 22,
    SND_KO_COMMON = 23,
    SND_ATTACK_WHIP = 24,
    SND_ATTACK_BLADE = 25,
    SND_ATTACK_BOW = 26,
    SND_ATTACK_STAFF = 27,
    SND_ATTACK_ROCKET = 28,
    SND_ATTACK_ROD = 29,
    SND_ATTACK_FAN = 30,
    SND_ATTACK_SPEAR = 31,
    SND_COIN = 32,
    SND_DIAMOND = 33,
    SND_BUDDHA_LIGHT = 35,
    SND_ITEM = 36,
    SND_SPRINT = 37,
    SND_HAZARD_HIT = 38,
    SND_DROP_LAND = 40,
    SND_LOGO_LATE = 41,
    SND_SLIP = 42,
    SND_LOGO_FIRST = 43,
    SND_CHASER_HIT = 44,
    SND_ROCK_BREAK = 46,
};

class CCSoundManager {
public:
    static constexpr size_t kEntrySize = 204;
    static constexpr size_t kNameSize = 200;

    struct Entry {
        int32_t id = 0;
        std::string file;
    };

    CCSoundManager() = default;

    // The definitions manager's sound manager (creating the definitions manager when needed).
    static CCSoundManager* shared();

    // Loads the sound table; false when data file 1 is missing.
    bool Reload();
    // Replaces the table with one read from the bytes of a sound table (as data file 1 holds it);
    // only whole entries are kept.
    void LoadTable(const uint8_t* data, size_t size);

    // Index of the entry with that id; -1 for -1 and for an id the table does not hold.
    int GetSoundById(int id) const;

    // The two switches of the settings record.
    static bool IsBackSound();
    static bool IsEffect();

    void setBackSound(bool on, int id);
    void setEffect(bool on, int id);

    size_t soundCount() const { return table_.size(); }
    int selectedTrack() const { return selectedTrack_; }
    const std::vector<Entry>& table() const { return table_; }

private:
    std::vector<Entry> table_;
    int selectedTrack_ = -1;
};
