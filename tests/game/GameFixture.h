#pragma once
// A headless game with its long-lived services: the game manager with its coins service, the
// cloud services and sign-in, the advertising start-up, on a manual clock (local time chosen by the
// test), with a scene on screen that popups open on, and the live events played by a fake.

#include <gtest/gtest.h>

#include <array>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "ConfigEdit.h"
#include "FakeEvents.h"
#include "TestSupport.h"
#include "UiProbe.h"
#include "engine/core/Clock.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderSystem.h"
#include "engine/services/AnalyticsLog.h"
#include "engine/services/Services.h"
#include "engine/services/SystemLanguage.h"
#include "engine/storage/Settings.h"
#include "engine/tween/TweenSystem.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "flow/LevelPopups.h"
#include "framework/BaseScene.h"
#include "framework/FrameworkAnimations.h"
#include "framework/UiBuilder.h"
#include "game/GameServices.h"
#include "game/ZiraziRoravManager.h"

namespace test {

class GameFixture : public ::testing::Test {
 protected:
  GameFixture() : clock(std::make_shared<eng::ManualClock>()), engine(Options(clock)) {
    SetLocal(2025, 1, 15, 10, 0);
    eng::Prefs().Open(":memory:");
    eng::OverrideSystemLanguage(eng::Language::English);
    eng::AnalyticsLog::Get().Clear();
    eng::AnalyticsLog::Get().SetDirectory("");
    ILiveEvents::Register(&events);
    RegisterFrameworkAnimations();
    RegisterLevelPopups();
    eng::BuildScope scope;
    eng::GameObject* cam = eng::GameObject::Create("Camera");
    cam->transform()->SetPosition({0, 0, -10});
    cam->AddComponent<eng::Camera>()->backgroundColor = eng::Color::Rgb(52, 34, 92);
    scene = eng::GameObject::Create("MapScene")->AddComponent<BaseScene>();
    scene->canvas = ui::Canvas("MapCanvas", nullptr, 10);
  }
  ~GameFixture() override {
    ILiveEvents::Unregister(&events);
    eng::OverrideSystemLanguage(std::nullopt);
  }

  static eng::EngineOptions Options(std::shared_ptr<eng::Clock> c) {
    eng::EngineOptions o;
    o.clock = std::move(c);
    o.screen.width = 540;
    o.screen.height = 960;
    return o;
  }

  // Sets the local time (the zone offset stays).
  void SetLocal(int y, int mo, int d, int h = 0, int mi = 0, int s = 0) {
    clock->SetLocal(*eng::DateTime::FromParts(y, mo, d, h, mi, s));
  }
  eng::DateTime Now() const { return clock->LocalNow(); }
  void Advance(double seconds) { clock->Advance(seconds); }
  void AdvanceHours(double hours) { clock->Advance(hours * 3600); }

  // Builds the game manager's object, as the first scene does; its start-up runs at once.
  ZiraziRoravManager* StartGame() {
    BuildGameManagerObject();
    manager = ZiraziRoravManager::instance.get();
    return manager;
  }
  // The shipped configuration with changes of the test's own, put in the manager's place.
  void EditConfig(const std::function<void(GameConfiguration&)>& edit) { test::EditConfig(*manager, edit); }

  template <class T>
  T* Shown() {
    return engine.scenes().FindObjectOfType<T>();
  }
  bool WaitFor(const std::function<bool()>& pred, int frames = 600) { return engine.RunUntil(pred, frames); }

  static eng::GameObject* Find(eng::GameObject* root, const std::string& name) { return FindNamed(root, name); }
  // Clicks the centre of a named element under `root` and lets its button answer.
  void Click(eng::GameObject* root, const std::string& name) {
    eng::GameObject* go = Find(root, name);
    ASSERT_NE(go, nullptr) << name;
    InjectClickOn(engine, go);
    engine.RunFrames(20);
  }
  // An analytics record with that location was sent (an item acquired or spent there).
  static bool ReportedAt(const std::string& location) {
    for (const auto& e : eng::AnalyticsLog::Get().events())
      if (e.Param("location") == location) return true;
    return false;
  }
  // Saves the frame as a PNG in the test's own output folder.
  std::string Screenshot(const std::string& file) {
    const std::string path = (OutputDir() / file).string();
    EXPECT_TRUE(render.SaveScreenshot(path));
    return path;
  }

  std::shared_ptr<eng::ManualClock> clock;
  eng::Engine engine;
  eng::RenderSystem& render = engine.AddSystem<eng::RenderSystem>();
  eng::TweenSystem& tweens = engine.System<eng::TweenSystem>();
  FakeEvents events;
  BaseScene* scene = nullptr;
  ZiraziRoravManager* manager = nullptr;
};

}  // namespace test
