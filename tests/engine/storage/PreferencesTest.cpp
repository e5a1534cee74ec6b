/*
 * Checks that stored preferences outlive a run, that a file which cannot be parsed is kept under
 * another name, and that a failed write is reported. Opening the static store again on the same
 * folder stands in for a new run, so what is read afterwards must have come from disk.
 */
#include "engine/storage/Preferences.h"

#include <fstream>

#include "support/EngineTest.h"
#include "support/TemporaryFolder.h"

namespace {

class PreferencesTest : public EngineTest {
protected:
    void Restart() { Preferences::Open(folder.Path()); }

    TemporaryFolder folder;
    std::filesystem::path file = folder.Path() / Preferences::fileName;
};

}  // namespace

TEST_F(PreferencesTest, ValuesAndDeletionsLastAcrossRuns) {
    Restart();
    EXPECT_TRUE(Preferences::SetString("name", "废铁"));
    EXPECT_TRUE(Preferences::SetInt("kills", 3));
    Preferences::SetInt("gone", 1);
    Preferences::Delete("gone");

    Restart();
    EXPECT_EQ(Preferences::GetString("name"), "废铁");
    EXPECT_EQ(Preferences::GetInt("kills"), 3);
    // A string read as a number yields the caller's default.
    EXPECT_EQ(Preferences::GetInt("name", -1), -1);
    EXPECT_FALSE(Preferences::Has("gone"));

    Preferences::DeleteAll();
    Restart();
    EXPECT_FALSE(Preferences::Has("name"));
}

TEST_F(PreferencesTest, AnUnreadableFileIsSetAsideEachTime) {
    for (const char* damage : {"{\"name\": \"tor", "[1]"}) {
        std::ofstream(file) << damage;
        Restart();
        EXPECT_TRUE(Preferences::SetInt("kills", 1));
    }
    EXPECT_EQ(Logged("could not read"), 2);
    // The torn text has 13 bytes and the array 3, so the sizes show that the second copy did not
    // replace the first.
    EXPECT_EQ(std::filesystem::file_size(file.string() + ".damaged-1"), 13u);
    EXPECT_EQ(std::filesystem::file_size(file.string() + ".damaged-2"), 3u);
}

TEST_F(PreferencesTest, AFailedWriteIsLoggedAndReported) {
    std::ofstream(folder.Path() / "blocker") << "a file, not a folder";
    Preferences::Open(folder.Path() / "blocker" / "inside");
    EXPECT_FALSE(Preferences::SetInt("kills", 1));
    EXPECT_EQ(Logged("could not save"), 1);
    // The value still holds in memory though its save failed.
    EXPECT_EQ(Preferences::GetInt("kills"), 1);
}
