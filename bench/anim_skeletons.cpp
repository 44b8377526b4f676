// A battle's worth of skeletons: 50 tanks of 20 bones, driving on track 0 and aiming on track 1,
// updated, posed and transformed once a tick. With crossfades on, each tank also swaps its track-0
// clip every second, so a third of the time a track blends two entries.

#include <benchmark/benchmark.h>
#include <fmt/format.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/anim/animation_state.h"
#include "engine/anim/skeleton.h"
#include "engine/anim/skeleton_loader.h"

namespace {

// Builds a tank skeleton as JSON text, loads it once and shares the loaded data among the tanks,
// while each tank keeps its own pose and playback state. One iteration is one tick of the whole
// crowd: each state advances and is applied to its skeleton, which then works out its world
// matrices, so those three calls must stay in that order. Loading and construction happen before
// the timed loop.
constexpr int kTanks = 50;
constexpr int kWheels = 8;
constexpr float kTick = 1.0f / 60.0f;
constexpr int kTicksPerSwap = 60;

// root, hull, turret, barrel, muzzle, aerial, hatch, eight wheels and five track links: 20 bones.
std::string TankJson() {
  std::string bones = R"({ "name": "root" }, { "name": "hull", "parent": "root", "y": 1 },
    { "name": "turret", "parent": "hull", "y": 0.8 }, { "name": "barrel", "parent": "turret", "x": 0.5 },
    { "name": "muzzle", "parent": "barrel", "x": 2 }, { "name": "aerial", "parent": "turret", "x": -0.5, "y": 0.4 },
    { "name": "hatch", "parent": "turret", "y": 0.5 })";
  std::string slots = R"({ "name": "hull", "bone": "hull", "attachment": "hull" },
    { "name": "turret", "bone": "turret", "attachment": "turret" },
    { "name": "barrel", "bone": "barrel", "attachment": "barrel" })";
  std::string skin =
      R"("hull": { "hull": { "width": 4, "height": 1 } }, "turret": { "turret": { "width": 2, "height": 1 } },
    "barrel": { "barrel": { "x": 1, "width": 2, "height": 0.3 } })";
  // Each piece added in these loops starts with a comma, since it follows an entry already in its
  // list; the key lists follow the hull entry of the drive clip.
  std::string wheelKeys;
  for (int i = 0; i < kWheels; ++i) {
    bones += fmt::format(R"(, {{ "name": "wheel{0}", "parent": "hull", "x": {1}, "y": -0.6 }})", i,
                         -1.75f + 0.5f * static_cast<float>(i));
    slots += fmt::format(R"(, {{ "name": "wheel{0}", "bone": "wheel{0}", "attachment": "wheel" }})", i);
    skin += fmt::format(R"(, "wheel{0}": {{ "wheel": {{ "width": 0.5, "height": 0.5 }} }})", i);
    wheelKeys += fmt::format(
        R"(, "wheel{0}": {{ "rotate": [ {{ "time": 0, "angle": 0 }}, {{ "time": 1, "angle": -360 }} ] }})", i);
  }
  // Links get a bone but no slot, so they add to the transform work without an attachment of their
  // own.
  for (int i = 0; i < 5; ++i)
    bones += fmt::format(R"(, {{ "name": "link{0}", "parent": "hull", "x": {1}, "y": -0.9 }})", i,
                         -1.0f + 0.5f * static_cast<float>(i));
  std::string linkKeys;
  for (int i = 0; i < 5; ++i) {
    linkKeys += fmt::format(
        R"(, "link{0}": {{ "translate": [ {{ "time": 0 }}, {{ "time": 0.5, "y": 0.05, "curve": "InOutSine" }}, {{ "time": 1 }} ] }})",
        i);
  }
  // Doubled braces come out as single ones. The inserted strings are not scanned again, so the
  // plain braces in them stay as they are.
  return fmt::format(R"({{
    "bones": [ {0} ],
    "slots": [ {1} ],
    "skins": {{ "default": {{ {2} }} }},
    "animations": {{
      "drive": {{ "duration": 1, "bones": {{
        "hull": {{ "translate": [ {{ "time": 0 }}, {{ "time": 0.5, "y": 0.05, "curve": "InOutSine" }}, {{ "time": 1 }} ] }}
        {3} {4} }} }},
      "idle": {{ "duration": 2, "bones": {{
        "hull": {{ "translate": [ {{ "time": 0 }}, {{ "time": 1, "y": 0.02, "curve": "InOutSine" }}, {{ "time": 2 }} ] }},
        "aerial": {{ "rotate": [ {{ "time": 0, "angle": -5 }}, {{ "time": 1, "angle": 5, "curve": "InOutQuad" }}, {{ "time": 2, "angle": -5 }} ] }} }} }},
      "aim": {{ "duration": 1.5, "bones": {{
        "turret": {{ "rotate": [ {{ "time": 0, "angle": 10, "curve": "InOutQuad" }}, {{ "time": 0.75, "angle": 35, "curve": "InOutQuad" }}, {{ "time": 1.5, "angle": 10 }} ] }},
        "barrel": {{ "translate": [ {{ "time": 0 }}, {{ "time": 0.05, "x": -0.3, "curve": "OutQuad" }}, {{ "time": 0.4 }} ] }},
        "hatch": {{ "rotate": [ {{ "time": 0, "angle": 0, "curve": "stepped" }}, {{ "time": 1, "angle": 20 }} ] }} }},
        "events": [ {{ "time": 0.05, "name": "Fire" }} ] }}
    }}
  }})",
                     bones, slots, skin, wheelKeys, linkKeys);
}

