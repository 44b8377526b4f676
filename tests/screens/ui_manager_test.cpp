// The screen manager and the screen base: the cache, the load table, showing, hiding and the
// start-up, over a canvas of probe screens that count their set-ups and showings.

#include "screens/ui_manager.h"

#include <gtest/gtest.h>

#include "engine/base/log.h"
#include "engine/core/component_types.h"
#include "engine/core/object.h"
#include "engine/core/scene.h"
#include "engine/core/template.h"
#include "engine/storage/prefs.h"
#include "engine/ui/selectable.h"
#include "framework/save/temp_data_folder.h"
#include "platform/age_confirm_popup.h"
#include "screens/top_ui.h"
#include "test_assets.h"

// Both overrides call the base first, so the probe behaves like any other screen and only adds its
// two counts. Keeping them apart lets a test tell a showing, which may repeat, from the set-up,
// which may not.
class ProbeScreen : public UIBase {
 public:
  void SetUp() override {
    UIBase::SetUp();
    ++setUps;
  }
  void Show() override {
    UIBase::Show();
    ++shows;
  }
  int setUps = 0;
  int shows = 0;
};
ENGINE_COMPONENT(ProbeScreen);

namespace {

class UIManagerTest : public ::testing::Test {
 protected:
  // The roots have to be set and the scene made current before Start() loads and instantiates the
  // canvas. The preferences are emptied so that an age key left behind cannot hide the question.
  UIManagerTest() {
    engine::Prefs().DeleteAll();
    engine::Assets::SetRoots(test_assets::FixtureRoots());
    scene.MakeCurrent();
  }
  // This body runs while the scene member is still alive. It also removes the age key that a
  // start-up has written.
  ~UIManagerTest() override {
    engine::Assets::SetRoots({});
    engine::Prefs().DeleteAll();
  }
  // A test that needs a stored preference writes it before this call, because the start-up reads
  // it. The single tick gives the home screen the frame in which its set-up runs.
  void Start() {
    canvas = engine::Instantiate(*engine::Assets::Load<engine::Template>("Screens/ProbeCanvas"));
    scene.Tick();
  }
  UIManager& Manager() { return *UIManager::Instance(); }
  ProbeScreen* Probe(UIName id) { return Manager().GetUI<ProbeScreen>(id); }
  // The path must exist on the canvas, since the result of Find is used unchecked. A screen that
  // may have been destroyed is compared with nullptr instead.
  bool Active(const char* path) { return canvas->Find(path)->ActiveInHierarchy(); }

