#pragma once
// Key paths: chains of path pieces leading to a key, broken from their far end towards the key,
// one piece per end and match pass; the key goes once nothing of the path touches it.

#include <vector>

#include "mechanics/GameMechanicBase.h"

class KeyPathBlock;

class KeyPathGameMechanic final : public GameMechanicBase,
                                  public ISpecialBlockGameMechanic,
                                  public IAfterLevelReset,
                                  public IBeforeHandleMatch,
                                  public ITurnEndUpdate {
 public:
  using SB = SpecialBlockType;
  static constexpr float kKeyFlightTime = 0.5f;

  KeyPathGameMechanic()
      : GameMechanicBase("KeyPathGameMechanic",
                         MechanicClaims::Blocks({SB::KeyPath, SB::KeyPathKey, SB::KeyPath2, SB::KeyPath2Key})
                             .AllComplex()
                             .Obstacle()) {}

  void DestroyBlock(Tile* tile, int blockIdx, GameBoard* gameBoard, eng::GameObject*, bool) override;
  void OnAfterLevelReset(GameBoard* gameBoard) override;
  void onBeforeHandleMatch(GameBoard* gameBoard) override;
  eng::Task<void> TurnEndUpdate(GameBoard* gameBoard) override;

  static bool IsKeyPath(const eng::GameObject* go);
  static int KeyPathNeighbourCount(const GameBoard* gameBoard, const Tile* tile);
  // The first key-path piece above, below, right or left of the tile; null without one.
  static KeyPathBlock* GetKeyPathNeighbour(const GameBoard* gameBoard, const Tile* tile);
  // The sprite of one piece: activated once it has no more key-path neighbours than it may keep.
  static void CheckKeyPath(GameBoard* gameBoard, KeyPathBlock* key);
  // Every piece on the board: flag cleared, sprite set.
  static void CheckKeyPath(GameBoard* gameBoard);
  static void UpdateKeyPath(const GameBoard* gameBoard, const std::vector<KeyPathBlock*>& keys);
  static void UpdateKeyPathForNeighbhours(const GameBoard* gameBoard, KeyPathBlock* key);

 private:
  static std::vector<KeyPathBlock*> Pieces(const GameBoard* gameBoard);
};
