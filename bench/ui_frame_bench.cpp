// The interface's cost per frame: a shop screen of buttons with labels and a 1000-row looping
// list, laid out and painted in the steady state; and laying out one paragraph of text.

#include <benchmark/benchmark.h>

#include <string>

#include "engine/core/scene.h"
#include "engine/text/text_layout.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/image.h"
#include "engine/ui/layout_group.h"
#include "engine/ui/loop_scroll_list.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/scroll_rect.h"
#include "engine/ui/selectable.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_system.h"

namespace engine {
namespace {

// Counts what it is asked to draw and draws nothing.
class CountingPainter : public UiPainter {
 public:
  void DrawSprite(const UiSpriteDraw&) override { ++draws; }
  // Text counts one draw per glyph quad, whereas a sprite counts one in all, so the total follows
  // the length of the text.
  void DrawGlyphs(const UiGlyphDraw& glyphs) override { draws += glyphs.quads.size(); }
  void PushClip(const UiRect&) override {}
  void PopClip() override {}
  void UploadGlyphPage(const UiGlyphPageImage&) override {}
  // Grows over the whole run and is never reset; the bench divides it by the iterations.
  size_t draws = 0;
};

Object* Box(Scene& scene, Object* parent, glm::vec2 size) {
  Object* o = scene.CreateObject("Box", parent);
  o->AddComponent<RectTransform>()->SetSizeDelta(size);
  o->AddComponent<Image>()->sprite = "ui/tile";
  return o;
}

void BM_ShopScreenFrame(benchmark::State& state) {
  Scene scene;
  UiSystem& ui = scene.System<UiSystem>();
  Object* root = scene.CreateObject("Canvas");
  root->AddComponent<Canvas>();
  Object* grid = Box(scene, root, {1200.0f, 600.0f});
  auto* layout = grid->AddComponent<GridLayoutGroup>();
  // Six cells and five gaps take 1130 of the 1200 width, and four such rows take 510 of the 600
  // height, so the 24 tiles fit the box.
  layout->cellSize = {180.0f, 120.0f};
  layout->spacing = {10.0f, 10.0f};
  for (int i = 0; i < 24; ++i) {
    Object* tile = Box(scene, grid, {1.0f, 1.0f});
    tile->AddComponent<Button>();
    Object* label = scene.CreateObject("Label", tile);
    label->AddComponent<RectTransform>()->Stretch();
    auto* text = label->AddComponent<Text>();
    // Accented letters and a colour tag make the label exercise multi-byte text and markup, not
    // just plain ASCII.
    text->text = "Xe tăng " + std::to_string(i + 1) + " <color=#FFE04F>1.500</color>";
    text->fontSize = 28.0f;
    text->outlineWidth = 2.0f;
    text->overflow = TextOverflow::Shrink;
  }
  Object* area = Box(scene, root, {400.0f, 600.0f});
  area->AddComponent<RectMask>();
  auto* scroll = area->AddComponent<ScrollRect>();
  Object* content = scene.CreateObject("Content", area);
  auto* contentRect = content->AddComponent<RectTransform>();
  // Anchored along the top edge with the pivot at the top, so the anchored y is the scroll offset
  // that the timed loop advances.
  contentRect->SetAnchors({0.0f, 1.0f}, {1.0f, 1.0f});
  contentRect->SetPivot({0.5f, 1.0f});
  scroll->content = contentRect;
  Object* row = Box(scene, content, {380.0f, 80.0f});
  Object* name = scene.CreateObject("Name", row);
  name->AddComponent<RectTransform>()->Stretch();
  name->AddComponent<Text>();
  // This row is only the pattern for the list's items, so it is switched off to keep it from
  // showing as a row itself.
  row->SetActive(false);
  auto* list = area->AddComponent<LoopScrollList>();
  list->itemTemplate = row->GetComponent<RectTransform>();
  // Binding finds the label by its object name, so "Name" here must match the child created above.
  // Indices start at 0 and the shown numbers at 1.
  list->onBind.AddListener(*list, [](int index, Object& item) {
    item.Find("Name")->GetComponent<Text>()->SetText("Người chơi " + std::to_string(index + 1));
  });
  // Comes after the template and the listener are set, so that both are in place once there are
  // rows to make and fill.
  list->SetItemCount(1000);
  // Lets first-time set-up happen outside the timed loop.
  for (int i = 0; i < 3; ++i) scene.Tick();
  CountingPainter painter;
  for (auto _ : state) {
    ui.Layout();
    ui.Paint(painter);
    // Moves the list for the next frame. At 7 units a frame, an 80-unit row passes in about 11.4
    // frames, so the run mixes frames that bring in a new row with frames that only shift the
    // existing ones.
    contentRect->SetAnchoredPositionY(contentRect->AnchoredPosition().y + 7.0f);
  }
  state.counters["draws/frame"] = static_cast<double>(painter.draws) / static_cast<double>(state.iterations());
  // Shows how many row objects stand in for the 1000 items.
  state.counters["rows made"] = list->CreatedCount();
}
BENCHMARK(BM_ShopScreenFrame);

void BM_LayoutParagraph(benchmark::State& state) {
  TextStyle style;
  style.size = 30.0f;
  // Argument 0 lays the paragraph out with Overflow and 1 with Shrink, so the two results show
  // what shrinking adds.
  style.overflow = state.range(0) ? TextOverflow::Shrink : TextOverflow::Overflow;
  const std::string text =
      "Nâng cấp xe tăng của bạn để mở khóa <color=#46E4FF>vũ khí mới</color>. ¡Cada victoria te acerca a la "
      "cima de la clasificación!";
  for (auto _ : state) benchmark::DoNotOptimize(TextLayout::Layout(text, style, {420.0f, 120.0f}));
}
BENCHMARK(BM_LayoutParagraph)->Arg(0)->Arg(1);

}  // namespace
}  // namespace engine
