#pragma once
// BaseAttack: the base of every weapon skill that a unit's attack slot fires. Only the base type
// stands here so far, so that attack slots can name their weapon; the attack framework builds on it.

#include "engine/core/component.h"

class BaseAttack : public engine::Component {};
