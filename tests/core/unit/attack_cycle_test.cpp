// The attack cycle on the player's first tank's rig (clips "Idle" looping, "Shoot" 0.18 s with its
// "Shoot" event at the start, "Emotion" 0.8 s without events): the order of skills, the cool-down,
// clips that are still running, shots by event, three-part attacks and the clean-up of extra tracks.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/unit/base_tank.h"
#include "data/hub/data_manager.h"
#include "engine/anim/animation_state.h"
#include "engine/core/assets.h"
#include "engine/core/object.h"
#include "engine/core/scene.h"
#include "engine/drawing/skeleton_animation.h"
#include "test_assets.h"
#include "weapons/base_attack.h"

namespace {

/// Remembers every shot it was asked for.
class RecordingAttack : public BaseAttack {
 public:
  void OnShoot(int _damage, float, bool, engine::LayerMask) override { shots.push_back(_damage); }
  std::vector<int> shots;
};

/// Counts the hooks that the cycle calls.
class CountingTank : public BaseTank {
 public:
  // These overrides only count and do not call the base, so the fixture can do without a gun.
  void OnTankShoot() override { ++tankShoots; }
  void GunRecoil() override { ++recoils; }
  int tankShoots = 0;
  int recoils = 0;
};

// Each test fills `skillCf` first, then calls Start, then asks for attacks by hand with NewAttack.
// Nothing here attacks by itself, so each shot can be traced to one call.
class AttackCycle : public ::testing::Test {
 protected:
  AttackCycle() {
    engine::Assets::SetRoots(test_assets::GameRoots());
    scene.MakeCurrent();
    // Shots by event take the bullet of the player's current model.
    scene.CreateObject("DataManager")->AddComponent<DataManager>();
    engine::Object* root = scene.CreateObject("Tank");
    tank = root->AddComponent<CountingTank>();
    engine::Object* look = scene.CreateObject("Skeleton", root);
    skeleton = look->AddComponent<engine::SkeletonAnimation>();
    skeleton->skeleton = engine::Asset<engine::SkeletonAsset>("tanks/tank_1");
    skeleton->animation = "Idle";
    tank->skeletonAnimation = skeleton;
  }
  ~AttackCycle() override { engine::Assets::SetRoots({}); }

  // Attacks are numbered in the order they are added. Tests add skills in the same order, so
  // LastFired's result is also the skill's index.
  RecordingAttack* AddAttack() {
    auto* attack = scene.CreateObject("Attack", &tank->Obj())->AddComponent<RecordingAttack>();
    attacks.push_back(attack);
    return attack;
  }
  // Leaves `isAttackByEvent` at its default, under which a skill with a clip waits for the clip's
  // event. Tests that want the shot at once turn it off.
  SkillConfig Skill(RecordingAttack* attack, std::string clip = "", float delay = 0.5f) {
    SkillConfig skill;
    skill.attackType = attack;
    skill.animationName = std::move(clip);
    skill.delay = delay;
    return skill;
  }
  void Start() {
    tank->Initialized();
    scene.Tick();
  }
  // Rounds to whole ticks at 60 a second: 0.55 s gives 33. Without the added half, a product just
  // under a whole number would lose a tick.
  void Seconds(float seconds) {
    for (int i = 0; i < static_cast<int>(seconds * 60.0f + 0.5f); ++i) scene.Tick();
  }
  // An empty string means nothing plays on the track. The skeleton must already have its state, so
  // call this after Start.
  std::string ClipOn(int track) {
    const engine::TrackEntry* entry = skeleton->State()->GetCurrent(track);
    return entry && !entry->IsEmpty() ? entry->AnimationName() : std::string();
  }
  /// Which attack fired last, or −1 when none fired since the last look.
  int LastFired() {
    // Compares each attack's shot count with the count at the last look, then stores the new one,
    // so asking twice gives −1 the second time. If several fired in between, the highest index is
    // returned.
    int fired = -1;
    for (size_t i = 0; i < attacks.size(); ++i) {
      if (attacks[i]->shots.size() > seen[i]) fired = static_cast<int>(i);
      seen[i] = attacks[i]->shots.size();
    }
    return fired;
  }

