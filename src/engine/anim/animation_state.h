#pragma once
// Plays a skeleton's animations on numbered tracks. Each track has a current entry, a queue of entries
// that follow it, and the entries it still crossfades from; higher tracks apply over lower ones. The
// state only keeps time: Update(dt) advances it and reports starts, loops, ends and keyed events to
// listeners, Apply(skeleton) poses a skeleton, so one state can pose several skeletons of the same kind.
//
// Notices: Start when an entry becomes current; Interrupt when another replaces it; End when it will
// never be applied again (its crossfade is over, or its track was cleared); Complete each time it plays
// to the end of its clip (each loop); Event for each keyed event its track time passes; Dispose last,
// when the state is done with it (also for queued entries that never started). Entries are owned by the
// state; a pointer stays readable, with IsDisposed() true, until the second Update after its Dispose.

#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/anim/skeleton_data.h"

namespace engine {

class Skeleton;
class TrackEntry;

enum class TrackNoticeType { Start, Interrupt, End, Complete, Dispose, Event };

struct TrackNotice {
  TrackNoticeType type = TrackNoticeType::Start;
  TrackEntry* entry = nullptr;
  const AnimationEvent* event = nullptr;  // Event only
};

using TrackListener = std::function<void(const TrackNotice&)>;

/// Listeners called in the order they were added. A listener may add or remove listeners, itself
/// included, while it is called.
class TrackListeners {
 public:
  /// Returns an id for Remove.
  int Add(TrackListener listener);
  void Remove(int id);
  void Clear();
  bool Empty() const;
  void Notify(const TrackNotice& notice);

 private:
  struct Listener {
    int id = 0;
    bool removed = false;
    TrackListener call;
  };
  void Compact();

  std::deque<Listener> listeners;  // a deque keeps each listener in place while others are added
  int nextId = 1;
  int notifying = 0;
};

/// One play of an animation on a track. The public fields are the game's to change at any time;
/// the rest the state keeps.
class TrackEntry {
 public:
  bool loop = false;
  /// Multiplies the state's time for this entry (0 pauses it).
  float timeScale = 1.0f;
  /// How much of this entry's pose is applied over the tracks below (or the setup pose); 0..1.
  float alpha = 1.0f;
  /// Seconds to crossfade from the entry it replaced; set from the mix table, may be changed after.
  float mixDuration = 0.0f;
  /// For a queued entry: it becomes current when the entry before it reaches this track time. For the
  /// first entry of an empty track: seconds to wait before it plays.
  float delay = 0.0f;

  const AnimationData& Animation() const { return *animation; }
  const std::string& AnimationName() const { return animation->name; }
  int TrackIndex() const { return track; }
  /// Seconds this entry has played, scaled by its time scale; it does not wrap.
  float TrackTime() const { return trackTime; }
  /// Jumps without firing the events in between.
  void SetTrackTime(float seconds) { trackTime = seconds; }
  /// Where in the clip the entry is: wraps when looping, holds the end when not.
  float AnimationTime() const;
  /// The clip's duration.
  float AnimationEnd() const { return animation->duration; }
  /// True once the clip has played to its end at least once.
  bool IsComplete() const { return trackTime >= AnimationEnd(); }
  /// Seconds into the crossfade from MixingFrom().
  float MixTime() const { return mixTime; }
  /// Share of this entry against the one it crossfades from: 0 at the start, 1 when done.
  float MixWeight() const;
  TrackEntry* Next() const { return next; }
  TrackEntry* MixingFrom() const { return mixingFrom; }
  /// An entry made by SetEmptyAnimation or AddEmptyAnimation.
  bool IsEmpty() const;
  bool IsDisposed() const { return disposed; }

  int AddListener(TrackListener listener) { return listeners.Add(std::move(listener)); }
  void RemoveListener(int id) { listeners.Remove(id); }
  void ClearListeners() { listeners.Clear(); }

 private:
  friend class AnimationState;

  const AnimationData* animation = nullptr;
  int track = 0;
  float trackTime = 0.0f;
  float mixTime = 0.0f;
  bool started = false;  // has been updated once; until then events at its start time still fire
  bool disposed = false;
  TrackEntry* next = nullptr;
  TrackEntry* mixingFrom = nullptr;
  TrackListeners listeners;
};

class AnimationState {
 public:
  explicit AnimationState(std::shared_ptr<const SkeletonData> data);
  ~AnimationState();
  AnimationState(const AnimationState&) = delete;
  AnimationState& operator=(const AnimationState&) = delete;

  const SkeletonData& Data() const { return *data; }

  /// Crossfade seconds when `to` replaces `from`; other pairs use the default mix (0 at first).
  void SetMix(std::string_view from, std::string_view to, float seconds);
  void SetDefaultMix(float seconds) { defaultMix = seconds; }
  float DefaultMix() const { return defaultMix; }
  float Mix(std::string_view from, std::string_view to) const;

  /// Multiplies every dt; 0 stops time, keeping the pose.
  void SetTimeScale(float scale) { timeScale = scale; }
  float TimeScale() const { return timeScale; }

