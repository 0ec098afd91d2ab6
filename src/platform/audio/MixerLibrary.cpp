/*
 * Fills one table of SDL_mixer functions on the first call and hands out that same table
 * afterwards. It is all or nothing: a single missing symbol makes Get return null. A failed
 * attempt is remembered, not repeated, so later callers get the same null and the same reason.
 */
#include "platform/audio/MixerLibrary.h"

#include <mutex>
#include <string>

#include "platform/SharedLibrary.h"

namespace zabo {

const MixerLibrary* MixerLibrary::Get(std::string* problem) {
  static MixerLibrary mixer;
  static std::string why;
  static std::once_flag once;
  static bool ready = false;
  std::call_once(once, [] {
#ifdef __EMSCRIPTEN__
    // The values are matched by position, so their order must follow the members of the struct.
    mixer = {&Mix_OpenAudio,  &Mix_CloseAudio,       &Mix_AllocateChannels, &Mix_LoadWAV_RW,
             &Mix_FreeChunk,  &Mix_PlayChannelTimed, &Mix_HaltChannel,      &Mix_Pause,
             &Mix_Resume,     &Mix_Volume,           &Mix_Playing,          &Mix_LoadMUS,
             &Mix_FreeMusic,  &Mix_PlayMusic,        &Mix_HaltMusic,        &Mix_VolumeMusic,
             &Mix_PauseMusic, &Mix_ResumeMusic,      &Mix_PlayingMusic};
    ready = true;
#else
    // Static because the bound pointers lead into the library, which has to stay loaded as long as
    // they are used.
    static SharedLibrary library("libSDL2_mixer-2.0.so.0");
    // The chain stops at the first symbol that fails to bind, leaving the members after it null.
    ready = library.Bind(mixer.OpenAudio, "Mix_OpenAudio") &&
            library.Bind(mixer.CloseAudio, "Mix_CloseAudio") &&
            library.Bind(mixer.AllocateChannels, "Mix_AllocateChannels") &&
            library.Bind(mixer.LoadWAV_RW, "Mix_LoadWAV_RW") &&
            library.Bind(mixer.FreeChunk, "Mix_FreeChunk") &&
            library.Bind(mixer.PlayChannelTimed, "Mix_PlayChannelTimed") &&
            library.Bind(mixer.HaltChannel, "Mix_HaltChannel") &&
            library.Bind(mixer.Pause, "Mix_Pause") && library.Bind(mixer.Resume, "Mix_Resume") &&
            library.Bind(mixer.Volume, "Mix_Volume") && library.Bind(mixer.Playing, "Mix_Playing") &&
            library.Bind(mixer.LoadMUS, "Mix_LoadMUS") &&
            library.Bind(mixer.FreeMusic, "Mix_FreeMusic") &&
            library.Bind(mixer.PlayMusic, "Mix_PlayMusic") &&
            library.Bind(mixer.HaltMusic, "Mix_HaltMusic") &&
            library.Bind(mixer.VolumeMusic, "Mix_VolumeMusic") &&
            library.Bind(mixer.PauseMusic, "Mix_PauseMusic") &&
            library.Bind(mixer.ResumeMusic, "Mix_ResumeMusic") &&
            library.Bind(mixer.PlayingMusic, "Mix_PlayingMusic");
    why = library.Problem();
#endif
  });
  if (!ready && problem) *problem = why;
  return ready ? &mixer : nullptr;
}

}  // namespace zabo
