/*
 * Picks the one belt piece that fits a belt cell. SetSprite hides the line, angle and end pieces,
 * asks IsTransporter about the four neighbours and shows the piece that the walking direction, the
 * turning sense and those neighbours call for. PartNames gives the names in Part order, so a Part
 * value indexes both the names and the part objects.
 */
#include "mechanics/TransporterSpriteHelper.h"

#include "board/model/Level.h"

const std::array<const char*, TransporterSpriteHelper::kPartCount>& TransporterSpriteHelper::PartNames() {
  // The order must match the Part enum entry for entry: PlatformEndL is 6 and names[6] is
  // "PlatformEndL".
  static const std::array<const char*, kPartCount> names = {
      "PlatformLineV",   "PlatformLineH",   "PlatformAngleRD", "PlatformAngleRU", "PlatformAngleLD",
      "PlatformAngleLU", "PlatformEndL",    "PlatformEndR",    "PlatformEndU",    "PlatformEndD",
      "PlatformArrowRD", "PlatformArrowRU", "PlatformArrowLD", "PlatformArrowLU", "PlatformArrowR",
      "PlatformArrowL",  "PlatformArrowU",  "PlatformArrowD"};
  return names;
}

// Row by row without a range check: with width 9, cell (2, 3) is 2 + 3 * 9 = 29.
int TransporterSpriteHelper::GetIDX(int x, int y, const Level& level) { return x + y * level.width; }

bool TransporterSpriteHelper::IsTransporter(int x, int y, const Level& level) {
  // The range check comes before the index, or x = -1 in row 1 would read the last cell of row 0.
  if (x < 0 || y < 0 || x >= level.width || y >= level.height) return false;
  const size_t i = static_cast<size_t>(GetIDX(x, y, level));
  const LevelTile* cell = i < level.tiles.size() ? level.tiles[i].get() : nullptr;
  return cell && (cell->elementType == ElementType::TransporterClockwise ||
                  cell->elementType == ElementType::TransporterAnticlockwise);
}

void TransporterSpriteHelper::SetSprite(int x, int y, MoveDirection direction, const Level& level) {
  auto show = [this](Part p, bool on) {
    if (eng::GameObject* go = parts[p].get()) go->SetActive(on);
  };
  for (Part p : {PlatformLineH, PlatformLineV, PlatformAngleLD, PlatformAngleRD, PlatformAngleRU, PlatformAngleLU,
                 PlatformEndL, PlatformEndR, PlatformEndU, PlatformEndD})
    show(p, false);
  // A neighbour counts whatever its turning sense or loop. Down is y + 1.
  const bool L = IsTransporter(x - 1, y, level), R = IsTransporter(x + 1, y, level);
  const bool U = IsTransporter(x, y - 1, level), D = IsTransporter(x, y + 1, level);
  const size_t i = static_cast<size_t>(GetIDX(x, y, level));
  const LevelTile* cell = i < level.tiles.size() ? level.tiles[i].get() : nullptr;
  const bool clockwise = cell && cell->elementType == ElementType::TransporterClockwise;
  int shape = -1;
  // The first matching test wins, so the straight piece goes before angles and ends. A clockwise
  // cell heading Right with belts left and below fails L && R, then D picks PlatformAngleLD.
  if (clockwise) {
    switch (direction) {
      case MoveDirection::Right: shape = L && R ? PlatformLineH : D ? PlatformAngleLD : R ? PlatformEndL : PlatformEndR; break;
      case MoveDirection::Down: shape = U && D ? PlatformLineV : L ? PlatformAngleRD : D ? PlatformEndU : PlatformEndD; break;
      case MoveDirection::Left: shape = R && L ? PlatformLineH : U && L ? PlatformAngleRU : U && R ? PlatformAngleLU : PlatformEndR; break;
      case MoveDirection::Up: shape = D && U ? PlatformLineV : R ? PlatformAngleLU : PlatformEndD; break;
    }
  } else {
    switch (direction) {
      case MoveDirection::Right: shape = L && R ? PlatformLineH : U && L ? PlatformAngleRU : U && R ? PlatformAngleLU : PlatformEndL; break;
      case MoveDirection::Down: shape = D && U ? PlatformLineV : R && D ? PlatformAngleLD : R ? PlatformAngleLU : PlatformEndU; break;
      case MoveDirection::Left: shape = R && L ? PlatformLineH : D ? PlatformAngleRD : L ? PlatformEndR : PlatformEndL; break;
      case MoveDirection::Up: shape = D && U ? PlatformLineV : L ? PlatformAngleRU : U ? PlatformEndD : PlatformEndU; break;
    }
  }
  if (shape >= 0) show(static_cast<Part>(shape), true);
  for (Part p : {PlatformArrowR, PlatformArrowU, PlatformArrowRD, PlatformArrowL, PlatformArrowLU, PlatformArrowD,
                 PlatformArrowRU, PlatformArrowLD})
    show(p, false);
}
