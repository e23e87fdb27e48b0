/*
 * Counts the detached threads still at work; the count rises before the thread starts, so a task
 * shows as running at once.
 */
#include "background_task.h"

#include <atomic>
#include <thread>

namespace ok {
namespace {

std::atomic<int> running_tasks{0};

}  // namespace

void start_background_task(std::function<void()> work) {
    running_tasks.fetch_add(1);
    std::thread([work = std::move(work)] {
        work();
        running_tasks.fetch_sub(1);
    }).detach();
}

bool background_task_running() { return running_tasks.load() > 0; }

}  // namespace ok
