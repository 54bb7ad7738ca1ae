/*
 * Checks that a single background worker makes clips in the order they were submitted, and what
 * becomes of running and queued jobs when the workers are destroyed. A submitted job hands back a
 * shared future; promises in the second test fix the interleaving, so its outcome does not hang on
 * timing.
 */
#include <gtest/gtest.h>

#include <future>
#include <memory>
#include <mutex>
#include <vector>

#include "engine/audio/ClipWorkers.h"

namespace {

engine::AudioClipData clipOf(std::int16_t sample) {
    engine::AudioClipData clip;
    clip.samples = {sample};
    return clip;
}

TEST(ClipWorkers, OneWorkerMakesTheClipsInTheOrderAsked) {
    std::mutex mutex;
    std::vector<int> made;
    std::vector<std::shared_future<engine::AudioClipData>> results;
    {
        engine::ClipWorkers workers(1);
        for (int i = 0; i < 5; ++i) {
            results.push_back(workers.submit([&, i] {
                std::lock_guard lock(mutex);
                made.push_back(i);
                return clipOf(static_cast<std::int16_t>(i));
            }));
        }
        // The jobs must all be done before made is read below without the lock.
        for (auto& result : results) result.wait();
    }
    EXPECT_EQ(made, (std::vector<int>{0, 1, 2, 3, 4}));
    EXPECT_EQ(results[3].get().samples, std::vector<std::int16_t>{3});
}

// Going away, the workers finish the clip in hand and drop the rest: nothing waiting on them
// hangs.
TEST(ClipWorkers, GoingAwayFinishesTheClipInHandAndDropsTheRest) {
    std::promise<void> begun;
    std::promise<void> release;
    std::shared_future<engine::AudioClipData> inHand;
    std::shared_future<engine::AudioClipData> queued;
    std::thread leaving;
    {
        auto workers = std::make_unique<engine::ClipWorkers>(1);
        inHand = workers->submit([&] {
            begun.set_value();
            release.get_future().wait();
            return clipOf(7);
        });
        queued = workers->submit([] { return clipOf(8); });
        // The first job must be running before the workers go, or it could be dropped as well.
        begun.get_future().wait();
        // Destruction waits for the job in hand, and only this test thread can release that job,
        // so the workers are destroyed on another thread.
        leaving = std::thread([w = std::move(workers)]() mutable { w.reset(); });
    }
    // The queued clip is dropped while the first one is still being made.
    EXPECT_THROW(queued.get(), std::future_error);
    release.set_value();
    leaving.join();
    EXPECT_EQ(inHand.get().samples, std::vector<std::int16_t>{7});
}

}  // namespace
