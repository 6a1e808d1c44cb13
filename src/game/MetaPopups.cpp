/*
 * Gathers the popup registrations of the separate screens into one call, so that a caller needs
 * neither the individual functions nor their headers.
 */
#include "game/MetaPopups.h"

#include "game/CoinShop.h"
#include "game/SalesPopup.h"
#include "game/SettingsPopups.h"
#include "game/SmallPopups.h"
#include "game/SpecialOfferPopup.h"
#include "game/SpinWheel.h"
#include "game/Tooltips.h"
#include "game/UserProfile.h"

void RegisterMetaPopups() {
  RegisterSalesPopup();
  RegisterSpinWheelPopups();
  RegisterProfilePopups();
  RegisterCoinShop();
  RegisterSpecialOfferPopups();
  RegisterSettingsPopups();
  RegisterSmallPopups();
  RegisterTooltips();
}
