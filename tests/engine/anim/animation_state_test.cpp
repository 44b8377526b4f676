/*
 * Drives an animation state over a small two-bone rig and checks both what it poses and what it
 * reports. Each test puts clips on tracks, advances time with Update, then reads the recorded
 * notices or applies the state to the skeleton and reads bones and slots. Update moves time and
 * delivers events, while Apply alone writes the pose, so a pose check needs an Apply after the
 * last change. The fixture's state, skeleton and recorder are shared by all steps of a test, which
 * is why table-driven tests reset the state before each row.
 */
#include "engine/anim/animation_state.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "anim_test_rig.h"
#include "engine/anim/skeleton.h"
#include "engine/base/log.h"

namespace engine {
namespace {

constexpr float kTolerance = 1e-4f;

// The single-key rotation clips hold one angle throughout, so the arm's angle shows directly how
// much each clip contributes. The other clips place their keys and events at the start, inside and
// at the end of one second, where the boundary cases lie.
constexpr std::string_view kArm = R"({
  "bones": [ { "name": "root" }, { "name": "arm", "parent": "root" } ],
  "slots": [
    { "name": "hand", "bone": "arm", "attachment": "open" },
    { "name": "glow", "bone": "arm", "attachment": "glow" }
  ],
  "skins": { "default": {
    "hand": { "open": { "width": 1, "height": 1 }, "fist": { "width": 1, "height": 1 } },
    "glow": { "glow": { "width": 1, "height": 1 } }
  } },
  "animations": {
    "ninety": { "duration": 1, "bones": { "arm": { "rotate": [ { "angle": 90 } ] } } },
    "thirty": { "duration": 1, "bones": { "arm": { "rotate": [ { "angle": 30 } ] } } },
    "nearlyHalfTurn": { "duration": 1, "bones": { "arm": { "rotate": [ { "angle": 170 } ] } } },
    "nearlyHalfTurnBack": { "duration": 1, "bones": { "arm": { "rotate": [ { "angle": -170 } ] } } },
    "reach": {
      "duration": 1,
      "bones": { "arm": { "translate": [ { "time": 0, "x": 0 }, { "time": 1, "x": 10 } ] } },
      "slots": {
        "hand": { "attachment": [ { "time": 0.5, "name": "fist" } ] },
        "glow": { "color": [ { "time": 0, "color": [ 1, 0, 0, 1 ] } ] }
      }
    },
    "tick": { "duration": 1, "events": [ { "time": 0.25, "name": "tick", "int": 7, "float": 0.5, "string": "left" } ] },
    "once": { "duration": 1, "events": [
      { "time": 0, "name": "begin" }, { "time": 0.5, "name": "half" }, { "time": 1, "name": "end" } ] }
  }
})";

std::string Describe(const TrackNotice& notice) {
  // The notice type is the index into this table, so the names must stay in the same order as the
  // TrackNoticeType values.
  static const char* const kTypes[] = {"start", "interrupt", "end", "complete", "dispose", "event"};
  std::string text = std::string(kTypes[static_cast<int>(notice.type)]) + ":" + notice.entry->AnimationName();
  if (notice.event) text += ":" + notice.event->name;
  return text;
}

// Writes down every notice a state delivers, as "type:animation[:event]".
struct Recorder {
  // The listener captures this, so a Recorder must stay where it was built and outlive the notices
  // it is registered for.
  explicit Recorder(AnimationState& state) {
    state.AddListener([this](const TrackNotice& notice) { log.push_back(Describe(notice)); });
  }
  int Count(const std::string& text) const { return static_cast<int>(std::count(log.begin(), log.end(), text)); }
  std::vector<std::string> log;
};

class AnimationStateTest : public ::testing::Test {
 protected:
  // Applies the state first, so the angle reflects the latest entries. The result is brought into
  // 0 up to 360, because a blend may leave a negative or larger angle: -170 reads as 190.
  float ArmRotation() {
    state.Apply(skeleton);
    const float degrees = std::fmod(skeleton.FindBone("arm")->rotation, 360.0f);
    return degrees < 0.0f ? degrees + 360.0f : degrees;
  }

