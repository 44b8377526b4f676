/*
 * Makes both boss types known to the engine as components.
 */
#include "enemies/bosses/plain_bosses.h"

#include "engine/core/component_types.h"

ENGINE_COMPONENT(BossDevilKabut);
ENGINE_COMPONENT(Boss16);
