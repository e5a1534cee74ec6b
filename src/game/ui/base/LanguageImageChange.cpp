/*
 * Sets the sprite by the language code on the first frame, and again at each ChangeLanguage
 * message, so a switch shows at once.
 */
#include "game/ui/base/LanguageImageChange.h"

#include "game/core/Core.h"
#include "game/core/data/GAssetMgr.h"
#include "game/core/hub/Msg.h"

REGISTER_COMPONENT(LanguageImageChange);

void LanguageImageChange::Describe(Fields<LanguageImageChange>& fields) {
    fields.Inherit<UIBase>()
        .Add("targetImage", &LanguageImageChange::targetImage)
        .Add("enSprite", &LanguageImageChange::enSprite)
        .Add("cnSprite", &LanguageImageChange::cnSprite);
}

void LanguageImageChange::OnFirstFrame() {
    ChangeImage();
    GTransformExtensions::RegisterMsg(this, Msg::ChangeLanguage, &LanguageImageChange::ChangeImage);
}

void LanguageImageChange::ChangeImage() {
    if (!targetImage) return;
    // Any other code keeps the sprite that is there.
    if (GAssetMgr::IntCode() == "EN") targetImage->SetSprite(enSprite);
    if (GAssetMgr::IntCode() == "CN") targetImage->SetSprite(cnSprite);
    // Comes after the swap, because the native size is that of the new sprite.
    targetImage->SetNativeSize();
}
