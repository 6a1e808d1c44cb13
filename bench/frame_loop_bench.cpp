// Cost of one headless frame with a scene of a few thousand objects, each with a small component,
// and a couple of thousand running tweens.

#include <benchmark/benchmark.h>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/tween/Tween.h"

namespace {

class Spinner : public eng::Component {
 protected:
  void Update() override {
    eng::Transform* t = transform();
    t->SetLocalRotation(t->localRotation() + 1);
  }
};

// Objects in rows of ten under a few parents, as pieces stand under a board.
std::vector<eng::GameObject*> BuildScene(int objects) {
  std::vector<eng::GameObject*> all;
  eng::GameObject* parent = nullptr;
  for (int i = 0; i < objects; ++i) {
    if (i % 10 == 0) parent = eng::GameObject::Create("row");
    eng::GameObject* go = eng::GameObject::Create("piece", parent);
    go->transform()->SetLocalPosition({static_cast<float>(i % 10), 0, 0});
    go->AddComponent<Spinner>();
    all.push_back(go);
  }
  return all;
}

void BM_FrameLoop(benchmark::State& state) {
  const int objects = static_cast<int>(state.range(0));
  const int tweens = static_cast<int>(state.range(1));
  eng::Engine engine;
  std::vector<eng::GameObject*> scene = BuildScene(objects);
  for (int i = 0; i < tweens; ++i) {
    eng::Transform* t = scene[static_cast<size_t>(i) % scene.size()]->transform();
    eng::LocalMoveYTo(t, 0.5f, 0.3f + 0.001f * static_cast<float>(i % 100))
        .SetRelative()
        .SetLoops(-1, eng::LoopType::Yoyo)
        .SetEase(eng::Ease::InOutSine);
  }
  engine.Frame();
  for (auto _ : state) engine.Frame();
  state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_FrameLoop)->Args({3000, 0})->Args({3000, 2000})->Unit(benchmark::kMicrosecond);

// Short tweens made and finished all the time, as falls and flights are during cascades.
void BM_TweenChurn(benchmark::State& state) {
  const int perFrame = static_cast<int>(state.range(0));
  eng::Engine engine;
  std::vector<eng::GameObject*> scene = BuildScene(1000);
  size_t next = 0;
  for (auto _ : state) {
    for (int i = 0; i < perFrame; ++i) {
      eng::Transform* t = scene[next++ % scene.size()]->transform();
      eng::MoveTo(t, {1, 2, 0}, 0.25f).SetEase(eng::Ease::InQuad).OnComplete([t] { t->SetLocalScale({1, 1, 1}); });
    }
    engine.Frame();
  }
  state.SetItemsProcessed(state.iterations() * perFrame);
}
BENCHMARK(BM_TweenChurn)->Arg(100)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
