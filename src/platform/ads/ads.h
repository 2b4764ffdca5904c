#pragma once
// The two advertising services the screens call. This build is offline: nothing ever loads,
// every call is logged, and callbacks are delivered on the main thread at the next frame.
#include <functional>
#include <memory>
#include <string>

// The mobile-ads SDK.
namespace MobileAds {
void initialize(std::function<void()> onComplete);

struct AdRequest {};

enum class AdSize { Banner };
enum class AdPosition { TopRight };

class BannerView {
 public:
  BannerView(std::string adUnitId, AdSize size, AdPosition position);
  void loadAd(const AdRequest& request);
  bool isLoaded() const { return false; }
 private:
  std::string adUnitId_;
};

class InterstitialAd {
 public:
  explicit InterstitialAd(std::string adUnitId);
  void loadAd(const AdRequest& request);
  bool isLoaded() const { return false; }
  void show();
 private:
  std::string adUnitId_;
};

struct Reward {
  std::string type;
  double amount = 0;
};

class RewardedInterstitialAd {
 public:
  using LoadCallback = std::function<void(std::shared_ptr<RewardedInterstitialAd> ad, const std::string& error)>;
  // Calls back on the main thread with an ad, or with none and an error text.
  static void load(const std::string& adUnitId, const AdRequest& request, LoadCallback callback);
  void show(std::function<void(const Reward&)> userEarnedReward);
};
}  // namespace MobileAds

// The ad-network plug-in.
namespace AdNetwork {
void initialize();
void preloadInterstitial();
void showInterstitial();
}  // namespace AdNetwork

namespace Ads {
// Delivers the callbacks queued since the last frame; the drivers call it once per frame.
void dispatchCallbacks();
// Calls logged so far (tests).
int callCount();
}  // namespace Ads
