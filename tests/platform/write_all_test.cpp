/*
 * Tests writeAll, which writes a whole string to a descriptor and returns a WriteStatus: Written,
 * or BrokenPipe when no reader is left. Other write errors throw a Failure whose message is the
 * given operation text, then describeError's text. describeError joins a kind word from errorKind
 * with the system's message in parentheses.
 */
#include "platform/write_all.h"

#include <fcntl.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <array>
#include <string>

#include "common/failure.h"
#include "platform/system_error.h"

namespace quorvex {
namespace {

TEST(WriteAll, WritesEverything) {
  std::array<int, 2> ends{};
  ASSERT_EQ(::pipe(ends.data()), 0);
  EXPECT_EQ(writeAll(ends[1], "some text", "test"), WriteStatus::Written);
  ::close(ends[1]);
  std::string got(32, '\0');
  got.resize(static_cast<std::size_t>(::read(ends[0], got.data(), got.size())));
  ::close(ends[0]);
  EXPECT_EQ(got, "some text");
}

TEST(WriteAll, ReaderGoneIsBrokenPipeAndNoSignal) {
  // With SIGPIPE at its default, a write to a pipe without reader would end this process.
  std::array<int, 2> ends{};
  ASSERT_EQ(::pipe(ends.data()), 0);
  ::close(ends[0]);
  // A write of 1 MiB and a later short write both report BrokenPipe rather than throwing.
  EXPECT_EQ(writeAll(ends[1], std::string(1 << 20, 'x'), "test"), WriteStatus::BrokenPipe);
  EXPECT_EQ(writeAll(ends[1], "again", "test"), WriteStatus::BrokenPipe);
  ::close(ends[1]);
  // The check requires that no SIGPIPE is left pending for this thread after the writes.
  sigset_t pending;
  sigpending(&pending);
  EXPECT_EQ(sigismember(&pending, SIGPIPE), 0);
}

TEST(WriteAll, OtherFailuresNameTheOperation) {
  int full = ::open("/dev/full", O_WRONLY);
  if (full < 0) GTEST_SKIP() << "no /dev/full here";
  try {
    writeAll(full, "text", "<stdout>: commitBuffer");
    ADD_FAILURE() << "writing to /dev/full succeeded";
  } catch (const Failure& failure) {
    // The message is the operation text, ": ", then describeError of the error. A failure with no
    // check site was thrown as a plain failure.
    EXPECT_EQ(failure.message(), "<stdout>: commitBuffer: resource exhausted (No space left on device)");
    EXPECT_FALSE(failure.site().has_value());
  }
  ::close(full);
}

TEST(SystemError, KindAndSystemText) {
  EXPECT_EQ(describeError(ENOENT), "does not exist (No such file or directory)");
  EXPECT_EQ(describeError(EACCES), "permission denied (Permission denied)");
  EXPECT_EQ(describeError(EPIPE), "resource vanished (Broken pipe)");
  // An errno with no kind of its own is described as "failed".
  EXPECT_EQ(errorKind(EDOM), "failed");
}

}  // namespace
}  // namespace quorvex
