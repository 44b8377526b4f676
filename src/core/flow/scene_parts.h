#pragma once
// Puts the parts of a scene that live in templates of their own (the sound manager, the camera rig,
// the interface canvas) into the scene when it is made, in the order listed, as roots after the
// object that holds this. They are created with the scene, so they start after its managers, which
// come first. A part that is not there is left out with a warning; the scripted tests of the road
// find what it would have shown.

#include <string>
#include <vector>

#include "engine/core/component.h"

class SceneParts : public engine::Component {
 public:
  void Describe(engine::Fields& fields) override { fields("parts", parts); }
  void OnCreate() override;

  /// Template paths.
  std::vector<std::string> parts;
};
