// Fills the label beside it with a text in the current language.
#pragma once

#include "engine/scene/Component.h"

class UIinternationalLan : public Component {
public:
    static void Describe(Fields<UIinternationalLan>& fields);

    void UpdateText();

    std::string key;

private:
    void OnFirstFrame() override { UpdateText(); }
};
