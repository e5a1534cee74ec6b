#include <gmock/gmock.h>
#include <sys/wait.h>
#include <unistd.h>

#include <fstream>

#include "engine/resources/Resources.h"

using testing::HasSubstr;

// Runs a copy of the program, in a folder that also serves as its user's home.
class ProgramTest : public testing::Test {
protected:
    ProgramTest() {
        create_directories(folder);
        copy(Resources::DefaultFolder().parent_path() / "scrapheart", folder);
    }
    ~ProgramTest() override { remove_all(folder); }

    void GiveContent() {
        create_directories(folder / "content/scenes");
        std::ofstream(folder / "content/scenes/FirstScreen.json") << "{}";
    }

    // Returns the exit status of the script, in which `$game` is the program.
    int Shell(std::string_view script) {
        const std::string command = fmt::format(
            "cd / && export XDG_DATA_HOME='{0}' SDL_VIDEODRIVER=offscreen ALSOFT_DRIVERS=null && game='{0}/scrapheart' "
            "&& {{ {1}; }} > '{0}/output' 2>&1",
            folder.string(), script);
        const int status = std::system(command.c_str());
        std::getline(std::ifstream(folder / "output"), output, '\0');
        return WEXITSTATUS(status);
    }

    const std::filesystem::path folder =
        std::filesystem::temp_directory_path() / fmt::format("scrapheart-program-{}", getpid());
    std::string output;
};

TEST_F(ProgramTest, TellsItsVersionAndItsArguments) {
    EXPECT_EQ(Shell(R"("$game" --version)"), 0);
    EXPECT_THAT(output, HasSubstr(SCRAPHEART_VERSION));
    EXPECT_EQ(Shell(R"("$game" --help)"), 0);
    EXPECT_THAT(output, HasSubstr("--fullscreen"));
}

TEST_F(ProgramTest, RefusesToStartWithOneSentence) {
    const auto expectRefusal = [&](std::string_view script, const std::string& reason) {
        EXPECT_EQ(Shell(script), 1) << script;
        EXPECT_THAT(output, HasSubstr(reason));
        EXPECT_EQ(std::ranges::count(output, '\n'), 1) << output;
    };
    expectRefusal(R"("$game" --nonsense)", "--nonsense");
    expectRefusal(R"("$game" --size 0x720)", "--size");
    expectRefusal(R"("$game" --size 1280x720x3)", "--size");
    expectRefusal(R"("$game")", "content folder");
    GiveContent();
    expectRefusal(R"(SDL_VIDEODRIVER=dummy "$game")", "OpenGL ES 3");
}

TEST_F(ProgramTest, EndsCleanlyOnASignal) {
    GiveContent();
    for (const char* signal : {"INT", "TERM"}) {
        // The user's folder appears once the window is open.
        remove_all(folder / "scrapheart-data");
        const std::string script = fmt::format(
            R"(XDG_DATA_HOME="$game-data" timeout 60 "$game" --size 320x180 &
               until [ -d "$game-data" ] || ! kill -0 $!; do sleep 0.1; done; kill -{} $!; wait $!)",
            signal);
        EXPECT_EQ(Shell(script), 0) << signal << ": " << output;
        // A game that ends from outside says so, and is not taken for one that crashed.
        EXPECT_THAT(output, HasSubstr("stopped by a signal")) << signal;
    }
}

// Its output may go to a pipe whose reader has already gone, as with `| head`: a line that cannot be written is lost,
// and the game goes on.
TEST_F(ProgramTest, OutlivesTheEndOfWhatReadsItsOutput) {
    GiveContent();
    const std::string script = R"(export XDG_DATA_HOME="$game-data"
        ( timeout 60 "$game" --size 320x180 2>&1 & echo $! > "$game.pid"; wait $!; echo $? > "$game.status" ) | true &
        until [ -s "$game.pid" ]; do sleep 0.1; done; pid=$(cat "$game.pid")
        until [ -d "$XDG_DATA_HOME" ] || ! kill -0 $pid; do sleep 0.1; done
        kill -TERM $pid; wait; exit $(cat "$game.status"))";
    EXPECT_EQ(Shell(script), 0) << output;
}
