// Items that act on the role that the wearer has just hit. Their follow-up hits are of the type DOUBLE, which none of
// them answers, so that a follow-up never starts another.
#pragma once

#include "game/prosthesis/scripted/ScriptedItem.h"

// One more hit on the struck role a moment later.
class Prosthesis_127 : public ScriptedItem {
public:
    void SetUpToBody() override;

private:
    void OnHitted(const Payload& msg);
};

// Further hits on the struck role every two seconds: three for a player wearer, one for an enemy.
class Prosthesis_137 : public ScriptedItem {
public:
    void SetUpToBody() override;

private:
    void OnHitted(const Payload& msg);
};

// The struck role stands still for half a second.
class Prosthesis_138 : public ScriptedItem {
public:
    void SetUpToBody() override;

private:
    void OnHitted(const Payload& msg);
};
