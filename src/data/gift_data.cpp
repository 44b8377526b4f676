/*
 * Looks up a gift's missing picture or name once; a later change of rewardType does not refresh a
 * text already kept.
 */
#include "data/gift_data.h"

#include "data/hub/hub_tables.h"

const std::string& GiftData::Icon() {
  if (icon.empty()) icon = HubTables::Installed().ItemIcon(rewardType);
  return icon;
}

const std::string& GiftData::Name() {
  if (name.empty()) name = HubTables::Installed().ItemName(rewardType);
  return name;
}
