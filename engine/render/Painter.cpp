/*
 * Records a frame's clears and triangles, then sends them to SDL in the order they were made.
 * Triangles and TextRun find or make a texture, Add turns their corners into SDL vertices and
 * commands, and EndFrame hands the record to Issue and keeps it to compare with the next one.
 * Drawing calls belong between BeginFrame and EndFrame. Commands hold raw texture pointers, so
 * textures are destroyed only at the start of a frame, after its commands were issued, or with the
 * painter.
 */
#include "engine/render/Painter.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <deque>

#include "engine/render/Fonts.h"

namespace eng {

namespace {
SDL_Color ToSdl(Color c) {
  // Clamping first keeps the narrowing cast from wrapping; 0.5 becomes 127.5 and rounds to 128.
  auto b = [](float v) { return static_cast<Uint8>(std::lround(Clamp01(v) * 255.f)); };
  return {b(c.r), b(c.g), b(c.b), b(c.a)};
}

SDL_Texture* NewTexture(SDL_Renderer* r, int width, int height) {
  SDL_Texture* t = SDL_CreateTexture(r, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC, width, height);
  if (!t) return nullptr;
  SDL_SetTextureBlendMode(t, SDL_BLENDMODE_BLEND);
  SDL_SetTextureScaleMode(t, SDL_ScaleModeLinear);
  return t;
}

SDL_Texture* MakeTexture(SDL_Renderer* r, const Bitmap& b) {
  // An empty bitmap gives no texture, which the drawing methods take as nothing to draw.
  if (b.empty()) return nullptr;
  SDL_Texture* t = NewTexture(r, b.width, b.height);
  if (t) SDL_UpdateTexture(t, nullptr, b.rgba.data(), b.width * 4);
  return t;
}

bool SameVertices(const std::vector<SDL_Vertex>& a, const std::vector<SDL_Vertex>& b) {
  // Comparing raw bytes works only without padding, whose content is undefined: 8 bytes of
  // position, 4 of colour and 8 of texture coordinates make 20.
  static_assert(sizeof(SDL_Vertex) == 20, "SDL_Vertex without padding");
  return a.size() == b.size() && (a.empty() || std::memcmp(a.data(), b.data(), a.size() * sizeof(SDL_Vertex)) == 0);
}
}  // namespace

struct Painter::Frame {
  int width = 0, height = 0;
  std::vector<SDL_Vertex> vertices;
  std::vector<int> indices;
  std::vector<Command> commands;
  void Reset(int w, int h) {
    width = w;
    height = h;
    // Clearing a vector keeps its capacity, so the two records that EndFrame swaps soon stop
    // allocating.
    vertices.clear();
    indices.clear();
    commands.clear();
  }
};

// Large textures shared by many small bitmaps, filled shelf by shelf. Each bitmap is stored with
// its edge pixels repeated around it, so that smooth sampling at its border reads only its own
// colours. Pages are never rearranged; the oldest can be dropped whole.
class Painter::Atlas {
 public:
  Atlas(SDL_Renderer* r, int size, int maxPages) : renderer_(r), size_(size), maxPages_(maxPages) {}
  ~Atlas() {
    for (Page& p : pages_)
      if (p.texture) SDL_DestroyTexture(p.texture);
  }

  // Whether a bitmap of that size is small enough to share a page.
  bool Fits(int w, int h) const { return w + 2 * kPad <= size_ / 2 && h + 2 * kPad <= size_ / 2; }
  int pageCount() const { return static_cast<int>(pages_.size()); }
  int oldestPage() const { return pages_.empty() ? -1 : pages_.front().id; }

  // Copies the bitmap in; false when no page has room and no page may be added.
  bool Insert(const Bitmap& b, Place& out, int& pageId, bool mayGrow) {
    // The padding counts towards the size: on a 512 page a bitmap may be at most 252 pixels on a
    // side, since 252 + 4 is half the page.
    const int w = b.width + 2 * kPad, h = b.height + 2 * kPad;
    if (b.empty() || !Fits(b.width, b.height)) return false;
    for (Page& p : pages_)
      if (Allocate(p, w, h, out)) return Upload(p, b, out, pageId);
    // With mayGrow the page limit is passed over. Text does this in the middle of a frame, and
    // BeginFrame brings the count down again.
    if (!mayGrow && pageCount() >= maxPages_) return false;
    SDL_Texture* t = NewTexture(renderer_, size_, size_);
    if (!t) return false;
    pages_.push_back({t, nextId_++, {}, 0});
    Page& p = pages_.back();
    return Allocate(p, w, h, out) && Upload(p, b, out, pageId);
  }

  void DropOldest() {
    if (pages_.empty()) return;
    if (pages_.front().texture) SDL_DestroyTexture(pages_.front().texture);
    pages_.pop_front();
  }

