#pragma once
// Work on many items spread over worker threads, one item at a time per worker, with the
// results handed back on the calling thread in the items' order, each as soon as it and every
// one before it are done. What the caller prints is therefore the same for any number of
// workers.
#include <algorithm>
#include <condition_variable>
#include <functional>
#include <mutex>
#include <optional>
#include <thread>
#include <vector>

namespace barwick::cli {

// work must not throw; it runs on the worker threads. report runs on the calling thread.
template <typename Result>
void ForEachInOrder(int count, int workers, const std::function<Result(int)>& work,
                    const std::function<void(int, const Result&)>& report) {
    std::vector<std::optional<Result>> results(std::size_t(std::max(count, 0)));
    std::mutex mutex;
    std::condition_variable done;
    int next = 0;
    const auto worker = [&] {
        for (;;) {
            int item;
            {
                const std::lock_guard lock(mutex);
                if (next >= count) return;
                item = next++;
            }
            Result result = work(item);
            {
                const std::lock_guard lock(mutex);
                results[std::size_t(item)] = std::move(result);
            }
            done.notify_one();
        }
    };
    std::vector<std::jthread> threads;
    for (int i = 0; i < std::clamp(workers, 1, std::max(count, 1)); ++i)
        threads.emplace_back(worker);
    for (int item = 0; item < count; ++item) {
        std::unique_lock lock(mutex);
        done.wait(lock, [&] { return results[std::size_t(item)].has_value(); });
        const Result result = std::move(*results[std::size_t(item)]);
        lock.unlock();
        report(item, result);
    }
}

}  // namespace barwick::cli
