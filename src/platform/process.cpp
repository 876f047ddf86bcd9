#include "platform/process.h"

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <utility>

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
void killAndReap(pid_t pid) {
  if (pid <= 0) return;
  ::kill(pid, SIGKILL);
  int status = 0;
  while (::waitpid(pid, &status, 0) < 0 && errno == EINTR) {
  }
}

// The system's handle on a child's exit, where there is one (Linux 5.3 and later): a
// descriptor that polls readable once the child has exited.
UniqueFd exitHandle(pid_t pid) {
#if defined(SYS_pidfd_open)
  long fd = ::syscall(SYS_pidfd_open, pid, 0);
  if (fd >= 0) return UniqueFd(static_cast<int>(fd));
#else
  (void)pid;
#endif
  return UniqueFd();
}

constexpr std::size_t kReadSize = 65536;

}  // namespace

ProcessStart RunningProcess::start(const std::string& program, std::string input) {
  Pipe toChild = makePipe();
  Pipe fromChild = makePipe();
  // Room for all of a dump (where the system allows), so the program rarely waits for a
  // reader that takes its output in batches.
  ::fcntl(fromChild.read.get(), F_SETPIPE_SZ, 1 << 20);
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
  return RunningProcess(pid, std::move(toChild.write), std::move(fromChild.read), exitHandle(pid), std::move(input));
}

RunningProcess::RunningProcess(int pid, UniqueFd toChild, UniqueFd fromChild, UniqueFd exitFd, std::string input)
    : pid_(pid),
      toChild_(std::move(toChild)),
      fromChild_(std::move(fromChild)),
      exitFd_(std::move(exitFd)),
      input_(std::move(input)) {
  if (input_.empty()) toChild_.reset();
  if (toChild_.valid()) setNonBlocking(toChild_.get());
  setNonBlocking(fromChild_.get());
}

RunningProcess::RunningProcess(RunningProcess&& other) noexcept
    : pid_(std::exchange(other.pid_, 0)),
      toChild_(std::move(other.toChild_)),
      fromChild_(std::move(other.fromChild_)),
      exitFd_(std::move(other.exitFd_)),
      exited_(other.exited_),
      input_(std::move(other.input_)),
      written_(other.written_) {}

RunningProcess::~RunningProcess() {
  toChild_.reset();
  fromChild_.reset();
  killAndReap(pid_);
}

std::size_t RunningProcess::exchangeOnce(std::span<char> room) {
  SigpipeGuard guard;
  std::array<pollfd, 2> watched{};
  nfds_t count = 0;
  if (fromChild_.valid()) watched[count++] = pollfd{fromChild_.get(), POLLIN, 0};
  watched[count++] = pollfd{toChild_.get(), POLLOUT, 0};
  if (::poll(watched.data(), count, -1) < 0) {
    if (errno == EINTR) return 0;
    failSystem("poll", errno);
  }
  std::size_t read = 0;
  for (nfds_t i = 0; i < count; ++i) {
    if (watched[i].revents == 0) continue;
    if (watched[i].fd == fromChild_.get()) {
      read += drain(room);
      continue;
    }
    std::string_view left = std::string_view(input_).substr(written_);
    ssize_t put = ::write(toChild_.get(), left.data(), left.size());
    if (put >= 0) {
      written_ += static_cast<std::size_t>(put);
      if (written_ == input_.size()) toChild_.reset();
    } else if (errno == EPIPE) {
      toChild_.reset();  // the child stopped reading: its exit status tells
    } else if (errno != EINTR && errno != EAGAIN) {
      failSystem("hPutStr", errno);
    }
  }
  if (!toChild_.valid()) std::string().swap(input_);
  return read;
}

std::size_t RunningProcess::drain(std::span<char> room) {
  std::size_t read = 0;
  while (fromChild_.valid() && read < room.size()) {
    ssize_t got = ::read(fromChild_.get(), room.data() + read, room.size() - read);
    if (got > 0) {
      read += static_cast<std::size_t>(got);
    } else if (got == 0) {
      fromChild_.reset();
    } else if (errno == EAGAIN) {
      break;
    } else if (errno != EINTR) {
      failSystem("hGetContents", errno);
    }
  }
  return read;
}

void RunningProcess::pause() {
  // Before the exit: a millisecond, cut short when the exit handle tells of the exit (without
  // a handle the descriptor is -1, which poll passes over: a plain sleep). After the exit only
  // what the child left in the pipe (or a descendant still writes) is to come: wait for it.
  pollfd watched{exited_ ? fromChild_.get() : exitFd_.get(), POLLIN, 0};
  int ready = ::poll(&watched, 1, exited_ ? -1 : 1);
  if (ready < 0 && errno != EINTR) failSystem("poll", errno);
  if (ready > 0) exited_ = true;
}

std::size_t RunningProcess::readSome(std::span<char> room) {
  while (toChild_.valid()) {
    if (std::size_t read = exchangeOnce(room)) return read;
  }
  while (fromChild_.valid()) {
    if (std::size_t read = drain(room)) return read;
    if (fromChild_.valid()) pause();
  }
  return 0;
}

bool RunningProcess::readSome(std::string& out) {
  std::array<char, kReadSize> buffer;  // unfilled: read() writes what is used
  std::size_t read = readSome(std::span<char>(buffer));
  if (read == 0) return false;
  out.append(buffer.data(), read);
  // What else is there already comes too.
  while (read == buffer.size() && (read = drain(buffer)) != 0) out.append(buffer.data(), read);
  return true;
}

int RunningProcess::finish(std::string& rest) {
  while (readSome(rest)) {
  }
  int status = waitForExit(pid_);
  pid_ = 0;
  return status;
}

ProcessOutcome readProcess(const std::string& program, std::string_view input) {
  ProcessStart started = RunningProcess::start(program, std::string(input));
  if (auto* failure = std::get_if<ProcessStartFailure>(&started)) return *failure;
  std::string output;
  int status = std::get<RunningProcess>(started).finish(output);
  return ProcessExit{status, std::move(output)};
}

}  // namespace quorvex
