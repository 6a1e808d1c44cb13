/*
 * Resolves a hit on a drop piece in one of two ways. A coloured drop leaves its cell and counts
 * toward the goal, while a neutral one is exchanged, in the same cell, for a pooled drop of the
 * chosen colour. One small table, read in either direction, links drop kinds to candy colours. The
 * old object goes back to its pool last, after its position, kind and score have been read.
 */
#include "mechanics/ColorfulDropGameMechanic.h"

#include "board/look/FxPool.h"
#include "board/look/TilePool.h"
#include "board/model/Level.h"
#include "board/turn/GameBoard.h"
#include "board/turn/MechanicHelpers.h"
#include "board/turn/Tile.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "framework/ObjectPool.h"

namespace {

using C = CollectableType;

// The drop kinds list their colours in another order than the gems.
constexpr std::pair<C, CandyColor> kColours[] = {
    {C::ColorfulDropRed, CandyColor::Red},       {C::ColorfulDropBlue, CandyColor::Blue},
    {C::ColorfulDropGreen, CandyColor::Green},   {C::ColorfulDropOrange, CandyColor::Orange},
    {C::ColorfulDropPurple, CandyColor::Purple}, {C::ColorfulDropYellow, CandyColor::Yellow},
};

}  // namespace

std::optional<CandyColor> ColorfulDropGameMechanic::ColourOf(CollectableType type) {
  for (auto [drop, colour] : kColours)
    if (drop == type) return colour;
  return std::nullopt;
}

// A colour missing from the table gives the neutral kind, so there is a valid kind for every
// input.
CollectableType ColorfulDropGameMechanic::DropOf(CandyColor colour) {
  for (auto [drop, c] : kColours)
    if (c == colour) return drop;
  return C::ColorfulDropNeutral;
}

void ColorfulDropGameMechanic::DestroyCollectable(Tile* tile, int blockIdx, GameBoard* board,
                                                  eng::GameObject* explodedTile, bool did) {
  auto* drop = dynamic_cast<Collectable*>(tile);
  if (!drop || !board) return;
  const Candy* hitter = explodedTile ? explodedTile->GetComponent<Candy>() : nullptr;
  const bool directHit = explodedTile == drop->gameObject();
  FxPool* fx = board->fxPool.get();
  const eng::Vec3 at = drop->transform()->position();
  if (const std::optional<CandyColor> own = ColourOf(drop->type)) {
    // A red drop hit by a blue candy fails both tests and stays: the colours differ and the
    // exploded object is not the drop itself. The second test accepts the drop's own explosion,
    // but just when a special candy took part.
    if ((hitter && hitter->color == *own) || (directHit && did)) {
      // Every colour counts toward the one goal kind of the neutral drop.
      board->cells.Take(blockIdx);
      board->gameState.AddCollectable(C::ColorfulDropNeutral);
      board->UpdateScore(board->TileScore(drop->gameObject()));
      if (fx) board->presenter().Effect(fx->GetCollectableExplosionPool(drop->type), at);
      drop->Explode();
      ReturnToOwnPool(drop->gameObject());
    }
  } else if (drop->type == C::ColorfulDropNeutral) {
    std::optional<CandyColor> colour;
    if (hitter) {
      colour = hitter->color;
    } else if (directHit && did && board->level && !board->level->availableColors.empty()) {
      const auto& colours = board->level->availableColors;
      // The index fits if Range leaves out its upper bound: with 4 colours it must give 0 to 3.
      colour = colours[static_cast<size_t>(eng::Engine::Get().random().Range(0, static_cast<int>(colours.size())))];
    }
    if (colour) {
      const C kind = DropOf(*colour);
      ObjectPool* pool = board->tilePool ? board->tilePool->GetCollectablePool(kind) : nullptr;
      eng::GameObject* coloured = pool ? pool->GetObject() : nullptr;
      // Without a replacement the neutral drop stays in its cell, unscored, and can be hit again.
      if (!coloured) {
        eng::log::Error("No {} drop to place: its pool is missing", eng::NameOf(kind));
      } else {
        if (auto* c = coloured->GetComponent<Collectable>()) c->type = kind;
        PlaceLowerLayer(board, blockIdx, *drop, coloured);
        board->UpdateScore(board->TileScore(drop->gameObject()));
        if (fx) board->presenter().Effect(fx->GetCollectableExplosionPool(C::ColorfulDropNeutral), at);
        drop->Explode();
        ReturnToOwnPool(drop->gameObject());
      }
    }
  }
  // Reached also when the hit changed nothing, so a drop of the wrong colour still sounds.
  PlayMechanicSound(board, "Ball");
}
