// The board's cells keep every piece's own x and y on the cell it stands in, whatever puts it there.

#include <gtest/gtest.h>

#include "BoardFixture.h"

namespace {

// The fixture lays out four columns by three rows, so cell indices run from 0 to 11 and every cell
// starts with a piece.
class Cells : public test::BoardFixture {
 protected:
  Cells() { Load(test::AsciiLevel({"RGBY", "GBYR", "BYRG"})); }
  static bool At(const eng::GameObject* piece, int x, int y) {
    const Tile* t = piece->GetComponent<Tile>();
    return t->x == x && t->y == y;
  }
  BoardCells& cells = board->cells;
};

TEST_F(Cells, EveryChangeKeepsThePiecesOnTheirCells) {
  eng::GameObject* a = cells.At(0, 0);
  eng::GameObject* b = cells.At(3, 2);
  cells.Swap(cells.Index(0, 0), cells.Index(3, 2));
  EXPECT_EQ(cells.At(0, 0), b);
  EXPECT_TRUE(At(b, 0, 0));
  EXPECT_TRUE(At(a, 3, 2));

  EXPECT_NE(cells.Take(cells.Index(1, 1)), nullptr);
  EXPECT_EQ(cells.At(1, 1), nullptr);
  // After the swap a stands at (3, 2), so this take returns it, and Put can then move it into the
  // cell emptied above.
  EXPECT_EQ(cells.Take(cells.Index(3, 2)), a);
  cells.Put(a, 1, 1);
  EXPECT_TRUE(At(a, 1, 1));
  EXPECT_EQ(cells.IndexOf(a), cells.Index(1, 1));

  eng::GameObject* c = cells.At(2, 0);
  EXPECT_EQ(cells.Replace(c, b), cells.Index(2, 0));
  EXPECT_TRUE(At(b, 2, 0));
  EXPECT_EQ(cells.Replace(c, a), -1);  // no cell holds it any more
}

TEST_F(Cells, CellsOutsideTheBoardHoldNothingAndTakeNothing) {
  eng::GameObject* a = cells.At(0, 0);
  // One step past each edge. With x + y * 4 indexing, (4, 0) gives 4, the index of (0, 1), so x
  // needs its own range check.
  for (auto [x, y] : {std::pair{-1, 0}, {4, 0}, {0, -1}, {0, 3}}) {
    EXPECT_EQ(cells.At(x, y), nullptr);
    cells.Put(a, x, y);
  }
  // The refused puts must also leave the piece's own coordinates alone.
  EXPECT_TRUE(At(a, 0, 0));
  EXPECT_EQ(cells.At(-1), nullptr);
  EXPECT_EQ(cells.At(12), nullptr);
  EXPECT_EQ(cells.Take(12), nullptr);
}

}  // namespace
