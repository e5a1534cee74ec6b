/*
 * Turns a handed-over item into coins. One message only works the arm; another brings the item,
 * which is pulled to the centre, shrunk and hidden by a tween. A timer as long as that tween then
 * starts the payout, which throws its coins one by one.
 */
#include "game/prosthesis/machines/MachineDecompose.h"

#include "engine/physics/Collider.h"
#include "game/core/Core.h"
#include "game/core/hub/Msg.h"
#include "game/prosthesis/CoinEntity.h"
#include "game/prosthesis/GProsthesisAbs.h"

REGISTER_COMPONENT(MachineDecompose);

namespace {

constexpr float pullSeconds = 1;
constexpr float shrinkSeconds = 0.4f;
constexpr float payoutSeconds = 3;
constexpr int loudCoins = 9;  // Only the last few of a payout ring on every bounce.

}  // namespace

void MachineDecompose::Describe(Fields<MachineDecompose>& fields) {
    fields.Inherit<RecyclingMachine>().Add("center", &MachineDecompose::center);
}

void MachineDecompose::OnFirstFrame() {
    GTransformExtensions::RegisterMsg(this, Msg::MachineTakeProsthesisRemove, [this](const Payload&) { WorkArm(2); });
    GTransformExtensions::RegisterMsg(this, Msg::MachineProsthesisRemoved, &MachineDecompose::Swallow);
}

void MachineDecompose::Swallow(const Payload& removed) {
    const auto item = Msg::MachineProsthesisRemoved.Get<0>(removed);
    // Without a centre nothing is swallowed or paid, so ThrowCoin can rely on having one.
    if (!item || !center) return;

    if (const auto collider = item->GetCollider()) collider->SetEnabled(false);
    const auto body = item->GetTransform();
    body->SetPosition(Util::SetPosZ(body->Position(), -1));
    Tweens::Sequence()
        .Append(Tweens::Move(body, center->Position(), pullSeconds).SetEase(Ease::InCubic))
        .Append(Tweens::Scale(body, Vector3(0), shrinkSeconds).SetEase(Ease::Linear))
        .AppendCall([body] { body->SetActive(false); })
        .BindTo(body);

    // The price is copied now, so the payout 1.4 seconds later does not need the item.
    GBehaviourExtension::TimeCorCall(this, pullSeconds + shrinkSeconds, [this, paid = item->price] { PayOut(paid); });
}

void MachineDecompose::PayOut(int price) {
    if (price <= 0) return;
    // Whole coins, and at least one: a price of 7 pays 3, a price of 1 pays 1.
    const int coins = std::max(price / 2, 1);
    const auto left = std::make_shared<int>(coins);
    // The count is shared, so it survives copies of the callback. With 12 coins the test sees 12,
    // 11 and 10 as quiet, then 9 down to 1 as loud.
    const auto throwNext = [this, left] { ThrowCoin((*left)-- > loudCoins); };
    GBehaviourExtension::TimeCor(this, "MachineProsthesisRemovedCoin", payoutSeconds / coins, throwNext, coins);
}

void MachineDecompose::ThrowCoin(bool quietly) {
    const Vector3 velocity{Random::Float(-3, -1), Random::Float(3, 5), 0};
    const auto made = Util::CreateCoin(Util::SetPosZ(center->Position(), -1), velocity, quietly);
    const auto coin = made ? made->GetComponent<CoinEntity>() : nullptr;
    if (!coin) return;

    // It starts inside the machine, and flies in front of it.
    coin->SetColliderEnable(false);
    coin->SetPosZUpdate(false);
    if (coin->fall) coin->fall->isCollider = false;
}
