/*
 * Finds the transporter loops in a level's floor and carries the pieces on them one cell further.
 * The constructor groups transporter cells into Transporters, and Walk puts a group's cells into
 * travel order. UpdateTransporterSprites uses that order to give each platform its direction, and
 * UpdateTransporter uses it to shift the pieces, with the last cell feeding the first. Build ties
 * set-up together and expects the platforms to be in the board's tileElements already, since it
 * looks them up there.
 */
#include "mechanics/Transporter.h"

#include <cstdlib>

#include "board/look/TilePool.h"
#include "board/model/BlockSquares.h"
#include "board/model/Level.h"
#include "board/turn/GameBoard.h"
#include "board/turn/Tile.h"
#include "engine/core/Log.h"
#include "engine/render/SpriteRenderer.h"
#include "framework/ObjectPool.h"
#include "mechanics/TransporterSpriteHelper.h"

namespace {
using Dir = Transporter::TransporterDirection;

// The direction is compared too, so a clockwise and an anticlockwise track lying side by side stay
// separate loops.
bool Has(const std::vector<Transporter::TransporterTile>& loop, int x, int y, Dir d) {
  for (auto& t : loop)
    if (t.X == x && t.Y == y && t.Direction == d) return true;
  return false;
}

ElementType ElementAt(const Level& level, int x, int y) {
  const LevelTile* cell = level.tiles[static_cast<size_t>(x + y * level.width)].get();
  return cell ? cell->elementType : ElementType::None;
}
}  // namespace

Transporter::Transporter(const Level& level) : width_(level.width) {
  const int w = level.width, h = level.height;
  // A tile list shorter than the grid leaves the object without loops; ElementAt relies on this
  // check, as it does none of its own.
  if (static_cast<int>(level.tiles.size()) < w * h) return;
  // Adds the cell to the first loop containing either given neighbour, or starts a new loop.
  // Neighbours outside the grid need no check, because no loop contains them.
  auto join = [this](int x, int y, Dir d, int nx1, int ny1, int nx2, int ny2) {
    for (auto& loop : Transporters)
      if (Has(loop, nx1, ny1, d) || Has(loop, nx2, ny2, d)) {
        loop.push_back({x, y, d});
        return;
      }
    Transporters.push_back({{x, y, d}});
  };
  // Scanning from the top left means that the left and upper neighbours, which join asks about,
  // have already been sorted into loops.
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x)
      if (ElementAt(level, x, y) == ElementType::TransporterClockwise) join(x, y, Dir::Clockwise, x - 1, y, x, y - 1);
  // The mirror image: scanning from the bottom right, the right and lower neighbours come first.
  // The first cell stored is also where Walk starts.
  for (int y = h - 1; y >= 0; --y)
    for (int x = w - 1; x >= 0; --x)
      if (ElementAt(level, x, y) == ElementType::TransporterAnticlockwise)
        join(x, y, Dir::Anticlockwise, x + 1, y, x, y + 1);
}

eng::GameObject* Transporter::CreatePlatform(GameBoard* board, const LevelTile* cell, int idx) {
  if (!board || !cell || !board->tilePool) return nullptr;
  ObjectPool* pool = nullptr;
  // Any other element type leaves the pool null, and the method returns null.
  if (cell->elementType == ElementType::TransporterClockwise) pool = board->tilePool->transporterClockwise.get();
  if (cell->elementType == ElementType::TransporterAnticlockwise) pool = board->tilePool->transporterAnticlockwise.get();
  eng::GameObject* platform = pool ? pool->GetObject() : nullptr;
  if (!platform) return nullptr;
  platform->transform()->SetPosition(board->cells.Position(idx));
  if (auto* sr = platform->GetComponent<eng::SpriteRenderer>()) sr->SetSortingOrder(-3);
  return platform;
}

void Transporter::Build(GameBoard* board) {
  if (!board || !board->level) return;
  *this = Transporter(*board->level);
  UpdateTransporterSprites(board);
}

// Starts at the first stored cell and keeps stepping to an unvisited neighbour, tried in an order
// set by the direction. A clockwise 2x2 loop stored as (0,0), (1,0), (0,1), (1,1) comes out as
// (0,0), (1,0), (1,1), (0,1).
std::vector<Transporter::TransporterTile> Transporter::Walk(const std::vector<TransporterTile>& loop) {
  std::vector<TransporterTile> path;
  if (loop.empty()) return path;
  std::vector<bool> visited(loop.size(), false);
  size_t cur = 0;
  for (;;) {
    visited[cur] = true;
    path.push_back(loop[cur]);
    const TransporterTile& c = loop[cur];
    // y grows downwards, so clockwise tries right, down, left, up, and anticlockwise tries up,
    // left, down, right.
    const int cw[4][2] = {{1, 0}, {0, 1}, {-1, 0}, {0, -1}};
    const int acw[4][2] = {{0, -1}, {-1, 0}, {0, 1}, {1, 0}};
    const auto& order = c.Direction == Dir::Clockwise ? cw : acw;
    bool found = false;
    for (int k = 0; k < 4 && !found; ++k)
      for (size_t i = 0; i < loop.size(); ++i)
        if (!visited[i] && loop[i].X == c.X + order[k][0] && loop[i].Y == c.Y + order[k][1]) {
          cur = i;
          found = true;
          break;
        }
    // Each round marks one more cell as visited, so the walk ends after at most loop.size() cells.
    if (!found) return path;
  }
}

