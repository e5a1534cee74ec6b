// The end of a run: who the player was and how far they came, what killed them, and what they carried, with a new
// run and the title to choose from. It opens on "GameOverFinish", after the screen has turned grey.
#pragma once

#include "game/ui/base/UIBase.h"
#include "game/ui/base/UIEventListenItem.h"

class UIGameEndView : public UIBase {
public:
    static void Describe(Fields<UIGameEndView>& fields);

    static constexpr float loadDelay = 2;  // Unscaled seconds behind the raised curtain.

    // "3725" seconds as "1h2m5s"; nothing for 0.
    static std::string PlayTimeText(int seconds);

    void Open(const Boxed& param = {}) override;
    void Close() override;
    void ViewDataInit();
    void AppearAnima();
    // Both buttons back to their own size.
    void Reset();

private:
    void OnFirstFrame() override;
    void OnDisable() override;

    void ContinueAction();
    void GoBackAction();
    void Leave(const char* scene);

    void FillPlayer();
    void FillKiller();
    void FillGear();

    Ref<Transform> backTrans;
    Ref<Transform> playerViewNode, enemyViewNode, rightInfoViewNode;
    Ref<UIEventListenItem> continueBtn, backBtn;
};
