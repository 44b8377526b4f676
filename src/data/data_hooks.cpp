/*
 * Creates the one shared hook set on its first call, so static objects can fill it in any start-up
 * order.
 */
#include "data/data_hooks.h"

DataHooks& DataHooks::Installed() {
  static DataHooks hooks;
  return hooks;
}
