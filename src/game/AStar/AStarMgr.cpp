/*
 * Carries a request to the worker and its answer back: the worker queues an AStarRes, GMsgDispatch
 * passes it to the hub, and DeliverPath, registered there at start-up, runs the requester's
 * callback if there is one. Rebuilding and clearing both replace the grid object instead of
 * changing it, because a search may still be reading the old one.
 */
#include "game/AStar/AStarMgr.h"

#include "engine/base/Application.h"
#include "engine/physics/Physics.h"
#include "game/core/ConstDefine.h"
#include "game/core/hub/MessageCenter.h"

namespace {

constexpr float cellSize = 0.1f;

void DeliverPath(const Boxed& message) {
    const auto found = message.As<AStarMgr::AStarRes>();
    if (found && found->call) found->call(found->result);
}

}  // namespace

AStarMgr& AStarMgr::Instance() {
    static AStarMgr instance;
    return instance;
}

void AStarMgr::AStarMgrInit() {
    // A second start would deliver every path twice.
    if (std::exchange(Instance().started, true)) return;
    if (!Application::Repeatable()) Instance().worker.Start();
    MessageCenter::RegisterOneResquest(AStarWorker::resultMessage, &DeliverPath);
}

void AStarMgr::EnqueueGMsg(std::string name, std::any value) {
    Instance().worker.Post({std::move(name), std::move(value)});
}

void AStarMgr::GMsgDispatch() {
    AStarWorker& worker = Instance().worker;
    if (Application::Repeatable()) worker.SearchQueued();
    // The queue is taken whole before delivery, so what a listener posts meanwhile waits for the
    // next call.
    for (const GMessageStr& message : worker.TakeMessages()) {
        const auto* found = std::any_cast<AStarRes>(&message.value);
        MessageCenter::MessageOneDispatch(message.name, found ? Boxed(*found) : Boxed(message.value));
    }
}

void AStarMgr::Clear() {
    AStarMgr& manager = Instance();
    manager.starBase01 = std::make_shared<AStarBase>();
    manager.worker.SetGrid(manager.starBase01);
}

void AStarMgr::GridInit01(Vector2 start, Vector2 end) {
    // Fractions of a cell are dropped: a box 1.25 wide gets 12 columns, and its last 0.05 has no
    // cell.
    const Vector2 cells = glm::abs(end - start) / cellSize;
    starBase01 = std::make_shared<AStarBase>();
    starBase01->GridInit(
        static_cast<int>(cells.x), static_cast<int>(cells.y), cellSize, cellSize, start,
        [](Vector2 center, Vector2 size) { return Physics::AnyInBox(center, size, ConstDefine::PathBarrierLayers); });
    // Handed over only once it is filled, so the worker never searches a half-built grid.
    worker.SetGrid(starBase01);
}
