#pragma once
// A developer panel that stands in for two commander-mode server calls with local test data and fills
// reward amounts with random numbers. Nothing of the game calls it; a developer reaches it by hand.

#include <functional>
#include <optional>
#include <string>

#include "commander/data_user_mode_commander.h"
#include "data/reward_type.h"
#include "framework/singleton.h"

class Test_Tool : public Master::SingletonPattern::T_Singleton<Test_Tool> {
 public:
  using UsersCallback = std::function<void(const std::optional<DataUserModeCommander>&)>;
  using UserCallback = std::function<void(const std::optional<DataUserInfor>&)>;

  static constexpr float kReplySeconds = 0.1f;  // real seconds, as a server would take

  /// After the wait: no opponent one time in three, else the opponents of a test file.
  void Test_getDataEnemyModeCommander(UsersCallback cbData);
  /// The opponents of "userModeCommander<k>.json" in the persistent data folder, k drawn from 0..4.
  std::optional<DataUserModeCommander> Test_PostDataUserCommander();
  /// After the wait: the cached opponent with that id, or none.
  void TestGetDataUser(std::string userid, std::string countryCode, UserCallback callBack);
  /// A random 10..9999 for currencies, chips, chests (but the drop chest), cards and items.
  void SetAmout(int& amount, RewardType r);

  // Screens set in the editor and not used by the panel's code.
  engine::Ref<engine::Object> _giftMonthUI, _uichooseTank, _uiMode;
};
