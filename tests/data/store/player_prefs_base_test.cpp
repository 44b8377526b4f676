#include "data/store/player_prefs_base.h"

#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <limits>
#include <random>

#include "engine/storage/prefs.h"

namespace mygame::sdk {
namespace {

class PlayerPrefsBaseTest : public ::testing::Test {
 protected:
  // The wipe runs before and after each test because the store outlives the fixture. Both
  // references below are bound before this body runs.
  PlayerPrefsBaseTest() { engine::Prefs().DeleteAll(); }
  ~PlayerPrefsBaseTest() override { engine::Prefs().DeleteAll(); }
  PlayerPrefsBase& prefs = PlayerPrefsBase::Instance();
  engine::SettingsStore& store = engine::Prefs();
};

TEST_F(PlayerPrefsBaseTest, AbsentKeysReadAsTheCallersDefault) {
  EXPECT_EQ(prefs.getInt("never", 42), 42);
  EXPECT_EQ(prefs.getFloat("never", 2.5f), 2.5f);
  EXPECT_EQ(prefs.getString("never", "x"), "x");
}

TEST_F(PlayerPrefsBaseTest, IntegersRoundTripThroughTheStore) {
  for (int32_t value : {0, 1, -1, -100000234, 999999999, PlayerPrefsBase::kMinInt, PlayerPrefsBase::kMaxInt}) {
    prefs.setInt("game_res_gold", value);
    // The fallback 7 is none of the numbers spelled out in the list, so a failed read cannot pass
    // for one of them.
    EXPECT_EQ(prefs.getInt("game_res_gold", 7), value);
    // Neither the key nor the number lie in the clear.
    EXPECT_FALSE(store.HasKey("game_res_gold"));
    EXPECT_NE(store.GetInt(prefs.getKey("game_res_gold")), value);
  }
}

TEST_F(PlayerPrefsBaseTest, EveryIntegerOfTheRangeSurvivesTheScrambler) {
  // The fixed seed repeats the same sample on each run of a given build. The test draws 200000
  // values, with both ends of the range possible, rather than walking the whole range.
  std::mt19937 random(5);
  std::uniform_int_distribution<int32_t> pick(PlayerPrefsBase::kMinInt, PlayerPrefsBase::kMaxInt);
  for (int i = 0; i < 200000; ++i) {
    int32_t value = pick(random);
    uint32_t word = PlayerPrefsBase::EncodeInt(value);
    int32_t back = 0;
    // DecodeInt reports through its result whether the word is valid and hands the number back
    // through the second argument.
    ASSERT_TRUE(PlayerPrefsBase::DecodeInt(word, back));
    ASSERT_EQ(back, value);
  }
}

TEST_F(PlayerPrefsBaseTest, IntegersPastTheRangeSaturate) {
  // Values outside the range are clamped to the nearer end on writing, not wrapped or refused.
  prefs.setInt("big", std::numeric_limits<int32_t>::max());
  EXPECT_EQ(prefs.getInt("big", 0), PlayerPrefsBase::kMaxInt);
  prefs.setInt("small", std::numeric_limits<int32_t>::min());
  EXPECT_EQ(prefs.getInt("small", 0), PlayerPrefsBase::kMinInt);
}

TEST_F(PlayerPrefsBaseTest, FloatsComeBackBitForBit) {
  const float values[] = {0.0f,
                          -0.0f,
                          1.0f / 3.0f,
                          -123.456f,
                          std::numeric_limits<float>::max(),
                          std::numeric_limits<float>::denorm_min(),
                          std::numeric_limits<float>::infinity(),
                          std::numeric_limits<float>::quiet_NaN()};
  for (float value : values) {
    prefs.setFloat("volume", value);
    // Bits are compared because NaN never equals itself and -0.0f equals 0.0f, so a plain
    // comparison would fail on the first and miss a lost sign on the second.
    EXPECT_EQ(std::bit_cast<uint32_t>(prefs.getFloat("volume", 9.0f)), std::bit_cast<uint32_t>(value)) << value;
  }
}

TEST_F(PlayerPrefsBaseTest, WordWithoutTheValidityBitReadsAsDefault) {
  // A raw word of 0 has no bit set, so it cannot carry the validity bit, and the read falls back
  // to 3.
  store.SetInt(prefs.getKey("vip_idx"), 0);
  EXPECT_EQ(prefs.getInt("vip_idx", 3), 3);
  EXPECT_TRUE(prefs.HasKey("vip_idx"));  // left in place until the next write
}

TEST_F(PlayerPrefsBaseTest, PlainEntriesMoveToTheScrambledFormOnFirstRead) {
  store.SetInt("game_res_level", 12);
  // HasKey looks for the scrambled entry alone, so the plain one does not count until a read has
  // moved it.
  EXPECT_FALSE(prefs.HasKey("game_res_level"));
  EXPECT_EQ(prefs.getInt("game_res_level", 1), 12);
  EXPECT_FALSE(store.HasKey("game_res_level"));
  EXPECT_TRUE(prefs.HasKey("game_res_level"));
  // The plain entry is gone by now, so this second read can only come from the scrambled one.
  EXPECT_EQ(prefs.getInt("game_res_level", 1), 12);

  store.SetString("PlayerName", "Ada Ünal");
  EXPECT_EQ(prefs.getString("PlayerName", ""), "Ada Ünal");
  EXPECT_FALSE(store.HasKey("PlayerName"));
  // For text only the key is scrambled; the value is stored as it is.
  EXPECT_EQ(store.GetString(prefs.getKey("PlayerName")), "Ada Ünal");

  store.SetFloat("rate", 0.25f);
  EXPECT_EQ(prefs.getFloat("rate", 0.0f), 0.25f);
  EXPECT_EQ(prefs.getFloat("rate", 0.0f), 0.25f);
}

TEST_F(PlayerPrefsBaseTest, WriteDropsAnOlderPlainEntry) {
  store.SetInt("count_free_gold", 9);
  prefs.setInt("count_free_gold", 2);
  EXPECT_EQ(prefs.getInt("count_free_gold", 0), 2);
  // Read twice, because a read is what moves plain entries: a 9 left behind by the write could
  // surface only on the second read.
  EXPECT_EQ(prefs.getInt("count_free_gold", 0), 2);
}

TEST_F(PlayerPrefsBaseTest, DeleteKeyRemovesOnlyTheScrambledEntry) {
  prefs.setInt("frame_id", 4);
  // The order matters: setInt drops a plain entry of the same name, so this one has to be written
  // after it.
  store.SetInt("frame_id", 5);  // a plain entry written after, by something else
  prefs.DeleteKey("frame_id");
  EXPECT_FALSE(prefs.HasKey("frame_id"));
  EXPECT_TRUE(store.HasKey("frame_id"));
}

TEST_F(PlayerPrefsBaseTest, KeysDifferingInCaseStayApartAndOnlyLettersMove) {
  prefs.setInt("CurrentTank", 1);
  prefs.setInt("currenttank", 2);
  EXPECT_EQ(prefs.getInt("CurrentTank", 0), 1);
  EXPECT_EQ(prefs.getInt("currenttank", 0), 2);
  std::string key = prefs.getKey("boss_12_kill_in_day");
  EXPECT_NE(key, "boss_12_kill_in_day");
  // Digits and underscores keep their value and place: characters 4 to 7 of the name are "_12_"
  // before and after.
  EXPECT_EQ(key.substr(4, 4), "_12_");
}

TEST_F(PlayerPrefsBaseTest, VibrationIsOnByDefault) {
  EXPECT_EQ(PlayerPrefsUtil::VibrateSetting(), 1);
  PlayerPrefsUtil::SetVibrateSetting(0);
  EXPECT_EQ(PlayerPrefsUtil::VibrateSetting(), 0);
}

}  // namespace
}  // namespace mygame::sdk
