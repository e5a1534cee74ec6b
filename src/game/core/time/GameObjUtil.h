// A one-frame delay for code that has no component of its own.
#pragma once

#include <functional>

#include "engine/scene/Component.h"

class GameObjUtil : public Component {
public:
    // Made on first use.
    static Ref<GameObjUtil> Instance();

    void OneFrame(std::function<void()> finishCall) { StartRoutine(CallNextFrame(std::move(finishCall))); }

private:
    void OnFirstFrame() override;
    Routine CallNextFrame(std::function<void()> call);

    static inline Ref<GameObjUtil> instance;
};
