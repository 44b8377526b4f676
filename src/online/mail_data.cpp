/*
 * Converts the mailbox list to a JSON array and back. MailToJson writes the member names that
 * ListFromJsonText reads, so a field added or renamed on one side must change on the other, or its
 * value is lost when the cache is reloaded.
 */
#include "online/mail_data.h"

#include "framework/save/json_members.h"

namespace {

using Master::SaveLoad::Json;

Json MailToJson(const MailData::MailInfo& mail) {
  return Json{{"id", mail.id},
              {"mailType", mail.mailType},
              {"mailGift", mail.mailGift},
              {"mailTile", mail.mailTile},
              {"mailDesc", mail.mailDesc},
              {"mailShortDesc", mail.mailShortDesc},
              {"isRead", mail.isRead},
              {"mailCreateDate", mail.mailCreateDate},
              {"isClaim", mail.isClaim},
              {"isLoad", mail.isLoad}};
}

}  // namespace

std::string MailData::ListToJsonText(const std::vector<MailInfo>& mails) {
  // Made an array explicitly, so an empty mailbox is written as [] and not null, which the reader
  // would refuse.
  Json list = Json::array();
  for (const MailInfo& mail : mails) list.push_back(MailToJson(mail));
  return Master::SaveLoad::DumpCompact(list);
}

bool MailData::ListFromJsonText(std::string_view text, std::vector<MailInfo>& mails) {
  auto parsed = Master::SaveLoad::ParseJson(text);
  if (!parsed || !parsed->is_array()) return false;
  // Mails gather here and replace the caller's list only at the end. One element that is not an
  // object rejects the whole text, even after good mails; an empty array succeeds and empties the
  // list.
  std::vector<MailInfo> read;
  for (const Json& item : *parsed) {
    if (!item.is_object()) return false;
    MailInfo mail;
    using Master::SaveLoad::ReadMember;
    ReadMember(item, "id", mail.id);
    ReadMember(item, "mailType", mail.mailType);
    ReadMember(item, "mailGift", mail.mailGift);
    ReadMember(item, "mailTile", mail.mailTile);
    ReadMember(item, "mailDesc", mail.mailDesc);
    ReadMember(item, "mailShortDesc", mail.mailShortDesc);
    ReadMember(item, "isRead", mail.isRead);
    ReadMember(item, "mailCreateDate", mail.mailCreateDate);
    ReadMember(item, "isClaim", mail.isClaim);
    ReadMember(item, "isLoad", mail.isLoad);
    read.push_back(std::move(mail));
  }
  mails = std::move(read);
  return true;
}
