// JSON from outside may nest only so deep: copying or writing out a value recurses once a level.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/json_fields.h"

namespace {

// Puts all openers before all closers, so Nested(2) is "[[]]" and the deepest point is exactly
// depth levels. The depth must not be negative: the cast would make it a huge length.
std::string Nested(int depth, char open = '[', char close = ']') {
  return std::string(static_cast<size_t>(depth), open) + std::string(static_cast<size_t>(depth), close);
}

TEST(JsonDepth, OnlyArraysAndObjectsOutsideStringsCount) {
  struct Case {
    const char* name;
    std::string text;
    bool within;
  };
  // The cases count nesting and don't ask for valid JSON: 500 closers alone pass. After the
  // escaped quote the four brackets are still text, so that case is one level deep.
  const Case cases[] = {
      {"flat", R"({"a": [1, 2], "b": {"c": 3}})", true},
      {"at the limit", Nested(engine::kMostJsonDepth), true},
      {"one past it", Nested(engine::kMostJsonDepth + 1), false},
      {"objects count too", Nested(engine::kMostJsonDepth + 1, '{', '}'), false},
      {"brackets in a string", "\"" + Nested(engine::kMostJsonDepth + 1) + "\"", true},
      {"an escaped quote keeps the string open", R"(["\"[[[[", "x"])", true},
      {"closers alone", std::string(500, ']'), true},
      {"a string nested in a deep text", std::string(engine::kMostJsonDepth + 1, '[') + "\"]\"", false},
  };
  for (const Case& item : cases) {
    SCOPED_TRACE(item.name);
    EXPECT_EQ(engine::JsonNestsAtMost(item.text), item.within);
  }
}

struct Row {
  std::vector<int> values;
  void Describe(engine::Fields& fields) { fields("values", values); }
};

TEST(JsonDepth, ARecordReaderRefusesDeepTextAndSaysSo) {
  Row row;
  engine::detail::StructSlotFor<Row> slot(row);
  std::vector<std::string> errors;
  // The object adds one more level around the 200000 arrays. Recursing once a level over this text
  // could exhaust the stack, so the refusal has to come before any such walk.
  const std::string deep = "{\"values\": " + Nested(200000) + "}";
  EXPECT_FALSE(engine::ReadJsonFields(deep, "remote", slot, errors, engine::UnknownFields::Skip));
  ASSERT_EQ(errors.size(), 1u);
  EXPECT_NE(errors[0].find("remote: nested deeper"), std::string::npos) << errors[0];
}

}  // namespace
