/*
 * Keeps a list of ticked part indices, from which Activate, LeftColors and the full check work.
 * Init has to follow each taking from the pool, because OnEnable shows the parts and clears the
 * records but leaves the colours as they were.
 */
#include "mechanics/MultiColorBox.h"

#include <algorithm>

#include "engine/core/GameObject.h"

void MultiColorBox::Init(std::span<const CandyColor> partColors) {
  _partColors.assign(partColors.begin(), partColors.end());
  _activatedParts.clear();
  for (size_t i = 0; i < Parts.size(); ++i) {
    eng::SpriteRenderer* part = Parts[i].get();
    if (!part) continue;
    // A part beyond the colour list gets an index past the pictures, so it is shown with the
    // picture it already has.
    const size_t colour = i < _partColors.size() ? static_cast<size_t>(_partColors[i]) : PartSprites.size();
    if (colour < PartSprites.size()) part->SetSprite(PartSprites[colour]);
    part->gameObject()->SetActive(true);
  }
}

bool MultiColorBox::Activate(CandyColor candyColor) {
  for (size_t i = 0; i < Parts.size() && i < _partColors.size(); ++i) {
    const int n = static_cast<int>(i);
    if (_partColors[i] != candyColor) continue;
    // With parts red, blue, red, a first red hit ticks part 0, a second ticks part 2 and a third
    // returns false.
    if (std::find(_activatedParts.begin(), _activatedParts.end(), n) != _activatedParts.end()) continue;
    _activatedParts.push_back(n);
    if (eng::SpriteRenderer* part = Parts[i].get()) part->gameObject()->SetActive(false);
    return true;
  }
  return false;
}

std::vector<CandyColor> MultiColorBox::LeftColors() const {
  std::vector<CandyColor> left;
  for (size_t i = 0; i < Parts.size() && i < _partColors.size(); ++i)
    if (std::find(_activatedParts.begin(), _activatedParts.end(), static_cast<int>(i)) == _activatedParts.end())
      left.push_back(_partColors[i]);
  return left;
}

void MultiColorBox::OnEnable() {
  Tiles.clear();
  processedMatches.clear();
  _activatedParts.clear();
  for (auto& part : Parts)
    if (part) part->gameObject()->SetActive(true);
}
