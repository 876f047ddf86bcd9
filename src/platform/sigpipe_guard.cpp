/*
 * Blocks SIGPIPE on the calling thread while a guard lives, then discards any SIGPIPE raised in
 * that time and restores the earlier mask.
 */
#include "platform/sigpipe_guard.h"

#include <pthread.h>

#include <ctime>

namespace quorvex {
namespace {

sigset_t sigpipeSet() {
  sigset_t set;
  sigemptyset(&set);
  sigaddset(&set, SIGPIPE);
  return set;
}

bool sigpipePending() {
  sigset_t pending;
  sigemptyset(&pending);
  return sigpending(&pending) == 0 && sigismember(&pending, SIGPIPE) == 1;
}

}  // namespace

SigpipeGuard::SigpipeGuard() {
  sigset_t set = sigpipeSet();
  pthread_sigmask(SIG_BLOCK, &set, &previousMask_);
  wasPending_ = sigpipePending();
}

SigpipeGuard::~SigpipeGuard() {
  // The signal is taken before the old mask returns, since unblocking would deliver it; one
  // already pending when the guard began is left pending.
  if (!wasPending_ && sigpipePending()) {
    sigset_t set = sigpipeSet();
    const timespec zero{0, 0};
    sigtimedwait(&set, nullptr, &zero);
  }
  pthread_sigmask(SIG_SETMASK, &previousMask_, nullptr);
}

}  // namespace quorvex
