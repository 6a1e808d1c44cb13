/*
 * Looks for a generator block on the board, notes the empty cells that are not holes, sends an
 * effect to each and then puts a new piece there. The result tells the caller whether cells were
 * filled.
 */
#include "mechanics/GemGenerator.h"

#include <vector>

#include "board/look/FxPool.h"
#include "board/turn/GameBoard.h"
#include "board/turn/Tile.h"

eng::Task<bool> GemGenerator::FillEmptyTiles(GameBoard* board) {
  const eng::CancellationToken boardGone = board->RunToken();
  const int w = board->width(), h = board->height();
  eng::GameObject* generator = nullptr;
  for (eng::GameObject* go : board->tiles) {
    const Unbreakable* u = go ? go->GetComponent<Unbreakable>() : nullptr;
    if (u && u->type == SpecialBlockType::GemGenerator) {
      generator = go;
      break;
    }
  }
  std::vector<int> cells;
  if (generator)
    for (int i = 0; i < w * h; ++i) {
      const LevelTile* cell = board->LevelCell(i);
      if (!board->cells.At(i) && !(cell && cell->kind() == LevelTileKind::HoleTile)) cells.push_back(i);
    }
  // Cells are gathered just when a generator was found, so past this point the generator pointer
  // is not null.
  if (cells.empty()) {
    co_await board->pace().Wait(0.05, boardGone);
    co_return false;
  }
  FxPool* fx = board->fxPool.get();
  const eng::Vec3 from = generator->transform()->position();
  for (int i : cells)
    board->presenter().EffectFlight(fx ? fx->gemGeneratorEffect.get() : nullptr, from, board->cells.Position(i), 0.25f);
  co_await board->pace().Wait(0.25, boardGone);
  for (int i : cells) {
    // Turns the cell number back into column and row: on a board 9 wide, cell 21 is x 3, y 2.
    const int x = i % w, y = i / w;
    eng::GameObject* piece = board->CreateTile(x, y, true, true);
    piece->transform()->SetPosition(board->cells.Position(i));
    board->cells.Put(piece, x, y);
    board->presenter().Effect(fx ? fx->gemGeneratorCreatingGem.get() : nullptr, board->cells.Position(i));
  }
  co_await board->pace().Wait(0.05, boardGone);
  // Swaps are listed again last, once all the new pieces are in their cells.
  board->RelistPossibleSwaps();
  co_return true;
}