  /// Plays the animation now, dropping the track's queue; crossfades from the current entry unless
  /// that one never got an update. Null (and an error logged) for an unknown animation.
  TrackEntry* SetAnimation(int track, std::string_view animation, bool loop);
  /// Queues the animation after the track's last entry. A delay of 0 or less starts it when the last
  /// entry ends (its next loop end when looping), minus the mix duration, plus the delay; a later
  /// change to mixDuration does not move it. On an empty track it plays at once, after `delay`.
  TrackEntry* AddAnimation(int track, std::string_view animation, bool loop, float delay);
  /// Crossfades the track to the setup pose (or the tracks below) over mixDuration, then clears it.
  TrackEntry* SetEmptyAnimation(int track, float mixDuration);
  TrackEntry* AddEmptyAnimation(int track, float mixDuration, float delay);
  /// Ends the current entry and everything it mixes from, drops the queue. What they keyed returns to
  /// the setup pose (or the tracks below) at the next Apply.
  void ClearTrack(int track);
  void ClearTracks();
  TrackEntry* GetCurrent(int track) const;
  int TrackCount() const { return static_cast<int>(tracks.size()); }

  void Update(float dt);
  /// Poses every bone and slot value that an applied animation keys, starting from the setup pose,
  /// and returns to it what recently ended entries keyed; other values keep what the game set.
  /// Attachment and draw-order keys come from each track's current entry only.
  void Apply(Skeleton& skeleton);

  int AddListener(TrackListener listener) { return listeners.Add(std::move(listener)); }
  void RemoveListener(int id) { listeners.Remove(id); }
  /// Drops the state's listeners (entries keep their own).
  void ClearListeners() { listeners.Clear(); }
  /// Back to a fresh state: every track empty, every listener (the state's and the entries') gone,
  /// no notices. The mix table stays.
  void Reset();

 private:
  struct Pending {
    TrackNoticeType type;
    TrackEntry* entry;
    const AnimationEvent* event;
  };
  struct BonePose {
    glm::vec2 position;
    float rotation;
    glm::vec2 scale;
  };
  // A keyed value being blended over a track's entries: the weighted mean so far, and the weight of
  // the entries it covers (entries that do not key it count as the track's starting value).
  template <class Value>
  struct Blend {
    Value mean;
    float weight;
  };
  struct BoneBlend {
    Blend<float> rotation;
    Blend<glm::vec2> position;
    Blend<glm::vec2> scale;
  };

  const AnimationData* FindAnimation(std::string_view name) const;
  bool ExpandToTrack(int track);
  TrackEntry* NewEntry(int track, const AnimationData* animation, bool loop, const TrackEntry* last);
  TrackEntry* Set(int track, const AnimationData* animation, bool loop, const float* mix);
  TrackEntry* Add(int track, const AnimationData* animation, bool loop, float delay, const float* mix);
  void SetCurrent(int track, TrackEntry* entry, bool interrupt);
  void AdvanceCurrent(int track, TrackEntry* entry, float entryDt);
  void UpdateMixingFrom(TrackEntry* to, float dt);
  void FireKeys(TrackEntry* entry, float from, bool fromIncluded, float to, bool replacedAtEnd);
  void End(TrackEntry* entry);
  void EndWithMixingFrom(TrackEntry* entry);
  void DisposeQueue(TrackEntry* entry);
  void Notice(TrackNoticeType type, TrackEntry* entry, const AnimationEvent* event = nullptr);
  void Drain();
  void CollectChain(TrackEntry* entry, float share);
  void ResetKeyed(Skeleton& skeleton, const AnimationData& animation) const;
  void ApplyAlone(Skeleton& skeleton, const TrackEntry& entry) const;
  void BlendEntry(const TrackEntry& entry, float before, float after);
  void FinishBlend(Skeleton& skeleton, float total) const;
  void ApplySwitches(Skeleton& skeleton, const TrackEntry& entry) const;

  std::shared_ptr<const SkeletonData> data;
  std::vector<TrackEntry*> tracks;
  std::deque<TrackEntry> pool;  // owns every entry; a deque keeps addresses fixed
  std::vector<TrackEntry*> freeEntries;
  std::vector<TrackEntry*> disposedRecently;  // since the last Update began
  std::vector<TrackEntry*> disposedBefore;    // before that: free at the next Update
  // Animations of entries that ended since the Update before last: Apply returns what they keyed to
  // the setup pose, so nothing stays where a finished crossfade or a cleared track left it.
  std::vector<const AnimationData*> retiredRecently;
  std::vector<const AnimationData*> retiredBefore;
  std::vector<Pending> pending;
  bool draining = false;
  TrackListeners listeners;
  std::map<std::pair<std::string, std::string>, float> mixes;
  float defaultMix = 0.0f;
  float timeScale = 1.0f;

  // Scratch for Apply, kept to avoid allocating each frame.
  std::vector<std::pair<const TrackEntry*, float>> chain;
  std::vector<BonePose> baseBones;
  std::vector<glm::vec4> baseColors;
  std::vector<BoneBlend> boneBlends;
  std::vector<Blend<glm::vec4>> colorBlends;
};

}  // namespace engine
