/*
 * Registers the two pool components and ties them together: PoolMG's Init hands its own object to
 * the projectile pool, and does nothing when none is set.
 */
#include "weapons/pool_mg.h"

#include "engine/core/component_types.h"
#include "engine/core/object.h"

namespace pool {

ENGINE_COMPONENT(PoolProjectile);
ENGINE_COMPONENT(PoolMG);

void PoolMG::Describe(engine::Fields& fields) { fields("poolProjectile", poolProjectile); }

void PoolMG::Init() {
  if (PoolProjectile* projectiles = poolProjectile.Get()) projectiles->Init(&Obj());
}

std::string PoolMG::GetPathResource(Projectile*) { return {}; }

std::string PoolMG::GetNameProjectile(Projectile*) { return {}; }

}  // namespace pool
