// The named actions of an enemy's behaviour table, each declared once with the arguments that it takes, in order.
//     tree->SetBavAction(Actions::Move, [this](int steps) { Move(steps); });
//     tree->Action(Actions::Move, steps);
// An argument that is missing or of another type reads as its default.
#pragma once

#include <string_view>
#include <tuple>

#include "game/core/hub/Message.h"

template <class... Items>
class BehaviourAction {
public:
    constexpr explicit BehaviourAction(std::string_view name) : name(name) {}

    constexpr std::string_view Name() const { return name; }

    std::tuple<Items...> Read(const Payload& args) const { return ReadAll(args, std::index_sequence_for<Items...>{}); }

private:
    template <std::size_t... indices>
    static std::tuple<Items...> ReadAll(const Payload& args, std::index_sequence<indices...>) {
        return {hub_detail::ReadItem<Items>(args[indices])...};
    }

    std::string_view name;
};

namespace Actions {

// ---- Every enemy's

inline constexpr BehaviourAction<> FindEnemy{"FindEnemy"};
inline constexpr BehaviourAction<> Follow{"Follow"};
inline constexpr BehaviourAction<> StopFollow{"StopFollow"};
inline constexpr BehaviourAction<> FindProthesis{"FindProthesis"};
inline constexpr BehaviourAction<> Attack{"Attack"};
inline constexpr BehaviourAction<> AttackTarget{"AttackTarget"};
inline constexpr BehaviourAction<> AttackTargetImme{"AttackTargetImme"};
inline constexpr BehaviourAction<> PatrolAround{"PatrolAround"};

// ---- A gun robot's

inline constexpr BehaviourAction<> HideGun{"HideGun"};

// ---- The first boss's

inline constexpr BehaviourAction<> JumpAttack{"JumpAttack"};
inline constexpr BehaviourAction<> Skill1{"Skill1"};
inline constexpr BehaviourAction<> Skill2{"Skill2"};
inline constexpr BehaviourAction<int> AttackAction{"AttackAction"};  // The attack's mode.
inline constexpr BehaviourAction<int> Move{"Move"};                  // The steps walked so far.

// ---- The monsters'

inline constexpr BehaviourAction<> Idle{"IDLE"};
inline constexpr BehaviourAction<> WalkAround{"WALKAROUND"};            // The burrower goes under.
inline constexpr BehaviourAction<> StopWalkAttack{"STOP_WALK_ATTACK"};  // The burrower comes up to strike.

}  // namespace Actions
