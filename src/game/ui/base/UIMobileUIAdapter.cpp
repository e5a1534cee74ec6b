/*
 * Takes adapterSizeX off the main node's width at creation, and does nothing without that node or
 * its RectNode.
 */
#include "game/ui/base/UIMobileUIAdapter.h"

#include "engine/ui/RectNode.h"

REGISTER_COMPONENT(UIMobileUIAdapter);

void UIMobileUIAdapter::Describe(Fields<UIMobileUIAdapter>& fields) {
    fields.Add("mainTran", &UIMobileUIAdapter::mainTran).Add("adapterSizeX", &UIMobileUIAdapter::adapterSizeX);
}

void UIMobileUIAdapter::OnCreate() {
    if (!mainTran) mainTran = GetTransform()->Find("main");
    if (!mainTran) return;
    // With the usual 400, a width of 2400 becomes 2000.
    if (const auto rect = mainTran->GetComponent<RectNode>()) rect->SetWidth(rect->Width() - adapterSizeX);
}