  // Declaration order matters here: the skeleton and the state are built from the data, and the
  // recorder registers itself with the finished state.
  std::shared_ptr<const SkeletonData> data = test::LoadRig(kArm);
  Skeleton skeleton{data};
  AnimationState state{data};
  Recorder recorder{state};
};

// The steps go to Update one after another, and the two counts are totals for the whole run.
struct LoopCase {
  const char* what;
  std::vector<float> steps;
  int ticks;
  int completes;
};

TEST_F(AnimationStateTest, LoopingClipFiresItsEventOncePerLoopWhateverTheStep) {
  // The event sits at 0.25 in a one-second loop. A step of 2.5 passes it at 0.25, 1.25 and 2.25
  // and passes loop ends at 1 and 2, giving 3 and 2. When a step stops right on the event, the
  // next step must not fire it again. The small steps are exact binary fractions, so rounding
  // cannot shift a boundary.
  const LoopCase cases[] = {
      {"small steps over three loops", std::vector<float>(24, 0.125f), 3, 3},
      {"one step of two and a half loops", {2.5f}, 3, 2},
      {"a step that lands on the event", {0.25f, 0.25f}, 1, 0},
      {"a step that lands on the loop end", {1.0f, 0.25f}, 2, 1},
      {"ten loops at once", {10.0f}, 10, 10},
  };
  for (const LoopCase& c : cases) {
    // Reset also drops the listener of the previous row's Recorder, which has gone out of scope by
    // now.
    state.Reset();
    Recorder loops(state);
    state.SetAnimation(0, "tick", true);
    for (float step : c.steps) state.Update(step);
    EXPECT_EQ(loops.Count("event:tick:tick"), c.ticks) << c.what;
    EXPECT_EQ(loops.Count("complete:tick"), c.completes) << c.what;
  }
}

TEST_F(AnimationStateTest, EventsArriveInTimeOrderWithinOneLargeStep) {
  state.SetAnimation(0, "tick", true);
  state.Update(2.5f);
  const std::vector<std::string> expected = {"start:tick",      "event:tick:tick", "complete:tick",
                                             "event:tick:tick", "complete:tick",   "event:tick:tick"};
  EXPECT_EQ(recorder.log, expected);
}

TEST_F(AnimationStateTest, EventsCarryTheirPayloadToEntryListenersFirst) {
  TrackEntry* entry = state.SetAnimation(0, "tick", true);
  std::vector<std::string> heard;
  entry->AddListener([&](const TrackNotice& notice) {
    // Only event notices are sure to carry an event, so the type is checked before the pointer is
    // used.
    if (notice.type != TrackNoticeType::Event) return;
    EXPECT_EQ(notice.event->intValue, 7);
    EXPECT_EQ(notice.event->floatValue, 0.5f);
    EXPECT_EQ(notice.event->stringValue, "left");
    heard.push_back("entry");
  });
  state.AddListener([&](const TrackNotice& notice) {
    if (notice.type == TrackNoticeType::Event) heard.push_back("state");
  });
  state.Update(0.3f);
  EXPECT_EQ(heard, (std::vector<std::string>{"entry", "state"}));
}

TEST_F(AnimationStateTest, NonLoopingClipCompletesOnceAndHoldsItsEnd) {
  TrackEntry* entry = state.SetAnimation(0, "once", false);
  EXPECT_EQ(entry->AnimationEnd(), 1.0f);
  state.Update(0.75f);
  EXPECT_EQ(recorder.Count("event:once:begin"), 1) << "an event at 0 fires on the first update";
  EXPECT_EQ(recorder.Count("event:once:half"), 1);
  EXPECT_FALSE(entry->IsComplete());
  EXPECT_EQ(recorder.Count("complete:once"), 0);

  state.Update(0.5f);
  EXPECT_TRUE(entry->IsComplete());
  EXPECT_EQ(recorder.Count("event:once:end"), 1) << "an event at the very end fires";
  EXPECT_EQ(recorder.Count("complete:once"), 1);

  // The track now stands at 2.25 s, well past the one-second clip. Track time keeps counting while
  // the animation time stays at the clip's end, and neither the end event nor the completion is
  // repeated.
  state.Update(1.0f);
  EXPECT_EQ(recorder.Count("complete:once"), 1);
  EXPECT_EQ(recorder.Count("event:once:end"), 1);
  EXPECT_EQ(state.GetCurrent(0), entry) << "a finished clip stays current until replaced";
  EXPECT_FLOAT_EQ(entry->AnimationTime(), 1.0f);
  EXPECT_FLOAT_EQ(entry->TrackTime(), 2.25f);
}

