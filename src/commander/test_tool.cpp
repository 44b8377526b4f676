/*
 * Answers opponent requests from local files and from the commander's cached list, after a short
 * wait. Both requests return at once and give their result later through the callback, which is
 * called once on every path, with an empty value when there is nothing to give. All random picks
 * share one generator, so each draw shifts the ones that follow.
 */
#include "commander/test_tool.h"

#include "engine/core/component_types.h"
#include "framework/helper.h"
#include "framework/random_utils.h"
#include "framework/save/json_file.h"

ENGINE_COMPONENT(Test_Tool);

namespace {

constexpr int kTestFiles = 5;
constexpr int kLowAmount = 10, kHighAmount = 10000;

engine::Random& Draws() { return Master::Random::S_RandomU::Generator(); }

}  // namespace

void Test_Tool::Test_getDataEnemyModeCommander(UsersCallback cbData) {
  // The callback is moved into the routine because this call returns before the wait is over.
  StartRoutine(Master::S_Helper::WaitAndDoIE(
      [this, cbData = std::move(cbData)] {
        if (Draws().Range(0, 3) == 0) return cbData(std::nullopt);
        // An unreadable file also arrives as no opponent, on top of the one in three above.
        cbData(Test_PostDataUserCommander());
      },
      kReplySeconds, true));
}

std::optional<DataUserModeCommander> Test_Tool::Test_PostDataUserCommander() {
  // The upper bound is not drawn, so 5 files give 0 to 4.
  int k = Draws().Range(0, kTestFiles);
  auto reply = Master::SaveLoad::S_JsonU::ReadFromJSON<DataUserModeCommander>("userModeCommander" + std::to_string(k));
  if (!reply) return std::nullopt;
  DataUserModeCommander copy;
  copy.data = reply->data;
  return copy;
}

void Test_Tool::TestGetDataUser(std::string userid, std::string, UserCallback callBack) {
  StartRoutine(Master::S_Helper::WaitAndDoIE(
      [userid = std::move(userid), callBack = std::move(callBack)] {
        Draws().Range(0, 3);  // drawn and not used, as the server stand-in always did
        // Looked up after the wait, so the search sees the opponents cached at reply time, not at
        // the call.
        DataMG_ModeCommander* commander = DataMG_ModeCommander::Instance();
        if (commander) {
          for (const DataUserInfor& user : commander->m_dataUserCommander.data) {
            if (user.userId && *user.userId == userid) return callBack(user);
          }
        }
        callBack(std::nullopt);
      },
      kReplySeconds, true));
}

void Test_Tool::SetAmout(int& amount, RewardType r) {
  bool fills = false;
  switch (r) {
    case RewardType::GOLD:
    case RewardType::GEM:
    case RewardType::SpinTicket:
    case RewardType::EVOLUTION_CARD_TANK:
    case RewardType::CHIP_SLOTMACHINE_1:
    case RewardType::CHIP_SLOTMACHINE_2:
    case RewardType::CHIP_SLOTMACHINE_3: fills = true; break;
    default:
      // The prefix ends in an underscore, so the plain EVOLUTION_CARD_TANK does not match it and
      // needs its own case above.
      fills = (RewardTypeHasPrefix(r, "CHEST_") && r != RewardType::CHEST_DROP) ||
              RewardTypeHasPrefix(r, "EVOLUTION_CARD_TANK_") || RewardTypeHasPrefix(r, "ITEM_");
  }
  // Other kinds keep their amount and use up no draw.
  if (fills) amount = Draws().Range(kLowAmount, kHighAmount);
}
