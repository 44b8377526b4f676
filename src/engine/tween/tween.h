#pragma once
// Tweens: values that move over time, owned by a component or object and ended with it.
//
//   Tweens::Float(this, bar.Width(), target, 1.0f, [this](float w) { bar.SetWidth(w); })
//       .Delay(0.25f).Ease(EaseKind::OutQuad);
//   healthTween = Tweens::MoveLocalX(barrel, 0.5f, 0.18f);
//   Tweens::Kill(healthTween);
//
// A tween runs in game seconds unless told to use real ones (popups during a pause). Loops restart,
// go back and forth (yoyo) or add up (incremental); -1 loops for ever. Sequences place tweens and
// calls at times. Everything runs in creation order, once a frame, after routines.

#include <glm/vec3.hpp>

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "engine/anim/ease.h"
#include "engine/core/fields.h"
#include "engine/core/lifetime.h"
#include "engine/core/scene.h"

namespace engine {

class Object;
struct TweenRecord;

ENGINE_ENUM(LoopType, uint8_t, Restart, Yoyo, Incremental)

/// Lets templates name eases ("ease": "OutQuad").
const EnumInfo& DescribeEnum(EaseKind);

/// Names a tween; empty once it has finished or was killed.
class TweenHandle {
 public:
  TweenHandle() = default;
  explicit TweenHandle(uint64_t id) : id_(id) {}
  uint64_t Id() const { return id_; }
  bool IsActive() const;
  explicit operator bool() const { return IsActive(); }

 private:
  uint64_t id_ = 0;
};

/// Returned by the makers below, to set options in a chain; converts to a handle.
class TweenBuilder {
 public:
  explicit TweenBuilder(TweenRecord* record) : record_(record) {}
  TweenBuilder& Ease(EaseKind ease);
  TweenBuilder& Delay(float seconds);
  TweenBuilder& Loops(int count, LoopType type = LoopType::Restart);
  TweenBuilder& RealTime(bool real = true);
  TweenBuilder& OnStart(std::function<void()> call);
  TweenBuilder& OnUpdate(std::function<void()> call);
  TweenBuilder& OnComplete(std::function<void()> call);
  TweenBuilder& OnKill(std::function<void()> call);
  operator TweenHandle() const;
  TweenHandle Handle() const { return *this; }

 private:
  TweenRecord* record_;
};

/// A timeline of tweens and calls, played as one tween.
class TweenSequence {
 public:
  TweenSequence& Append(TweenHandle tween);
  TweenSequence& Join(TweenHandle tween);  // at the start of the last appended one
  TweenSequence& Insert(float at, TweenHandle tween);
  TweenSequence& AppendInterval(float seconds);
  TweenSequence& AppendCallback(std::function<void()> call);
  TweenSequence& InsertCallback(float at, std::function<void()> call);
  TweenBuilder Play();  // hands the sequence to the scene; options on the result apply to all of it
  float Duration() const { return length_; }

  struct Item {
    float at;
    uint64_t tween;  // 0 for a call
    std::function<void()> call;
  };

 private:
  friend class Tweens;
  const Lifetime* owner_ = nullptr;
  std::vector<Item> items_;
  float length_ = 0.0f;
  float lastStart_ = 0.0f;
};

class Tweens : public SceneSystem {
 public:
  Tweens();
  ~Tweens() override;
  int Order() const override { return 100; }
  void Frame() override;

  /// Tweens a float; `apply` receives the value each frame.
  static TweenBuilder Float(const Lifetime* owner, float from, float to, float duration,
                            std::function<void(float)> apply);
  /// Tweens a vector.
  static TweenBuilder Vector(const Lifetime* owner, glm::vec3 from, glm::vec3 to, float duration,
                             std::function<void(glm::vec3)> apply);
  /// Waits and calls.
  static TweenBuilder Call(const Lifetime* owner, float delay, std::function<void()> call);

  // Transforms; the start value is read when the tween starts (after its delay).
  static TweenBuilder Move(Object* object, glm::vec3 to, float duration);
  static TweenBuilder MoveLocal(Object* object, glm::vec3 to, float duration);
  static TweenBuilder MoveLocalX(Object* object, float to, float duration);
  static TweenBuilder MoveLocalY(Object* object, float to, float duration);
  static TweenBuilder Scale(Object* object, glm::vec3 to, float duration);
  static TweenBuilder RotateLocal(Object* object, float toDegrees, float duration);
  /// Moves in `jumps` hops of height `power` to `to`.
  static TweenBuilder Jump(Object* object, glm::vec3 to, float power, int jumps, float duration);
  /// Shakes the local position by up to `strength`, `vibrato` times a second, each direction
  /// within `randomness` degrees of the opposite of the last; returns to the start at the end.
  static TweenBuilder ShakePosition(Object* object, float duration, float strength, int vibrato = 10,
                                    float randomness = 90.0f, bool fadeOut = true);
  /// A scale punch that springs back (buttons).
  static TweenBuilder PunchScale(Object* object, glm::vec3 punch, float duration, int vibrato = 10,
                                 float elasticity = 1.0f);

  static TweenSequence Sequence(const Lifetime* owner);

  /// Ends a tween; with `complete` it first jumps to its end and calls OnComplete.
  static void Kill(TweenHandle& handle, bool complete = false);
  /// Ends every tween of this owner.
  static void KillAll(const Lifetime* owner, bool complete = false);
  static bool IsActive(uint64_t id);
  size_t Count() const;

  // Used by the builders.
  TweenRecord* Find(uint64_t id);
  TweenRecord* Add(std::unique_ptr<TweenRecord> record);
  static Tweens& Of(const Lifetime* owner);

 private:
  void Advance(TweenRecord& record, float dt);
  void Finish(TweenRecord& record, bool complete);
  std::vector<std::unique_ptr<TweenRecord>> records_;
  bool running_ = false;
};

}  // namespace engine