void Transporter::UpdateTransporterSprites(GameBoard* board) {
  if (!board || !board->level) return;
  using MD = TransporterSpriteHelper::MoveDirection;
  for (const auto& loop : Transporters) {
    const auto path = Walk(loop);
    // The final cell has no successor and repeats the direction of the step before it; a
    // single-cell loop keeps Right.
    MD last = MD::Right;
    for (size_t i = 0; i < path.size(); ++i) {
      MD d = last;
      if (i + 1 < path.size()) {
        const int dx = path[i + 1].X - path[i].X, dy = path[i + 1].Y - path[i].Y;
        d = dx > 0 ? MD::Right : dx < 0 ? MD::Left : dy > 0 ? MD::Down : MD::Up;
        last = d;
      }
      const size_t idx = static_cast<size_t>(path[i].X + path[i].Y * board->level->width);
      eng::GameObject* platform = idx < board->tileElements.size() ? board->tileElements[idx] : nullptr;
      if (auto* helper = platform ? platform->GetComponent<TransporterSpriteHelper>() : nullptr)
        helper->SetSprite(path[i].X, path[i].Y, d, *board->level);
    }
  }
}

bool Transporter::isTransporterBlocker(const eng::GameObject* tile) {
  const SpecialBlock* b = tile ? tile->GetComponent<SpecialBlock>() : nullptr;
  if (!b) return false;
  // A 2x2 block cannot ride: its four cells would leave its picture behind.
  if (Is2x2Kind(b->type)) return true;
  // These are raw enum values, so a change to the order of SpecialBlockType changes which blocks
  // stop a transporter.
  const int t = static_cast<int>(b->type);
  return t == 0 || t == 1 || (t >= 3 && t <= 7) || (t >= 13 && t <= 17) || t == 24 || (t >= 34 && t <= 45) ||
         t == 51 || t == 64 || t == 65 || (t >= 70 && t <= 80);
}

eng::Task<bool> Transporter::UpdateTransporter(GameBoard* board) {
  bool hasMoved = false;
  const int w = width_;
  IBoardPresenter& show = board->presenter();
  for (const auto& loop : Transporters) {
    bool blocked = false;
    // One blocker anywhere stops its whole loop for this turn, while the other loops still run.
    for (const auto& c : loop)
      if (isTransporterBlocker(board->GetTile(c.X, c.Y))) blocked = true;
    if (blocked) continue;
    hasMoved = true;
    const auto path = Walk(loop);
    // Every piece is read into the plan before the first Put, since moving them one by one would
    // overwrite pieces not yet read.
    std::vector<PathElement> plan;
    for (size_t i = 0; i + 1 < path.size(); ++i)
      plan.push_back({path[i].X, path[i + 1].X, path[i].Y, path[i + 1].Y, board->GetTile(path[i].X, path[i].Y),
                      board->tilePositions[static_cast<size_t>(path[i + 1].X + path[i + 1].Y * w)]});
    // The path is never empty here, because join creates each loop with a cell in it. This last
    // move closes the circle.
    const auto& lastCell = path.back();
    const auto& firstCell = path.front();
    plan.push_back({lastCell.X, firstCell.X, lastCell.Y, firstCell.Y, board->GetTile(lastCell.X, lastCell.Y),
                    board->tilePositions[static_cast<size_t>(firstCell.X + firstCell.Y * w)]});
    for (auto it = plan.rbegin(); it != plan.rend(); ++it) {
      const PathElement e = *it;
      eng::log::Info("Move {},{} to {},{}", e.X1, e.Y1, e.X2, e.Y2);
      // The cell and the piece's own x and y change at once; the ride shows the way there.
      board->cells.Put(e.Tile, e.X2, e.Y2);
      if (!e.Tile || !e.Tile->GetComponent<::Tile>()) continue;
      // Only a move to an adjacent cell is shown as a ride. On a straight track from (0,0) to
      // (3,0) the last piece goes back over a distance of 3 and jumps; in a closed 2x2 loop the
      // last move has distance 1 and rides.
      if (std::abs(e.X2 - e.X1) + std::abs(e.Y2 - e.Y1) == 1)
        show.Ride(e.Tile, e.NewPosition, transportingTime);
      else
        show.JumpAlong(e.Tile, e.NewPosition, transportingTime);
    }
  }
  if (hasMoved) {
    // The rides are declared over after three transporting times and the caller resumes after a
    // fourth, so a moving transporter holds the turn for four in total.
    co_await board->pace().Wait(3 * transportingTime);
    board->presenter().RideEnded();
    co_await board->pace().Wait(transportingTime);
    co_return true;
  }
  // With no loop moved, the task still gives up the rest of the frame before reporting false.
  co_await board->pace().EndOfFrame();
  co_return false;
}
