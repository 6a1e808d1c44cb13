/*
 * Opens the window, draws the scene and then presents, paces or captures it. DrawScene is the
 * shared core: Render runs it with the window's painter, Capture with that one or a temporary
 * offscreen one. A null window_ means running without a window, in which case Render and EndFrame
 * do nothing. redraw_ forces the next frame out even if its content is unchanged; window events
 * and Capture set it, and Render clears it.
 */
#include "engine/render/RenderSystem.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/input/Input.h"
#include "engine/render/Art.h"
#include "engine/render/Camera.h"
#include "engine/render/ClipArea.h"
#include "engine/render/Painter.h"
#include "engine/render/Png.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/SortingLayers.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TextMesh.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/UiRender.h"

namespace eng {

struct RenderSystem::Window {
  SDL_Window* window = nullptr;
  SDL_Renderer* renderer = nullptr;
  std::unique_ptr<Painter> painter;
  ~Window() {
    // The painter was built on the renderer, so it must go first. Left to the implicit member
    // destruction, it would outlive the renderer.
    painter.reset();
    if (renderer) SDL_DestroyRenderer(renderer);
    if (window) SDL_DestroyWindow(window);
    // Balances the SDL_InitSubSystem in OpenWindow, also when opening stops halfway and the
    // unfinished Window is dropped.
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
  }
};

namespace {

// One thing to draw in the sorted list of a camera. Exactly one of the three pointers is set, and
// the first three fields are the sort key.
struct WorldItem {
  int layer;
  int order;
  uint64_t serial;
  const SpriteRenderer* sprite = nullptr;
  const ParticleSystem* particles = nullptr;
  const TextMesh* text = nullptr;
};

// Tests the box around the corners, so a rotated quad may pass although none of it shows; one that
// does show is never rejected.
bool OnScreen(const Vec2 c[4], float w, float h) {
  float x0 = c[0].x, x1 = x0, y0 = c[0].y, y1 = y0;
  for (int i = 1; i < 4; ++i) {
    x0 = std::min(x0, c[i].x);
    x1 = std::max(x1, c[i].x);
    y0 = std::min(y0, c[i].y);
    y1 = std::max(y1, c[i].y);
  }
  return x1 >= 0 && y1 >= 0 && x0 <= w && y0 <= h;
}

// A rectangle of a layer's clip region, in screen pixels.
struct Clip {
  int layer;
  Rect screen;
};

bool Inside(const Rect& outer, const Rect& r) {
  return r.x >= outer.x && r.y >= outer.y && r.x + r.w <= outer.x + outer.w && r.y + r.h <= outer.y + outer.h;
}
// Rectangles that merely share an edge do not overlap, as nothing would be left to draw.
bool Overlaps(const Rect& a, const Rect& b) {
  return a.x < b.x + b.w && b.x < a.x + a.w && a.y < b.y + b.h && b.y < a.y + a.h;
}

void DrawSprite(Painter& p, const Camera& cam, const SpriteRenderer& r, const std::vector<Clip>& clips) {
  Vec2 c[4];
  if (r.color().a <= 0 || !r.WorldCorners(c)) return;
  // From here on the corners are in screen pixels, the space the clip rectangles are in.
  for (Vec2& v : c) v = cam.WorldToScreenPoint(Vec3(v)).xy();
  if (!OnScreen(c, static_cast<float>(p.width()), static_cast<float>(p.height()))) return;
  const Picture& pic = r.sprite()->picture();
  // Screen pixels per picture pixel along the top or bottom edge: a picture 64 wide shown across
  // 128 pixels gives 2.
  const float density = (c[1] - c[0]).Length() / static_cast<float>(pic.width());
  Vec2 uv0{0, 0}, uv1{1, 1};
  // Flipping swaps texture coordinates and leaves the corners alone, so culling and clipping are
  // unaffected.
  if (r.flipX()) std::swap(uv0.x, uv1.x);
  if (r.flipY()) std::swap(uv0.y, uv1.y);
  bool clipped = false;
  const Bounds box = Bounds::Around(c, 4);
  const Rect bounds{box.min().x, box.min().y, box.size.x, box.size.y};
  // Without a rectangle for its layer, `clipped` stays false and the sprite is drawn as a plain
  // quad below. If the layer has rectangles but the sprite touches none, it stays true and nothing
  // is drawn.
  for (const Clip& clip : clips) {
    if (clip.layer != r.sortingLayerIndex()) continue;
    clipped = true;
    if (Inside(clip.screen, bounds)) {
      clipped = false;  // whole inside one rectangle: drawn as it is
      break;
    }
    if (!Overlaps(clip.screen, bounds)) continue;
    const Painter::Vertex v[4] = {{c[0], {uv0.x, uv0.y}, r.color()},
                                  {c[1], {uv1.x, uv0.y}, r.color()},
                                  {c[2], {uv1.x, uv1.y}, r.color()},
                                  {c[3], {uv0.x, uv1.y}, r.color()}};
    // Each of the four clip edges adds at most one corner to the four-cornered sprite, hence 8. A
    // fan over 8 corners has 6 triangles, hence 18 indices.
    Painter::Vertex cut[8];
    const int n = ClipArea::ClipPolygon(v, 4, clip.screen, cut);
    if (n < 3) continue;
    int idx[18];
    // Fans out from corner 0: five corners give 0 1 2, 0 2 3 and 0 3 4, which are the (5 - 2) * 3
    // indices passed on.
    for (int i = 0; i + 2 < n; ++i) {
      idx[i * 3] = 0;
      idx[i * 3 + 1] = i + 1;
      idx[i * 3 + 2] = i + 2;
    }
    p.Triangles(&pic, density, cut, n, idx, (n - 2) * 3);
  }
  if (!clipped) p.Quad(&pic, density, c, uv0, uv1, r.color());
}

// A text of a clipped layer shows while its anchor is inside the layer's region.
bool Shows(int layer, Vec2 screen, const std::vector<Clip>& clips) {
  bool clipped = false;
  for (const Clip& clip : clips)
    if (clip.layer == layer) {
      // One rectangle containing the anchor is enough. A layer without rectangles falls through
      // and shows the text.
      if (clip.screen.Contains(screen)) return true;
      clipped = true;
    }
  return !clipped;
}

// Whether the machine may have a GPU: on desktop Linux, one shows as a DRI device node.
bool HasGpuDevice() {
#if defined(__linux__) && !defined(__ANDROID__)
  std::error_code ec;
  // The overload with an error code returns false on a file system error instead of throwing.
  return std::filesystem::exists("/dev/dri", ec);
#else
  return true;
#endif
}

// The name of the OpenGL rasteriser behind an OpenGL renderer when it is one that runs on the CPU;
// empty otherwise.
std::string CpuRasteriser(SDL_Renderer* r) {
  SDL_RendererInfo info{};
  // The prefix also matches the OpenGL ES drivers. Other drivers provide no OpenGL context to ask.
  if (SDL_GetRendererInfo(r, &info) != 0 || !info.name || std::strncmp(info.name, "opengl", 6) != 0) return {};
  using GetString = const unsigned char* (*)(unsigned);
  // Looked up at run time, so the engine need not link against OpenGL. It needs the renderer's
  // context, which is why the check comes after the renderer is created.
  auto getString = reinterpret_cast<GetString>(SDL_GL_GetProcAddress("glGetString"));
  const unsigned char* name = getString ? getString(0x1F01 /* GL_RENDERER */) : nullptr;
  if (!name) return {};
  const std::string s(reinterpret_cast<const char*>(name));
  for (const char* cpu : {"llvmpipe", "softpipe", "Software Rasterizer", "swrast"})
    if (s.find(cpu) != std::string::npos) return s;
  return {};
}

}  // namespace

RenderSystem::RenderSystem(RenderOptions options) : options_(std::move(options)) {
  Engine& e = Engine::Get();
  e.System<Input>();
  e.System<EventSystem>();
  if (!e.headless()) OpenWindow();
}

RenderSystem::~RenderSystem() = default;

// Afterwards hasWindow is false, and calls such as Render and EndFrame return at once.
void RenderSystem::Shutdown() { window_.reset(); }

bool RenderSystem::hasWindow() const { return window_ != nullptr; }

void RenderSystem::OpenWindow() {
  if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
    log::Error("cannot start the video system ({}); running without a window", SDL_GetError());
    return;
  }
  // Kept local until every step has succeeded. On an early return the destructor cleans up what
  // exists, and window_ stays null.
  auto w = std::make_unique<Window>();
  w->window = SDL_CreateWindow(options_.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                               options_.width, options_.height,
                               SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI | SDL_WINDOW_SHOWN);
  if (!w->window) {
    log::Error("cannot open the window ({}); running without a window", SDL_GetError());
    return;
  }
  // An OpenGL that rasterises on the CPU (as under a virtual X server) takes far more memory and
  // time than SDL's own software renderer, which then draws into the window directly. A renderer
  // asked for by name is taken as asked.
  const bool chosen = SDL_GetHint(SDL_HINT_RENDER_DRIVER) != nullptr;
  if (!chosen && !HasGpuDevice()) {
    log::Info("no graphics device; using the software renderer");
    // Without this hint SDL may show the software renderer's picture through an accelerated one,
    // bringing back the cost being avoided. It has to be set before the software renderer is
    // created.
    SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
  } else {
    const Uint32 flags = SDL_RENDERER_ACCELERATED | (options_.vsync ? SDL_RENDERER_PRESENTVSYNC : 0);
    w->renderer = SDL_CreateRenderer(w->window, -1, flags);
  }
  // Asked only of a renderer that was created and not chosen by name; otherwise the string stays
  // empty and the block is skipped.
  if (const std::string gl = w->renderer && !chosen ? CpuRasteriser(w->renderer) : std::string(); !gl.empty()) {
    log::Info("OpenGL draws on the CPU here ({}); using the software renderer", gl);
    SDL_DestroyRenderer(w->renderer);
    SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    // Clearing the pointer makes the next step create the software renderer. That step also serves
    // when no accelerated renderer was tried or its creation failed.
    w->renderer = nullptr;
  }
  if (!w->renderer) w->renderer = SDL_CreateRenderer(w->window, -1, SDL_RENDERER_SOFTWARE);
  if (!w->renderer) {
    log::Error("cannot create a renderer ({}); running without a window", SDL_GetError());
    return;
  }
  w->painter = std::make_unique<Painter>(w->renderer, true);
  if (!options_.icon.empty())
    if (SpritePtr icon = Sprites::Find(options_.icon)) {
      const Bitmap& b = icon->picture().Pixels(0.5f);
      SDL_Surface* s = SDL_CreateRGBSurfaceWithFormatFrom(const_cast<uint8_t*>(b.rgba.data()), b.width, b.height,
                                                          32, b.width * 4, SDL_PIXELFORMAT_RGBA32);
      if (s) {
        // SDL keeps its own copy of the icon, so the surface can be freed at once. Until then the
        // surface borrows the bitmap's pixels.
        SDL_SetWindowIcon(w->window, s);
        SDL_FreeSurface(s);
      }
    }
  // Must come before UpdateScreenSize, which does nothing while window_ is null.
  window_ = std::move(w);
  UpdateScreenSize();
  SDL_RendererInfo info{};
  SDL_GetRendererInfo(window_->renderer, &info);
  log::Info("window {}x{} with the {} renderer", Engine::Get().screen().width, Engine::Get().screen().height,
            info.name ? info.name : "?");
}

