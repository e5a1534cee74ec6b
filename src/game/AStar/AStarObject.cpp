/*
 * Ties the path service to the scene: frames drive delivery, and destruction stops the worker.
 */
#include "game/AStar/AStarObject.h"

#include "game/AStar/AStarMgr.h"

REGISTER_COMPONENT(AStarObject);

void AStarObject::OnFrame() {
    AStarMgr::GMsgDispatch();
}

void AStarObject::OnDestroy() {
    AStarMgr::Instance().StopWorker();
}
