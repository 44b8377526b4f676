/*
 * Checks the catalogue look-ups for gifts, pictures, chapters and feature unlocks, above all what
 * they return for ids and levels outside their range. Language and unlock state go through the
 * preferences.
 */
#include <gtest/gtest.h>

#include "../tables/game_data_fixture.h"
#include "data/catalogue/avatar_data.h"
#include "data/catalogue/chapter.h"
#include "data/catalogue/item_data.h"
#include "data/unlock/unlock_data.h"

namespace {

class CatalogueTest : public GameDataTest {};

TEST_F(CatalogueTest, GiftsTakeTheirIconAndNameFromTheCatalogue) {
  MutilLanguage::Instance()->initRes();
  GiftData gift("", RewardType::EVOLUTION_CARD_TANK_3, 4);
  EXPECT_EQ(gift.Icon(), "items/evolution_card_tank_3");
  EXPECT_EQ(gift.Name(), "Thistle Cards");
  EXPECT_EQ(ItemData::Hub().GetIcon(RewardType::NONE), "");
  ItemBuy offer(RewardType::GEM, 50, {GiftData("", RewardType::GOLD, 5000)});
  EXPECT_EQ(offer.PriceIcon(), "ui_icons/gem");

  engine::Prefs().SetString(MutilLanguage::kLanguageSetting, "es");
  // The new language setting takes effect when the texts are loaded again, so this call must
  // follow the change.
  MutilLanguage::Instance()->initRes();
  EXPECT_EQ(ItemData::Hub().GetItemName(RewardType::CHEST_EPIC), "Cofre épico");
}

TEST_F(CatalogueTest, AvatarAndFrameIdsAreBounded) {
  const AvatarData& pictures = AvatarData::Hub();
  EXPECT_EQ(pictures.Avatar(2), "avatars/avatar_3");
  // Ids count from 0 and the picture names from 1; an id outside the list falls back to the first
  // picture.
  EXPECT_EQ(pictures.Avatar(-4), "avatars/avatar_1");
  EXPECT_EQ(pictures.Avatar(100000), "avatars/avatar_1");
  EXPECT_EQ(pictures.Frame(7), "frames/frame_8");
  EXPECT_EQ(pictures.Frame(8), "frames/frame_1");
  // An empty catalogue has no first picture to fall back to.
  EXPECT_EQ(AvatarData().Avatar(0), "");
}

TEST_F(CatalogueTest, EightLevelsAChapter) {
  const Chapter& chapters = Chapter::Hub();
  EXPECT_EQ(chapters.ChapterIndexOf(1), 0);
  EXPECT_EQ(chapters.ChapterIndexOf(8), 0);
  EXPECT_EQ(chapters.ChapterIndexOf(9), 1);
  // (600 - 1) / 8 is 74 in whole numbers. Level 900 would give 112 but stays at the last chapter,
  // 74.
  EXPECT_EQ(chapters.ChapterIndexOf(600), 74);
  EXPECT_EQ(chapters.ChapterIndexOf(900), 74);
  EXPECT_EQ(chapters.ChapterIndexOf(0), 0);
}

TEST_F(CatalogueTest, EachFeatureIsAnnouncedOnce) {
  UnlockData& unlocks = UnlockData::Hub();
  UnlockData::UnlockObject* boss = unlocks.AtLevel(8);
  UnlockData::UnlockObject* survival = unlocks.AtLevel(20);
  ASSERT_TRUE(boss && survival);
  EXPECT_EQ(boss->unlockType, UnlockData::UnlockType::BossMode);
  EXPECT_EQ(unlocks.AtLevel(9), nullptr);
  EXPECT_TRUE(boss->isShow());
  boss->SetIsShow(0);
  EXPECT_FALSE(boss->isShow());
  EXPECT_TRUE(survival->isShow());
  // Reading with a default of 1 shows that the 0 was really stored, under a key ending in the
  // feature's level.
  EXPECT_EQ(engine::Prefs().GetInt("unlock_feature_8", 1), 0);
}

}  // namespace