void RenderSystem::SetWindowSize(int width, int height) {
  // Screen is not touched here; it follows when the size event reaches HandleWindowEvent.
  if (window_ && width > 0 && height > 0) SDL_SetWindowSize(window_->window, width, height);
}

void RenderSystem::UpdateScreenSize() {
  if (!window_) return;
  int w = 0, h = 0;
  // The output size is in real pixels, which on a high-DPI display can exceed the window's size. A
  // failed or zero result keeps the last valid size.
  if (SDL_GetRendererOutputSize(window_->renderer, &w, &h) != 0 || w <= 0 || h <= 0) return;
  Screen& s = Engine::Get().screen();
  s.width = w;
  s.height = h;
  float ddpi = 0;
  if (SDL_GetDisplayDPI(SDL_GetWindowDisplayIndex(window_->window), &ddpi, nullptr, nullptr) == 0 && ddpi > 0)
    s.dpi = ddpi;
}

void RenderSystem::HandleWindowEvent(const SDL_Event& e) {
  if (e.type != SDL_WINDOWEVENT) return;
  switch (e.window.event) {
    case SDL_WINDOWEVENT_SIZE_CHANGED:
    case SDL_WINDOWEVENT_RESIZED:
      UpdateScreenSize();
      redraw_ = true;
      break;
    case SDL_WINDOWEVENT_EXPOSED:
    case SDL_WINDOWEVENT_SHOWN:
    case SDL_WINDOWEVENT_RESTORED:
    case SDL_WINDOWEVENT_MAXIMIZED:
      // The window's contents may be lost, so the next frame must be presented even if the scene
      // has not changed.
      redraw_ = true;
      break;
    default: break;
  }
}

