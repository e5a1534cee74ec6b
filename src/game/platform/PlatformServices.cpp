/*
 * Each accessor goes through Get, which creates the holder on the first call and marks it to
 * survive scene changes; SignIn and Adverts then fill their slot with the local service only if it
 * is still empty. A service handed to Use therefore serves later requests whether it comes before
 * or after the first one.
 */
#include "game/platform/PlatformServices.h"

#include "engine/Scripting.h"
#include "game/platform/LocalAdverts.h"
#include "game/platform/LocalSignIn.h"

REGISTER_COMPONENT(PlatformServices);

Ref<PlatformServices> PlatformServices::Get() {
    if (instance) return instance;
    const Ref<SceneObject> object = SceneObject::Create("platformServices");
    object->KeepAcrossScenes();
    instance = object->AddComponent<PlatformServices>();
    return instance;
}

Ref<ISignInService> PlatformServices::SignIn() {
    const Ref<PlatformServices> services = Get();
    if (!services->signIn) services->signIn = services->GetSceneObject()->AddComponent<LocalSignIn>();
    return services->signIn;
}

Ref<IAdvertService> PlatformServices::Adverts() {
    const Ref<PlatformServices> services = Get();
    if (!services->adverts) services->adverts = services->GetSceneObject()->AddComponent<LocalAdverts>();
    return services->adverts;
}

void PlatformServices::Use(Ref<ISignInService> service) {
    // Replaces the slot only: a local service already added stays on the object as a component.
    Get()->signIn = service;
}

void PlatformServices::Use(Ref<IAdvertService> service) {
    Get()->adverts = service;
}

RoutineId PlatformServices::Run(Routine routine) {
    return Get()->StartRoutine(std::move(routine));
}
