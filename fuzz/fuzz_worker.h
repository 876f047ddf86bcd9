#pragma once
// The thread the decompiling fuzz targets run their inputs on: one thread with a large stack
// (deep inputs recurse deeply, as in the program), made on the first input and kept. A thread
// per input, as the program makes for its one run, leaves AddressSanitizer's per-thread
// mappings behind, and a long fuzz run ends after some hundred thousand inputs in the
// sanitizer failing to unmap memory.
#include <pthread.h>

#include <condition_variable>
#include <cstddef>
#include <exception>
#include <functional>
#include <mutex>

namespace quorvex::fuzzing {

class FuzzWorker {
 public:
  // Runs WORK on the worker and waits for it; an exception WORK throws is rethrown here.
  static void run(const std::function<void()>& work) {
    FuzzWorker& worker = instance();
    std::unique_lock lock(worker.mutex_);
    worker.job_ = &work;
    worker.error_ = nullptr;
    worker.changed_.notify_all();
    worker.changed_.wait(lock, [&] { return worker.job_ == nullptr; });
    if (worker.error_) std::rethrow_exception(worker.error_);
  }

 private:
  static constexpr std::size_t kStackBytes = std::size_t{1} << 30;

  FuzzWorker() {
    pthread_attr_t attributes;
    pthread_attr_init(&attributes);
    pthread_attr_setstacksize(&attributes, kStackBytes);
    pthread_attr_setdetachstate(&attributes, PTHREAD_CREATE_DETACHED);
    pthread_t thread;
    if (pthread_create(&thread, &attributes, &FuzzWorker::loop, this) != 0) std::terminate();
    pthread_attr_destroy(&attributes);
  }

  static FuzzWorker& instance() {
    static FuzzWorker* worker = new FuzzWorker();  // kept to the end of the process
    return *worker;
  }

  static void* loop(void* argument) {
    auto* self = static_cast<FuzzWorker*>(argument);
    std::unique_lock lock(self->mutex_);
    for (;;) {
      self->changed_.wait(lock, [&] { return self->job_ != nullptr; });
      try {
        (*self->job_)();
      } catch (...) {
        self->error_ = std::current_exception();
      }
      self->job_ = nullptr;
      self->changed_.notify_all();
    }
  }

  std::mutex mutex_;
  std::condition_variable changed_;
  const std::function<void()>* job_ = nullptr;
  std::exception_ptr error_;
};

}  // namespace quorvex::fuzzing
