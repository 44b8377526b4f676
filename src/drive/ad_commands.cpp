// The sample ads as the driver sees them: what shows, and how the network behaves. A player answers
// an ad through its own controls (`tap adClose`, `tap adSkip`), which are ordinary controls.

#include <fmt/format.h>

#include <nlohmann/json.hpp>

#include "drive/driver.h"
#include "host/desktop_mediation_network.h"
#include "host/sample_ad_view.h"

namespace drive {
namespace {

constexpr int kMostFrames = 1'000'000;  // an hour and more of ticks: slower is no network at all

using host::DesktopMediationNetwork;

Json AdState(Driver& driver) {
  const DesktopMediationNetwork& network = driver.Session().AdNetwork();
  Json ad = Json::object();
  switch (network.Showing()) {
    case DesktopMediationNetwork::Shown::None: ad["showing"] = nullptr; break;
    case DesktopMediationNetwork::Shown::Interstitial: ad["showing"] = "interstitial"; break;
    case DesktopMediationNetwork::Shown::Rewarded: ad["showing"] = "rewarded"; break;
  }
  if (const host::SampleAdView* view = network.FullScreenView()) {
    ad["watched"] = view->Watched();
    ad["closable"] = view->Closable();
    ad["earned"] = view->Earned();
  }
  ad["banner"] = network.BannerShowing();
  ad["suspended"] = driver.Session().Suspended();
  return ad;
}

// ad: what shows. ad network normal|fail|silent|slow [FRAMES]: how the network answers from now on.
void AdNetwork(Driver& driver, const std::vector<std::string>& args, Json& answer) {
  if (args.empty()) {
    answer["ad"] = AdState(driver);
    return;
  }
  if (args.size() < 2 || args.size() > 3 || args[0] != "network")
    throw CommandError{"usage: ad network normal|fail|silent|slow [FRAMES]"};
  const std::pair<const char*, DesktopMediationNetwork::Behaviour> kinds[] = {
      {"normal", DesktopMediationNetwork::Behaviour::Normal},
      {"fail", DesktopMediationNetwork::Behaviour::Fail},
      {"silent", DesktopMediationNetwork::Behaviour::Silent},
      {"slow", DesktopMediationNetwork::Behaviour::Slow}};
  for (const auto& [name, behaviour] : kinds) {
    if (args[1] != name) continue;
    int frames = DesktopMediationNetwork::kDefaultSlowFrames;
    if (args.size() == 3) {
      const double asked = ParseNumber(args[2], "frames");
      if (asked < 0.0 || asked > kMostFrames || asked != static_cast<double>(static_cast<int>(asked)))
        throw CommandError{fmt::format("frames must be a whole number from 0 to {}", kMostFrames)};
      frames = static_cast<int>(asked);
    }
    driver.Session().AdNetwork().SetBehaviour(behaviour, frames);
    answer["network"] = name;
    return;
  }
  throw CommandError{"usage: ad network normal|fail|silent|slow [FRAMES]"};
}

const bool registered = [] {
  Driver::AddCommand("ad", AdNetwork);
  Driver::AddStateField("ad", [](Driver& driver, Json& state) { state["ad"] = AdState(driver); });
  return true;
}();

}  // namespace
}  // namespace drive
