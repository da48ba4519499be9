#include "exit_status.h"

#include <sys/wait.h>

#include <cstring>

namespace zewp::e2e {

ExitStatus ExitStatus::FromWaitStatus(int wait_status) {
  if (WIFEXITED(wait_status)) return Exited(WEXITSTATUS(wait_status));
  if (WIFSIGNALED(wait_status)) return Signalled(WTERMSIG(wait_status));
  return Running();  // stopped or continued: it has not ended
}

std::string ExitStatus::Describe() const {
  switch (kind_) {
    case Kind::kRunning:
      return "still running";
    case Kind::kExited:
      return "exit " + std::to_string(value_);
    case Kind::kSignalled:
      return "signal " + std::to_string(value_) + " (" + strsignal(value_) + ")";
  }
  return "?";
}

}  // namespace zewp::e2e
