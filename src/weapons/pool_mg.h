#pragma once
// The projectile pools. Bullets are made fresh for every shot, so nothing in a battle takes from
// these yet; they stand ready for weapons that fire too often to make each bullet anew.

#include <string>

#include "framework/pool/pool.h"
#include "framework/singleton.h"
#include "weapons/projectile.h"

namespace pool {

/// Several projectile templates, each found by its name.
class PoolProjectile : public Master::PoolUtils::T_PoolList<Projectile, std::string> {};

class PoolMG : public Master::SingletonPattern::T_Singleton<PoolMG> {
 public:
  void Describe(engine::Fields& fields) override;
  /// Makes the pool's holder under this object.
  void Init();

  static std::string GetPathResource(Projectile* p);
  static std::string GetNameProjectile(Projectile* p);

  engine::Ref<PoolProjectile> poolProjectile;
};

}  // namespace pool
