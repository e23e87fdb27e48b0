#pragma once

namespace ok {

// Makes the standard output and error reach the console the program was
// started from. The Windows program is a windowed one, with no console of
// its own: it writes where its output was sent, else to its parent's
// console. Elsewhere they are there already.
void reach_the_console();

// Opens the null device on each of the standard descriptors (0, 1, 2) that
// the program was started without, first of all: a file opened later would
// otherwise take that number, and what reads the standard input (a
// password) would read it, what writes the standard output write into it.
void keep_standard_descriptors_taken();

}  // namespace ok
