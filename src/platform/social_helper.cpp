#include "platform/social_helper.h"

void SocialHelper::authentSocial(const AuthentCallback& callback) {
  // No game-services account answers on this device: the sign-in fails at once.
  if (callback) callback(0, std::string(), std::string(), std::string());
}
