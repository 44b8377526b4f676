/*
 * Runs the commander mode test tool in a small scene to check which reward kinds get an amount,
 * how an opponent is looked up by user id, and how opponent lists are read from save files. Both
 * lookups answer through callbacks, so their tests queue the requests, tick the scene, and only
 * then look at what arrived.
 */
#include "commander/test_tool.h"

#include <gtest/gtest.h>

#include "../framework/save/temp_data_folder.h"
#include "engine/core/scene.h"
#include "framework/save/json_file.h"

namespace {

class TestToolTest : public ::testing::Test {
 protected:
  TestToolTest() {
    scene.MakeCurrent();
    tool = scene.CreateObject("Test_Tool")->AddComponent<Test_Tool>();
  }
  // Declared before the scene, so it is built first and destroyed after the scene's objects.
  TempDataFolder folder;
  engine::Scene scene;
  Test_Tool* tool = nullptr;
};

TEST_F(TestToolTest, AmountsAreFilledOnlyForCountedKinds) {
  for (RewardType kind : {RewardType::CHEST_DROP, RewardType::TANK_3, RewardType::DRONE_1, RewardType::NONE}) {
    // 7 lies below the 10 to 9999 that counted kinds receive, so an untouched amount can't pass
    // for a filled one.
    int amount = 7;
    tool->SetAmout(amount, kind);
    EXPECT_EQ(amount, 7);
  }
  for (RewardType kind : {RewardType::GOLD, RewardType::CHEST_EPIC, RewardType::EVOLUTION_CARD_TANK_12,
                          RewardType::ITEM_ROCKET, RewardType::CHIP_SLOTMACHINE_3}) {
    int amount = 7;
    tool->SetAmout(amount, kind);
    EXPECT_GE(amount, 10);
    EXPECT_LE(amount, 9999);
  }
}

TEST_F(TestToolTest, CachedOpponentIsFoundAfterTheWait) {
  auto* commander = scene.CreateObject("commander")->AddComponent<DataMG_ModeCommander>();
  DataUserInfor rival;
  rival.userId = "u-7";
  commander->m_dataUserCommander.data.push_back(rival);
  std::vector<std::optional<std::string>> answers;
  auto keep = [&](const std::optional<DataUserInfor>& user) { answers.push_back(user ? user->userId : std::nullopt); };
  tool->TestGetDataUser("u-7", "VN", keep);
  tool->TestGetDataUser("nobody", "VN", keep);
  EXPECT_TRUE(answers.empty());
  for (int i = 0; i < 8; ++i) scene.Tick();
  // An unknown id is answered too, with no user, and the answers keep the order of the requests.
  ASSERT_EQ(answers.size(), 2u);
  EXPECT_EQ(answers[0], "u-7");
  EXPECT_EQ(answers[1], std::nullopt);
}

TEST_F(TestToolTest, OpponentsComeFromTheTestFiles) {
  for (int k = 0; k < 5; ++k) {
    ASSERT_TRUE(Master::SaveLoad::S_JsonU::WriteFile(
        Master::SaveLoad::S_JsonU::GetPath("userModeCommander" + std::to_string(k)),
        R"({"data":[{"userId":"p)" + std::to_string(k) + R"("}]})"));
  }
  int none = 0, some = 0;
  for (int i = 0; i < 30; ++i) {
    tool->Test_getDataEnemyModeCommander([&](const std::optional<DataUserModeCommander>& reply) {
      // A reply that fits neither branch is counted nowhere, so it breaks the total of 30 just as
      // a missing answer does.
      if (!reply)
        ++none;
      else if (reply->data.size() == 1 && reply->data[0].userId->starts_with("p"))
        ++some;
    });
  }
  for (int i = 0; i < 8; ++i) scene.Tick();
  EXPECT_EQ(none + some, 30);
  // An empty reply is a normal outcome even though all five files exist.
  EXPECT_GT(none, 0);
  EXPECT_GT(some, 0);
}

}  // namespace
