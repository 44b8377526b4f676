/*
 * Checks how JSON text is turned into records through their Describe methods. A small record with
 * one field of each supported sort is read from good text and then from broken text, where the
 * first error must give the file, the path to the field and the reason. The last test reads lists
 * with unknown fields allowed, as is done for text from outside, and shows that wrong types still
 * fail.
 */
#include "data/tables/table_reader.h"

#include <gtest/gtest.h>

#include "data/tables/gift_fields.h"

namespace {

using data::tables::ReadList;
using data::tables::ReadRecord;
using data::tables::Strictness;

// Needs names as well as values, because the tables write enum members by name and the errors
// quote the type.
ENGINE_ENUM(Kind, int32_t, Light = 0, Heavy = 1)

struct Inner {
  int32_t hp = 0;
  void Describe(engine::Fields& fields) { fields("hp", hp); }
};

// Holds a string, two enums, a list of numbers, a nested record and a gift list, so that each path
// through the reader is used.
struct Record {
  std::string name;
  Kind kind = Kind::Light;
  RewardType reward = RewardType::NONE;
  std::vector<int32_t> costs;
  Inner stats;
  std::vector<GiftData> gifts;

  void Describe(engine::Fields& fields) {
    fields("name", name)("kind", kind)("reward", reward)("costs", costs)("stats", stats);
    data::tables::DescribeGifts(fields, "gifts", gifts);
  }
};

TEST(TableReaderTest, ReadsEveryKindOfField) {
  Record record;
  std::vector<std::string> errors;
  ASSERT_TRUE(ReadRecord(R"({"name": "Pebble", "kind": "Heavy", "reward": "TANK_1", "costs": [5, 10],
                             "stats": {"hp": 900}, "gifts": [{"rewardType": "GEM", "amount": 20}]})",
                         "tables/x.json", record, errors));
  EXPECT_EQ(record.name, "Pebble");
  EXPECT_EQ(record.kind, Kind::Heavy);
  EXPECT_EQ(record.reward, RewardType::TANK_1);
  EXPECT_EQ(record.costs, (std::vector<int32_t>{5, 10}));
  EXPECT_EQ(record.stats.hp, 900);
  ASSERT_EQ(record.gifts.size(), 1u);
  EXPECT_EQ(record.gifts[0].rewardType, RewardType::GEM);
  EXPECT_EQ(record.gifts[0].amount, 20);
}

TEST(TableReaderTest, ErrorsNameTheFileAndTheField) {
  struct Case {
    const char* json;
    const char* error;
  };
  // The path grows with the nesting: a dot for a field, an index in brackets for a list item,
  // counted from 0. The number 4294967296 is 2 to the power of 32, too large for the 32-bit hp.
  const Case cases[] = {
      {R"({"stats": {"hp": "lots"}})", "tables/x.json.stats.hp: expected a whole number"},
      {R"({"costs": [1, 2.5]})", "tables/x.json.costs[1]: expected a whole number"},
      {R"({"kind": "Huge"})", "tables/x.json.kind: Kind has no member \"Huge\""},
      {R"({"reward": 9999})", "tables/x.json.reward: expected a member of RewardType"},
      {R"({"colour": "red"})", "tables/x.json.colour: unknown field"},
      {R"({"gifts": [{"rewardType": "GOLD", "amont": 5}]})", "tables/x.json.gifts[0].amont: unknown field"},
      {R"({"stats": {"hp": 4294967296}})", "tables/x.json.stats.hp: number out of range"},
      {R"([1, 2])", "tables/x.json: expected an object"},
      {"{ not json", "tables/x.json: not JSON"},
  };
  for (const Case& c : cases) {
    // A new record and error list for each case, so that nothing is left over from the one before.
    Record record;
    std::vector<std::string> errors;
    EXPECT_FALSE(ReadRecord(c.json, "tables/x.json", record, errors)) << c.json;
    ASSERT_FALSE(errors.empty()) << c.json;
    EXPECT_EQ(errors.front(), c.error);
  }
}

TEST(TableReaderTest, OutsideTextSkipsUnknownFieldsButNotWrongOnes) {
  std::vector<Inner> list;
  std::vector<std::string> errors;
  // The unknown field is passed over, and the empty object still gives an item, with hp at its
  // default of 0.
  EXPECT_TRUE(ReadList(R"([{"hp": 1, "extra": true}, {}])", "remote", list, errors, Strictness::SkipUnknown));
  ASSERT_EQ(list.size(), 2u);
  EXPECT_EQ(list[0].hp, 1);
  EXPECT_EQ(list[1].hp, 0);
  // One wrong item makes the whole read fail, even after a good one.
  EXPECT_FALSE(ReadList(R"([{"hp": 1}, {"hp": "x"}])", "remote", list, errors, Strictness::SkipUnknown));
  EXPECT_FALSE(ReadList(R"([{"hp": 1}, 7])", "remote", list, errors, Strictness::SkipUnknown));
  EXPECT_FALSE(ReadList(R"({"hp": 1})", "remote", list, errors, Strictness::SkipUnknown));
}

}  // namespace