TEST_F(AnimationStateTest, QueuedEntryStartsWhenTheCurrentOneEnds) {
  TrackEntry* first = state.SetAnimation(0, "once", false);
  // A delay of 0 does not mean at once: it is resolved to the moment the entry before it ends,
  // here 1 s.
  TrackEntry* queued = state.AddAnimation(0, "thirty", true, 0.0f);
  EXPECT_EQ(first->Next(), queued);
  EXPECT_FLOAT_EQ(queued->delay, 1.0f);

  state.Update(0.6f);
  EXPECT_EQ(state.GetCurrent(0), first);
  recorder.log.clear();
  state.Update(0.6f);
  EXPECT_EQ(state.GetCurrent(0), queued);
  EXPECT_NEAR(queued->TrackTime(), 0.2f, kTolerance) << "the queued entry gets the rest of the step";
  // The second step takes the track from 0.6 to 1.2 and crosses the end at 1.0. No mix is set, so
  // the old entry is interrupted, ended and disposed within the same update.
  const std::vector<std::string> expected = {"event:once:end", "complete:once", "interrupt:once",
                                             "start:thirty",   "end:once",      "dispose:once"};
  EXPECT_EQ(recorder.log, expected);
  EXPECT_NEAR(ArmRotation(), 30.0f, kTolerance);

  // Disposed entries stay readable for a frame.
  EXPECT_TRUE(first->IsDisposed());
  EXPECT_EQ(first->AnimationName(), "once");
}

TEST_F(AnimationStateTest, LoopHandedOverAtItsEndDoesNotBeginAnotherLoop) {
  state.SetAnimation(0, "once", true);
  state.AddAnimation(0, "thirty", true, 0.0f);
  // The step reaches half a loop past the end. Had the clip looped again at 1.0, a second begin
  // event would appear in the log before the handover.
  state.Update(1.5f);
  const std::vector<std::string> expected = {"start:once",     "event:once:begin", "event:once:half",
                                             "event:once:end", "complete:once",    "interrupt:once",
                                             "start:thirty",   "end:once",         "dispose:once"};
  EXPECT_EQ(recorder.log, expected);
}

// The current clip runs for the played time before the next one is queued. The delay is the
// argument passed in, and the expected value is the one stored on the queued entry, counted on the
// current entry's track time.
struct DelayCase {
  const char* what;
  const char* current;
  bool loop;
  float played;
  float mix;
  float delay;
  float expected;
};

TEST_F(AnimationStateTest, QueuedDelayCountsFromTheEndOfTheEntryBefore) {
  // With a one-second clip, a mix of 0.4 gives 1.0 - 0.4 = 0.6 and a delay of -0.2 gives 0.8. A
  // positive delay ignores both the clip length and the mix. A loop that has played 1.3 s hands
  // over at 2.0, and a clip that ended earlier hands over at its present time, 1.5.
  const DelayCase cases[] = {
      {"after the clip", "once", false, 0.3f, 0.0f, 0.0f, 1.0f},
      {"early by the mix", "once", false, 0.3f, 0.4f, 0.0f, 0.6f},
      {"earlier still by a negative delay", "once", false, 0.3f, 0.0f, -0.2f, 0.8f},
      {"a positive delay as given", "once", false, 0.3f, 0.4f, 0.5f, 0.5f},
      {"at the next loop end", "tick", true, 1.3f, 0.0f, 0.0f, 2.0f},
      {"now, when the clip already ended", "once", false, 1.5f, 0.0f, 0.0f, 1.5f},
  };
  for (const DelayCase& c : cases) {
    state.Reset();
    state.SetMix(c.current, "thirty", c.mix);
    state.SetAnimation(0, c.current, c.loop);
    state.Update(c.played);
    EXPECT_NEAR(state.AddAnimation(0, "thirty", false, c.delay)->delay, c.expected, kTolerance) << c.what;
  }
  // An entry queued behind a queued entry waits for all of that one's clip.
  state.Reset();
  state.SetAnimation(0, "thirty", false);
  state.Update(0.5f);
  state.AddAnimation(0, "once", false, 0.0f);
  EXPECT_NEAR(state.AddAnimation(0, "ninety", false, 0.0f)->delay, 1.0f, kTolerance);
}

