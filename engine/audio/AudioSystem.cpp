/*
 * Connects playing sources to SDL_mixer channels. Started lists a source, opens the device on the
 * first play, gets the clip's cached chunk and records which source owns the channel it landed on.
 * Stopped, or BeginFrame once game time has passed the clip's length, undoes that link. The link
 * is held on both sides, in channelOwners_ and in the source's channel_, and a channel is acted on
 * for a source only while the two agree.
 */
#include "engine/audio/AudioSystem.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <cmath>
#include <cstring>

#include "engine/audio/AudioSource.h"
#include "engine/core/Log.h"

namespace eng {

namespace {

// A clip as an in-memory WAV file, so that SDL_mixer converts it to whatever the device plays.
std::vector<uint8_t> ToWav(const AudioClip& clip) {
  const auto& samples = clip.samples();
  // 100 samples give 200 data bytes, a 244-byte file and a RIFF size of 236, which leaves out the
  // first 8 bytes.
  const uint32_t dataBytes = static_cast<uint32_t>(samples.size() * sizeof(int16_t));
  std::vector<uint8_t> wav(44 + dataBytes);
  auto put32 = [&](size_t at, uint32_t v) {
    // WAV fields are little-endian, so they are written byte by byte whatever the machine's own
    // order.
    for (int i = 0; i < 4; ++i) wav[at + i] = static_cast<uint8_t>(v >> (8 * i));
  };
  auto put16 = [&](size_t at, uint16_t v) {
    wav[at] = static_cast<uint8_t>(v);
    wav[at + 1] = static_cast<uint8_t>(v >> 8);
  };
  std::memcpy(&wav[0], "RIFF", 4);
  put32(4, 36 + dataBytes);
  std::memcpy(&wav[8], "WAVEfmt ", 8);
  put32(16, 16);
  put16(20, 1);  // PCM
  put16(22, 1);  // mono
  put32(24, static_cast<uint32_t>(clip.frequency()));
  // Bytes per second: one channel of 2-byte samples, so 44100 Hz gives 88200.
  put32(28, static_cast<uint32_t>(clip.frequency()) * 2);
  put16(32, 2);
  put16(34, 16);
  std::memcpy(&wav[36], "data", 4);
  put32(40, dataBytes);
  for (size_t i = 0; i < samples.size(); ++i) put16(44 + 2 * i, static_cast<uint16_t>(samples[i]));
  return wav;
}

// A volume of 0.5 becomes 64 of 128. Mute gives 0 but leaves the source's own volume as it was.
int MixVolume(const AudioSource& s) {
  return s.mute() ? 0 : static_cast<int>(std::lround(s.volume() * MIX_MAX_VOLUME));
}

}  // namespace

AudioSystem::~AudioSystem() { Shutdown(); }

bool AudioSystem::Open() {
  // The device is tried once; after a failure or a shutdown each later call just returns false.
  if (state_ != State::Closed) return state_ == State::Open;
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
    reason_ = SDL_GetError();
    state_ = State::Unavailable;
    log::Info("audio: no sound device ({}); the game plays muted", reason_);
    return false;
  }
  if (Mix_OpenAudio(44100, MIX_DEFAULT_FORMAT, 2, 1024) != 0) {
    reason_ = Mix_GetError();
    // Balances the SDL_InitSubSystem above, since Shutdown only does so from the Open state.
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    state_ = State::Unavailable;
    log::Info("audio: the sound device did not open ({}); the game plays muted", reason_);
    return false;
  }
  Uint16 format = 0;
  // Zeros here send ChunkFor down the WAV path, where SDL_mixer does the conversion.
  if (Mix_QuerySpec(&deviceRate_, &format, &deviceChannels_) == 0) deviceRate_ = deviceChannels_ = 0;
  deviceS16_ = format == AUDIO_S16SYS;
  Mix_AllocateChannels(kChannels);
  channelOwners_.assign(kChannels, nullptr);
  state_ = State::Open;
  const char* driver = SDL_GetCurrentAudioDriver();
  log::Info("audio: sound device open (driver {})", driver ? driver : "?");
  return true;
}

void AudioSystem::StayMuted(std::string reason) {
  // Shutdown leaves the state at ShutDown, so Unavailable has to be set after it. playing_ is
  // kept, and its sources go on running by game time.
  if (state_ == State::Open) Shutdown();
  reason_ = std::move(reason);
  state_ = State::Unavailable;
  log::Info("audio: {}; the game plays muted", reason_);
}

int AudioSystem::playingCount() const {
  return static_cast<int>(std::count_if(playing_.begin(), playing_.end(), [](const Ref<AudioSource>& r) {
    return r && r->isPlaying();
  }));
}

int AudioSystem::DeviceVolume(const AudioSource& source) const {
  const int channel = source.channel_;
  if (state_ != State::Open || channel < 0 || channel >= static_cast<int>(channelOwners_.size())) return -1;
  if (!channelOwners_[static_cast<size_t>(channel)].Is(&source)) return -1;
  // A volume of -1 only reads the current value.
  return Mix_Volume(channel, -1);
}

