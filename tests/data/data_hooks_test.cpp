#include "data/data_hooks.h"

#include <gtest/gtest.h>

// The folders above the data fill its hooks when the program starts; one left empty would silently
// drop what it carries (an analytics event, a saved login, the player's country in the profile).
TEST(DataHooksTest, TheGameFillsEveryHook) {
  const DataHooks& hooks = DataHooks::Installed();
  EXPECT_TRUE(hooks.playedMode);
  EXPECT_TRUE(hooks.keepsLoadedTemplates);
  EXPECT_TRUE(hooks.logEvent);
  EXPECT_TRUE(hooks.logResource);
  EXPECT_TRUE(hooks.deviceLanguage);
  EXPECT_TRUE(hooks.countryCode);
  EXPECT_TRUE(hooks.setCountryCode);
  EXPECT_TRUE(hooks.postDataUser);
  EXPECT_TRUE(hooks.removeAdsWithTimeInterval);
  EXPECT_TRUE(hooks.packEventCollections);
  EXPECT_TRUE(hooks.unpackEventCollections);
}
