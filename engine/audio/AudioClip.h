#pragma once
// A named sound: mono 16-bit samples at a sample rate. Clips are immutable and shared between the
// sources that play them; a clip is the same clip when it is the same object.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace eng {

class AudioClip {
 public:
  AudioClip(std::string name, std::vector<int16_t> samples, int frequency = 44100)
      : name_(std::move(name)), samples_(std::move(samples)), frequency_(frequency > 0 ? frequency : 44100) {}

  const std::string& name() const { return name_; }
  const std::vector<int16_t>& samples() const { return samples_; }
  int frequency() const { return frequency_; }
  // Seconds.
  float length() const { return static_cast<float>(samples_.size()) / static_cast<float>(frequency_); }

 private:
  std::string name_;
  std::vector<int16_t> samples_;
  int frequency_;
};

using AudioClipPtr = std::shared_ptr<const AudioClip>;

}  // namespace eng
