#pragma once
// The templates of the effect pools: particle effects placed at a world position (bursts,
// streaks along a row or column, big bursts, falling bits of blocks, trails of flying effects,
// sparkles, lasting glows), flying item pictures and the compliment picture of the heads-up display.
// An effect that returns by itself carries an AutoKillPooled of its lifetime; a glow stays until
// its user gives it back.

#include <string>

#include "board/model/Enums.h"
#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "framework/ObjectPool.h"

namespace effects {

// What a template builds.
struct Kind {
  enum class Look {
    Burst,       // a puff of dots and a few sparks
    CandyBurst,  // shards of a gem, a flash and sparks
    Streak,      // light running both ways along a row or a column
    BigBurst,    // a flash and a wide burst (wrapped gems, colour bombs, big bombs)
    Bits,        // chunks of a block falling away
    Trail,       // a sparkling trail left by an effect that flies somewhere
    Sparkle,     // a twinkle
    Glow,        // a lasting shimmer over a charged block
    Item,        // a picture that flies to the goals, with a trail
    Compliment,  // the praise picture, shown on the interface canvas
  };
  Look look = Look::Burst;
  eng::Color color = eng::Color::White();
  bool rainbow = false;   // particles in every colour of the rainbow
  bool vertical = false;  // a streak along a column
  std::string sprite;     // the picture of an item
  float lifetime = 1;     // seconds before it returns to its pool; 0: its user returns it
};

// Colours of the things that break.
inline constexpr eng::Color kWhite = eng::Color::White();
inline constexpr eng::Color kGold = eng::Color::Rgb(255, 210, 80);
inline constexpr eng::Color kHoney = eng::Color::Rgb(245, 170, 30);
inline constexpr eng::Color kIce = eng::Color::Rgb(190, 235, 255);
inline constexpr eng::Color kSyrup = eng::Color::Rgb(215, 85, 115);
inline constexpr eng::Color kPoison = eng::Color::Rgb(140, 220, 80);
inline constexpr eng::Color kMarshmallow = eng::Color::Rgb(255, 200, 225);
inline constexpr eng::Color kLeaf = eng::Color::Rgb(90, 190, 80);
inline constexpr eng::Color kFlower = eng::Color::Rgb(245, 120, 185);
inline constexpr eng::Color kChocolate = eng::Color::Rgb(120, 70, 35);
inline constexpr eng::Color kWood = eng::Color::Rgb(200, 140, 75);
inline constexpr eng::Color kStone = eng::Color::Rgb(170, 160, 145);
inline constexpr eng::Color kCrystal = eng::Color::Rgb(130, 225, 255);
inline constexpr eng::Color kTeal = eng::Color::Rgb(70, 205, 200);
inline constexpr eng::Color kViolet = eng::Color::Rgb(175, 140, 230);
inline constexpr eng::Color kSteel = eng::Color::Rgb(185, 190, 205);
inline constexpr eng::Color kCherry = eng::Color::Rgb(235, 40, 60);
inline constexpr eng::Color kFire = eng::Color::Rgb(255, 140, 30);
inline constexpr eng::Color kPink = eng::Color::Rgb(240, 110, 210);
inline constexpr eng::Color kShell = eng::Color::Rgb(190, 140, 85);

// The colour of a gem, of a coloured drop, of a colour box (a member name such as "Red").
eng::Color Gem(CandyColor c);

Kind Burst(eng::Color c);
Kind CandyBurst(CandyColor c);
Kind Streak(bool vertical, eng::Color c = kWhite);
Kind BigBurst(eng::Color c);
Kind Bits(eng::Color c);
Kind Trail(eng::Color c);
Kind Sparkle(eng::Color c);
Kind Glow(eng::Color c);
Kind Item(std::string sprite);
Kind Compliment();
// The same look in every colour of the rainbow.
Kind Rainbow(Kind kind);

// Members of effect arrays, by their index.
Kind SyrupGeneratorStep(int step);
Kind NMCollectableGeneratorStep(int step);
Kind LampGeneratorStep(int step);
Kind MultiColorBoxPart(int colour);
}  // namespace effects

eng::GameObject* BuildEffect(const effects::Kind& kind, eng::GameObject* parent = nullptr);
ObjectPool::Template EffectTemplate(effects::Kind kind);

// Registers the "Compliment" animator controller (one state, "ComplimentText": pops in, holds,
// fades out). Registering twice is harmless.
void RegisterEffectAnimations();
