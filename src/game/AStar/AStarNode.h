// One cell of the path grid. Its place and barrier flag never change; the rest is the scratch of the running search,
// which only the path worker touches.
#pragma once

#include "engine/base/Math.h"

class AStarNode {
public:
    AStarNode(int x, int y, Vector3 worldPos, bool isBarrier, int index)
        : m_Index(index), m_X(x), m_Y(y), m_WorldPos(worldPos), m_IsBarrier(isBarrier) {}

    int Index() const { return m_Index; }
    int Index_X() const { return m_X; }
    int Index_Y() const { return m_Y; }
    Vector3 WorldPos() const { return m_WorldPos; }
    bool IsBarrier() const { return m_IsBarrier; }
    int FCost() const { return GCost + HCost; }

    int GCost = 0;  // From the start.
    int HCost = 0;  // Estimated, to the target.
    const AStarNode* parent = nullptr;
    int openSlot = 0;
    bool closed = false;

    bool InInnerArea = false;

private:
    int m_Index;
    int m_X, m_Y;
    Vector3 m_WorldPos;
    bool m_IsBarrier;
};
