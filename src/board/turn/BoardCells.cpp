/*
 * Keeps the grid of pieces and writes each cell change back into the piece's Tile. Put and Swap
 * finish with Follow, and Replace goes through Put, so a placed piece's coordinates match its
 * cell. Reset comes first, since it sets the width that turns an index into x and y. The cells
 * hold plain pointers and destroy nothing.
 */
#include "board/turn/BoardCells.h"

#include <utility>

#include "board/turn/Tile.h"

void BoardCells::Reset(GameBoard* board, int width, int height) {
  board_ = board;
  width_ = width;
  height_ = height;
  pieces_.assign(static_cast<size_t>(width * height), nullptr);
  // Elements and positions start empty with room reserved; the Append calls fill them in cell
  // order.
  elements_.clear();
  elements_.reserve(static_cast<size_t>(width * height));
  positions_.clear();
  positions_.reserve(static_cast<size_t>(width * height));
}

void BoardCells::Clear() {
  pieces_.clear();
  elements_.clear();
}

int BoardCells::IndexOf(const eng::GameObject* piece) const {
  if (!piece) return -1;
  for (size_t i = 0; i < pieces_.size(); ++i)
    if (pieces_[i] == piece) return static_cast<int>(i);
  return -1;
}

// With a width of 9, cell 20 gives x 2 and y 2. A piece without a Tile is left untouched.
void BoardCells::Follow(eng::GameObject* piece, int idx) const {
  if (!piece || width_ <= 0) return;
  if (Tile* t = piece->GetComponent<Tile>()) {
    t->board = board_;
    t->x = idx % width_;
    t->y = idx / width_;
  }
}

void BoardCells::Put(eng::GameObject* piece, int x, int y) {
  // Checked as a pair, because x 9 on a width of 9 would otherwise land in the next row's first
  // cell.
  if (Contains(x, y)) Put(Index(x, y), piece);
}

void BoardCells::Put(int idx, eng::GameObject* piece) {
  if (!Contains(idx)) return;
  pieces_[static_cast<size_t>(idx)] = piece;
  Follow(piece, idx);
}

// The piece keeps its old x and y until it is put somewhere again.
eng::GameObject* BoardCells::Take(int idx) {
  if (!Contains(idx)) return nullptr;
  return std::exchange(pieces_[static_cast<size_t>(idx)], nullptr);
}

int BoardCells::Replace(const eng::GameObject* old, eng::GameObject* piece) {
  const int idx = IndexOf(old);
  if (idx >= 0) Put(idx, piece);
  return idx;
}

void BoardCells::Swap(int a, int b) {
  if (!Contains(a) || !Contains(b)) return;
  std::swap(pieces_[static_cast<size_t>(a)], pieces_[static_cast<size_t>(b)]);
  Follow(pieces_[static_cast<size_t>(a)], a);
  Follow(pieces_[static_cast<size_t>(b)], b);
}

void BoardCells::PutElement(int idx, eng::GameObject* element) {
  // Checked against the element list itself, which can be shorter or longer than the grid until it
  // is aligned.
  if (idx >= 0 && idx < static_cast<int>(elements_.size())) elements_[static_cast<size_t>(idx)] = element;
}

int BoardCells::AlignElements(int cells) {
  const int had = static_cast<int>(elements_.size());
  // For 81 cells, 79 entries gain two nulls at the end, and 83 lose their last two.
  elements_.resize(static_cast<size_t>(cells), nullptr);
  return had;
}
