#include "engine/audio/ClipWorkers.h"

#include <algorithm>

#ifdef __linux__
#include <sys/resource.h>
#endif
#ifdef __GLIBC__
#include <malloc.h>
#endif

namespace engine {

ClipWorkers::ClipWorkers(unsigned threads) {
    for (unsigned i = 0; i < std::max(1u, threads); ++i) threads_.emplace_back([this] { work(); });
}

ClipWorkers::~ClipWorkers() {
    {
        std::lock_guard lock(mutex_);
        stopping_ = true;
        queue_.clear();
    }
    wake_.notify_all();
    for (std::thread& thread : threads_) thread.join();
}

std::shared_future<AudioClipData> ClipWorkers::submit(std::function<AudioClipData()> make) {
    std::packaged_task<AudioClipData()> task(std::move(make));
    std::shared_future<AudioClipData> result = task.get_future().share();
    {
        std::lock_guard lock(mutex_);
        queue_.push_back(std::move(task));
    }
    wake_.notify_one();
    return result;
}

void ClipWorkers::work() {
#ifdef __linux__
    // Below the frame loop: a clip may come a little later, a frame must not. (On Linux a
    // thread has a nice value of its own.)
    setpriority(PRIO_PROCESS, 0, 10);
#endif
    for (;;) {
        std::packaged_task<AudioClipData()> task;
        {
            std::unique_lock lock(mutex_);
            wake_.wait(lock, [this] { return stopping_ || !queue_.empty(); });
            if (stopping_) return;
            task = std::move(queue_.front());
            queue_.pop_front();
        }
        task();
#ifdef __GLIBC__
        // A clip's scratch is freed into this thread's own heap, which keeps it resident until
        // trimmed: hand it back now rather than carry it for the run.
        malloc_trim(0);
#endif
    }
}

}  // namespace engine
