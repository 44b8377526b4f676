/*
 * Pins the exact results of SdkUtil's number, date, device and player-name helpers. The device
 * facts and the stored name are shared state, so the tests that set them also reset them at the
 * end.
 */
#include "data/player/sdk_util.h"

#include <gtest/gtest.h>

#include "engine/storage/prefs.h"

namespace mygame::sdk {
namespace {

TEST(SdkUtil, NumberFormats) {
  EXPECT_EQ(SdkUtil::converMoney(1234567), "1.234.567");
  EXPECT_EQ(SdkUtil::formatNumber(999), "999");
  EXPECT_EQ(SdkUtil::converMoneyK(12345), "12");
  EXPECT_EQ(SdkUtil::converMoneyK(999), "999");
  EXPECT_EQ(SdkUtil::convertMoneyToString(9999), "9999");
  EXPECT_EQ(SdkUtil::convertMoneyToString(10000), "10K");
  // The remainder is cut off, not rounded: 1999999 stays 1M.
  EXPECT_EQ(SdkUtil::convertMoneyToString(1999999), "1M");
  EXPECT_EQ(SdkUtil::convertMoneyToString(2500000000), "2B");
  EXPECT_EQ(SdkUtil::getMoney(1000005), "1,000,005");
  EXPECT_EQ(SdkUtil::getMoney(0), "");
  EXPECT_EQ(SdkUtil::int2TimeString(3725), "1:02:05");
  // Hours do not roll over into days: 90000 / 3600 = 25.
  EXPECT_EQ(SdkUtil::int2TimeString(90000), "25:00:00");
}

TEST(SdkUtil, SubDayCountsYearsAs365Days) {
  constexpr int64_t k2020Dec31 = 1609372800, k2021Jan1 = 1609459200, k2021Mar1 = 1614556800;
  EXPECT_EQ(SdkUtil::SubDay(k2021Mar1, k2021Jan1), 59);
  // Day 1 of 2021 against day 366 of the leap year 2020: (1 - 366) + 365.
  EXPECT_EQ(SdkUtil::SubDay(k2021Jan1, k2020Dec31), 0);
  // The DateTime overload takes milliseconds and counts elapsed time: the two are 86400 s apart,
  // so it gives 1 where the seconds overload gives 0.
  EXPECT_EQ(SdkUtil::SubDay(DateTime{k2021Jan1 * 1000}, DateTime{k2020Dec31 * 1000}), 1);
}

TEST(SdkUtil, DeviceClasses) {
  SdkUtil::SetDeviceFacts({4096, 2048, 1536, 0.0f, 30});
  EXPECT_TRUE(SdkUtil::isiPad());
  EXPECT_TRUE(SdkUtil::isDevicesStrong());
  EXPECT_EQ(SdkUtil::ScreenDpi(), 264.0f);
  // The banner height follows the fallback density: 264 * 90 / 160 = 148.5.
  EXPECT_EQ(SdkUtil::getHeighBanner(), 264.0f * 90.0f / 160.0f);
  SdkUtil::SetDeviceFacts({3999, 2340, 1080, 1.0f, 0});
  EXPECT_FALSE(SdkUtil::isiPad());
  EXPECT_FALSE(SdkUtil::isDevicesStrong());
  EXPECT_EQ(SdkUtil::ScreenDpi(), 1.5f);
  SdkUtil::SetDeviceFacts({});
}

TEST(SdkUtil, PlayerNameIsTheStoredOneOrAFreshGuess) {
  engine::Prefs().DeleteAll();
  std::string name = SdkUtil::genPlayerName();
  EXPECT_EQ(name.rfind("Player_", 0), 0u);
  // "Player_" has 7 characters, so at least 3 more must follow; the guess is not stored.
  EXPECT_GE(name.size(), 10u);
  EXPECT_FALSE(engine::Prefs().HasKey("mem_name_player"));
  engine::Prefs().SetString("mem_name_player", "Rook");
  EXPECT_EQ(SdkUtil::genPlayerName(), "Rook");
  engine::Prefs().DeleteAll();
}

}  // namespace
}  // namespace mygame::sdk
