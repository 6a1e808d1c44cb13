#pragma once
// A named sound: mono 16-bit samples at a sample rate. Clips are immutable and shared between the
// sources that play them; a clip is the same clip when it is the same object.
//
// A clip may be made from a recipe instead of samples: its length is known at once, and the
// samples are rendered only when asked for (at the clip's own rate, or at a device's rate), so a
// game that never plays a sound never makes one.

#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

namespace eng {

class AudioClip {
 public:
  // Renders the clip's mono samples at a sample rate.
  using Render = std::function<std::vector<int16_t>(int rate)>;

  AudioClip(std::string name, std::vector<int16_t> samples, int frequency = 44100)
      : name_(std::move(name)), frequency_(Valid(frequency)), sampleCount_(samples.size()),
        samples_(std::move(samples)) {}
  AudioClip(std::string name, size_t sampleCount, int frequency, Render render)
      : name_(std::move(name)), frequency_(Valid(frequency)), sampleCount_(sampleCount), render_(std::move(render)) {}

  const std::string& name() const { return name_; }
  // Made on the first call.
  const std::vector<int16_t>& samples() const {
    if (render_) std::call_once(made_, [this] { samples_ = render_(frequency_); });
    return samples_;
  }
  // The clip at another rate (the device's); the same samples at its own rate.
  std::vector<int16_t> SamplesAt(int rate) const {
    if (rate == frequency_ || !render_) return samples();
    return render_(rate);
  }
  int frequency() const { return frequency_; }
  // Seconds.
  float length() const { return static_cast<float>(sampleCount_) / static_cast<float>(frequency_); }

 private:
  static int Valid(int frequency) { return frequency > 0 ? frequency : 44100; }
  std::string name_;
  int frequency_;
  size_t sampleCount_;
  Render render_;
  mutable std::once_flag made_;
  mutable std::vector<int16_t> samples_;
};

using AudioClipPtr = std::shared_ptr<const AudioClip>;

}  // namespace eng
