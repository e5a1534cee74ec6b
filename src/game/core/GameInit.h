// Starts the core services. There is one for the life of the process, among the objects that outlive scenes.
#pragma once

#include "engine/scene/Component.h"

class GameInit : public Component {
public:
    // The global reset, which comes before every change of scene that ends a run. It leaves the hub's registrations
    // and the pause as they are.
    static void ClearGameAsset();

private:
    void OnCreate() override;
    void OnFirstFrame() override;
    void OnFrame() override;
    void OnQuit() override;
};
