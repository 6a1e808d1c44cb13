#pragma once
// Per-kind points of the configuration's scoreOverrides list. Items carry "$type" with the kind's
// full name: "Quorvane.Game.Common.TileScore" or "Quorvane.Game.Common.ElementScore".

#include <string>

#include "board/model/Enums.h"

namespace eng::json {
template <class Base>
class TypeTable;
}

struct ScoreOverride {
  virtual ~ScoreOverride() = default;
  // "{type}: {score}", for logs.
  virtual std::string ToString() const = 0;

  static const eng::json::TypeTable<ScoreOverride>& JsonTypes();

  int score = 0;

  template <class V>
  void Visit(V& v) {
    v("score", score);
  }
};

// Points for one destroyed board piece of a kind.
struct TileScore : ScoreOverride {
  TileScoreType type = TileScoreType::NormalCandy;

  std::string ToString() const override { return NameOf(type) + ": " + std::to_string(score); }
  template <class V>
  void Visit(V& v) {
    ScoreOverride::Visit(v);
    v("type", type);
  }
};

// Points for one destroyed floor element of a type.
struct ElementScore : ScoreOverride {
  ElementType type = ElementType::None;

  std::string ToString() const override { return NameOf(type) + ": " + std::to_string(score); }
  template <class V>
  void Visit(V& v) {
    ScoreOverride::Visit(v);
    v("type", type);
  }
};
