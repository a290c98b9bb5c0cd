// A few threads that share out the parts of one job, the caller taking parts
// too, and return when every part is done: the engine's own (the software fill
// of a frame is split into bands). Game code never sees them: a job is over
// when run() returns, and nothing runs on the workers in between.
#pragma once

#include <atomic>
#include <cstdint>
#include <functional>
#include <thread>
#include <vector>

namespace engine {

class WorkerPool {
 public:
  // Threads for a machine: one per core, at most kMaxThreads; 1 is the caller alone.
  static constexpr int kMaxThreads = 32;
  static int threadsForThisMachine();

  // `threads` counts the caller; 1 or less starts no thread at all.
  explicit WorkerPool(int threads);
  ~WorkerPool();
  WorkerPool(const WorkerPool&) = delete;
  WorkerPool& operator=(const WorkerPool&) = delete;

  int threads() const { return static_cast<int>(workers_.size()) + 1; }
  // Calls part(i) once for each i in 0 .. parts - 1, in no set order and
  // several at a time; returns when all have returned. Parts must not throw.
  // One thread at a time gives the pool jobs.
  void run(int parts, const std::function<void(int)>& part);

 private:
  static constexpr int kMaxParts = 0xFFFF;  // of one job; more are given out in turns
  void runJob(int parts, const std::function<void(int)>& part);
  void work();
  // Takes parts of job `generation` until none is left.
  void takeParts(uint32_t generation);

  std::vector<std::thread> workers_;
  // The job on offer: its generation << 32 | its parts << 16 | the next part to
  // take. Taking a part is one exchange; a worker late for a job finds its
  // generation gone and takes nothing of the next.
  std::atomic<uint64_t> ticket_{0};
  std::atomic<const std::function<void(int)>*> job_{nullptr};
  std::atomic<int> unfinished_{0};  // parts not yet returned
  std::atomic<bool> stopping_{false};
  uint32_t generation_ = 0;
  int owner_;  // the process that started the threads (a forked child has none of them)
};

}  // namespace engine
