/*
 * Holds the settings, save and version records, loads them in the constructor and writes them
 * through SaveDataData. Each load lays the file over an encoded new record, decodes the result
 * into the member, and writes it back when the file was missing or had the wrong size. Settings
 * and save also pass through ProfileRepair, and a repair causes a write too. SetName and
 * SetPassWord change only memory; a caller that wants the change kept must save the profile.
 */
#include "core/CCTotalManager.h"

#include <algorithm>
#include <cstring>

#include "core/DataFiles.h"
#include "core/logic/ProfileRepair.h"
#include "core/logic/RoleFallback.h"
#include "engine/Log.h"

namespace {

enum class Loaded {
    Missing,     // no file: the new-file record, to be written
    Exact,       // a file of the record's size
    Resized,     // a shorter or longer file: laid over the new-file record, to be written back
    Unreadable,  // the file exists but cannot be read: the new-file record, the file left alone
};

// Reads a record file as exactly fresh.size() bytes; a short file fills the record from its
// start and the rest keeps the new-file bytes, a longer file's extra bytes are dropped.
Loaded readRecord(const std::string& path, const std::vector<uint8_t>& fresh, std::vector<uint8_t>& bytes) {
    // Filled first, so the caller has a complete new record on every return path, including a
    // missing or unreadable file.
    bytes = fresh;
    std::vector<uint8_t> file;
    switch (DataFiles::readFile(path, file)) {
        case DataFiles::ReadResult::Missing: return Loaded::Missing;
        case DataFiles::ReadResult::Failed: return Loaded::Unreadable;
        case DataFiles::ReadResult::Ok: break;
    }
    // With a 100-byte record and an 80-byte file, bytes 0 to 79 come from the file and 80 to 99
    // stay as new.
    std::copy_n(file.begin(), std::min(file.size(), bytes.size()), bytes.begin());
    return file.size() == fresh.size() ? Loaded::Exact : Loaded::Resized;
}

// Logs one line at most: a file that was both resized and repaired is reported for its size only.
void logLoad(const char* name, Loaded how, bool repaired) {
    if (how == Loaded::Unreadable) eng::log("%s cannot be read; using a new record", name);
    else if (how == Loaded::Resized)
        eng::log("%s has the wrong size; repaired", name);
    else if (repaired)
        eng::log("%s has values out of range; repaired", name);
}

// A refused text leaves dst as it was. Zeroing first removes the tail of a longer old name, and
// the copy relies on CheckLen's limit of 16 bytes, so kNameBytes must not be smaller.
bool copyName(char (&dst)[kNameBytes], const char* text) {
    if (!CCTotalManager::CheckLen(text)) return false;
    std::memset(dst, 0, sizeof dst);
    std::memcpy(dst, text, std::strlen(text));
    return true;
}

// The field may be full with no terminator, so the scan stops at its end.
std::string boundedText(const char (&src)[kNameBytes]) {
    size_t n = 0;
    while (n < kNameBytes && src[n] != '\0') ++n;
    return std::string(src, n);
}

}  // namespace

CCTotalManager::CCTotalManager() {
    userData.setProfile(&onlineProfile_);
    userData.setKeyFile(DataFiles::writablePath() + kKeyFile);
    loadSettings();
    loadSave();
    // Must follow loadSave(), so that it takes the level after any repair.
    levelAtRunStart = appSave.level;
    loadVersion();
}

// userData was given the address of onlineProfile_, which is about to go away.
CCTotalManager::~CCTotalManager() { userData.setProfile(nullptr); }

void CCTotalManager::loadSettings() {
    std::vector<uint8_t> bytes;
    Loaded how = readRecord(DataFiles::writablePath() + kSettingsFile, stuAppSet_tag::newFile().encode(), bytes);
    if (!stuAppSet_tag::decode(bytes.data(), bytes.size(), appSet)) appSet = stuAppSet_tag::newFile();
    // For an unreadable file repaired stays false, which keeps the write below from replacing that
    // file with a new record.
    bool repaired = how != Loaded::Unreadable && ProfileRepair::settings(appSet);
    logLoad(kSettingsFile, how, repaired);
    if (how == Loaded::Missing || how == Loaded::Resized || repaired) SaveDataData(SAVE_SETTINGS);
}

void CCTotalManager::loadSave() {
    std::vector<uint8_t> bytes;
    Loaded how = readRecord(DataFiles::writablePath() + kSaveFile, stuAppSave_tag::newFile().encode(), bytes);
    if (!stuAppSave_tag::decode(bytes.data(), bytes.size(), appSave)) appSave = stuAppSave_tag::newFile();
    bool repaired = how != Loaded::Unreadable && ProfileRepair::save(appSave);
    logLoad(kSaveFile, how, repaired);
    if (how == Loaded::Missing || how == Loaded::Resized || repaired) SaveDataData(SAVE_PROFILE);
}

void CCTotalManager::loadVersion() {
    std::vector<uint8_t> bytes;
    Loaded how = readRecord(DataFiles::writablePath() + kVersionFile, AppVersionWord::encode(0), bytes);
    if (!AppVersionWord::decode(bytes.data(), bytes.size(), appVersion)) appVersion = 0;
    logLoad(kVersionFile, how, false);
    if (how == Loaded::Missing || how == Loaded::Resized) SaveDataData(SAVE_VERSION);
}

// Mask bits can be combined, and a mask of 0 writes nothing and returns true. The writes run in
// the order settings, save, version and stop at the first failure, so a failed settings write
// leaves the other files unwritten.
bool CCTotalManager::SaveDataData(uint16_t mask) {
    const std::string dir = DataFiles::writablePath();
    int error = 0;
    const bool saved =
        (!(mask & SAVE_SETTINGS) || DataFiles::writeFileAtomic(dir + kSettingsFile, appSet.encode(), &error)) &&
        (!(mask & SAVE_PROFILE) || DataFiles::writeFileAtomic(dir + kSaveFile, appSave.encode(), &error)) &&
        (!(mask & SAVE_VERSION) ||
         DataFiles::writeFileAtomic(dir + kVersionFile, AppVersionWord::encode(appVersion), &error));
    if (saved) return true;
    saveNotice.record(error);
    if (saveNotice.pending() && onSaveFailure) onSaveFailure();
    return false;
}

// appVersion keeps the new value even when the write fails.
bool CCTotalManager::SetAppVersion(int32_t version) {
    appVersion = version;
    return SaveDataData(SAVE_VERSION);
}

bool CCTotalManager::CheckLen(const char* text) {
    if (!text) return false;
    size_t n = std::strlen(text);
    // Counts bytes, not characters: five 3-byte UTF-8 characters make 15 and pass, six make 18 and
    // fail.
    return n >= 4 && n <= 16;
}

bool CCTotalManager::SetName(const char* name) { return copyName(appSave.userName, name); }
bool CCTotalManager::SetPassWord(const char* password) { return copyName(appSave.passWord, password); }
std::string CCTotalManager::GetUserName() const { return boundedText(appSave.userName); }
std::string CCTotalManager::GetPassWord() const { return boundedText(appSave.passWord); }

// Writes only when the fallback reports true. The result of the save is not passed on, so true
// does not mean that the file was written; StartRunRole works the same way.
bool CCTotalManager::ApplyRoleFallback() {
    if (!RoleFallback::apply(appSave)) return false;
    SaveDataData(SAVE_PROFILE);
    return true;
}

bool CCTotalManager::StartRunRole() {
    if (!RoleFallback::startRun(appSave)) return false;
    SaveDataData(SAVE_PROFILE);
    return true;
}
