#pragma once
// Puts the parts of a scene that live in templates of their own (the interface canvas, the camera
// rig) into the scene when it is made, in the order listed, as roots after the object that holds
// this. They are created with the scene, so they start after its managers, which come first.

#include <vector>

#include "engine/core/component.h"
#include "engine/core/lifetime.h"

namespace engine {
class Object;
}

class SceneParts : public engine::Component {
 public:
  void Describe(engine::Fields& fields) override { fields("parts", parts); }
  void OnCreate() override;

  /// Template roots, by path.
  std::vector<engine::Ref<engine::Object>> parts;
};
