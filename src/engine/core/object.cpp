/*
 * Keeps the object tree, works out world poses and runs the component handlers that follow
 * activation. Local setters store a value and mark the subtree stale, and WorldMatrix rebuilds a
 * stale matrix on demand, parent first. World setters convert into the parent's space and then
 * take the same path. Activation runs from parent to child, and handlers called on the way may
 * change the tree, so state is read again after them.
 */
#include "engine/core/object.h"

#include <glm/gtc/matrix_inverse.hpp>

#include <algorithm>
#include <cmath>

#include "engine/core/component.h"
#include "engine/core/routine_scheduler.h"
#include "engine/core/scene.h"

namespace engine {
namespace {

// Shared by all objects. MarkWorldStale stamps the object with the raised value, while a layer
// change raises it without a stamp.
uint64_t transformCounter = 1;

constexpr float kDegToRad = 0.017453292519943295f;
constexpr float kRadToDeg = 57.29577951308232f;

float Wrap360(float degrees) {
  float wrapped = std::fmod(degrees, 360.0f);
  // fmod keeps the sign of its input, so -90 stays -90 here and becomes 270.
  if (wrapped < 0.0f) wrapped += 360.0f;
  // A tiny negative angle plus 360 rounds to exactly 360 in float, which has to read as 0.
  if (wrapped >= 360.0f) wrapped -= 360.0f;
  return wrapped;
}

// Scales first, then rotates, then moves; p.z and s.z take no part. glm indexes the column first,
// so m[0] is the x axis: 90 degrees with scale (2, 1) gives x axis (0, 2) and y axis (-1, 0).
glm::mat3 Compose(const glm::vec3& p, float degrees, const glm::vec3& s) {
  const float radians = degrees * kDegToRad;
  const float c = std::cos(radians);
  const float si = std::sin(radians);
  glm::mat3 m(1.0f);
  m[0][0] = c * s.x;
  m[0][1] = si * s.x;
  m[1][0] = -si * s.y;
  m[1][1] = c * s.y;
  m[2][0] = p.x;
  m[2][1] = p.y;
  return m;
}

struct Pose {
  glm::vec2 position;
  float degrees;
  glm::vec2 scale;
};

// The mirror, when there is one, is put into the x scale.
Pose Decompose(const glm::mat3& m) {
  const glm::vec2 a(m[0][0], m[0][1]);
  const glm::vec2 b(m[1][0], m[1][1]);
  const float det = a.x * b.y - a.y * b.x;
  const float length = std::sqrt(a.x * a.x + a.y * a.y);
  Pose pose;
  pose.position = {m[2][0], m[2][1]};
  float sx = det < 0.0f ? -length : length;
  // A negative determinant means a mirror. The angle is then taken from the reversed x axis, so a
  // plain x flip reads as 0 degrees with scale (-1, 1) and not as a turn by 180.
  float angle = det < 0.0f ? std::atan2(-a.y, -a.x) : std::atan2(a.y, a.x);
  pose.degrees = Wrap360(angle * kRadToDeg);
  // The determinant is the product of both scales, so dividing by the signed x scale leaves a y
  // scale that is not negative. A collapsed x axis would divide by zero, so the length of the y
  // axis is used instead.
  pose.scale = {sx, sx != 0.0f ? det / sx : std::sqrt(b.x * b.x + b.y * b.y)};
  return pose;
}

float WorldZ(const Object* o) {
  float z = 0.0f;
  for (; o; o = o->Parent()) z += o->LocalPosition().z;
  return z;
}

}  // namespace

Object::~Object() = default;

std::string Object::Path() const {
  std::string path = name_;
  for (const Object* o = parent_; o; o = o->parent_) path = o->name_ + "/" + path;
  return path;
}

void Object::SetLayer(int layer) {
  if (layer_ != layer) {
    ++transformCounter;  // physics re-reads layers on its next sync
    NoteMoved();
  }
  layer_ = layer;
}

void Object::SetLayerRecursively(int layer) {
  if (layer_ != layer) {
    ++transformCounter;
    NoteMoved();
  }
  layer_ = layer;
  for (Object* child : children_) child->SetLayerRecursively(layer);
}

void Object::SetActive(bool active) {
  if (activeSelf_ == active) return;
  activeSelf_ = active;
  // Here only the wish is stored; no handler runs.
  if (isPrototype_ || !scene_ || destroyed_) return;
  const bool parentActive = parent_ ? parent_->activeInHierarchy_ : true;
  UpdateActiveInHierarchy(parentActive, true);
}

void Object::UpdateActiveInHierarchy(bool parentActive, bool notify) {
  const bool now = parentActive && activeSelf_ && !isPrototype_ && scene_ && !destroyed_;
  // Children depend on this object only through this value, so an unchanged result ends the
  // descent.
  if (now == activeInHierarchy_) {
    return;
  }
  activeInHierarchy_ = now;
  if (notify) {
    // Components by index: a handler may add components to this object.
    for (size_t i = 0; i < components_.size(); ++i) {
      Component* c = components_[i].get();
      if (now) {
        if (!c->created_) {
          // Set before the call, so that a handler which toggles the object cannot make OnCreate
          // run twice.
          c->created_ = true;
          scene_->Guard(this, "OnCreate", [c] { c->OnCreate(); });
          if (!activeInHierarchy_) return;  // OnCreate deactivated us
        }
        if (c->enabled_ && !c->enabledNow_) {
          c->enabledNow_ = true;
          scene_->Register(
              c, Component::kStepBit | Component::kFrameBit | Component::kLateFrameBit | Component::kPauseBit);
          if (!c->started_) scene_->QueueStart(c);
          scene_->Guard(this, "OnEnable", [c] { c->OnEnable(); });
          if (!activeInHierarchy_) return;
        }
      } else if (c->enabledNow_) {
        // Cleared first, so a nested deactivation skips this component. It is unregistered and its
        // routines are stopped before OnDisable runs.
        c->enabledNow_ = false;
        scene_->Unregister(c, 0xFF);
        scene_->Routines().StopAll(c);
        scene_->Guard(this, "OnDisable", [c] { c->OnDisable(); });
      }
    }
  }
  // Passes the field and not the local value, because an OnDisable handler may have switched the
  // object on again.
  for (size_t i = 0; i < children_.size(); ++i) children_[i]->UpdateActiveInHierarchy(activeInHierarchy_, notify);
}

void Object::AttachComponent(std::unique_ptr<Component> component) {
  Component* c = component.get();
  c->object_ = this;
  if (scene_) c->creationId_ = scene_->NextCreationId();
  components_.push_back(std::move(component));
  // On an inactive object the component just waits; UpdateActiveInHierarchy creates and enables it
  // at the first activation.
  if (activeInHierarchy_) {
    c->created_ = true;
    scene_->Guard(this, "OnCreate", [c] { c->OnCreate(); });
    // Checked again after OnCreate, which may have deactivated the object or already led to the
    // component being enabled.
    if (activeInHierarchy_ && c->enabled_ && !c->enabledNow_) {
      c->enabledNow_ = true;
      scene_->Register(c, 0x0F);
      scene_->QueueStart(c);
      scene_->Guard(this, "OnEnable", [c] { c->OnEnable(); });
    }
  }
}

Component* Object::AddComponentByName(std::string_view typeName) {
  const ComponentType* type = ComponentTypes::Find(typeName);
  if (!type || !type->create) return nullptr;
  auto component = type->create();
  Component* raw = component.get();
  // Set before attaching, since AttachComponent may run OnCreate at once.
  raw->type_ = type;
  AttachComponent(std::move(component));
  return raw;
}

// ---------------------------------------------------------------------------------------------
// Hierarchy

void Object::RemoveChild(Object* child) { std::erase(children_, child); }

void Object::SetParent(Object* parent, bool keepWorldPose) {
  // Refusing itself and its own descendants keeps the tree free of cycles, on which the walks up
  // parent_ would never end.
  if (parent == parent_ || parent == this || (parent && parent->IsChildOf(this))) return;
  // Both world values follow parent_, so they must be read before the links change.
  glm::mat3 world = WorldMatrix();
  float worldZ = WorldZ(this);
  if (parent_)
    parent_->RemoveChild(this);
  else if (scene_ && !isPrototype_)
    scene_->DropRoot(this);
  parent_ = parent;
  if (parent_)
    parent_->children_.push_back(this);
  else if (scene_ && !isPrototype_)
    scene_->AdoptRoot(this);
  if (keepWorldPose) {
    // With a parent at (10, 0) turned by 90 degrees, an unturned object at world (10, 5) gets
    // local position (5, 0) and local rotation 270.
    glm::mat3 local = parent_ ? glm::inverse(parent_->WorldMatrix()) * world : world;
    Pose pose = Decompose(local);
    localPosition_ = {pose.position, worldZ - (parent_ ? WorldZ(parent_) : 0.0f)};
    localRotation_ = pose.degrees;
    localScale_ = {pose.scale, localScale_.z};
  }
  MarkWorldStale();
  // Comes last, so that handlers see the new parent and pose.
  if (scene_ && !isPrototype_) UpdateActiveInHierarchy(parent_ ? parent_->activeInHierarchy_ : true, true);
}

bool Object::IsChildOf(const Object* ancestor) const {
  for (const Object* o = parent_; o; o = o->parent_) {
    if (o == ancestor) return true;
  }
  return false;
}

int Object::SiblingIndex() const {
  // With neither parent nor scene the search runs over its own children, where it cannot be found,
  // and the result is 0.
  const std::vector<Object*>& list = parent_ ? parent_->children_ : scene_ ? scene_->Roots() : children_;
  auto it = std::find(list.begin(), list.end(), this);
  return it == list.end() ? 0 : static_cast<int>(it - list.begin());
}

void Object::SetSiblingIndex(int index) {
  if (!parent_) {
    if (scene_ && !isPrototype_) {
      scene_->DropRoot(this);
      scene_->AdoptRoot(this, index);
    }
    return;
  }
  std::vector<Object*>& list = parent_->children_;
  std::erase(list, this);
  // The index counts positions after the object was taken out: in A, B, C, moving A to 2 gives B,
  // C, A. Larger values, such as the one from SetAsLastSibling, end up at the back.
  index = std::clamp(index, 0, static_cast<int>(list.size()));
  list.insert(list.begin() + index, this);
}

void Object::SetAsLastSibling() { SetSiblingIndex(1 << 30); }

// Takes the first living child that matches each part and never goes back to try a later one of
// the same name. An empty path gives this object.
Object* Object::Find(std::string_view path) const {
  const Object* current = this;
  while (!path.empty() && current) {
    size_t slash = path.find('/');
    std::string_view part = path.substr(0, slash);
    const Object* next = nullptr;
    for (const Object* child : current->children_) {
      if (child->name_ == part && !child->destroyed_) {
        next = child;
        break;
      }
    }
    current = next;
    path = slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
  }
  return const_cast<Object*>(current);
}

// ---------------------------------------------------------------------------------------------
// Transform

void Object::MarkWorldStale() {
  worldStale_ = true;
  transformVersion_ = ++transformCounter;
  NoteMoved();
  for (Object* child : children_) child->MarkWorldStale();
}

void Object::NoteMoved() {
  // The flag keeps an object that is already noted from being listed twice.
  if (moveWatchers_ == 0 || moveNoted_ || !scene_) return;
  moveNoted_ = true;
  scene_->NoteMoved(this);
}

void Object::WatchMoves(bool watch) {
  if (watch) {
    ++moveWatchers_;
    return;
  }
  if (moveWatchers_ > 0) --moveWatchers_;
  if (moveWatchers_ == 0 && scene_) scene_->ForgetMoved(this);
}

void Object::SetLocalPosition(const glm::vec3& p) {
  localPosition_ = p;
  MarkWorldStale();
}

void Object::SetLocalRotation(float degrees) {
  localRotation_ = Wrap360(degrees);
  MarkWorldStale();
}

void Object::SetLocalScale(const glm::vec3& s) {
  localScale_ = s;
  MarkWorldStale();
}

// Returns the cache itself, so a later rebuild changes what the reference shows; copy the matrix
// to keep a pose.
const glm::mat3& Object::WorldMatrix() const {
  if (worldStale_) {
    glm::mat3 local = Compose(localPosition_, localRotation_, localScale_);
    world_ = parent_ ? parent_->WorldMatrix() * local : local;
    worldStale_ = false;
  }
  return world_;
}

uint64_t Object::TransformVersion() const { return transformVersion_; }

uint64_t Object::ChangeCount() { return transformCounter; }

glm::mat3 Object::LocalMatrix() const { return Compose(localPosition_, localRotation_, localScale_); }

glm::vec3 Object::Position() const {
  const glm::mat3& m = WorldMatrix();
  return {m[2][0], m[2][1], WorldZ(this)};
}

void Object::SetPosition(const glm::vec3& p) {
  if (parent_) {
    // The third component 1 lets the parent's translation count; z is handled apart as a plain sum
    // over the ancestors.
    glm::vec3 local = glm::inverse(parent_->WorldMatrix()) * glm::vec3(p.x, p.y, 1.0f);
    localPosition_ = {local.x, local.y, p.z - WorldZ(parent_)};
  } else {
    localPosition_ = p;
  }
  MarkWorldStale();
}

float Object::Rotation() const { return Decompose(WorldMatrix()).degrees; }

void Object::SetRotation(float degrees) {
  if (!parent_) {
    SetLocalRotation(degrees);
    return;
  }
  Pose parentPose = Decompose(parent_->WorldMatrix());
  // A mirrored parent reverses the sense of rotation. For world 100 under a parent at 30, the
  // local angle is 70, or 30 - 100 = -70, stored as 290, when mirrored.
  SetLocalRotation(parentPose.scale.x < 0.0f ? parentPose.degrees - degrees : degrees - parentPose.degrees);
}

glm::vec3 Object::LossyScale() const {
  Pose pose = Decompose(WorldMatrix());
  float z = 1.0f;
  for (const Object* o = this; o; o = o->parent_) z *= o->localScale_.z;
  return {pose.scale, z};
}

void Object::SetWorldPoseFromPhysics(const glm::vec2& position, float degrees) {
  // Only this object's stamp is put back below; ChangeCount still rises.
  const uint64_t version = transformVersion_;
  SetPosition(glm::vec3(position, Position().z));
  SetRotation(degrees);
  // The body itself caused this move: keep the version its owner last saw, so the physics sync
  // does not take it for a move by code. Children were marked stale and raised as usual.
  transformVersion_ = version;
}

glm::vec2 Object::TransformPoint(const glm::vec2& local) const {
  glm::vec3 p = WorldMatrix() * glm::vec3(local, 1.0f);
  return {p.x, p.y};
}

glm::vec2 Object::InverseTransformPoint(const glm::vec2& world) const {
  glm::vec3 p = glm::inverse(WorldMatrix()) * glm::vec3(world, 1.0f);
  return {p.x, p.y};
}

glm::vec2 Object::TransformVector(const glm::vec2& local) const {
  // The third component 0 leaves out the translation.
  glm::vec3 v = WorldMatrix() * glm::vec3(local, 0.0f);
  return {v.x, v.y};
}

glm::vec2 Object::TransformDirection(const glm::vec2& local) const {
  glm::vec2 v = TransformVector(local);
  float length = std::sqrt(v.x * v.x + v.y * v.y);
  // A zero input or a scale that flattens the vector has no direction, and would divide by zero
  // below.
  if (length <= 0.0f) return {0.0f, 0.0f};
  float want = std::sqrt(local.x * local.x + local.y * local.y);
  // Gives the result the input's length: (0, 3) under scale 2 becomes length 6 and is halved to 3.
  return v * (want / length);
}

}  // namespace engine
