#include "online/data_base_ctrl.h"

#include "data/data_hooks.h"
#include "data/hub/data_manager.h"
#include "data/hub/hub_tables.h"
#include "data/player/sdk_util.h"
#include "data/sync/data_user_infor.h"

void DataBaseCtrl::postDataUser(std::function<void()>, bool isCheckTime, std::function<void(bool)> cbLoadErr) {
  const int64_t now = mygame::sdk::SdkUtil::systemCurrentMiliseconds();
  if (isCheckTime && DataManager::lastTimePostDataUserInfor() + HubTables::Installed().cfTimeSpanPostDataUser() > now)
    return;
  DataManager* hub = DataManager::Instance();
  if (!hub) return;
  DataUserInfor record = hub->GetDataUserInfor();
  record.SetDataResources(hub->GetDataResources());
  record.SetDataPlayerPref(hub->GetDataPlayerPrefs());
  // No server is reached from this build's online layer yet: the post fails.
  if (cbLoadErr) cbLoadErr(true);
}

void DataBaseCtrl::GetALLDataFromSever() { postDataUser(nullptr, true, nullptr); }

namespace {

const bool kFillsDataHooks = [] {
  DataHooks::Installed().postDataUser = [](std::function<void()> onSaved) {
    DataBaseCtrl::postDataUser(std::move(onSaved), false, nullptr);
  };
  return true;
}();

}  // namespace
