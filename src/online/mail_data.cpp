#include "online/mail_data.h"

#include "engine/core/json_fields.h"

void MailData::MailInfo::Describe(engine::Fields& fields) {
  fields("id", id)("mailType", mailType)("mailGift", mailGift)("mailTile", mailTile)("mailDesc", mailDesc);
  fields("mailShortDesc", mailShortDesc)("isRead", isRead)("mailCreateDate", mailCreateDate)("isClaim", isClaim);
  fields("isLoad", isLoad);
}

std::string MailData::ListToJsonText(const std::vector<MailInfo>& mails) { return engine::RecordToJson(mails); }

bool MailData::ListFromJsonText(std::string_view text, std::vector<MailInfo>& mails) {
  std::vector<MailInfo> read;
  if (!engine::RecordFromOwnJson(text, "the mail cache", read)) return false;
  mails = std::move(read);
  return true;
}
