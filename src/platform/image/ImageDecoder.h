#pragma once

#include <atomic>
#include <condition_variable>
#include <deque>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <thread>

#include "platform/image/DecodedImage.h"
#include "platform/image/ImageHeader.h"

namespace zabo {

// Checks and decodes pictures on a worker thread of its own, so that no frame waits for either.
// The worker takes the jobs one at a time, in the order given: it reads the size from the header
// (ReadImageSize), refuses a picture that is no PNG or JPEG or claims more than the limits before
// decoding anything, and decodes the rest; the owner collects each job once it reports
// Finished(). The thread starts with the first job and is joined by Stop() or the destructor,
// which drop every job not yet begun (one under way is finished first); a job submitted after
// that finishes at once, with an error. Where the build has no threads (the page), Submit checks
// and decodes the picture itself: the job it returns is finished.
class ImageDecoder {
 public:
  class Job {
   public:
    // True once the worker is done with this job; only then are Image() and Error() set.
    bool Finished() const { return finished_.load(std::memory_order_acquire); }
    // The worker skips a job cancelled before it begins.
    void Cancel() { cancelled_.store(true, std::memory_order_relaxed); }
    // The picture, or nothing and Error() says why.
    std::optional<DecodedImage>& Image() { return image_; }
    const std::string& Error() const { return error_; }
    // The bytes as submitted, to hand back once the job is finished.
    std::string& Bytes() { return bytes_; }

   private:
    friend class ImageDecoder;
    std::string bytes_;
    std::atomic<bool> cancelled_{false};
    std::atomic<bool> finished_{false};
    std::optional<DecodedImage> image_;
    std::string error_;
  };

  // Runs on the worker as each decode begins, past the header check; lets tests watch and hold
  // the worker.
  using Hook = std::function<void(const ImageSize&)>;

  explicit ImageDecoder(ImageLimits limits = {}, Hook hook = {});
  ~ImageDecoder();
  ImageDecoder(const ImageDecoder&) = delete;
  ImageDecoder& operator=(const ImageDecoder&) = delete;

  std::shared_ptr<Job> Submit(std::string bytes);
  void Stop();

 private:
  void Work();
  void Run(Job& job) const;
  // Runs the job and marks it finished, whatever it throws.
  void RunGuarded(Job& job) const;
  static void Decode(Job& job, const ImageSize& size);

  ImageLimits limits_;
  Hook hook_;
  std::mutex mutex_;
  std::condition_variable wake_;
  std::deque<std::shared_ptr<Job>> queue_;
  bool stopping_ = false;
  std::thread worker_;
};

}  // namespace zabo
