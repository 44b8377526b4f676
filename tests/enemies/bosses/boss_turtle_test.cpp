// The turtle on its test body: the shield bar that decides its open form, its skill ranges by form,
// the stun from its spin, and how it ends or comes back.

#include "enemies/bosses/boss_turtle.h"

#include <gtest/gtest.h>

#include <set>

#include "boss_fixture.h"
#include "engine/drawing/skeleton_animation.h"
#include "engine/drawing/sprite_renderer.h"
#include "engine/physics/collider2d.h"
#include "weapons/mace_turtle_skills.h"

namespace {

using boss_test::BossTest;

// Turtle() puts the player at -30 and the boss at 10. At 40 units apart the player is far outside
// a detectRadius below 21, so the boss does not join in while a test hits it by hand. The tick
// after the spawn lets its components start before anything is read.
class TurtleTest : public BossTest {
 protected:
  BossTurtle* Turtle(int hp = 1000) {
    Player(-30.0f);
    BossTurtle* turtle = Spawn<BossTurtle>("Test/Bosses/Turtle", 10.0f, hp);
    scene.Tick();
    return turtle;
  }
  /// A shell hit: the turtle's own last shot landed at `where`.
  static void Hit(BossTurtle& turtle, glm::vec3 where, int damage) {
    // hitPoint has to be set before TakeDamage, since the turtle tells the struck side from it;
    // the zero vector passed along says nothing about where the shell landed.
    turtle.hitPoint = where;
    turtle.TakeDamage(damage, {0.0f, 0.0f}, 0.0f);
  }
};

TEST_F(TurtleTest, TheShieldSideThatGivesWayDecidesTheOpenForm) {
  struct Case {
    const char* side;
    int hits;  // of 25 each
    BossForms form;
  };
  // The bar starts in the middle, 125 from either end, so five hits of 25 on one side open the
  // turtle and four do not. A hit halfway between the two points counts as red, hence the blue
  // form in the third case.
  for (const Case c : {Case{"red", 5, BossForms::Blue}, Case{"blue", 5, BossForms::Red},
                       Case{"middle", 5, BossForms::Blue}, Case{"red", 4, BossForms::Ball}}) {
    SCOPED_TRACE(std::string(c.side) + " x" + std::to_string(c.hits));
    BossTurtle* turtle = Turtle(1000);
    EXPECT_EQ(turtle->ballHealth, 250.0f);
    EXPECT_EQ(turtle->currentBallHealth, 125.0f);
    const glm::vec3 red = turtle->PointRed->Position();
    const glm::vec3 blue = turtle->PointBlue->Position();
    const glm::vec3 where = std::string(c.side) == "red"    ? red
                            : std::string(c.side) == "blue" ? blue
                                                            : 0.5f * (red + blue);
    for (int i = 0; i < c.hits; ++i) Hit(*turtle, where, 25);
    EXPECT_EQ(turtle->GetBossForm(), c.form);
    EXPECT_EQ(turtle->currentHealth, 1000) << "the shell takes the hits, not the turtle";
    const bool open = c.form != BossForms::Ball;
    EXPECT_EQ(turtle->TrackMain->ActiveSelf(), open);
    EXPECT_EQ(turtle->ObjHealthBallBar->ActiveSelf(), !open);
    EXPECT_EQ(turtle->ObjForm[BossTurtle::kBallIndex]->ActiveSelf(), !open);
    EXPECT_EQ(turtle->colForms[BossTurtle::kBallIndex]->Enabled(), !open);
    if (open) {
      EXPECT_EQ(turtle->skeletonAnimation.Get(),
                turtle->skeForms[c.form == BossForms::Red ? BossTurtle::kRedIndex : BossTurtle::kBlueIndex].Get());
      // The same spot that fed the shield before now costs health: 1000 - 100 = 900.
      Hit(*turtle, where, 100);
      EXPECT_EQ(turtle->currentHealth, 900) << "an open form takes health";
    } else {
      // Four red hits bring the bar from 125 down to 25 of 250, so a bar 200 wide at full is drawn
      // 20 wide.
      EXPECT_NEAR(turtle->sprBallHealth->size.x, 200.0f * 25.0f / 250.0f, 1e-3f);
    }
    scene.Destroy(turtle->ObjPtr());
    scene.Tick();
  }
}

TEST_F(TurtleTest, EachFormPicksOnlyItsOwnSkills) {
  BossTurtle* turtle = Turtle();
  ASSERT_TRUE(turtle->isRandom);
  const auto attacks = Record(*turtle, {"", "", "", ""}, 0.0f);
  const auto picked = [&](int rounds) {
    std::set<int> seen;
    for (int i = 0; i < rounds; ++i) {
      turtle->SetIndexSkills();
      // Puts the last attack in the past, so that no cooldown swallows the call and each round
      // ends in a pick.
      turtle->lastTimeAttack = -1.0f;
      turtle->NewAttack(0);
      seen.insert(turtle->indexAttack);
    }
    return seen;
  };
  // The pick is random, so sixty rounds are run to make it all but certain that both ball skills
  // turn up.
  EXPECT_EQ(picked(60), (std::set<int>{0, 1}));
  Hit(*turtle, turtle->PointBlue->Position(), 200);  // the blue side gives way: red form
  EXPECT_EQ(picked(20), (std::set<int>{2}));
  turtle->isRandom = false;
  EXPECT_EQ(picked(8), (std::set<int>{0, 1, 2, 3})) << "without isRandom it runs over the whole list";
  // 60 + 20 + 8 rounds: each NewAttack must have fired exactly once, whichever skill it picked.
  EXPECT_EQ(boss_test::BossTest::Shots(attacks), 88u);
}

TEST_F(TurtleTest, AStunnedBallStopsRollingAndAttackingUntilItsStunIsDone) {
  BossTurtle* turtle = Turtle();
  const auto attacks = Record(*turtle, {"", ""}, 0.0f);
  turtle->horizontalMove = -1.0f;
  turtle->TakeStun();
  EXPECT_EQ(turtle->horizontalMove, 0.0f);
  turtle->SetIndexSkills();
  turtle->NewAttack(0);
  // No time passes between this refused attack and the next one, so only StunDone can account for
  // the shot that follows.
  EXPECT_EQ(Shots(attacks), 0u);
  turtle->StunDone();
  turtle->NewAttack(0);
  EXPECT_EQ(Shots(attacks), 1u);
}

TEST_F(TurtleTest, InABossFightItKeepsItsOpenFormAndItsShieldStaysBroken) {
  game->gameMode = GameMode::BOSSFIGHT;
  BossTurtle* turtle = Turtle(1000);
  // One hit of 125 uses up the whole red half of the bar at once.
  Hit(*turtle, turtle->PointRed->Position(), 125);
  ASSERT_EQ(turtle->GetBossForm(), BossForms::Blue);
  // Five times its full health: outside a boss fight this would kill it, here it only moves turn
  // on to 1.
  Hit(*turtle, turtle->PointRed->Position(), 5000);
  EXPECT_FALSE(turtle->isDeath);
  EXPECT_EQ(turtle->turn, 1);
  EXPECT_EQ(turtle->GetBossForm(), BossForms::Blue);
  EXPECT_FALSE(turtle->ObjHealthBallBar->ActiveSelf());
}

TEST_F(TurtleTest, InAdventureAnOpenTurtleDiesOnceAndABallCannot) {
  BossTurtle* turtle = Turtle(1000);
  Hit(*turtle, turtle->PointRed->Position(), 100);
  // The two hits cancel out: the bar goes from 125 to 25 and back to 125, so the shield holds and
  // the turtle stays a ball.
  Hit(*turtle, turtle->PointBlue->Position(), 100);
  EXPECT_FALSE(turtle->isDeath) << "a ball cannot die";
  Hit(*turtle, turtle->PointBlue->Position(), 200);  // the blue side gives way
  ASSERT_EQ(turtle->GetBossForm(), BossForms::Red);
  Hit(*turtle, {0.0f, 0.0f, 0.0f}, 1000);
  // A second Death on a dead turtle must change nothing; the kill count below would show 2 if it
  // ran again.
  turtle->Death(true);
  EXPECT_TRUE(turtle->isDeath);
  EXPECT_EQ(battle->enemyKill, 1);
}

// The ball's rig is mirrored to face the player; the jump's swell must leave it facing so.
TEST_F(TurtleTest, TheBallStillFacesThePlayerAfterItsJumpHasSwelledIt) {
  Player(-30.0f);
  auto* turtle = Spawn<BossTurtle>("Units/Bosses/Boss_4", 10.0f);
  scene.Tick();
  engine::Object& ball = turtle->skeletonAnimation->Obj();
  const glm::vec3 before = ball.LocalScale();
  // The player stands to the left, so the rig must start out mirrored; with a positive x the
  // checks below would prove nothing.
  ASSERT_LT(before.x, 0.0f);
  auto* jump = turtle->Obj().GetComponentInChildren<JumpAttack>();
  ASSERT_TRUE(jump);
  jump->ScaleBall();
  Run(0.5f);
  EXPECT_LT(ball.LocalScale().x, 0.0f) << "mid-swell";
  Run(1.2f);  // the swell and the settle are over
  // Exact equality on purpose: the settle has to give back the very scale it started from, sign
  // included, or each jump would leave the ball a little off.
  EXPECT_EQ(ball.LocalScale(), before);
}

}  // namespace
