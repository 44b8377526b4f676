#pragma once
// The mailbox record. The game manager keeps its list and caches it in the settings as JSON.

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/fields.h"

class MailData {
 public:
  struct MailInfo {
    std::string id;
    int32_t mailType = 0;
    std::string mailGift;
    std::string mailTile;
    std::string mailDesc;
    std::string mailShortDesc;
    bool isRead = false;
    int64_t mailCreateDate = 0;  // seconds since the Unix epoch
    bool isClaim = false;
    bool isLoad = false;

    void Describe(engine::Fields& fields);
  };

  int32_t status = 0;
  std::vector<MailInfo> allMails;

  /// The list as a JSON array of mails.
  static std::string ListToJsonText(const std::vector<MailInfo>& mails);
  /// A JSON array of mails as the cache holds it; false (and `mails` untouched) when the text is not
  /// one. A mail that does not fit whole is read as far as it does, with a warning.
  static bool ListFromJsonText(std::string_view text, std::vector<MailInfo>& mails);
};
