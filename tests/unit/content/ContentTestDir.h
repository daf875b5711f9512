#pragma once
// A scratch directory per test, removed afterwards, and the file utilities put back.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "core/CCResManager.h"
#include "core/SingleTon.h"
#include "engine/FileUtils.h"
#include "tests/fixtures/ScratchDir.h"

class ContentDirTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(scratch.ok());
        root = scratch.path();
        ASSERT_FALSE(scratch.folder("package").empty());
        ASSERT_FALSE(scratch.folder("data").empty());
    }
    void TearDown() override {
        SingleTon<CCResManager>::destroy();
        eng::FileUtils::shared().reset();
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

    fixtures::ScratchDir scratch{"kwed-content"};
    std::string root;
};
