#pragma once
// Keeps SIGPIPE from ending the process while this thread writes to a pipe whose reader
// may be gone: the write then simply fails with EPIPE.
#include <signal.h>

namespace quorvex {

class SigpipeGuard {
 public:
  // Blocks SIGPIPE on the calling thread.
  SigpipeGuard();
  // Discards a SIGPIPE raised while the guard stood and restores the thread's signal mask.
  ~SigpipeGuard();
  SigpipeGuard(const SigpipeGuard&) = delete;
  SigpipeGuard& operator=(const SigpipeGuard&) = delete;

 private:
  sigset_t previousMask_;
  bool wasPending_;
};

}  // namespace quorvex
