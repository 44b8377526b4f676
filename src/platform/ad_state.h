#pragma once
// The results that ad networks report and the callback that carries them. The numbers are fixed:
// they are what the networks' bridges send.

#include <cstdint>
#include <functional>

/// The result of an ad request. A rewarded ad reports AD_SHOW when it opens, then AD_REWARD_OK (the
/// reward was earned before the close) or AD_REWARD_FAIL, then AD_CLOSE; a failed show reports
/// AD_REWARD_FAIL, then AD_SHOW_FAIL. An interstitial reports AD_SHOW, then AD_CLOSE or
/// AD_SHOW_FAIL. Only the controller raises AD_SHOW_MISS_CB, when a network stays silent too long.
enum class AD_State : int32_t {
  AD_NONE = 0,
  AD_LOAD_FAIL = 1,
  AD_LOAD_OK = 2,
  AD_LOAD_OK_WAIT = 3,
  AD_SHOW_FAIL = 4,
  AD_SHOW = 5,
  AD_SHOW_MISS_CB = 6,
  AD_REWARD_FAIL = 7,
  AD_REWARD_OK = 8,
  AD_CLOSE = 9,
};

/// Receives the results of one ad request; may be empty, and every caller skips an empty one.
using AdCallBack = std::function<void(AD_State)>;

inline void Report(const AdCallBack& cb, AD_State state) {
  if (cb) cb(state);
}

enum class AD_BANNER_POS : int32_t { TOP = 0, BOTTOM = 1 };
enum class App_Open_ad_Orien : int32_t { Orien_Portraid = 0, Orien_Landscape = 1 };