struct Tank {
  explicit Tank(const std::shared_ptr<const engine::SkeletonData>& data) : skeleton(data), state(data) {
    // A swap blends for 0.3 s in either direction, 18 of the 60 ticks between swaps, so one blend
    // ends before the next begins.
    state.SetMix("drive", "idle", 0.3f);
    state.SetMix("idle", "drive", 0.3f);
    state.SetAnimation(0, "drive", true);
    state.SetAnimation(1, "aim", true);
    // The listener holds this tank's address, so a Tank must stay where it was made; after a copy
    // or move the count would still go to the old object.
    state.AddListener([this](const engine::TrackNotice& notice) {
      if (notice.type == engine::TrackNoticeType::Event) ++shots;
    });
  }
  engine::Skeleton skeleton;
  engine::AnimationState state;
  int shots = 0;
};

void UpdateApply50Skeletons(benchmark::State& run) {
  const bool swap = run.range(0) != 0;
  const engine::SkeletonLoadResult loaded = engine::LoadSkeletonData(TankJson(), "bench_tank.skel.json");
  if (!loaded) {
    run.SkipWithError(loaded.error.c_str());
    return;
  }
  // Pointers keep each tank at a fixed address while the vector grows, as its listener needs.
  std::vector<std::unique_ptr<Tank>> tanks;
  for (int i = 0; i < kTanks; ++i) {
    tanks.push_back(std::make_unique<Tank>(loaded.data));
    // Spread the tanks over the clips so they do not all swap in the same tick.
    tanks.back()->state.Update(kTick * static_cast<float>(i));
  }
  int tick = 0;
  for (auto _ : run) {
    ++tick;
    for (size_t i = 0; i < tanks.size(); ++i) {
      Tank& tank = *tanks[i];
      // Tank i swaps when tick + i is a multiple of 60: tank 0 at tick 60, tank 49 at tick 11.
      // With 50 tanks, at most one swaps in a tick.
      if (swap && (tick + static_cast<int>(i)) % kTicksPerSwap == 0) {
        // Track 0 holds a looping clip from the constructor on, so there is a current entry to
        // ask.
        const bool driving = tank.state.GetCurrent(0)->AnimationName() == "drive";
        tank.state.SetAnimation(0, driving ? "idle" : "drive", true);
      }
      tank.state.Update(kTick);
      tank.state.Apply(tank.skeleton);
      tank.skeleton.UpdateWorldTransform();
    }
    benchmark::DoNotOptimize(tanks.front()->skeleton.Bones().back().WorldMatrix());
  }
  run.counters["skeletons"] = kTanks;
  run.counters["bones"] = static_cast<double>(loaded.data->bones.size());
  // Counts the first tank's events only, and grows with the number of iterations, so it is no
  // measure of speed.
  run.counters["shots"] = tanks.front()->shots;
}

BENCHMARK(UpdateApply50Skeletons)->ArgName("crossfades")->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

}  // namespace
