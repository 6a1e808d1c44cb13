#pragma once
// The conveyor belts of a level: touching belt cells of one direction form a loop, and once per
// turn every loop without a blocking obstacle moves its pieces one cell along.

#include <vector>

#include "board/api/GameMechanicList.h"
#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/tasks/Task.h"

class GameBoard;
class Level;

class Transporter final : public IConveyor {
 public:
  enum class TransporterDirection { Clockwise = 0, Anticlockwise = 1 };
  struct TransporterTile {
    int X = 0;
    int Y = 0;
    TransporterDirection Direction = TransporterDirection::Clockwise;
  };
  struct PathElement {
    int X1 = 0, X2 = 0, Y1 = 0, Y2 = 0;
    eng::GameObject* Tile = nullptr;
    eng::Vec3 NewPosition;
  };
  static constexpr float transportingTime = 0.12f;

  Transporter() = default;
  explicit Transporter(const Level& level);

  // IConveyor: a belt cell's platform (from the tile pool's belt pools, under the pieces), the loops
  // of the level on the board with their looks, and one step along them.
  eng::GameObject* CreatePlatform(GameBoard* gameBoard, const LevelTile* levelTile, int idx) override;
  void Build(GameBoard* gameBoard) override;
  eng::Task<bool> Step(GameBoard* gameBoard) override { return UpdateTransporter(gameBoard); }

  std::vector<std::vector<TransporterTile>> Transporters;

  bool HasTransporters() const { return !Transporters.empty(); }
  // Sets every belt cell's look, once per level.
  void UpdateTransporterSprites(GameBoard* gameBoard);
  // Moves every unblocked loop one step; true when at least one moved.
  eng::Task<bool> UpdateTransporter(GameBoard* gameBoard);
  static bool isTransporterBlocker(const eng::GameObject* tile);
  // A loop's cells in walking order from its first cell.
  static std::vector<TransporterTile> Walk(const std::vector<TransporterTile>& loop);

 private:
  int width_ = 0;
};
