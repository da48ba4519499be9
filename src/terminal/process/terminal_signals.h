// The signals of a program of the set on a terminal. Every signal whose default action ends the
// process, a crash included, gives the terminal back first and then ends the process by that
// same signal, so that the parent sees what happened (the shell's 130 for SIGINT, a core dump for
// a crash). A resize, a stop (SIGTSTP, SIGTTIN, SIGTTOU) and a resume only wake the key wait,
// through a pipe. Ctrl-C and
// Ctrl-Z, which raw mode turns into bytes, do to the job what the terminal would have done.
#pragma once

namespace zewp::terminal::signals {

// Catches them all but those ignored when the program started (as under nohup), which stay
// ignored. Call once, after the restore bytes are set.
void Install();

// Readable when a resize, a stop or a resume has come; -1 when no pipe could be made.
int WakeFd();
struct Arrived {
  bool resized = false;
  bool stop = false;
  bool resumed = false;
};
// What has come since the last call; never waits.
Arrived TakeArrived();

// The caught signals held back across a hand-over: a blocked signal stays pending across execve,
// and the next program lets it in once its own handlers are installed.
void BlockCaught();
void UnblockCaught();

// Stops the process, with whole_job its whole process group (the job, as a Ctrl-Z in cooked mode
// stops it), and returns once it is continued. The terminal is given back before.
void Stop(bool whole_job);
// Ctrl-C: SIGINT to the whole job, as a Ctrl-C in cooked mode; this process ends by it. The
// terminal is given back before.
[[noreturn]] void InterruptJob();

}  // namespace zewp::terminal::signals
