#pragma once
// UILogin lets the player sign in to a social-network, game-services or game-centre account, so
// that the server knows them on another device. A lock marks each kind already linked; the
// game-services button shows on Android only, the game-centre one on iPhone only. Hiding it
// refreshes the profile, the home screen's name and the mode screen's locks.

#include "engine/core/lifetime.h"
#include "screens/ui_base.h"

namespace engine {
class Object;
}
class UIToast;

class UILogin : public UIBase {
 public:
  void Describe(engine::Fields& fields) override;
  void SetUp() override;
  void Show() override;
  void Hide(bool hasShowOutAnim) override;

  void OnClickLoginFB();
  void OnClickLoginGoogle();
  void OnClickLoginGameCenter();

  engine::Ref<engine::Button> btnLoginFB, btnLoginGoogle, btnLoginGameCenter;
  engine::Ref<engine::Object> lockFB, lockGG, lockGameCenter;
  engine::Ref<UIToast> notiLogin;

 private:
  /// The game-services sign-in, storing the account id where `gameCenter` says.
  void SignInToServices(bool gameCenter);
  /// The screen's own toast says the sign-in failed; the screen stays for another try.
  void SayFailed();
};
