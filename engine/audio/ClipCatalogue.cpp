#include "engine/audio/ClipCatalogue.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <mutex>
#include <unordered_map>
#include <utility>

namespace eng {

namespace {

constexpr int kEffectRate = 44100;
constexpr int kMusicRate = 22050;  // the music is low and soft; half the rate is plenty
constexpr double kTwoPi = 6.283185307179586;

enum class Wave { Sine, Triangle, Square, Saw };

double Midi(int note) { return 440.0 * std::pow(2.0, (note - 69) / 12.0); }

double WaveAt(Wave w, double phase) {
  const double f = phase - std::floor(phase);
  switch (w) {
    case Wave::Sine: return std::sin(kTwoPi * f);
    case Wave::Triangle: return 4.0 * std::fabs(f - 0.5) - 1.0;
    case Wave::Square: return f < 0.5 ? 0.6 : -0.6;  // softened: a full square is harsh
    case Wave::Saw: return 2.0 * f - 1.0;
  }
  return 0;
}

// Mixes notes and noise bursts into a float buffer, then renders a clip scaled to a peak level.
// Noise comes from a local generator: making sounds must never draw from the game's random source.
class Synth {
 public:
  explicit Synth(double seconds, int rate = kEffectRate)
      : rate_(rate), buf_(Length(seconds, rate), 0.f) {}

  // A note from `start` lasting `dur` seconds whose pitch glides exponentially from f0 to f1. The
  // envelope rises over `attack` seconds, then falls off exponentially at `decay` per second; the
  // last few milliseconds fade to zero so that no note ends with a click.
  Synth& Tone(double start, double dur, double f0, double f1, Wave w, double amp, double attack = 0.004,
              double decay = 6.0) {
    const size_t first = static_cast<size_t>(start * rate_);
    const size_t n = static_cast<size_t>(dur * rate_);
    const double ratio = std::pow(f1 / f0, 1.0 / std::max<double>(1.0, static_cast<double>(n)));
    double freq = f0, phase = 0;
    Envelope env(dur, attack, decay, rate_);
    for (size_t i = 0; i < n && first + i < buf_.size(); ++i) {
      buf_[first + i] += static_cast<float>(amp * env.Next() * WaveAt(w, phase));
      phase += freq / rate_;
      freq *= ratio;
    }
    return *this;
  }

  // A noise burst. `smooth` in (0, 1]: smaller is darker. `bright` keeps what the smoothing removes.
  Synth& Noise(double start, double dur, double amp, double smooth, bool bright = false, double attack = 0.002,
               double decay = 12.0) {
    const size_t first = static_cast<size_t>(start * rate_);
    const size_t n = static_cast<size_t>(dur * rate_);
    double low = 0;
    Envelope env(dur, attack, decay, rate_);
    for (size_t i = 0; i < n && first + i < buf_.size(); ++i) {
      const double x = NextNoise();
      low += smooth * (x - low);
      const double v = bright ? x - low : low;
      buf_[first + i] += static_cast<float>(amp * env.Next() * v);
    }
    return *this;
  }

  // A noise burst whose brightness sweeps from s0 to s1 and whose loudness swells and falls.
  Synth& Sweep(double start, double dur, double amp, double s0, double s1) {
    const size_t first = static_cast<size_t>(start * rate_);
    const size_t n = static_cast<size_t>(dur * rate_);
    double low = 0, band = 0;
    for (size_t i = 0; i < n && first + i < buf_.size(); ++i) {
      const double u = static_cast<double>(i) / static_cast<double>(n);
      const double s = s0 + (s1 - s0) * u;
      low += s * (NextNoise() - low);
      band += 0.5 * s * (low - band);
      const double swell = std::sin(3.141592653589793 * u);
      buf_[first + i] += static_cast<float>(amp * swell * swell * (low - band));
    }
    return *this;
  }

  static size_t Length(double seconds, int rate) { return static_cast<size_t>(seconds * rate + 0.5); }

  // The mix scaled to a peak level.
  std::vector<int16_t> Samples(double peak) const {
    float top = 0;
    for (float v : buf_) top = std::max(top, std::fabs(v));
    const double scale = top > 0 ? peak / top : 0;
    std::vector<int16_t> out(buf_.size());
    for (size_t i = 0; i < buf_.size(); ++i)
      out[i] = static_cast<int16_t>(std::lround(std::clamp(buf_[i] * scale, -1.0, 1.0) * 32767.0));
    return out;
  }

