/*
 * Spaces objects evenly along the path through this object's children, and makes such children
 * from a collider's corners. CreateBullet takes the children in their order, two neighbours at a
 * time, and fills the stretch between them from the object pool. CreatePoint replaces the marks;
 * it lays nothing itself, so the new path takes effect at the next CreateBullet.
 */
#include "game/core/probes/ttttt.h"

#include "engine/physics/Collider.h"
#include "game/bullet/BulletBase.h"
#include "game/core/Core.h"

REGISTER_COMPONENT(ttttt);

namespace {

constexpr int bulletsBetweenMarks = 6;

}  // namespace

void ttttt::Describe(Fields<ttttt>& fields) {
    fields.Add("bullet", &ttttt::bullet, Names::Template);
}

void ttttt::CreateBullet() {
    // The marks as they stand now; the bullets laid become children too.
    const std::vector<Ref<Transform>> marks = GetTransform()->Children();
    // The last mark only closes a stretch and gets no bullet of its own; with fewer than two marks
    // nothing is laid.
    for (int j = 0; j + 1 < std::ssize(marks); ++j) {
        const Vector3 from = marks[j]->LocalPosition();
        const Vector3 to = marks[j + 1]->LocalPosition();
        const float length = glm::length(to - from);
        // Two marks on the same spot would divide by zero; they get a zero direction, and all six
        // bullets land on the mark.
        const Vector3 along = length <= 0.00001f ? Vector3(0) : (to - from) / length;
        // Marks 3 units apart give a step of 0.5, so bullets lie at 0, 0.5 and so on to 2.5.
        const float step = length / bulletsBetweenMarks;
        for (int k = 0; k < bulletsBetweenMarks; ++k) {
            const Ref<SceneObject> laid = ObjPool::Dequeue(bullet);
            if (!laid) continue;
            laid->SetActive(true);
            if (const auto shot = laid->GetComponent<BulletBase>()) shot->SetCastTag(ConstDefine::PlayerTag);
            // The parent comes first, because the position set next is local to it, as those of
            // the marks are.
            laid->GetTransform()->SetParent(GetTransform());
            laid->GetTransform()->SetLocalPosition(from + along * step * static_cast<float>(k));
        }
    }
}

void ttttt::CreatePoint() {
    const Ref<PolygonCollider> outline = GetComponent<PolygonCollider>();
    if (!outline) return;
    const Ref<Transform> holder = outline->GetTransform();
    for (const Ref<Transform> old : holder->Children()) {
        old->SetParent(nullptr);
        old->GetSceneObject()->Destroy();
    }
    int corner = 0;
    // The numbering runs on across loops: after a loop of four corners, the next begins at
    // Point_4.
    for (const auto& loop : outline->Outline()) {
        for (const Vector2 point : loop) {
            const Ref<SceneObject> mark = SceneObject::Create(fmt::format("Point_{}", corner++), holder);
            mark->GetTransform()->SetLocalPosition(Vector3(point, 0));
        }
    }
}
