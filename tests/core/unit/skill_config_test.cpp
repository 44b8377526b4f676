/*
 * Pins a skill slot's default values, then reads a JSON record over the same object and checks
 * that the named fields replace them, with the text "SEQUEN" becoming an enum value.
 */
#include "core/unit/skill_config.h"

#include <gtest/gtest.h>

#include "data/tables/table_reader.h"

namespace {

TEST(SkillConfigTest, DefaultsAndFieldsAsTemplatesWriteThem) {
  SkillConfig slot;
  EXPECT_TRUE(slot.isAttackByEvent);
  EXPECT_FLOAT_EQ(slot.timeScale, 1.0f);
  EXPECT_EQ(slot.require, RequireAttack::NONE);
  std::vector<std::string> errors;
  ASSERT_TRUE(data::tables::ReadRecord(R"({"animationName": "Shoot", "delay": 1.5, "require": "SEQUEN",
                                           "midAnimDuration": 0.4, "trackIndex": 1, "isAttackByEvent": false})",
                                       "slot", slot, errors));
  EXPECT_EQ(slot.animationName, "Shoot");
  EXPECT_FLOAT_EQ(slot.delay, 1.5f);
  EXPECT_EQ(slot.require, RequireAttack::SEQUEN);
  EXPECT_EQ(slot.trackIndex, 1);
  EXPECT_FALSE(slot.isAttackByEvent);
  // The record has no attackType, and the read still succeeds with the reference left null.
  EXPECT_EQ(slot.attackType.Get(), nullptr);
}

}  // namespace
