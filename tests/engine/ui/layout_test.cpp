/*
 * Builds small trees of boxes, runs a layout pass over them and compares the resulting rectangles
 * with numbers worked out by hand. The first tests cover columns, rows, grids, a size fitter and a
 * row copied from an inactive template; these call ui.Layout() directly. The looping-list tests
 * call scene.Tick() instead, because there pointer input, scrolling and the choice of shown rows
 * must also be carried out before anything is read. Fields are set and children added before the
 * pass, and positions are read after it.
 */
#include "engine/core/template.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/layout_group.h"
#include "engine/ui/loop_scroll_list.h"
#include "engine/ui/scroll_rect.h"
#include "ui_fixture.h"

namespace engine {
namespace {

using testing::UiFixture;

class LayoutTest : public UiFixture {
 protected:
  /// Top-left corner of a child in its parent's rectangle, y measured down from the top.
  glm::vec2 TopLeftIn(const Object* child) {
    // The child's rectangle is relative to its own pivot, so adding LocalPosition moves its left
    // and top edges into the parent's space, where y points up. Subtracting from the parent's top
    // edge turns y downwards: in a parent spanning -150..150 by -250..250, a corner at (-140, 220)
    // gives (10, 30). Scale and rotation are not taken into account.
    const auto* rect = child->GetComponent<RectTransform>();
    const auto* parent = child->Parent()->GetComponent<RectTransform>();
    const glm::vec2 local = glm::vec2(child->LocalPosition()) + glm::vec2(rect->Rect().x, rect->Rect().Max().y);
    return {local.x - parent->Rect().x, parent->Rect().Max().y - local.y};
  }
};

TEST_F(LayoutTest, ColumnsAndRowsPlaceChildrenInSiblingOrder) {
  Object* column = Box("Column", nullptr, {0.0f, 0.0f}, {300.0f, 500.0f}, false);
  auto* vertical = column->AddComponent<VerticalLayoutGroup>();
  // The order is left, right, top, bottom: the rows below start 10 in and 30 down, and lose 10 +
  // 20 of width.
  vertical->padding = {10.0f, 20.0f, 30.0f, 0.0f};
  vertical->spacing = 5.0f;
  vertical->controlChildWidth = true;
  vertical->childAlignment = TextAlign::UpperLeft;
  std::vector<Object*> rows;
  // The position 99, 99 and the width 10 are deliberately unlike the expected result, so a row the
  // group failed to place or widen would show up.
  for (float height : {40.0f, 60.0f, 50.0f}) rows.push_back(Box("Row", column, {99.0f, 99.0f}, {10.0f, height}));
  Object* hidden = Box("Hidden", column, {0.0f, 0.0f}, {10.0f, 70.0f});
  hidden->SetActive(false);
  // Index 1 puts the inactive box between the first two rows. If it took up room, the second row
  // would start at 150 instead of 75.
  hidden->SetSiblingIndex(1);

  Object* row = Box("Row", nullptr, {0.0f, 0.0f}, {600.0f, 100.0f}, false);
  auto* horizontal = row->AddComponent<HorizontalLayoutGroup>();
  horizontal->spacing = 10.0f;
  horizontal->childAlignment = TextAlign::MiddleCenter;
  std::vector<Object*> cells;
  for (float width : {100.0f, 50.0f, 150.0f}) cells.push_back(Box("Cell", row, {0.0f, 0.0f}, {width, 40.0f}));
  ui.Layout();

  const glm::vec2 expectedRows[] = {{10.0f, 30.0f}, {10.0f, 75.0f}, {10.0f, 140.0f}};
  // Each top is the previous top plus that row's height and the spacing: 30, then 30 + 40 + 5 =
  // 75, then 75 + 60 + 5 = 140.
  for (size_t i = 0; i < rows.size(); ++i) {
    SCOPED_TRACE(i);
    EXPECT_NEAR(TopLeftIn(rows[i]).x, expectedRows[i].x, 0.01f);
    EXPECT_NEAR(TopLeftIn(rows[i]).y, expectedRows[i].y, 0.01f);
    EXPECT_NEAR(rows[i]->GetComponent<RectTransform>()->Size().x, 300.0f - 30.0f, 0.01f);
  }
  // 320 of content centred in 600: starting 140 in; 40 tall centred in 100.
  const float expectedCells[] = {140.0f, 250.0f, 310.0f};
  for (size_t i = 0; i < cells.size(); ++i) {
    EXPECT_NEAR(TopLeftIn(cells[i]).x, expectedCells[i], 0.01f);
    EXPECT_NEAR(TopLeftIn(cells[i]).y, 30.0f, 0.01f);
  }
  // Three active rows have two gaps, which makes 190; the hidden box adds neither its height nor a
  // gap.
  EXPECT_NEAR(vertical->PreferredSize().y, 30.0f + 40.0f + 60.0f + 50.0f + 2.0f * 5.0f, 0.01f);
}

TEST_F(LayoutTest, GridCellsFillRowsByWidthOrByColumnCount) {
  Object* grid = Box("Grid", nullptr, {0.0f, 0.0f}, {540.0f, 400.0f}, false);
  auto* layout = grid->AddComponent<GridLayoutGroup>();
  layout->cellSize = {100.0f, 80.0f};
  layout->spacing = {10.0f, 20.0f};
  layout->padding = {5.0f, 0.0f, 7.0f, 0.0f};
  std::vector<Object*> cells;
  for (int i = 0; i < 7; ++i) cells.push_back(Box("Cell" + std::to_string(i), grid, {0.0f, 0.0f}, {1.0f, 1.0f}));
  const struct {
    GridConstraint constraint;
    int count;
    int columns;
  } cases[] = {
      {GridConstraint::Flexible, 0, 4},  // (540 - 5 + 10) / 110 = 4.95
      {GridConstraint::FixedColumnCount, 3, 3},
      {GridConstraint::FixedRowCount, 2, 4},
  };
  // The same seven cells are laid out again for each case, so a pass must replace the positions
  // left by the one before. Two fixed rows need 7 / 2 rounded up, 4 columns.
  for (const auto& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.constraint));
    layout->constraint = c.constraint;
    layout->constraintCount = c.count;
    ui.Layout();
    for (int i = 0; i < 7; ++i) {
      // Cells fill a row before starting the next, in steps of cell size plus spacing: 110 across
      // and 100 down. With 3 columns, cell 4 is in column 1 of row 1, at (115, 107).
      const glm::vec2 expected(5.0f + 110.0f * static_cast<float>(i % c.columns),
                               7.0f + 100.0f * static_cast<float>(i / c.columns));
      EXPECT_NEAR(TopLeftIn(cells[static_cast<size_t>(i)]).x, expected.x, 0.01f) << i;
      EXPECT_NEAR(TopLeftIn(cells[static_cast<size_t>(i)]).y, expected.y, 0.01f) << i;
      EXPECT_EQ(cells[static_cast<size_t>(i)]->GetComponent<RectTransform>()->Size(), glm::vec2(100.0f, 80.0f));
    }
  }
}

