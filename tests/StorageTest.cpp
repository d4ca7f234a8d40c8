#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <unistd.h>

#include "GameScene.h"
#include "engine/KeyValueFile.h"
#include "engine/Log.h"
#include "engine/SaveStore.h"

TEST(Storage, ValuesSurviveAReloadAndNoTemporaryFileIsLeft) {
    DataFolder::set(freshDataDir());
    {
        KeyValueFile f("t.json");
        f.setInt("music", 1);
        f.setString("jsonversion", "3");
    }
    KeyValueFile again("t.json");
    EXPECT_EQ(again.getInt("music"), 1);
    EXPECT_EQ(again.getString("jsonversion"), "3");
    EXPECT_FALSE(again.has("Setsound"));
    for (auto& e : std::filesystem::directory_iterator(DataFolder::get()))
        EXPECT_EQ(e.path().filename().string().find(".tmp"), std::string::npos) << e.path();
}

TEST(Storage, DamagedFileReadsAsAbsentWithOneLogLine) {
    DataFolder::set(freshDataDir());
    std::ofstream(DataFolder::get() + "/t.json") << "{\"music\": 1, oops";
    Log::setEcho(false);
    Log::take();
    KeyValueFile f("t.json");
    EXPECT_FALSE(f.has("music"));
    auto lines = Log::take();
    Log::setEcho(true);
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_NE(lines[0].find("damaged"), std::string::npos);
    f.setInt("music", 0);  // and writing afterwards repairs it
    KeyValueFile again("t.json");
    EXPECT_EQ(again.getInt("music", 5), 0);
}

TEST(Storage, AFailedSaveKeepsTheOldFileAndSaysSo) {
    DataFolder::set(freshDataDir());
    KeyValueFile f("t.json");
    f.setInt("music", 1);
    // A folder where the temporary file would go: the write cannot start.
    std::filesystem::create_directory(f.path() + ".tmp" + std::to_string(::getpid()));
    Log::setEcho(false);
    Log::take();
    f.setInt("music", 0);
    auto lines = Log::take();
    Log::setEcho(true);
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_NE(lines[0].find("could not write t.json"), std::string::npos);
    KeyValueFile again("t.json");
    EXPECT_EQ(again.getInt("music", 5), 1) << "the saved choice is still there";
}
