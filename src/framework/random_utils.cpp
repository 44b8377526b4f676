#include "framework/random_utils.h"

#include "engine/core/scene.h"

namespace Master::Random {

engine::Random& S_RandomU::Generator() {
  if (engine::Scene* scene = engine::Scene::Current()) return scene->Rng();
  // Before any scene exists (tools, early start-up) draws still come from one seeded generator.
  static engine::Random loose;
  return loose;
}

}  // namespace Master::Random
