/*
 * Plays whole runs of the game without a person: it taps its way to the title, starts a game, then
 * alternates the style's finger moves with one fixed engine step until the run ends. Handlers
 * registered in the constructor turn the game's messages into members such as the victory and
 * death flags, the room count and the frame of the last progress, which the loop in Run reads. One
 * engine serves successive runs, so Run clears the members of the last run and seeds the
 * randomness anew. Samples of the game's state go into a hash by which runs can be compared.
 */
#include "Playtest.h"

#include <unistd.h>

#include "GoodPlayer.h"
#include "IdlePlayer.h"
#include "RandomPlayer.h"
#include "engine/Scripting.h"
#include "engine/input/Input.h"
#include "game/core/Core.h"
#include "game/core/GameInit.h"
#include "game/core/data/GAssetMgr.h"
#include "game/core/hub/Msg.h"
#include "game/core/time/TimeCallCoroutine.h"
#include "game/prosthesis/GProsthesisAbs.h"
#include "game/prosthesisSkill/GProsthesisSkillMgr.h"
#include "game/roles/PlayerRoleProperty.h"
#include "game/roles/RoleInfoMgr.h"
#include "game/roles/RoleProperty.h"
#include "game/ui/controls/UITouchUI.h"
#include "game/ui/inventory/UIRoleInfo.h"
#include "game/ui/layout/UIMobileInputSetting.h"
#include "game/ui/menus/UIGameEndView.h"
#include "game/ui/menus/UIGameSetting.h"
#include "game/ui/menus/UISettingView.h"
#include "game/ui/menus/UIStartScene.h"

namespace {

constexpr const char* titleScene = "StartScene";
constexpr const char* firstScene = "FirstScreen";  // As the program opens.
constexpr int menuFrames = 60 * 60, titleSettleFrames = 60;
constexpr int noteFrame = 4;  // Of a level scene, when what lives is counted.

// Game seconds without progress, and in all, after which a run counts as stuck.
constexpr double stuckSeconds = 150, idleStuckSeconds = 600, longestRun = 45 * 60;
constexpr int fightFramesBeforeShot = 180, viewSettleFrames = 40, endViewFrames = 90;

// FNV-1a, over the bytes of plain values.
struct Hasher {
    // Reads the object's own bytes, so T must be a plain value without pointers or padding, which
    // could differ between equal runs. The order of the calls changes the result too.
    template <class T>
    void Add(const T& value) {
        const auto* bytes = reinterpret_cast<const unsigned char*>(&value);
        for (std::size_t i = 0; i < sizeof(T); ++i) hash = (hash ^ bytes[i]) * 1099511628211ull;
    }
    std::uint64_t hash = 14695981039346656037ull;
};

int LivingEnemyCount() {
    return static_cast<int>(std::ranges::count_if(Scenes::FindAll<RoleProperty>(), [](auto role) {
        return role->RoleType() == RoleTypeEnum::ENEMY && !role->IsDead();
    }));
}

}  // namespace

