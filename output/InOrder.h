#pragma once
// Work on many items spread over worker threads, one item at a time per worker, with the
// results handed back on the calling thread in the items' order, each as soon as it and every
// one before it are done. What the caller does with them is therefore the same for any number
// of workers. Workers run at most a few items ahead of the last one handed back, so that the
// results waiting for their turn stay few.
#include <algorithm>
#include <condition_variable>
#include <exception>
#include <functional>
#include <mutex>
#include <optional>
#include <thread>
#include <vector>

namespace barwick {

inline int EveryCore() {
    return int(std::max(1u, std::thread::hardware_concurrency()));
}

// work runs on the worker threads, or on the calling thread when there is one worker; report
// runs on the calling thread. An exception from either reaches the caller in the item's turn:
// the workers then finish the items they hold and take no more.
template <typename Result>
void ForEachInOrder(int count, int workers, const std::function<Result(int)>& work,
                    const std::function<void(int, const Result&)>& report) {
    workers = std::clamp(workers, 1, std::max(count, 1));
    if (workers == 1) {
        for (int item = 0; item < count; ++item) report(item, work(item));
        return;
    }
    struct Outcome {
        std::optional<Result> result;
        std::exception_ptr error;
    };
    std::vector<std::optional<Outcome>> outcomes(std::size_t(std::max(count, 0)));
    std::mutex mutex;
    std::condition_variable changed;
    int next = 0;
    int reported = 0;
    const int ahead = 2 * workers;
    const auto worker = [&] {
        for (;;) {
            int item;
            {
                std::unique_lock lock(mutex);
                changed.wait(lock, [&] { return next >= count || next < reported + ahead; });
                if (next >= count) return;
                item = next++;
            }
            Outcome outcome;
            try {
                outcome.result = work(item);
            } catch (...) {
                outcome.error = std::current_exception();
            }
            {
                const std::lock_guard lock(mutex);
                outcomes[std::size_t(item)] = std::move(outcome);
            }
            changed.notify_all();
        }
    };
    std::vector<std::jthread> threads;
    try {
        for (int i = 0; i < workers; ++i) threads.emplace_back(worker);
        for (int item = 0; item < count; ++item) {
            std::unique_lock lock(mutex);
            changed.wait(lock, [&] { return outcomes[std::size_t(item)].has_value(); });
            const Outcome outcome = std::move(*outcomes[std::size_t(item)]);
            outcomes[std::size_t(item)].reset();
            reported = item + 1;
            lock.unlock();
            changed.notify_all();
            if (outcome.error) std::rethrow_exception(outcome.error);
            report(item, *outcome.result);
        }
    } catch (...) {
        {
            const std::lock_guard lock(mutex);
            next = count;
        }
        changed.notify_all();
        throw;  // the threads are joined on the way out
    }
}

}  // namespace barwick
