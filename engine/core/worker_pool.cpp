/*
 * Shares a job between the caller and the workers through one atomic ticket holding the job's
 * generation, part count and next part. run() cuts long jobs into pieces for runJob(), which
 * publishes the ticket, takes parts itself and waits for the unfinished count to reach zero.
 * Workers wait in work() for a new generation and take parts through the same takeParts().
 */
#include "engine/core/worker_pool.h"

#include <unistd.h>

#include <algorithm>
#include <chrono>

#if defined(__x86_64__) || defined(__i386__)
#include <immintrin.h>
#endif

namespace engine {
namespace {

// Jobs come in runs (the cameras of one frame): a worker that just finished
// one looks for the next this long before it sleeps.
constexpr auto kSpin = std::chrono::microseconds(50);

void relax() {
#if defined(__x86_64__) || defined(__i386__)
  _mm_pause();
#else
  std::this_thread::yield();
#endif
}

uint32_t generationOf(uint64_t ticket) { return static_cast<uint32_t>(ticket >> 32); }

}  // namespace

int WorkerPool::threadsForThisMachine() {
  // May be 0 when the count is unknown; the clamp then gives 1.
  const unsigned cores = std::thread::hardware_concurrency();
  return std::clamp(static_cast<int>(cores), 1, kMaxThreads);
}

WorkerPool::WorkerPool(int threads) : owner_(static_cast<int>(::getpid())) {
  const int extra = std::clamp(threads, 1, kMaxThreads) - 1;
  workers_.reserve(static_cast<size_t>(extra));
  for (int i = 0; i < extra; ++i) workers_.emplace_back([this] { work(); });
}

WorkerPool::~WorkerPool() {
  stopping_.store(true);
  // The flag is set before the new generation, because workers look at it only once the generation
  // changes.
  ticket_.store(static_cast<uint64_t>(++generation_) << 32);
  ticket_.notify_all();
  // A forked child (a death test) inherits the thread handles but not the threads.
  const bool ours = static_cast<int>(::getpid()) == owner_;
  for (std::thread& t : workers_) {
    // Destroying a joinable std::thread ends the process, so the child detaches what it cannot
    // join.
    if (ours) t.join();
    else t.detach();
  }
}

void WorkerPool::run(int parts, const std::function<void(int)>& part) {
  if (parts <= 0) return;
  if (workers_.empty() || parts == 1) {
    for (int i = 0; i < parts; ++i) part(i);
    return;
  }
  // The ticket has 16 bits for the count: 70000 parts go as 65535 and then 4465, whose part 0 is
  // shifted to 65535.
  for (int base = 0; base < parts; base += kMaxParts) {
    const int count = std::min(kMaxParts, parts - base);
    if (base == 0) {
      runJob(count, part);
    } else {
      const std::function<void(int)> shifted = [&part, base](int i) { part(base + i); };
      runJob(count, shifted);
    }
  }
}

void WorkerPool::runJob(int parts, const std::function<void(int)>& part) {
  // Job and count are stored before the ticket, whose release store makes both visible to a worker
  // that acquires it.
  job_.store(&part, std::memory_order_relaxed);
  unfinished_.store(parts, std::memory_order_relaxed);
  const uint32_t generation = ++generation_;
  ticket_.store(static_cast<uint64_t>(generation) << 32 | static_cast<uint64_t>(parts) << 16, std::memory_order_release);
  ticket_.notify_all();
  takeParts(generation);
  const auto until = std::chrono::steady_clock::now() + kSpin;
  for (int left = unfinished_.load(std::memory_order_acquire); left != 0; left = unfinished_.load(std::memory_order_acquire)) {
    // Spins briefly, then sleeps until the last part notifies.
    if (std::chrono::steady_clock::now() < until) relax();
    else unfinished_.wait(left, std::memory_order_acquire);
  }
  job_.store(nullptr, std::memory_order_relaxed);
}

void WorkerPool::takeParts(uint32_t generation) {
  for (;;) {
    uint64_t ticket = ticket_.load(std::memory_order_acquire);
    uint32_t i;
    do {
      // A failed exchange reloads the ticket, so generation and bound are checked again on the
      // fresh value.
      if (generationOf(ticket) != generation) return;
      i = static_cast<uint32_t>(ticket & 0xFFFF);
      // Stopping here keeps the index from passing the count and carrying into its bits.
      if (i >= static_cast<uint32_t>((ticket >> 16) & 0xFFFF)) return;
    } while (!ticket_.compare_exchange_weak(ticket, ticket + 1, std::memory_order_acq_rel, std::memory_order_acquire));
    // The job stays this generation's until its every part, this one too, has returned.
    (*job_.load(std::memory_order_relaxed))(static_cast<int>(i));
    // fetch_sub returns the old value, so 1 marks the last part.
    if (unfinished_.fetch_sub(1, std::memory_order_acq_rel) == 1) unfinished_.notify_all();
  }
}

void WorkerPool::work() {
  uint32_t seen = 0;
  for (;;) {
    uint64_t ticket = ticket_.load(std::memory_order_acquire);
    const auto until = std::chrono::steady_clock::now() + kSpin;
    while (generationOf(ticket) == seen) {
      if (std::chrono::steady_clock::now() < until) relax();
      else ticket_.wait(ticket, std::memory_order_acquire);
      // The ticket also changes when a part is taken, so waking does not by itself mean a new job.
      ticket = ticket_.load(std::memory_order_acquire);
    }
    if (stopping_.load()) return;
    seen = generationOf(ticket);
    takeParts(seen);
  }
}

}  // namespace engine
