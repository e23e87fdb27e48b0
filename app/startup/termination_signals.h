#pragma once

namespace ok {

// Closes every window, as a click on its close button would, when the
// program is asked to end (SIGTERM, SIGINT, SIGHUP on Linux: a logout, a
// Ctrl+C in a terminal): an extraction under way stops cleanly instead of
// leaving a file cut short. Call once, after the application object exists.
// Windows ends a windowed program by closing its windows already.
void close_windows_on_termination_signals();

}  // namespace ok
