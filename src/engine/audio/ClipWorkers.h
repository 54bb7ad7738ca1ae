#pragma once

#include <condition_variable>
#include <deque>
#include <functional>
#include <future>
#include <mutex>
#include <thread>
#include <vector>

#include "engine/audio/AudioClipData.h"

namespace engine {

// Worker threads that make clips' samples off the frame, in the order they are asked for.
// Jobs not begun when the workers go are dropped (their futures then hold a broken promise);
// the one in hand is finished first.
class ClipWorkers {
public:
    explicit ClipWorkers(unsigned threads);
    ~ClipWorkers();
    ClipWorkers(const ClipWorkers&) = delete;
    ClipWorkers& operator=(const ClipWorkers&) = delete;

    std::shared_future<AudioClipData> submit(std::function<AudioClipData()> make);

private:
    void work();

    std::mutex mutex_;
    std::condition_variable wake_;
    std::deque<std::packaged_task<AudioClipData()>> queue_;
    bool stopping_ = false;
    std::vector<std::thread> threads_;  // last: they start once the rest is made
};

}  // namespace engine
