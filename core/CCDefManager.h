#pragma once
// The definitions loaded from the resource pack at start-up: the sound, image and skeleton tables.
// It creates their managers in that order, reloads them in that order, and deletes them with
// itself.
#include <memory>
#include <string>

#include "core/CCSoundManager.h"
#include "core/SingleTon.h"

class CCDefManager {
public:
    // Creates the sound, image and skeleton managers and logs the writable directory.
    CCDefManager();
    ~CCDefManager();
    CCDefManager(const CCDefManager&) = delete;
    CCDefManager& operator=(const CCDefManager&) = delete;

    static CCDefManager* shared() { return SingleTon<CCDefManager>::instance(); }

    // Loads every definition table from the pack (the pack is loaded first); always true.
    static bool Reload();

    // The writable directory followed directly by name.
    std::string fullPathResourcePath(const char* name) const;
    const std::string& writablePath() const { return writablePath_; }

    CCSoundManager* soundManager() const { return sound_.get(); }

private:
    std::string writablePath_;
    std::unique_ptr<CCSoundManager> sound_;
};
