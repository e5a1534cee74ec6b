// The game's one worker thread, with all that it shares with the main thread: the requests, the current grid and the
// results. It knows nothing of scenes. The lock is never held during a search, so the main thread never waits for one.
#pragma once

#include <any>
#include <atomic>
#include <deque>
#include <memory>
#include <mutex>
#include <string>
#include <thread>

#include "game/AStar/AStarBase.h"
#include "game/core/hub/Msg.h"

class AStarWorker {
public:
    // It may run after its requester is gone, so it captures a Ref.
    using PathCall = std::function<void(const AStarBase::Path&)>;

    struct AStarReq {
        Vector2 start{}, target{};
        PathCall call;
    };
    struct AStarRes {
        AStarBase::Path result;
        PathCall call;
    };
    struct GMessageStr {
        std::string name;
        std::any value;
    };

    // The name under which an AStarRes is queued.
    static constexpr std::string_view resultMessage = Msg::AstarRes.Name();

    ~AStarWorker();

    void Start();

    // The thread ends after its current batch; it is joined at destruction.
    void Stop() { threadWorking = false; }

    // Searches every waiting request on the calling thread: the worker's, or the main thread when none was started.
    void SearchQueued();

    void Request(AStarReq request);

    // A search that is running finishes on the grid that it began with.
    void SetGrid(std::shared_ptr<AStarBase> newGrid);

    void Post(GMessageStr message);
    std::vector<GMessageStr> TakeMessages();

private:
    void starFindPoll();

    std::mutex lockMsgObj;
    std::deque<AStarReq> resQue;
    std::shared_ptr<AStarBase> grid;
    std::vector<GMessageStr> messageStrs;

    std::atomic<bool> threadWorking = true;
    std::thread m_Thread;
};
