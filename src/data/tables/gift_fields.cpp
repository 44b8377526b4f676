#include "data/tables/gift_fields.h"

#include <iterator>

const engine::EnumInfo& DescribeEnum(RewardType) {
  static const engine::EnumInfo info = [] {
    engine::EnumInfo built;
    built.typeName = "RewardType";
    for (RewardType type : Master::Enum::EnumMembers<RewardType>::values) {
      built.members.emplace_back(std::string(RewardTypeName(type)), static_cast<int64_t>(type));
    }
    return built;
  }();
  return info;
}

namespace data::tables {

void DescribeGifts(engine::Fields& fields, const char* name, std::vector<GiftData>& gifts) {
  std::vector<GiftRow> rows;
  rows.reserve(gifts.size());
  for (const GiftData& gift : gifts) rows.push_back({gift.rewardType, gift.amount, gift.icon, gift.name});
  fields(name, rows);
  gifts.clear();
  for (const GiftRow& row : rows) {
    GiftData gift(row.icon, row.rewardType, row.amount);
    gift.name = row.name;
    gifts.push_back(std::move(gift));
  }
}

}  // namespace data::tables
