#include "platform/large_stack.h"

#include <pthread.h>
#include <sys/mman.h>
#include <unistd.h>

#include <exception>

namespace quorvex {
namespace {

struct Job {
  const std::function<void()>* work;
  std::exception_ptr error;
};

void* runJob(void* argument) {
  auto* job = static_cast<Job*>(argument);
  try {
    (*job->work)();
  } catch (...) {
    job->error = std::current_exception();
  }
  return nullptr;
}

// A stack mapping reserved without committing memory, with a guard page at its low end.
class StackMapping {
 public:
  explicit StackMapping(std::size_t size) : size_(size) {
    void* base = ::mmap(nullptr, size, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS | MAP_NORESERVE | MAP_STACK,
                        -1, 0);
    if (base == MAP_FAILED) return;
    base_ = base;
    ::mprotect(base_, static_cast<std::size_t>(::sysconf(_SC_PAGESIZE)), PROT_NONE);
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

// Runs the job on a thread with the given stack; false when no such thread could be made.
bool runOnStack(Job& job, const StackMapping& stack) {
  pthread_attr_t attributes;
  if (pthread_attr_init(&attributes) != 0) return false;
  bool started = false;
  pthread_t thread;
  if (pthread_attr_setstack(&attributes, stack.base(), stack.size()) == 0 &&
      pthread_create(&thread, &attributes, runJob, &job) == 0) {
    started = true;
    pthread_join(thread, nullptr);
  }
  pthread_attr_destroy(&attributes);
  return started;
}

}  // namespace

void runWithLargeStack(const std::function<void()>& work) {
  Job job{&work, nullptr};
  bool ran = false;
  for (std::size_t size = kLargeStackBytes; !ran && size >= (std::size_t{64} << 20); size /= 4) {
    StackMapping stack(size);
    if (stack.base()) ran = runOnStack(job, stack);
  }
  if (!ran) work();
  if (job.error) std::rethrow_exception(job.error);
}

}  // namespace quorvex
