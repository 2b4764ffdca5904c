/*
 * Answers the advertising calls without loading an ad. The service calls pass through note, which
 * counts and logs them; callbacks from initialize and the rewarded load wait in one queue until
 * dispatchCallbacks runs them, so neither calls back before it has returned.
 */
#include "platform/ads/ads.h"

#include <vector>

#include "platform/core/log.h"

namespace {
std::vector<std::function<void()>> queued;
int calls = 0;

void note(const std::string& what) {
  calls++;
  Debug::log("ads (offline): " + what);
}
}  // namespace

namespace MobileAds {
void initialize(std::function<void()> onComplete) {
  note("initialize");
  if (onComplete) queued.push_back(std::move(onComplete));
}

BannerView::BannerView(std::string adUnitId, AdSize, AdPosition) : adUnitId_(std::move(adUnitId)) {
  note("banner " + adUnitId_);
}
void BannerView::loadAd(const AdRequest&) { note("banner load " + adUnitId_ + ": not loaded"); }

InterstitialAd::InterstitialAd(std::string adUnitId) : adUnitId_(std::move(adUnitId)) {
  note("interstitial " + adUnitId_);
}
void InterstitialAd::loadAd(const AdRequest&) { note("interstitial load " + adUnitId_ + ": not loaded"); }
void InterstitialAd::show() { note("interstitial show: not loaded"); }

void RewardedInterstitialAd::load(const std::string& adUnitId, const AdRequest&, LoadCallback callback) {
  note("rewarded load " + adUnitId + ": not loaded");
  // Holds its own copy of the callback, which runs after this call has ended.
  if (callback) queued.push_back([callback] { callback(nullptr, "offline: no ad available"); });
}
// The reward callback is neither kept nor called, so no reward is granted.
void RewardedInterstitialAd::show(std::function<void(const Reward&)>) { note("rewarded show: not loaded"); }
}  // namespace MobileAds

namespace AdNetwork {
void initialize() { note("network initialize"); }
void preloadInterstitial() { note("network preload interstitial"); }
void showInterstitial() { note("network show interstitial: not loaded"); }
}  // namespace AdNetwork

namespace Ads {
void dispatchCallbacks() {
  std::vector<std::function<void()>> due;
  // Emptied before anything runs: a callback that queues another adds it to queued, not to the
  // vector being walked, and it waits for the next dispatch.
  due.swap(queued);
  for (auto& f : due) f();
}
int callCount() { return calls; }
}  // namespace Ads
