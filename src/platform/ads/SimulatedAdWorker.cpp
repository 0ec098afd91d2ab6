/*
 * Runs posted jobs in due order, outside the mutex, so a job may itself post another. Jobs on real
 * time wait in one map until the worker thread, or without threads RunReadyJobs, takes the front
 * entry. Jobs on the game's clock wait in a second map until RunDueJobs moves them into the first.
 * One mutex guards both maps, the flags and the counters.
 */
#include "platform/ads/SimulatedAdWorker.h"

#include <algorithm>

#include "platform/Log.h"
#include "platform/engine/Engine.h"
#include "platform/system/Threading.h"

namespace zabo {

SimulatedAdWorker::SimulatedAdWorker() {
  if constexpr (kThreads) worker_ = std::thread([this] { Work(); });
}

SimulatedAdWorker::~SimulatedAdWorker() {
  Stop();
}

void SimulatedAdWorker::Post(double delaySeconds, std::function<void()> job) {
  {
    std::lock_guard lock(mutex_);
    if (stop_) return;
    EnqueueLocked(delaySeconds, std::move(job));
  }
  wake_.notify_one();
}

void SimulatedAdWorker::EnqueueLocked(double delaySeconds, std::function<void()> job) {
  if (onGameClock_) {
    // The running number keeps jobs with equal due times apart and in posting order. Posted at
    // clock 1.0 with delay 0.5, a job is due at 1.5, two frames of 0.25 later.
    clockJobs_.emplace(std::make_pair(gameClock_ + std::max(0.0, delaySeconds), nextJob_++),
                       std::move(job));
    return;
  }
  const auto due = Clock::now() + std::chrono::duration_cast<Clock::duration>(
                                      std::chrono::duration<double>(delaySeconds));
  jobs_.emplace(std::make_pair(due, nextJob_++), std::move(job));
}

void SimulatedAdWorker::UseGameClock(bool gameClock) {
  std::lock_guard lock(mutex_);
  onGameClock_ = gameClock;
}

bool SimulatedAdWorker::OnGameClock() const {
  std::lock_guard lock(mutex_);
  return onGameClock_;
}

void SimulatedAdWorker::RunDueJobs(float seconds) {
  std::unique_lock lock(mutex_);
  gameClock_ += std::max(0.0f, seconds);
  bool released = false;
  // One time for the whole batch and new numbers in due order: the worker runs them so.
  const auto now = Clock::now();
  while (!clockJobs_.empty() && clockJobs_.begin()->first.first <= gameClock_) {
    jobs_.emplace(std::make_pair(now, nextJob_++), std::move(clockJobs_.begin()->second));
    clockJobs_.erase(clockJobs_.begin());
    released = true;
  }
  if (!released) return;
  if constexpr (!kThreads) {
    // RunReadyJobs locks the mutex itself, so holding it here would deadlock.
    lock.unlock();
    RunReadyJobs();
    return;
  }
  wake_.notify_one();
  if (!idle_.wait_for(lock, kMostWaitForWorker,
                      [this] { return stop_ || (jobs_.empty() && runningJobs_ == 0); }))
    Log::Warning("The simulated ad network's worker is late; this run may not repeat exactly");
}

void SimulatedAdWorker::Work() {
  std::unique_lock lock(mutex_);
  while (!stop_) {
    if (jobs_.empty()) {
      wake_.wait(lock);
      continue;
    }
    const auto due = jobs_.begin()->first.first;
    if (Clock::now() < due) {
      // Post wakes this wait too, and the loop then looks at the front again, since the new job
      // may be due sooner.
      wake_.wait_until(lock, due);
      continue;
    }
    auto job = std::move(jobs_.begin()->second);
    jobs_.erase(jobs_.begin());
    // The job has left the map but isn't done; without this count Idle and RunDueJobs would take
    // the worker for finished.
    ++runningJobs_;
    lock.unlock();
    Engine::Guard("an ad network callback", job);
    lock.lock();
    --runningJobs_;
    if (jobs_.empty() && runningJobs_ == 0) idle_.notify_all();
  }
}

void SimulatedAdWorker::RunReadyJobs() {
  std::unique_lock lock(mutex_);
  // The count is taken up front: with two jobs waiting, at most two run, even if the first posts a
  // third.
  for (std::size_t left = jobs_.size(); left > 0 && !stop_ && !jobs_.empty(); --left) {
    if (jobs_.begin()->first.first > Clock::now()) break;
    auto job = std::move(jobs_.begin()->second);
    jobs_.erase(jobs_.begin());
    lock.unlock();
    Engine::Guard("an ad network callback", job);
    lock.lock();
  }
}

void SimulatedAdWorker::Stop() {
  {
    std::lock_guard lock(mutex_);
    stop_ = true;
    jobs_.clear();
    clockJobs_.clear();
  }
  wake_.notify_all();
  idle_.notify_all();
  // Not joinable without threads, or when the destructor calls Stop a second time.
  if (worker_.joinable()) worker_.join();
}

bool SimulatedAdWorker::Idle() const {
  std::lock_guard lock(mutex_);
  return jobs_.empty() && clockJobs_.empty() && runningJobs_ == 0;
}

}  // namespace zabo
