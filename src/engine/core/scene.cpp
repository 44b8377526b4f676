/*
 * Owns a running scene's objects, systems, routines and clock, and advances them one tick at a
 * time. Components sit in handler lists, one for each kind of callback, that are changed lazily:
 * registering and unregistering set bits, and Flush applies them between passes. Destruction
 * likewise has two stages, first running the handlers and marking things dead, then freeing memory
 * once the lists have dropped their raw pointers. Tick fixes the order of starts, fixed steps,
 * frame work, routines and destruction, and other code relies on that order.
 */
#include "engine/core/scene.h"

#include <atomic>

#include <algorithm>

#include "engine/base/log.h"
#include "engine/core/component.h"
#include "engine/core/main_thread_queue.h"
#include "engine/core/routine_scheduler.h"

namespace engine {
namespace {

Scene* currentScene = nullptr;
// Absorbs rounding in summed step lengths, so that work due exactly now is not put off to the next
// tick.
constexpr double kStepTolerance = 1e-9;
constexpr size_t kMaxStepsPerTick = 4;  // time scales above 4 are clamped to this many steps

}  // namespace

bool Scene::ByCreation(const Component* a, const Component* b) { return a->creationId_ < b->creationId_; }

Scene::Scene()
    : clock_(std::make_shared<SystemClock>()),
      routines_(std::make_unique<RoutineScheduler>(*this)),
      mainThread_(std::make_unique<MainThreadQueue>()) {
  layerNames_ = Layers::Defaults();
  // The newest scene becomes current until another one is made current, which Tick also does.
  currentScene = this;
}

Scene::~Scene() {
  // DestroyNow removes entries from roots_, so the loop walks a copy. Routines and systems must
  // still exist here, because destroying an object stops its routines and notifies the systems.
  for (Object* root : std::vector<Object*>(roots_)) DestroyNow(root);
  routines_.reset();
  systems_.clear();
  systemsBySlot_.clear();
  // A newer scene may have taken over already, and then it stays current.
  if (currentScene == this) currentScene = nullptr;
}

Scene* Scene::Current() { return currentScene; }

size_t detail::NextSystemSlot() {
  static std::atomic<size_t> next{0};
  return next++;
}

std::vector<Object*> Scene::TakeMoved() {
  std::vector<Object*> moved = std::exchange(moved_, {});
  // Clearing the flag lets the next move of the object be noted again.
  for (Object* o : moved) o->moveNoted_ = false;
  return moved;
}

void Scene::ForgetMoved(Object* object) {
  // The flag spares a search of moved_ for objects that are not in it. Removing the object on
  // destruction keeps a dead pointer out of the list.
  if (!object->moveNoted_) return;
  object->moveNoted_ = false;
  std::erase(moved_, object);
}

const Lifetime* CurrentSceneLife() { return currentScene ? &currentScene->Life() : nullptr; }

size_t Scene::NewManagerSlot() {
  static size_t next = 0;
  return next++;
}
void Scene::MakeCurrent() { currentScene = this; }

// ---------------------------------------------------------------------------------------------
// Objects

Object* Scene::NewObject() {
  objects_.push_back(std::unique_ptr<Object>(new Object()));
  Object* object = objects_.back().get();
  object->scene_ = this;
  object->creationId_ = NextCreationId();
  ++liveObjects_;
  return object;
}

Object* Scene::CreateObject(std::string name, Object* parent) {
  Object* object = NewObject();
  object->name_ = std::move(name);
  if (parent) {
    object->parent_ = parent;
    parent->children_.push_back(object);
  } else {
    roots_.push_back(object);
  }
  // Done after linking, since the new object takes its active state from its parent; a root starts
  // active.
  object->UpdateActiveInHierarchy(parent ? parent->activeInHierarchy_ : true, true);
  return object;
}

void Scene::AdoptRoot(Object* object, int siblingIndex) {
  // With three roots, index 1 inserts before the second, while 3 or -1 appends.
  if (siblingIndex < 0 || siblingIndex >= static_cast<int>(roots_.size()))
    roots_.push_back(object);
  else
    roots_.insert(roots_.begin() + siblingIndex, object);
}

void Scene::DropRoot(Object* object) { std::erase(roots_, object); }

void Scene::Destroy(Object* object, float delay) {
  if (!object || object->destroyed_) return;
  const double due = time_.time + static_cast<double>(delay > 0.0f ? delay : 0.0f);
  for (PendingDestroy& pending : destroyQueue_) {
    // A repeated request keeps the earlier time: due at 12.0, then asked again at 10.0 with delay
    // 1, it becomes 11.0. The handle check guards against an old entry whose object is gone.
    if (pending.object == object && pending.handle.Alive()) {
      pending.due = std::min(pending.due, due);
      return;
    }
  }
  // A due time of -1 means the next pass of the destroy queue, whatever the clock says;
  // ResetGameTime leaves such entries unshifted.
  destroyQueue_.push_back({object, nullptr, object->Handle(), delay > 0.0f ? due : -1.0});
}

void Scene::Destroy(Component* component) {
  if (!component) return;
  // Repeated requests are not filtered here; ProcessDestroyQueue tests each handle again before
  // acting on it.
  destroyQueue_.push_back({nullptr, component, component->Handle(), -1.0});
}

void Scene::DestroyImmediate(Object* object) {
  if (!object || object->destroyed_) return;
  DestroyNow(object);
  // The lists must be flushed before the objects are freed, because Flush reads the bits of the
  // components it drops.
  Flush(stepList_, Component::kStepBit);
  Flush(frameList_, Component::kFrameBit);
  Flush(lateList_, Component::kLateFrameBit);
  Flush(pauseList_, Component::kPauseBit);
  std::erase_if(objects_, [](const std::unique_ptr<Object>& o) { return o->destroyed_; });
}

void Scene::DestroyNow(Object* object) {
  // Deactivate the whole subtree first, so that every OnDisable runs before any OnDestroy.
  if (object->activeInHierarchy_) {
    object->activeSelf_ = false;
    object->UpdateActiveInHierarchy(false, true);
  }
  auto destroyTree = [this](auto& self, Object* o) -> void {
    // Children go before their parent, last child first. The subtree's links stay in place during
    // the walk; only the top object is detached afterwards.
    for (size_t i = o->children_.size(); i-- > 0;) self(self, o->children_[i]);
    for (SceneSystem* system : SystemSnapshot()) system->ObjectDestroyed(*o);
    for (auto& component : o->components_) {
      Component* c = component.get();
      // OnDestroy is paired with creation: a component that was never created gets no call.
      if (c->created_) Guard(o, "OnDestroy", [c] { c->OnDestroy(); });
      for (SceneSystem* system : SystemSnapshot()) system->ComponentDestroyed(*c);
      // 0xFF covers all the handler lists. This clears bits only, so the pointers stay listed
      // until a Flush, and the callers of DestroyNow must flush before they free the objects.
      Unregister(c, 0xFF);
      routines_->StopAll(c);
      std::erase_if(invocations_, [c](const Invocation& i) { return i.owner == c; });
      std::erase(startQueue_, c);
      c->MarkDying();
    }
    ForgetMoved(o);
    o->destroyed_ = true;
    o->MarkDying();
    --liveObjects_;
  };
  destroyTree(destroyTree, object);
  if (object->parent_)
    object->parent_->RemoveChild(object);
  else
    DropRoot(object);
  object->parent_ = nullptr;
}

void Scene::ProcessDestroyQueue() {
  if (destroyQueue_.empty()) return;
  std::vector<PendingDestroy> due;
  std::vector<PendingDestroy> later;
  for (PendingDestroy& pending : destroyQueue_) {
    if (!pending.handle.Alive()) continue;
    if (pending.due <= time_.time + kStepTolerance)
      due.push_back(pending);
    else
      later.push_back(pending);
  }
  // Stored before any handler runs, so that a Destroy called from OnDisable or OnDestroy is queued
  // for the next pass and does not disturb this loop.
  destroyQueue_ = std::move(later);
  bool componentsRemoved = false;
  for (PendingDestroy& pending : due) {
    // Tested again because an earlier entry in this batch may have destroyed this one, for example
    // the object that owns the component.
    if (!pending.handle.Alive()) continue;
    if (pending.object) {
      if (!pending.object->destroyed_) DestroyNow(pending.object);
      continue;
    }
    Component* c = pending.component;
    Object* owner = c->ObjPtr();
    if (c->enabledNow_) {
      // Cleared before the handlers run, so the component already counts as disabled inside
      // OnDisable.
      c->enabledNow_ = false;
      Unregister(c, 0xFF);
      routines_->StopAll(c);
      Guard(owner, "OnDisable", [c] { c->OnDisable(); });
    }
    if (c->created_) Guard(owner, "OnDestroy", [c] { c->OnDestroy(); });
    for (SceneSystem* system : SystemSnapshot()) system->ComponentDestroyed(*c);
    Unregister(c, 0xFF);
    std::erase_if(invocations_, [c](const Invocation& i) { return i.owner == c; });
    std::erase(startQueue_, c);
    c->MarkDying();
    componentsRemoved = true;
  }
  Flush(stepList_, Component::kStepBit);
  Flush(frameList_, Component::kFrameBit);
  Flush(lateList_, Component::kLateFrameBit);
  Flush(pauseList_, Component::kPauseBit);
  if (componentsRemoved) {
    // Dead components are freed only here, after the flushes, and the scan over all objects is
    // skipped when no single component was removed.
    for (auto& object : objects_) {
      std::erase_if(object->components_, [](const std::unique_ptr<Component>& c) { return !c->IsAlive(); });
    }
  }
  std::erase_if(objects_, [](const std::unique_ptr<Object>& o) { return o->destroyed_; });
}

void Scene::ClearForReload() {
  for (Object* root : std::vector<Object*>(roots_)) {
    // Only the root's flag is looked at: a kept root keeps its whole subtree, and a flag on a
    // child does not save it.
    if (!root->keepOnReload_) DestroyNow(root);
  }
  Flush(stepList_, Component::kStepBit);
  Flush(frameList_, Component::kFrameBit);
  Flush(lateList_, Component::kLateFrameBit);
  Flush(pauseList_, Component::kPauseBit);
  std::erase_if(objects_, [](const std::unique_ptr<Object>& o) { return o->destroyed_; });
}

Object* Scene::FindObject(std::string_view name) const {
  for (const auto& object : objects_) {
    // Inactive objects are not found, and among equal names the first in objects_ wins.
    if (!object->destroyed_ && object->activeInHierarchy_ && object->name_ == name) return object.get();
  }
  return nullptr;
}

Object* Scene::FindPath(std::string_view path) const {
  size_t slash = path.find('/');
  std::string_view rootName = path.substr(0, slash);
  for (Object* root : roots_) {
    if (root->name_ != rootName || root->destroyed_) continue;
    if (slash == std::string_view::npos) return root;
    // For "A/B/C" the root A is asked for "B/C". If it has no such child, the search goes on with
    // the next root named A.
    if (Object* found = root->Find(path.substr(slash + 1))) return found;
  }
  return nullptr;
}

// ---------------------------------------------------------------------------------------------
// Handler lists

void Scene::Register(Component* c, uint8_t lists) {
  // Lists marked in absent_ are never joined. RunList tests the same bits after each call, so a
  // component can also drop out once it has been called.
  lists &= static_cast<uint8_t>(~c->absent_);
  HandlerList* all[] = {&stepList_, &frameList_, &lateList_, &pauseList_};
  const uint8_t bits[] = {Component::kStepBit, Component::kFrameBit, Component::kLateFrameBit, Component::kPauseBit};
  for (int i = 0; i < 4; ++i) {
    if (!(lists & bits[i])) continue;
    c->registered_ |= bits[i];
    // registered_ says whether the component wants calls, listed_ whether its pointer is in items
    // or pending. Keeping them apart means that disabling and enabling again before a Flush adds
    // no second pointer.
    if (!(c->listed_ & bits[i])) {
      c->listed_ |= bits[i];
      all[i]->pending.push_back(c);
      all[i]->dirty = true;
    }
  }
}

void Scene::Unregister(Component* c, uint8_t lists) {
  HandlerList* all[] = {&stepList_, &frameList_, &lateList_, &pauseList_};
  const uint8_t bits[] = {Component::kStepBit, Component::kFrameBit, Component::kLateFrameBit, Component::kPauseBit};
  for (int i = 0; i < 4; ++i) {
    if ((lists & bits[i]) && (c->registered_ & bits[i])) {
      // The pointer stays in the list, so a RunList in progress keeps its indices; it skips the
      // component by this bit.
      c->registered_ &= static_cast<uint8_t>(~bits[i]);
      all[i]->dirty = true;
    }
  }
}

void Scene::Flush(HandlerList& list, uint8_t bit) {
  if (!list.dirty) return;
  list.dirty = false;
  auto keep = [bit](Component* c) {
    if (c->registered_ & bit) return true;
    c->listed_ &= static_cast<uint8_t>(~bit);
    return false;
  };
  std::vector<Component*> kept;
  kept.reserve(list.items.size());
  for (Component* c : list.items) {
    if (keep(c)) kept.push_back(c);
  }
  std::vector<Component*> added;
  for (Component* c : list.pending) {
    if (keep(c)) added.push_back(c);
  }
  list.pending.clear();
  // Only the new entries are sorted, then merged into items, which is already in creation order:
  // items 2, 5, 9 with pending 7, 3 become 2, 3, 5, 7, 9. The merge depends on items staying
  // sorted.
  std::sort(added.begin(), added.end(), ByCreation);
  const size_t middle = kept.size();
  kept.insert(kept.end(), added.begin(), added.end());
  std::inplace_merge(kept.begin(), kept.begin() + static_cast<std::ptrdiff_t>(middle), kept.end(), ByCreation);
  list.items = std::move(kept);
}

void Scene::RunList(HandlerList& list, uint8_t bit) {
  Flush(list, bit);
  // Components registered during the pass go to pending and get their first call in a later pass.
  const size_t count = list.items.size();
  for (size_t i = 0; i < count; ++i) {
    Component* c = list.items[i];
    // Checked right before each call, since an earlier handler may have disabled or unregistered
    // this component.
    if (!(c->registered_ & bit) || !c->started_ || !c->IsActiveAndEnabled()) continue;
    Object* owner = c->object_;
    switch (bit) {
      case Component::kStepBit: Guard(owner, "OnStep", [c] { c->OnStep(); }); break;
      case Component::kFrameBit: Guard(owner, "OnFrame", [c] { c->OnFrame(); }); break;
      case Component::kLateFrameBit: Guard(owner, "OnLateFrame", [c] { c->OnLateFrame(); }); break;
      default: break;
    }
    if (c->absent_ & bit) Unregister(c, bit);
  }
}

void Scene::QueueStart(Component* c) {
  // The flag keeps a component from being queued twice.
  if (c->startQueued_) return;
  c->startQueued_ = true;
  startQueue_.push_back(c);
}

void Scene::RunStarts() {
  // OnStart may create components that need starting too, so batches are taken until none is left.
  while (!startQueue_.empty()) {
    std::vector<Component*> batch = std::exchange(startQueue_, {});
    std::stable_sort(batch.begin(), batch.end(), ByCreation);
    for (Component* c : batch) {
      c->startQueued_ = false;
      // A component that is inactive now leaves the queue without starting; its cleared flag
      // allows it to be queued again.
      if (c->started_ || !c->IsActiveAndEnabled()) continue;
      // Set before the call, so being queued again during OnStart cannot run it twice.
      c->started_ = true;
      Guard(c->object_, "OnStart", [c] { c->OnStart(); });
    }
  }
}

void Scene::RunInvocations() {
  std::vector<std::pair<double, uint64_t>> due;
  for (const Invocation& i : invocations_) {
    if (i.due <= time_.time + kStepTolerance) due.emplace_back(i.due, i.order);
  }
  // Sorted by due time, then by order number for calls due at the same moment.
  std::sort(due.begin(), due.end());
  for (const auto& [when, order] : due) {
    // Looked up again by order number, because an earlier call may have added or removed
    // invocations and moved the rest.
    auto it = std::find_if(invocations_.begin(), invocations_.end(),
                           [order = order](const Invocation& i) { return i.order == order; });
    if (it == invocations_.end()) continue;
    if (!it->ownerHandle.Alive()) {
      invocations_.erase(it);
      continue;
    }
    Component* owner = it->owner;
    // Copied because the entry may be erased or moved before the call ends.
    std::function<void()> call = it->call;
    if (it->every > 0.0f) {
      // Counted from the old due time rather than from now, so repeats do not drift: due at 1.0
      // and repeating every 0.25, it is next due at 1.25. The new order number keeps it out of the
      // batch already collected, so it runs at most once per pass.
      it->due += static_cast<double>(it->every);
      it->order = NextOrder();
    } else {
      invocations_.erase(it);
    }
    Guard(owner->ObjPtr(), "delayed call", call);
  }
}

// ---------------------------------------------------------------------------------------------
// The tick

void Scene::Tick() {
  MakeCurrent();
  inTick_ = true;
  ++time_.frameCount;
  // Posted calls see the new frame number but still the previous tick's game time.
  for (auto& call : mainThread_->Take()) Guard(nullptr, "main-thread call", call);

  time_.unscaledDeltaTime = kStepSeconds;
  time_.unscaledTime += static_cast<double>(kStepSeconds);
  const float scaled = kStepSeconds * time_.timeScale;
  time_.deltaTime = scaled;
  const double frameEnd = time_.time + static_cast<double>(scaled);

  RunStarts();
  size_t steps = 0;
  // Runs the fixed steps that fit before the end of this frame. At time scale 1 that is one per
  // tick, at 2 two, at 0.5 one every other tick, and at 0 none.
  while (time_.fixedTime + static_cast<double>(kStepSeconds) <= frameEnd + kStepTolerance && steps < kMaxStepsPerTick) {
    ++steps;
    // During a step, handlers read the step's own time; the frame's end time is set after the
    // loop.
    time_.time = time_.fixedTime;
    // Repeated for each step, so that a component created in one step can be started before the
    // next; RunList skips those not yet started.
    RunStarts();
    RunList(stepList_, Component::kStepBit);
    for (SceneSystem* system : SystemSnapshot()) Guard(nullptr, "physics step", [&] { system->Step(); });
    routines_->Resume(WaitKind::NextStep);
    time_.fixedTime += static_cast<double>(kStepSeconds);
    ++time_.stepCount;
  }
  // At the cap the steps still owed are dropped, or they would pile up from tick to tick. At scale
  // 6, four steps run and fixedTime jumps ahead to the end of the frame.
  if (steps == kMaxStepsPerTick) time_.fixedTime = std::max(time_.fixedTime, frameEnd);
  time_.time = frameEnd;

  for (SceneSystem* system : SystemSnapshot()) Guard(nullptr, "input", [&] { system->BeforeFrame(); });
  RunStarts();
  RunList(frameList_, Component::kFrameBit);
  RunInvocations();
  routines_->Resume(WaitKind::NextFrame);
  for (SceneSystem* system : SystemSnapshot()) Guard(nullptr, "frame", [&] { system->Frame(); });
  RunList(lateList_, Component::kLateFrameBit);
  for (SceneSystem* system : SystemSnapshot()) Guard(nullptr, "late frame", [&] { system->LateFrame(); });
  routines_->Resume(WaitKind::EndOfFrame);
  // Queued destruction waits until the frame's handlers and routines have run, and comes before
  // EndFrame, so systems no longer meet the destroyed objects there.
  ProcessDestroyQueue();
  for (SceneSystem* system : SystemSnapshot()) Guard(nullptr, "end of frame", [&] { system->EndFrame(); });
  inTick_ = false;
}

void Scene::ResetGameTime(double time) {
  const double delta = time - time_.time;
  time_.time = time;
  time_.fixedTime += delta;
  // Pending waits keep their remaining time: when the clock goes from 100 to 0, a call due at 103
  // becomes due at 3.
  routines_->ShiftGameTime(delta);
  for (Invocation& i : invocations_) i.due += delta;
  for (PendingDestroy& pending : destroyQueue_) {
    if (pending.due >= 0.0) pending.due += delta;
  }
}

void Scene::SetApplicationPaused(bool paused) {
  Flush(pauseList_, Component::kPauseBit);
  // Walks a copy, so that a handler causing a Flush does not change the sequence being walked.
  for (Component* c : std::vector<Component*>(pauseList_.items)) {
    if (!(c->registered_ & Component::kPauseBit) || !c->IsActiveAndEnabled()) continue;
    Guard(c->object_, "OnApplicationPause", [c, paused] { c->OnApplicationPause(paused); });
    if (c->absent_ & Component::kPauseBit) Unregister(c, Component::kPauseBit);
  }
}

std::vector<SceneSystem*> Scene::SystemSnapshot() const {
  std::vector<SceneSystem*> snapshot;
  snapshot.reserve(systems_.size());
  // Raw pointers in a separate vector let a system be added, and the list re-sorted, while a
  // caller is looping; the new system joins from the next snapshot.
  for (const auto& system : systems_) snapshot.push_back(system.get());
  return snapshot;
}

void Scene::SortSystems() {
  // Sorts indices rather than the systems themselves, because systems_ and systemTypes_ run in
  // parallel and must be reordered alike. Systems of equal Order keep their present sequence.
  std::vector<size_t> order(systems_.size());
  for (size_t i = 0; i < order.size(); ++i) order[i] = i;
  std::stable_sort(order.begin(), order.end(),
                   [&](size_t a, size_t b) { return systems_[a]->Order() < systems_[b]->Order(); });
  std::vector<std::unique_ptr<SceneSystem>> sorted;
  std::vector<std::type_index> types;
  for (size_t i : order) {
    sorted.push_back(std::move(systems_[i]));
    types.push_back(systemTypes_[i]);
  }
  systems_ = std::move(sorted);
  systemTypes_ = std::move(types);
}

// The call runs at the start of the next Tick that takes the queue.
void Scene::PostToMainThread(std::function<void()> call) { mainThread_->Post(std::move(call)); }

bool Scene::SendMessage(std::string_view objectName, std::string_view message, const std::string& argument) {
  Object* target = FindObject(objectName);
  if (!target) return false;
  bool handled = false;
  for (const auto& component : target->components_) {
    for (const auto& [name, handler] : component->messages_) {
      if (name != message) continue;
      // True means that a handler of that name exists, not that it succeeded. All matching
      // handlers on the object are called.
      handled = true;
      Guard(target, "message", [&] { handler(argument); });
    }
  }
  return handled;
}

void Scene::ReportFailure(const Object* object, const char* what, const char* message) {
  // A null object stands for work that belongs to the scene as a whole, such as system phases.
  Log::Error("{} failed on {}: {}", what, object ? object->Path() : std::string("(scene)"), message);
}

}  // namespace engine
