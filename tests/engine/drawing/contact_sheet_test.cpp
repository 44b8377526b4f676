// The contact sheet tool as a person runs it: templates in, one PNG out, a framed cell each.

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "drawing_test_support.h"

namespace engine::test {
namespace {

// Must agree with the --cell argument passed below, as the sheet's size and the cell corners are
// worked out from it.
constexpr glm::ivec2 kCell{160, 120};
constexpr int kLabelHeight = 22;  // the tool's strip for the name under each cell

// The build's assets are named before the checked-in ones, and the tool's output goes to a log in
// the temporary folder. The result is the raw status from std::system, so callers only compare it
// with 0.
int RunSheet(const TempDir& dir, const std::string& arguments) {
  const std::filesystem::path tool = BuildRoot() / "tools" / "contact_sheet" / "contact_sheet";
  const std::string command = tool.string() + " --assets " + (BuildRoot() / "assets").string() + " --assets " +
                              SourceAssets().string() + " " + arguments + " > " + (dir.path / "log").string() + " 2>&1";
  return std::system(command.c_str());
}

TEST(ContactSheet, DrawsEachTemplateInACellOfItsOwn) {
  TempDir dir;
  const std::filesystem::path out = dir.path / "sheet.png";
  ASSERT_EQ(RunSheet(dir, "--out " + out.string() + " --cell 160x120 --columns 2 --background 404040 " +
                              "Test/DrawTank Test/DrawExplosion " +
                              (SourceAssets() / "templates" / "Test" / "DrawTurretRig.json").string()),
            0);
  std::string error;
  const std::optional<Image> sheet = Image::Load(out.string(), &error);
  ASSERT_TRUE(sheet) << error;
  EXPECT_EQ(sheet->width, 2 * kCell.x);
  EXPECT_EQ(sheet->height, 2 * kCell.y);
  const Color background = Color::FromBytes(0x40, 0x40, 0x40);
  // Three templates in two columns make two rows, a sheet of 320 by 240. Cell 2 starts at (0,
  // 120), and the fourth cell is left unchecked.
  for (int cell = 0; cell < 3; ++cell) {
    const int left = (cell % 2) * kCell.x;
    const int top = (cell / 2) * kCell.y;
    EXPECT_EQ(sheet->At(left + 1, top + 1), background) << cell;
    int drawn = 0;
    // The label strip is left out, or the name's own pixels would count as a drawing. That leaves
    // 98 rows of 160 pixels.
    for (int y = top; y < top + kCell.y - kLabelHeight; ++y) {
      for (int x = left; x < left + kCell.x; ++x) drawn += !(sheet->At(x, y) == background);
    }
    EXPECT_GT(drawn, 500) << "cell " << cell << " shows nothing";
  }
}

TEST(ContactSheet, FailsOnATemplateThatIsNotThere) {
  TempDir dir;
  EXPECT_NE(RunSheet(dir, "--out " + (dir.path / "sheet.png").string() + " Test/NoSuchThing"), 0);
  // A failed run must leave no picture behind.
  EXPECT_FALSE(std::filesystem::exists(dir.path / "sheet.png"));
}

}  // namespace
}  // namespace engine::test
