#pragma once
// Advertising unit identifiers of the menus and the result screens. A build may set its own
// with -DCIRCUITSIX_BANNER_AD_UNIT=\"...\" and -DCIRCUITSIX_INTERSTITIAL_AD_UNIT=\"...\".
#ifndef CIRCUITSIX_BANNER_AD_UNIT
#define CIRCUITSIX_BANNER_AD_UNIT "circuitsix-menu-banner"
#endif
#ifndef CIRCUITSIX_INTERSTITIAL_AD_UNIT
#define CIRCUITSIX_INTERSTITIAL_AD_UNIT "circuitsix-interstitial"
#endif

namespace AdUnits {
inline constexpr const char* BANNER = CIRCUITSIX_BANNER_AD_UNIT;
// Shared by the main menu and the win, lose and pause screens.
inline constexpr const char* INTERSTITIAL = CIRCUITSIX_INTERSTITIAL_AD_UNIT;
}  // namespace AdUnits
