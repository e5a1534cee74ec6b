/*
 * The number of marks is stored per target, outside the bullet, so hits from different bullets add
 * up. The marks themselves are children of the target, found by name, and are hidden and shown
 * again rather than returned to the pool. Every mark has a timer that hides it and lowers the
 * count, so count and picture change together.
 */
#include "game/bullet/kinds/Bullet220.h"

#include "engine/physics/Collider.h"
#include "game/bullet/GEntityImpactEffect.h"
#include "game/bullet/PooledEffects.h"
#include "game/core/Core.h"
#include "game/roles/IRoleActionListen.h"

REGISTER_COMPONENT(Bullet220);

namespace {

constexpr const char* countName = "bullet220";
constexpr const char* markName = "Hitted220Level";
constexpr int marksToBurst = 3;
constexpr float burstDamageFactor = 2;
constexpr float markSeconds = 3;
constexpr float markSpacing = 0.04f;

int MarkCount(Ref<Transform> target) {
    const std::any stored = GEntityImpactEffect::GetImpact(target, countName);
    // A target that was never hit counts as zero. The value must be stored as an int, since
    // any_cast throws on another type.
    return stored.has_value() ? std::max(std::any_cast<int>(stored), 0) : 0;
}

void SetMarkCount(Ref<Transform> target, int count) {
    GEntityImpactEffect::SetImpact(target, countName, std::max(count, 0));
}

// Shown or not, from the lowest up.
std::vector<Ref<Transform>> MarksOf(Ref<Transform> target) {
    std::vector<Ref<Transform>> marks = target->Children();
    std::erase_if(marks, [](Ref<Transform> child) { return child->Name() != markName; });
    return marks;
}

Ref<Transform> AddMark(Ref<Transform> target, int level) {
    const Ref<Transform> head = target->Find("emojiPos");
    const auto shown = PooledEffects::Show("prefabs/common/Hitted220Level", (head ? head : target)->Position());
    if (!shown) return {};
    const Ref<Transform> mark = shown->GetTransform();
    mark->SetName(markName);
    mark->SetParent(target);
    // Marks stack upwards by 0.04 a level, the first one at the head.
    mark->SetLocalPosition(mark->LocalPosition() + Vector3(0, level * markSpacing, 0));
    return mark;
}

void Hide(Ref<Transform> mark) {
    // Stopping the timer matters as much as hiding: left running, it would later lower a count
    // that has started afresh.
    GTransformExtensions::KillTweenName(mark, markName);
    mark->SetActive(false);
}

void ShowFor(Ref<Transform> mark, Ref<Transform> target, float seconds) {
    // Ends the timer of an earlier hit, so a mark shown again takes one off the count, not two.
    GTransformExtensions::KillTweenName(mark, markName);
    mark->SetActive(true);
    GTransformExtensions::DelayedCallName(mark, markName, seconds, [mark, target] {
        mark->SetActive(false);
        SetMarkCount(target, MarkCount(target) - 1);
    });
}

}  // namespace

void Bullet220::HitTargetAction(Ref<Collider> hit) {
    const Ref<Transform> target = hit->GetTransform();
    const std::vector<Ref<Transform>> marks = MarksOf(target);

    // Tests the count before this hit is added, so the fourth hit bursts and leaves no new mark.
    // With damage 10 the burst deals 20.
    if (MarkCount(target) >= marksToBurst) {
        std::ranges::for_each(marks, Hide);
        if (const auto role = target->GetComponent<IRoleActionListen>()) {
            role->Hitted({.damage = damage * burstDamageFactor});
        }
        SetMarkCount(target, 0);
        return;
    }

    const int count = MarkCount(target) + 1;
    for (int level = 0; level < count; ++level) {
        // Hidden marks are used again in their order, and new ones are made only for levels that
        // have none.
        const Ref<Transform> mark = level < std::ssize(marks) ? marks[level] : AddMark(target, level);
        // With three marks the lowest lasts 9 seconds, the next 6 and the top 3. A new hit
        // restarts them all with the longer times.
        if (mark) ShowFor(mark, target, (count - level) * markSeconds);
    }
    SetMarkCount(target, count);
}
