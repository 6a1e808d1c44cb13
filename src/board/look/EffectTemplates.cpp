/*
 * Turns a small description of an effect into a game object that a pool can hand out. The
 * functions of namespace effects fill a Kind with look, colour and lifetime, EffectTemplate wraps
 * it in a callback, and BuildEffect does the building. Particle looks become child objects with
 * one emitter apiece, added by AddLook, while the compliment is an interface image and an item is
 * a sprite with a trail. A positive lifetime also adds an AutoKillPooled; zero leaves the return
 * to the user. Pictures and the animation controller are looked up by name, so BuildEffect
 * registers them before using them.
 */
#include "board/look/EffectTemplates.h"

#include <algorithm>
#include <array>
#include <memory>

#include "board/look/BoardArt.h"
#include "engine/render/AnimationClips.h"
#include "engine/render/Animator.h"
#include "engine/render/Art.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "framework/AutoKillPooled.h"

using effects::Kind;
using eng::Color;
using eng::GameObject;
using eng::ParticleSystem;
using Look = Kind::Look;

namespace {

// BuildEffect runs AddLook once per entry and derives the share from the size of this array, so
// adding a colour also thins out the others.
const std::array<Color, 6> kRainbow{Color::Rgb(240, 60, 70), Color::Rgb(250, 150, 40), Color::Rgb(250, 220, 50),
                                    Color::Rgb(70, 200, 90), Color::Rgb(50, 140, 240), Color::Rgb(160, 80, 220)};

Color Lighter(Color c, float k) { return eng::Lerp(c, Color::White(), k); }

// A particle system on its own child object, playing whenever the effect is taken from its pool.
ParticleSystem* Emitter(GameObject* effect, const char* name, Color c, const char* sprite) {
  GameObject* host = GameObject::Create(name, effect);
  auto* p = host->AddComponent<ParticleSystem>();
  p->playOnAwake = true;
  p->sprite = eng::Sprites::Get(sprite);
  p->startColor = c;
  // Keeps the hue and drops alpha to 0, so particles fade out without shifting colour. Callers may
  // overwrite this afterwards, as Bits does.
  p->endColor = c.WithAlpha(0);
  return p;
}

// The slowest spark leaves at 0.3 of the given speed: the default of 2 gives 0.6 to 2, and the 5
// passed by BigBurst gives 1.5 to 5.
void Sparks(GameObject* go, int count, Color c, float speed = 2) {
  ParticleSystem* p = Emitter(go, "Sparks", c, "Fx/Spark");
  p->burstCount = count;
  p->speedMin = speed * 0.3f;
  p->speedMax = speed;
  p->lifetimeMin = 0.3f;
  p->lifetimeMax = 0.6f;
  p->startSize = 0.32f;
  p->endSize = 0.02f;
  p->spinMax = 220;
  p->gravity = {0, -1};
  p->sortingOrder = 2;
}

void Flash(GameObject* go, Color c, float size, float life) {
  ParticleSystem* p = Emitter(go, "Flash", c.WithAlpha(0.85f), "Fx/Circle");
  p->burstCount = 1;
  p->speedMin = p->speedMax = 0;
  p->lifetimeMin = p->lifetimeMax = life;
  p->startSize = size * 0.4f;
  p->endSize = size;
  p->gravity = {0, 0};
}

// Share scales how many particles are emitted and leaves speed, size and lifetime alone, so
// several colours can be layered on one object without the full amount for each.
void AddLook(GameObject* go, const Kind& k, Color c, float share) {
  // Rounds to the nearest count and keeps at least one, so a small share never empties an emitter.
  // With the rainbow share of one third, 14 dots become 4.67 + 0.5, cut to 5, and 5 sparks become
  // 2.
  auto n = [share](int count) { return std::max(1, static_cast<int>(static_cast<float>(count) * share + 0.5f)); };
  switch (k.look) {
    case Look::Burst: {
      ParticleSystem* p = Emitter(go, "Puff", c, "Fx/Circle");
      p->burstCount = n(14);
      p->speedMin = 1.5f;
      p->speedMax = 3.5f;
      p->lifetimeMin = 0.3f;
      p->lifetimeMax = 0.55f;
      p->startSize = 0.24f;
      p->endSize = 0.04f;
      p->drag = 1.5f;
      p->gravity = {0, -2};
      Sparks(go, n(5), Lighter(c, 0.6f));
      return;
    }
    case Look::CandyBurst: {
      Flash(go, Lighter(c, 0.5f), 1.3f, 0.22f);
      ParticleSystem* p = Emitter(go, "Shards", c, "Fx/Chunk");
      p->burstCount = n(10);
      p->speedMin = 2;
      p->speedMax = 4.5f;
      p->lifetimeMin = 0.35f;
      p->lifetimeMax = 0.6f;
      p->startSize = 0.2f;
      p->endSize = 0.08f;
      p->spinMax = 480;
      p->gravity = {0, -9};
      Sparks(go, n(6), Lighter(c, 0.7f), 2.5f);
      return;
    }
    case Look::Streak: {
      // Angles in degrees: 90 and 270 run along a column, 0 and 180 along a row. The loop makes a
      // pair of emitters for each way, so n(28) counts one arm and a full streak sends out 56
      // dots.
      const float dirs[2] = {k.vertical ? 90.f : 0.f, k.vertical ? 270.f : 180.f};
      for (float d : dirs) {
        ParticleSystem* p = Emitter(go, "Streak", c, "Fx/Circle");
        p->burstCount = n(28);
        p->direction = d;
        p->spread = 3;
        p->speedMin = 3;
        p->speedMax = 14;
        p->lifetimeMin = 0.45f;
        p->lifetimeMax = 0.6f;
        p->startSize = 0.5f;
        p->endSize = 0.12f;
        p->drag = 0.8f;
        p->gravity = {0, 0};
        ParticleSystem* core = Emitter(go, "Core", Color::White(), "Fx/Spark");
        core->burstCount = n(10);
        core->direction = d;
        core->spread = 2;
        core->speedMin = 6;
        core->speedMax = 15;
        core->lifetimeMin = 0.35f;
        core->lifetimeMax = 0.5f;
        core->startSize = 0.4f;
        core->endSize = 0.05f;
        core->gravity = {0, 0};
        core->sortingOrder = 2;
      }
      Flash(go, Color::White(), 1.6f, 0.25f);
      return;
    }
    case Look::BigBurst: {
      Flash(go, Lighter(c, 0.4f), 3.2f, 0.32f);
      ParticleSystem* p = Emitter(go, "Blast", c, "Fx/Circle");
      p->burstCount = n(36);
      p->speedMin = 3;
      p->speedMax = 7;
      p->lifetimeMin = 0.45f;
      p->lifetimeMax = 0.85f;
      p->startSize = 0.42f;
      p->endSize = 0.05f;
      p->drag = 1.4f;
      p->gravity = {0, -1.5f};
      Sparks(go, n(12), Lighter(c, 0.7f), 5);
      return;
    }
    case Look::Bits: {
      ParticleSystem* p = Emitter(go, "Bits", c, "Fx/Chunk");
      p->burstCount = n(9);
      p->direction = 90;
      p->spread = 150;
      p->speedMin = 2.5f;
      p->speedMax = 4.5f;
      p->lifetimeMin = 0.45f;
      p->lifetimeMax = 0.75f;
      p->startSize = 0.22f;
      p->endSize = 0.12f;
      // Replaces the transparent end colour set by Emitter, so the chunks are still faintly
      // visible when they vanish.
      p->endColor = c.WithAlpha(0.2f);
      p->spinMax = 540;
      p->gravity = {0, -12};
      ParticleSystem* dust = Emitter(go, "Dust", Lighter(c, 0.4f).WithAlpha(0.7f), "Fx/Circle");
      dust->burstCount = n(6);
      dust->speedMin = 0.4f;
      dust->speedMax = 1.2f;
      dust->emitRadius = 0.3f;
      dust->startSize = 0.45f;
      dust->endSize = 0.7f;
      dust->gravity = {0, 0.5f};
      return;
    }
    case Look::Trail: {
      ParticleSystem* p = Emitter(go, "Trail", c, "Fx/Circle");
      p->looping = true;
      // No opening burst: the rate alone feeds the trail, and the share scales it without
      // rounding. An item's trail, at 0.6, has a rate of 30 instead of 50.
      p->burstCount = 0;
      p->rateOverTime = 50 * share;
      p->speedMin = 0;
      p->speedMax = 0.3f;
      p->lifetimeMin = 0.25f;
      p->lifetimeMax = 0.45f;
      p->startSize = 0.3f;
      p->endSize = 0.02f;
      p->gravity = {0, 0};
      ParticleSystem* head = Emitter(go, "Head", Lighter(c, 0.7f), "Fx/Spark");
      head->looping = true;
      head->burstCount = 1;
      head->rateOverTime = 12 * share;
      head->speedMin = head->speedMax = 0;
      head->lifetimeMin = 0.15f;
      head->lifetimeMax = 0.25f;
      head->startSize = 0.55f;
      head->endSize = 0.2f;
      head->spinMax = 360;
      head->gravity = {0, 0};
      head->sortingOrder = 2;
      return;
    }
    case Look::Sparkle: {
      ParticleSystem* p = Emitter(go, "Twinkle", Lighter(c, 0.3f), "Fx/Spark");
      p->burstCount = n(10);
      p->emitRadius = 0.45f;
      p->speedMin = 0.2f;
      p->speedMax = 1.1f;
      p->lifetimeMin = 0.35f;
      p->lifetimeMax = 0.75f;
      p->startSize = 0.34f;
      p->endSize = 0.02f;
      p->spinMax = 120;
      p->gravity = {0, 0.6f};
      return;
    }
    case Look::Glow: {
      ParticleSystem* halo = Emitter(go, "Halo", c.WithAlpha(0.35f), "Fx/Circle");
      halo->looping = true;
      halo->duration = 0.5f;
      halo->burstCount = 1;
      halo->speedMin = halo->speedMax = 0;
      // Longer than the 0.5 s duration of a cycle, so one disc is still visible when the next
      // cycle begins and the halo does not blink.
      halo->lifetimeMin = halo->lifetimeMax = 0.9f;
      halo->startSize = 1.1f;
      halo->endSize = 1.6f;
      halo->gravity = {0, 0};
      halo->sortingOrder = -1;
      ParticleSystem* p = Emitter(go, "Shimmer", Lighter(c, 0.5f), "Fx/Spark");
      p->looping = true;
      p->burstCount = 0;
      p->rateOverTime = 12 * share;
      p->emitRadius = 0.45f;
      p->direction = 90;
      p->spread = 80;
      p->speedMin = 0.2f;
      p->speedMax = 0.6f;
      p->lifetimeMin = 0.6f;
      p->lifetimeMax = 1;
      p->startSize = 0.28f;
      p->endSize = 0.02f;
      p->gravity = {0, 0};
      return;
    }
    case Look::Item:
    case Look::Compliment: return;  // built in BuildEffect
  }
}

float LifetimeOf(Look look) {
  switch (look) {
    case Look::Streak: return 0.8f;
    case Look::BigBurst: return 1.2f;
    case Look::Trail: return 1;
    case Look::Glow: return 0;
    // Items fly for a second and their user gives them back on arrival; this only catches one
    // whose flight was cut short.
    case Look::Item: return 3;
    case Look::Compliment: return 1.5f;
    default: return 1;
  }
}

Kind Make(Look look, Color c) {
  Kind k;
  k.look = look;
  k.color = c;
  k.lifetime = LifetimeOf(look);
  return k;
}

// There is no default label, so a compiler that warns about unhandled enumerators can point at a
// new look. The last return serves a value outside the enum.
const char* NameOf(Look look) {
  switch (look) {
    case Look::Burst: return "Burst";
    case Look::CandyBurst: return "CandyBurst";
    case Look::Streak: return "Streak";
    case Look::BigBurst: return "BigBurst";
    case Look::Bits: return "Bits";
    case Look::Trail: return "Trail";
    case Look::Sparkle: return "Sparkle";
    case Look::Glow: return "Glow";
    case Look::Item: return "Item";
    case Look::Compliment: return "Compliment";
  }
  return "Effect";
}

}  // namespace

