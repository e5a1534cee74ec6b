/*
 * Polls the request queue on a thread of its own, or drains it on the caller's, and queues each
 * path found for the main thread to collect. One mutex guards both queues and the grid pointer.
 */
#include "game/AStar/AStarWorker.h"

#include <chrono>
#include <utility>

namespace {
constexpr std::chrono::milliseconds pollInterval(10);
}

// Stop must come first, or the join would wait for a loop that never ends.
AStarWorker::~AStarWorker() {
    Stop();
    if (m_Thread.joinable()) m_Thread.join();
}

void AStarWorker::Start() {
    if (!m_Thread.joinable()) m_Thread = std::thread(&AStarWorker::starFindPoll, this);
}

void AStarWorker::starFindPoll() {
    while (threadWorking) {
        SearchQueued();
        std::this_thread::sleep_for(pollInterval);
    }
}

void AStarWorker::SearchQueued() {
    for (;;) {
        std::unique_lock lock(lockMsgObj);
        if (resQue.empty()) return;
        AStarReq request = std::move(resQue.front());
        resQue.pop_front();
        // This copy keeps the grid alive if SetGrid replaces it during the search. The lock has to
        // be released before Post, which takes it again.
        const std::shared_ptr<AStarBase> searched = grid;
        lock.unlock();

        if (!searched) continue;
        if (auto path = searched->FindPath({request.start, 0}, {request.target, 0})) {
            Post({std::string(resultMessage), AStarRes{std::move(*path), std::move(request.call)}});
        }
    }
}

void AStarWorker::Request(AStarReq request) {
    const std::lock_guard lock(lockMsgObj);
    resQue.push_back(std::move(request));
}

void AStarWorker::SetGrid(std::shared_ptr<AStarBase> newGrid) {
    const std::lock_guard lock(lockMsgObj);
    // The old grid leaves in the parameter, which outlives the lock, so its cells are not freed
    // while the lock is held.
    grid.swap(newGrid);
}

void AStarWorker::Post(GMessageStr message) {
    const std::lock_guard lock(lockMsgObj);
    messageStrs.push_back(std::move(message));
}

std::vector<AStarWorker::GMessageStr> AStarWorker::TakeMessages() {
    const std::lock_guard lock(lockMsgObj);
    return std::exchange(messageStrs, {});
}
