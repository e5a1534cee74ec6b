// The base of the items that give their wearer an action on a key: F, or X for the blink. The input id is the name of
// the item's object, so that copies of one item share it; the on-screen key-item button fires the same ids.
//
// Only the player's copy binds, and the binding passes to another worn copy when this one comes off, so it stays until
// the last is taken off. An action runs only in play and on a living wearer, since the keys are polled during the pause
// too. What an action changes for a while goes back when its time is up, or at once when the item comes off.
#pragma once

#include "game/core/input/GInputMgr.h"
#include "game/prosthesis/GProsthesisAbs.h"
#include "game/prosthesis/numberSets/TimedChanges.h"

class KeyDrivenItem : public GProsthesisAbs {
public:
    using CallType = GInputMgr::InputCallType;

    struct Binding {
        std::string id;
        CallType type;
    };

    void SetUpToBody() override;
    void RemoveFromBody() override;

    virtual KeyCode Key() const { return KeyCode::F; }
    // Most items act when the key goes down.
    virtual std::vector<Binding> Bindings() const { return {{Name(), CallType::BUTTONDOWN}}; }

    // Fires the ids that the key would fire on that event.
    void Press(CallType type) const;

    // The player's worn key items, one for each id.
    static std::vector<Ref<KeyDrivenItem>> WornBy(Ref<RoleProperty> role);

protected:
    // Runs when a bound id fires, in play, with a living wearer.
    virtual void OnKey(CallType type) = 0;

    TimedChanges changes;

private:
    void Bind();
    void Fire(CallType type);
    bool InPlay() const;
    Ref<KeyDrivenItem> OtherWornCopy() const;

    bool bound = false;
};