 private:
  static constexpr int kPad = 2;
  struct Shelf {
    int y, height, x;
  };
  struct Page {
    SDL_Texture* texture;
    int id;
    std::vector<Shelf> shelves;
    int nextY;
  };

  // Takes the lowest shelf that is tall enough and has room, else opens a new one of exactly this
  // height. A new shelf is not tested for width, so the caller must have checked Fits. On an empty
  // 512 page a 20 x 10 bitmap takes 24 x 14: the shelf gets height 14, u runs from 2/512 to
  // 22/512, and the next bitmap starts at x = 24. On failure `out` stays untouched.
  bool Allocate(Page& p, int w, int h, Place& out) {
    Shelf* best = nullptr;
    for (Shelf& s : p.shelves)
      if (s.height >= h && s.x + w <= size_ && (!best || s.height < best->height)) best = &s;
    if (!best) {
      if (p.nextY + h > size_) return false;
      p.shelves.push_back({p.nextY, h, 0});
      p.nextY += h;
      best = &p.shelves.back();
    }
    const float s = static_cast<float>(size_);
    out.texture = p.texture;
    out.u0 = static_cast<float>(best->x + kPad) / s;
    out.v0 = static_cast<float>(best->y + kPad) / s;
    out.u1 = static_cast<float>(best->x + w - kPad) / s;
    out.v1 = static_cast<float>(best->y + h - kPad) / s;
    best->x += w;
    return true;
  }

  bool Upload(Page& p, const Bitmap& b, const Place& at, int& pageId) {
    const int w = b.width + 2 * kPad, h = b.height + 2 * kPad;
    std::vector<uint8_t> px(static_cast<size_t>(w) * h * 4);
    for (int y = 0; y < h; ++y) {
      // Clamping the source position repeats the edge pixels. For a bitmap 20 wide, columns 0 to 2
      // read source column 0 and columns 21 to 23 read column 19.
      const int sy = std::clamp(y - kPad, 0, b.height - 1);
      for (int x = 0; x < w; ++x) {
        const int sx = std::clamp(x - kPad, 0, b.width - 1);
        std::memcpy(&px[(static_cast<size_t>(y) * w + x) * 4], &b.rgba[(static_cast<size_t>(sy) * b.width + sx) * 4], 4);
      }
    }
    // Gets the pixel position back from the texture coordinates, rounding away float error, and
    // steps back over the padding.
    const SDL_Rect r{static_cast<int>(std::lround(at.u0 * static_cast<float>(size_))) - kPad,
                     static_cast<int>(std::lround(at.v0 * static_cast<float>(size_))) - kPad, w, h};
    SDL_UpdateTexture(p.texture, &r, px.data(), w * 4);
    pageId = p.id;
    return true;
  }

