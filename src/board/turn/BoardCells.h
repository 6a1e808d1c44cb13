#pragma once
// The board's cells: the piece standing in each cell, the floor element object of each cell and
// each cell's position in the scene, indexed by x + y * width. Every change of a cell goes through
// here, and a piece's own x and y follow the cell it is put in, so the grid and the pieces never
// disagree about where a piece stands.

#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Math.h"

class GameBoard;

class BoardCells {
 public:
  // width x height empty cells without positions or elements; the pieces put in later are told
  // `board` as theirs.
  void Reset(GameBoard* board, int width, int height);

  int width() const { return width_; }
  int height() const { return height_; }
  int size() const { return static_cast<int>(pieces_.size()); }
  bool Contains(int x, int y) const { return x >= 0 && y >= 0 && x < width_ && y < height_; }
  bool Contains(int idx) const { return idx >= 0 && idx < size(); }
  int Index(int x, int y) const { return x + y * width_; }

  // The piece in the cell; null for an empty cell and for a cell outside the board.
  eng::GameObject* At(int x, int y) const { return Contains(x, y) ? pieces_[static_cast<size_t>(Index(x, y))] : nullptr; }
  eng::GameObject* At(int idx) const { return Contains(idx) ? pieces_[static_cast<size_t>(idx)] : nullptr; }
  // The cell holding this very piece, or -1.
  int IndexOf(const eng::GameObject* piece) const;

  // Puts the piece in the cell (null empties it); the piece's x and y become the cell's. A cell
  // outside the board is ignored. What stood there is not touched: see Replace.
  void Put(eng::GameObject* piece, int x, int y);
  void Put(int idx, eng::GameObject* piece);
  // Empties the cell and returns what stood there.
  eng::GameObject* Take(int idx);
  // Puts `piece` in the cell that holds `old`; returns that cell, or -1 when no cell holds `old`.
  int Replace(const eng::GameObject* old, eng::GameObject* piece);
  // The pieces of two cells trade places; both pieces' x and y follow.
  void Swap(int a, int b);

  // Floor element objects: one entry per cell, appended in cell order while the level is laid out.
  eng::GameObject* Element(int idx) const { return Contains(idx) && idx < static_cast<int>(elements_.size()) ? elements_[static_cast<size_t>(idx)] : nullptr; }
  void PutElement(int idx, eng::GameObject* element);
  void AppendElement(eng::GameObject* element) { elements_.push_back(element); }
  // Brings the element list to exactly one entry per laid-out cell (a mechanic that appended more
  // or fewer); returns how many entries there were.
  int AlignElements(int cells);

  eng::Vec3 Position(int idx) const { return idx >= 0 && idx < static_cast<int>(positions_.size()) ? positions_[static_cast<size_t>(idx)] : eng::Vec3{}; }
  void AppendPosition(eng::Vec3 p) { positions_.push_back(p); }

  const std::vector<eng::GameObject*>& pieces() const { return pieces_; }
  const std::vector<eng::GameObject*>& elements() const { return elements_; }
  const std::vector<eng::Vec3>& positions() const { return positions_; }

  // Forgets every cell (the board's objects are going away).
  void Clear();

 private:
  void Follow(eng::GameObject* piece, int idx) const;

  GameBoard* board_ = nullptr;
  int width_ = 0;
  int height_ = 0;
  std::vector<eng::GameObject*> pieces_;
  std::vector<eng::GameObject*> elements_;
  std::vector<eng::Vec3> positions_;
};
