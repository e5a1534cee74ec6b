#include "game/core/screen/PureColorRender.h"

#include "game/core/Util.h"

REGISTER_COMPONENT(PureColorRender);

void PureColorRender::Describe(Fields<PureColorRender>& fields) {
    fields.Add("spriteRender", &PureColorRender::spriteRender);
}

// Not on the first frame, which would let a new clone be drawn once in the item's own colours.
void PureColorRender::OnCreate() {
    Util::RoleMatEffect(spriteRender->GetMaterial(), Color::White());
}
