#pragma once
// SocialHelper signs the player in to a game-services account. The answer comes through the
// callback: a status (1 signed in, anything else not), then the account's id, its display name and
// one more text of the service. A desktop has no game-services account, so the answer is a failure.

#include <functional>
#include <string>

class SocialHelper {
 public:
  using AuthentCallback =
      std::function<void(int status, const std::string& id, const std::string& name, const std::string& extra)>;

  static void authentSocial(const AuthentCallback& callback);
};
