#pragma once
// BaseSummonerUnit: a short-lived foe that a summoning shell lets out where it lands. It comes out
// small and grows, drives at the player's tank and never backs off, attacks with its first skill
// once the tank is in reach (a jump onto it, as a rule), blows up if it touches the tank during
// that jump, and dies anyway when its life time (3 s) is over; a bar shows what is left. It counts
// no kill, feeds no quest and leaves no drop. Its stats can be shares of a summoning tank's; with
// none, it keeps its template's.

#include <glm/vec3.hpp>

#include <string_view>

#include "enemies/single_enemy.h"

namespace engine {
class SpriteRenderer;
struct Collision;
}  // namespace engine

class BaseSummonerUnit : public SingleEnemy, public SummonedFace {
 public:
  BaseSummonerUnit();

  void Describe(engine::Fields& fields) override;
  void OnEnable() override;
  void OnFrame() override;
  void OnCollisionEnter(const engine::Collision& collision) override;

  /// Full health, a second without decisions, the summoner's shares of its stats and a fresh
  /// life time. The shell that summons the unit calls it again; both give the same result.
  void Initialized() override;
  /// hpRate and dmgRate of the given numbers.
  void InitializedStarts(int hp, int dmg) override;
  /// With isNormalSpeed, drives by setting its speed rather than by a push.
  void RbMovement() override;
  void TakeStun() override;
  void Death(bool destroyOndeath) override;

  engine::TrackEntry* PlayAnimWithName(std::string_view _name, bool _loop, float _timeScale, int _track,
                                       bool _playAfter) override;
  void ActiveCollison(bool _value) override { activeCollision = _value; }
  void SummonedBy(BaseTank* summoner) override;
  void HoldLifeTime(bool hold) override { stopCD = hold; }

  engine::Ref<BaseTank> Summoner;  // the tank whose stats it takes shares of; none by default
  float hpRate = 1.0f;
  float dmgRate = 1.0f;
  float lifeTime = 3.0f;  // seconds
  float currentLifeTime = 0.0f;
  bool stopCD = false;           // the life time stands still (the unit waits to jump)
  bool activeCollision = false;  // touching the player's tank now blows the unit up
  glm::vec3 endScale{1.0f};
  engine::Ref<engine::SpriteRenderer> sprLifeTime;  // width 100 full, 0 spent
  bool isNormalSpeed = false;

 protected:
  /// In reach: the first skill, without stopping first (its jump stops the unit).
  void OnPlayerInReach(engine::Collider* found) override;
};
