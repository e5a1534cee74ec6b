// The path service. It keeps the current room's grid, hands requests to the worker thread, and delivers each path that
// was found on the main thread, through the hub. A request without a way gets no answer.
#pragma once

#include "game/AStar/AStarWorker.h"

class AStarMgr {
public:
    using AStarReq = AStarWorker::AStarReq;
    using AStarRes = AStarWorker::AStarRes;
    using GMessageStr = AStarWorker::GMessageStr;

    // At start-up; later calls do nothing. A repeatable run gets no thread: its searches are made just before their
    // delivery.
    static void AStarMgrInit();

    static AStarMgr& Instance();

    // Good until the next rebuild; it has no cells before the first.
    static const AStarBase& GetStarBase() { return *Instance().starBase01; }

    // On any thread. Listeners get an AStarRes as itself, and any other value as a std::any.
    static void EnqueueGMsg(std::string name, std::any value);

    // Delivers what is queued, in order.
    static void GMsgDispatch();

    void FindPath(AStarReq request) { worker.Request(std::move(request)); }

    // Rebuilds the grid from the colliders in the box whose lower left corner is `start`.
    void GridInit01(Vector2 start, Vector2 end);
    // Back to no cells, as before the first room, so that a new run asks nothing of the last one's rooms.
    static void Clear();

    void StopWorker() { worker.Stop(); }

private:
    std::shared_ptr<AStarBase> starBase01 = std::make_shared<AStarBase>();
    AStarWorker worker;
    bool started = false;
};
