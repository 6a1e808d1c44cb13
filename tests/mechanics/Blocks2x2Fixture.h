#pragma once
// A headless board for the 2x2 blocks' tests: fixture levels from tests/mechanics/fixtures, the
// blocks' parents and counters by cell, hits as the explosion procedures pass them, and turn ends.

#include <fstream>
#include <memory>
#include <string>

#include "TestSupport.h"
#include "board/BoardFixture.h"
#include "board/view/FastBoardPresenter.h"
#include "mechanics/BigBomb.h"
#include "mechanics/Linker4x4.h"

namespace test {

// The text of tests/mechanics/fixtures/<name>.json.
inline std::string Fixture(const std::string& name) {
  std::ifstream in(SourceDir() / "tests" / "mechanics" / "fixtures" / (name + ".json"));
  return std::string(std::istreambuf_iterator<char>(in), {});
}

class Blocks2x2Fixture : public BoardFixture {
 protected:
  // Turns settle at once and nothing is shown (the tables of cases).
  void Fast() { board->SetPresenter(std::make_unique<FastBoardPresenter>(*board)); }

  template <class T>
  T* Mechanic() const {
    for (auto& m : board->GameMechanics)
      if (auto* t = dynamic_cast<T*>(m.get())) return t;
    return nullptr;
  }
  SpecialBlock* Cell(int x, int y) const { return PieceAt<SpecialBlock>(x, y); }
  SpecialBlock* ParentAt(int x, int y) const {
    const Linker4x4* link = board->GetTile(x, y) ? board->GetTile(x, y)->GetComponent<Linker4x4>() : nullptr;
    return link ? link->LinkToParent.get() : nullptr;
  }
  BigBomb* CounterAt(int x, int y) const {
    SpecialBlock* p = ParentAt(x, y);
    return p ? p->GetComponent<BigBomb>() : nullptr;
  }
  // A hit on the block in the cell as the explosion procedures pass it: `cause` exploded beside
  // it (a plain candy of the board when none is named), or blasted it.
  void Hit(int x, int y, eng::GameObject* cause = nullptr, bool blast = false) {
    board->DestroySpecialBlocksInternal(board->GetTile(x, y), blast, cause ? cause : AnyCandy());
  }
  eng::GameObject* AnyCandy() const {
    for (eng::GameObject* go : board->tiles)
      if (go && go->GetComponent<Candy>() && !board->IsSpecialCandy(go)) return go;
    return nullptr;
  }
  // Every turn-end hook, in list order.
  void TurnEnds() {
    for (ITurnEndUpdate* m : board->MechanicsWith<ITurnEndUpdate>()) {
      eng::Task<void> t = m->TurnEndUpdate(board);
      ASSERT_TRUE(engine.RunUntil([&] { return t.IsCompleted(); }, 600));
    }
  }
  bool Check(ICheckBeforeTurnEnd* m) {
    eng::Task<bool> t = m->CheckBeforeTurnEnd(board);
    EXPECT_TRUE(engine.RunUntil([&] { return t.IsCompleted(); }, 6000));
    return t.IsCompleted() && t.GetResult();
  }
  // `steps` turns, each hitting the block at (x, y) once.
  void StepTo(int x, int y, int steps, eng::GameObject* cause = nullptr) {
    for (int i = 0; i < steps; ++i) {
      Hit(x, y, cause);
      TurnEnds();
    }
  }
};

}  // namespace test
