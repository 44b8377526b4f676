#pragma once
// A scene object: a named node with a 2D transform, a layer, children and components.
//
// The object is its own transform. Positions are 3D (z orders nothing; it is carried for data),
// rotation is in degrees about z, counter-clockwise, read back in [0, 360), and scale is 3D; an x
// scale of -1 mirrors the object with everything under it. World poses are cached and marked
// stale down the tree when anything above changes; TransformVersion tells physics that code moved
// an object.

#include <glm/mat3x3.hpp>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/lifetime.h"

namespace engine {

class Component;
class Scene;

class Object final : public Lifetime {
 public:
  ~Object() override;

  const std::string& Name() const { return name_; }
  void SetName(std::string name) { name_ = std::move(name); }
  const std::string& Tag() const { return tag_; }
  void SetTag(std::string tag) { tag_ = std::move(tag); }
  int Layer() const { return layer_; }
  void SetLayer(int layer);
  /// Sets the layer of this object and everything below it.
  void SetLayerRecursively(int layer);
  Scene* GetScene() const { return scene_; }
  /// Creation order within the scene; handlers run in this order.
  uint64_t CreationId() const { return creationId_; }
  /// "Root/Child/Grandchild", for logs and tools.
  std::string Path() const;

  // Activation.
  bool ActiveSelf() const { return activeSelf_; }
  bool ActiveInHierarchy() const { return activeInHierarchy_; }
  void SetActive(bool active);
  /// Survives Scene::Reload.
  void SetKeepOnReload(bool keep) { keepOnReload_ = keep; }
  bool KeepOnReload() const { return keepOnReload_; }

  // Hierarchy; sibling order is draw and hit order for the interface.
  Object* Parent() const { return parent_; }
  void SetParent(Object* parent, bool keepWorldPose = true);
  const std::vector<Object*>& Children() const { return children_; }
  size_t ChildCount() const { return children_.size(); }
  Object* Child(size_t index) const { return index < children_.size() ? children_[index] : nullptr; }
  int SiblingIndex() const;
  void SetSiblingIndex(int index);
  void SetAsLastSibling();
  void SetAsFirstSibling() { SetSiblingIndex(0); }
  /// A descendant by "Child/Grandchild" path, or nullptr.
  Object* Find(std::string_view path) const;
  bool IsChildOf(const Object* ancestor) const;

  // Components.
  template <class T, class... Args>
  T* AddComponent(Args&&... args);
  template <class T>
  T* GetComponent() const;
  template <class T>
  std::vector<T*> GetComponents() const;
  template <class T>
  T* GetComponentInParent() const;  // this object first, then up
  template <class T>
  T* GetComponentInChildren(bool includeInactive = false) const;  // this object first, then down
  template <class T>
  std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const;
  const std::vector<std::unique_ptr<Component>>& Components() const { return components_; }
  Component* AddComponentByName(std::string_view typeName);

  // Local transform.
  const glm::vec3& LocalPosition() const { return localPosition_; }
  void SetLocalPosition(const glm::vec3& p);
  void SetLocalPosition(const glm::vec2& p) { SetLocalPosition(glm::vec3(p, localPosition_.z)); }
  float LocalRotation() const { return localRotation_; }
  void SetLocalRotation(float degrees);
  const glm::vec3& LocalScale() const { return localScale_; }
  void SetLocalScale(const glm::vec3& s);

  // World transform.
  glm::vec3 Position() const;
  void SetPosition(const glm::vec3& p);
  void SetPosition(const glm::vec2& p) { SetPosition(glm::vec3(p, Position().z)); }
  float Rotation() const;  // degrees in [0, 360)
  void SetRotation(float degrees);
  glm::vec3 LossyScale() const;
  /// Sets the world pose from a physics body without raising the transform version of this
  /// object's own body (children still follow).
  void SetWorldPoseFromPhysics(const glm::vec2& position, float degrees);

  glm::vec2 TransformPoint(const glm::vec2& local) const;
  glm::vec2 InverseTransformPoint(const glm::vec2& world) const;
  glm::vec2 TransformDirection(const glm::vec2& local) const;  // rotation and mirror, no scale
  glm::vec2 TransformVector(const glm::vec2& local) const;     // rotation and scale
  glm::vec2 Right() const { return TransformDirection({1.0f, 0.0f}); }
  glm::vec2 Up() const { return TransformDirection({0.0f, 1.0f}); }
  /// The 2D affine local-to-world matrix.
  const glm::mat3& WorldMatrix() const;
  /// The 2D affine local-to-parent matrix.
  glm::mat3 LocalMatrix() const;
  /// Raised whenever this object's world pose changes for any reason but its own body.
  uint64_t TransformVersion() const;
  /// Rises with every move and every layer change of any object, so that physics can tell that
  /// nothing changed since it last looked.
  static uint64_t ChangeCount();
  /// While watched (a count, one for each who asks), every move and layer change of this object
  /// is noted in its scene for Scene::TakeMoved, so that physics looks only at what moved.
  void WatchMoves(bool watch);

 private:
  friend class Scene;
  friend class Component;
  friend class TemplateBuilder;
  Object() = default;

  void MarkWorldStale();
  void NoteMoved();
  void UpdateActiveInHierarchy(bool parentActive, bool notify);
  void AttachComponent(std::unique_ptr<Component> component);
  void RemoveChild(Object* child);

  std::string name_;
  std::string tag_;
  int layer_ = 0;
  Scene* scene_ = nullptr;
  uint64_t creationId_ = 0;
  bool activeSelf_ = true;
  bool activeInHierarchy_ = false;
  bool keepOnReload_ = false;
  bool destroyed_ = false;
  bool isPrototype_ = false;  // part of a loaded template: never runs
  bool moveNoted_ = false;    // in the scene's list of moved objects
  uint16_t moveWatchers_ = 0;

  Object* parent_ = nullptr;
  std::vector<Object*> children_;
  std::vector<std::unique_ptr<Component>> components_;

  glm::vec3 localPosition_{0.0f};
  float localRotation_ = 0.0f;
  glm::vec3 localScale_{1.0f};
  mutable glm::mat3 world_{1.0f};
  mutable bool worldStale_ = true;
  mutable uint64_t transformVersion_ = 1;
};

}  // namespace engine

#include "engine/core/object_inl.h"
