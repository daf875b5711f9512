#pragma once
// A scratch directory per test, removed afterwards, and the file utilities put back.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "core/CCResManager.h"
#include "core/SingleTon.h"
#include "engine/FileUtils.h"

class ContentDirTest : public ::testing::Test {
protected:
    void SetUp() override {
        char tmpl[] = "/tmp/kwed_content_XXXXXX";
        ASSERT_NE(mkdtemp(tmpl), nullptr);
        root = tmpl;
        std::filesystem::create_directories(root + "/package");
        std::filesystem::create_directories(root + "/data");
    }
    void TearDown() override {
        SingleTon<CCResManager>::destroy();
        eng::FileUtils::shared().reset();
        std::error_code ec;
        std::filesystem::remove_all(root, ec);
    }
    // Serves the pack at path through the game's pack manager, as its package copy.
    CCResManager* loadThroughGame(const std::string& path) {
        std::filesystem::copy_file(path, root + "/package/res.z", std::filesystem::copy_options::overwrite_existing);
        eng::FileUtils::shared().setAssetsPath(root + "/package/");
        eng::FileUtils::shared().setWritablePath(root + "/data/");
        SingleTon<CCResManager>::destroy();
        CCResManager* res = CCResManager::shared();
        return res->ReloadRes() ? res : nullptr;
    }

    std::string root;
};
