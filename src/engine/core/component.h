#pragma once
// The base of everything that gives a scene object behaviour.
//
// Lifecycle: OnCreate and OnEnable run at once on first activation; OnStart runs once, later,
// before the component's first step or frame, so whoever made it can set it up first; OnDisable
// runs on every deactivation, also through a parent and on destruction, then OnDestroy. Each tick
// runs OnStep (before the physics step), then OnFrame, then OnLateFrame, always in creation order.
// A component that does not override a handler costs nothing for it after its first tick.
//
// Copies: templates are instantiated by copying components, so a component's copy constructor
// must copy its data and leave runtime state behind; the generated one does that for plain fields,
// Refs, handles and assets. References inside the copied tree are remapped from the field list.

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <typeinfo>
#include <vector>

#include "engine/core/fields.h"
#include "engine/core/lifetime.h"
#include "engine/core/routine.h"

namespace engine {

class Object;
class Scene;
class Random;
struct Time;
class Collider;
struct Collision;

class Component : public Lifetime {
 public:
  Component() = default;
  Component(const Component& other);
  Component& operator=(const Component&) = delete;
  ~Component() override;

  Object& Obj() const { return *object_; }
  Object* ObjPtr() const { return object_; }
  Scene& GetScene() const;
  const Time& GetTime() const;
  /// The battle's generator.
  Random& Rng() const;
  /// The generator for looks and sounds only.
  Random& FxRng() const;

  bool Enabled() const { return enabled_; }
  void SetEnabled(bool enabled);
  bool IsActiveAndEnabled() const;
  /// The registered type name ("PlayerController").
  std::string_view TypeName() const;
  /// The registered type, or null for a component attached without one.
  const struct ComponentType* Type() const { return type_; }
  /// Creation order within the scene, shared with objects; systems order their work by it.
  uint64_t CreationId() const { return creationId_; }

  template <class T>
  T* GetComponent() const;

  virtual void Describe(Fields&) {}

  // Lifecycle handlers.
  virtual void OnCreate() {}
  virtual void OnEnable() {}
  virtual void OnStart() {}
  virtual void OnStep() { absent_ |= kStepBit; }
  virtual void OnFrame() { absent_ |= kFrameBit; }
  virtual void OnLateFrame() { absent_ |= kLateFrameBit; }
  virtual void OnDisable() {}
  virtual void OnDestroy() {}
  /// The application went to the background (true) or came back (false).
  virtual void OnApplicationPause(bool) { absent_ |= kPauseBit; }

  // Contacts, delivered after the physics step to the components of both objects involved.
  virtual void OnTriggerEnter(Collider&) {}
  virtual void OnTriggerStay(Collider&) {}
  virtual void OnTriggerExit(Collider&) {}
  virtual void OnCollisionEnter(const Collision&) {}
  virtual void OnCollisionStay(const Collision&) {}
  virtual void OnCollisionExit(const Collision&) {}

  // Routines.
  /// Runs the routine at once up to its first wait; does nothing on an inactive component.
  RoutineHandle StartRoutine(Routine routine);
  void StopRoutine(RoutineHandle& handle);
  void StopAllRoutines();
  bool IsRunning(const RoutineHandle& handle) const;

  // Delayed calls by name, in game seconds. They survive deactivation and end with the owner.
  void Invoke(std::string_view name, float seconds, std::function<void()> call);
  void InvokeRepeating(std::string_view name, float seconds, float every, std::function<void()> call);
  void CancelInvoke(std::string_view name);
  void CancelAllInvokes();
  bool IsInvoking(std::string_view name) const;

  /// Answers Scene::SendMessage(objectName, message, argument) addressed to this object.
  void OnMessage(std::string message, std::function<void(const std::string&)> handler);

 private:
  friend class Object;
  friend class Scene;
  friend class ComponentTypes;
  friend class TemplateBuilder;

  static constexpr uint8_t kStepBit = 1, kFrameBit = 2, kLateFrameBit = 4, kPauseBit = 8;

  Object* object_ = nullptr;
  const struct ComponentType* type_ = nullptr;
  uint64_t creationId_ = 0;
  bool enabled_ = true;
  bool created_ = false;
  bool started_ = false;
  bool enabledNow_ = false;  // OnEnable ran and OnDisable has not
  bool startQueued_ = false;
  uint8_t absent_ = 0;      // handlers found not overridden
  uint8_t registered_ = 0;  // handler lists this component wants to be in
  uint8_t listed_ = 0;      // handler lists that hold it now
  std::vector<std::pair<std::string, std::function<void(const std::string&)>>> messages_;
};

}  // namespace engine
