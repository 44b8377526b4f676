#include "platform/fb_helper.h"

void FBHelper::loginWithReadPermissions(const LoginCallback& callback) {
  // No social-network app answers on this device: the sign-in fails at once.
  if (callback) callback(0, std::string(), std::string());
}
