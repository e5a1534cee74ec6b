// Where the game finds the platform's services. They live on one object kept across scenes from the moment it is first
// asked for, which also runs the routines that wait on their answers, so that a sign-in begun on the first screen goes
// on after that screen is gone. Until a service is given, the local one answers.
#pragma once

#include "engine/scene/Component.h"
#include "game/platform/IAdvertService.h"
#include "game/platform/ISignInService.h"

class PlatformServices : public Component {
public:
    static Ref<PlatformServices> Get();
    static Ref<ISignInService> SignIn();
    static Ref<IAdvertService> Adverts();

    // In place of the local service, as a test's scripted one. It must outlive scenes as this object does.
    static void Use(Ref<ISignInService> service);
    static void Use(Ref<IAdvertService> service);

    // On the object that outlives scenes.
    static RoutineId Run(Routine routine);

private:
    Ref<ISignInService> signIn;
    Ref<IAdvertService> adverts;

    static inline Ref<PlatformServices> instance;
};
