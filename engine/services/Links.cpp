/*
 * Reduces an address to an https target or to nothing, then hands the target to a browser. Open
 * relies on Resolve for the decision and calls the virtual OpenHttps only with a non-empty result,
 * so an implementation needs no check of its own. Resolve opens nothing and can be called alone.
 */
#include "engine/services/Links.h"

#include <SDL.h>

#include "engine/core/Log.h"

namespace eng {

namespace {

constexpr std::string_view kStoreLink = "market://details?id=";

bool IsPackageId(std::string_view id) {
  if (id.empty() || id.size() > 128) return false;
  for (char c : id)
    if (!((c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '.' || c == '_'))
      return false;
  return true;
}

}  // namespace

bool IsHttpsUrl(std::string_view url) {
  constexpr std::string_view scheme = "https://";
  if (url.size() <= scheme.size() || url.substr(0, scheme.size()) != scheme) return false;
  const char host = url[scheme.size()];
  if (host == '/' || host == ':' || host == '@' || host == '?' || host == '#') return false;
  // Without the unsigned cast, UTF-8 bytes above 0x7f would be negative where char is signed and
  // be refused as control characters.
  for (char c : url)
    if (static_cast<unsigned char>(c) <= ' ' || c == 0x7f) return false;
  return true;
}

std::string Links::Resolve(std::string_view url) const {
  if (url.substr(0, kStoreLink.size()) == kStoreLink) {
    const std::string_view id = url.substr(kStoreLink.size());
    if (!IsPackageId(id)) return {};
    std::string page = storePage_;
    if (const size_t at = page.find("{0}"); at != std::string::npos) page.replace(at, 3, id);
    // The page is a setting, so the finished text is checked like any other address. Only the
    // first "{0}" is filled in; a page without one is used as it stands.
    return IsHttpsUrl(page) ? page : std::string{};
  }
  return IsHttpsUrl(url) ? std::string(url) : std::string{};
}

bool Links::Open(std::string_view url) {
  const std::string target = Resolve(url);
  if (target.empty()) {
    log::Warn("links: not opening \"{}\": only https addresses and the store's page are opened", url);
    return false;
  }
  log::Info("links: opening {}", target);
  return OpenHttps(target);
}

bool SystemLinks::OpenHttps(const std::string& url) {
  if (SDL_OpenURL(url.c_str()) != 0) {
    log::Warn("links: the browser could not open {}: {}", url, SDL_GetError());
    return false;
  }
  return true;
}

}  // namespace eng