namespace effects {

Color Gem(CandyColor c) { return PaletteOf(c).base; }

Kind Burst(Color c) { return Make(Look::Burst, c); }
Kind CandyBurst(CandyColor c) { return Make(Look::CandyBurst, Gem(c)); }
Kind Streak(bool vertical, Color c) {
  Kind k = Make(Look::Streak, c);
  k.vertical = vertical;
  return k;
}
Kind BigBurst(Color c) { return Make(Look::BigBurst, c); }
Kind Bits(Color c) { return Make(Look::Bits, c); }
Kind Trail(Color c) { return Make(Look::Trail, c); }
Kind Sparkle(Color c) { return Make(Look::Sparkle, c); }
Kind Glow(Color c) { return Make(Look::Glow, c); }
// An empty name is allowed, and BuildEffect then shows Fx/Item. The gold tints only the trail, not
// the picture.
Kind Item(std::string sprite) {
  Kind k = Make(Look::Item, kGold);
  k.sprite = std::move(sprite);
  return k;
}
Kind Compliment() { return Make(Look::Compliment, kWhite); }
// Works on its own copy. BuildEffect then ignores the kind's colour; on an item or a compliment
// the flag changes nothing, because those looks are tested first.
Kind Rainbow(Kind kind) {
  kind.rainbow = true;
  return kind;
}

// The step is ignored, so all steps of a generator look alike. The parameter lets the function
// serve as a callback from index to Kind.
Kind SyrupGeneratorStep(int) { return Sparkle(kSyrup); }
Kind NMCollectableGeneratorStep(int) { return Sparkle(kTeal); }
Kind LampGeneratorStep(int) { return Sparkle(kCherry); }
// The index is the numeric value of a CandyColor and must be one of its members, since it goes
// straight to the palette.
Kind MultiColorBoxPart(int colour) { return Burst(Gem(static_cast<CandyColor>(colour))); }

}  // namespace effects