  SDL_Renderer* renderer_;
  int size_;
  int maxPages_;
  int nextId_ = 0;
  std::deque<Page> pages_;
};

namespace {
constexpr int kPicturePage = 512, kPicturePages = 16;
constexpr int kTextPage = 512, kTextPages = 3;
}  // namespace

Painter::Painter(SDL_Renderer* renderer, bool pack)
    : renderer_(renderer), pack_(pack), frame_rec_(std::make_unique<Frame>()), last_(std::make_unique<Frame>()) {
  // A plain painter leaves both atlases null, so code that uses them must test pack_ or the
  // pointer first.
  if (pack_) {
    pictureAtlas_ = std::make_unique<Atlas>(renderer_, kPicturePage, kPicturePages);
    textAtlas_ = std::make_unique<Atlas>(renderer_, kTextPage, kTextPages);
  }
}

// Text runs with a page of 0 or more lie on a texture the atlas owns and destroys; only those with
// page -1 own theirs. The renderer must still exist at this point.
Painter::~Painter() {
  for (auto& [k, t] : pictures_)
    if (t) SDL_DestroyTexture(t);
  for (auto& [k, e] : texts_)
    if (e.page < 0 && e.place.texture) SDL_DestroyTexture(e.place.texture);
}

void Painter::BeginFrame(int width, int height) {
  width_ = width;
  height_ = height;
  drawCalls_ = 0;
  ++frame_;
  // Text pages fill up as texts change; past a few, the oldest goes with the runs on it (they
  // are made again when next drawn). Only here, before anything of the frame refers to it.
  if (textAtlas_ && textAtlas_->pageCount() > kTextPages) {
    const int page = textAtlas_->oldestPage();
    // The entries go together with their page, or later draws would use a destroyed texture.
    // Raising the epoch then keeps the next frame from being skipped as unchanged.
    std::erase_if(texts_, [page](const auto& e) { return e.second.page == page; });
    textAtlas_->DropOldest();
    ++textureEpoch_;
  }
  frame_rec_->Reset(width, height);
}

bool Painter::EndFrame(bool skipIfUnchanged) {
  Frame& f = *frame_rec_;
  for (const Command& c : f.commands)
    if (!c.clear) ++drawCalls_;
  const bool same = lastValid_ && f.width == last_->width && f.height == last_->height &&
                    f.commands == last_->commands && f.indices == last_->indices &&
                    SameVertices(f.vertices, last_->vertices);
  // Equal records are not enough to skip: if a texture was dropped, a new one may have its old
  // address, so the epoch must match too.
  const bool drawn = !(skipIfUnchanged && same && lastEpoch_ == textureEpoch_);
  if (drawn) Issue(f);
  // The swap is right for a skipped frame as well, since its record equals the one it replaces.
  std::swap(frame_rec_, last_);
  lastValid_ = true;
  lastEpoch_ = textureEpoch_;
  // Runs after Issue, because the frame's commands may point at these textures. A sweep every 120
  // frames with a limit of 240 removes a text 241 to 360 frames after its last use. lastEpoch_ is
  // already stored, so a texture destroyed here makes the next frame count as changed. For a
  // packed text only the entry goes; its room on the page is not reused.
  if (frame_ % 120 == 0)
    for (auto it = texts_.begin(); it != texts_.end();) {
      if (frame_ - it->second.lastUsed > 240) {
        if (it->second.page < 0 && it->second.place.texture) {
          SDL_DestroyTexture(it->second.place.texture);
          ++textureEpoch_;
        }
        it = texts_.erase(it);
      } else {
        ++it;
      }
    }
  return drawn;
}

void Painter::Issue(const Frame& f) {
  SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
  for (const Command& c : f.commands) {
    if (c.clear) {
      SDL_SetRenderDrawColor(renderer_, static_cast<Uint8>(c.clearColor >> 16), static_cast<Uint8>(c.clearColor >> 8),
                             static_cast<Uint8>(c.clearColor), 255);
      SDL_RenderClear(renderer_);
      continue;
    }
    // The vertex pointer starts at the command's own first vertex, so indices count from there and
    // not from the start of the buffer.
    SDL_RenderGeometry(renderer_, c.texture, f.vertices.data() + c.firstVertex, c.vertexCount,
                       f.indices.data() + c.firstIndex, c.indexCount);
  }
}

void Painter::Clear(Color c) {
  const SDL_Color s = ToSdl(c);
  Command cmd;
  cmd.clear = true;
  // Packs the colour as 0xRRGGBB without alpha: 25, 20, 45 becomes 0x19142D. Issue takes it apart
  // again by shifting and keeping the low byte.
  cmd.clearColor = (static_cast<uint32_t>(s.r) << 16) | (static_cast<uint32_t>(s.g) << 8) | s.b;
  frame_rec_->commands.push_back(cmd);
}

Painter::Place Painter::PlaceFor(const Picture& picture, float level) {
  level = picture.procedural() ? Picture::LevelFor(level) : 1.f;
  // Gives each picture 16 keys, one per power of two: picture 7 at level 2 gets 7 * 16 + 4 = 116.
  // Keys of different pictures stay apart while log2(level) + 3 lies within 0 to 15.
  const uint64_t key = picture.id() * 16 + static_cast<uint64_t>(std::lround(std::log2(level) + 3));
  if (pack_) {
    if (auto it = packed_.find(key); it != packed_.end()) return it->second;
  }
  if (auto it = pictures_.find(key); it != pictures_.end()) return {it->second};
  const Bitmap& b = picture.Pixels(level);
  if (pack_) {
    Place p;
    int page = -1;
    // The picture atlas may not grow here, so once its pages are full, or for a bitmap too large
    // to share, the picture gets a texture of its own below.
    if (pictureAtlas_->Insert(b, p, page, false)) return packed_.emplace(key, p).first->second;
  }
  SDL_Texture* t = MakeTexture(renderer_, b);
  // A null texture is stored too, so a picture that gave none is not rasterised again on every
  // draw.
  pictures_.emplace(key, t);
  return {t};
}

void Painter::Add(const Place& place, const Vertex* v, int count, const int* indices, int indexCount) {
  Frame& f = *frame_rec_;
  const float h = static_cast<float>(height_);
  const float du = place.u1 - place.u0, dv = place.v1 - place.v0;
  const int first = static_cast<int>(f.vertices.size());
  f.vertices.resize(f.vertices.size() + static_cast<size_t>(count));
  SDL_Vertex* out = f.vertices.data() + first;
  for (int i = 0; i < count; ++i) {
    // Flips y for SDL: on a screen 800 high, 100 from the bottom becomes 700 from the top. The
    // texture's v is flipped likewise and fitted into the place's part of the texture.
    out[i].position = {v[i].pos.x, h - v[i].pos.y};
    out[i].color = ToSdl(v[i].color);
    out[i].tex_coord = {place.u0 + v[i].uv.x * du, place.v0 + (1 - v[i].uv.y) * dv};
  }
  // Packed, a call on the texture of the one before joins it.
  Command* last = f.commands.empty() ? nullptr : &f.commands.back();
  if (pack_ && last && !last->clear && last->texture == place.texture) {
    // The new vertices directly follow those of the last command, so shifting the indices by its
    // vertex count is enough. After one quad, the indices 0 1 2 0 2 3 become 4 5 6 4 6 7. Only the
    // command just before is looked at, which keeps the drawing order.
    for (int i = 0; i < indexCount; ++i) f.indices.push_back(indices[i] + last->vertexCount);
    last->vertexCount += count;
    last->indexCount += indexCount;
    return;
  }
  Command c;
  c.texture = place.texture;
  c.firstVertex = first;
  c.vertexCount = count;
  c.firstIndex = static_cast<int>(f.indices.size());
  c.indexCount = indexCount;
  f.indices.insert(f.indices.end(), indices, indices + indexCount);
  f.commands.push_back(c);
}

void Painter::Triangles(const Picture* picture, float density, const Vertex* v, int count, const int* indices,
                        int indexCount) {
  if (count <= 0) return;
  Place place;
  if (picture) {
    place = PlaceFor(*picture, density);
    // A picture without a texture draws nothing, whereas a null picture goes on to be drawn as
    // plain colour.
    if (!place.texture) return;
  } else if (pack_) {
    // Plain colour from a white patch of the atlas: it joins the textured runs around it, and the
    // renderer needs no second way of drawing.
    place = WhitePatch();
    if (place.texture) {
      std::vector<Vertex> white(v, v + count);
      // Every corner samples the middle of the patch, so the colour comes from the vertices alone.
      for (Vertex& w : white) w.uv = {0.5f, 0.5f};
      Add(place, white.data(), count, indices, indexCount);
      return;
    }
  }
  Add(place, v, count, indices, indexCount);
}

Painter::Place Painter::WhitePatch() {
  if (!white_) {
    Bitmap b;
    b.width = b.height = 4;
    b.rgba.assign(4 * 4 * 4, 255);
    Place p;
    int page = -1;
    // A failed insert is remembered as a place without texture, and Triangles then draws
    // untextured. The patch is tried once and, unlike pictures, may add a page past the limit.
    white_ = pictureAtlas_->Insert(b, p, page, true) ? p : Place{};
  }
  return *white_;
}

void Painter::Quad(const Picture* picture, float density, const Vec2 corners[4], Vec2 uvMin, Vec2 uvMax,
                   Color c) {
  const Vertex v[4] = {{corners[0], {uvMin.x, uvMin.y}, c},
                       {corners[1], {uvMax.x, uvMin.y}, c},
                       {corners[2], {uvMax.x, uvMax.y}, c},
                       {corners[3], {uvMin.x, uvMax.y}, c}};
  // Two triangles share the diagonal from lower left to upper right.
  static const int idx[6] = {0, 1, 2, 0, 2, 3};
  Triangles(picture, density, v, 4, idx, 6);
}

void Painter::TextRun(const Font& font, std::string_view utf8, const Vec2 corners[4], Color c) {
  if (utf8.empty()) return;
  // Size and weight lead the key, as in "24b|Score", so the same words in another font get their
  // own entry.
  std::string key = std::to_string(font.pixelSize()) + (font.bold() ? "b|" : "r|");
  key.append(utf8);
  TextEntry& e = texts_[key];
  // Also true for an entry whose earlier rendering failed, so such a text is tried again on each
  // draw.
  if (!e.place.texture) {
    const Bitmap b = font.Render(utf8);
    // Packed, a new page may be started mid-frame; old ones go at the next BeginFrame.
    if (!(textAtlas_ && textAtlas_->Insert(b, e.place, e.page, true))) {
      e.place = {MakeTexture(renderer_, b)};
      // Marks the texture as the entry's own, which is how the sweep in EndFrame and the
      // destructor know to destroy it.
      e.page = -1;
    }
  }
  e.lastUsed = frame_;
  if (!e.place.texture) return;
  const Vertex v[4] = {{corners[0], {0, 0}, c}, {corners[1], {1, 0}, c}, {corners[2], {1, 1}, c}, {corners[3], {0, 1}, c}};
  static const int idx[6] = {0, 1, 2, 0, 2, 3};
  Add(e.place, v, 4, idx, 6);
}

}  // namespace eng