TEST_F(AnimationStateTest, QueuedEntryWithAMixCrossfadesFromTheCurrentOne) {
  state.SetMix("ninety", "thirty", 0.4f);
  state.SetAnimation(0, "ninety", false);
  TrackEntry* queued = state.AddAnimation(0, "thirty", false, 0.0f);
  EXPECT_NEAR(queued->delay, 0.6f, kTolerance);
  state.Update(0.5f);
  // The track reaches 0.7, which is 0.1 past the start at 0.6. That is a quarter of the 0.4 mix,
  // so the arm stands at 75 degrees.
  state.Update(0.2f);
  ASSERT_EQ(state.GetCurrent(0), queued);
  ASSERT_NE(queued->MixingFrom(), nullptr);
  EXPECT_EQ(queued->MixingFrom()->AnimationName(), "ninety");
  EXPECT_NEAR(queued->MixWeight(), 0.25f, kTolerance);
  EXPECT_NEAR(ArmRotation(), 90.0f + (30.0f - 90.0f) * 0.25f, kTolerance);
}

struct MixCase {
  const char* from;
  const char* to;
  float halfway;
};

TEST_F(AnimationStateTest, CrossfadeIsHalfwayAtHalfTheMixAndTakesTheShortWayRound) {
  // Going from 170 to -170 is only 20 degrees through the half turn, so the middle is 180.
  // Averaging the raw numbers would give 0, with the arm pointing the opposite way.
  const MixCase cases[] = {
      {"ninety", "thirty", 60.0f},
      {"nearlyHalfTurn", "nearlyHalfTurnBack", 180.0f},
  };
  for (const MixCase& c : cases) {
    state.Reset();
    Recorder mixes(state);
    state.SetMix(c.from, c.to, 0.4f);
    state.SetAnimation(0, c.from, true);
    // The first clip must have played before it is replaced, since an entry that never played is
    // dropped without a mix.
    state.Update(0.1f);
    TrackEntry* to = state.SetAnimation(0, c.to, true);
    EXPECT_FLOAT_EQ(to->mixDuration, 0.4f);
    state.Update(0.2f);
    EXPECT_NEAR(to->MixWeight(), 0.5f, kTolerance) << c.to;
    EXPECT_NEAR(ArmRotation(), c.halfway, kTolerance) << c.from << " to " << c.to;

    // This brings the mix to 0.45 s, past its 0.4, so the old entry must be gone and the new clip
    // alone sets the angle.
    state.Update(0.25f);
    EXPECT_EQ(to->MixingFrom(), nullptr);
    EXPECT_EQ(mixes.Count(std::string("end:") + c.from), 1);
    const float end = c.to == std::string("thirty") ? 30.0f : 190.0f;
    EXPECT_NEAR(ArmRotation(), end, kTolerance);
  }
}

TEST_F(AnimationStateTest, HigherTracksApplyOverLowerOnesByTheirAlpha) {
  state.SetAnimation(0, "thirty", true);
  TrackEntry* over = state.SetAnimation(1, "ninety", true);
  state.Update(0.1f);
  EXPECT_NEAR(ArmRotation(), 90.0f, kTolerance);
  // Alpha takes effect at the next Apply without an Update: 30 + (90 - 30) * 0.5 = 60.
  over->alpha = 0.5f;
  EXPECT_NEAR(ArmRotation(), 60.0f, kTolerance);
  state.ClearTrack(1);
  EXPECT_NEAR(ArmRotation(), 30.0f, kTolerance) << "a cleared track lets go of what it keyed";
}

