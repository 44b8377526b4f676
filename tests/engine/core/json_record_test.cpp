// A record's one field list reads and writes its JSON: strictly for the game's own files, leniently
// for what comes from outside.

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "engine/core/json_fields.h"

namespace {

// The values have gaps on purpose: the tests below feed 2 and 5, which no member has, to tell the
// two ways of reading apart.
ENGINE_ENUM(Kind, int32_t, NONE = -10, GOLD = 0, GEM = 1)

struct Part {
  Kind kind = Kind::NONE;
  int32_t amount = 0;
  void Describe(engine::Fields& fields) { fields("kind", kind)("amount", amount); }
};

// Holds one field of each shape: plain values, optionals, lists, a list of records and a nested
// record. The id starts at 7, not 0, so that a default left alone differs from a zero that was
// read.
struct Record {
  int32_t id = 7;
  int64_t time = 0;
  bool seen = false;
  std::optional<std::string> name;
  std::optional<std::vector<int32_t>> marks;
  std::vector<std::string> codes;
  std::vector<Part> parts;
  Part main;

  // The order of these calls is the order of the fields in the written text, and also the order in
  // which missing ones are reported.
  void Describe(engine::Fields& fields) {
    fields("id", id)("time", time)("seen", seen)("name", name)("marks", marks);
    fields("codes", codes)("parts", parts)("main", main);
  }
};

using engine::RecordReading;

TEST(JsonRecord, WritesTheFieldsInTheirOrderAndReadsThemBack) {
  Record record;
  record.time = 1'700'000'000'000;
  record.name = "Ana \"A\"";
  record.codes = {"X1", "Y2"};
  record.parts = {{Kind::GEM, 3}};
  const std::string text = engine::RecordToJson(record);
  EXPECT_EQ(text, R"({"id":7,"time":1700000000000,"seen":false,"name":"Ana \"A\"","marks":null,"codes":["X1","Y2"],)"
                  R"("parts":[{"kind":1,"amount":3}],"main":{"kind":-10,"amount":0}})");
  for (RecordReading reading : {RecordReading::Strict, RecordReading::Lenient}) {
    Record back;
    // Both optionals start filled, so reading has to overwrite the name and, for the null in the
    // text, empty the marks; a reader that skipped null would write [1] back.
    back.name = "stale";
    back.marks = std::vector<int32_t>{1};
    std::vector<std::string> errors;
    ASSERT_TRUE(engine::RecordFromJson(text, "r", back, errors, reading)) << errors.front();
    EXPECT_EQ(engine::RecordToJson(back), text);
  }
  EXPECT_EQ(engine::RecordToJson(std::vector<Part>{{Kind::GOLD, 1}}), R"([{"kind":0,"amount":1}])");
}

TEST(JsonRecord, StrictReadingNamesEveryFieldThatDoesNotFit) {
  struct Case {
    const char* text;
    const char* error;
  };
  // Just the first error is compared. The text with only an id lacks seven fields, and time is
  // named because it comes next in Describe. The path starts with the name given to the reader and
  // adds fields and list indexes, as in save.parts[0].kind.
  const Case cases[] = {
      {R"({"id":1})", "save.time: missing field"},
      {R"({"id":1,"time":0,"seen":false,"name":null,"marks":null,"codes":[],"parts":[],"main":{"kind":0,"amount":1},)"
       R"("extra":1})",
       "save.extra: unknown field"},
      {R"({"id":"1","time":0,"seen":false,"name":null,"marks":null,"codes":[],"parts":[],"main":{"kind":0,"amount":1}})",
       "save.id: expected a whole number"},
      {R"({"id":1,"time":0,"seen":false,"name":null,"marks":null,"codes":[],"parts":[{"kind":5,"amount":1}],)"
       R"("main":{"kind":0,"amount":1}})",
       "save.parts[0].kind: expected a member of Kind"},
      {R"({"id":1,"time":0,"seen":false,"name":null,"marks":null,"codes":[],"parts":[],"main":{"kind":0}})",
       "save.main.amount: missing field"},
      {"[1]", "save: expected an object"},
  };
  for (const Case& item : cases) {
    SCOPED_TRACE(item.text);
    Record record;
    std::vector<std::string> errors;
    EXPECT_FALSE(engine::RecordFromJson(item.text, "save", record, errors, RecordReading::Strict));
    ASSERT_FALSE(errors.empty());
    EXPECT_EQ(errors.front(), item.error);
  }
}

TEST(JsonRecord, LenientReadingTakesWhatFitsAndKeepsDefaultsForTheRest) {
  Record record;
  std::vector<std::string> errors;
  // Here marks and parts are strings that hold JSON themselves, and they are read as the lists
  // inside. In parts, the 7 is not a record and is dropped, which leaves two entries.
  ASSERT_TRUE(engine::RecordFromJson(
      R"({"id":"42","time":"-5","seen":"yes","name":3,"marks":"[1,2]","codes":["A",3,null,"B"],)"
      R"("parts":"[{\"kind\":2,\"amount\":\"4\"},7,{\"kind\":\"GOLD\",\"amount\":1.5}]","main":null,"new":{}})",
      "server", record, errors, RecordReading::Lenient));
  // Misfits and the unknown field "new" are passed over without a message.
  EXPECT_TRUE(errors.empty());
  EXPECT_EQ(record.id, 42);
  EXPECT_EQ(record.time, -5);
  EXPECT_FALSE(record.seen);
  EXPECT_FALSE(record.name);
  EXPECT_EQ(record.marks, (std::vector<int32_t>{1, 2}));
  EXPECT_EQ(record.codes, (std::vector<std::string>{"A", "B"}));
  // A kind of a later build is kept as its number; an amount that is not whole keeps its default.
  ASSERT_EQ(record.parts.size(), 2u);
  EXPECT_EQ(static_cast<int>(record.parts[0].kind), 2);
  EXPECT_EQ(record.parts[0].amount, 4);
  EXPECT_EQ(record.parts[1].kind, Kind::GOLD);
  EXPECT_EQ(record.parts[1].amount, 0);
  // A null for a nested record leaves its defaults in place.
  EXPECT_EQ(record.main.kind, Kind::NONE);

  Record missing;
  EXPECT_TRUE(engine::RecordFromJson("{}", missing));
  EXPECT_EQ(missing.id, 7);
  // At the top level a string isn't unwrapped as marks and parts were: the quoted "{}" is refused,
  // like an array where a record is wanted.
  for (const char* refused : {"", "not json", "[]", "\"{}\""}) EXPECT_FALSE(engine::RecordFromJson(refused, missing));
  std::vector<Part> list;
  EXPECT_FALSE(engine::RecordFromJson("{}", list));
  // The "x" is dropped and the rest of the list is kept, so one entry remains.
  EXPECT_TRUE(engine::RecordFromJson(R"([{"kind":1},"x"])", list));
  EXPECT_EQ(list.size(), 1u);
}

}  // namespace
