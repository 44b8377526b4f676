#pragma once
// Modifiers for a whole subtree of the interface.
//
// CanvasGroup fades everything below it (alphas multiply down the tree), can make its controls
// not interactable (they still block pointers, and look disabled), and can let pointers pass
// through it entirely. RectMask clips what lies below it to its rectangle, for drawing and for
// hitting alike; masks are axis-aligned (the clip is the rectangle's bounds on screen).

#include "engine/core/component.h"

namespace engine {

class Object;

class CanvasGroup : public Component {
 public:
  void Describe(Fields& fields) override;

  /// Whether controls under `object` take input, as far as canvas groups say.
  static bool AllowsInteraction(const Object& object);
  /// The alpha that canvas groups give `object`.
  static float AlphaOf(const Object& object);

  float alpha = 1.0f;
  bool interactable = true;
  bool blocksRaycasts = true;
};

class RectMask : public Component {
 public:
  void OnCreate() override;
};

}  // namespace engine
