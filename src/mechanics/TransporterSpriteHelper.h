/*
 * Declares the component that keeps a belt cell's piece objects and switches them on and off by
 * direction and neighbours.
 */
#pragma once
// On every belt cell's platform object: shows the belt piece that fits the cell's neighbours.

#include <array>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"

class Level;

class TransporterSpriteHelper : public eng::Component {
 public:
  enum class MoveDirection { Right = 0, Down = 1, Left = 2, Up = 3 };
  // The values index both PartNames and parts, so a new piece goes before kPartCount and at the
  // same place in the name list.
  enum Part {
    PlatformLineV, PlatformLineH, PlatformAngleRD, PlatformAngleRU, PlatformAngleLD, PlatformAngleLU,
    PlatformEndL, PlatformEndR, PlatformEndU, PlatformEndD, PlatformArrowRD, PlatformArrowRU,
    PlatformArrowLD, PlatformArrowLU, PlatformArrowR, PlatformArrowL, PlatformArrowU, PlatformArrowD,
    kPartCount
  };
  static const std::array<const char*, kPartCount>& PartNames();

  // A slot may be empty; SetSprite then skips that piece.
  std::array<eng::Ref<eng::GameObject>, kPartCount> parts;

  void SetSprite(int x, int y, MoveDirection direction, const Level& level);
  static int GetIDX(int x, int y, const Level& level);
  static bool IsTransporter(int x, int y, const Level& level);
};
