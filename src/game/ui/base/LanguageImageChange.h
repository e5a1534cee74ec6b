// Shows the picture that belongs to the current language, at its native size.
#pragma once

#include "engine/ui/Image.h"
#include "game/ui/base/UIBase.h"

class LanguageImageChange : public UIBase {
public:
    static void Describe(Fields<LanguageImageChange>& fields);

    void ChangeImage();

private:
    void OnCreate() override {}  // It is part of another view, and neither opens nor closes.
    void OnFirstFrame() override;

    Ref<Image> targetImage;
    const Sprite* enSprite = nullptr;
    const Sprite* cnSprite = nullptr;
};
