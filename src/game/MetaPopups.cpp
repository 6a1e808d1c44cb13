#include "game/MetaPopups.h"

#include "game/SalesPopup.h"
#include "game/SpinWheel.h"
#include "game/UserProfile.h"

void RegisterMetaPopups() {
  RegisterSalesPopup();
  RegisterSpinWheelPopups();
  RegisterProfilePopups();
}
