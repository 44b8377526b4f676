/*
 * Checks reading and writing settings as text, where a kind name chooses both the value type and
 * the store. Kinds with the "plain-" prefix go straight to the engine store under the given key,
 * and the others go through PlayerPrefsBase. WriteSetting answers with an empty string on success
 * and a non-empty one on refusal, and ReadSetting gives nullopt when nothing is found.
 */
#include "data/store/setting_access.h"

#include <gtest/gtest.h>

#include "data/store/player_prefs_base.h"
#include "engine/storage/prefs.h"

namespace mygame::sdk {
namespace {

class SettingAccessTest : public ::testing::Test {
 protected:
  SettingAccessTest() { engine::Prefs().DeleteAll(); }
  ~SettingAccessTest() override { engine::Prefs().DeleteAll(); }
  // Dereferences the parse result unchecked, so pass only names that Parse accepts.
  static SettingKindName Kind(std::string_view name) { return *SettingKindName::Parse(name); }
};

TEST_F(SettingAccessTest, EachKindWritesWhereTheGameReadsIt) {
  EXPECT_EQ(WriteSetting(Kind("int"), "vip_idx", "3"), "");
  EXPECT_EQ(PlayerPrefsBase::Instance().getInt("vip_idx", 0), 3);
  EXPECT_EQ(WriteSetting(Kind("plain-int"), "status_syn_data", "-2"), "");
  EXPECT_EQ(engine::Prefs().GetInt("status_syn_data"), -2);
  EXPECT_EQ(WriteSetting(Kind("float"), "rate", "0.1"), "");
  EXPECT_EQ(PlayerPrefsBase::Instance().getFloat("rate", 0.0f), 0.1f);
  EXPECT_EQ(WriteSetting(Kind("plain-text"), "CurrentTank", "Tank_4"), "");
  EXPECT_EQ(engine::Prefs().GetString("CurrentTank"), "Tank_4");

  EXPECT_EQ(ReadSetting(Kind("int"), "vip_idx"), "3");
  // The float comes back as the short text "0.1", not with the extra digits of its binary value.
  EXPECT_EQ(ReadSetting(Kind("float"), "rate"), "0.1");
  EXPECT_EQ(ReadSetting(Kind("plain-text"), "CurrentTank"), "Tank_4");
  // The entry was written under the scrambled key, so a lookup by the plain name finds nothing.
  EXPECT_EQ(ReadSetting(Kind("plain-int"), "vip_idx"), std::nullopt);
}

TEST_F(SettingAccessTest, BadValuesAndKindsAreRefused) {
  EXPECT_FALSE(SettingKindName::Parse("bool"));
  EXPECT_FALSE(SettingKindName::Parse("plain-"));
  EXPECT_NE(WriteSetting(Kind("int"), "vip_idx", "3x"), "");
  // This number fits an int32_t, so the limit applied here is narrower than the type's, and the
  // value is refused rather than clamped.
  EXPECT_NE(WriteSetting(Kind("int"), "vip_idx", "2000000000"), "");
  EXPECT_NE(WriteSetting(Kind("plain-float"), "rate", ""), "");
  // The refused writes above left no entry behind.
  EXPECT_EQ(ReadSetting(Kind("int"), "vip_idx"), std::nullopt);
}

}  // namespace
}  // namespace mygame::sdk