TEST_F(AnimationStateTest, EmptyAnimationFadesBackToTheSetupPose) {
  Bone& arm = *skeleton.FindBone("arm");
  Slot& hand = *skeleton.FindSlot("hand");
  Slot& glow = *skeleton.FindSlot("glow");
  state.SetAnimation(0, "reach", false);
  // At 0.4 s the arm is four tenths of the way to 10, and the attachment key at 0.5 has not been
  // reached.
  state.Update(0.4f);
  state.Apply(skeleton);
  EXPECT_NEAR(arm.x, 4.0f, kTolerance);
  EXPECT_EQ(hand.AttachmentName(), "open") << "before the first attachment key the setup one shows";
  state.Update(0.6f);
  state.Apply(skeleton);
  EXPECT_NEAR(arm.x, 10.0f, kTolerance);
  EXPECT_EQ(hand.AttachmentName(), "fist");
  EXPECT_NEAR(glow.color.g, 0.0f, kTolerance);

  // The empty animation keys nothing, so mixing to it leads back to the setup pose. Halfway
  // through the 0.5 s fade the arm is at 5 and green is back to 0.5, but an attachment cannot be
  // blended and switches at once.
  state.SetEmptyAnimation(0, 0.5f);
  state.Update(0.25f);
  state.Apply(skeleton);
  EXPECT_NEAR(arm.x, 5.0f, kTolerance);
  EXPECT_NEAR(glow.color.g, 0.5f, kTolerance);
  EXPECT_EQ(hand.AttachmentName(), "open") << "attachment keys of an entry fading out stop at once";

  // The fade is over at 0.55 s and the track empties itself. The next Apply still has to restore
  // the setup values.
  state.Update(0.3f);
  EXPECT_EQ(state.GetCurrent(0), nullptr);
  state.Apply(skeleton);
  EXPECT_NEAR(arm.x, 0.0f, kTolerance);
  EXPECT_NEAR(glow.color.g, 1.0f, kTolerance);
  EXPECT_EQ(recorder.Count("end:<empty>"), 1);
}

TEST_F(AnimationStateTest, TimeScalesMultiplyAndADelayedFirstEntryWaits) {
  state.SetTimeScale(2.0f);
  TrackEntry* entry = state.SetAnimation(0, "tick", true);
  entry->timeScale = 0.5f;
  // The state's scale of 2 and the entry's 0.5 cancel out, so 0.3 s of update is 0.3 s on the
  // track. A state scale of 0 then freezes it.
  state.Update(0.3f);
  EXPECT_NEAR(entry->TrackTime(), 0.3f, kTolerance);
  state.SetTimeScale(0.0f);
  state.Update(1.0f);
  EXPECT_NEAR(entry->TrackTime(), 0.3f, kTolerance);

  state.SetTimeScale(1.0f);
  // Even on an empty track a positive delay is waited out. After 0.25 + 0.5 = 0.75 s, 0.5 has gone
  // to the delay and 0.25 to the clip.
  TrackEntry* later = state.AddAnimation(1, "once", false, 0.5f);
  state.Update(0.25f);
  EXPECT_EQ(recorder.Count("event:once:begin"), 0);
  EXPECT_EQ(later->TrackTime(), 0.0f);
  state.Update(0.5f);
  EXPECT_EQ(recorder.Count("event:once:begin"), 1);
  EXPECT_NEAR(later->TrackTime(), 0.25f, kTolerance);
}

TEST_F(AnimationStateTest, RemovedAndClearedListenersHearNothingMore) {
  state.ClearListeners();
  TrackEntry* entry = state.SetAnimation(0, "tick", true);
  int removedCalls = 0;
  const int removed = entry->AddListener([&](const TrackNotice&) { ++removedCalls; });
  std::vector<std::string> kept;
  entry->AddListener([&](const TrackNotice& notice) { kept.push_back(Describe(notice)); });
  entry->RemoveListener(removed);
  // The start notice was delivered inside SetAnimation, before these listeners were added, so the
  // event is the first thing the remaining one hears.
  state.Update(0.5f);
  EXPECT_TRUE(recorder.log.empty());
  EXPECT_EQ(removedCalls, 0);
  EXPECT_EQ(kept, std::vector<std::string>{"event:tick:tick"});

  state.ClearTrack(0);
  EXPECT_EQ(kept.back(), "dispose:tick");
  const size_t heard = kept.size();
  // The entry's storage is reused by later entries; its listeners must not come with it.
  for (int i = 0; i < 3; ++i) {
    state.SetAnimation(0, "tick", true);
    state.Update(0.5f);
    state.ClearTrack(0);
  }
  EXPECT_EQ(kept.size(), heard);
}

