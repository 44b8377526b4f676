// What the driver reports of the engine itself: the physics bodies in the state hash.

#include "drive/driver.h"
#include "engine/physics/physics_world.h"

namespace drive {
namespace {

const bool registered = [] {
  // Read-only: a scene without a physics world contributes 0 and gets none.
  Driver::AddHashPart([](Driver& driver) -> uint64_t {
    const auto* world = driver.GetScene().FindSystem<engine::PhysicsWorld>();
    return world ? world->Hash() : 0;
  });
  return true;
}();

}  // namespace
}  // namespace drive
