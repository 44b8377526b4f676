/*
 * Holds one non-owning pointer and serves a lazily built empty set while it is null.
 */
#include "data/hub/hub_tables.h"

namespace {

HubTables* installed = nullptr;

}  // namespace

HubTables& HubTables::Installed() {
  static EmptyHubTables empty;
  return installed ? *installed : empty;
}

void HubTables::Install(HubTables* tables) { installed = tables; }
