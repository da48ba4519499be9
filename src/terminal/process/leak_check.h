// The sanitizer build's leak check for the ways out through a signal, which skip the check that
// runs at exit. Nothing in other builds.
#pragma once

namespace zewp::terminal {

// Reports the leaks, if any, and then ends the program as the check at exit does (with the leak
// sanitizer's exit status); returns when there are none, or at once when exit() has begun, whose
// own check a signal has come in the middle of.
void CheckLeaksBeforeEnding();

}  // namespace zewp::terminal
