/*
 * On the first frame, adds the sprites of the atlas in its one described field to the shared icon
 * table, if an atlas is set.
 */
#include "game/core/data/GAtlasSpriteSceneInit.h"

#include "game/core/data/GAtlasSpriteLoad.h"

REGISTER_COMPONENT(GAtlasSpriteSceneInit);

void GAtlasSpriteSceneInit::Describe(Fields<GAtlasSpriteSceneInit>& fields) {
    fields.Add("prosthesisAtlas", &GAtlasSpriteSceneInit::prosthesisAtlas);
}

void GAtlasSpriteSceneInit::OnFirstFrame() {
    if (prosthesisAtlas) GAtlasSpriteLoad::SetSpritesToDic(prosthesisAtlas->Sprites());
}