Mix_Chunk* AudioSystem::ChunkFor(const AudioClipPtr& clip) {
  auto it = chunks_.find(clip.get());
  if (it != chunks_.end()) return it->second.chunk;
  Chunk entry;
  // The map is keyed by the clip's address. Holding the clip keeps that address from being reused
  // by another clip.
  entry.clip = clip;
  if (deviceS16_ && deviceRate_ > 0 && deviceChannels_ > 0) {
    // Made at the device's rate, each sample copied to every channel: nothing to convert.
    const size_t channels = static_cast<size_t>(deviceChannels_);
    const std::vector<int16_t> mono = clip->SamplesAt(deviceRate_);
    entry.pcm.resize(mono.size() * channels);
    // On a stereo device the mono samples a, b become a, a, b, b.
    for (size_t i = 0; i < mono.size(); ++i)
      std::fill_n(entry.pcm.begin() + static_cast<ptrdiff_t>(i * channels), channels, mono[i]);
    // Mix_QuickLoad_RAW does not copy, so the chunk plays straight out of entry.pcm, which must
    // live as long as the chunk. An empty clip leaves the chunk null.
    if (!entry.pcm.empty())
      entry.chunk = Mix_QuickLoad_RAW(reinterpret_cast<Uint8*>(entry.pcm.data()),
                                      static_cast<Uint32>(entry.pcm.size() * sizeof(int16_t)));
  } else {
    const std::vector<uint8_t> wav = ToWav(*clip);
    // The loaded chunk has its own converted samples, so wav may go out of scope here. The final 1
    // makes SDL_mixer close the stream.
    entry.chunk = Mix_LoadWAV_RW(SDL_RWFromConstMem(wav.data(), static_cast<int>(wav.size())), 1);
  }
  if (!entry.chunk) log::Warn("audio: cannot prepare the clip {}: {}", clip->name(), Mix_GetError());
  // A failed clip is remembered too, so it is not retried on every play.
  Mix_Chunk* chunk = entry.chunk;
  // Moving the entry hands over the pcm buffer without reallocating it, so the chunk's pointer
  // into it stays valid.
  chunks_.emplace(clip.get(), std::move(entry));
  return chunk;
}

void AudioSystem::Started(AudioSource* source) {
  // Listed before any device check, so BeginFrame ends a one-shot on time even when nothing is
  // audible.
  playing_.emplace_back(source);
  if (state_ == State::Closed) Open();
  if (state_ != State::Open) return;
  Mix_Chunk* chunk = ChunkFor(source->clip());
  if (!chunk) return;
  const int channel = Mix_PlayChannel(-1, chunk, source->playLoop_ ? -1 : 0);
  if (channel < 0 || channel >= static_cast<int>(channelOwners_.size())) return;  // all channels busy: silent
  // A channel is only free again once its sound has ended, so an earlier owner is done with it.
  if (AudioSource* old = channelOwners_[static_cast<size_t>(channel)].get(); old && old->channel_ == channel)
    old->channel_ = -1;
  channelOwners_[static_cast<size_t>(channel)] = source;
  source->channel_ = channel;
  // A mixer channel keeps its last volume, so it is set again for each new sound.
  Mix_Volume(channel, MixVolume(*source));
}

void AudioSystem::ReleaseChannel(AudioSource* source, bool halt) {
  const int channel = source->channel_;
  source->channel_ = -1;
  if (channel < 0 || channel >= static_cast<int>(channelOwners_.size())) return;
  auto& owner = channelOwners_[static_cast<size_t>(channel)];
  // The channel may have passed to another source since; halting it then would cut that source's
  // sound.
  if (!owner.Is(source)) return;
  owner.reset();
  if (halt && state_ == State::Open) Mix_HaltChannel(channel);
}

void AudioSystem::Stopped(AudioSource* source) {
  ReleaseChannel(source, true);
  // Also drops entries whose source is gone.
  playing_.erase(std::remove_if(playing_.begin(), playing_.end(),
                                [&](const Ref<AudioSource>& r) { return !r || r.Is(source); }),
                 playing_.end());
}

void AudioSystem::VolumeChanged(AudioSource* source) {
  if (state_ != State::Open || source->channel_ < 0) return;
  if (!channelOwners_[static_cast<size_t>(source->channel_)].Is(source)) return;
  Mix_Volume(source->channel_, MixVolume(*source));
}

void AudioSystem::BeginFrame() {
  const double now = Engine::Get().time().time();
  // A one-shot has ended once its length has passed in game time. The device plays its last
  // milliseconds out; the channel is only let go, not cut.
  playing_.erase(std::remove_if(playing_.begin(), playing_.end(),
                                [&](const Ref<AudioSource>& r) {
                                  AudioSource* s = r.get();
                                  if (!s || !s->playing_) return true;
                                  if (s->playLoop_ || !s->clip_) return false;
                                  // A 0.5 s clip started at 10.0 stays at 10.48 and ends at 10.5.
                                  // The small tolerance keeps rounding from holding it for one
                                  // more frame.
                                  if (now - s->startedAt_ + 1e-9 < s->clip_->length()) return false;
                                  s->playing_ = false;
                                  ReleaseChannel(s, false);
                                  return true;
                                }),
                 playing_.end());
}

void AudioSystem::Shutdown() {
  if (state_ == State::Open) {
    // Playback halts before the chunks are freed, and the chunks go before the device closes. The
    // pcm buffers they point into are released last, by chunks_.clear().
    Mix_HaltChannel(-1);
    for (auto& [clip, entry] : chunks_)
      if (entry.chunk) Mix_FreeChunk(entry.chunk);
    Mix_CloseAudio();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
  }
  chunks_.clear();
  // Sources can outlive the device, so none may keep a channel number.
  for (auto& owner : channelOwners_)
    if (AudioSource* s = owner.get()) s->channel_ = -1;
  channelOwners_.clear();
  state_ = State::ShutDown;
}

}  // namespace eng
