#pragma once

namespace ok {

// Makes the standard output and error reach the console the program was
// started from. The Windows program is a windowed one, with no console of
// its own: it writes where its output was sent, else to its parent's
// console. Elsewhere they are there already.
void reach_the_console();

}  // namespace ok
