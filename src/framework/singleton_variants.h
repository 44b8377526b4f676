#pragma once
// The framework's other singleton bases, kept with the two of singleton.h although nothing of the
// game derives from them yet: a manager that survives scene reloads (first copy wins), one made on
// demand, one that is a data asset, and a component that equips its children with a component.
// The first two register in their scene, as the bases of singleton.h do.

#include <string>

#include "engine/core/assets.h"
#include "engine/core/component.h"
#include "engine/core/component_types.h"
#include "engine/core/lifetime.h"
#include "engine/core/object.h"
#include "engine/core/scene.h"
#include "framework/singleton.h"

namespace Master::SingletonPattern {

/// A scene manager kept across scene reloads. A second copy (its scene loaded again) destroys its
/// own object, and the first stays registered.
template <class T>
class T_SingletonDDOL : public engine::Component {
 public:
  static T* Instance() { return Registered<T>(); }

  void OnCreate() override {
    if (GetScene().ManagerSlot(ManagerSlotOf<T>()).Get()) {
      GetScene().Destroy(&Obj());
      return;
    }
    Register(GetScene(), static_cast<T*>(this));
    // Only a root object is kept: a child would be torn from its parent otherwise.
    if (Obj().Parent() == nullptr) Obj().SetKeepOnReload(true);
  }
};

/// A manager made on first use, on an object of its own named after the class + "DDOL", kept across
/// scene reloads.
template <class T>
class TC_SingletonDDOL : public engine::Component {
 public:
  static T* Instance() {
    if (!Registered<T>()) Setup();
    return Registered<T>();
  }
  static void SetInstance(T* value) {
    if (engine::Scene* scene = engine::Scene::Current()) Register(*scene, value);
  }

  static void Setup() {
    engine::Scene* scene = engine::Scene::Current();
    if (!scene) return;
    engine::Object* holder = scene->CreateObject(engine::ComponentTypes::Of<T>().name + "DDOL");
    Register(*scene, holder->AddComponent<T>());
    holder->SetKeepOnReload(true);
  }
};

/// A data asset loaded once by the class's own name as its resource path. T needs an
/// engine::AssetKind; a path that names nothing stays unloaded, so the next read tries again.
template <class T>
class T_SingletonSO {
 public:
  static T* Instance() {
    if (!instance) instance = engine::Assets::Load<T>(T::kAssetName);
    return instance.get();
  }

 protected:
  static inline std::shared_ptr<T> instance;
};

}  // namespace Master::SingletonPattern

namespace Master::ToolUtils {

/// Gives every direct child of its object a T component when it has none; grandchildren are left.
template <class T>
class T_HoldObject : public engine::Component {
 public:
  void SetComponentFromChild() {
    for (engine::Object* child : Obj().Children()) {
      if (!child->GetComponent<T>()) child->AddComponent<T>();
    }
  }
};

}  // namespace Master::ToolUtils
