/*
 * Hands out the drone roster held by the shared game tables.
 */
#include "data/roster/player_drone.h"

#include "data/tables/game_tables.h"

PlayerDrone& PlayerDrone::Hub() { return data::tables::GameTables::Get().drones; }
