#include "terminal/write_all.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <unistd.h>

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

}  // namespace
}  // namespace zewp::terminal
