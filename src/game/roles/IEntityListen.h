// Spawn parameters and speed changes of spawned roles.
#pragma once

#include <string>

class IEntityListen {
public:
    virtual ~IEntityListen() = default;

    virtual void EntitySetup(const std::string& value) = 0;

    // Adds `value` to the rates of the role's movement and of its current clip.
    virtual void ChangeEntitySpeed(float value) = 0;
};