// The order counts: the preferences folder and the window come before the engine, whose setup
// takes the folder's path and the window's size in pixels. The process id in the folder's name
// keeps playtests that run at the same time apart.
Playtest::Playtest(const PlaytestOptions& chosen) : options(chosen) {
    preferences = std::filesystem::temp_directory_path() / fmt::format("scrapheart-playtest-{}", getpid());
    std::filesystem::remove_all(preferences);
    std::filesystem::create_directories(preferences);

    Vector2 windowSize(options.size);
    if (!options.shots.empty()) std::filesystem::create_directories(options.shots);
    if (!options.shots.empty() || options.window) {
        window.emplace(
            Window::Options{.title = "Scrapheart playtest", .size = options.size, .offscreen = !options.window});
        windowSize = Vector2(window->PixelSize());
    }
    engine.emplace(EngineSetup{.contentFolder = Resources::DefaultFolder(),
                               .preferencesFolder = preferences,
                               .seed = options.seed,
                               .windowSize = windowSize,
                               .version = SCRAPHEART_VERSION,
                               .repeatable = true});
    if (!options.language.empty()) GameMgr::SetGameConfigValue("language", options.language);

    MessageCenter::RegisterResquest(Msg::GameAllOver, [this] { victory = true; });
    MessageCenter::RegisterResquest(Msg::GameOverFinish, [this] { death = true; });
    // Keeps the number of the room, not a count: a reward after the third room is entered stores
    // 3. A later reward overwrites it, and 0 means that none came.
    MessageCenter::RegisterResquest(Msg::GameAdsRewardArrived, [this] { revivedIn = roomsEntered; });
    MessageCenter::RegisterResquest(Msg::PlayerEnterRoom, [this] {
        ++roomsEntered;
        framesInFight = 0;
    });
    MessageCenter::RegisterResquest("EnemyBorn", [this](const Payload& msg) {
        for (const Ref<SceneObject> enemy : Util::ObjConvertObj<std::vector<Ref<SceneObject>>>(msg, 1)) {
            const Ref<RoleProperty> role = enemy ? enemy->GetComponent<RoleProperty>() : nullptr;
            if (role) ++met[role->RoleName()];
        }
    });
    MessageCenter::RegisterResquest(Msg::RoleEquipPro, [this](const Payload& msg) {
        const auto [item, package] = Msg::RoleEquipPro.Read(msg);
        if (item && package && package->GetComponent<PlayerRoleProperty>()) ++fitted[item->ID];
    });
    // A cast casts every skill that can be.
    MessageCenter::RegisterResquest(Msg::PlayerSkillTrigger, [this] {
        const auto skills = RoleInfoMgr::GetProsthesisSkillMgr(RoleInfoMgr::GetMainPlayerID());
        if (!skills) return;
        for (const auto& skill : skills->GetAllProthesisSkills()) {
            if (skill && skill->CanMagic()) ++cast[skill->ID];
        }
    });
    // A view is shot once it has settled.
    MessageCenter::RegisterResquest(Msg::UIFullScreenViewOpen, [this](const Payload& msg) {
        // Holds one pending shot only. A view opened at frame 100 is due at 140, but if another
        // opens at 120 the frame moves to 160 and the first gets no shot of its own.
        if (Msg::UIFullScreenViewOpen.Get<0>(msg)) viewShotFrame = Clock::Frame() + viewSettleFrames;
    });
    // The boss lives long enough for a good fight with a weak gun to pass the patience: each hit on it counts.
    for (const std::string_view progress :
         {Msg::RoleDie.Name(), Msg::PlayerEnterRoom.Name(), Msg::AllEnemyRoomClear.Name(), Msg::PlayerGetCoin.Name(),
          Msg::BossHitted.Name()}) {
        MessageCenter::RegisterResquest(progress, [this] { lastProgressFrame = Clock::Frame(); });
    }
}

// The style may hold references into the scene, so it goes before the engine. The folder is
// removed last, once the engine that was given it is gone.
Playtest::~Playtest() {
    style.reset();
    engine.reset();
    window.reset();
    std::filesystem::remove_all(preferences);
}

// Any name but these two falls through to GoodPlayer.
std::unique_ptr<PlayStyle> Playtest::MakeStyle(std::uint32_t seed) const {
    if (options.player == "idle") return std::make_unique<IdlePlayer>(seed);
    if (options.player == "random") return std::make_unique<RandomPlayer>(seed);
    return std::make_unique<GoodPlayer>(seed);
}

// The first button, on what is open, that leads back towards the title.
Ref<Transform> Playtest::WayToTitle() {
    // Views are looked up with the inactive ones included, so finding one says nothing about
    // whether it is open. The button's activity in the hierarchy decides that; a missing view or
    // path also gives null.
    const auto shown = [](Ref<Component> view, const char* path) -> Ref<Transform> {
        const Ref<Transform> button = view ? view->GetTransform()->Find(path) : nullptr;
        return button && button->GetSceneObject()->ActiveInHierarchy() ? button : nullptr;
    };
    // The view on top first.
    if (const auto button = shown(Scenes::Find<UIMobileInputSetting>(Inactive::Include), "main/panel/quit")) {
        return button;
    }
    if (const auto button = shown(Scenes::Find<UISettingView>(Inactive::Include), "main/back")) return button;
    if (const auto button = shown(Scenes::Find<UIRoleInfo>(Inactive::Include), "main/close")) return button;
    if (const auto button = shown(Scenes::Find<UIGameSetting>(Inactive::Include), "main/panel/buttons/title")) {
        return button;
    }
    if (const auto button = shown(Scenes::Find<UIGameEndView>(Inactive::Include), "main/back")) return button;
    // While the game is paused with none of the buttons above showing, the pause button is not
    // offered. The caller then relaunches or presses Escape.
    if (GameMgr::GamePause()) return nullptr;
    return shown(Scenes::Find<UITouchUI>(Inactive::Include), "main/pause");
}

void Playtest::Relaunch() {
    fingers.LiftAll();
    Input::FeedReleaseAll();
    GameInit::ClearGameAsset();
    Scenes::Load(firstScene);
}

