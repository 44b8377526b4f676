#pragma once
// UINotiSynData opens when the server already holds a copy of the player's data for the account
// just signed in: Confirm takes the server's copy, Cancel keeps this device's and tells the server.
// An answer to keep the device's copy that has not reached the server yet is remembered across
// restarts.

#include "engine/core/lifetime.h"
#include "screens/ui_base.h"

namespace engine {
class Text;
}
class DataUserInfor;
class UIToast;

class UINotiSynData : public UIBase {
 public:
  static constexpr float kLoadingSeconds = 1.3f;

  void Describe(engine::Fields& fields) override;
  void SetUp() override;
  void Show() override;

  void OnClickConfirm();
  void OnClickCancel();

  /// Applies the server's record to this device when it is another player's copy; otherwise this
  /// device's data is uploaded in its place.
  static void SynData(DataUserInfor* record);

  /// 1 while the answer to keep this device's copy has not reached the server.
  static int SuccessNotSynData();
  static void SetSuccessNotSynData(int value);

  engine::Ref<engine::Button> btnConfirm, btnCancel;
  engine::Ref<engine::Text> txtNoti;
  engine::Ref<UIToast> notiLogin;
};
