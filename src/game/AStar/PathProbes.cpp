/*
 * Tries path finding in two ways: AStarTest loads the shared service with requests, while GStarMgr
 * runs a search of its own over tiles that it clones on its first frame and repaints on later
 * ones. That search leaves parents in the nodes and its result in resNodes as pointers into
 * gStarNodes, so the vector must not be resized while a path is stored. In GStarMgr, m_X is the
 * row and follows world y, and m_Y is the column and follows world x.
 */
#include "game/AStar/PathProbes.h"

#include <chrono>

#include "engine/physics/Physics.h"
#include "engine/render/SpriteRenderer.h"
#include "game/AStar/AStarMgr.h"
#include "game/core/Core.h"

REGISTER_COMPONENT(AStarTest);
REGISTER_COMPONENT(GStarMgr);
REGISTER_COMPONENT(pixeltest);

namespace {

constexpr int floodRequests = 10000;
constexpr int timedSearches = 1000;
// Much smaller than a tile may be: only a collider close to the tile's centre makes it a barrier.
constexpr Vector2 barrierProbe{0.05f, 0.05f};
constexpr int tileStraightCost = 10, tileDiagonalCost = 14;

constexpr Color barrierColor{1, 0, 0, 1};
constexpr Color pathColor{0, 0, 0, 1};
constexpr float darkTile = 0.5f;

constexpr const char* testBoxPath = "prefabs/astartestbox";
constexpr float testBoxSeconds = 1;
constexpr float spinPerFrame = 0.1f;

}  // namespace

void AStarTest::Describe(Fields<AStarTest>& fields) {
    fields.Add("gridXSize", &AStarTest::gridXSize)
        .Add("gridYSize", &AStarTest::gridYSize)
        .Add("nodeWidth", &AStarTest::nodeWidth)
        .Add("nodeHeight", &AStarTest::nodeHeight)
        .Add("oriPosition", &AStarTest::oriPosition)
        .Add("gridItem", &AStarTest::gridItem)
        .Add("barrierTrans", &AStarTest::barrierTrans)
        .Add("player", &AStarTest::player)
        .Add("target", &AStarTest::target);
}

// The service starts once a process; in a scene after the title it already runs.
void AStarTest::OnFirstFrame() {
    AStarMgr::AStarMgrInit();
}

void AStarTest::TestButtonClick() {
    if (!player || !target) return;
    for (int i = 0; i < floodRequests; ++i) {
        // The empty callback is allowed: the service tests it before calling, so these answers are
        // dropped at delivery.
        AStarMgr::Instance().FindPath({Vector2(player->Position()), Vector2(target->Position()), {}});
    }
}

void GStarMgr::Describe(Fields<GStarMgr>& fields) {
    fields.Add("gridXSize", &GStarMgr::gridXSize)
        .Add("gridYSize", &GStarMgr::gridYSize)
        .Add("gridWidth", &GStarMgr::gridWidth)
        .Add("gridHeight", &GStarMgr::gridHeight)
        .Add("nodeWidth", &GStarMgr::nodeWidth)
        .Add("nodeHeight", &GStarMgr::nodeHeight)
        .Add("oriPosition", &GStarMgr::oriPosition)
        .Add("gridItem", &GStarMgr::gridItem)
        .Add("barrierTrans", &GStarMgr::barrierTrans)
        .Add("player", &GStarMgr::player)
        .Add("target", &GStarMgr::target);
}

void GStarMgr::OnFirstFrame() {
    gStarNodes.assign(static_cast<std::size_t>(gridXSize * gridYSize), {});
    gStarTrans.assign(gStarNodes.size(), {});
    int index = 0;
    for (int y = 0; y < gridYSize; ++y) {
        for (int x = 0; x < gridXSize; ++x, ++index) {
            GStarNode& node = Node(y, x);
            node.m_X = y;
            node.m_Y = x;
            node.m_Index = index;
            // Without a tile to clone, the nodes keep their indices but have no barriers and
            // nothing to paint, and searches still work.
            if (!gridItem) continue;
            const Ref<SceneObject> tile = gridItem->Clone(GetTransform());
            tile->SetName(fmt::format("{},{}", y, x));
            // The place is relative to this object, with half a tile added to reach the centre:
            // for tiles 1 wide, column 2 sits 2.5 to the right of `oriPosition`. The world
            // position is read back afterwards for the collider test.
            tile->GetTransform()->SetLocalPosition(Vector3(
                oriPosition +
                    Vector2(nodeWidth * (0.5f + static_cast<float>(x)), nodeHeight * (0.5f + static_cast<float>(y))),
                0));
            gStarTrans[index] = tile->GetTransform();
            node.m_WorldPos = tile->GetTransform()->Position();
            node.m_IsBarrier = Physics::AnyInBox(Vector2(node.m_WorldPos), barrierProbe);
            // Comes last, because Paint looks up the tile's transform and barrier flag by index.
            Paint(index, Color{});
        }
    }
}

void GStarMgr::OnFrame() {
    if (!player || !target || gStarNodes.empty()) return;
    FindPath(player->Position(), target->Position());
    // Every tile gets its own colour back first, which wipes the path painted on the frame before.
    for (int i = 0; i < std::ssize(gStarNodes); ++i) Paint(i, Color{});
    for (const GStarNode* node : resNodes) Paint(node->Index(), pathColor);
}