TEST_F(AnimationStateTest, ResetDropsEveryListenerWithoutNotifying) {
  TrackEntry* entry = state.SetAnimation(0, "tick", true);
  int entryCalls = 0;
  entry->AddListener([&](const TrackNotice&) { ++entryCalls; });
  state.AddAnimation(0, "once", false, 0.0f);
  state.Update(0.1f);
  // Empties the record of the start notice, so anything found later was delivered by Reset or
  // after it.
  recorder.log.clear();
  entryCalls = 0;

  state.Reset();
  EXPECT_EQ(state.GetCurrent(0), nullptr);
  EXPECT_TRUE(entry->IsDisposed());
  state.SetAnimation(0, "tick", true);
  // Two full loops would produce events and completions, so an empty log shows that the listeners
  // are really gone.
  state.Update(2.0f);
  EXPECT_TRUE(recorder.log.empty());
  EXPECT_EQ(entryCalls, 0);
}

TEST_F(AnimationStateTest, ListenerMaySetTheNextAnimation) {
  // This runs while Update is delivering notices, so the state has to accept a new entry on the
  // track it is just advancing.
  state.AddListener([this](const TrackNotice& notice) {
    if (notice.type == TrackNoticeType::Complete && notice.entry->AnimationName() == "once") {
      state.SetAnimation(0, "thirty", true);
    }
  });
  state.SetAnimation(0, "once", false);
  state.Update(1.5f);
  ASSERT_NE(state.GetCurrent(0), nullptr);
  EXPECT_EQ(state.GetCurrent(0)->AnimationName(), "thirty");
  const auto complete = std::find(recorder.log.begin(), recorder.log.end(), "complete:once");
  const auto start = std::find(recorder.log.begin(), recorder.log.end(), "start:thirty");
  EXPECT_LT(complete, start);
  state.Update(0.1f);
  EXPECT_EQ(recorder.Count("end:once"), 1);
  EXPECT_NEAR(ArmRotation(), 30.0f, kTolerance);
}

TEST_F(AnimationStateTest, ReplacingAnEntryThatNeverPlayedSkipsTheMix) {
  // A default mix is set so that its absence below is due to the first entry never having been
  // updated: there is no shown pose to fade from.
  state.SetDefaultMix(0.5f);
  TrackEntry* never = state.SetAnimation(0, "ninety", true);
  TrackEntry* shown = state.SetAnimation(0, "thirty", true);
  EXPECT_EQ(shown->MixingFrom(), nullptr);
  EXPECT_TRUE(never->IsDisposed());
  state.Update(0.1f);
  EXPECT_NEAR(ArmRotation(), 30.0f, kTolerance);
}

TEST_F(AnimationStateTest, SettingAnAnimationDropsTheQueueUnplayed) {
  state.SetAnimation(0, "once", false);
  TrackEntry* queued = state.AddAnimation(0, "thirty", true, 0.0f);
  state.Update(0.1f);
  recorder.log.clear();
  TrackEntry* now = state.SetAnimation(0, "ninety", true);
  EXPECT_TRUE(queued->IsDisposed());
  EXPECT_EQ(now->Next(), nullptr);
  // The queued entry never started, so it is disposed without an end notice. The playing one is
  // only interrupted here; its end is not delivered within this call.
  const std::vector<std::string> expected = {"dispose:thirty", "interrupt:once", "start:ninety"};
  EXPECT_EQ(recorder.log, expected);
}

TEST_F(AnimationStateTest, UnknownAnimationIsAnError) {
  // Both calls below are meant to log an error and return null, so a caller must check the entry
  // before setting anything on it.
  Log::ExpectErrors(true);
  EXPECT_EQ(state.SetAnimation(0, "dance", true), nullptr);
  EXPECT_EQ(state.AddAnimation(0, "dance", true, 0.0f), nullptr);
  EXPECT_EQ(Log::ErrorCount(), 2);
  EXPECT_EQ(state.GetCurrent(0), nullptr);
}

}  // namespace
}  // namespace engine
