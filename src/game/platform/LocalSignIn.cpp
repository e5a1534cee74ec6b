#include "game/platform/LocalSignIn.h"

#include "engine/Scripting.h"

REGISTER_COMPONENT(LocalSignIn);

void LocalSignIn::Init(const std::string&) {
    Log::Info("The sign-in is local: no game platform is at hand, so nobody is signed in and play is not limited.");
}

void LocalSignIn::InitCompliance(const ComplianceConfig&) {}

// Nobody can be signed in here, so compliance is never started, and never answers.
void LocalSignIn::SetComplianceCallback(ComplianceCallback) {}

void LocalSignIn::StartCompliance(const std::string&) {}
