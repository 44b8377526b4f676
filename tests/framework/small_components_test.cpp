#include <gtest/gtest.h>

#include "engine/core/scene.h"
#include "framework/ui/page_swiper.h"
#include "framework/ui/small_components.h"

namespace {

class WorldSprite : public SpriteDisplay {
 public:
  void ShowSprite(const std::string& path) override { shown = path; }
  void SetColor(const engine::Color& c) override { color = c; }
  std::string shown;
  engine::Color color{0.0f, 0.0f, 0.0f, 0.0f};
};

// Counts the calls for native size, so a test can see that an empty slot does not ask for one.
class InterfaceImage : public WorldSprite {
 public:
  void SetNativeSize() override { ++nativeSizes; }
  int nativeSizes = 0;
};

// Adds one letter per pass, lower case for calculating and upper case for setting, so that a
// single string shows order and number.
class Layout : public LayoutTarget {
 public:
  void CalculateLayoutInputHorizontal() override { passes += "h"; }
  void CalculateLayoutInputVertical() override { passes += "v"; }
  void SetLayoutVertical() override { passes += "V"; }
  void SetLayoutHorizontal() override { passes += "H"; }
  std::string passes;
};

class ComponentsTest : public ::testing::Test {
 protected:
  ComponentsTest() { scene.MakeCurrent(); }
  engine::Scene scene;
};

TEST_F(ComponentsTest, ImageChangeBoundsTheIndexAndHidesEmptySlots) {
  engine::Object* object = scene.CreateObject("stars");
  auto* world = object->AddComponent<WorldSprite>();
  auto* image = object->AddComponent<InterfaceImage>();
  auto* change = object->AddComponent<ImageChange>();
  change->listSprite = {"s0", "s1", "s2", ""};
  std::vector<int> reported;
  change->changeCallBack = [&](int i) { reported.push_back(i); };
  change->listSprite.pop_back();
  // With the empty slot taken off, the list has three sprites, so index 7 is brought down to 2 and
  // "s2" is shown.
  change->ChangeImage(7);
  EXPECT_EQ(world->shown, "s2");
  change->listSprite.push_back("");
  // An empty path disables the image and reports nothing, which is why the callback list below
  // holds 2 and 1 but no 3.
  change->ChangeImageUI(3, true);
  EXPECT_FALSE(image->Enabled());
  change->ChangeImageUI(1, true);
  EXPECT_TRUE(image->Enabled());
  EXPECT_EQ(image->shown, "s1");
  EXPECT_EQ(image->nativeSizes, 1);
  EXPECT_EQ(reported, (std::vector<int>{2, 1}));
  // The bound works at the upper end alone; a negative index throws.
  EXPECT_THROW(change->ChangeImage(-1), std::out_of_range);
}

TEST_F(ComponentsTest, FadeBlinksUntilStopped) {
  engine::Object* object = scene.CreateObject("blink");
  auto* world = object->AddComponent<WorldSprite>();
  auto* change = object->AddComponent<ImageChange>();
  change->listSprite = {"off", "on"};
  change->Fade();
  // The second sprite appears at once, before the first tick.
  EXPECT_EQ(world->shown, "on");
  for (int i = 0; i < 19; ++i) scene.Tick();  // 0.317 s
  EXPECT_EQ(world->shown, "off");
  change->StopFade();
  for (int i = 0; i < 40; ++i) scene.Tick();
  EXPECT_EQ(world->shown, "off");
}

TEST_F(ComponentsTest, LayoutRefreshRunsTheFourPassesAfterTheDelay) {
  engine::Object* object = scene.CreateObject("list");
  // The object is inactive while the fields are set, so that enabling it later starts the refresh
  // with refreshOnEnable and delay already in place.
  object->SetActive(false);
  auto* layout = object->AddComponent<Layout>();
  auto* refresh = object->AddComponent<RefreshLayoutGroup>();
  refresh->refreshOnEnable = true;
  refresh->delay = 0.1f;
  object->SetActive(true);
  scene.Tick();
  EXPECT_EQ(layout->passes, "");
  // The delay of 0.1 s is about six ticks: after one tick nothing has run, after eleven each pass
  // has run once. The vertical set comes before the horizontal one.
  for (int i = 0; i < 10; ++i) scene.Tick();
  EXPECT_EQ(layout->passes, "hvVH");
}

TEST_F(ComponentsTest, SafeCanvasMovesItsLeftEdgeByTheRightCutOut) {
  CanvasPropertyOverrider::deviceScreenWidth = 2000.0f;
  CanvasPropertyOverrider::deviceSafeArea = {0.0f, 0.0f, 2000.0f, 1000.0f};
  auto* canvas = scene.CreateObject("canvas")->AddComponent<CanvasPropertyOverrider>();
  scene.Tick();
  EXPECT_EQ(canvas->anchorMin, glm::vec2(0.0f, 0.0f));
  CanvasPropertyOverrider::deviceSafeArea.xMax = 1900.0f;
  canvas->UpdateCanvasProperty();
  // The gap at the right is 2000 - 1900 = 100, and 100 / 2000 = 0.05 goes to the left anchor.
  EXPECT_FLOAT_EQ(canvas->anchorMin.x, 0.05f);
  canvas->isSafeCanvas = false;
  CanvasPropertyOverrider::deviceSafeArea.xMax = 1000.0f;
  canvas->UpdateCanvasProperty();
  // An edge at 1000 would give 0.5, but with isSafeCanvas off the update leaves the anchor as it
  // was.
  EXPECT_FLOAT_EQ(canvas->anchorMin.x, 0.05f);
  // The width is static and outlives this test, so it is set back to zero.
  CanvasPropertyOverrider::deviceScreenWidth = 0.0f;
}

TEST_F(ComponentsTest, SwiperPitchIsTheFirstPageLessOneHundred) {
  engine::Object* carousel = scene.CreateObject("carousel");
  engine::Object* content = scene.CreateObject("content", carousel);
  for (int i = 0; i < 3; ++i) scene.CreateObject("page", content);
  for (int i = 0; i < 3; ++i) scene.CreateObject("slot", carousel);
  content->SetLocalPosition(glm::vec2(0.0f, 40.0f));
  auto* swiper = carousel->AddComponent<swipe>();
  swiper->rect.Reset(content);
  swiper->widthOf = [](const engine::Object&) { return 600.0f; };
  swiper->Initialized();
  // The content object and the three slots make four; the pages under content do not count.
  ASSERT_EQ(swiper->pos.size(), 4u);  // one per child of the swiper's own object
  // The pitch is 600 - 100 = 500, so page 2 lies at -2 * 500, and y keeps the content's 40.
  EXPECT_EQ(swiper->pos[2], glm::vec2(-1000.0f, 40.0f));

  std::vector<int> changes;
  swiper->onPageChange = [&](int i) { changes.push_back(i); };
  swiper->SetPage(1);
  EXPECT_EQ(content->LocalPosition().x, -500.0f);
  swiper->ChangePage(2, false);
  // The bound of 100 ticks makes a glide that never arrives fail the test instead of hanging it.
  for (int i = 0; i < 100 && swiper->runIt; ++i) scene.Tick();
  EXPECT_FALSE(swiper->runIt);
  EXPECT_EQ(swiper->currentPage, 2);
  EXPECT_EQ(swiper->btnNumber, -1);
  // SetPage reported page 1; the glide to page 2 changed currentPage without a report.
  EXPECT_EQ(changes, std::vector<int>{1});

  // A forced change keeps holding the page: the glide never ends by itself.
  swiper->ChangePage(0, true);
  // Moving the content by hand imitates an outside push; the held page pulls it back to x = 0.
  content->SetLocalPosition(glm::vec2(-300.0f, 40.0f));
  for (int i = 0; i < 100; ++i) scene.Tick();
  EXPECT_TRUE(swiper->runIt);
  EXPECT_NEAR(content->LocalPosition().x, 0.0f, 0.01f);
}

}  // namespace
