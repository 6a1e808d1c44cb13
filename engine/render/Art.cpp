/*
 * Resolves sprite names through one catalogue of drawn sprites, aliases, placeholders and loaded
 * files. Find follows aliases to a registered sprite; Get falls back to a placeholder tile, and
 * Load to a PNG under the resource root. The first use of the catalogue registers the built-in
 * art.
 */
#include "engine/render/Art.h"

#include <algorithm>
#include <filesystem>
#include <unordered_map>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/render/Png.h"

namespace eng {

namespace detail {
void RegisterBuiltinArt();  // ArtCatalogue.cpp
}

namespace {

struct Catalogue {
  std::unordered_map<std::string, SpritePtr> sprites;
  std::unordered_map<std::string, std::string> aliases;
  std::unordered_map<std::string, SpritePtr> placeholders;
  std::unordered_map<std::string, SpritePtr> files;
  bool builtins = false;
};

Catalogue& Cat() {
  static Catalogue c;
  if (!c.builtins) {
    // Set before the call, because RegisterBuiltinArt comes back here through Art::Register and
    // would otherwise recurse without end.
    c.builtins = true;
    detail::RegisterBuiltinArt();
  }
  return c;
}

// Refuses "..", wherever it stands, so "a..b" fails too. A NUL would cut the file name short once
// it is passed on as a C string.
bool SafeResourcePath(std::string_view p) {
  return !p.empty() && p.front() != '/' && p.front() != '\\' && p.find("..") == std::string_view::npos &&
         p.find('\0') == std::string_view::npos;
}

SpritePtr LoadPngSprite(const std::string& path, const std::string& name) {
  Bitmap b = LoadPng(path);
  if (b.empty()) {
    log::Error("cannot read the picture {}", path);
    return nullptr;
  }
  return Sprite::Create(std::make_shared<Picture>(name, std::move(b)));
}

}  // namespace

void Art::Register(std::string name, int width, int height, float ppu, Picture::DrawFn draw, Vec2 pivot,
                   SpriteBorder border) {
  auto pic = std::make_shared<Picture>(name, width, height, std::move(draw));
  Register(std::move(name), Sprite::Create(std::move(pic), pivot, ppu, border));
}

void Art::Register(std::string name, SpritePtr sprite) {
  Catalogue& c = Cat();
  // A leftover alias would make Names() list the name twice. The erasures come first because the
  // last line moves the name away.
  c.aliases.erase(name);
  c.placeholders.erase(name);
  c.sprites[std::move(name)] = std::move(sprite);
}

void Art::Alias(std::string alias, std::string target) {
  Catalogue& c = Cat();
  // Find looks at sprites before aliases, so a sprite of this name would hide the alias. The
  // target is not checked and may be registered later.
  c.sprites.erase(alias);
  c.aliases[std::move(alias)] = std::move(target);
}

bool Art::Has(std::string_view name) { return Sprites::Find(name) != nullptr; }

std::vector<std::string> Art::Names() {
  Catalogue& c = Cat();
  std::vector<std::string> out;
  for (auto& [n, s] : c.sprites) out.push_back(n);
  for (auto& [n, t] : c.aliases) out.push_back(n);
  std::sort(out.begin(), out.end());
  return out;
}

SpritePtr Sprites::Find(std::string_view name) {
  Catalogue& c = Cat();
  std::string key(name);
  // The limit ends alias loops: A to B to A gives null after eight rounds. A sprite behind seven
  // aliases is still found, one behind eight is not.
  for (int hops = 0; hops < 8; ++hops) {
    if (auto it = c.sprites.find(key); it != c.sprites.end()) return it->second;
    auto a = c.aliases.find(key);
    if (a == c.aliases.end()) return nullptr;
    key = a->second;
  }
  return nullptr;
}

SpritePtr Sprites::Get(std::string_view name) {
  if (SpritePtr s = Find(name)) return s;
  // Placeholder caches its tile, so the warning comes once per name until a registration clears
  // it.
  if (!Cat().placeholders.count(std::string(name)))
    log::Warn("no picture is drawn for '{}' yet: a placeholder stands in", name);
  return Placeholder(name);
}

SpritePtr Sprites::Load(std::string_view path) {
  if (SpritePtr s = Find(path)) return s;
  if (!SafeResourcePath(path)) return nullptr;
  Catalogue& c = Cat();
  const std::string key(path);
  if (auto it = c.files.find(key); it != c.files.end()) return it->second;
  Engine* e = Engine::TryGet();
  if (!e || e->resources().root().empty()) return nullptr;
  const std::string file = e->resources().root() + "/" + key + ".png";
  // With an error code, a file system failure reads as "no such file" instead of throwing.
  std::error_code ec;
  if (!std::filesystem::is_regular_file(file, ec)) return nullptr;
  SpritePtr s = LoadPngSprite(file, key);
  // Only successes are kept, so a missing or unreadable file is tried again on the next call.
  if (s) c.files[key] = s;
  return s;
}

SpritePtr Sprites::Placeholder(std::string_view name) {
  Catalogue& c = Cat();
  const std::string key(name);
  if (auto it = c.placeholders.find(key); it != c.placeholders.end()) return it->second;
  const size_t slash = key.find_last_of('/');
  std::string label = slash == std::string::npos ? key : key.substr(slash + 1);
  // "Block/ChocolateFountain" becomes "ChocolateFo.", eleven letters and a dot.
  if (label.size() > 12) label = label.substr(0, 11) + ".";
  auto pic = std::make_shared<Picture>(key, 100, 100, [label](Raster& r) {
    const Box tile{4, 4, 92, 92};
    r.Shadow(Shape::RoundedRect(tile, 14), {0, 3}, 4, Color(0, 0, 0, 0.35f));
    r.Fill(Shape::RoundedRect(tile, 14), Paint::Linear({0, 4}, Color::Rgb(190, 190, 198), {0, 96},
                                                       Color::Rgb(140, 140, 150)));
    r.Stroke(Shape::RoundedRect(tile.Grown(-3), 11), 2, Paint::Solid(Color(1, 1, 1, 0.5f)));
    const float size = label.size() > 8 ? 12.f : 16.f;
    r.Text(label, {50, 50}, size, Color::Rgb(60, 60, 70));
  });
  SpritePtr s = Sprite::Create(std::move(pic));
  c.placeholders.emplace(key, s);
  return s;
}

}  // namespace eng