TEST_F(LayoutTest, AFitterSizesToTextAndToALayoutOfTexts) {
  Object* label = Box("Label", nullptr, {0.0f, 0.0f}, {10.0f, 10.0f}, false);
  auto* text = label->AddComponent<Text>();
  text->text = "Garage";
  text->fontSize = 40.0f;
  text->wrap = false;
  auto* fitter = label->AddComponent<ContentSizeFitter>();
  fitter->horizontalFit = SizeFitMode::PreferredSize;
  fitter->verticalFit = SizeFitMode::PreferredSize;
  ui.Layout();
  const glm::vec2 preferred = text->PreferredSize(0.0f);
  // Guards the equality that follows, which would also hold if the text measured as nothing and
  // the label shrank to match.
  EXPECT_GT(preferred.x, 40.0f);
  EXPECT_EQ(label->GetComponent<RectTransform>()->Size(), preferred);
  EXPECT_TRUE(text->TextFits());

  // A column of wrapped texts that grows with its content.
  Object* column = Box("Column", nullptr, {0.0f, 0.0f}, {300.0f, 10.0f}, false);
  auto* group = column->AddComponent<VerticalLayoutGroup>();
  // The group sets the width, the width decides where a text wraps, and the wrapping decides the
  // height that the group and then the fitter need.
  group->controlChildWidth = group->controlChildHeight = true;
  group->spacing = 10.0f;
  column->AddComponent<ContentSizeFitter>()->verticalFit = SizeFitMode::PreferredSize;
  std::vector<Text*> lines;
  for (const char* words : {"Mejora tu tanque", "Nâng cấp xe tăng của bạn ngay bây giờ để chiến thắng"}) {
    Object* line = Box("Line", column, {0.0f, 0.0f}, {10.0f, 10.0f}, false);
    auto* t = line->AddComponent<Text>();
    t->text = words;
    t->fontSize = 30.0f;
    lines.push_back(t);
  }
  // Two passes, because a wrapped text's height depends on its width and the lines start only 10
  // wide; the second pass begins with the widths set by the first.
  ui.Layout();
  ui.Layout();
  const float h0 = lines[0]->Rect()->Size().y;
  const float h1 = lines[1]->Rect()->Size().y;
  // The factor is a little under 2 because two lines of text need not be exactly twice as tall as
  // one.
  EXPECT_GT(h1, h0 * 1.9f) << "the long line wraps";
  EXPECT_NEAR(column->GetComponent<RectTransform>()->Size().y, h0 + h1 + 10.0f, 0.01f);
  for (const Text* t : lines) EXPECT_TRUE(t->TextFits());
}

