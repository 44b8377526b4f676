/*
 * Connects a component to the object that holds it and, through that object, to the scene.
 * Routines and delayed calls are kept by the scene with this component as their owner, and the
 * methods here add, find or remove that owner's entries. Without an object or a scene those
 * methods do nothing, whereas the scene getters need both. Enabling and disabling keeps the
 * scene's handler lists in step with the component's flags.
 */
#include "engine/core/component.h"

#include <algorithm>

#include "engine/core/object.h"
#include "engine/core/routine_scheduler.h"
#include "engine/core/scene.h"

namespace engine {

// Runtime state of the base stays behind: a copy is a fresh, detached component of the same type.
Component::Component(const Component& other) : Lifetime(other), type_(other.type_), enabled_(other.enabled_) {}

Component::~Component() = default;

// This getter and the three below dereference the object and its scene unchecked, so they must not
// be called from a constructor, where object_ is still null.
Scene& Component::GetScene() const { return *object_->GetScene(); }
const Time& Component::GetTime() const { return object_->GetScene()->GetTime(); }
Random& Component::Rng() const { return object_->GetScene()->Rng(); }
Random& Component::FxRng() const { return object_->GetScene()->FxRng(); }

bool Component::IsActiveAndEnabled() const { return enabled_ && object_ && object_->ActiveInHierarchy(); }

std::string_view Component::TypeName() const { return type_ ? std::string_view(type_->name) : "Component"; }

void Component::SetEnabled(bool enabled) {
  if (enabled_ == enabled) return;
  enabled_ = enabled;
  // On an inactive object only the flag changes; no handler runs and nothing is registered here.
  if (!object_ || !object_->ActiveInHierarchy()) return;
  Scene* scene = object_->GetScene();
  if (enabled && !enabledNow_) {
    // Set before OnEnable runs, so that a handler which disables its own component finds the flag
    // true and gets its matching OnDisable.
    enabledNow_ = true;
    scene->Register(this, kStepBit | kFrameBit | kLateFrameBit | kPauseBit);
    // started_ keeps OnStart to a single run, however often the component is enabled again.
    if (!started_) scene->QueueStart(this);
    scene->Guard(object_, "OnEnable", [this] { OnEnable(); });
  } else if (!enabled && enabledNow_) {
    enabledNow_ = false;
    // The mask 0xFF covers every handler bit, not just the four registered above.
    scene->Unregister(this, 0xFF);
    scene->Guard(object_, "OnDisable", [this] { OnDisable(); });
  }
}

RoutineHandle Component::StartRoutine(Routine routine) {
  if (!object_ || !object_->GetScene()) return {};
  return object_->GetScene()->Routines().Start(this, std::move(routine));
}

void Component::StopRoutine(RoutineHandle& handle) {
  if (handle && object_ && object_->GetScene()) object_->GetScene()->Routines().Stop(this, handle.Id());
  // The caller's handle is emptied even when there was no scene to stop the routine in.
  handle = RoutineHandle();
}

void Component::StopAllRoutines() {
  if (object_ && object_->GetScene()) object_->GetScene()->Routines().StopAll(this);
}

bool Component::IsRunning(const RoutineHandle& handle) const {
  return handle && object_ && object_->GetScene() && object_->GetScene()->Routines().IsRunning(this, handle.Id());
}

void Component::Invoke(std::string_view name, float seconds, std::function<void()> call) {
  // A single call is stored as a repeating one with an interval of 0.
  InvokeRepeating(name, seconds, 0.0f, std::move(call));
}

void Component::InvokeRepeating(std::string_view name, float seconds, float every, std::function<void()> call) {
  if (!object_ || !object_->GetScene()) return;
  Scene& scene = *object_->GetScene();
  // The due time is absolute: 2 seconds asked for at scene time 12.5 gives 14.5. Names need not be
  // unique, so asking twice queues two calls, and CancelInvoke removes both.
  scene.Invocations().push_back({this, Handle(), std::string(name), scene.GetTime().time + static_cast<double>(seconds),
                                 every, scene.NextOrder(), std::move(call)});
}

void Component::CancelInvoke(std::string_view name) {
  if (!object_ || !object_->GetScene()) return;
  std::erase_if(object_->GetScene()->Invocations(),
                [&](const Scene::Invocation& i) { return i.owner == this && i.name == name; });
}

void Component::CancelAllInvokes() {
  if (!object_ || !object_->GetScene()) return;
  std::erase_if(object_->GetScene()->Invocations(), [&](const Scene::Invocation& i) { return i.owner == this; });
}

bool Component::IsInvoking(std::string_view name) const {
  if (!object_ || !object_->GetScene()) return false;
  const auto& list = object_->GetScene()->Invocations();
  return std::any_of(list.begin(), list.end(),
                     [&](const Scene::Invocation& i) { return i.owner == this && i.name == name; });
}

void Component::OnMessage(std::string message, std::function<void(const std::string&)> handler) {
  // Handlers add up, even for the same message. The copy constructor leaves them behind, so a
  // copied component has to register its own.
  messages_.emplace_back(std::move(message), std::move(handler));
}

}  // namespace engine