// A colour with no alpha stands for the tile's own: red on a barrier, else its square of the chequer.
void GStarMgr::Paint(int index, Color color) {
    const Ref<Transform> tile = gStarTrans[index];
    const auto sprite = tile ? tile->GetSceneObject()->GetComponentInChildren<SpriteRenderer>() : nullptr;
    if (!sprite) return;
    if (color.a == 0) {
        const GStarNode& node = gStarNodes[index];
        // Row 1, column 1 adds up to 2 and is dark; row 1, column 2 adds up to 3 and is white.
        const float grey = (node.m_X + node.m_Y) % 2 == 0 ? darkTile : 1;
        color = node.m_IsBarrier ? barrierColor : Color{grey, grey, grey, 1};
    }
    sprite->SetColor(color);
}

// Turns each coordinate into a fraction of the grid's extent, then into a cell. With 10 tiles of
// size 1, 2.3 gives (2.3 + 5) / 10 = 0.73 and so cell 7. At the far edge the fraction is 1 and
// would give 10, hence the cap at 9. Points outside land on the nearest edge tile, so there is
// always a node as long as the grid has cells.
GStarNode& GStarMgr::GetNodeByPosition(Vector3 pos) {
    const auto index = [](float p, float cell, int count) {
        const float extent = cell * static_cast<float>(count);
        const float t = std::clamp((p + extent * 0.5f) / extent, 0.0f, 1.0f);
        return std::min(static_cast<int>(t * static_cast<float>(count)), count - 1);
    };
    return Node(index(pos.y, nodeHeight, gridYSize), index(pos.x, nodeWidth, gridXSize));
}

// Three rows and one column apart cost 14 + 2 * 10 = 34.
int GStarMgr::GetDistanceNode(const GStarNode& a, const GStarNode& b) {
    const int dx = std::abs(a.m_X - b.m_X);
    const int dy = std::abs(a.m_Y - b.m_Y);
    return tileDiagonalCost * std::min(dx, dy) + tileStraightCost * std::abs(dx - dy);
}

// Takes the open cell with the lowest estimate to the target and ignores the distance already
// covered, so the path need not be the shortest. A cell enters the open list once and keeps the
// parent that reached it first. If the target cannot be reached, resNodes keeps the path found
// before.
void GStarMgr::FindPath(Vector3 start, Vector3 target) {
    if (gStarNodes.empty()) return;
    GStarNode& from = GetNodeByPosition(start);
    GStarNode& to = GetNodeByPosition(target);
    // The start needs no estimate: it is the sole entry, so it is taken first whatever its HCost.
    std::vector<GStarNode*> open{&from};
    std::vector<bool> seen(gStarNodes.size(), false), closed(gStarNodes.size(), false);
    seen[from.Index()] = true;
    while (!open.empty()) {
        const auto best = std::ranges::min_element(open, {}, &GStarNode::HCost);
        // Refers to the node and not to its slot in `open`, so it stays valid after the erase.
        GStarNode& current = **best;
        open.erase(best);
        closed[current.Index()] = true;
        if (&current == &to) {
            GernaratePath(from, to);
            return;
        }
        for (int dRow = -1; dRow <= 1; ++dRow) {
            for (int dColumn = -1; dColumn <= 1; ++dColumn) {
                const int row = current.m_X + dRow, column = current.m_Y + dColumn;
                if ((dRow == 0 && dColumn == 0) || row < 0 || row >= gridYSize || column < 0 || column >= gridXSize) {
                    continue;
                }
                GStarNode& next = Node(row, column);
                if (next.m_IsBarrier || closed[next.Index()] || seen[next.Index()]) continue;
                next.HCost = GetDistanceNode(next, to);
                next.parent = &current;
                seen[next.Index()] = true;
                open.push_back(&next);
            }
        }
    }
}

void GStarMgr::GernaratePath(GStarNode& start, GStarNode& end) {
    resNodes.clear();
    // Parents from earlier searches are not cleared, and the start may still have one. The walk
    // therefore has to stop at the start itself. If both ends are the same tile, the path is
    // empty.
    for (GStarNode* node = &end; node && node != &start; node = node->parent) resNodes.push_back(node);
}

void GStarMgr::TestButtonClick() {
    if (!player || !target) return;
    const auto began = std::chrono::steady_clock::now();
    // The searches run one after another on the calling thread, which is held up until they are
    // done. The figure logged is the total in seconds: 0.25 would mean 0.25 milliseconds a search.
    for (int i = 0; i < timedSearches; ++i) FindPath(player->Position(), target->Position());
    const std::chrono::duration<double> took = std::chrono::steady_clock::now() - began;
    Log::Info("{}", took.count());
}

void pixeltest::OnFrame() {
    // A fixed amount each frame, whatever time has passed: at 60 frames a second it adds up to 6 a
    // second.
    GetTransform()->SetRotation(GetTransform()->Rotation() + spinPerFrame);
}

void pixeltest::CreateTestBox(Vector3 position, Color colour, Vector3 scale) {
    const Ref<SceneObject> box = ObjPool::Dequeue(testBoxPath);
    if (!box) return;
    // Place, scale and colour are set before the box is activated, so it does not appear with
    // those of its last use.
    box->GetTransform()->SetPosition(position);
    box->GetTransform()->SetLocalScale(scale);
    if (const auto sprite = box->GetComponentInChildren<SpriteRenderer>()) sprite->SetColor(colour);
    box->SetActive(true);
    Tweens::DelayedCall(testBoxSeconds,
                        [box] {
                            // The box may be gone by the time the call runs. It has to return
                            // under the path it was taken from.
                            if (box) ObjPool::Enqueue(testBoxPath, box);
                        })
        .Unscaled()
        .SetTarget(box);
}
