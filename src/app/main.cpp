// The program: reads its arguments, opens the window and runs the frame loop.

#include <CLI/CLI.hpp>
#include <csignal>
#include <iostream>
#include <random>

#include "app/FramePacer.h"
#include "engine/Engine.h"
#include "engine/audio/AudioDevice.h"
#include "engine/base/Application.h"
#include "engine/base/Log.h"
#include "engine/resources/Resources.h"
#include "engine/scene/Scenes.h"
#include "engine/window/Desktop.h"
#include "engine/window/Window.h"

namespace {

constexpr const char* programName = "scrapheart";
constexpr const char* firstScene = "FirstScreen";

void Play(const Window::Options& options) {
    const std::filesystem::path content = Resources::DefaultFolder();
    if (!std::filesystem::is_directory(content)) {
        throw std::runtime_error("The game's content folder is missing: " + content.string() + ".");
    }

    Window window(options);
    const AudioDevice audio;
    Engine engine({.contentFolder = content,
                   .preferencesFolder = Desktop::UserDataFolder(programName),
                   .seed = std::random_device()(),
                   .windowSize = window.PixelSize(),
                   .version = SCRAPHEART_VERSION,
                   .openWebPage = Desktop::OpenWebPage});
    Scenes::Load(firstScene);

    // An ending is always said, so that a game that was closed or stopped from outside is not taken for a crash.
    FramePacer pacer;
    while (!Application::QuitRequested()) {
        const float seconds = pacer.WaitForFrame(Application::TargetFrameRate());
        if (!window.PollEvents()) {
            Log::Info("The window was closed, or the program was stopped by a signal; the game ends.");
            return;
        }
        engine.Step(seconds);
        if (Scenes::Current().empty()) throw std::runtime_error("The game's first scene could not be loaded.");
        window.Draw();
        window.Present();
    }
    Log::Info("The game ends, as the player asked.");
}

}  // namespace

int main(int argc, char** argv) {
    // Output may go to a pipe whose reader has gone, as with `| head`; a log line is then lost instead of the game.
    std::signal(SIGPIPE, SIG_IGN);
    Window::Options options{.title = "Scrapheart"};
    CLI::App arguments("Scrapheart: a salvage robot fights its way out of the laboratory.", programName);
    arguments.set_version_flag("--version", std::string(programName) + " " SCRAPHEART_VERSION);
    arguments
        .add_option_function<std::string>(
            "--size", [&](const std::string& text) { options.size = Window::ParseSize(text); },
            "The window's size (default 1280x720)")
        ->type_name("WxH");
    arguments.add_flag("--fullscreen", options.fullscreen, "Fill the display");

    try {
        arguments.parse(argc, argv);
        Play(options);
        return EXIT_SUCCESS;
    } catch (const CLI::Success& answer) {
        return arguments.exit(answer);
    } catch (const std::exception& error) {
        std::cerr << programName << ": " << error.what() << '\n';
        return EXIT_FAILURE;
    }
}
