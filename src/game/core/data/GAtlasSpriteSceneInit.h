// Fills the table of item icons that GAtlasSpriteLoad::GetSpriteByName reads.
#pragma once

#include "engine/render/Atlas.h"
#include "engine/scene/Component.h"

class GAtlasSpriteSceneInit : public Component {
public:
    static void Describe(Fields<GAtlasSpriteSceneInit>& fields);

private:
    void OnFirstFrame() override;

    const Atlas* prosthesisAtlas = nullptr;
};