Vec2 RenderSystem::WindowToScreen(float x, float y) const {
  const Screen& s = Engine::Get().screen();
  float sx = 1, sy = 1;
  if (window_) {
    int ww = 0, wh = 0;
    SDL_GetWindowSize(window_->window, &ww, &wh);
    if (ww > 0 && wh > 0) {
      sx = static_cast<float>(s.width) / static_cast<float>(ww);
      sy = static_cast<float>(s.height) / static_cast<float>(wh);
    }
  }
  // Scales to pixels and turns y upwards. With an 800 by 600 window and a 1600 by 1200 screen,
  // (100, 50) becomes (200, 1100).
  return {x * sx, static_cast<float>(s.height) - y * sy};
}

bool RenderSystem::DrawScene(Painter& p, bool skipIfUnchanged) {
  const Screen& screen = Engine::Get().screen();
  p.BeginFrame(screen.width, screen.height);
  detail::LayoutCanvases();
  const std::vector<Camera*> cameras = Camera::allCameras();
  // With no camera nothing else would clear the previous picture.
  if (cameras.empty()) p.Clear(Color::Black());
  std::vector<WorldItem> items;
  std::vector<Clip> clips;
  for (const Camera* cam : cameras) {
    if (cam->clearFlags == Camera::ClearFlags::SolidColor) p.Clear(cam->backgroundColor);
    items.clear();
    auto visible = [cam](const Component* c) {
      // Bit n of the mask stands for layer n. The & 31 keeps the shift within the mask's 32 bits.
      return c->isActiveAndEnabled() && ((cam->cullingMask >> (c->gameObject()->layer() & 31)) & 1u);
    };
    // Rebuilt for each camera, because the same world area lands on different screen pixels in
    // each. It must be complete before the items are drawn.
    clips.clear();
    for (const ClipArea* a : Registry<ClipArea>::All())
      if (visible(a))
        for (const Rect& area : a->areas) {
          const Vec2 lo = cam->WorldToScreenPoint({area.x, area.y, 0}).xy();
          const Vec2 hi = cam->WorldToScreenPoint({area.x + area.w, area.y + area.h, 0}).xy();
          clips.push_back({SortingLayers::IndexOf(a->sortingLayerName), {lo.x, lo.y, hi.x - lo.x, hi.y - lo.y}});
        }
    for (const SpriteRenderer* r : Registry<SpriteRenderer>::All())
      if (r->sprite() && visible(r))
        items.push_back({r->sortingLayerIndex(), r->sortingOrder(), r->serial(), r});
    for (const ParticleSystem* ps : Registry<ParticleSystem>::All())
      if (ps->particleCount() > 0 && visible(ps))
        items.push_back({SortingLayers::IndexOf(ps->sortingLayerName), ps->sortingOrder, ps->serial(), nullptr, ps});
    for (const TextMesh* t : Registry<TextMesh>::All())
      if (!t->text().empty() && visible(t))
        items.push_back({SortingLayers::IndexOf(t->sortingLayerName), t->sortingOrder, t->serial(), nullptr, nullptr, t});
    // The creation serial settles ties. std::sort does not keep the order of equal items, so
    // without it overlapping sprites could swap places between frames.
    std::sort(items.begin(), items.end(), [](const WorldItem& a, const WorldItem& b) {
      if (a.layer != b.layer) return a.layer < b.layer;
      if (a.order != b.order) return a.order < b.order;
      return a.serial < b.serial;
    });
    for (const WorldItem& it : items) {
      // Clip areas apply to sprites and texts; particles are drawn unclipped even on a clipped
      // layer.
      if (it.sprite)
        DrawSprite(p, *cam, *it.sprite, clips);
      else if (it.particles)
        it.particles->Draw(p, *cam);
      else if (Shows(it.layer, cam->WorldToScreenPoint(it.text->transform()->position()).xy(), clips))
        it.text->Draw(p, *cam);
    }
  }
  // Canvases come after the last camera, so they lie on top of the whole world.
  detail::DrawCanvases(p);
  const bool drawn = p.EndFrame(skipIfUnchanged);
  lastDrawCalls_ = p.drawCalls();
  return drawn;
}

