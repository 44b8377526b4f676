/*
 * Copies gifts into temporary GiftRow fields, lets the visitor read or fill them, then rebuilds
 * the list from the rows, so one function serves both directions.
 */
#include "data/tables/gift_fields.h"

#include <iterator>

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
