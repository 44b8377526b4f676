#pragma once
// FBHelper signs the player in to the social network. The answer comes through the callback: a
// status (1 signed in, anything else not), the account's user id and its display name. A desktop
// has no social-network app to ask, so the answer is a failure.

#include <functional>
#include <string>

class FBHelper {
 public:
  using LoginCallback = std::function<void(int status, const std::string& userId, const std::string& name)>;

  /// Asks for the player's public profile.
  static void loginWithReadPermissions(const LoginCallback& callback);
};
