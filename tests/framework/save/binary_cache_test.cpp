/*
 * Checks that records survive a round trip through binary cache files and plain JSON files, and
 * how bad input is told from good. A small record supplies its own JSON conversion, and S_BinaryU
 * wraps that text in a binary stream while S_JsonU stores it bare. Each fixture test works in its
 * own temporary data folder, so file names can repeat and folder listings are exact.
 */
#include "framework/save/binary_cache.h"

#include <gtest/gtest.h>

#include "engine/base/log.h"
#include "engine/storage/binary_string.h"
#include "engine/storage/files.h"
#include "framework/master_helper.h"
#include "framework/save/json_file.h"
#include "framework/save/json_members.h"
#include "temp_data_folder.h"

namespace {

using Master::SaveLoad::S_BinaryU;
using Master::SaveLoad::S_JsonU;

struct Note {
  std::string text;
  int count = 0;

  std::string ToJsonText() const {
    // Members are written in this order, text before count, and the exact texts compared below
    // depend on it.
    return Master::SaveLoad::DumpCompact(Master::SaveLoad::Json{{"text", text}, {"count", count}});
  }
  // Text that is not a JSON object is refused. A member of the wrong type is passed over and keeps
  // its value, so "count":"many" leaves count at 0.
  bool FromJsonText(std::string_view json) {
    auto object = Master::SaveLoad::ParseJsonObject(json);
    if (!object) return false;
    Master::SaveLoad::ReadMember(*object, "text", text);
    Master::SaveLoad::ReadMember(*object, "count", count);
    return true;
  }
};

// A note whose JSON text is exactly `length` bytes: {"text":"…","count":0} holds 21 bytes besides the text.
Note NoteOfJsonLength(size_t length) { return Note{std::string(length - 21, 'x'), 0}; }

class CacheFileTest : public ::testing::Test {
 protected:
  TempDataFolder folder;
  // A file that cannot be read gives an empty string here, the same as an empty file.
  std::string Bytes(const char* name) { return engine::ReadFile(folder.path / name).value_or(""); }
};

TEST_F(CacheFileTest, LengthFieldGrowsAtOneHundredAndTwentyEightBytes) {
  ASSERT_TRUE(S_BinaryU::SaveClassData(NoteOfJsonLength(127), "a.cache"));
  std::string bytes = Bytes("a.cache");
  // The length stands at offset 22, after a fixed head. 127 fits in seven bits, so it takes one
  // byte, and the file is 23 bytes, the text and one end byte. The text member holds 127 - 21 =
  // 106 characters.
  EXPECT_EQ(static_cast<uint8_t>(bytes[22]), 0x7F);
  EXPECT_EQ(bytes.size(), 23u + 127u + 1u);
  EXPECT_EQ(S_BinaryU::LoadClassData<Note>("a.cache")->text, std::string(106, 'x'));

  ASSERT_TRUE(S_BinaryU::SaveClassData(NoteOfJsonLength(128), "a.cache"));
  bytes = Bytes("a.cache");
  // From 128 on the length needs a second byte: 0x80 carries seven zero bits and the mark that
  // more follows, and 0x01 adds 1 * 128.
  EXPECT_EQ(static_cast<uint8_t>(bytes[22]), 0x80);
  EXPECT_EQ(static_cast<uint8_t>(bytes[23]), 0x01);
  EXPECT_EQ(S_BinaryU::LoadClassData<Note>("a.cache")->text, std::string(107, 'x'));
}

TEST_F(CacheFileTest, SavingOverALongerFileLeavesNoTraceAndNoTemporary) {
  ASSERT_TRUE(S_BinaryU::SaveClassData(Note{std::string(500, 'o'), 1}, "b.cache"));
  ASSERT_TRUE(S_BinaryU::SaveClassData(Note{"new", 2}, "b.cache"));
  // Comparing the whole file shows that no tail of the 500-character text remains; the listing
  // shows that no helper file stays beside it.
  EXPECT_EQ(Bytes("b.cache"), engine::EncodeBinaryString(R"({"text":"new","count":2})"));
  EXPECT_EQ(engine::ListFolder(folder.path), std::vector<std::string>{"b.cache"});
}

TEST_F(CacheFileTest, MissingFileIsNullWithoutALogLine) {
  EXPECT_FALSE(S_BinaryU::LoadClassData<Note>("none.cache"));
  EXPECT_EQ(engine::Log::WarnCount(), 0);
}

TEST_F(CacheFileTest, DamagedFilesCountAsMissingAndCanBeWrittenAgain) {
  std::string good = engine::EncodeBinaryString(R"({"text":"t","count":3})");
  // The good stream has 23 bytes before its 22 bytes of text, so the cut at 24 leaves a single
  // text byte. The cases cover a broken frame, a sound frame around wrong text, and surplus bytes.
  const std::string damaged[] = {
      good.substr(0, good.size() - 1),                // cut before the end record
      good.substr(0, 24),                             // cut inside the text
      "{\"text\":\"t\"}",                             // foreign content: bare JSON
      engine::EncodeBinaryString("not json at all"),  // a sound stream of other text
      engine::EncodeBinaryString("[1,2,3]"),          // JSON that is not the record
      good + "trailing",                              // bytes after the end
  };
  for (const std::string& bytes : damaged) {
    ASSERT_TRUE(engine::WriteFileAtomic(folder.path / "c.cache", bytes));
    EXPECT_FALSE(S_BinaryU::LoadClassData<Note>("c.cache")) << bytes;
  }
  // Damage leaves a warning, unlike a missing file, though both load as null.
  EXPECT_GT(engine::Log::WarnCount(), 0);
  ASSERT_TRUE(S_BinaryU::SaveClassData(Note{"again", 4}, "c.cache"));
  EXPECT_EQ(S_BinaryU::LoadClassData<Note>("c.cache")->count, 4);
}

// The exact text "{}" reads as no record, while "{ }" with a space is parsed and gives a record
// with default members. A missing list file gives an empty vector, not null.
TEST_F(CacheFileTest, PlainJsonFilesTellAnEmptyRecordFromBlankOne) {
  ASSERT_TRUE(S_JsonU::WriteFile(S_JsonU::GetPath("empty"), "{}"));
  EXPECT_FALSE(S_JsonU::ReadFromJSON<Note>("empty"));
  ASSERT_TRUE(S_JsonU::WriteFile(S_JsonU::GetPath("blank"), "{ }"));
  ASSERT_TRUE(S_JsonU::ReadFromJSON<Note>("blank"));
  EXPECT_EQ(S_JsonU::ReadFromJSON<Note>("blank")->count, 0);
  EXPECT_FALSE(S_JsonU::ReadFromJSON<Note>("missing"));
  EXPECT_TRUE(S_JsonU::ReadListFromJSON<Note>("missing").empty());
  EXPECT_EQ(S_JsonU::GetPath("x"), (folder.path / "x.json").string());
}

TEST_F(CacheFileTest, ListsAreWrappedInItems) {
  ASSERT_TRUE(S_JsonU::Save(std::vector<Note>{{"a", 1}, {"b", 2}}, "list"));
  EXPECT_EQ(S_JsonU::ReadFile(S_JsonU::GetPath("list")),
            R"({"Items":[{"text":"a","count":1},{"text":"b","count":2}]})");
  std::vector<Note> back = S_JsonU::ReadListFromJSON<Note>("list");
  ASSERT_EQ(back.size(), 2u);
  EXPECT_EQ(back[1].text, "b");
  ASSERT_TRUE(S_JsonU::Save(Note{"p", 5}, "pretty", true));
  // Pretty output is recognised by its line break and four-space indent before the first member.
  EXPECT_NE(S_JsonU::ReadFile(S_JsonU::GetPath("pretty")).find("\n    \"text\""), std::string::npos);
}

TEST(MasterHelperJson, BadTextGivesNullAndLogsNothing) {
  using master::helper::MasterHelper;
  EXPECT_FALSE(MasterHelper::JsonDeserialize<Note>(""));
  EXPECT_FALSE(MasterHelper::JsonDeserialize<Note>("{\"text\":"));
  EXPECT_FALSE(MasterHelper::JsonDeserialize<Note>("12"));
  EXPECT_EQ(MasterHelper::JsonDeserialize<Note>(R"({"count":"many","text":"q"})")->count, 0);
  EXPECT_EQ(MasterHelper::JsonSerializeObject(Note{"q", 1}), R"({"text":"q","count":1})");
  EXPECT_EQ(engine::Log::WarnCount() + engine::Log::ErrorCount(), 0);
}

}  // namespace
