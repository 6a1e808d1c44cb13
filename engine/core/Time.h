#pragma once
// Frame timing. Game time is scaled by timeScale; real time is not. Headless runs advance both by a
// fixed step per frame, so a minute of play takes milliseconds and repeats exactly.

namespace eng {

class Time {
 public:
  double time() const { return time_; }                       // game seconds since start
  float deltaTime() const { return deltaTime_; }              // game seconds of this frame
  float unscaledDeltaTime() const { return unscaledDelta_; }  // real seconds of this frame
  double realtimeSinceStartup() const { return realtime_; }
  float timeScale() const { return timeScale_; }
  void SetTimeScale(float s) { timeScale_ = s < 0 ? 0 : s; }
  long frameCount() const { return frameCount_; }
  int targetFrameRate() const { return targetFrameRate_; }
  void SetTargetFrameRate(int fps) { targetFrameRate_ = fps; }

  // Called by the engine at the start of a frame with the real seconds elapsed.
  void Advance(double realSeconds) {
    unscaledDelta_ = static_cast<float>(realSeconds);
    deltaTime_ = static_cast<float>(realSeconds * timeScale_);
    realtime_ += realSeconds;
    time_ += realSeconds * timeScale_;
    ++frameCount_;
  }

 private:
  double time_ = 0, realtime_ = 0;
  float deltaTime_ = 0, unscaledDelta_ = 0, timeScale_ = 1;
  long frameCount_ = 0;
  int targetFrameRate_ = 60;
};

}  // namespace eng
