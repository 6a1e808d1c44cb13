#pragma once
// The game's music source: one for the whole game, kept across scene loads (the first one wins).
// It starts playing when it starts, muted when the stored "music_enabled" is off.

#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"

class BackgroundMusic : public eng::Component {
 public:
  static eng::Ref<BackgroundMusic> instance;
  eng::Ref<eng::AudioSource> audioSource;

 protected:
  void Awake() override;
  void Start() override;
};
