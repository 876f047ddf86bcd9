#include "platform/large_stack.h"

#include <pthread.h>
#include <signal.h>
#include <sys/mman.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cstring>
#include <exception>
#include <memory>

namespace quorvex {
namespace {

// The guard at the low end of the stack: wide enough that no frame steps over it.
constexpr std::size_t kGuardBytes = std::size_t{1} << 20;
// The stack the fault handler runs on, since the overflowing one has no room left.
constexpr std::size_t kSignalStackBytes = std::size_t{256} << 10;

// The stack-overflow report, kept where the fault handler can write it as it is.
char overflowReport[1024] = "stack overflow\n";
std::atomic<std::size_t> overflowReportLength{std::strlen("stack overflow\n")};

// The guard of the stack in use, and the fault handlers it displaced.
std::atomic<char*> guardLow{nullptr};
std::atomic<char*> guardHigh{nullptr};
struct sigaction displacedSegv;
struct sigaction displacedBus;

// A fault in the guard is the work running off its stack: the report, and the end of the
// process. Any other fault goes to the handler that was there before (the default one, or a
// sanitizer's), which takes it when the faulting instruction runs again.
void onFault(int signal, siginfo_t* info, void*) {
  char* address = static_cast<char*>(info->si_addr);
  if (address >= guardLow.load() && address < guardHigh.load()) {
    ssize_t ignored = ::write(STDERR_FILENO, overflowReport, overflowReportLength.load());
    (void)ignored;
    // The system call itself: a sanitizer's hook in front of _exit would look for the stack
    // it is running on and warn.
    ::syscall(SYS_exit_group, 1);
  }
  ::sigaction(signal, signal == SIGSEGV ? &displacedSegv : &displacedBus, nullptr);
}

struct Job {
  const std::function<void()>* work;
  std::exception_ptr error;
};

void* runJob(void* argument) {
  auto* job = static_cast<Job*>(argument);
  // Left unfilled: its pages are committed only if a fault handler ever runs on it.
  std::unique_ptr<char[]> signalStack(new char[kSignalStackBytes]);
  stack_t alternate{};
  alternate.ss_sp = signalStack.get();
  alternate.ss_size = kSignalStackBytes;
  ::sigaltstack(&alternate, nullptr);
  try {
    (*job->work)();
  } catch (...) {
    job->error = std::current_exception();
  }
  alternate.ss_flags = SS_DISABLE;
  ::sigaltstack(&alternate, nullptr);
  return nullptr;
}

// A stack mapping reserved without committing memory, with a guard at its low end.
class StackMapping {
 public:
  explicit StackMapping(std::size_t size) : size_(size) {
    void* base = ::mmap(nullptr, size, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS | MAP_NORESERVE | MAP_STACK,
                        -1, 0);
    if (base == MAP_FAILED) return;
    base_ = base;
    ::mprotect(base_, kGuardBytes, PROT_NONE);
  }
  ~StackMapping() {
    if (base_) ::munmap(base_, size_);
  }
  StackMapping(const StackMapping&) = delete;
  StackMapping& operator=(const StackMapping&) = delete;
  void* base() const { return base_; }
  std::size_t size() const { return size_; }

 private:
  void* base_ = nullptr;
  std::size_t size_;
};

// Watches the stack's guard for faults while the job runs on it.
class OverflowWatch {
 public:
  explicit OverflowWatch(const StackMapping& stack) {
    guardLow = static_cast<char*>(stack.base());
    guardHigh = static_cast<char*>(stack.base()) + kGuardBytes;
    struct sigaction action {};
    action.sa_sigaction = onFault;
    action.sa_flags = SA_SIGINFO | SA_ONSTACK;
    sigemptyset(&action.sa_mask);
    ::sigaction(SIGSEGV, &action, &displacedSegv);
    ::sigaction(SIGBUS, &action, &displacedBus);
  }
  ~OverflowWatch() {
    ::sigaction(SIGSEGV, &displacedSegv, nullptr);
    ::sigaction(SIGBUS, &displacedBus, nullptr);
    guardLow = nullptr;
    guardHigh = nullptr;
  }
  OverflowWatch(const OverflowWatch&) = delete;
  OverflowWatch& operator=(const OverflowWatch&) = delete;
};

// Runs the job on a thread with the given stack; false when no such thread could be made.
bool runOnStack(Job& job, const StackMapping& stack) {
  pthread_attr_t attributes;
  if (pthread_attr_init(&attributes) != 0) return false;
  bool started = false;
  pthread_t thread;
  if (pthread_attr_setstack(&attributes, stack.base(), stack.size()) == 0) {
    OverflowWatch watch(stack);
    if (pthread_create(&thread, &attributes, runJob, &job) == 0) {
      started = true;
      pthread_join(thread, nullptr);
    }
  }
  pthread_attr_destroy(&attributes);
  return started;
}

}  // namespace

void setStackOverflowReport(std::string_view text) {
  std::size_t length = std::min(text.size(), sizeof overflowReport);
  std::memcpy(overflowReport, text.data(), length);
  overflowReportLength = length;
}

void runWithLargeStack(const std::function<void()>& work, std::size_t stackBytes) {
  Job job{&work, nullptr};
  bool ran = false;
  for (std::size_t size = stackBytes; !ran && size >= std::min(stackBytes, std::size_t{64} << 20); size /= 4) {
    StackMapping stack(size);
    if (stack.base()) ran = runOnStack(job, stack);
  }
  if (!ran) work();
  if (job.error) std::rethrow_exception(job.error);
}

}  // namespace quorvex
