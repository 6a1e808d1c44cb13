#pragma once
// Draws the scene at the end of every frame: each enabled camera on an active object, by depth,
// clears to its colour and draws the active sprite renderers and particle systems sorted by
// sorting layer, then sorting order, then creation order (a layer's clip areas cut what it draws,
// ClipArea.h); the user-interface canvases follow on top. Two back ends:
//   - a window (SDL2, 540 x 960 at start, resizable; resizing updates Engine::screen() and the
//     canvases scale with it), used when the engine is not headless. It draws with the GPU, or
//     with SDL's software renderer when there is none (an OpenGL that rasterises on the CPU is
//     slower and far heavier); a frame that would show what the window shows is not redrawn;
//   - headless: nothing is drawn per frame, but Capture and SaveScreenshot draw the current
//     scene into an offscreen picture with the software renderer.
// Creating it also creates the input and user-interface event systems, before itself, so that
// pointer input is read before the canvases receive it.

#include <memory>
#include <string>

#include "engine/core/Engine.h"
#include "engine/render/Raster.h"

union SDL_Event;

namespace eng {

class Painter;

struct RenderOptions {
  std::string title = "Gem Cascade";
  std::string icon = "App/Icon";  // sprite name of the window icon; empty for none
  int width = 540;                // window size at start
  int height = 960;
  bool vsync = true;
};

class RenderSystem : public EngineSystem {
 public:
  explicit RenderSystem(RenderOptions options = {});
  ~RenderSystem() override;

  void Render() override;
  void EndFrame() override;
  void Shutdown() override;

  bool hasWindow() const;
  // Resizes the window (no effect headless); the screen follows at the next frame.
  void SetWindowSize(int width, int height);
  // The scene as it stands, drawn at the screen's size (in the window: what the window shows).
  Bitmap Capture();
  // Capture saved as a PNG file. False (and a logged error) when it cannot be written.
  bool SaveScreenshot(const std::string& path);
  // Draw calls of the last frame drawn, and how many frames the window has presented: a frame
  // that would show what the window shows already is skipped.
  int lastDrawCalls() const { return lastDrawCalls_; }
  long presentedFrames() const { return presentedFrames_; }

  // Window events, fed by Input while it pumps the SDL queue.
  void HandleWindowEvent(const SDL_Event& e);
  // Window coordinates (y down, in window points) to screen pixels (origin bottom left).
  Vec2 WindowToScreen(float x, float y) const;

 private:
  struct Window;
  void OpenWindow();
  void UpdateScreenSize();
  // Draws the scene; false when skipIfUnchanged let an unchanged frame go undrawn.
  bool DrawScene(Painter& painter, bool skipIfUnchanged = false);

  RenderOptions options_;
  std::unique_ptr<Window> window_;
  int lastDrawCalls_ = 0;
  long presentedFrames_ = 0;
  bool redraw_ = true;  // the window needs its picture again (shown, uncovered, resized)
  uint64_t lastFrameCounter_ = 0;
};

}  // namespace eng
