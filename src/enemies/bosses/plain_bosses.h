#pragma once
// Boss kinds that differ from BossBase only in name, kept so that templates and the game's tables
// can tell them apart.

#include "enemies/bosses/boss_base.h"

/// The devil beetle: fights as every boss does.
class BossDevilKabut : public BossBase {};

/// Marks the capacitor boss; it has no behaviour of its own.
class Boss16 : public engine::Component {};
