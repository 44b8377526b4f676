/*
 * Runs values over time: a builder fills in a record, and Frame advances the records of one scene
 * and calls their closures. Make gives the record to the Tweens system of the owner's scene, which
 * also enters it in a registry shared by the systems, from id to pointer. Handles keep only the
 * id, so one that outlives its record finds nothing. A sequence is itself a record, with callbacks
 * and child tweens as items; Frame passes over the children and the sequence places them in time.
 * Finishing only marks a record, and Frame removes marked ones after its loop.
 */
#include "engine/tween/tween.h"

#include <glm/geometric.hpp>

#include <algorithm>
#include <cmath>
#include <unordered_map>

#include "engine/core/component.h"
#include "engine/core/object.h"

namespace engine {

// The state of one tween or sequence. `started` guards `capture`, so a start value is read when
// the tween first runs, not when it is made; a move that follows another in a sequence thus begins
// where that one left the object.
struct TweenRecord {
  uint64_t id = 0;
  LifeHandle owner;
  // Tells a tween made without an owner, which runs on regardless, from one whose owner has died.
  bool owned = false;
  Tweens* system = nullptr;
  float duration = 0.0f;
  float delayLeft = 0.0f;
  // Time into the current loop: Advance takes one duration off whenever another loop follows.
  float elapsed = 0.0f;
  // A negative count repeats without end, but counts as a single loop inside a sequence.
  int loops = 1;
  int loopsDone = 0;
  LoopType loopType = LoopType::Restart;
  EaseKind ease = EaseKind::OutQuad;
  bool realTime = false;
  bool started = false;
  bool finished = false;
  uint64_t parent = 0;  // a sequence drives it
  std::function<void()> capture;
  std::function<void(float eased, int loop)> apply;
  std::function<void()> onStart, onUpdate, onComplete, onKill;
  // Sequences
  bool isSequence = false;
  std::vector<TweenSequence::Item> items;
  // Runs parallel to `items` and is cleared when the sequence begins another loop.
  std::vector<uint8_t> itemDone;
};

namespace {

constexpr float kPi = 3.14159265358979f;
// Raised before use, so ids start at 1 and 0 is free to mean none: an empty handle, no parent, or
// a sequence item that is a callback.
uint64_t nextTweenId = 0;

// The pointers are not owned. An entry has to be erased before the system that holds its record
// frees it.
std::unordered_map<uint64_t, TweenRecord*>& Registry() {
  static std::unordered_map<uint64_t, TweenRecord*> registry;
  return registry;
}

// A null owner fails both casts and gets the current scene. The result is null for a component
// without an object.
Scene* SceneOf(const Lifetime* owner) {
  if (const auto* c = dynamic_cast<const Component*>(owner)) return c->ObjPtr() ? c->ObjPtr()->GetScene() : nullptr;
  if (const auto* o = dynamic_cast<const Object*>(owner)) return o->GetScene();
  return Scene::Current();
}

TweenBuilder Make(const Lifetime* owner, float duration, std::function<void(float, int)> apply,
                  std::function<void()> capture = {}) {
  auto record = std::make_unique<TweenRecord>();
  record->id = ++nextTweenId;
  if (owner) {
    record->owner = owner->Handle();
    record->owned = true;
  }
  record->duration = duration;
  record->apply = std::move(apply);
  record->capture = std::move(capture);
  return TweenBuilder(Tweens::Of(owner).Add(std::move(record)));
}

// Incremental adds the loops already done. From 0 to 10, halfway through loop 2 (the third), this
// gives 2.5 and so a value of 25.
float Progress(const TweenRecord& r, float eased, int loop) {
  return r.loopType == LoopType::Incremental ? eased + static_cast<float>(loop) : eased;
}

}  // namespace

const EnumInfo& DescribeEnum(EaseKind) {
  static const EnumInfo info = [] {
    EnumInfo names;
    names.typeName = "EaseKind";
    for (int i = 0; i < kEaseKindCount; ++i) {
      names.members.emplace_back(std::string(EaseName(static_cast<EaseKind>(i))), i);
    }
    return names;
  }();
  return info;
}

// ---------------------------------------------------------------------------------------------

bool TweenHandle::IsActive() const { return Tweens::IsActive(id_); }

TweenBuilder& TweenBuilder::Ease(EaseKind ease) {
  if (record_) record_->ease = ease;
  return *this;
}
TweenBuilder& TweenBuilder::Delay(float seconds) {
  if (record_) record_->delayLeft = seconds;
  return *this;
}
TweenBuilder& TweenBuilder::Loops(int count, LoopType type) {
  if (record_) {
    record_->loops = count == 0 ? 1 : count;
    record_->loopType = type;
  }
  return *this;
}
TweenBuilder& TweenBuilder::RealTime(bool real) {
  if (record_) record_->realTime = real;
  return *this;
}
TweenBuilder& TweenBuilder::OnStart(std::function<void()> call) {
  if (record_) record_->onStart = std::move(call);
  return *this;
}
TweenBuilder& TweenBuilder::OnUpdate(std::function<void()> call) {
  if (record_) record_->onUpdate = std::move(call);
  return *this;
}
TweenBuilder& TweenBuilder::OnComplete(std::function<void()> call) {
  if (record_) record_->onComplete = std::move(call);
  return *this;
}
TweenBuilder& TweenBuilder::OnKill(std::function<void()> call) {
  if (record_) record_->onKill = std::move(call);
  return *this;
}
TweenBuilder::operator TweenHandle() const { return TweenHandle(record_ ? record_->id : 0); }

// ---------------------------------------------------------------------------------------------

TweenSequence& TweenSequence::Insert(float at, TweenHandle tween) {
  TweenRecord* child = nullptr;
  auto it = Registry().find(tween.Id());
  if (it != Registry().end()) child = it->second;
  if (!child) return *this;
  // The length is worked out now, so set the child's delay and loops before inserting it. A delay
  // of 0.5 and two loops of 1 second, inserted at 3, put the end at 5.5.
  const float length = child->delayLeft + child->duration * static_cast<float>(std::max(child->loops, 1));
  items_.push_back({at, tween.Id(), {}});
  length_ = std::max(length_, at + length);
  lastStart_ = at;
  return *this;
}

TweenSequence& TweenSequence::Append(TweenHandle tween) { return Insert(length_, tween); }
// Callbacks and intervals leave `lastStart_` alone, so a Join after them still lines up with the
// last tween inserted.
TweenSequence& TweenSequence::Join(TweenHandle tween) {
  const float keep = lastStart_;
  Insert(lastStart_, tween);
  lastStart_ = keep;
  return *this;
}
TweenSequence& TweenSequence::AppendInterval(float seconds) {
  length_ += seconds;
  return *this;
}
TweenSequence& TweenSequence::AppendCallback(std::function<void()> call) {
  return InsertCallback(length_, std::move(call));
}
TweenSequence& TweenSequence::InsertCallback(float at, std::function<void()> call) {
  items_.push_back({at, 0, std::move(call)});
  length_ = std::max(length_, at);
  return *this;
}

// Until this sets `parent`, Frame runs the children as ordinary tweens. They must still be
// registered here, since `at` throws for a missing id, so play the sequence before its parts can
// finish and be removed.
TweenBuilder TweenSequence::Play() {
  TweenBuilder builder = Make(owner_, length_, {});
  TweenHandle handle = builder;
  TweenRecord* record = Registry().at(handle.Id());
  record->isSequence = true;
  record->ease = EaseKind::Linear;
  record->items = std::move(items_);
  // Items at the same time run in the order they were added, which an unstable sort would not
  // promise.
  std::stable_sort(record->items.begin(), record->items.end(),
                   [](const Item& a, const Item& b) { return a.at < b.at; });
  record->itemDone.assign(record->items.size(), 0);
  for (const Item& item : record->items) {
    if (TweenRecord* child = item.tween ? Registry().at(item.tween) : nullptr) child->parent = record->id;
  }
  return builder;
}

TweenSequence Tweens::Sequence(const Lifetime* owner) {
  TweenSequence sequence;
  sequence.owner_ = owner;
  return sequence;
}

// ---------------------------------------------------------------------------------------------

Tweens::Tweens() = default;

// Handles may outlive the scene; without this their lookups would reach freed records.
Tweens::~Tweens() {
  for (auto& record : records_) Registry().erase(record->id);
}

// An owner that is in no scene falls back to the current one, which therefore has to exist.
Tweens& Tweens::Of(const Lifetime* owner) {
  Scene* scene = SceneOf(owner);
  if (!scene) scene = Scene::Current();
  return scene->System<Tweens>();
}

// The raw pointer stays valid when `records_` grows, because the vector moves its unique_ptrs and
// not the records.
TweenRecord* Tweens::Add(std::unique_ptr<TweenRecord> record) {
  record->system = this;
  TweenRecord* raw = record.get();
  Registry()[raw->id] = raw;
  records_.push_back(std::move(record));
  return raw;
}

TweenRecord* Tweens::Find(uint64_t id) {
  auto it = Registry().find(id);
  return it == Registry().end() ? nullptr : it->second;
}

bool Tweens::IsActive(uint64_t id) {
  auto it = Registry().find(id);
  return it != Registry().end() && !it->second->finished;
}

size_t Tweens::Count() const {
  return static_cast<size_t>(std::count_if(records_.begin(), records_.end(), [](auto& r) { return !r->finished; }));
}

// With `complete` the tween jumps to its end and calls onComplete; onKill runs either way.
void Tweens::Finish(TweenRecord& record, bool complete) {
  if (record.finished) return;
  if (complete) {
    // A tween finished before its first frame has not read its start value yet. Without this, a
    // Move with two Yoyo loops, which ends where it began, would land on the placeholder zero.
    if (!record.started) {
      record.started = true;
      if (record.capture) record.capture();
    }
    if (record.isSequence) {
      for (size_t i = 0; i < record.items.size(); ++i) {
        if (record.itemDone[i]) continue;
        record.itemDone[i] = 1;
        if (record.items[i].call)
          record.items[i].call();
        else if (TweenRecord* child = Find(record.items[i].tween))
          Finish(*child, true);
      }
    } else if (record.apply) {
      // The last loop decides the final value: two Yoyo loops give last = 1, which runs backwards
      // and ends at the start value. An endless tween ends with the loop it is in.
      const int last = record.loops < 0 ? record.loopsDone : record.loops - 1;
      const bool backwards = record.loopType == LoopType::Yoyo && last % 2 == 1;
      record.apply(Progress(record, engine::Ease(record.ease, backwards ? 0.0f : 1.0f), last), last);
    }
    if (record.onComplete) record.onComplete();
  }
  record.finished = true;
  // Frame does not advance children, so they end with their sequence. Those completed above return
  // at once from the nested call.
  if (record.isSequence) {
    for (const auto& item : record.items) {
      if (TweenRecord* child = item.tween ? Find(item.tween) : nullptr) Finish(*child, false);
    }
  }
  if (record.onKill) record.onKill();
}

// Goes through the record's own system, so the tween may belong to any scene. The handle is
// emptied even if the tween is already gone.
void Tweens::Kill(TweenHandle& handle, bool complete) {
  auto it = Registry().find(handle.Id());
  if (it != Registry().end()) it->second->system->Finish(*it->second, complete);
  handle = TweenHandle();
}

void Tweens::KillAll(const Lifetime* owner, bool complete) {
  if (!owner) return;
  Tweens& tweens = Of(owner);
  const LifeHandle handle = owner->Handle();
  // Indexed against the live size because onComplete and onKill may add tweens, which would
  // invalidate iterators. Sequence parts are passed over and left to their sequence.
  for (size_t i = 0; i < tweens.records_.size(); ++i) {
    TweenRecord& r = *tweens.records_[i];
    if (r.owned && r.owner == handle && r.parent == 0) tweens.Finish(r, complete);
  }
}

// Applies a tween at local time `t` (seconds since its start, delay included) as a sequence part.
static void ApplyChildAt(Tweens& system, TweenRecord& child, float t) {
  // Advance no longer counts a child's delay down once it has a parent, so what remains is taken
  // off here on each call.
  const float local = t - child.delayLeft;
  if (local < 0.0f) return;
  // `started` stays set when the sequence loops, so a replay begins from the value captured the
  // first time.
  if (!child.started) {
    child.started = true;
    if (child.capture) child.capture();
    if (child.onStart) child.onStart();
  }
  const int loops = std::max(child.loops, 1);
  const float total = child.duration * static_cast<float>(loops);
  const float clamped = std::min(local, total);
  // Held to the last loop so that the end reads as p = 1 of that loop and not 0 of one beyond it:
  // two loops of 1 second at local 2 give loop 1, p 1. A zero duration goes straight to the end.
  int loop = child.duration > 0.0f ? std::min(static_cast<int>(clamped / child.duration), loops - 1) : loops - 1;
  float p = child.duration > 0.0f ? (clamped - child.duration * static_cast<float>(loop)) / child.duration : 1.0f;
  if (child.loopType == LoopType::Yoyo && loop % 2 == 1) p = 1.0f - p;
  if (child.apply) child.apply(Progress(child, engine::Ease(child.ease, p), loop), loop);
  if (child.onUpdate) child.onUpdate();
  (void)system;
}

void Tweens::Advance(TweenRecord& r, float dt) {
  // Tested before the closures run, so nothing is applied for a dead owner; onKill is still
  // called.
  if (r.owned && !r.owner.Alive()) {
    Finish(r, false);
    return;
  }
  if (r.delayLeft > 0.0f && !r.isSequence) {
    r.delayLeft -= dt;
    if (r.delayLeft > 0.0f) return;
    // The part of the frame after the delay counts towards the tween: 0.1 left of the delay and a
    // frame of 0.25 start it at 0.15.
    dt = -r.delayLeft;
    r.delayLeft = 0.0f;
  }
  if (!r.started) {
    r.started = true;
    if (r.capture) r.capture();
    if (r.onStart) r.onStart();
  }
  r.elapsed += dt;
  // Each pass handles one loop, so a long frame can cover several. With three loops of 0.5 seconds
  // and 1.2 elapsed, two passes run at p = 1 and a third at 0.4.
  while (!r.finished) {
    const float p = r.duration > 0.0f ? std::min(r.elapsed / r.duration, 1.0f) : 1.0f;
    if (r.isSequence) {
      const float t = p * r.duration;
      for (size_t i = 0; i < r.items.size(); ++i) {
        const auto& item = r.items[i];
        if (r.itemDone[i] || item.at > t) continue;
        if (item.call) {
          r.itemDone[i] = 1;
          item.call();
        } else if (TweenRecord* child = Find(item.tween)) {
          // Applied before the end test below: the time is clamped inside, so the frame that
          // passes the child's end still sets its final value.
          ApplyChildAt(*this, *child, t - item.at);
          const float childEnd = child->delayLeft + child->duration * static_cast<float>(std::max(child->loops, 1));
          if (t - item.at >= childEnd) {
            r.itemDone[i] = 1;
            if (child->onComplete) child->onComplete();
          }
        }
        // A callback may have killed this sequence, and the items after it must then not run.
        if (r.finished) return;
      }
    } else if (r.apply) {
      const bool backwards = r.loopType == LoopType::Yoyo && r.loopsDone % 2 == 1;
      r.apply(Progress(r, engine::Ease(r.ease, backwards ? 1.0f - p : p), r.loopsDone), r.loopsDone);
    }
    if (r.onUpdate) r.onUpdate();
    if (p < 1.0f || r.finished) break;
    ++r.loopsDone;
    if (r.loops >= 0 && r.loopsDone >= r.loops) {
      // Set before the callbacks, so a Kill from inside them returns early and does not call them
      // twice.
      r.finished = true;
      if (r.onComplete) r.onComplete();
      if (r.onKill) r.onKill();
      break;
    }
    r.elapsed -= r.duration;
    if (r.isSequence) std::fill(r.itemDone.begin(), r.itemDone.end(), 0);
    // A zero duration uses up no time and would keep an endless tween in this loop, so it gets one
    // loop per frame.
    if (r.duration <= 0.0f) break;
  }
}

void Tweens::Frame() {
  running_ = true;
  const Time& time = scene->GetTime();
  // Taken once, so tweens added by callbacks wait for the next frame. Removal waits until after
  // the loop, which keeps `r` and the indices valid meanwhile.
  const size_t count = records_.size();
  for (size_t i = 0; i < count; ++i) {
    TweenRecord& r = *records_[i];
    if (r.finished || r.parent != 0) continue;
    const float dt = r.realTime ? time.unscaledDeltaTime : time.deltaTime;
    scene->Guard(nullptr, "tween", [&] { Advance(r, dt); });
  }
  running_ = false;
  // Children of live sequences stay until their sequence ends.
  std::erase_if(records_, [this](const std::unique_ptr<TweenRecord>& r) {
    if (!r->finished) return false;
    // An active sequence still looks its parts up by id, so a finished one has to stay registered.
    if (r->parent != 0 && IsActive(r->parent)) return false;
    Registry().erase(r->id);
    return true;
  });
}

// ---------------------------------------------------------------------------------------------
// Makers

TweenBuilder Tweens::Float(const Lifetime* owner, float from, float to, float duration,
                           std::function<void(float)> apply) {
  return Make(owner, duration, [from, to, apply = std::move(apply)](float p, int) { apply(from + (to - from) * p); });
}

TweenBuilder Tweens::Vector(const Lifetime* owner, glm::vec3 from, glm::vec3 to, float duration,
                            std::function<void(glm::vec3)> apply) {
  return Make(owner, duration, [from, to, apply = std::move(apply)](float p, int) { apply(from + (to - from) * p); });
}

// The call sits in the onComplete slot: setting OnComplete on the returned builder replaces it, a
// plain Kill drops it, and a Kill with `complete` runs it at once.
TweenBuilder Tweens::Call(const Lifetime* owner, float delay, std::function<void()> call) {
  return Make(owner, 0.0f, {}).Delay(delay).OnComplete(std::move(call));
}

namespace {

// A transform tween whose start value is read when it starts.
template <class Get, class Set>
TweenBuilder TransformTween(Object* object, glm::vec3 to, float duration, Get get, Set set) {
  // Shared by both closures: capture writes the start value and apply reads it. The object is
  // looked up through the Ref each time, so a tween on a destroyed object does nothing.
  auto from = std::make_shared<glm::vec3>(0.0f);
  Ref<Object> ref(object);
  return Make(
      object, duration,
      [ref, from, to, set](float p, int) {
        if (Object* o = ref.Get()) set(*o, *from + (to - *from) * p);
      },
      [ref, from, get] {
        if (Object* o = ref.Get()) *from = get(*o);
      });
}

}  // namespace

TweenBuilder Tweens::Move(Object* object, glm::vec3 to, float duration) {
  return TransformTween(
      object, to, duration, [](Object& o) { return o.Position(); }, [](Object& o, glm::vec3 v) { o.SetPosition(v); });
}

TweenBuilder Tweens::MoveLocal(Object* object, glm::vec3 to, float duration) {
  return TransformTween(
      object, to, duration, [](Object& o) { return o.LocalPosition(); },
      [](Object& o, glm::vec3 v) { o.SetLocalPosition(v); });
}

// Only x is carried by the tween. The setter reads y and z afresh on each step, so a MoveLocalY
// can run on the same object at the same time.
TweenBuilder Tweens::MoveLocalX(Object* object, float to, float duration) {
  return TransformTween(
      object, glm::vec3(to, 0.0f, 0.0f), duration, [](Object& o) { return glm::vec3(o.LocalPosition().x, 0.0f, 0.0f); },
      [](Object& o, glm::vec3 v) { o.SetLocalPosition(glm::vec3(v.x, o.LocalPosition().y, o.LocalPosition().z)); });
}

TweenBuilder Tweens::MoveLocalY(Object* object, float to, float duration) {
  return TransformTween(
      object, glm::vec3(0.0f, to, 0.0f), duration, [](Object& o) { return glm::vec3(0.0f, o.LocalPosition().y, 0.0f); },
      [](Object& o, glm::vec3 v) { o.SetLocalPosition(glm::vec3(o.LocalPosition().x, v.y, o.LocalPosition().z)); });
}

TweenBuilder Tweens::Scale(Object* object, glm::vec3 to, float duration) {
  return TransformTween(
      object, to, duration, [](Object& o) { return o.LocalScale(); },
      [](Object& o, glm::vec3 v) { o.SetLocalScale(v); });
}

// Blends the plain numbers and does not look for the shorter way round: from 350 to 10 passes
// through 180 at halfway.
TweenBuilder Tweens::RotateLocal(Object* object, float toDegrees, float duration) {
  return TransformTween(
      object, glm::vec3(toDegrees, 0.0f, 0.0f), duration,
      [](Object& o) { return glm::vec3(o.LocalRotation(), 0.0f, 0.0f); },
      [](Object& o, glm::vec3 v) { o.SetLocalRotation(v.x); });
}

// Moves in a straight line in world space and adds |sin| arcs to y, which are zero at both ends.
// With two jumps the height is `power` at p = 0.25 and back to zero at 0.5. Linear easing keeps
// the hops equally long.
TweenBuilder Tweens::Jump(Object* object, glm::vec3 to, float power, int jumps, float duration) {
  auto from = std::make_shared<glm::vec3>(0.0f);
  Ref<Object> ref(object);
  const float hops = static_cast<float>(std::max(jumps, 1));
  return Make(
             object, duration,
             [ref, from, to, power, hops](float p, int) {
               Object* o = ref.Get();
               if (!o) return;
               glm::vec3 at = *from + (to - *from) * p;
               at.y += power * std::fabs(std::sin(p * hops * kPi));
               o->SetPosition(at);
             },
             [ref, from] {
               if (Object* o = ref.Get()) *from = o->Position();
             })
      .Ease(EaseKind::Linear);
}

// Draws a path of random offsets when the tween starts, then walks along it at an even pace. The
// path begins and ends at zero, so the object returns to its starting place.
TweenBuilder Tweens::ShakePosition(Object* object, float duration, float strength, int vibrato, float randomness,
                                   bool fadeOut) {
  struct Shake {
    glm::vec3 start{0.0f};
    std::vector<glm::vec3> points;
  };
  auto shake = std::make_shared<Shake>();
  Ref<Object> ref(object);
  Scene* scene = object ? object->GetScene() : Scene::Current();
  // Number of path segments. A vibrato of 10 over 0.5 seconds gives 5, so 6 points with both zero
  // ends.
  const int count = std::max(2, static_cast<int>(static_cast<float>(vibrato) * duration));
  return Make(
             object, duration,
             [ref, shake](float p, int) {
               Object* o = ref.Get();
               if (!o || shake->points.empty()) return;
               const float at = p * static_cast<float>(shake->points.size() - 1);
               // Capped so that `i + 1` stays a valid index at p = 1. With 6 points, p = 0.5 gives
               // at = 2.5, halfway between points 2 and 3, and p = 1 gives i = 4 with f = 1.
               const size_t i = std::min(static_cast<size_t>(at), shake->points.size() - 2);
               const float f = at - static_cast<float>(i);
               o->SetLocalPosition(shake->start + shake->points[i] + (shake->points[i + 1] - shake->points[i]) * f);
             },
             [ref, shake, scene, count, strength, randomness, fadeOut] {
               Object* o = ref.Get();
               if (!o) return;
               shake->start = o->LocalPosition();
               shake->points.assign(1, glm::vec3(0.0f));
               Random& random = scene->FxRng();
               float angle = random.Range(0.0f, 360.0f);
               for (int i = 1; i < count; ++i) {
                 const float fade = fadeOut ? 1.0f - static_cast<float>(i) / static_cast<float>(count) : 1.0f;
                 // Half a turn plus or minus the randomness throws each point to roughly the
                 // opposite side of the last one.
                 angle += 180.0f + random.Range(-randomness, randomness);
                 const float radians = angle * kPi / 180.0f;
                 shake->points.emplace_back(std::cos(radians) * strength * fade, std::sin(radians) * strength * fade,
                                            0.0f);
               }
               shake->points.emplace_back(0.0f);
             })
      .Ease(EaseKind::Linear);
}

// Adds a fading sine wave times `punch` to the captured scale. Each unit of vibrato is half a
// wave, so 10 swings out and in five times each.
TweenBuilder Tweens::PunchScale(Object* object, glm::vec3 punch, float duration, int vibrato, float elasticity) {
  auto from = std::make_shared<glm::vec3>(1.0f);
  Ref<Object> ref(object);
  const float cycles = static_cast<float>(std::max(vibrato, 1)) * 0.5f;
  return Make(
             object, duration,
             [ref, from, punch, cycles, elasticity](float p, int) {
               Object* o = ref.Get();
               if (!o) return;
               // The exponent is kept above zero so that the decay reaches 0 at p = 1, since
               // pow(0, 0) is 1. A higher elasticity fades sooner: at p = 0.5, 1 leaves 0.5 and 2
               // leaves 0.25.
               const float decay = std::pow(1.0f - p, std::max(elasticity, 0.01f));
               o->SetLocalScale(*from + punch * (std::sin(p * cycles * 2.0f * kPi) * decay));
             },
             [ref, from] {
               if (Object* o = ref.Get()) *from = o->LocalScale();
             })
      .Ease(EaseKind::Linear);
}

}  // namespace engine
