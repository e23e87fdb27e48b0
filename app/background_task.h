#pragma once

#include <functional>

namespace ok {

// Runs work on a detached background thread that never keeps the program
// alive: when the last window closes while work is still running, the
// program ends at once, leaving what was written.
void start_background_task(std::function<void()> work);

// True while any background task has not returned.
bool background_task_running();

}  // namespace ok
