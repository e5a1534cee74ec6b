// A drone of the launcher. It rises from the launcher's hatch, hangs at its point of the launcher's figure and can be
// shot down; when its flight is over it tells its launcher, folds into a bomb, drops it and goes back to its pool.
// A drone is not counted among the room's enemies.
#pragma once

#include "game/AI/AIBehaviour.h"

class Robot_5AircraftAIB : public AIBehaviour {
public:
    // "<drone's id>followFinish", no payload: the drone's flight is over.
    static constexpr const char* followFinishMsg = "followFinish";

    static void Describe(Fields<Robot_5AircraftAIB>& fields);

    // Its point in the figure; it rises from the hatch and hovers.
    void SetTargetWorldPos(Vector3 pos);
    void SetSignal(int signal) { m_Signal = signal; }
    Vector3 FlyTargetPos() const { return flyTargetPos; }
    void Die() override;

private:
    void OnFirstFrame() override;
    void OnFollowFinish();

    Routine Rise();
    Routine FoldAndDrop();

    std::string roleTemplatePath;
    std::string bulletPath;
    Vector3 flyTargetPos{};  // Kept; nothing flies it there.
    int m_Signal = 0;        // The launcher's id.
};
