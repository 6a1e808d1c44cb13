/*
 * Accepts a level for the booster bar, leaving the component unchanged.
 */
#include "board/BoosterBar.h"

void BoosterBar::SetData(const Level&) {}