TEST_F(LayoutTest, ACopyOfAnInactiveTemplateRowKeepsItsSizeInAColumn) {
  Object* column = Box("Column", nullptr, {0.0f, 0.0f}, {300.0f, 500.0f}, false);
  column->AddComponent<VerticalLayoutGroup>()->childAlignment = TextAlign::UpperCenter;
  std::vector<std::string> errors;
  auto row = Template::Parse(R"({"active": false, "RectTransform": {"sizeDelta": [200, 40]}})", "Row", errors);
  // Stops the test before the null result could be dereferenced; the error text is read only when
  // the check fails.
  ASSERT_TRUE(row) << errors.front();
  Object* copy = Instantiate(*row, column);
  // The copy starts inactive like its template, so it has to be switched on before the layout
  // pass. The group does not control child sizes here, so 200 by 40 must survive unchanged.
  copy->SetActive(true);
  ui.Layout();
  EXPECT_EQ(copy->GetComponent<RectTransform>()->Size(), glm::vec2(200.0f, 40.0f));
}

// A vertical list of 1000 rows in a view 400 tall. Rows are 90 tall with 10 between them after 5
// of padding, so row i starts at 5 + 100 * i from the top of the content.
class LoopListTest : public UiFixture {
 protected:
  LoopListTest() {
    Object* area = Box("Ranks", nullptr, {0.0f, 0.0f}, {500.0f, 400.0f});
    area->AddComponent<RectMask>();
    scroll = area->AddComponent<ScrollRect>();
    scroll->inertia = false;
    Object* content = Box("Content", area, {0.0f, 0.0f}, {0.0f, 0.0f}, false);
    auto* contentRect = content->GetComponent<RectTransform>();
    // Stretched across the view and hung from its top edge, so the content grows downwards and its
    // anchored y equals the distance scrolled. Its height starts at 0 and comes from the list.
    contentRect->SetAnchors({0.0f, 1.0f}, {1.0f, 1.0f});
    contentRect->SetPivot({0.5f, 1.0f});
    contentRect->SetSizeDelta({0.0f, 0.0f});
    scroll->content = contentRect;
    Object* row = Box("Row", content, {0.0f, 0.0f}, {0.0f, 90.0f});
    row->GetComponent<RectTransform>()->SetAnchors({0.0f, 0.5f}, {1.0f, 0.5f});
    Object* label = Box("Label", row, {0.0f, 0.0f}, {400.0f, 80.0f}, false);
    label->AddComponent<Text>();
    // The template stays inactive so that it is not itself drawn as a row; the text count in the
    // test below relies on this.
    row->SetActive(false);
    list = area->AddComponent<LoopScrollList>();
    list->itemTemplate = row->GetComponent<RectTransform>();
    list->spacing = 10.0f;
    list->padding.top = 5.0f;
    // A reused row still carries the text of its former index, so binding must write the label
    // again. The listener is added before the item count is set so that no binding goes
    // unrecorded.
    list->onBind.AddListener(*list, [this](int index, Object& item) {
      bound.push_back(index);
      item.Find("Label")->GetComponent<Text>()->SetText("Player " + std::to_string(index + 1));
    });
    list->SetItemCount(1000);
  }

  std::vector<int> ShownIndices() const {
    std::vector<int> indices;
    for (auto& [index, item] : list->ShownItems()) indices.push_back(index);
    return indices;
  }

  ScrollRect* scroll = nullptr;
  LoopScrollList* list = nullptr;
  std::vector<int> bound;
};

