// Runs the real game as the program does, from its title, with a fixed step and no waiting, and plays it through one
// PlayStyle after another. Each run ends in a victory, a death, a timeout or being stuck, and is summed up in one JSON
// line.
#pragma once

#include <filesystem>
#include <map>
#include <memory>
#include <optional>

#include "Fingers.h"
#include "PlayStyle.h"
#include "engine/Engine.h"
#include "engine/window/Window.h"

struct PlaytestOptions {
    std::uint32_t seed = 1;
    int runs = 1;
    std::string from = "floor";   // or "tutorial"
    std::string player = "good";  // or "idle", "random"
    bool invulnerable = false;
    double mostSeconds = 0;  // Of game time, after which a run ends as a timeout; 0 is no end.
    std::string language;    // CN or EN; empty keeps what is stored.
    glm::ivec2 size{1920, 1080};
    std::filesystem::path shots;  // Empty: none.
    bool window = false;          // Shows every frame in a window of the display, as the program does.
};

struct RunReport {
    std::uint32_t seed = 0;
    std::string outcome;
    int rooms = 0;
    double seconds = 0;
    int errors = 0;
    std::uint64_t hash = 0;
    std::string where;  // Of a fault, of being stuck, or of a death.
    int revivedIn = 0;  // The room, counted as `rooms` is, where an advert brought the player back; 0 for none.
    // What lives when the run has just begun, to tell whether runs leave something behind.
    int objects = 0, tweens = 0, timers = 0, handlers = 0;
    // The objects by their paths and the handlers by their messages, to tell what grows.
    std::map<std::string, int> objectNames, handlerNames;
    // The enemies that the waves brought, by kind.
    std::map<std::string, int> met;
    // The items that the player fitted, by id, and what it cast: the skills by id, and "keys" for the key items.
    std::map<std::string, int> fitted, cast;
};

class Playtest {
public:
    explicit Playtest(const PlaytestOptions& options);
    ~Playtest();

    RunReport Run(std::uint32_t seed);

private:
    std::unique_ptr<PlayStyle> MakeStyle(std::uint32_t seed) const;
    // Through the game's own menus: from an end view back to the title, and into the game by its start button.
    bool StartFromTitle(std::uint32_t seed, RunReport& report);
    static Ref<Transform> WayToTitle();
    // Where no menu leads to the title, as in the tutorial: as if the program were closed and started again.
    void Relaunch();
    void Step(RunReport& report);
    void Note(RunReport& report);
    void Shoot(const std::string& name);
    std::string Where() const;

    PlaytestOptions options;
    std::filesystem::path preferences;
    std::optional<Window> window;
    std::optional<Engine> engine;
    Fingers fingers;
    std::unique_ptr<PlayStyle> style;

    int runsMade = 0;
    // Set by the hub.
    bool victory = false, death = false;
    int roomsEntered = 0;
    int revivedIn = 0;
    std::map<std::string, int> met, fitted, cast;
    std::int64_t lastProgressFrame = 0;
    std::set<std::string> shotsTaken;
    int framesInFight = 0;
    std::int64_t viewShotFrame = -1;
    int viewsShot = 0;
};
