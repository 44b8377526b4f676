/*
 * Plays animation clips on numbered tracks and poses a skeleton from them. A track is a linked
 * chain of pooled entries: next leads to what is queued, mixingFrom to what is still fading out.
 * Update moves time, switches to queued entries and ends finished fades; Apply then resets what
 * the clips key and writes the tracks' values in index order. Changes post notices, which Drain
 * delivers once the tracks are consistent, so listeners may call back in. Ended clips are
 * remembered across one Update, so Apply has to run before a second one or their last values may
 * stay on the skeleton.
 */
#include "engine/anim/animation_state.h"

#include <algorithm>
#include <cmath>

#include "engine/anim/skeleton.h"
#include "engine/base/log.h"

namespace engine {
namespace {

// Tracks are a small vector by index; a wild index is a fault, not a request for a million tracks.
constexpr int kMaxTracks = 64;
// A clip far shorter than a frame reports at most this many loops' events and completions per update.
constexpr long long kMaxLoopsPerUpdate = 1000;
constexpr float kHalfTurn = 180.0f;
constexpr float kFullTurn = 360.0f;

// One shared instance, because TrackEntry::IsEmpty recognises it by its address. It has no length
// and keys nothing, so fading to it lets go of the pose.
const AnimationData& EmptyAnimation() {
  static const AnimationData empty{"<empty>", 0.0f, {}, {}, {}, {}};
  return empty;
}

// Which loop of a clip `end` seconds long holds `time`, saturated rather than overflowing for an
// absurdly short clip.
long long LoopIndex(float time, float end) {
  // Casting a float too large for long long is undefined; 1e15 fits.
  constexpr float kLargest = 1e15f;
  return static_cast<long long>(std::min(std::floor(time / end), kLargest));
}

// The same angle in [-180, 180): crossfades take the short way round.
float WrapDegrees(float degrees) { return degrees - kFullTurn * std::floor((degrees + kHalfTurn) / kFullTurn); }

// Index of the last key at or before `time`, or -1 before the first key.
template <class Key>
int KeyAt(const std::vector<Key>& keys, float time) {
  // The keys must be in time order. Of several keys at the same time this picks the last, so a
  // jump takes effect at its own time.
  auto after = std::upper_bound(keys.begin(), keys.end(), time, [](float t, const Key& key) { return t < key.time; });
  return static_cast<int>(after - keys.begin()) - 1;
}

// The keyed value at `time`: held before the first and after the last key.
template <class Key>
auto Sample(const std::vector<Key>& keys, float time) {
  const int index = KeyAt(keys, time);
  // There must be at least one key; callers check that the list is not empty first.
  if (index < 0) return keys.front().value;
  const Key& a = keys[static_cast<size_t>(index)];
  if (static_cast<size_t>(index) + 1 >= keys.size() || a.curve.stepped) return a.value;
  const Key& b = keys[static_cast<size_t>(index) + 1];
  const float span = b.time - a.time;
  // Between 10 at 1 s and 20 at 3 s, time 2 is fraction 0.5, and an ease that leaves 0.5 as it is
  // gives 15. A span of zero goes straight to the later key instead of dividing by it.
  const float fraction = span > 0.0f ? Ease(a.curve.ease, (time - a.time) / span) : 1.0f;
  return a.value + (b.value - a.value) * fraction;
}

}  // namespace

// --- TrackListeners ---------------------------------------------------------------------------------

int TrackListeners::Add(TrackListener listener) {
  // Ids count up and Clear does not restart them, so an id kept from before can't remove a newer
  // listener.
  const int id = nextId++;
  listeners.push_back({id, false, std::move(listener)});
  return id;
}

void TrackListeners::Remove(int id) {
  for (Listener& listener : listeners) {
    // Flagged first and erased by Compact, so a listener may remove itself or another while a
    // notice is going round. An unknown id does nothing.
    if (listener.id == id) listener.removed = true;
  }
  Compact();
}

void TrackListeners::Clear() {
  for (Listener& listener : listeners) listener.removed = true;
  Compact();
}

bool TrackListeners::Empty() const {
  // Flagged listeners may still be in the list during a notice, so its size alone would not tell.
  return std::all_of(listeners.begin(), listeners.end(), [](const Listener& listener) { return listener.removed; });
}

void TrackListeners::Notify(const TrackNotice& notice) {
  // A counter rather than a flag, because a listener can cause a nested Notify; the list is
  // compacted when the outermost one is done.
  ++notifying;
  // Listeners added while notifying hear from the next notice on.
  const size_t count = listeners.size();
  for (size_t i = 0; i < count && i < listeners.size(); ++i) {
    if (!listeners[i].removed) listeners[i].call(notice);
  }
  --notifying;
  Compact();
}

void TrackListeners::Compact() {
  // Never while a listener runs: erasing would destroy or move the function being called.
  if (notifying > 0) return;
  listeners.erase(std::remove_if(listeners.begin(), listeners.end(), [](const Listener& l) { return l.removed; }),
                  listeners.end());
}

// --- TrackEntry -------------------------------------------------------------------------------------

float TrackEntry::AnimationTime() const {
  const float end = AnimationEnd();
  if (end <= 0.0f) return 0.0f;
  // With an end of 2, a track time of 5 reads as 1 when looping and 2 when not. A clip without
  // length has returned already, since fmod by zero is NaN.
  if (loop) return std::fmod(trackTime, end);
  return std::min(trackTime, end);
}

float TrackEntry::MixWeight() const {
  // With nothing to fade from the entry has full weight. Otherwise 0.1 s into a 0.4 s fade gives
  // 0.25, and the entry it replaces gets the other 0.75.
  if (!mixingFrom || mixDuration <= 0.0f) return 1.0f;
  return std::min(1.0f, mixTime / mixDuration);
}

bool TrackEntry::IsEmpty() const { return animation == &EmptyAnimation(); }

// --- AnimationState: tracks and queues --------------------------------------------------------------

AnimationState::AnimationState(std::shared_ptr<const SkeletonData> skeletonData) : data(std::move(skeletonData)) {}

// Nothing is notified on destruction: the listeners' owners may already be gone.
AnimationState::~AnimationState() = default;

void AnimationState::SetMix(std::string_view from, std::string_view to, float seconds) {
  // The pair is ordered: a time set from one clip to another is not used for the way back. Setting
  // a pair again replaces its time.
  mixes[{std::string(from), std::string(to)}] = seconds;
}

float AnimationState::Mix(std::string_view from, std::string_view to) const {
  auto found = mixes.find({std::string(from), std::string(to)});
  return found == mixes.end() ? defaultMix : found->second;
}

const AnimationData* AnimationState::FindAnimation(std::string_view name) const {
  const AnimationData* animation = data->FindAnimation(name);
  // The null returned here makes SetAnimation and AddAnimation return null too, with the track
  // left as it was.
  if (!animation) Log::Error("{}: no animation \"{}\"", data->name, name);
  return animation;
}

bool AnimationState::ExpandToTrack(int track) {
  if (track < 0 || track >= kMaxTracks) {
    Log::Error("{}: track {} is outside 0..{}", data->name, track, kMaxTracks - 1);
    return false;
  }
  // Tracks skipped over are null, which the loops over tracks treat as nothing playing.
  if (static_cast<size_t>(track) >= tracks.size()) tracks.resize(static_cast<size_t>(track) + 1, nullptr);
  return true;
}

TrackEntry* AnimationState::GetCurrent(int track) const {
  return track >= 0 && static_cast<size_t>(track) < tracks.size() ? tracks[static_cast<size_t>(track)] : nullptr;
}

TrackEntry* AnimationState::NewEntry(int track, const AnimationData* animation, bool loop, const TrackEntry* last) {
  TrackEntry* entry = nullptr;
  // Entries are linked and handed out by pointer, so pool must keep its elements in place as it
  // grows. A reused entry is first set back to its defaults, which also drops its old links and
  // flags.
  if (!freeEntries.empty()) {
    entry = freeEntries.back();
    freeEntries.pop_back();
    *entry = TrackEntry();
  } else {
    entry = &pool.emplace_back();
  }
  entry->animation = animation;
  entry->track = track;
  entry->loop = loop;
  // With no predecessor there is nothing to fade from, so the mix is 0.
  entry->mixDuration = last ? Mix(last->AnimationName(), animation->name) : 0.0f;
  return entry;
}

TrackEntry* AnimationState::SetAnimation(int track, std::string_view animation, bool loop) {
  const AnimationData* found = FindAnimation(animation);
  return found ? Set(track, found, loop, nullptr) : nullptr;
}

TrackEntry* AnimationState::AddAnimation(int track, std::string_view animation, bool loop, float delay) {
  const AnimationData* found = FindAnimation(animation);
  return found ? Add(track, found, loop, delay, nullptr) : nullptr;
}

TrackEntry* AnimationState::SetEmptyAnimation(int track, float mixDuration) {
  // The pointer makes this duration override the one looked up for the pair of clips; a null
  // pointer keeps the looked-up one.
  return Set(track, &EmptyAnimation(), false, &mixDuration);
}

TrackEntry* AnimationState::AddEmptyAnimation(int track, float mixDuration, float delay) {
  return Add(track, &EmptyAnimation(), false, delay, &mixDuration);
}

TrackEntry* AnimationState::Set(int track, const AnimationData* animation, bool loop, const float* mix) {
  if (!ExpandToTrack(track)) return nullptr;
  TrackEntry* current = tracks[static_cast<size_t>(track)];
  bool interrupt = true;
  if (current) {
    // Setting an animation drops whatever was queued behind the current one.
    DisposeQueue(current);
    if (!current->started) {
      // Never shown: replace it outright, and keep crossfading from whatever it was replacing.
      TrackEntry* under = current->mixingFrom;
      current->mixingFrom = nullptr;
      tracks[static_cast<size_t>(track)] = under;
      Notice(TrackNoticeType::Interrupt, current);
      End(current);
      current = under;
      // The entry underneath got its Interrupt when it was replaced, so it must not get a second
      // one.
      interrupt = false;
    }
  }
  // After an unstarted entry was dropped, current is the one beneath it, so the mix time is looked
  // up from the clip that is really on show.
  TrackEntry* entry = NewEntry(track, animation, loop, current);
  if (mix) entry->mixDuration = *mix;
  SetCurrent(track, entry, interrupt);
  // Listeners run last, when the track already holds the new entry. If a listener made this call,
  // Drain returns at once and the outer Drain delivers the notices.
  Drain();
  return entry;
}

TrackEntry* AnimationState::Add(int track, const AnimationData* animation, bool loop, float delay, const float* mix) {
  if (!ExpandToTrack(track)) return nullptr;
  TrackEntry* last = tracks[static_cast<size_t>(track)];
  while (last && last->next) last = last->next;
  TrackEntry* entry = NewEntry(track, animation, loop, last);
  if (mix) entry->mixDuration = *mix;
  if (!last) {
    SetCurrent(track, entry, true);
    // On a free track the entry becomes current at once, and its delay is a countdown that Update
    // runs before playing it.
    entry->delay = std::max(0.0f, delay);
  } else {
    last->next = entry;
    // For a queued entry, delay is the track time of the entry before it at which this one takes
    // over. A positive value is used as given; zero or less is counted from the end of that
    // entry's play.
    if (delay <= 0.0f) {
      // When the last entry's play ends: its next loop end when looping, its clip end when not
      // (or now, if that has passed).
      const float end = last->AnimationEnd();
      float lastEnds = last->trackTime;
      if (end > 0.0f && last->loop) {
        // With an end of 2 and a track time of 5, the third loop is running and ends at 6.
        lastEnds = end * (1.0f + std::floor(last->trackTime / end));
      } else if (end > 0.0f && last->trackTime < end) {
        lastEnds = end;
      }
      // Starts early enough for the crossfade to finish as the last entry ends: an end at 6 with a
      // mix of 0.5 gives 5.5, and a delay of -0.25 makes it 5.25. Changing mixDuration on the
      // returned entry later does not move this moment.
      delay = std::max(0.0f, lastEnds - entry->mixDuration + delay);
    }
    entry->delay = delay;
  }
  Drain();
  return entry;
}

void AnimationState::SetCurrent(int track, TrackEntry* entry, bool interrupt) {
  TrackEntry* old = tracks[static_cast<size_t>(track)];
  tracks[static_cast<size_t>(track)] = entry;
  if (old) {
    if (interrupt) Notice(TrackNoticeType::Interrupt, old);
    // When a queued entry is promoted, old still points at it as its next. The rest of the queue
    // hangs on the promoted entry, so cutting this link loses nothing.
    old->next = nullptr;
    // Kept even for a mix of 0: the next Update ends it, so mixDuration can still be set meanwhile.
    entry->mixingFrom = old;
  }
  Notice(TrackNoticeType::Start, entry);
}

void AnimationState::ClearTrack(int track) {
  TrackEntry* current = GetCurrent(track);
  if (!current) return;
  DisposeQueue(current);
  // Emptied before Drain, so listeners find the track free and can set a new animation on it.
  tracks[static_cast<size_t>(track)] = nullptr;
  EndWithMixingFrom(current);
  Drain();
}

void AnimationState::ClearTracks() {
  // The count is read again on each pass, as a listener run by ClearTrack may add tracks.
  for (int track = 0; track < TrackCount(); ++track) ClearTrack(track);
}

void AnimationState::End(TrackEntry* entry) {
  // Remembered so that Apply can put back what this clip keyed, now that no track leads to it.
  retiredRecently.push_back(entry->animation);
  Notice(TrackNoticeType::End, entry);
  Notice(TrackNoticeType::Dispose, entry);
}

void AnimationState::EndWithMixingFrom(TrackEntry* entry) {
  while (entry) {
    // Goes from the newest entry to the oldest. The link is read and cut before End, and the
    // caller must already have detached the first entry from its track or fade.
    TrackEntry* from = entry->mixingFrom;
    entry->mixingFrom = nullptr;
    End(entry);
    entry = from;
  }
}

void AnimationState::DisposeQueue(TrackEntry* entry) {
  TrackEntry* queued = entry->next;
  entry->next = nullptr;
  while (queued) {
    TrackEntry* after = queued->next;
    queued->next = nullptr;
    // A queued entry was never current, so it gets no End, and its clip is not remembered for
    // resetting.
    Notice(TrackNoticeType::Dispose, queued);
    queued = after;
  }
}

void AnimationState::Reset() {
  // Lets an entry go as Drain does for a Dispose notice, but clears its listeners without telling
  // them. Its clip is still remembered, so the next Apply resets what it keyed.
  auto drop = [this](TrackEntry* entry) {
    retiredRecently.push_back(entry->animation);
    entry->listeners.Clear();
    entry->disposed = true;
    disposedRecently.push_back(entry);
  };
  for (TrackEntry* current : tracks) {
    for (TrackEntry* queued = current ? current->next : nullptr; queued; queued = queued->next) drop(queued);
    for (TrackEntry* entry = current; entry; entry = entry->mixingFrom) drop(entry);
  }
  // Entries already let go of but not yet disposed are dropped the same way.
  for (const Pending& notice : pending) {
    if (notice.type == TrackNoticeType::Dispose) drop(notice.entry);
  }
  tracks.clear();
  pending.clear();
  // The state-wide listeners go too, while mix times and the time scale stay as they were set.
  listeners.Clear();
}

// --- AnimationState: time ----------------------------------------------------------------------------

void AnimationState::Update(float dt) {
  // Disposed entries wait through two lists before reuse: let go during one Update, an entry moves
  // to disposedBefore in the next and becomes free in the one after. A caller still holding the
  // pointer has that long to notice its disposed flag.
  freeEntries.insert(freeEntries.end(), disposedBefore.begin(), disposedBefore.end());
  disposedBefore.swap(disposedRecently);
  disposedRecently.clear();
  // Two lists are needed because a clip may end inside Update or between Updates. One ended by
  // ClearTrack just before this line moves to retiredBefore, where the following Apply still finds
  // it.
  retiredBefore.swap(retiredRecently);
  retiredRecently.clear();

  // A negative step or scale counts as zero, so time does not run backwards.
  dt = std::max(0.0f, dt * timeScale);
  for (size_t track = 0; track < tracks.size(); ++track) {
    TrackEntry* entry = tracks[track];
    if (!entry) continue;
    // The fade takes the state's own step; the entry's timeScale slows or speeds its clip but not
    // its crossfade.
    UpdateMixingFrom(entry, dt);
    float entryDt = dt * std::max(0.0f, entry->timeScale);
    if (entry->delay > 0.0f) {
      entry->delay -= entryDt;
      if (entry->delay > 0.0f) continue;
      // The part of the step beyond the delay is played: a delay of 0.1 and a step of 0.25 leave
      // 0.15.
      entryDt = -entry->delay;
      entry->delay = 0.0f;
    }
    AdvanceCurrent(static_cast<int>(track), entry, entryDt);
  }
  // Notices raised in the loop wait until here, so no listener changes the tracks while they are
  // being advanced.
  Drain();
}

void AnimationState::UpdateMixingFrom(TrackEntry* to, float dt) {
  TrackEntry* from = to->mixingFrom;
  if (!from) return;
  // The oldest fades move first. Outgoing entries keep playing but pass no keys through FireKeys,
  // so they raise no events or completions.
  UpdateMixingFrom(from, dt);
  from->trackTime += dt * std::max(0.0f, from->timeScale);
  from->started = true;
  to->mixTime += dt;
  if (to->mixTime >= to->mixDuration) {
    to->mixingFrom = nullptr;
    // Ends the whole chain behind this entry, including older fades that had not finished, since
    // their share is now zero.
    EndWithMixingFrom(from);
  }
}

void AnimationState::AdvanceCurrent(int track, TrackEntry* entry, float entryDt) {
  for (;;) {
    const float from = entry->trackTime;
    const float to = from + entryDt;
    TrackEntry* next = entry->next;
    // Until the step reaches the next entry's delay, the current one just plays on. An entry that
    // has not started includes its starting moment, so that an event at time 0 fires.
    if (!next || to < next->delay) {
      FireKeys(entry, from, !entry->started, to, false);
      entry->trackTime = to;
      entry->started = true;
      break;
    }
    // The queued entry takes over within this step; it gets the rest of the step.
    const float switchAt = std::max(from, next->delay);
    FireKeys(entry, from, !entry->started, switchAt, true);
    entry->trackTime = to;  // it goes on moving while it fades out
    entry->started = true;
    // Turns the overshoot back into unscaled time. From 0.9 at timeScale 2, a step of 0.3 reaches
    // 1.5; with a switch at 1.0 the overshoot is 0.5 and rest is 0.25. A stopped entry would
    // divide by zero, so it leaves no rest.
    const float rest = entry->timeScale > 0.0f ? (to - switchAt) / entry->timeScale : 0.0f;
    // On a current entry delay means a countdown, so the takeover time must not remain in it.
    next->delay = 0.0f;
    SetCurrent(track, next, true);
    next->mixTime = rest;
    // The rest of the step may already cover the whole fade, as it does for a mix of 0.
    if (next->mixTime >= next->mixDuration) {
      next->mixingFrom = nullptr;
      EndWithMixingFrom(entry);
    }
    // Goes round again with the new entry, so one long step can pass through several short queued
    // entries.
    entry = next;
    entryDt = rest * std::max(0.0f, entry->timeScale);
  }
  // An empty entry has done its work once its crossfade is over.
  if (entry->IsEmpty() && !entry->mixingFrom && !entry->next && entry->trackTime >= entry->mixDuration) {
    tracks[static_cast<size_t>(track)] = nullptr;
    End(entry);
  }
}

void AnimationState::FireKeys(TrackEntry* entry, float from, bool fromIncluded, float to, bool replacedAtEnd) {
  const AnimationData& animation = entry->Animation();
  const float end = animation.duration;
  // A step covers the time after from up to and including to. With steps ending at 0.5 and 1.0, an
  // event at 0.5 fires in the first and not again in the second.
  auto passes = [&](float time) { return (time > from || (fromIncluded && time >= from)) && time <= to; };

  // A looping clip without length is handled here too, as dividing by its end would fail.
  if (!entry->loop || end <= 0.0f) {
    for (const AnimationEvent& event : animation.events) {
      if (passes(event.time)) Notice(TrackNoticeType::Event, entry, &event);
    }
    // Track time runs on past the end of the clip, so the end is crossed once and Complete is
    // raised once.
    if (passes(end)) Notice(TrackNoticeType::Complete, entry);
    return;
  }
  // Loop by loop, starting one early so that rounding at a loop boundary loses nothing; `passes`
  // keeps each moment to exactly one update.
  long long first = std::max(0LL, LoopIndex(from, end) - 1);
  const long long last = LoopIndex(to, end) + 1;
  // When a step holds too many loops, the oldest are left out and the latest are reported.
  first = std::max(first, last - kMaxLoopsPerUpdate);
  for (long long loop = first; loop <= last; ++loop) {
    const float loopStart = static_cast<float>(loop) * end;
    // A loop that would begin just as a queued entry takes over does not play.
    if (replacedAtEnd ? loopStart >= to : loopStart > to) break;
    for (const AnimationEvent& event : animation.events) {
      if (passes(loopStart + event.time)) Notice(TrackNoticeType::Event, entry, &event);
    }
    // The end of one loop is the start of the next. With a 1 s clip replaced at 2, the second loop
    // still completes at 2, while a third does not begin.
    if (passes(loopStart + end)) Notice(TrackNoticeType::Complete, entry);
  }
}

// --- AnimationState: notices -------------------------------------------------------------------------

void AnimationState::Notice(TrackNoticeType type, TrackEntry* entry, const AnimationEvent* event) {
  // Nothing is called here; the caller runs Drain when its changes are complete. The event pointer
  // leads into the clip's own list, which must outlive the delivery.
  pending.push_back({type, entry, event});
}

void AnimationState::Drain() {
  // A listener may set animations; their notices join this queue and are delivered in order.
  if (draining) return;
  draining = true;
  // Goes by index and copies the notice, because a listener can append to pending and move its
  // storage.
  for (size_t i = 0; i < pending.size(); ++i) {
    const Pending notice = pending[i];
    // Set before the call, so listeners to Dispose already see the entry as disposed.
    if (notice.type == TrackNoticeType::Dispose) notice.entry->disposed = true;
    const TrackNotice delivered{notice.type, notice.entry, notice.event};
    notice.entry->listeners.Notify(delivered);
    listeners.Notify(delivered);
    if (notice.type == TrackNoticeType::Dispose) {
      // The entry's listeners go after they have heard Dispose, and the entry then starts its wait
      // for reuse.
      notice.entry->listeners.Clear();
      disposedRecently.push_back(notice.entry);
    }
  }
  pending.clear();
  draining = false;
}

// --- AnimationState: posing --------------------------------------------------------------------------

void AnimationState::Apply(Skeleton& skeleton) {
  // Compared by address: clips index bones and slots without a range check, so the skeleton must
  // be built from this very data.
  if (&skeleton.Data() != data.get()) {
    Log::Error("{}: cannot pose a skeleton of {}", data->name, skeleton.Data().name);
    return;
  }
  // Everything any applied entry keys starts from the setup pose, so tracks and crossfades add up
  // the same way every frame; so does what ended entries keyed, which no longer pull on it.
  for (const AnimationData* animation : retiredBefore) ResetKeyed(skeleton, *animation);
  for (const AnimationData* animation : retiredRecently) ResetKeyed(skeleton, *animation);
  for (TrackEntry* current : tracks) {
    // An entry still waiting out its delay does not touch the pose yet.
    if (!current || current->delay > 0.0f) continue;
    for (const TrackEntry* entry = current; entry; entry = entry->mixingFrom) ResetKeyed(skeleton, entry->Animation());
  }
  // Lower tracks go first, and higher ones build on or replace what they wrote.
  for (TrackEntry* current : tracks) {
    if (!current || current->delay > 0.0f) continue;
    chain.clear();
    CollectChain(current, 1.0f);
    // A lone entry at full weight replaces the values it keys, so there is nothing to blend.
    if (chain.size() == 1 && chain.front().second == 1.0f) {
      ApplyAlone(skeleton, *current);
    } else {
      baseBones.clear();
      boneBlends.clear();
      // Copies the pose left by the reset and the lower tracks. The blend is measured against this
      // copy, and the skeleton is not written until FinishBlend.
      for (const Bone& bone : skeleton.bones) {
        const BonePose pose{glm::vec2(bone.x, bone.y), bone.rotation, glm::vec2(bone.scaleX, bone.scaleY)};
        baseBones.push_back(pose);
        boneBlends.push_back({{pose.rotation, 0.0f}, {pose.position, 0.0f}, {pose.scale, 0.0f}});
      }
      baseColors.clear();
      colorBlends.clear();
      for (const Slot& slot : skeleton.slots) {
        baseColors.push_back(slot.color);
        colorBlends.push_back({slot.color, 0.0f});
      }
      float before = 0.0f;
      for (const auto& [entry, weight] : chain) {
        // A first entry with weight 0 would make AddToBlend divide zero by zero.
        if (weight <= 0.0f) continue;
        BlendEntry(*entry, before, before + weight);
        before += weight;
      }
      FinishBlend(skeleton, before);
    }
    // Attachments and draw order can't be mixed, so they follow the newest entry from the start of
    // its fade.
    ApplySwitches(skeleton, *current);
  }
}

void AnimationState::CollectChain(TrackEntry* entry, float share) {
  float own = share;
  if (entry->mixingFrom) {
    const float weight = entry->MixWeight();
    // Fills the chain oldest first. If the current entry is at 0.25 and the one below it at 0.5 of
    // its own fade, the shares are 0.375, 0.375 and 0.25.
    CollectChain(entry->mixingFrom, share * (1.0f - weight));
    own = share * weight;
  }
  // Alpha lowers this entry's weight without giving the difference to the others; that part stays
  // with the track's starting pose.
  chain.emplace_back(entry, own * entry->alpha);
}

void AnimationState::ResetKeyed(Skeleton& skeleton, const AnimationData& animation) const {
  // Just the channels with keys go back to setup, so a bone's unkeyed rotation, position or scale
  // keeps what other code gave it.
  for (const BoneTimeline& timeline : animation.bones) {
    Bone& bone = skeleton.bones[static_cast<size_t>(timeline.bone)];
    const BoneData& setup = bone.Data();
    if (!timeline.rotate.empty()) bone.rotation = setup.rotation;
    if (!timeline.translate.empty()) {
      bone.x = setup.x;
      bone.y = setup.y;
    }
    if (!timeline.scale.empty()) {
      bone.scaleX = setup.scaleX;
      bone.scaleY = setup.scaleY;
    }
  }
  for (const SlotTimeline& timeline : animation.slots) {
    Slot& slot = skeleton.slots[static_cast<size_t>(timeline.slot)];
    if (!timeline.color.empty()) slot.color = slot.Data().color;
    if (!timeline.attachment.empty()) skeleton.ShowAttachment(slot, &slot.Data().attachment);
  }
  if (!animation.drawOrder.empty()) skeleton.drawOrder = data->drawOrder;
}

namespace {

struct Difference {
  template <class Value>
  Value operator()(const Value& a, const Value& b) const {
    return a - b;
  }
};

// Plain subtraction from 170 to -170 gives -340; wrapped, it is the short turn of 20.
struct AngleDifference {
  float operator()(float a, float b) const { return WrapDegrees(a - b); }
};

// Folds into `blend` the entries that did not key it since it was last touched (they hold `base`),
// so that it covers the entries up to cumulative weight `upTo`.
template <class Blend, class Value, class Diff>
void CatchUp(Blend& blend, const Value& base, float upTo, Diff diff) {
  // With a mean of 10 at weight 0.25 and a base of 0, catching up to 1 gives 10 - 10 * 0.75 = 2.5.
  if (blend.weight < upTo && upTo > 0.0f)
    blend.mean = blend.mean + diff(base, blend.mean) * ((upTo - blend.weight) / upTo);
  blend.weight = upTo;
}

// Adds an entry's value with weight `after - before` to the running mean.
template <class Blend, class Value, class Diff>
void AddToBlend(Blend& blend, const Value& base, const Value& value, float before, float after, Diff diff) {
  CatchUp(blend, base, before, diff);
  // Keeps a running mean without storing the values: 10 at weight 0.75 and then 20 at 0.25 gives
  // 10 + 10 * 0.25 = 12.5. It needs after to be above 0.
  blend.mean = blend.mean + diff(value, blend.mean) * ((after - before) / after);
  blend.weight = after;
}

// The track's result: its starting value moved toward the mean by the entries' total weight.
template <class Blend, class Value, class Diff>
Value Finish(Blend blend, const Value& base, float total, Diff diff) {
  CatchUp(blend, base, total, diff);
  // A total below 1 comes from alpha: base 10, mean 20 and total 0.5 give 15. At total 1 the
  // result is the mean itself.
  return base + diff(blend.mean, base) * total;
}

}  // namespace

void AnimationState::ApplyAlone(Skeleton& skeleton, const TrackEntry& entry) const {
  const float time = entry.AnimationTime();
  for (const BoneTimeline& timeline : entry.Animation().bones) {
    Bone& bone = skeleton.bones[static_cast<size_t>(timeline.bone)];
    const BoneData& setup = bone.Data();
    // Rotation and translation keys are offsets added to the setup pose, scale keys multiply it,
    // and colour keys replace the colour. BlendEntry must read them the same way.
    if (!timeline.rotate.empty()) bone.rotation = setup.rotation + Sample(timeline.rotate, time);
    if (!timeline.translate.empty()) {
      const glm::vec2 position = glm::vec2(setup.x, setup.y) + Sample(timeline.translate, time);
      bone.x = position.x;
      bone.y = position.y;
    }
    if (!timeline.scale.empty()) {
      const glm::vec2 scale = glm::vec2(setup.scaleX, setup.scaleY) * Sample(timeline.scale, time);
      bone.scaleX = scale.x;
      bone.scaleY = scale.y;
    }
  }
  for (const SlotTimeline& timeline : entry.Animation().slots) {
    if (!timeline.color.empty())
      skeleton.slots[static_cast<size_t>(timeline.slot)].color = Sample(timeline.color, time);
  }
}

// The weighted mean takes the short way round between two entries' angles, so a crossfade between
// spinning wheels does not flip them.
void AnimationState::BlendEntry(const TrackEntry& entry, float before, float after) {
  const float time = entry.AnimationTime();
  for (const BoneTimeline& timeline : entry.Animation().bones) {
    const size_t index = static_cast<size_t>(timeline.bone);
    const BoneData& setup = data->bones[index];
    // Entries that do not key this bone count as holding its base value, which AddToBlend folds in
    // when the next keyed entry arrives.
    const BonePose& base = baseBones[index];
    BoneBlend& blend = boneBlends[index];
    if (!timeline.rotate.empty()) {
      AddToBlend(blend.rotation, base.rotation, setup.rotation + Sample(timeline.rotate, time), before, after,
                 AngleDifference());
    }
    if (!timeline.translate.empty()) {
      AddToBlend(blend.position, base.position, glm::vec2(setup.x, setup.y) + Sample(timeline.translate, time), before,
                 after, Difference());
    }
    if (!timeline.scale.empty()) {
      AddToBlend(blend.scale, base.scale, glm::vec2(setup.scaleX, setup.scaleY) * Sample(timeline.scale, time), before,
                 after, Difference());
    }
  }
  for (const SlotTimeline& timeline : entry.Animation().slots) {
    if (timeline.color.empty()) continue;
    const size_t index = static_cast<size_t>(timeline.slot);
    AddToBlend(colorBlends[index], baseColors[index], Sample(timeline.color, time), before, after, Difference());
  }
}

void AnimationState::FinishBlend(Skeleton& skeleton, float total) const {
  for (size_t i = 0; i < skeleton.bones.size(); ++i) {
    Bone& bone = skeleton.bones[i];
    const BonePose& base = baseBones[i];
    const BoneBlend& blend = boneBlends[i];
    // Weight 0 means no entry in the chain keyed this channel, so it is left untouched. For the
    // others, Finish also counts the entries after the last one that keyed it.
    if (blend.rotation.weight > 0.0f) bone.rotation = Finish(blend.rotation, base.rotation, total, AngleDifference());
    if (blend.position.weight > 0.0f) {
      const glm::vec2 position = Finish(blend.position, base.position, total, Difference());
      bone.x = position.x;
      bone.y = position.y;
    }
    if (blend.scale.weight > 0.0f) {
      const glm::vec2 scale = Finish(blend.scale, base.scale, total, Difference());
      bone.scaleX = scale.x;
      bone.scaleY = scale.y;
    }
  }
  for (size_t i = 0; i < skeleton.slots.size(); ++i) {
    if (colorBlends[i].weight > 0.0f)
      skeleton.slots[i].color = Finish(colorBlends[i], baseColors[i], total, Difference());
  }
}

void AnimationState::ApplySwitches(Skeleton& skeleton, const TrackEntry& entry) const {
  const float time = entry.AnimationTime();
  for (const SlotTimeline& timeline : entry.Animation().slots) {
    if (timeline.attachment.empty()) continue;
    Slot& slot = skeleton.slots[static_cast<size_t>(timeline.slot)];
    // Before the first key the slot shows its setup attachment; after that, the latest key holds
    // until the next.
    const int key = KeyAt(timeline.attachment, time);
    skeleton.ShowAttachment(slot,
                            key < 0 ? &slot.Data().attachment : &timeline.attachment[static_cast<size_t>(key)].name);
  }
  const std::vector<DrawOrderKey>& drawOrder = entry.Animation().drawOrder;
  if (!drawOrder.empty()) {
    const int key = KeyAt(drawOrder, time);
    // A key with an empty order stands for the setup draw order, as does any time before the first
    // key.
    const bool setup = key < 0 || drawOrder[static_cast<size_t>(key)].order.empty();
    skeleton.drawOrder = setup ? data->drawOrder : drawOrder[static_cast<size_t>(key)].order;
  }
}

}  // namespace engine