void RenderSystem::Render() {
  if (!window_) return;
  // A frame that shows what the window already shows is neither drawn nor presented.
  const bool drawn = DrawScene(*window_->painter, !redraw_);
  // Cleared after the forced draw; from here on unchanged frames may be skipped again.
  redraw_ = false;
  if (drawn) {
    SDL_RenderPresent(window_->renderer);
    ++presentedFrames_;
  }
}

void RenderSystem::EndFrame() {
  if (!window_) return;
  // Keep to the target frame rate when the display does not pace presents.
  const int fps = std::max(Engine::Get().time().targetFrameRate(), 1);
  const uint64_t freq = SDL_GetPerformanceFrequency();
  const uint64_t now = SDL_GetPerformanceCounter();
  // The first call has no earlier frame to measure from and does not wait.
  if (lastFrameCounter_ != 0) {
    const double elapsed = static_cast<double>(now - lastFrameCounter_) / static_cast<double>(freq);
    const double target = 1.0 / fps;
    // At 60 frames per second the target is 16.67 ms; after 10 ms of work the remaining 6.67 is
    // cut to 6 whole milliseconds. When presents already wait for the display, little or nothing
    // remains.
    if (elapsed < target) SDL_Delay(static_cast<Uint32>((target - elapsed) * 1000.0));
  }
  // Read again after the delay, so that the wait is not counted as work of the next frame.
  lastFrameCounter_ = SDL_GetPerformanceCounter();
}

