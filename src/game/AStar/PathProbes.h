// Components for a developer's scene that try out the path search. No scene of the game carries them.
#pragma once

#include "engine/scene/SceneObject.h"

// Floods the path service with requests.
class AStarTest : public Component {
public:
    static void Describe(Fields<AStarTest>& fields);

    // Ten thousand searches from `player` to `target`, with nobody to hear the answers.
    void TestButtonClick();

    int gridXSize = 0, gridYSize = 0;
    float nodeWidth = 0, nodeHeight = 0;
    Vector2 oriPosition{};
    Ref<SceneObject> gridItem, barrierTrans;
    Ref<Transform> player, target;

private:
    void OnFirstFrame() override;
};

// A cell of GStarMgr's grid.
class GStarNode {
public:
    int FCost() const { return GCost + HCost; }
    int Index_X() const { return m_X; }
    int Index_Y() const { return m_Y; }
    int Index() const { return m_Index; }
    Vector2 Direction() const { return m_Direction; }
    void SetDirection(Vector2 value) { m_Direction = value; }
    bool IsBarrier() const { return m_IsBarrier; }

    int m_Index = 0;
    int GCost = 0;
    int HCost = 0;
    int m_X = 0;  // The row.
    int m_Y = 0;  // The column.
    Vector2 m_Direction{};
    Vector3 m_WorldPos{};
    GStarNode* parent = nullptr;
    bool m_IsBarrier = false;
};

// Lays a chequered grid of tiles, reddens those on a collider, and every frame paints black a greedy path from
// `player` to `target`. The grid is taken to be centred on the world's origin when a position is looked up.
class GStarMgr : public Component {
public:
    static void Describe(Fields<GStarMgr>& fields);

    // A thousand searches, and the time they took.
    void TestButtonClick();
    void FindPath(Vector3 start, Vector3 target);
    void GernaratePath(GStarNode& start, GStarNode& end);
    GStarNode& GetNodeByPosition(Vector3 pos);
    static int GetDistanceNode(const GStarNode& a, const GStarNode& b);

    int gridXSize = 0, gridYSize = 0;
    float gridWidth = 0, gridHeight = 0;
    float nodeWidth = 0, nodeHeight = 0;
    Vector2 oriPosition{};
    Ref<SceneObject> gridItem, barrierTrans;
    Ref<Transform> player, target;

    std::vector<GStarNode> gStarNodes;  // By row, then column.
    std::vector<Ref<Transform>> gStarTrans;
    std::vector<GStarNode*> resNodes;  // The last path, from the target back, without the start.

private:
    void OnFirstFrame() override;
    void OnFrame() override;
    GStarNode& Node(int row, int column) { return gStarNodes[row * gridXSize + column]; }
    void Paint(int index, Color color);
};

// Spins its object, and can flash a marker box.
class pixeltest : public Component {
public:
    // A box from the pool "prefabs/astartestbox" that shows for a second.
    static void CreateTestBox(Vector3 position, Color colour, Vector3 scale);

    std::vector<Vector3> sd;

private:
    void OnFrame() override;
};
