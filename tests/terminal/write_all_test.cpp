#include "terminal/output/write_all.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <chrono>
#include <string>
#include <thread>

namespace zewp::terminal {
namespace {

TEST(WriteAll, EveryByteReachesAReaderAndAFullDeviceIsAFailure) {
  int ends[2];
  ASSERT_EQ(pipe(ends), 0);
  // More than a pipe holds, so the writer waits on the reader.
  std::string bytes(300000, 'x');
  for (std::size_t i = 0; i < bytes.size(); i += 997) bytes[i] = static_cast<char>('a' + i % 26);
  std::string read_back;
  std::thread reader([&] {
    char buffer[4096];
    ssize_t count;
    while ((count = read(ends[0], buffer, sizeof buffer)) > 0)
      read_back.append(buffer, static_cast<std::size_t>(count));
  });
  EXPECT_TRUE(WriteAll(ends[1], bytes));
  close(ends[1]);
  reader.join();
  close(ends[0]);
  EXPECT_EQ(read_back, bytes);

  const int full = open("/dev/full", O_WRONLY);
  ASSERT_GE(full, 0);
  EXPECT_FALSE(WriteAll(full, "\x1b[?1049l"));
  close(full);
}

// Bytes that fill a pipe, with a reader that starts only after a while and then reads them all.
class SlowReader {
 public:
  explicit SlowReader(int fd) : fd_(fd) {
    thread_ = std::thread([this] {
      std::this_thread::sleep_for(std::chrono::milliseconds(100));
      char buffer[4096];
      ssize_t count;
      while ((count = read(fd_, buffer, sizeof buffer)) != 0) {
        if (count > 0) read_back_.append(buffer, static_cast<std::size_t>(count));
      }
    });
  }
  std::string Join() {
    thread_.join();
    return read_back_;
  }

 private:
  int fd_;
  std::string read_back_;
  std::thread thread_;
};

TEST(WriteAll, ANonBlockingTerminalThatIsSlowToReadGetsEveryByte) {
  for (const bool with_patience : {false, true}) {
    SCOPED_TRACE(with_patience ? "with patience" : "without");
    int ends[2];
    ASSERT_EQ(pipe2(ends, O_NONBLOCK), 0);
    fcntl(ends[0], F_SETFL, 0);  // only the writer's side is non-blocking
    const std::string bytes(300000, 'y');
    SlowReader reader(ends[0]);
    EXPECT_TRUE(with_patience ? WriteAll(ends[1], bytes, 5000) : WriteAll(ends[1], bytes));
    close(ends[1]);
    EXPECT_EQ(reader.Join(), bytes);
    close(ends[0]);
  }
}

TEST(WriteAll, ATerminalThatNeverReadsHoldsTheRestoreBytesOnlySoLong) {
  for (const bool non_blocking : {false, true}) {
    SCOPED_TRACE(non_blocking ? "non-blocking" : "blocking");
    int ends[2];
    ASSERT_EQ(pipe(ends), 0);
    const int flags = non_blocking ? O_NONBLOCK : 0;
    fcntl(ends[1], F_SETFL, O_NONBLOCK);
    while (write(ends[1], "x", 1) == 1) {
    }  // full
    fcntl(ends[1], F_SETFL, flags);
    const auto start = std::chrono::steady_clock::now();
    EXPECT_FALSE(WriteAllWithin(ends[1], "\x1b[?1049l\x1b[?25h", 200));
    const auto waited = std::chrono::steady_clock::now() - start;
    EXPECT_GE(waited, std::chrono::milliseconds(190));
    EXPECT_LT(waited, std::chrono::milliseconds(2000));
    // The file's mode as it was, for the shell that shares it.
    EXPECT_EQ(fcntl(ends[1], F_GETFL) & O_NONBLOCK, flags);
    close(ends[0]);
    close(ends[1]);
  }
}

}  // namespace
}  // namespace zewp::terminal