GameObject* BuildEffect(const Kind& kind, GameObject* parent) {
  // Has to come first, because Emitter fetches its pictures by name while the object is being
  // built.
  RegisterBoardArt();
  GameObject* go = GameObject::Create(NameOf(kind.look), parent);
  if (kind.look == Look::Compliment) {
    RegisterEffectAnimations();
    // Shown on the interface canvas: its user puts it there.
    eng::RectTransform::Of(go)->SetSizeDelta({420, 156});
    auto* image = go->AddComponent<eng::Image>();
    image->SetSprite("Fx/ComplimentGood");
    image->raycastTarget = false;
    go->AddComponent<eng::Animator>()->SetController("Compliment");
  } else if (kind.look == Look::Item) {
    auto* r = go->AddComponent<eng::SpriteRenderer>();
    r->SetSprite(kind.sprite.empty() ? std::string("Fx/Item") : kind.sprite);
    r->SetSortingLayerName("Effects");
    r->SetSortingOrder(5);
    // The fresh Trail kind only selects the look. Its own lifetime of 1 s is not used; the object
    // keeps the item's 3 s.
    AddLook(go, effects::Trail(kind.color), kind.color, 0.6f);
  } else if (kind.rainbow) {
    // The share is 2/6, so the six colours together give about twice the particles of a plain
    // effect: a rainbow burst has 6 x 5 = 30 dots instead of 14.
    for (const Color& c : kRainbow) AddLook(go, kind, c, 1.f / static_cast<float>(kRainbow.size()) * 2);
  } else {
    AddLook(go, kind, kind.color, 1);
  }
  if (kind.lifetime > 0) go->AddComponent<AutoKillPooled>()->time = kind.lifetime;
  return go;
}

ObjectPool::Template EffectTemplate(Kind kind) {
  // The kind is captured by value, so the template stays valid after the caller's Kind is gone.
  return ObjectPool::Template([kind](GameObject* parent) { return BuildEffect(kind, parent); });
}

void RegisterEffectAnimations() {
  static bool done = false;
  if (done) return;
  done = true;
  namespace clips = eng::clips;
  const auto pop = clips::PopIn(0.15f);
  const auto fade = clips::Fade(1, 0);
  auto c = std::make_shared<eng::AnimatorController>();
  // The pop ends at t = 0.25 and is then held at 1. The fade stays at 0 until t = 0.7 and ends at
  // t = 1, so t = 0.85 is half faded. Both are applied at every sample, so a replay starts opaque
  // again.
  c->AddState("ComplimentText", 1.4f, [pop, fade](GameObject& go, float t) {
    pop(go, std::min(t / 0.25f, 1.f));
    fade(go, std::max((t - 0.7f) / 0.3f, 0.f));
  });
  eng::AnimatorController::Register("Compliment", c);
}
