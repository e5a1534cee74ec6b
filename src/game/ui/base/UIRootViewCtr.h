// Switches its own object on and off as "RootViewCtr" [bool] says.
#pragma once

#include "engine/scene/Transform.h"

class UIRootViewCtr : public Component {
public:
    static void Describe(Fields<UIRootViewCtr>& fields);

    void SceneLoaded(const std::string& /*scene*/) {}

private:
    void OnFirstFrame() override;

    Ref<Transform> mainNode;
};