Bitmap RenderSystem::Capture() {
  const Screen& screen = Engine::Get().screen();
  Bitmap out;
  out.width = std::max(screen.width, 1);
  out.height = std::max(screen.height, 1);
  // Zeroed at full size up front, so the error paths below still return a bitmap with the screen's
  // dimensions.
  out.rgba.assign(static_cast<size_t>(out.width) * out.height * 4, 0);
  if (window_) {
    DrawScene(*window_->painter);
    redraw_ = true;  // drawn, not presented: the next frame presents it
    if (SDL_RenderReadPixels(window_->renderer, nullptr, SDL_PIXELFORMAT_RGBA32, out.rgba.data(), out.width * 4) != 0)
      log::Error("cannot read the window's pixels: {}", SDL_GetError());
    return out;
  }
  SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, out.width, out.height, 32, SDL_PIXELFORMAT_RGBA32);
  if (!surface) {
    log::Error("cannot create an offscreen picture: {}", SDL_GetError());
    return out;
  }
  SDL_Renderer* r = SDL_CreateSoftwareRenderer(surface);
  if (!r) {
    log::Error("cannot create the software renderer: {}", SDL_GetError());
    SDL_FreeSurface(surface);
    return out;
  }
  {
    // The scope ends the painter's life before its renderer is destroyed below.
    Painter painter(r);
    DrawScene(painter);
    // SDL may queue draw calls; presenting flushes them into the surface before its pixels are
    // copied.
    SDL_RenderPresent(r);
  }
  SDL_DestroyRenderer(r);
  // Copied by rows, since the surface's pitch may include padding that the bitmap does not have.
  for (int y = 0; y < out.height; ++y)
    std::memcpy(&out.rgba[static_cast<size_t>(y) * out.width * 4],
                static_cast<const uint8_t*>(surface->pixels) + static_cast<ptrdiff_t>(y) * surface->pitch,
                static_cast<size_t>(out.width) * 4);
  SDL_FreeSurface(surface);
  // A screen has no transparency.
  for (size_t i = 3; i < out.rgba.size(); i += 4) out.rgba[i] = 255;
  return out;
}

bool RenderSystem::SaveScreenshot(const std::string& path) {
  // Works without a window too, as Capture then renders offscreen. The result tells only whether
  // the file was written.
  const Bitmap b = Capture();
  if (!SavePng(b, path)) return false;
  log::Info("screenshot saved to {}", path);
  return true;
}

}  // namespace eng