TEST_F(LoopListTest, AThousandRowsCostOnlyTheVisibleOnes) {
  scene.Tick();
  // 400 tall view, rows 90 + 10: rows 0..3 reach into it (row 3 starts at 305).
  EXPECT_EQ(ShownIndices(), (std::vector<int>{0, 1, 2, 3}));
  EXPECT_EQ(list->CreatedCount(), 4);
  // The content has its full height of 99995 although four rows exist, which gives the scroll area
  // its true range.
  EXPECT_NEAR(scroll->content->Size().y, 5.0f + 1000.0f * 90.0f + 999.0f * 10.0f, 0.01f);
  const auto texts = ui.VisibleTexts();
  ASSERT_EQ(texts.size(), 4u);
  EXPECT_EQ(texts[0].second, "Player 1");

  // Drag the list up by 1000: rows 10..14 show, on the same four or five objects.
  bound.clear();
  const glm::vec2 at = CentreOf(&scroll->Obj());
  Down(1, at);
  // The first move starts the drag and the content follows from there, so the second scrolls it by
  // 1020 - 20 = 1000. With inertia off it stays there after the release.
  Move(1, at + glm::vec2(0.0f, -20.0f));
  Move(1, at + glm::vec2(0.0f, -1020.0f));
  Up(1, at + glm::vec2(0.0f, -1020.0f));
  scene.Tick();
  EXPECT_NEAR(scroll->content->AnchoredPosition().y, 1000.0f, 0.01f);
  // The view now covers 1000 to 1400. Row 9 ends at 995 but still counts through its spacing, up
  // to 1005; row 14 would start at 1405.
  EXPECT_EQ(ShownIndices(), (std::vector<int>{9, 10, 11, 12, 13}));
  EXPECT_LE(list->CreatedCount(), 5);
  // Rows may be rebound in any order, so they are sorted first. The exact match then also shows
  // that none was bound twice.
  std::sort(bound.begin(), bound.end());
  EXPECT_EQ(bound, (std::vector<int>{9, 10, 11, 12, 13}));
  for (auto& [index, item] : list->ShownItems()) {
    EXPECT_EQ(item->Find("Label")->GetComponent<Text>()->GetText(), "Player " + std::to_string(index + 1));
    // Each row sits at its own place in the content.
    const float top = -(glm::vec2(item->LocalPosition()).y + item->GetComponent<RectTransform>()->Rect().Max().y);
    // The content's pivot is on its top edge, so the negated y is the distance down from there:
    // 905 for row 9.
    EXPECT_NEAR(top, 5.0f + 100.0f * static_cast<float>(index), 0.01f);
  }

  // Far down and back: still no new objects; a new count rebinds what shows.
  list->ScrollToIndex(990);
  scene.Tick();
  EXPECT_EQ(ShownIndices().front(), 990);
  EXPECT_LE(list->CreatedCount(), 5);
  bound.clear();
  // Cleared just before, the record shows that a new count binds rows again even where their index
  // stays the same.
  list->SetItemCount(995);
  scene.Tick();
  EXPECT_EQ(ShownIndices().back(), 994);
  EXPECT_FALSE(bound.empty());
}

TEST_F(LayoutTest, AHorizontalLoopingListScrollsLeftToRight) {
  Object* area = Box("Tanks", nullptr, {0.0f, 0.0f}, {700.0f, 200.0f});
  auto* scroll = area->AddComponent<ScrollRect>();
  scroll->horizontal = true;
  scroll->vertical = false;
  scroll->inertia = false;
  Object* content = Box("Content", area, {0.0f, 0.0f}, {0.0f, 0.0f}, false);
  auto* contentRect = content->GetComponent<RectTransform>();
  // The sideways counterpart of the vertical setup: anchored to the left edge with the pivot
  // there, so the width set by the list extends to the right.
  contentRect->SetAnchors({0.0f, 0.0f}, {0.0f, 1.0f});
  contentRect->SetPivot({0.0f, 0.5f});
  scroll->content = contentRect;
  Object* card = Box("Card", content, {0.0f, 0.0f}, {160.0f, 0.0f});
  card->GetComponent<RectTransform>()->SetAnchors({0.0f, 0.0f}, {0.0f, 1.0f});
  card->SetActive(false);
  auto* list = area->AddComponent<LoopScrollList>();
  list->vertical = false;
  list->itemTemplate = card->GetComponent<RectTransform>();
  list->spacing = 20.0f;
  list->padding.left = 10.0f;
  list->SetItemCount(17);
  scene.Tick();
  std::vector<int> shown;
  for (auto& [index, item] : list->ShownItems()) shown.push_back(index);
  EXPECT_EQ(shown, (std::vector<int>{0, 1, 2, 3}));  // cards at 10, 190, 370, 550 in a view 700 wide
  EXPECT_NEAR(contentRect->Size().x, 10.0f + 17.0f * 160.0f + 16.0f * 20.0f, 0.01f);
  // Card 5 starts at 10 + 5 * 180 = 910, so the view covers 910 to 1610. Card 4 ends at 890, card
  // 8 starts at 1450 and card 9 would start at 1630.
  list->ScrollToIndex(5);
  scene.Tick();
  shown.clear();
  for (auto& [index, item] : list->ShownItems()) {
    shown.push_back(index);
    // Measured within the content, so scrolling does not change a card's expected place.
    EXPECT_NEAR(TopLeftIn(item).x, 10.0f + 180.0f * static_cast<float>(index), 0.01f);
  }
  EXPECT_EQ(shown, (std::vector<int>{5, 6, 7, 8}));
  // The view's left edge is at the fifth card's.
  EXPECT_NEAR(CentreOf(area).x - 350.0f, CentreOf(list->ShownItems().front().second).x - 80.0f, 0.01f);
}

}  // namespace
}  // namespace engine