 private:
  // Rises linearly over `attack` seconds, then falls off exponentially at `decay` per second; the
  // last 4 ms fade to zero. Stepped one sample at a time.
  class Envelope {
   public:
    Envelope(double dur, double attack, double decay, int rate)
        : dur_(dur), attack_(attack), fallStep_(std::exp(-decay / rate)), rate_(rate) {}
    double Next() {
      const double t = static_cast<double>(i_++) / rate_;
      double v;
      if (t < attack_) {
        v = t / attack_;
      } else {
        v = fall_;
        fall_ *= fallStep_;
      }
      const double tail = (dur_ - t) / 0.004;
      return tail < 1.0 ? v * std::max(0.0, tail) : v;
    }

   private:
    double dur_, attack_, fallStep_, fall_ = 1.0;
    int rate_;
    long i_ = 0;
  };
  double NextNoise() {
    seed_ ^= seed_ << 13;
    seed_ ^= seed_ >> 17;
    seed_ ^= seed_ << 5;
    return static_cast<double>(seed_) / 2147483648.0 - 1.0;
  }

  int rate_;
  std::vector<float> buf_;
  uint32_t seed_ = 0x9e3779b9u;
};

// An arpeggio of MIDI notes, `step` seconds apart, each ringing for `ring` seconds.
Synth& Arpeggio(Synth& s, double start, std::initializer_list<int> notes, double step, double ring, Wave w,
                double amp, double decay = 5.0) {
  double t = start;
  for (int n : notes) {
    s.Tone(t, ring, Midi(n), Midi(n), w, amp, 0.003, decay);
    s.Tone(t, ring, Midi(n) * 2, Midi(n) * 2, Wave::Sine, amp * 0.25, 0.003, decay * 1.5);
    t += step;
  }
  return s;
}

// A gentle loop in C major: pads, bass and a triangle melody over C, Am, F, G at 100 beats a
// minute. Every note ends inside the loop, so the seam is silent-to-silent.
constexpr double kBeat = 0.6;
constexpr double kBar = 4 * kBeat;
void BackgroundMusic(Synth& s) {
  const int chords[4][3] = {{60, 64, 67}, {57, 60, 64}, {53, 57, 60}, {55, 59, 62}};
  const int bass[4] = {48, 45, 41, 43};
  const int melody[4][8] = {{72, 76, 79, 76, 74, 72, 74, 76},
                            {72, 69, 72, 76, 74, 72, 69, 67},
                            {69, 72, 77, 76, 74, 72, 69, 72},
                            {71, 74, 79, 77, 74, 71, 74, 0}};
  for (int b = 0; b < 4; ++b) {
    const double bar = b * kBar;
    for (int note : chords[b]) s.Tone(bar, kBar, Midi(note), Midi(note), Wave::Sine, 0.10, 0.35, 0.5);
    for (int half = 0; half < 2; ++half)
      s.Tone(bar + half * 2 * kBeat, 2 * kBeat, Midi(bass[b]), Midi(bass[b]), Wave::Sine, 0.28, 0.01, 1.6);
    for (int i = 0; i < 8; ++i) {
      if (melody[b][i] == 0) continue;
      s.Tone(bar + i * kBeat / 2, kBeat * 0.95, Midi(melody[b][i]), Midi(melody[b][i]), Wave::Triangle, 0.22, 0.01,
             4.0);
    }
  }
}

// A sound: its length in seconds, the rate its clip is made at, its peak level and what it plays.
struct Recipe {
  std::string name;
  double seconds;
  int rate;
  double peak;
  void (*play)(Synth&);
};

const std::vector<Recipe>& Recipes() {
  static const std::vector<Recipe> recipes = {
      {"Button", 0.09, kEffectRate, 0.6,
       [](Synth& s) {
         s.Tone(0, 0.05, 1100, 900, Wave::Square, 0.5, 0.001, 40).Tone(0.01, 0.08, 1650, 1650, Wave::Sine, 0.3, 0.002, 30);
       }},
      {"Ball", 0.26, kEffectRate, 0.6,
       [](Synth& s) {
         s.Tone(0, 0.12, 300, 620, Wave::Sine, 0.8, 0.003, 14).Tone(0.12, 0.14, 460, 920, Wave::Sine, 0.6, 0.003, 16);
       }},
      {"BombBooster", 0.6, kEffectRate, 0.75,
       [](Synth& s) {
         s.Tone(0, 0.6, 130, 38, Wave::Sine, 1.0, 0.004, 5).Noise(0, 0.45, 0.9, 0.05, false, 0.002, 7);
       }},
      {"BoosterAward", 0.62, kEffectRate, 0.6,
       [](Synth& s) {
         Arpeggio(s, 0, {72, 76, 79, 84}, 0.09, 0.35, Wave::Triangle, 0.5);
       }},
      {"BoosterCreated", 0.4, kEffectRate, 0.6,
       [](Synth& s) {
         s.Tone(0, 0.3, 1200, 1800, Wave::Sine, 0.5, 0.01, 6).Tone(0.08, 0.32, 1800, 2400, Wave::Sine, 0.35, 0.01, 8);
         s.Noise(0, 0.25, 0.15, 0.9, true, 0.01, 10);
       }},
      {"CandyFalling", 0.1, kEffectRate, 0.45,
       [](Synth& s) {
         s.Tone(0, 0.1, 240, 150, Wave::Sine, 0.8, 0.002, 30).Noise(0, 0.03, 0.2, 0.3, false, 0.001, 80);
       }},
      {"Tessaryn", 0.16, kEffectRate, 0.5,
       [](Synth& s) {
         s.Tone(0, 0.16, 660, 1000, Wave::Sine, 0.7, 0.002, 18).Tone(0, 0.1, 1320, 2000, Wave::Sine, 0.2, 0.002, 25);
       }},
      {"Chocolate", 0.2, kEffectRate, 0.6,
       [](Synth& s) {
         for (int i = 0; i < 3; ++i) s.Noise(i * 0.05, 0.05, 0.8, 0.35, false, 0.001, 60);
         s.Tone(0, 0.15, 300, 200, Wave::Square, 0.2, 0.002, 25);
       }},
      {"ChocolateExpand", 0.36, kEffectRate, 0.6,
       [](Synth& s) {
         s.Tone(0, 0.36, 170, 270, Wave::Saw, 0.5, 0.04, 4).Noise(0, 0.3, 0.25, 0.08, false, 0.05, 5);
       }},
      {"coin_drop", 0.4, kEffectRate, 0.6,
       [](Synth& s) {
         for (double t : {0.0, 0.09, 0.15}) {
           s.Tone(t, 0.25, 2100, 2100, Wave::Sine, 0.5, 0.001, 14).Tone(t, 0.25, 3150, 3150, Wave::Sine, 0.25, 0.001, 18);
         }
       }},
      {"Collectable", 0.5, kEffectRate, 0.6,
       [](Synth& s) {
         s.Tone(0, 0.5, 1046.5, 1046.5, Wave::Sine, 0.6, 0.002, 5).Tone(0.06, 0.44, 1568, 1568, Wave::Sine, 0.45, 0.002, 6);
       }},
      {"ColorBomb", 0.55, kEffectRate, 0.6,
       [](Synth& s) {
         s.Tone(0, 0.45, 200, 1600, Wave::Saw, 0.35, 0.01, 3);
         for (int i = 0; i < 5; ++i) s.Tone(0.2 + i * 0.06, 0.15, 2000 + i * 300, 2600 + i * 300, Wave::Sine, 0.25, 0.002, 20);
       }},
      {"Error", 0.3, kEffectRate, 0.5,
       [](Synth& s) {
         s.Tone(0, 0.12, 150, 140, Wave::Square, 0.7, 0.003, 4).Tone(0.15, 0.14, 120, 110, Wave::Square, 0.7, 0.003, 4);
       }},
      {"GetCoins", 0.5, kEffectRate, 0.5,
       [](Synth& s) {
         s.Tone(0, 0.08, Midi(83), Midi(83), Wave::Square, 0.5, 0.001, 4).Tone(0.08, 0.4, Midi(88), Midi(88), Wave::Square, 0.5, 0.001, 6);
       }},
      {"CoinsPopButton", 0.14, kEffectRate, 0.5,
       [](Synth& s) {
         s.Tone(0, 0.06, 500, 900, Wave::Sine, 0.5, 0.002, 20).Tone(0.04, 0.1, 1800, 1800, Wave::Sine, 0.4, 0.001, 25);
       }},
      {"Honey", 0.3, kEffectRate, 0.6,
       [](Synth& s) {
         s.Tone(0, 0.3, 340, 210, Wave::Sine, 0.8, 0.03, 6).Tone(0.02, 0.25, 680, 420, Wave::Triangle, 0.2, 0.03, 8);
       }},
      {"Honeycomb", 0.2, kEffectRate, 0.6,
       [](Synth& s) {
         s.Tone(0, 0.07, 520, 360, Wave::Triangle, 0.8, 0.001, 40).Tone(0.09, 0.09, 480, 330, Wave::Triangle, 0.7, 0.001, 40);
         s.Noise(0, 0.03, 0.3, 0.5, true, 0.001, 90);
       }},
      {"Ice", 0.3, kEffectRate, 0.6,
       [](Synth& s) {
         s.Noise(0, 0.12, 0.9, 0.4, true, 0.001, 30).Tone(0, 0.3, 2600, 2500, Wave::Sine, 0.35, 0.001, 12);
         s.Tone(0.03, 0.25, 3900, 3800, Wave::Sine, 0.2, 0.001, 15);
       }},
      {"Marshmallow", 0.16, kEffectRate, 0.6,
       [](Synth& s) {
         s.Tone(0, 0.16, 420, 250, Wave::Sine, 0.9, 0.015, 16).Noise(0, 0.05, 0.15, 0.1, false, 0.005, 40);
       }},
      {"Syrup", 0.26, kEffectRate, 0.6,
       [](Synth& s) {
         for (int i = 0; i < 3; ++i) s.Tone(i * 0.07, 0.08, 480 + i * 60, 820 + i * 90, Wave::Sine, 0.7, 0.004, 25);
       }},
      {"woosh", 0.32, kEffectRate, 0.45,
       [](Synth& s) {
         s.Sweep(0, 0.32, 1.0, 0.05, 0.6);
       }},
      {"LineVerticalHorizontal", 0.3, kEffectRate, 0.6,
       [](Synth& s) {
         s.Tone(0, 0.28, 1600, 280, Wave::Square, 0.6, 0.002, 5).Sweep(0, 0.25, 0.6, 0.7, 0.1);
       }},
      {"CandyWrap", 0.45, kEffectRate, 0.7,
       [](Synth& s) {
         s.Tone(0, 0.3, 220, 70, Wave::Sine, 0.9, 0.003, 7).Noise(0, 0.2, 0.5, 0.12, false, 0.002, 12);
         s.Tone(0.12, 0.2, 90, 55, Wave::Sine, 0.7, 0.003, 9);
       }},
      {"StarProgressBar", 0.5, kEffectRate, 0.6,
       [](Synth& s) {
         Arpeggio(s, 0, {91, 96}, 0.1, 0.4, Wave::Sine, 0.5, 6);
       }},
      {"ReachedGoal", 0.9, kEffectRate, 0.6,
       [](Synth& s) {
         Arpeggio(s, 0, {67, 72, 76}, 0.1, 0.3, Wave::Triangle, 0.45, 4);
         s.Tone(0.3, 0.6, Midi(79), Midi(79), Wave::Triangle, 0.5, 0.005, 2.5);
         s.Tone(0.3, 0.6, Midi(72), Midi(72), Wave::Sine, 0.3, 0.005, 2.5);
       }},
      {"ComplimentText", 0.5, kEffectRate, 0.6,
       [](Synth& s) {
         Arpeggio(s, 0, {76, 80, 83, 88}, 0.06, 0.3, Wave::Sine, 0.5, 6);
       }},
      {"WindowPop", 0.14, kEffectRate, 0.45,
       [](Synth& s) {
         s.Tone(0, 0.14, 480, 950, Wave::Sine, 0.8, 0.004, 14);
       }},
      {"WindowClose", 0.14, kEffectRate, 0.45,
       [](Synth& s) {
         s.Tone(0, 0.14, 950, 460, Wave::Sine, 0.8, 0.004, 14);
       }},
      {"BackgroundMusic", 4 * kBar, kMusicRate, 0.4, BackgroundMusic},
  };
  return recipes;
}

// Clips are made on first request and kept for the process: they never change. Their samples are
// rendered on first use, at the rate asked for.
struct Catalogue {
  std::mutex mutex;
  std::unordered_map<std::string, AudioClipPtr> built;
};

Catalogue& TheCatalogue() {
  static Catalogue catalogue;
  return catalogue;
}

}  // namespace

AudioClipPtr FindAudioClip(std::string_view name) {
  Catalogue& c = TheCatalogue();
  std::lock_guard<std::mutex> lock(c.mutex);
  const std::string key(name);
  if (auto it = c.built.find(key); it != c.built.end()) return it->second;
  for (const Recipe& r : Recipes())
    if (r.name == key) {
      auto render = [&r](int rate) {
        Synth s(r.seconds, rate);
        r.play(s);
        return s.Samples(r.peak);
      };
      auto clip = std::make_shared<const AudioClip>(key, Synth::Length(r.seconds, r.rate), r.rate, render);
      return c.built.emplace(key, std::move(clip)).first->second;
    }
  return nullptr;
}

const std::vector<std::string>& AudioClipNames() {
  static const std::vector<std::string> names = [] {
    std::vector<std::string> out;
    for (const Recipe& r : Recipes()) out.push_back(r.name);
    return out;
  }();
  return names;
}

}  // namespace eng
