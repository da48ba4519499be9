// The main of every program of the set on a real terminal: the arguments, the state block from
// the environment, the terminal set up and given back, and the program's script.
#pragma once

#include <span>

#include "toolkit/program.h"

namespace zewp::terminal {

// Plays the program (its start-up, then its scenes, ending by a hand-over to another program of
// the set or the end of the program) and returns the exit status for main. Errors a user can
// meet are one line on stderr: 2 for a wrong argument, a malformed state block or an unusable
// terminal; 1 when the help or the version cannot be written.
int RunProgram(const toolkit::Program& program, std::span<const toolkit::Program> set, int argc, char** argv);

}  // namespace zewp::terminal
