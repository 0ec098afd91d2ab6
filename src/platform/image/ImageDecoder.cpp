#include "platform/image/ImageDecoder.h"

#include <SDL.h>
#include <SDL_image.h>

#include <cstring>

#include "platform/system/Threading.h"

namespace zabo {

ImageDecoder::ImageDecoder(ImageLimits limits, Hook hook)
    : limits_(limits), hook_(std::move(hook)) {}

ImageDecoder::~ImageDecoder() {
  Stop();
}

std::shared_ptr<ImageDecoder::Job> ImageDecoder::Submit(std::string bytes) {
  auto job = std::make_shared<Job>();
  job->bytes_ = std::move(bytes);
  std::lock_guard lock(mutex_);
  if (stopping_) {
    job->error_ = "the decoder has stopped";
    job->finished_.store(true, std::memory_order_release);
    return job;
  }
  if constexpr (!kThreads) {
    // The page has no threads: the picture is checked and decoded now, by the caller.
    IMG_Init(IMG_INIT_PNG | IMG_INIT_JPG);
    RunGuarded(*job);
    return job;
  }
  if (!worker_.joinable()) {
    // SDL_image sets its decoders up lazily on first use, unguarded; do that here, on the thread
    // that loads every other picture, and not on the worker.
    IMG_Init(IMG_INIT_PNG | IMG_INIT_JPG);
    worker_ = std::thread([this] { Work(); });
  }
  queue_.push_back(job);
  wake_.notify_one();
  return job;
}

void ImageDecoder::Stop() {
  {
    std::lock_guard lock(mutex_);
    stopping_ = true;
    queue_.clear();
  }
  wake_.notify_one();
  if (worker_.joinable()) worker_.join();
}

void ImageDecoder::Work() {
  // SDL keeps its error text per thread and frees it only for threads that it started itself.
  struct FreeSdlThreadData {
    ~FreeSdlThreadData() { SDL_TLSCleanup(); }
  } freeAtExit;
  for (;;) {
    std::shared_ptr<Job> job;
    {
      std::unique_lock lock(mutex_);
      wake_.wait(lock, [&] { return stopping_ || !queue_.empty(); });
      if (stopping_) return;
      job = std::move(queue_.front());
      queue_.pop_front();
    }
    if (!job->cancelled_.load(std::memory_order_relaxed))
      RunGuarded(*job);
    else
      job->finished_.store(true, std::memory_order_release);
  }
}

void ImageDecoder::RunGuarded(Job& job) const {
  try {
    Run(job);
  } catch (const std::exception& e) {
    job.image_.reset();
    job.error_ = "the picture cannot be decoded: " + std::string(e.what());
  }
  job.finished_.store(true, std::memory_order_release);
}

void ImageDecoder::Run(Job& job) const {
  const auto size =
      ReadImageSize({reinterpret_cast<const unsigned char*>(job.bytes_.data()), job.bytes_.size()});
  if (!size) {
    job.error_ = "the answer is no PNG or JPEG picture";
    return;
  }
  // A small file can claim a huge picture: the header decides before any memory is spent.
  if (size->width > limits_.maxSide || size->height > limits_.maxSide ||
      static_cast<long long>(size->width) * size->height > limits_.maxPixels) {
    job.error_ = "the picture claims " + std::to_string(size->width) + " x " +
                 std::to_string(size->height) + " pixels, more than the game takes (" +
                 std::to_string(limits_.maxSide) + " a side, " + std::to_string(limits_.maxPixels) +
                 " in all)";
    return;
  }
  if (hook_) hook_(*size);
  Decode(job, *size);
  if (!job.image_) job.error_ = "the picture cannot be decoded: " + job.error_;
}

void ImageDecoder::Decode(Job& job, const ImageSize& size) {
  using Surface = std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)>;
  SDL_RWops* stream = SDL_RWFromConstMem(job.bytes_.data(), static_cast<int>(job.bytes_.size()));
  if (!stream) {
    job.error_ = SDL_GetError();
    return;
  }
  // The decoder of the format the header was read as, so that no other one takes the bytes.
  Surface loaded(size.format == ImageFormat::Png ? IMG_LoadPNG_RW(stream) : IMG_LoadJPG_RW(stream),
                 SDL_FreeSurface);
  SDL_RWclose(stream);
  if (!loaded) {
    job.error_ = IMG_GetError();
    return;
  }
  if (loaded->w != size.width || loaded->h != size.height) {
    job.error_ = "it decodes to " + std::to_string(loaded->w) + " x " + std::to_string(loaded->h) +
                 " pixels, not the " + std::to_string(size.width) + " x " +
                 std::to_string(size.height) + " its header claims";
    return;
  }
  Surface rgba(SDL_ConvertSurfaceFormat(loaded.get(), SDL_PIXELFORMAT_RGBA32, 0), SDL_FreeSurface);
  if (!rgba) {
    job.error_ = SDL_GetError();
    return;
  }
  loaded.reset();
  DecodedImage image;
  image.width = rgba->w;
  image.height = rgba->h;
  const std::size_t row = static_cast<std::size_t>(rgba->w) * 4;
  image.rgba.resize(row * rgba->h);
  SDL_LockSurface(rgba.get());
  for (int y = 0; y < rgba->h; ++y)
    std::memcpy(
        image.rgba.data() + row * y,
        static_cast<const std::uint8_t*>(rgba->pixels) + static_cast<std::size_t>(rgba->pitch) * y,
        row);
  SDL_UnlockSurface(rgba.get());
  job.image_ = std::move(image);
}

}  // namespace zabo
