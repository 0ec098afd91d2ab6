#pragma once

#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <functional>
#include <map>
#include <mutex>
#include <thread>
#include <utility>

namespace zabo {

// The simulated ad network's worker thread: it runs each posted job once its delay has passed,
// in due order, as a real SDK answers on a thread of its own. Without threads (the browser
// build) the frame loop runs the jobs instead (RunReadyJobs).
//
// On the game's clock (exact runs), jobs wait for game time instead of real time: each frame
// hands the worker the jobs that have come due and waits until it has run them, so that an
// answer arrives in the same frame on every run. The worker still runs every job.
//
// Post may be called from any thread, the jobs among them; the rest belongs to the main thread.
class SimulatedAdWorker {
 public:
  SimulatedAdWorker();
  // Stops the worker.
  ~SimulatedAdWorker();
  SimulatedAdWorker(const SimulatedAdWorker&) = delete;
  SimulatedAdWorker& operator=(const SimulatedAdWorker&) = delete;

  void Post(double delaySeconds, std::function<void()> job);

  void UseGameClock(bool gameClock);
  bool OnGameClock() const;
  // Once a frame on the game's clock: moves it on by `seconds` and runs the jobs now due.
  void RunDueJobs(float seconds);
  // Without a worker thread the frame loop runs the jobs that are due; those they post wait for
  // the next frame, so a job that posts itself cannot hold the frame.
  void RunReadyJobs();

  // Drops the jobs still waiting and ends the thread; nothing posted afterwards runs.
  void Stop();
  // True when no job waits or runs.
  bool Idle() const;

 private:
  using Clock = std::chrono::steady_clock;
  static constexpr auto kMostWaitForWorker = std::chrono::seconds(2);

  // With the mutex held.
  void EnqueueLocked(double delaySeconds, std::function<void()> job);
  void Work();

  mutable std::mutex mutex_;
  std::condition_variable wake_;
  std::condition_variable idle_;
  std::map<std::pair<Clock::time_point, std::uint64_t>, std::function<void()>> jobs_;
  std::uint64_t nextJob_ = 0;
  int runningJobs_ = 0;
  bool stop_ = false;

  bool onGameClock_ = false;
  double gameClock_ = 0;
  std::map<std::pair<double, std::uint64_t>, std::function<void()>> clockJobs_;

  std::thread worker_;  // last: it starts once the rest is made
};

}  // namespace zabo