// Returns true as soon as start is tapped, before any step has acted on the tap, so the title is
// still the current scene when Run's loop begins. The title must have been up for more than 60
// frames in a row; one frame without it starts the count again.
bool Playtest::StartFromTitle(std::uint32_t seed, RunReport& report) {
    if (runsMade++ == 0) Scenes::Load(firstScene);
    int framesOnTitle = 0, framesToTap = 0;
    for (const std::int64_t end = Clock::Frame() + menuFrames; Clock::Frame() < end;) {
        const Ref<UIStartScene> title = Scenes::Find<UIStartScene>();
        framesOnTitle = title && Scenes::Current() == titleScene ? framesOnTitle + 1 : 0;
        if (framesOnTitle > titleSettleFrames) {
            if (options.from == "floor" && GameMgr::FirstTeachRoom()) GameMgr::CrossTeachRoom();
            // The way to the title takes a different number of frames after each kind of ending,
            // and draws made there would shift the sequence. Seeding again right before the tap
            // lets the run start from the same state.
            Random::Seed(seed);
            fingers.TapNode(title->GetTransform()->Find("start"));
            return true;
        }
        // A run that ended in a death leaves the end view, whose back button leads to the title; one that was left
        // midway goes there through the pause view. The tutorial has no pause view: a player who leaves it midway
        // closes the game and starts it again, which the playtest does by going to the title as the program starts.
        if (--framesToTap <= 0) {
            // The count starts at 0, so the first try comes on the first frame and the next ones
            // 60 frames apart, which gives a view time to open or close between taps.
            framesToTap = titleSettleFrames;
            if (const Ref<Transform> button = WayToTitle()) {
                fingers.TapNode(button);
            } else if (GameMgr::ViewSite() == UserViewSite::TEACH) {
                Relaunch();
            } else if (Scenes::Current() != titleScene) {
                Input::FeedKey(KeyCode::Escape, true);
                Input::FeedKey(KeyCode::Escape, false);
            }
        }
        Step(report);
    }
    report.outcome = "stuck";
    report.where = "the title does not come up";
    return false;
}

RunReport Playtest::Run(std::uint32_t seed) {
    RunReport report{.seed = seed};
    Random::Seed(seed);
    fingers.LiftAll();
    style = MakeStyle(seed);
    victory = death = false;
    roomsEntered = revivedIn = 0;
    met.clear();
    fitted.clear();
    cast.clear();
    shotsTaken.clear();
    viewsShot = 0;
    // On failure the report goes back with its outcome, place and errors, but without the counts
    // that are filled in after the loop.
    if (!StartFromTitle(seed, report)) return report;

    const std::int64_t firstFrame = Clock::Frame();
    int framesInLevel = 0;
    lastProgressFrame = firstFrame;
    Hasher hasher;
    const double patience = options.player == "idle" ? idleStuckSeconds : stuckSeconds;

    for (;;) {
        const std::int64_t frames = Clock::Frame() - firstFrame;
        framesInLevel = Scenes::Current() == titleScene ? 0 : framesInLevel + 1;
        if (framesInLevel == noteFrame) Note(report);
        // Victory wins if both flags were set in the same step. A place already in the report is
        // the text of the first fault, and a death does not overwrite it.
        if (victory || death) {
            report.outcome = victory ? "victory" : "death";
            if (death && report.where.empty()) report.where = Where();
            break;
        }
        // Limits are in game time, frames times the fixed step, so a slow computer does not change
        // the outcome. Zero or less means no limit here.
        if (options.mostSeconds > 0 && frames * Clock::fixedStep >= options.mostSeconds) {
            report.outcome = "timeout";
            break;
        }
        if ((Clock::Frame() - lastProgressFrame) * Clock::fixedStep > patience ||
            frames * Clock::fixedStep > longestRun) {
            report.outcome = "stuck";
            report.where = Where();
            if (window) Shoot(fmt::format("{}-stuck", seed));
            break;
        }
        if (Application::QuitRequested()) {
            report.outcome = "stuck";
            report.where = "the game quit";
            break;
        }

        fingers.Watch();
        style->Play(fingers);
        Step(report);

        // The frame number was taken before the step, so samples fall after the steps numbered 0,
        // 60, 120 and so on. Without a player only the enemy and room counts go in.
        if (frames % 60 == 0) {
            if (const Ref<RoleProperty> player = RoleInfoMgr::GetMainPlayer()) {
                hasher.Add(player->GetTransform()->Position());
                hasher.Add(player->Heart());
            }
            hasher.Add(LivingEnemyCount());
            hasher.Add(roomsEntered);
        }
    }
    fingers.LiftAll();
    Input::FeedReleaseAll();

    report.rooms = roomsEntered;
    report.met = met;
    report.fitted = fitted;
    report.cast = cast;
    if (const int keys = style->KeyItemsFired()) report.cast["keys"] = keys;
    report.revivedIn = revivedIn;
    report.seconds = (Clock::Frame() - firstFrame) * Clock::fixedStep;
    // Totals catch what falls between samples: runs that end at frames 130 and 150 share the
    // samples of 0, 60 and 120 but differ in length.
    hasher.Add(report.rooms);
    hasher.Add(Clock::Frame() - firstFrame);
    report.hash = hasher.hash;

    // The view that ends the run, once it has come up.
    if (window && (victory || death)) {
        // The hash is already set, so these extra frames do not enter it, though faults in them
        // still add to the report's errors.
        for (int frame = 0; frame < endViewFrames; ++frame) Step(report);
        Shoot(fmt::format("{:02}-{}", roomsEntered, report.outcome));
    }
    return report;
}