  // Declared before the scene, so it is destroyed after it.
  TempDataFolder folder;
  engine::Scene scene;
  engine::Object* canvas = nullptr;
};

TEST_F(UIManagerTest, StartShowsTheHomeWithTheTopBarAndAsksTheAgeOncePerInstallation) {
  Start();
  EXPECT_TRUE(Active("Home"));
  EXPECT_FALSE(Active("Popup"));
  EXPECT_TRUE(Active("TopBar"));
  EXPECT_TRUE(Active("Age"));
  EXPECT_EQ(engine::Prefs().GetInt(UIManager::kAgeAskedKey, 0), 1);
  // The home screen's set-up is its start: after the show that activated it.
  EXPECT_EQ(Probe(UIName::MAIN)->shows, 1);
  EXPECT_EQ(Probe(UIName::MAIN)->setUps, 1);
}

TEST_F(UIManagerTest, ALaterStartKeepsTheAgeQuestionHidden) {
  engine::Prefs().SetInt(UIManager::kAgeAskedKey, 1);
  Start();
  EXPECT_FALSE(Active("Age"));
}

TEST_F(UIManagerTest, SetUpRunsOnTheFirstFrameAfterTheShowAndOnlyOnce) {
  Start();
  Manager().ShowUI(UIName::SETTING);
  ProbeScreen* popup = Probe(UIName::SETTING);
  EXPECT_EQ(popup->shows, 1);
  EXPECT_EQ(popup->setUps, 0);
  // Show takes effect inside the call, the set-up on the next frame: shows and setUps go from 1
  // and 0 to 1 and 1 here, then to 2 and 1 after the second round.
  scene.Tick();
  EXPECT_EQ(popup->setUps, 1);
  Manager().ShowUI(UIName::SETTING);
  scene.Tick();
  EXPECT_EQ(popup->shows, 2);
  EXPECT_EQ(popup->setUps, 1);
}

TEST_F(UIManagerTest, TheTopBarFollowsEveryShowAndATypedShowOfAnotherTypeAnswersNull) {
  Start();
  // The show itself still happens, as the count of 2 below proves; only the returned pointer is
  // null, because the home screen is no TopUI. The second argument is the top bar's visibility,
  // shown again by the default further down.
  EXPECT_EQ(Manager().ShowUI<TopUI>(UIName::MAIN, false), nullptr);
  EXPECT_TRUE(Active("Home"));
  EXPECT_FALSE(Active("TopBar"));
  EXPECT_EQ(Probe(UIName::MAIN)->shows, 2);
  EXPECT_EQ(Manager().ShowUI<ProbeScreen>(UIName::MAIN), Probe(UIName::MAIN));
  EXPECT_TRUE(Active("TopBar"));
}

TEST_F(UIManagerTest, HidingAScreenShowsItsPreviousPanelAgainAndTheCloseButtonHides) {
  Start();
  Manager().ShowUI(UIName::SETTING);
  scene.Tick();
  // Read after the popup has opened, so the comparison below measures the hide alone.
  const int homeShows = Probe(UIName::MAIN)->shows;
  canvas->Find("Popup/Close")->GetComponent<engine::Button>()->onClick.Invoke();
  EXPECT_FALSE(Active("Popup"));
  EXPECT_EQ(Probe(UIName::MAIN)->shows, homeShows + 1);
}

TEST_F(UIManagerTest, AnExitAnimationKeepsTheScreenHalfASecondButANotKeptScreenGoesAtOnce) {
  Start();
  Manager().ShowUI(UIName::SETTING);
  scene.Tick();
  Probe(UIName::SETTING)->Hide(true);
  // Half a second is 30 ticks at 60 a second. The checks after 25 and 35 ticks bracket that moment
  // without depending on the exact frame.
  for (int i = 0; i < 25; ++i) scene.Tick();
  EXPECT_TRUE(Active("Popup"));
  for (int i = 0; i < 10; ++i) scene.Tick();
  EXPECT_FALSE(Active("Popup"));

  Manager().ShowUI(UIName::NOTIFICATION);
  scene.Tick();
  Probe(UIName::NOTIFICATION)->Hide(true);
  // The manager stops answering with the screen within the Hide call, even though an exit
  // animation was asked for; the object is looked for only after a frame.
  EXPECT_EQ(Manager().GetUI(UIName::NOTIFICATION), nullptr);
  scene.Tick();
  EXPECT_EQ(canvas->Find("Throwaway"), nullptr);
}

TEST_F(UIManagerTest, ALoadedScreenComesUnderTheRootAtItsIndexAndIsMadeAgainOnceDestroyed) {
  Start();
  // The number before the dash is the sibling index and the rest is the template path: this entry
  // puts Screens/ProbeLoaded at index 1 under the canvas.
  Manager().dir[UIName::MODE_SLT] = "1-Screens/ProbeLoaded";
  EXPECT_EQ(Manager().GetUI(UIName::MODE_SLT), nullptr);  // GetUI never loads
  ProbeScreen* first = Manager().ShowUI<ProbeScreen>(UIName::MODE_SLT);
  ASSERT_NE(first, nullptr);
  EXPECT_EQ(first->Obj().Parent(), canvas);
  EXPECT_EQ(first->Obj().SiblingIndex(), 1);
  scene.Tick();
  EXPECT_EQ(first->setUps, 1);
  EXPECT_EQ(Manager().ShowUI<ProbeScreen>(UIName::MODE_SLT), first);

  first->Hide(false);
  EXPECT_EQ(Manager().GetUI(UIName::MODE_SLT), nullptr);
  scene.Tick();
  ProbeScreen* second = Manager().ShowUI<ProbeScreen>(UIName::MODE_SLT);
  ASSERT_NE(second, nullptr);
  scene.Tick();
  // The second copy is a new object with its own count, so it gets a set-up of its own.
  EXPECT_EQ(second->setUps, 1);
  EXPECT_EQ(Manager().cacheScreen.size(), 4u);
}

TEST_F(UIManagerTest, AnIdThatIsNeitherPlacedNorLoadableIsAnError) {
  Start();
  // Without this the listener in the test main would fail the whole run for the errors provoked
  // here. It is switched off again before the next test starts.
  engine::Log::ExpectErrors(true);
  const int before = engine::Log::ErrorCount();
  Manager().ShowUI(UIName::SHOP);
  // The entry exists, but its index part is not a number. SHOP has no entry at all, and each of
  // the two shows adds one error.
  Manager().dir[UIName::MODE_SLT] = "x-Screens/ProbeLoaded";
  Manager().ShowUI(UIName::MODE_SLT);
  EXPECT_EQ(engine::Log::ErrorCount(), before + 2);
}

}  // namespace
