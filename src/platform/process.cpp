#include "platform/process.h"

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <cerrno>

#include "platform/sigpipe_guard.h"
#include "platform/system_error.h"
#include "platform/unique_fd.h"

extern char** environ;

namespace quorvex {
namespace {

// A close-on-exec descriptor numbered 3 or above, so that placing it on 0 or 1 in the
// child never meets a descriptor that is already there.
UniqueFd aboveStandard(int fd) {
  if (fd > 2) return UniqueFd(fd);
  int moved = ::fcntl(fd, F_DUPFD_CLOEXEC, 3);
  int err = errno;
  ::close(fd);
  if (moved < 0) failSystem("pipe", err);
  return UniqueFd(moved);
}

struct Pipe {
  UniqueFd read;
  UniqueFd write;
};

Pipe makePipe() {
  std::array<int, 2> ends{};
  if (::pipe2(ends.data(), O_CLOEXEC) != 0) failSystem("pipe", errno);
  UniqueFd read = aboveStandard(ends[0]);
  UniqueFd write = aboveStandard(ends[1]);
  return {std::move(read), std::move(write)};
}

void setNonBlocking(int fd) {
  int flags = ::fcntl(fd, F_GETFL);
  if (flags < 0 || ::fcntl(fd, F_SETFL, flags | O_NONBLOCK) < 0) failSystem("fcntl", errno);
}

class SpawnSetup {
 public:
  SpawnSetup(int stdinFd, int stdoutFd) {
    posix_spawn_file_actions_init(&actions_);
    posix_spawnattr_init(&attributes_);
    posix_spawn_file_actions_adddup2(&actions_, stdinFd, STDIN_FILENO);
    posix_spawn_file_actions_adddup2(&actions_, stdoutFd, STDOUT_FILENO);
    // The child gets the default SIGPIPE behaviour whatever this process does with it.
    sigset_t defaults;
    sigemptyset(&defaults);
    sigaddset(&defaults, SIGPIPE);
    posix_spawnattr_setsigdefault(&attributes_, &defaults);
    posix_spawnattr_setflags(&attributes_, POSIX_SPAWN_SETSIGDEF);
  }
  ~SpawnSetup() {
    posix_spawn_file_actions_destroy(&actions_);
    posix_spawnattr_destroy(&attributes_);
  }
  SpawnSetup(const SpawnSetup&) = delete;
  SpawnSetup& operator=(const SpawnSetup&) = delete;
  const posix_spawn_file_actions_t* actions() const { return &actions_; }
  const posix_spawnattr_t* attributes() const { return &attributes_; }

 private:
  posix_spawn_file_actions_t actions_;
  posix_spawnattr_t attributes_;
};

int waitForExit(pid_t pid) {
  int status = 0;
  while (::waitpid(pid, &status, 0) < 0) {
    if (errno != EINTR) failSystem("waitForProcess", errno);
  }
  if (WIFSIGNALED(status)) return -WTERMSIG(status);
  return WEXITSTATUS(status);
}

// Ends a child that is left behind when talking to it failed.
class ChildReaper {
 public:
  explicit ChildReaper(pid_t pid) : pid_(pid) {}
  ~ChildReaper() {
    if (pid_ <= 0) return;
    ::kill(pid_, SIGKILL);
    int status = 0;
    while (::waitpid(pid_, &status, 0) < 0 && errno == EINTR) {
    }
  }
  ChildReaper(const ChildReaper&) = delete;
  ChildReaper& operator=(const ChildReaper&) = delete;
  pid_t release() { return std::exchange(pid_, 0); }

 private:
  pid_t pid_;
};

// Writes INPUT to toChild and reads fromChild to its end, both at once.
std::string exchange(UniqueFd toChild, UniqueFd fromChild, std::string_view input) {
  SigpipeGuard guard;
  std::string output;
  if (input.empty()) toChild.reset();
  if (toChild.valid()) setNonBlocking(toChild.get());
  setNonBlocking(fromChild.get());
  std::array<char, 65536> buffer;  // unfilled: read() writes what is used
  while (toChild.valid() || fromChild.valid()) {
    std::array<pollfd, 2> watched{};
    nfds_t count = 0;
    if (fromChild.valid()) watched[count++] = pollfd{fromChild.get(), POLLIN, 0};
    if (toChild.valid()) watched[count++] = pollfd{toChild.get(), POLLOUT, 0};
    if (::poll(watched.data(), count, -1) < 0) {
      if (errno == EINTR) continue;
      failSystem("poll", errno);
    }
    for (nfds_t i = 0; i < count; ++i) {
      if (watched[i].revents == 0) continue;
      if (watched[i].fd == fromChild.get()) {
        ssize_t got = ::read(fromChild.get(), buffer.data(), buffer.size());
        if (got > 0) {
          output.append(buffer.data(), static_cast<std::size_t>(got));
        } else if (got == 0) {
          fromChild.reset();
        } else if (errno != EINTR && errno != EAGAIN) {
          failSystem("hGetContents", errno);
        }
      } else {
        ssize_t put = ::write(toChild.get(), input.data(), input.size());
        if (put >= 0) {
          input.remove_prefix(static_cast<std::size_t>(put));
          if (input.empty()) toChild.reset();
        } else if (errno == EPIPE) {
          toChild.reset();  // the child stopped reading: its exit status tells
        } else if (errno != EINTR && errno != EAGAIN) {
          failSystem("hPutStr", errno);
        }
      }
    }
  }
  return output;
}

}  // namespace

ProcessOutcome readProcess(const std::string& program, std::string_view input) {
  Pipe toChild = makePipe();
  Pipe fromChild = makePipe();
  pid_t pid = 0;
  {
    SpawnSetup setup(toChild.read.get(), fromChild.write.get());
    char* argv[] = {const_cast<char*>(program.c_str()), nullptr};
    int err = ::posix_spawnp(&pid, program.c_str(), setup.actions(), setup.attributes(), argv, environ);
    if (err != 0) return ProcessStartFailure{err};
  }
  // Only the child keeps these ends, so end of file and broken pipes reach us.
  toChild.read.reset();
  fromChild.write.reset();
  ChildReaper reaper(pid);
  std::string output = exchange(std::move(toChild.write), std::move(fromChild.read), input);
  return ProcessExit{waitForExit(reaper.release()), std::move(output)};
}

}  // namespace quorvex
