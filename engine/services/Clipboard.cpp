/*
 * Uses SDL's clipboard while its video subsystem is up, and otherwise the local copy, which
 * SetText updates either way.
 */
#include "engine/services/Clipboard.h"

#include <SDL.h>

namespace eng {

void SystemClipboard::SetText(const std::string& text) {
  local_ = text;
  if (SDL_WasInit(SDL_INIT_VIDEO)) SDL_SetClipboardText(text.c_str());
}

std::string SystemClipboard::GetText() const {
  if (!SDL_WasInit(SDL_INIT_VIDEO)) return local_;
  char* text = SDL_GetClipboardText();
  std::string out = text ? text : "";
  // SDL allocated the text, so SDL must free it.
  SDL_free(text);
  return out;
}

}  // namespace eng
