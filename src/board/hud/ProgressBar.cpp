/*
 * Turns a score into a slider position and the on or off state of three star markers. Fill stores
 * a level's thresholds and resets the bar; UpdateProgressBar then compares each new score with
 * them. The achieved flags make a star pop and sound once per crossing, and a falling score clears
 * them again.
 */
#include "board/hud/ProgressBar.h"

#include <algorithm>
#include <cstdint>

#include "engine/ui/RectTransform.h"
#include "framework/SoundManager.h"

int ProgressBar::GetProgressValue(int value) const {
  if (star3 <= 0) return 0;
  // 64 bits keep value * 100 from overflowing; 2500 of 10000 gives 25.
  const int64_t percent = static_cast<int64_t>(value) * 100 / star3;
  return static_cast<int>(std::clamp<int64_t>(percent, INT32_MIN, INT32_MAX));
}

void ProgressBar::Fill(int score1, int score2, int score3) {
  if (progressSlider) progressSlider->SetValue(0);
  star1 = score1;
  star2 = score2;
  star3 = score3;
  UpdateProgressBar(0);
  star1Achieved = star2Achieved = star3Achieved = false;
}

void ProgressBar::UpdateProgressBar(int score) {
  if (progressSlider) progressSlider->SetValue(static_cast<float>(GetProgressValue(score)) / 100.f);

  struct Star {
    int threshold;
    bool& achieved;
    ProgressStar* marker;
  };
  Star stars[3] = {{star1, star1Achieved, star1Image.get()},
                   {star2, star2Achieved, star2Image.get()},
                   {star3, star3Achieved, star3Image.get()}};
  for (Star& s : stars) {
    if (score < s.threshold || s.achieved) continue;
    s.achieved = true;
    if (s.marker) s.marker->Activate();
    if (SoundManager* sound = SoundManager::instance.get()) sound->PlaySound("StarProgressBar");
  }
  for (Star& s : stars) {
    if (score >= s.threshold) continue;
    s.achieved = false;
    if (s.marker) s.marker->Diactivate();
  }

  eng::Image* bar = progressBarImage.get();
  if (!bar) return;
  const eng::Vec3 at = bar->transform()->localPosition();
  const float width = eng::RectTransform::Of(bar->gameObject())->size().x;
  auto place = [&](ProgressStar* marker, float fraction) {
    if (marker) marker->transform()->SetLocalPosition({at.x + width * fraction, at.y, at.z});
  };
  // With star3 at 10000, a threshold of 3000 lies 30 % along the bar; the third star marks the
  // right end.
  place(stars[0].marker, static_cast<float>(GetProgressValue(star1)) / 100.f);
  place(stars[1].marker, static_cast<float>(GetProgressValue(star2)) / 100.f);
  place(stars[2].marker, 1.f);
}
