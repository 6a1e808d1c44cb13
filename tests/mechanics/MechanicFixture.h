#pragma once
// A board for the mechanics' tests: the fast presenter (a turn settles inside the call that starts
// it) that also records what the rules showed (sounds, effects, flights, bomb warnings), levels from
// rows of letters, and the mechanics of the board's list by type.

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "board/BoardFixture.h"
#include "board/api/BoardPace.h"
#include "board/model/LevelTile.h"
#include "board/turn/LampActivated.h"
#include "board/turn/MechanicHelpers.h"
#include "board/view/FastBoardPresenter.h"
#include "engine/render/SpriteRenderer.h"
#include "TestSupport.h"
#include "mechanics/MechanicLevels.h"

namespace test {

// Records how long the rules waited, and their ends of frame, on the instant pace.
class WaitLog final : public IBoardPace {
 public:
  eng::Task<void> Wait(double seconds, eng::CancellationToken token = {}) override {
    waits.push_back(seconds);
    return inner.Wait(seconds, token);
  }
  eng::Task<bool> Move(eng::GameObject* o, eng::Vec3 to, float s, eng::Ease e = eng::kDefaultEase) override {
    return inner.Move(o, to, s, e);
  }
  eng::Task<void> WaitUntil(std::function<bool()> ready, eng::CancellationToken token = {}) override {
    return inner.WaitUntil(std::move(ready), token);
  }
  eng::Task<void> EndOfFrame() override {
    ++endsOfFrame;
    return inner.EndOfFrame();
  }
  bool IsInstant() const override { return true; }

  std::vector<double> waits;
  int endsOfFrame = 0;
  InstantPace inner;
};

class RecordingPresenter : public FastBoardPresenter {
 public:
  using FastBoardPresenter::FastBoardPresenter;
  void Sound(std::string_view name) override { sounds.emplace_back(name); }
  void Effect(ObjectPool* pool, eng::Vec3 at) override { effects.push_back({pool, at}); }
  void EffectToGoals(ObjectPool* pool, eng::Vec3 from, float) override { flights.push_back({pool, from}); }
  void BombCountedDown(BombGem&) override { ++countdowns; }
  void ShowBombWarning() override { ++warnings; }
  void EffectFlight(ObjectPool* pool, eng::Vec3 from, eng::Vec3 to, float) override {
    effectFlights.push_back({pool, from, to});
  }
  // The looks and glows of the charging blocks, shown as the game shows them.
  void ShowFilled(eng::GameObject* piece, bool filled) override {
    if (auto* look = piece ? piece->GetComponent<LampActivated>() : nullptr)
      filled ? look->SetFilledState() : look->SetDefaultState();
  }
  eng::GameObject* HeldEffect(ObjectPool* pool, eng::Vec3 at) override {
    eng::GameObject* fx = PlaceEffect(pool, at);
    if (fx) held.emplace_back(fx);
    return fx;
  }
  void ReleaseEffect(eng::GameObject* effect) override {
    for (size_t i = 0; i < held.size(); ++i)
      if (held[i].get() == effect) held.erase(held.begin() + static_cast<long>(i));
    if (effect && effect->activeSelf()) ReturnToOwnPool(effect);
  }

  int Sounds(const std::string& name) const {
    int n = 0;
    for (const auto& s : sounds) n += s == name;
    return n;
  }
  int Effects(const ObjectPool* pool) const {
    int n = 0;
    for (const auto& e : effects) n += e.pool == pool;
    return n;
  }

  struct Placed {
    ObjectPool* pool;
    eng::Vec3 at;
  };
  std::vector<std::string> sounds;
  std::vector<Placed> effects;
  std::vector<Placed> flights;
  struct Flight {
    ObjectPool* pool;
    eng::Vec3 from, to;
  };
  std::vector<Flight> effectFlights;
  std::vector<eng::Ref<eng::GameObject>> held;  // glows shown and not yet released
  int countdowns = 0;
  int warnings = 0;
};

class MechanicFixture : public BoardFixture {
 protected:
  MechanicFixture() {
    auto p = std::make_unique<RecordingPresenter>(*board);
    shown = p.get();
    board->SetPresenter(std::move(p));
  }

  GameBoard* LoadRows(const std::vector<std::string>& rows, const std::map<char, std::string>& legend,
                      const std::vector<std::string>& goals = {Goal("ReachScoreGoal", "\"score\":100000")},
                      const std::string& extra = "") {
    return Load(RowsLevel(rows, legend, goals, extra));
  }

  template <class M>
  M& Mechanic() const {
    for (auto& m : board->GameMechanics)
      if (auto* found = dynamic_cast<M*>(m.get())) return *found;
    throw std::logic_error("no such mechanic");
  }

  int Idx(int x, int y) const { return x + y * board->width(); }
  ElementType ElementAt(int x, int y) const { return board->LevelCell(Idx(x, y))->elementType; }
  static int Order(const eng::GameObject* go) {
    const auto* r = go ? go->GetComponent<eng::SpriteRenderer>() : nullptr;
    return r ? r->sortingOrder() : -100;
  }
  // Runs a turn-end hook to its end (the fast presenter never waits).
  static void Run(eng::Task<void> task) { ASSERT_TRUE(task.IsCompleted()); }

  RecordingPresenter* shown = nullptr;
};

}  // namespace test