void Playtest::Step(RunReport& report) {
    if (options.invulnerable) {
        // Set before each step rather than once, so that a player created later in the run gets it
        // as well.
        if (const Ref<RoleProperty> player = RoleInfoMgr::GetMainPlayer()) player->SetGodMode(true);
    }
    engine->Step(Clock::fixedStep);

    for (const std::string& fault : Faults::Take()) {
        ++report.errors;
        fmt::print(stderr, "playtest: seed {}: {}: {}\n", report.seed, Where(), fault);
        if (report.where.empty()) report.where = fault;
    }

    if (!window) return;
    if (options.window && window->PollEvents()) {
        window->Draw();
        window->Present();
    }
    if (options.shots.empty()) return;
    const std::string room = GameMgr::CurrentRoom() ? GameMgr::CurrentRoom()->Name() : Scenes::Current();
    // Counts frames in a row with a living enemy, and the equality below fires once at 180. A
    // second wave in the same room can reach 180 again, but its shot has the same name, which
    // Shoot refuses.
    framesInFight = LivingEnemyCount() > 0 ? framesInFight + 1 : 0;
    if (framesInFight == fightFramesBeforeShot) Shoot(fmt::format("{:02}-{}-fight", roomsEntered, room));
    if (Clock::Frame() == viewShotFrame) Shoot(fmt::format("{:02}-{}-view{}", roomsEntered, room, ++viewsShot));
}

void Playtest::Note(RunReport& report) {
    report.objects = static_cast<int>(Scenes::Objects(Inactive::Include).size());
    report.tweens = Tweens::Count();
    report.timers = TimeCallCoroutine::NamedTimerCount() + Routines::Count();
    report.handlers = MessageCenter::RegistrationCount();

    // By path, since the children of many kinds share such names as "render".
    for (const Ref<SceneObject> object : Scenes::Objects(Inactive::Include)) ++report.objectNames[object->Path()];
    // The hub lists its handlers in the log, as a line with each name followed by one with their count.
    std::string name;
    // The name is kept from one line to the next. After a key line, a line ending in " value 3"
    // adds 3 to that name; atoi skips the blank and gives 0 where no digits follow.
    Log::Redirect([&](Log::Level, const std::string& line) {
        if (const auto key = line.find(" key"); key != std::string::npos) name = line.substr(key + 4);
        if (const auto value = line.find(" value"); value != std::string::npos) {
            report.handlerNames[name] += std::atoi(line.c_str() + value + 6);
        }
    });
    MessageCenter::Log();
    // The handler above refers to locals of this method, so it must be replaced before the method
    // returns. From here on log lines are dropped.
    Log::Redirect([](Log::Level, const std::string&) {});
}

// The name is entered before the file is written, so a failed write is not tried again in this
// run. The window needs no check, since the constructor makes one whenever a shots folder is
// given.
void Playtest::Shoot(const std::string& name) {
    if (options.shots.empty() || !shotsTaken.insert(name).second) return;
    window->Draw();
    const std::filesystem::path file = options.shots / (name + ".png");
    if (!window->ReadPixels().SavePng(file)) fmt::print(stderr, "playtest: could not write {}\n", file.string());
    window->Present();
}

// Gives both the game's own enemy count and the number found alive in the scene, so a room that
// waits for an enemy that is not there shows up as two different numbers.
std::string Playtest::Where() const {
    std::string where = GameMgr::CurrentRoom() ? GameMgr::CurrentRoom()->Name() : Scenes::Current();
    if (const Ref<RoleProperty> player = RoleInfoMgr::GetMainPlayer()) {
        const Vector3 at = player->GetTransform()->Position();
        where += fmt::format(" at ({:.2f}, {:.2f})", at.x, at.y);
    }
    if (style) where += ", while it " + style->Doing();
    where += fmt::format(" (enemies counted {}, living {}{}{})", GGameState::CurrentRoomEnemySum(), LivingEnemyCount(),
                         GameMgr::RoomInTurn() ? ", in a wave" : "", GameMgr::GamePause() ? ", paused" : "");
    return where;
}
