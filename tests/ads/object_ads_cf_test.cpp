/*
 * Checks how an ads policy record turns its compact strings into lists of network ids and level
 * intervals, and how it survives a trip through the stored preferences. Most tests fill a record,
 * run one parser and compare the lists. The storage test saves one record and loads it into a
 * second, so it depends on starting with empty preferences.
 */
#include "ads/object_ads_cf.h"

#include <gtest/gtest.h>

#include "ads/ads_helper.h"
#include "data/player/sdk_util.h"
#include "engine/core/object.h"
#include "engine/core/scene.h"
#include "engine/storage/prefs.h"

namespace {

using Ids = std::vector<int32_t>;

// Preferences outlive a single test, so they are wiped on both sides: values left behind would
// show up in the next record loaded.
class ObjectAdsCfTest : public ::testing::Test {
 protected:
  ObjectAdsCfTest() { engine::Prefs().DeleteAll(); }
  ~ObjectAdsCfTest() override { engine::Prefs().DeleteAll(); }
};

TEST_F(ObjectAdsCfTest, StepStringsFillTheirListsPartByPart) {
  struct Case {
    const char* step;
    Ids circle;
    Ids fallback;
  };
  // The record starts with rotating 1 and fallback 2; a part that is absent keeps its list.
  const Case cases[] = {
      {"cir:0,3#re:10", {0, 3}, {10}}, {"re:3", {1}, {3}}, {"cir:4,x,5", {4, 5}, {2}}, {"", {1}, {2}},
      {"other:9", {1}, {2}},
  };
  for (const Case& item : cases) {
    SCOPED_TRACE(item.step);
    // A new record for each row, since a part that is absent leaves the earlier list in place and
    // would let one row leak into the next. In "cir:4,x,5" only the unreadable entry is dropped,
    // giving 4 and 5.
    ObjectAdsCf record("vn");
    record.giftStepShowCircle = {1};
    record.giftStepShowRe = {2};
    record.parSerStepGift(item.step);
    EXPECT_EQ(record.giftStepShowCircle, item.circle);
    EXPECT_EQ(record.giftStepShowRe, item.fallback);
  }
}

TEST_F(ObjectAdsCfTest, IntervalsNeedThreeNumbersAndARisingRange) {
  ObjectAdsCf record("vn");
  // Three of the six entries survive: "5,5,2" does not rise, "7,9" has two numbers and "a" is not
  // a number. "60,70,4" therefore lands at index 2.
  record.parserIntervalnumoverfull("1,10,3;11,50,2;5,5,2;7,9;a,9,1;60,70,4");
  ASSERT_EQ(record.listIntervalShow.size(), 3u);
  EXPECT_EQ(record.listIntervalShow[1].startlevel, 11);
  EXPECT_EQ(record.listIntervalShow[1].endLevel, 50);
  EXPECT_EQ(record.listIntervalShow[1].deltal4Show, 2);
  EXPECT_EQ(record.listIntervalShow[2].startlevel, 60);
}

TEST_F(ObjectAdsCfTest, TheStoredCopyRoundTripsAndFallsBackToTheDefaultStep) {
  ObjectAdsCf picked("vn");
  picked.loadFromPlayerPrefs();
  picked.fullTimeStart = 30000;
  picked.stepShowBanner = "";
  picked.intervalnumoverfull = "1,10,3";
  picked.parserIntervalnumoverfull(picked.intervalnumoverfull);
  picked.saveAllConfig();
  // Stored in seconds but held in milliseconds: 30000 is written as 30 and read back as 30000.
  EXPECT_EQ(engine::Prefs().GetInt("cf_fullTimeStart", 0), 30);
  EXPECT_EQ(engine::Prefs().GetString("cf_fullNumover", ""), "1,10,3");

  ObjectAdsCf next("default");
  next.loadFromPlayerPrefs();
  EXPECT_EQ(next.fullTimeStart, 30000);
  EXPECT_EQ(next.fullDefaultNumover, 1);  // the stored copy's default, not the constructor's
  EXPECT_EQ(next.bnStepShowCircle, Ids{3});
  EXPECT_EQ(next.giftStepShowCircle, Ids{3});
  EXPECT_EQ(next.nativeStepShow, (Ids{0, 10}));
  ASSERT_EQ(next.listIntervalShow.size(), 1u);

  ObjectAdsCf copy("th");
  copy.coppyFromOther(next);
  // The copy takes over the settings but keeps its own country code.
  EXPECT_EQ(copy.countrycode, "th");
  EXPECT_EQ(copy.fullTimeStart, 30000);
}

TEST_F(ObjectAdsCfTest, SmallDevicesGetTheInHouseBannerWhenAsked) {
  engine::Scene scene;
  scene.MakeCurrent();
  scene.CreateObject("Ads")->AddComponent<AdsHelper>();
  mygame::sdk::DeviceFacts facts;
  facts.systemMemoryMb = 1024;
  mygame::sdk::SdkUtil::SetDeviceFacts(facts);
  ObjectAdsCf record("vn");
  record.isChangeBNStatic = 1;
  record.parSerStepBN("cir:6,3");
  // With 1024 MB and the switch on, the parsed 6 and 3 give way to network 0; with 4096 MB the
  // same string is kept as written.
  EXPECT_EQ(record.bnStepShowCircle, Ids{0});
  facts.systemMemoryMb = 4096;
  mygame::sdk::SdkUtil::SetDeviceFacts(facts);
  record.parSerStepBN("cir:6,3");
  EXPECT_EQ(record.bnStepShowCircle, (Ids{6, 3}));
  // The device facts are shared by the whole process, so they are put back for the tests that
  // follow.
  mygame::sdk::SdkUtil::SetDeviceFacts({});
}

}  // namespace
