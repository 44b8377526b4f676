/*
 * Lists the slot's fields by name in chained calls, the form in which unit templates fill them;
 * attack_face.h supplies the weapon type, which the header only forward-declares.
 */
#include "core/unit/skill_config.h"

#include "core/unit/attack_face.h"

void SkillConfig::Describe(engine::Fields& fields) {
  fields("animationName", animationName)("delay", delay)("attackType", attackType)("require", require);
  fields("animationNameMid", animationNameMid)("animationNameEnd", animationNameEnd);
  fields("midAnimDuration", midAnimDuration)("trackIndex", trackIndex)("isAttackByEvent", isAttackByEvent);
  fields("autoCalculateFireDir", autoCalculateFireDir)("autoCalculateGunDir", autoCalculateGunDir);
  fields("mixDuration", mixDuration)("timeScale", timeScale);
}