  engine::Scene scene;
  CountingTank* tank = nullptr;
  engine::SkeletonAnimation* skeleton = nullptr;
  std::vector<RecordingAttack*> attacks;
  // Runs parallel to `attacks` and has eight entries, so a test can add at most eight attacks.
  std::vector<size_t> seen = std::vector<size_t>(8, 0);
};

TEST_F(AttackCycle, SkillsTakeTurnsOnceTheCoolDownIsOver) {
  for (int i = 0; i < 3; ++i) tank->skillCf.push_back(Skill(AddAttack()));
  Start();
  std::vector<int> order;
  for (int round = 0; round < 5; ++round) {
    tank->NewAttack(0);
    order.push_back(LastFired());
    // A refused call must not use up the turn either, or the order below would skip skills and
    // `turnAttack` would pass 5.
    tank->NewAttack(0);  // still cooling down
    EXPECT_EQ(LastFired(), -1);
    Seconds(0.55f);
  }
  EXPECT_EQ(order, (std::vector<int>{0, 1, 2, 0, 1}));
  EXPECT_EQ(tank->tankShoots, 2) << "every use of skill 0";
  EXPECT_EQ(tank->recoils, 5) << "skills without a clip recoil the gun";
  EXPECT_EQ(tank->turnAttack, 5);
  EXPECT_EQ(attacks[0]->shots.front(), tank->damage);
}

TEST_F(AttackCycle, RandomChoiceNeverRepeatsASkillThreeTimesRunning) {
  // With no delay and no clip, each call fires, so `order` holds one choice per call.
  for (int i = 0; i < 3; ++i) tank->skillCf.push_back(Skill(AddAttack(), "", 0.0f));
  tank->isRandom = true;
  Start();
  std::vector<int> order;
  for (int i = 0; i < 300; ++i) {
    tank->NewAttack(0);
    order.push_back(LastFired());
    scene.Tick();
  }
  EXPECT_EQ(order.front(), 0) << "the first attack after set-up is skill 0";
  int repeats = 0;
  bool twice = false;
  for (size_t i = 2; i < order.size(); ++i) {
    EXPECT_FALSE(order[i] == order[i - 1] && order[i] == order[i - 2]) << "at " << i;
    twice |= order[i] == order[i - 1];
    repeats += order[i] != order[i - 1] ? 0 : 1;
  }
  EXPECT_TRUE(twice) << "one repeat in a row is allowed";
  // A free choice among three would repeat in about a third of the 298 comparisons, some 99, so
  // 150 is a loose limit that chance will not reach.
  EXPECT_LT(repeats, 150);
}

// The clip runs 0.8 s but the cool-down only 0.2 s, so the calls at 0.3 s and 0.6 s are stopped by
// the clip alone. Each still passes the turn on: skill 1 loses its turn at 0.3 s and skill 0 at
// 0.6 s, which is why skill 1 fires at 1.2 s.
TEST_F(AttackCycle, AClipStillRunningUsesUpTheTurnButFiresNothing) {
  tank->skillCf.push_back(Skill(AddAttack(), "Emotion", 0.2f));
  tank->skillCf.push_back(Skill(AddAttack(), "Emotion", 0.2f));
  for (auto& skill : tank->skillCf) skill.isAttackByEvent = false;
  Start();
  tank->NewAttack(0);
  EXPECT_EQ(LastFired(), 0);
  EXPECT_EQ(ClipOn(0), "Emotion");
  Seconds(0.3f);
  tank->NewAttack(0);  // skill 1 plays the same clip, which has not ended
  EXPECT_EQ(LastFired(), -1);
  EXPECT_EQ(tank->indexAttack, 0) << "the turn passed on";
  Seconds(0.3f);
  tank->NewAttack(0);
  EXPECT_EQ(LastFired(), -1) << "still the same clip";
  Seconds(0.6f);
  EXPECT_EQ(ClipOn(0), "Idle") << "back to idle once the clip ends";
  tank->NewAttack(0);
  EXPECT_EQ(LastFired(), 1);
}

TEST_F(AttackCycle, ShotsByEventComeFromTheClipsShootEventOnly) {
  RecordingAttack* cannon = AddAttack();
  tank->skillCf.push_back(Skill(cannon, "Shoot", 1.0f));
  RecordingAttack* silent = AddAttack();
  tank->skillCf.push_back(Skill(silent, "Emotion", 1.0f));
  Start();
  tank->NewAttack(0);
  EXPECT_TRUE(cannon->shots.empty()) << "it waits for the event";
  Seconds(0.1f);
  EXPECT_EQ(cannon->shots.size(), 1u);
  Seconds(0.3f);
  EXPECT_EQ(ClipOn(0), "Idle");
  // Now 1.1 s after the first attack, past its 1 s cool-down, so the second skill gets its turn.
  Seconds(0.7f);
  tank->NewAttack(0);
  Seconds(1.0f);
  EXPECT_TRUE(silent->shots.empty()) << "a clip without the event never fires";
  EXPECT_EQ(tank->recoils, 0);

  // Only "Shoot" and "shoot" count.
  engine::TrackEntry* entry = skeleton->State()->GetCurrent(0);
  ASSERT_TRUE(entry);
  engine::AnimationEvent event;
  // The events are handed in directly, so the names are tested without a clip that carries them.
  // The silent skill was started last, so the shot is its own.
  for (const char* name : {"SHOOT", "Fire", "shoot"}) {
    event.name = name;
    tank->OnEvent(*entry, event);
  }
  EXPECT_EQ(silent->shots.size(), 1u) << "the current skill fired once, for \"shoot\"";
}

// The event arrives on the idle clip's entry. The cannon is next in turn but was never started, so
// it must not fire.
TEST_F(AttackCycle, AnEventBeforeAnyAttackFiresNothing) {
  RecordingAttack* cannon = AddAttack();
  tank->skillCf.push_back(Skill(cannon, "Shoot"));
  Start();
  engine::TrackEntry* entry = skeleton->State()->GetCurrent(0);
  ASSERT_TRUE(entry);
  engine::AnimationEvent event;
  event.name = "Shoot";
  tank->OnEvent(*entry, event);
  EXPECT_TRUE(cannon->shots.empty());
}

// The start clip runs to 0.8 s, the middle is held for 0.5 s until 1.3 s, and the end clip runs to
// 2.1 s. The looks at 0.5, 1.0, 1.5 and 2.4 s fall inside the four phases.
TEST_F(AttackCycle, AThreePartAttackPlaysStartMiddleEndThenIdle) {
  SkillConfig skill = Skill(AddAttack(), "Emotion", 5.0f);
  skill.require = RequireAttack::SEQUEN;
  skill.isAttackByEvent = false;
  skill.animationNameMid = "Idle";
  skill.midAnimDuration = 0.5f;
  skill.animationNameEnd = "Emotion";
  tank->skillCf.push_back(skill);
  Start();
  tank->NewAttack(0);
  EXPECT_EQ(LastFired(), 0) << "fired at the start";
  Seconds(0.5f);
  EXPECT_EQ(ClipOn(0), "Emotion");
  Seconds(0.5f);
  EXPECT_EQ(ClipOn(0), "Idle") << "the middle";
  Seconds(0.5f);
  EXPECT_EQ(ClipOn(0), "Emotion") << "the end";
  Seconds(0.9f);
  EXPECT_EQ(ClipOn(0), "Idle");
  // A return to idle still pending here could cut off a later attack's clip.
  EXPECT_FALSE(tank->IsInvoking("OnIdle"));
}

TEST_F(AttackCycle, AnExtraTrackIsEmptiedOnceItsClipHasEnded) {
  SkillConfig skill = Skill(AddAttack(), "Shoot", 1.0f);
  skill.trackIndex = 1;
  tank->skillCf.push_back(skill);
  Start();
  tank->NewAttack(0);
  scene.Tick();
  EXPECT_EQ(ClipOn(1), "Shoot");
  EXPECT_EQ(ClipOn(0), "Idle") << "idle goes on underneath";
  Seconds(0.6f);
  EXPECT_EQ(ClipOn(1), "");
  // The skill waits for its event, so this also shows that events from the extra track reach the
  // tank.
  EXPECT_EQ(attacks[0]->shots.size(), 1u);
}

}  // namespace
