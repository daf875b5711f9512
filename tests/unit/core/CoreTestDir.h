/*
 * Gives each manager test its own scratch directory with a writable folder and a package folder,
 * and points the shared FileUtils at them. SetUp drops the managers before anything else, so none
 * keeps data from an earlier test, and then fills the paths that derived fixtures build file names
 * from. A derived SetUp therefore calls this one first. TearDown drops the managers while the
 * paths are still set and then resets them.
 */
#pragma once
// A fresh writable directory and package directory per test; the managers are dropped before and
// after, so each test constructs them from its own files.
#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

#include "core/CCDefManager.h"
#include "core/CCResManager.h"
#include "core/CCTotalManager.h"
#include "core/DataFiles.h"
#include "core/SingleTon.h"
#include "engine/FileUtils.h"
#include "tests/fixtures/ScratchDir.h"

class CoreDirTest : public ::testing::Test {
protected:
    void SetUp() override {
        dropManagers();
        ASSERT_TRUE(scratch.ok());
        root = scratch.path();
        data = scratch.folder("data");
        package = scratch.folder("package");
        ASSERT_FALSE(data.empty());
        ASSERT_FALSE(package.empty());
        eng::FileUtils::shared().setWritablePath(data);
        eng::FileUtils::shared().setAssetsPath(package);
    }
    void TearDown() override {
        dropManagers();
        eng::FileUtils::shared().reset();
    }
    static void dropManagers() {
        SingleTon<CCResManager>::destroy();
        SingleTon<CCDefManager>::destroy();
        SingleTon<CCTotalManager>::destroy();
    }

    // A missing file reads as empty bytes, the same as an empty one; exists() tells them apart.
    static std::vector<uint8_t> readAll(const std::string& path) {
        std::ifstream f(path, std::ios::binary);
        return std::vector<uint8_t>((std::istreambuf_iterator<char>(f)), std::istreambuf_iterator<char>());
    }
    static void writeAll(const std::string& path, const std::vector<uint8_t>& bytes) {
        std::ofstream f(path, std::ios::binary | std::ios::trunc);
        f.write(reinterpret_cast<const char*>(bytes.data()), std::streamsize(bytes.size()));
    }
    static bool exists(const std::string& path) { return DataFiles::fileExists(path); }

    fixtures::ScratchDir scratch{"kwed-core"};  // removed after TearDown, read-only parts included
    std::string root, data, package;
};
