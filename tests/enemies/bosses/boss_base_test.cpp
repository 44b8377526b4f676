// The boss base on the test boss (the heavy foe's body on a rig with the boss clips): its deferred
// set-up and warm-up, the movement states, the barrel's re-aiming, a drive that slowing and
// hypnosis leave alone, and its death by game mode.

#include "enemies/bosses/boss_base.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "boss_fixture.h"
#include "data/store/player_prefs_base.h"
#include "engine/anim/animation_state.h"
#include "engine/drawing/skeleton_animation.h"
#include "engine/physics/joint2d.h"

namespace {

using boss_test::BossTest;

constexpr const char* kBoss = "Test/Bosses/Boss";

// Reads track 0 only. A track with nothing on it and one holding an empty animation both give an
// empty string, so a comparison with a clip name fails as an ordinary expectation instead of
// dereferencing null.
std::string ClipOn(BaseTank& boss) {
  const engine::TrackEntry* entry = boss.skeletonAnimation->State()->GetCurrent(0);
  return entry && !entry->IsEmpty() ? entry->AnimationName() : std::string();
}

TEST_F(BossTest, TheSetUpWaitsForTheSpawnersStatsAndTheBehaviourForTheWarmUp) {
  Player(0.0f);
  BossBase* boss = Spawn(kBoss, 30.0f, 1200, 60);
  ASSERT_NE(boss, nullptr);
  scene.Tick();
  EXPECT_EQ(boss->currentHealth, 1200) << "the set-up keeps the spawner's health";
  EXPECT_EQ(boss->maxHealth, 1200);
  EXPECT_NEAR(boss->spawnCD, boss->introDuration + 4.5f, 0.05f);

  // With the tick above, this stops at about 2.3 s, just short of the 2.5 s warm-up; the 0.4 s
  // that follow carry it to about 2.7 s, just past it.
  Run(2.3f);
  EXPECT_EQ(boss->stateMove, BossBase::kNotStarted) << "no behaviour in the first 2.5 s";
  Run(0.4f);
  EXPECT_EQ(boss->stateMove, BossBase::kApproaching) << "the player is beyond its working range";
  EXPECT_EQ(boss->horizontalMove, -1.0f);
  // The assertion has to come before the two reads below, since dereferencing an empty optional is
  // undefined. The boss starts at 30 and the player stands at 0, so the middle is 15, and the
  // bounds leave 5 either way for any distance the boss has already moved.
  ASSERT_TRUE(boss->xRight.has_value());
  EXPECT_GT(*boss->xRight, 10.0f);
  EXPECT_LT(*boss->xRight, 20.0f) << "half way between the boss and the player";
  EXPECT_GE(boss->lenLeft2Stop, 12.0f);
  EXPECT_LE(boss->lenLeft2Stop, 18.0f);

  Run(0.7f);  // 3.25 s after the set-up
  EXPECT_EQ(ClipOn(*boss), "Intro");
  Run(2.1f);
  EXPECT_EQ(ClipOn(*boss), "Idle") << "back to its idle once the intro has played";
}

// A player in range from the start: the boss stands where it is and attacks once the gate opens.
// Its skeleton has been set up three times by then, and each "Shoot" event still fires once; the
// first attack comes while the intro's return to idle is pending and still fires.
TEST_F(BossTest, ABossWithThePlayerInRangeStandsAndEachShotByEventFiresOnce) {
  Player(0.0f);
  BossBase* boss = Spawn(kBoss, 10.0f);
  const auto attacks = Record(*boss, {"Attack_1"}, 2.0f);
  scene.Tick();
  // Setting up again must not add a second listener for the clip's event: each attack would then
  // shoot more than once, and the upper bound on the shots below would be exceeded.
  boss->Initialized();  // once more, as a form change does
  Run(9.0f);
  EXPECT_EQ(boss->stateMove, BossBase::kNotStarted);
  // This also protects the lower bound below: with no attacks, turnAttack - 1 would be -1, which
  // wraps to a huge number when cast to size_t.
  ASSERT_GT(boss->turnAttack, 0) << "it attacks from where it stands";
  // The last clip may still be before its event.
  EXPECT_GE(Shots(attacks), static_cast<size_t>(boss->turnAttack - 1));
  EXPECT_LE(Shots(attacks), static_cast<size_t>(boss->turnAttack));
  ASSERT_FALSE(attacks.front()->shots.empty());
  EXPECT_EQ(attacks.front()->shots.front(), 50) << "with the spawner's damage";
}

TEST_F(BossTest, ABossBehindThePlayerIsAlwaysInAttackRange) {
  // The player is 40 to the boss's right, farther off than the 30 that counts as out of range in
  // the set-up test. A range check on the plain distance, whatever the side, would keep this boss
  // from attacking.
  Player(40.0f);
  BossBase* boss = Spawn(kBoss, 0.0f);
  Record(*boss, {""}, 1.0f);
  Run(8.0f);
  EXPECT_GT(boss->turnAttack, 0);
}

// The movement handlers, one case a row: what the boss was doing, the distance, and where it goes.
struct MoveCase {
  const char* name;
  // Runs after the loop's common reset. It must set stateMove, which picks the handler to call,
  // and whatever else its row relies on that the reset leaves alone.
  std::function<void(BossBase&, PlayerController&)> before;
  // Handed straight to the handler as the distance. Nobody is moved to match it, so it need not
  // agree with the 20 units between the boss and the player in the scene.
  float dx;
  int state;
  float drive;
  // Null when the state and the drive say all there is to check.
  std::function<void(const BossBase&)> check;
};

// Failures from the rows' checks are all reported at this line, so the text passed in and the
// loop's trace name are what identify the row.
void Expect(bool ok, const char* what) { EXPECT_TRUE(ok) << what; }

TEST_F(BossTest, TheMovementStatesFollowTheTable) {
  const MoveCase cases[] = {
      {"a boss stands at least five seconds",
       [](BossBase& b, PlayerController&) { b.stateMove = 0, b.timeStop = 0.0f, b.lenStop2Left = 12.0f; }, 30.0f, 0,
       0.0f, nullptr},
      {"a standing boss closes in on a distant player",
       [](BossBase& b, PlayerController&) { b.stateMove = 0, b.timeStop = 5.0f, b.lenStop2Left = 12.0f; }, 14.0f, -1,
       -1.0f,
       [](const BossBase& b) { Expect(b.lenLeft2Stop >= 8.0f && b.lenLeft2Stop <= 14.0f, "full health: [8, 14]"); }},
      {"a near player makes it back off to its line",
       [](BossBase& b, PlayerController&) {
         // The wait of 10 s is over at 11 s and the retreat line lies 5 to the boss's right, so it
         // has somewhere to back off to. The next row differs only in leaving xRight empty, and
         // ends in a shift instead.
         b.stateMove = 0, b.timeStop = 11.0f, b.timeCheckStop2Move = 10.0f, b.lenStop2Left = 15.0f,
         b.xRight = b.Obj().Position().x + 5.0f;
       },
       8.0f, 1, 1.0f,
       [](const BossBase& b) { Expect(b.lenRight2Stop >= 16.0f && b.lenRight2Stop <= 20.0f, "[16, 20]"); }},
      {"no retreat line yet: it shifts right instead",
       [](BossBase& b, PlayerController&) {
         b.stateMove = 0, b.timeStop = 11.0f, b.timeCheckStop2Move = 10.0f, b.lenStop2Left = 15.0f;
       },
       8.0f, 2, 1.0f, [](const BossBase& b) { Expect(b.lenRight2Stop == 9.5f && b.subStateMove == 1, "dx + 1.5"); }},
      {"shots that miss make it shift left when farther",
       [](BossBase& b, PlayerController&) {
         // The reset leaves the player at 1000 health, the same as noted at the stop, which counts
         // as no hit since then. At 13 away the boss shifts left until 13 - 1.5 = 11.5; at 8 away,
         // in the row above, it shifted right until 9.5.
         b.stateMove = 0, b.timeStop = 11.0f, b.timeCheckStop2Move = 10.0f, b.lenStop2Left = 15.0f;
       },
       13.0f, -2, -1.0f, [](const BossBase& b) { Expect(b.lenLeft2Stop == 11.5f, "dx - 1.5"); }},
      {"shots that hit keep it put",
       [](BossBase& b, PlayerController& p) {
         // 900 against the 1000 noted at the stop means shots have landed, so the same distance of
         // 13 that caused a shift in the row above now leaves the boss standing.
         b.stateMove = 0, b.timeStop = 6.0f, b.timeCheckStop2Move = 5.0f, b.lenStop2Left = 15.0f,
         b.healthPlayerOnStop = 1000, p.currentHealth = 900;
       },
       13.0f, 0, 0.0f, nullptr},
      {"hitting from afar, it comes nearer after eight seconds",
       [](BossBase& b, PlayerController& p) {
         // lenStop2Left is 17 so that a distance of 16 does not already count as a distant player;
         // the approach then comes from the eight seconds and the hits alone.
         b.stateMove = 0, b.timeStop = 8.0f, b.timeCheckStop2Move = 5.0f, b.lenStop2Left = 17.0f,
         b.healthPlayerOnStop = 1000, p.currentHealth = 900;
       },
       16.0f, -1, -1.0f,
       [](const BossBase& b) { Expect(b.lenLeft2Stop >= 8.0f && b.lenLeft2Stop <= 12.0f, "[8, 12]"); }},
      {"the first stop waits 10 to 14 s",
       [](BossBase& b, PlayerController&) { b.stateMove = -1, b.lenLeft2Stop = 12.0f, b.currentHealth = 400; }, 11.0f,
       0, 0.0f,
       [](const BossBase& b) {
         // The reset puts timeCheckStop2Move at -1, which marks a boss that has not stopped
         // before. The next row sets it to 12 first and so gets the shorter wait.
         Expect(b.timeCheckStop2Move >= 10.0f && b.timeCheckStop2Move <= 14.0f, "first wait [10, 14]");
         Expect(b.lenStop2Left >= 16.0f && b.lenStop2Left <= 20.0f, "damaged: [16, 20]");
         Expect(b.healthPlayerOnStop == 1000, "the player's health is noted");
       }},
      {"later stops wait 8 to 10 s",
       [](BossBase& b, PlayerController&) { b.stateMove = -1, b.lenLeft2Stop = 12.0f, b.timeCheckStop2Move = 12.0f; },
       11.0f, 0, 0.0f,
       [](const BossBase& b) {
         Expect(b.timeCheckStop2Move >= 8.0f && b.timeCheckStop2Move <= 10.0f, "[8, 10]");
         Expect(b.lenStop2Left >= 12.0f && b.lenStop2Left <= 15.0f, "full health: [12, 15]");
       }},
      {"a retreat ends at its distance",
       [](BossBase& b, PlayerController&) { b.stateMove = 1, b.lenRight2Stop = 17.0f, b.horizontalMove = 1.0f; }, 17.0f,
       0, 0.0f, nullptr},
      {"a shifted boss that keeps hitting stops",
       [](BossBase& b, PlayerController& p) {
         b.stateMove = 2, b.subStateMove = 0, b.timeStop = 5.0f, b.healthPlayerOnStop = 1000, p.currentHealth = 900;
       },
       12.0f, 0, 0.0f,
       [](const BossBase& b) { Expect(b.timeCheckStop2Move >= 7.0f && b.timeCheckStop2Move <= 10.0f, "[7, 10]"); }},
      {"a boss shifted right comes back when the player draws away",
       [](BossBase& b, PlayerController&) { b.stateMove = 2, b.subStateMove = 0, b.timeStop = 5.0f; }, 16.0f, -2, -1.0f,
       [](const BossBase& b) { Expect(b.lenLeft2Stop == 14.5f, "dx - 1.5"); }},
      {"a boss shifted left goes back when the player comes near",
       [](BossBase& b, PlayerController&) { b.stateMove = -2, b.subStateMove = 0, b.timeStop = 5.0f; }, 8.0f, 2, 1.0f,
       nullptr},
      {"a shift ends at its distance and waits",
       [](BossBase& b, PlayerController&) { b.stateMove = -2, b.subStateMove = 1, b.lenLeft2Stop = 11.5f; }, 11.5f, -2,
       0.0f, [](const BossBase& b) { Expect(b.subStateMove == 0 && b.timeStop == 0.0f, "waiting"); }},
  };
  PlayerController* p = Player(0.0f);
  BossBase* boss = Spawn(kBoss, 20.0f);
  scene.Tick();
  for (const MoveCase& c : cases) {
    SCOPED_TRACE(c.name);
    // Values left by the previous row are cleared here, but not stateMove, subStateMove, timeStop
    // or the stopping distances. The scene does not tick inside the loop, so only the row's set-up
    // and the one handler call change the boss.
    boss->currentHealth = boss->maxHealth;
    boss->xRight.reset();
    boss->healthPlayerOnStop = 1000;
    boss->horizontalMove = 0.0f;
    boss->timeCheckStop2Move = -1.0f;
    p->currentHealth = 1000;
    c.before(*boss, *p);
    switch (boss->stateMove) {
      case BossBase::kStanding: boss->checkWhenStop(c.dx); break;
      case BossBase::kApproaching: boss->checkWhenMoveLeft(c.dx); break;
      case BossBase::kRetreating: boss->checkWhenMoveRight(c.dx); break;
      case BossBase::kShiftingRight: boss->checkWhenMoveRightAdjustGun(c.dx); break;
      case BossBase::kShiftingLeft: boss->checkWhenMoveLeftAdjustGun(c.dx); break;
      // FAIL returns from the whole test, so a row with a state that has no handler also ends the
      // rows after it.
      default: FAIL();
    }
    EXPECT_EQ(boss->stateMove, c.state);
    EXPECT_EQ(boss->horizontalMove, c.drive);
    if (c.check) c.check(*boss);
  }
}

TEST_F(BossTest, HigherBossLevelsReAimMoreOften) {
  Player(0.0f);
  BossBase* boss = Spawn(kBoss, 12.0f);
  scene.Tick();
  constexpr int kChecks = 2000;
  // Only the first pair names its type; the others take it from there. Level 6 is past the end of
  // the scale and is expected not to re-aim at all.
  for (const auto& [level, percent] : {std::pair{1, 0}, {2, 15}, {3, 30}, {4, 50}, {5, 100}, {6, 0}}) {
    boss->BossLevel = level;
    int aims = 0;
    for (int i = 0; i < kChecks; ++i) {
      // A direction other than 0 after the call is the sign that the check re-aimed, so the one
      // left by the previous round has to go first.
      boss->directMoveTaget = 0;
      boss->checkAdjustGunWithBossLv();
      if (boss->directMoveTaget != 0) ++aims;
    }
    // 300 aims in 2000 checks make 15 percent. The spread is widest at 50 percent, where one
    // standard deviation is about 1.1 points, so a margin of 4 rarely fails by chance.
    EXPECT_NEAR(100.0 * aims / kChecks, percent, 4.0) << "boss level " << level;
  }
}

TEST_F(BossTest, TheBarrelTurnsUntilItsLinePassesTheAimPointAndStopsAtItsLimits) {
  Player(0.0f);
  BossBase* boss = Spawn(kBoss, 12.0f);
  boss->skillCf.clear();  // nothing else re-aims it meanwhile
  boss->BossLevel = 1;
  scene.Tick();
  // The three samples lie on one line, 0.19 times the distance minus 1.8: at 10 that is 1.9 - 1.8
  // = 0.1, at 20 it is 3.8 - 1.8 = 2.
  EXPECT_NEAR(boss->getOffsetUpAdjustGun(10.0f), 0.1f, 1e-5f);
  EXPECT_NEAR(boss->getOffsetUpAdjustGun(20.0f), 2.0f, 1e-5f);
  EXPECT_NEAR(boss->getOffsetUpAdjustGun(0.0f), -1.8f, 1e-5f);

  const glm::vec3 aim(0.0f, 4.0f, 0.0f);
  boss->SetTargetBarrel(aim);
  EXPECT_EQ(boss->directMoveTaget, 1) << "the line passes below the point: raise";
  // The cap makes a barrel that never settles fail the expectation below rather than hang the
  // test.
  for (int i = 0; i < 600 && boss->directMoveTaget != 0; ++i) scene.Tick();
  EXPECT_EQ(boss->directMoveTaget, 0);
  // The muzzle follows the aim point a frame later, which the line, drawn twelve units out, shows.
  EXPECT_NEAR(boss->getPointCurr(aim.x), aim.y, 0.5f);

  boss->SetTargetBarrel({0.0f, 60.0f, 0.0f});
  Run(6.0f);
  // Despite its name, maxAngle acts here as a height: the barrel root stops that far above the gun
  // point's local y, and minAngle sets the lower stop in the same way.
  EXPECT_NEAR(boss->RootBarrel->LocalPosition().y, boss->GunPoint->LocalPosition().y + boss->maxAngle, 1e-4f);
  boss->SetTargetBarrel({0.0f, -60.0f, 0.0f});
  EXPECT_EQ(boss->directMoveTaget, -1);
  Run(6.0f);
  EXPECT_NEAR(boss->RootBarrel->LocalPosition().y, boss->GunPoint->LocalPosition().y + boss->minAngle, 1e-4f);
}

TEST_F(BossTest, SlowingAndHypnosisLeaveTheDriveAsItIsAndTheWarmUpDrivesAtThreeQuarters) {
  Player(-40.0f);
  BossBase* boss = Spawn(kBoss, 10.0f);
  scene.Tick();
  boss->horizontalMove = -1.0f;
  boss->MotorMovement();
  ASSERT_FALSE(boss->wheels.empty());
  const float warm = boss->wheels.front()->Motor().motorSpeed;
  EXPECT_NEAR(std::fabs(warm), 0.75f * boss->moterSpeed, 1e-3f);
  boss->TakeSlow(10.0f, 80.0f);
  boss->TakeHypnosis();
  // The motor has to be driven again before the comparison; otherwise the speed read would still
  // be the one from before the slowing and the hypnosis.
  boss->MotorMovement();
  EXPECT_EQ(boss->wheels.front()->Motor().motorSpeed, warm);
  const float x = boss->Obj().Position().x;
  Run(1.5f);  // still in the warm-up: nothing changes the drive
  EXPECT_LT(boss->Obj().Position().x, x - 0.2f) << "it still drives toward the player";
}

TEST_F(BossTest, InABossFightEveryKillWinsAChestAndTheBossComesBackStronger) {
  game->gameMode = GameMode::BOSSFIGHT;
  Player(-20.0f);
  BossBase* boss = Spawn(kBoss, 10.0f, 500, 50);
  scene.Tick();
  // Each pair is the damage and the full health the boss returns with after that kill. It was
  // spawned with 50 damage and 500 health; from the first return on, each further one adds 15
  // damage.
  const std::pair<int, int> turns[] = {{90, 1400}, {105, 2600}, {120, 4600}, {135, 7400}, {150, 11000}};
  int dealt = 0;
  for (size_t i = 0; i < std::size(turns); ++i) {
    // Must be read before the hit, which refills the health for the next turn. The 300 of excess
    // damage stays out, so the sum is 500 + 1400 + 2600 + 4600 + 7400 = 16500.
    dealt += boss->currentHealth;
    boss->TakeDamage(boss->currentHealth + 300, {0.0f, 0.0f}, 0.0f);
    EXPECT_FALSE(boss->isDeath);
    EXPECT_EQ(boss->turn, static_cast<int>(i) + 1);
    EXPECT_EQ(boss->damage, turns[i].first);
    EXPECT_EQ(boss->maxHealth, turns[i].second);
    EXPECT_EQ(boss->currentHealth, turns[i].second);
  }
  EXPECT_EQ(levels->chestAmount, 5);
  EXPECT_EQ(levels->damageBossMode, dealt) << "only the health it had counts";
  EXPECT_EQ(battle->enemyKill, 0);
}

TEST_F(BossTest, InAdventureTheBossDiesOnceAndFeedsTheBossQuests) {
  Player(-20.0f);
  BossBase* boss = Spawn(kBoss, 10.0f, 500, 50);
  scene.Tick();
  boss->TakeDamage(800, {0.0f, 0.0f}, 0.0f);
  // The hit of 800 on 500 health has already killed it. This second call must change nothing, or
  // the kill and both quest counters would read 2.
  boss->Death(true);
  EXPECT_TRUE(boss->isDeath);
  EXPECT_EQ(battle->enemyKill, 1);
  EXPECT_EQ(mygame::sdk::PlayerPrefsBase::Instance().getInt("weekly_quest_KILLBOSS", 0), 1);
  EXPECT_EQ(mygame::sdk::PlayerPrefsBase::Instance().getInt("daily_quest_KILLBOSS", 0), 1);
}

}  // namespace
