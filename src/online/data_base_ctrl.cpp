#include "online/data_base_ctrl.h"

#include <utility>

#include "data/data_hooks.h"
#include "data/hub/data_manager.h"
#include "data/hub/hub_tables.h"
#include "data/hub/plain_time.h"
#include "data/player/sdk_util.h"
#include "data/sync/data_user_infor.h"

namespace {

// When the boss ranking last came, in device milliseconds (plain, as the other fetch times).
constexpr const char* kRankBossModeTime = "time_rank_boss_mode";
// When the server's notices last came.
constexpr const char* kNotiServerTime = "time_get_noti_server";

int64_t Now() { return mygame::sdk::SdkUtil::systemCurrentMiliseconds(); }

}  // namespace

void DataBaseCtrl::postDataUser(std::function<void()>, bool isCheckTime, std::function<void(bool)> cbLoadErr) {
  const int64_t now = Now();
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

void DataBaseCtrl::GetALLDataFromSever() {
  postDataUser(nullptr, true, nullptr);
  getNotiFromServer(nullptr);
}

void DataBaseCtrl::getNotiFromServer(std::function<void()>) {
  DataManager* hub = DataManager::Instance();
  if (!hub) return;
  hub->LoadCacheNotiServer();
  if (ReadPlainTime(kNotiServerTime, 0) + kNotiServerMs > Now()) return;
  // No server is reached yet: the request fails, so nothing is stamped or added and the cached
  // notices are what the home screen shows.
}

void DataBaseCtrl::getDataRankBossModeGlobal(std::function<void()>) {
  if (ReadPlainTime(kRankBossModeTime, 0) + kRankBossModeMs > Now()) return;
  // No server is reached yet: the request gets no reply, so the fetch time stays and the caller's
  // own time limit ends its wait with the cached ranking.
}

void DataBaseCtrl::requestScocialLogin(std::function<void(int)>, std::function<void()> onErr) {
  // No server is reached yet: the request fails.
  if (onErr) onErr();
}

void DataBaseCtrl::requestSynData(int, std::function<void(const DataUserInfor*)>, std::function<void()> onErr) {
  // No server is reached yet: the request fails.
  if (onErr) onErr();
}

namespace {

const bool kFillsDataHooks = [] {
  DataHooks::Installed().postDataUser = [](std::function<void()> onSaved) {
    DataBaseCtrl::postDataUser(std::move(onSaved), false, nullptr);
  };
  return true;
}();

}  // namespace
