/*
 * Keeps the sound table and plays music and effects from it by id. The two switches live in
 * CCTotalManager's settings record, and a change is saved before the audio engine is called.
 */
#include "core/CCSoundManager.h"

#include <cstring>

#include "core/CCDefManager.h"
#include "core/CCResManager.h"
#include "core/CCTotalManager.h"
#include "core/logic/LeBytes.h"
#include "engine/AudioEngine.h"

namespace {

constexpr unsigned long kSoundTableFile = 1;

}  // namespace

CCSoundManager* CCSoundManager::shared() { return CCDefManager::shared()->soundManager(); }

bool CCSoundManager::Reload() {
    std::vector<uint8_t> data;
    if (!CCResManager::shared()->LoadFileData(kSoundTableFile, data)) return false;
    LoadTable(data.data(), data.size());
    return true;
}

// The layout is a 32-bit count, then entries of a 4-byte id and a 200-byte name. If the count says
// 5 but 712 bytes follow, 712 / 204 gives 3 entries.
void CCSoundManager::LoadTable(const uint8_t* data, size_t size) {
    table_.clear();
    selectedTrack_ = -1;
    LeReader r(data, size);
    const uint32_t n = r.u32();
    if (!r.ok()) return;
    const size_t whole = r.left() / kEntrySize;
    const size_t count = n < whole ? n : whole;
    table_.reserve(count);
    for (size_t k = 0; k < count; ++k) {
        Entry e;
        e.id = r.i32();
        char name[kNameSize];
        r.bytes(name, kNameSize);
        // A name may fill its field with no terminator, so the length is bounded by the field.
        e.file.assign(name, strnlen(name, kNameSize));
        table_.push_back(std::move(e));
    }
}

// This is a binary search, and LoadTable keeps the file's order, so the file must list its ids in
// ascending order.
int CCSoundManager::GetSoundById(int id) const {
    if (id == -1) return -1;
    long lo = 0;
    long hi = long(table_.size()) - 1;
    while (lo <= hi) {
        long mid = (lo + hi) / 2;
        if (table_[size_t(mid)].id == id) return int(mid);
        if (id < table_[size_t(mid)].id) hi = mid - 1;
        else
            lo = mid + 1;
    }
    return -1;
}

bool CCSoundManager::IsBackSound() { return CCTotalManager::shared()->appSet.musicOn != 0; }
bool CCSoundManager::IsEffect() { return CCTotalManager::shared()->appSet.effectsOn != 0; }

void CCSoundManager::setBackSound(bool on, int id) {
    CCTotalManager* total = CCTotalManager::shared();
    const bool current = total->appSet.musicOn != 0;
    if (on == current && id == selectedTrack_) return;
    // The track is remembered even with music off: setBackSound(false, 4) plays nothing, but a
    // later setBackSound(true, -1) starts track 4.
    if (id != -1) selectedTrack_ = id;
    if (on != current) {
        total->appSet.musicOn = on ? 1 : 0;
        total->SaveDataData(SAVE_SETTINGS);
    }
    eng::AudioEngine& audio = eng::AudioEngine::shared();
    if (!on) {
        audio.stopBackgroundMusic();
        return;
    }
    int index = GetSoundById(selectedTrack_);
    if (index < 0) return;
    audio.playBackgroundMusic(table_[size_t(index)].file, true);
}

// Passing true also turns the switch on in the settings; a caller that must respect the player's
// choice passes IsEffect().
void CCSoundManager::setEffect(bool on, int id) {
    CCTotalManager* total = CCTotalManager::shared();
    if (on != (total->appSet.effectsOn != 0)) {
        total->appSet.effectsOn = on ? 1 : 0;
        total->SaveDataData(SAVE_SETTINGS);
    }
    eng::AudioEngine& audio = eng::AudioEngine::shared();
    if (!on) {
        audio.stopAllEffects();
        return;
    }
    int index = GetSoundById(id);
    if (index < 0) return;
    audio.playEffect(table_[size_t(index)].file);
}
