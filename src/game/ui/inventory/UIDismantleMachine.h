// The screen of both recycling machines. Opened with "package" its slots show the carried items, to be sold; with
// "equip" the worn ones, to be taken off. The game runs on meanwhile.
#pragma once

#include "game/ui/base/UIBase.h"

class Label;
class UIDismantleMachineItem;

class UIDismantleMachine : public UIBase {
public:
    static constexpr const char* sellMode = "package";
    static constexpr const char* takeOffMode = "equip";

    static void Describe(Fields<UIDismantleMachine>& fields);

    void Open(const Boxed& param = {}) override;
    void Close() override;

private:
    void OnFirstFrame() override;

    std::vector<Ref<UIDismantleMachineItem>> Slots() const;
    void ResetSlots();
    void FillSlots();
    void OnItemFitted(const Payload& msg);

    Ref<Transform> itemsTrans;
    Ref<Label> titleText;
    std::string openType;
};
