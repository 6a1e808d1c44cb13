// The turn's hooks in their order, with the real mechanics under a recorder: every check before
// the turn end is asked, also after one asked for another pass; the turn-end hooks run only in a
// pass where every check answered false, in the order of the board's list.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "board/api/GameMechanicInterfaces.h"
#include "mechanics/MechanicFixture.h"

namespace {

struct HookLog {
  std::vector<std::string> lines;
};

// Forwards every hook the real mechanic has, and writes down the checks and turn ends.
class HookSpy final : public IGameMechanic,
                      public ISpecialBlockGameMechanic,
                      public ICollectableGameMechanic,
                      public ICheckBeforeTurnEnd,
                      public ITurnEndUpdate,
                      public IBeforeHandleMatch,
                      public IAfterLevelReset {
 public:
  HookSpy(std::unique_ptr<IGameMechanic> inner, std::string tag, HookLog& log)
      : inner_(std::move(inner)), tag_(std::move(tag)), log_(log) {}

  bool IsIce() const override { return inner_->IsIce(); }
  bool IsObstacle() const override { return inner_->IsObstacle(); }
  bool IsComplexObstacle(const Tile* t) const override { return inner_->IsComplexObstacle(t); }
  bool IsCurrentMechanic(const LevelTile* c) const override { return inner_->IsCurrentMechanic(c); }
  bool IsCurrentMechanic(const Tile* t) const override { return inner_->IsCurrentMechanic(t); }
  void Reset() override { inner_->Reset(); }
  const char* name() const override { return inner_->name(); }

  void DestroyBlock(Tile* t, int i, GameBoard* b, eng::GameObject* e, bool d) override {
    if (auto* m = dynamic_cast<ISpecialBlockGameMechanic*>(inner_.get())) m->DestroyBlock(t, i, b, e, d);
  }
  void DestroyCollectable(Tile* t, int i, GameBoard* b, eng::GameObject* e, bool d) override {
    if (auto* m = dynamic_cast<ICollectableGameMechanic*>(inner_.get())) m->DestroyCollectable(t, i, b, e, d);
  }
  bool isCollectableByBottom() const override {
    auto* m = dynamic_cast<ICollectableGameMechanic*>(inner_.get());
    return m && m->isCollectableByBottom();
  }
  eng::Task<bool> CheckBeforeTurnEnd(GameBoard* b) override {
    auto* m = dynamic_cast<ICheckBeforeTurnEnd*>(inner_.get());
    if (!m) co_return false;
    const bool again = co_await m->CheckBeforeTurnEnd(b);
    log_.lines.push_back("check " + tag_ + (again ? " again" : " still"));
    co_return again;
  }
  eng::Task<void> TurnEndUpdate(GameBoard* b) override {
    auto* m = dynamic_cast<ITurnEndUpdate*>(inner_.get());
    if (!m) co_return;
    log_.lines.push_back("end " + tag_);
    co_await m->TurnEndUpdate(b);
  }
  void onBeforeHandleMatch(GameBoard* b) override {
    if (auto* m = dynamic_cast<IBeforeHandleMatch*>(inner_.get())) m->onBeforeHandleMatch(b);
  }
  void OnAfterLevelReset(GameBoard* b) override {
    if (auto* m = dynamic_cast<IAfterLevelReset*>(inner_.get())) m->OnAfterLevelReset(b);
  }

 private:
  std::unique_ptr<IGameMechanic> inner_;
  std::string tag_;
  HookLog& log_;
};

class HookSpine : public test::MechanicFixture {
 protected:
  void Spy(int index, const std::string& tag) {
    board->ReplaceMechanic(index,
                           std::make_unique<HookSpy>(std::move(board->GameMechanics[static_cast<size_t>(index)]), tag, log));
  }
  HookLog log;
};

TEST_F(HookSpine, ChecksAreAllAskedUntilAllAreStillAndOnlyThenTheTurnEndsInListOrder) {
  // key path 5, connected obstacles 10, movable lily 25, scarab 35, switchable drop 40
  Spy(5, "keypath");
  Spy(10, "connected");
  Spy(25, "lily");
  Spy(35, "scarab");
  Spy(40, "switch");
  LoadRows({"BGYRB", "GYBGR", "RBGYa", "YRBGY", "BGYRs"},
           {{'a', test::Block("ConnectedObsActive")},
            {'s', "{" + test::kNs + "ScarabTile\",\"type\":\"RedCandy\"}"}});
  ASSERT_FALSE(board->possibleSwaps.empty());
  const GameBoard::Swap s = board->possibleSwaps.front();
  ASSERT_EQ(board->TrySwap(s.tileA, s.tileB), GameBoard::SwapResult::Accepted);
  ASSERT_TRUE(RunUntilStill());

  // The first still pass: the active obstacle goes and the scarab climbs, and both were asked.
  ASSERT_GE(log.lines.size(), 2u);
  EXPECT_EQ(log.lines[0], "check connected again");
  EXPECT_EQ(log.lines[1], "check scarab again");
  // The turn's end follows the first pass in which both answered still, in list order, once.
  const std::vector<std::string> end = {"check connected still", "check scarab still", "end keypath", "end lily",
                                        "end scarab", "end switch"};
  ASSERT_GE(log.lines.size(), end.size());
  EXPECT_EQ(std::vector<std::string>(log.lines.end() - static_cast<long>(end.size()), log.lines.end()), end);
  for (size_t i = 0; i + end.size() < log.lines.size(); ++i)
    EXPECT_EQ(log.lines[i].rfind("check", 0), 0u) << "a turn end before every check was still: " << log.lines[i];
}

}  // namespace
