/*
 * Turns WAV and Ogg Vorbis files into clips of interleaved 16-bit samples, and ties a clip's end
 * to the sound back end. Both decoders read the whole file into memory, decode it there, refuse
 * anything but mono or stereo, and copy the result into a vector the clip owns. A failure on the
 * way logs the file with its reason and gives null. The static load decodes nothing itself: it
 * asks the bound cache, which picks the decoder and keeps the clip.
 */
#include "engine/audio/AudioClip.h"

#include <climits>
#include <cstdlib>
#include <cstring>
#include <optional>
#include <string>

#include <SDL.h>

#define STB_VORBIS_HEADER_ONLY
#include <stb_vorbis.h>

#include "engine/audio/AudioBackend.h"
#include "engine/audio/AudioClipCache.h"
#include "engine/services/AtomicFile.h"
#include "engine/services/Log.h"

namespace engine {
namespace {

void reportUnreadable(const std::filesystem::path& file, std::string_view why) {
  Log::error("[AudioClip] cannot read '" + file.string() + "': " + std::string(why));
}

// The file's bytes, read by us so a FIFO or a device in its place is refused instead of blocking
// the decoder; empty (logged) otherwise.
std::optional<std::string> readClipFile(const std::filesystem::path& file) {
  // Both decoders take the size as an int, so the limit here is what keeps their int casts from
  // overflowing.
  Result<std::string> bytes = readRegularFile(file, std::size_t(INT_MAX));
  if (!bytes) {
    reportUnreadable(file, "it " + bytes.error());
    return std::nullopt;
  }
  return std::move(bytes).value();
}

// OpenAL takes mono and stereo only.
bool supportedChannels(int channels) { return channels == 1 || channels == 2; }

}  // namespace

AudioClip::AudioClip(std::string name, std::vector<std::int16_t> samples, int channels, int frequency)
    : _data(std::move(samples)), _channels(channels), _frequency(frequency) {
  setName(std::move(name));
}

AudioClip::~AudioClip() {
  // Asks the binding directly, since AudioBackend::current() would fall back to a silent back end;
  // with none bound the call is skipped.
  if (AudioBackend* backend = ScopedBinding<AudioBackend>::current()) backend->releaseClip(id());
}

AudioClip* AudioClip::load(std::string_view resourcePath) {
  AudioClipCache* cache = AudioClipCache::bound();
  if (!cache) {
    Log::error("[AudioClip::load] no clip cache bound; '" + std::string(resourcePath) + "' not loaded");
    return nullptr;
  }
  return cache->load(resourcePath);
}

float AudioClip::length() const {
  return _frequency > 0 ? static_cast<float>(samples()) / static_cast<float>(_frequency) : 0.f;
}

// Counts frames, not stored values: 88200 stereo values are 44100 frames, which at 22050 Hz makes
// length() 2 seconds.
int AudioClip::samples() const { return _channels > 0 ? static_cast<int>(_data.size()) / _channels : 0; }

std::unique_ptr<AudioClip> AudioClip::fromWavFile(const std::filesystem::path& file) {
  SDL_AudioSpec wav{};
  Uint8* raw = nullptr;
  Uint32 rawLength = 0;
  std::optional<std::string> encoded = readClipFile(file);
  if (!encoded) return nullptr;
  // The 1 makes SDL close the stream even on failure. The stream reads from encoded without
  // copying it, so encoded must outlive this call.
  if (!SDL_LoadWAV_RW(SDL_RWFromConstMem(encoded->data(), int(encoded->size())), 1, &wav, &raw, &rawLength)) {
    reportUnreadable(file, SDL_GetError());
    return nullptr;
  }
  std::unique_ptr<Uint8, decltype(&SDL_FreeWAV)> owned(raw, &SDL_FreeWAV);
  if (!supportedChannels(wav.channels)) {
    reportUnreadable(file, std::to_string(wav.channels) + " channels (mono or stereo only)");
    return nullptr;
  }

  SDL_AudioCVT convert;
  // Channels and rate stay the same on both sides; only the sample format changes, to signed
  // 16-bit in the machine's byte order.
  if (SDL_BuildAudioCVT(&convert, wav.format, wav.channels, wav.freq, AUDIO_S16SYS, wav.channels, wav.freq) < 0) {
    reportUnreadable(file, SDL_GetError());
    return nullptr;
  }
  // SDL converts in place, so the buffer needs room for the largest stage: 1000 bytes of 8-bit
  // sound with a len_mult of 2 take 2000.
  std::vector<Uint8> buffer(static_cast<std::size_t>(rawLength) * static_cast<std::size_t>(convert.len_mult));
  std::memcpy(buffer.data(), raw, rawLength);
  convert.buf = buffer.data();
  convert.len = static_cast<int>(rawLength);
  if (convert.needed && SDL_ConvertAudio(&convert) < 0) {
    reportUnreadable(file, SDL_GetError());
    return nullptr;
  }
  // len_cvt is filled in by SDL_ConvertAudio, so without a conversion the raw length counts.
  const std::size_t bytes = convert.needed ? static_cast<std::size_t>(convert.len_cvt) : rawLength;
  // The division drops an incomplete last sample: 5 bytes give 2 samples, and 4 bytes are copied.
  std::vector<std::int16_t> samples(bytes / sizeof(std::int16_t));
  std::memcpy(samples.data(), buffer.data(), samples.size() * sizeof(std::int16_t));
  return std::make_unique<AudioClip>(file.stem().string(), std::move(samples), wav.channels, wav.freq);
}

std::unique_ptr<AudioClip> AudioClip::fromOggFile(const std::filesystem::path& file) {
  int channels = 0;
  int frequency = 0;
  short* decoded = nullptr;
  std::optional<std::string> encoded = readClipFile(file);
  if (!encoded) return nullptr;
  const int frames = stb_vorbis_decode_memory(reinterpret_cast<const unsigned char*>(encoded->data()), int(encoded->size()),
                                              &channels, &frequency, &decoded);
  // The decoder allocates with malloc, hence free; owning the buffer before the checks releases it
  // on every return.
  std::unique_ptr<short, decltype(&std::free)> owned(decoded, &std::free);
  if (frames < 0 || !decoded) {
    reportUnreadable(file, "not an Ogg Vorbis file");
    return nullptr;
  }
  if (!supportedChannels(channels)) {
    reportUnreadable(file, std::to_string(channels) + " channels (mono or stereo only)");
    return nullptr;
  }
  // frames counts per channel, so 1000 stereo frames are 2000 values.
  std::vector<std::int16_t> samples(decoded, decoded + static_cast<std::size_t>(frames) * static_cast<std::size_t>(channels));
  return std::make_unique<AudioClip>(file.stem().string(), std::move(samples), channels, frequency);
}

}  // namespace engine
