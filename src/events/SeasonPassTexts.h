#pragma once
// The season pass's own texts in the five languages (picked by the device language at each call),
// and the offer's price text.

#include <string>

namespace season_pass_texts {

std::string Title();            // the popup's and the button's name
std::string Free();             // the free track's column
std::string Premium();          // the premium track's column
std::string Activate();         // the buy button of the popup
std::string Activated();        // the premium badge
std::string PassLevel();        // above the number of cleared steps
std::string Claim();            // the marker of a reward ready to claim
std::string FreeLocked();       // tooltip: a free reward whose step is not cleared
std::string PassLocked();       // tooltip: a premium reward without the pass
std::string ChestContents();    // tooltip title of a chest
std::string OfferTitle();
std::string OfferText();        // what the pass gives
std::string OfferBalance();     // beside the coin balance
std::string Buy();              // the offer's button, before the price
std::string CongratulationTitle();
std::string CongratulationText();
std::string Continue();
std::string HelpTitle();
std::string HelpStep(int n);    // the five parts of the explanation, n from 1 to 5
std::string TutorialFreeReward();
std::string TutorialProgress();
std::string TutorialPremium();
std::string ShopRowText();      // the coin shop's row

// "{0:0.##}$": at most two decimals, rounded half away from zero, no trailing zeros, '.' as the
// decimal mark (4.99 gives "4.99$", 5 gives "5$", 4.5 gives "4.5$", 4.995 gives "5$").
std::string PriceText(double price);

}  // namespace season_pass_texts
