// How a program run by an end-to-end test ended: still running, exited with a code, or killed by
// a signal. Comparable and printable, so that a test reads
//   EXPECT_EQ(session.WaitForExit(), ExitStatus::Exited(127));
#pragma once

#include <ostream>
#include <string>

namespace zewp::e2e {

class ExitStatus {
 public:
  static ExitStatus Running() { return ExitStatus(Kind::kRunning, 0); }
  static ExitStatus Exited(int code) { return ExitStatus(Kind::kExited, code); }
  static ExitStatus Signalled(int signal) { return ExitStatus(Kind::kSignalled, signal); }
  // From a status of waitpid.
  static ExitStatus FromWaitStatus(int wait_status);

  bool running() const { return kind_ == Kind::kRunning; }
  bool exited() const { return kind_ == Kind::kExited; }
  bool signalled() const { return kind_ == Kind::kSignalled; }
  int code() const { return kind_ == Kind::kExited ? value_ : -1; }
  int signal() const { return kind_ == Kind::kSignalled ? value_ : 0; }

  // "still running", "exit 0", "signal 9 (Killed)".
  std::string Describe() const;

  friend bool operator==(const ExitStatus&, const ExitStatus&) = default;
  friend std::ostream& operator<<(std::ostream& out, const ExitStatus& status) { return out << status.Describe(); }

 private:
  enum class Kind { kRunning, kExited, kSignalled };
  ExitStatus(Kind kind, int value) : kind_(kind), value_(value) {}

  Kind kind_;
  int value_;
};

}  // namespace zewp::e2e
