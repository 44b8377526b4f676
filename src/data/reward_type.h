/*
 * Gives each kind of reward a fixed number and lists the members a second time, because C++ offers
 * no built-in way to walk an enum. Outside data comes in as a number or a name and is turned into
 * a member, while the name helpers go the other way and build counter keys or test prefixes. Some
 * members are concrete things such as gold; others can be keys of reward groups, which
 * RewardDataSO resolves through random rows. The slot-machine chips have a small enum of their own
 * beside this one.
 */
#pragma once
// The reward kinds. Their numbers are stored and synced and their names form settings keys, so both
// are part of the saved format: never renumber or rename one. Declaration order is kept as listed;
// a walk over all kinds goes by ascending number with NONE, being negative, last.
//
// Name prefixes carry meaning: "TANK_" a tank model, "CHEST_" a chest, "EVOLUTION_CARD_TYPE_" a card
// of a rarity that is resolved to a concrete card when granted.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "engine/core/fields.h"
#include "framework/enum_loop.h"

// Numbers 0 to 82 are all taken, though not in declaration order, so a new kind starts at 83. Do
// not test for a family by a range of numbers: the chests, for example, hold 28 to 30, 49 to 53
// and 64. The underlying type is fixed, so casting an int32_t that names no member is well
// defined, but the result equals none of these.
enum class RewardType : int32_t {
  // The default of reward fields such as GiftEvent::eventRewardType. It is not 0, so a
  // zero-initialised RewardType means GOLD, not "no reward".
  NONE = -10,
  GOLD = 0,
  GEM = 1,
  // The model number cannot be computed from the value with one offset. TANK_2 to TANK_10 equal
  // their own number, TANK_1 is 66, TANK_11 to TANK_15 are the number plus 47, and TANK_16 and
  // TANK_17 are 69 and 71.
  TANK_1 = 66,
  TANK_2 = 2,
  TANK_3 = 3,
  TANK_4 = 4,
  TANK_5 = 5,
  TANK_6 = 6,
  TANK_7 = 7,
  TANK_8 = 8,
  TANK_9 = 9,
  TANK_10 = 10,
  // Spelled in mixed case unlike its neighbours; the spelling is part of the saved name, so it
  // must stay. Its counter name has no underscore: "spinticket".
  SpinTicket = 11,
  // The generic card, which the common, epic, special and supper chests give in addition to a card
  // of a particular kind.
  EVOLUTION_CARD_TANK = 12,
  // Used as a group key: the chest recipes pass it to getTankType to pick one card kind from the
  // group's rows.
  EVOLUTION_CARD_TANK_RANDOM = 40,
  // Cards 1 to 10 are the model number plus 12, cards 11 to 15 the number plus 33, and cards 16
  // and 17 are 70 and 72. A card's number therefore says nothing about the number of its TANK_
  // kind.
  EVOLUTION_CARD_TANK_1 = 13,
  EVOLUTION_CARD_TANK_2 = 14,
  EVOLUTION_CARD_TANK_3 = 15,
  EVOLUTION_CARD_TANK_4 = 16,
  EVOLUTION_CARD_TANK_5 = 17,
  EVOLUTION_CARD_TANK_6 = 18,
  EVOLUTION_CARD_TANK_7 = 19,
  EVOLUTION_CARD_TANK_8 = 20,
  EVOLUTION_CARD_TANK_9 = 21,
  EVOLUTION_CARD_TANK_10 = 22,
  // The rarity keys that DropCardGroups pairs up for the dropped chest. D to S run from 23 to 27
  // but SSS is 63, with unrelated kinds in between.
  EVOLUTION_CARD_TYPE_D = 23,
  EVOLUTION_CARD_TYPE_C = 24,
  EVOLUTION_CARD_TYPE_B = 25,
  EVOLUTION_CARD_TYPE_A = 26,
  EVOLUTION_CARD_TYPE_S = 27,
  EVOLUTION_CARD_TYPE_SSS = 63,
  EVOLUTION_CARD_DRONE = 34,
  EVOLUTION_CARD_DRONE_RANDOM = 41,
  // These share the prefix "EVOLUTION_CARD_TYPE_" with the tank rarities above, so a test for that
  // prefix matches both; test for "EVOLUTION_CARD_TYPE_DRONE_" first to tell them apart.
  EVOLUTION_CARD_TYPE_DRONE_D = 35,
  EVOLUTION_CARD_TYPE_DRONE_C = 36,
  EVOLUTION_CARD_TYPE_DRONE_B = 37,
  EVOLUTION_CARD_TYPE_DRONE_A = 38,
  EVOLUTION_CARD_TYPE_DRONE_S = 39,
  CHEST_SUPPER = 49,
  CHEST_SPECIAL = 28,
  CHEST_EPIC = 29,
  CHEST_COMMON = 30,
  CHEST_FREE_1 = 50,
  CHEST_FREE_2 = 51,
  CHEST_FREE_3 = 52,
  // GetGiftChest holds no recipe for this chest and answers nullopt, although the name carries the
  // "CHEST_" prefix.
  CHEST_ADVENTURE = 53,
  // The one chest whose card rarities depend on the player's level.
  CHEST_DROP = 64,
  ITEM_HP = 31,
  ITEM_SHIELD = 32,
  ITEM_ROCKET = 33,
  // A group key for boosters. CHEST_FREE_2 draws a concrete booster from it and hands out this
  // kind itself when the group yields nothing.
  ITEM_BOOSTER_RANDOM = 54,
  // This name is also the beginning of the next one, so a prefix test with it matches both kinds.
  EVENT_COLLECTION_FILL = 42,
  EVENT_COLLECTION_FILL_PUMPKIN = 73,
  EVENT_COLLECTION_EXCHANGE = 43,
  EVENT_COLLECTION_TANKPASS = 65,
  EVENT_COLLECTION_COMMANDER = 67,
  EVOLUTION_CARD_TANK_11 = 44,
  EVOLUTION_CARD_TANK_12 = 45,
  EVOLUTION_CARD_TANK_13 = 46,
  EVOLUTION_CARD_TANK_14 = 47,
  EVOLUTION_CARD_TANK_15 = 48,
  EVOLUTION_CARD_TANK_16 = 70,
  EVOLUTION_CARD_TANK_17 = 72,
  // The chip index in ESlotMachineChip is this number minus 55: CHIP_SLOTMACHINE_3 is 57 and maps
  // to CHIP_3, which is 2.
  CHIP_SLOTMACHINE_1 = 55,
  CHIP_SLOTMACHINE_2 = 56,
  CHIP_SLOTMACHINE_3 = 57,
  TANK_11 = 58,
  TANK_12 = 59,
  TANK_13 = 60,
  TANK_14 = 61,
  TANK_15 = 62,
  TANK_16 = 69,
  TANK_17 = 71,
  GOLD_CM = 68,
  // Begins with "SKIN_", so a test for the "TANK_" prefix does not take it for a tank model.
  SKIN_TANK_1_0 = 74,
  DRONE_1 = 75,
  DRONE_2 = 76,
  DRONE_3 = 77,
  DRONE_4 = 78,
  DRONE_5 = 79,
  DRONE_6 = 80,
  DRONE_7 = 81,
  DRONE_8 = 82,
};

/// The member's name as declared ("TANK_1", "SpinTicket"); empty for a number that names no member.
std::string_view RewardTypeName(RewardType type);
/// The declared name in lower case, as the resource counters use it ("evolution_card_tank_3").
std::string RewardTypeCounterName(RewardType type);
/// The member with this declared name.
std::optional<RewardType> ParseRewardType(std::string_view name);
/// Whether the number names a member (numbers from a server or a file are checked with it).
bool IsRewardType(int32_t number);
/// Whether the declared name begins with the prefix ("TANK_", "CHEST_", ...).
bool RewardTypeHasPrefix(RewardType type, std::string_view prefix);

// The specialisation has to be visible before anything uses EnumMembers for this enum, which is
// why it sits in the same header as the enum itself.
template <>
struct Master::Enum::EnumMembers<RewardType> {
  // Kept by hand in the enum's declaration order, 84 entries including NONE. A member left out
  // still compiles, but code that works from this list will not see it. The order is not numeric:
  // TANK_1 (66) stands between GEM (1) and TANK_2 (2).
  static constexpr RewardType values[] = {RewardType::NONE,
                                          RewardType::GOLD,
                                          RewardType::GEM,
                                          RewardType::TANK_1,
                                          RewardType::TANK_2,
                                          RewardType::TANK_3,
                                          RewardType::TANK_4,
                                          RewardType::TANK_5,
                                          RewardType::TANK_6,
                                          RewardType::TANK_7,
                                          RewardType::TANK_8,
                                          RewardType::TANK_9,
                                          RewardType::TANK_10,
                                          RewardType::SpinTicket,
                                          RewardType::EVOLUTION_CARD_TANK,
                                          RewardType::EVOLUTION_CARD_TANK_RANDOM,
                                          RewardType::EVOLUTION_CARD_TANK_1,
                                          RewardType::EVOLUTION_CARD_TANK_2,
                                          RewardType::EVOLUTION_CARD_TANK_3,
                                          RewardType::EVOLUTION_CARD_TANK_4,
                                          RewardType::EVOLUTION_CARD_TANK_5,
                                          RewardType::EVOLUTION_CARD_TANK_6,
                                          RewardType::EVOLUTION_CARD_TANK_7,
                                          RewardType::EVOLUTION_CARD_TANK_8,
                                          RewardType::EVOLUTION_CARD_TANK_9,
                                          RewardType::EVOLUTION_CARD_TANK_10,
                                          RewardType::EVOLUTION_CARD_TYPE_D,
                                          RewardType::EVOLUTION_CARD_TYPE_C,
                                          RewardType::EVOLUTION_CARD_TYPE_B,
                                          RewardType::EVOLUTION_CARD_TYPE_A,
                                          RewardType::EVOLUTION_CARD_TYPE_S,
                                          RewardType::EVOLUTION_CARD_TYPE_SSS,
                                          RewardType::EVOLUTION_CARD_DRONE,
                                          RewardType::EVOLUTION_CARD_DRONE_RANDOM,
                                          RewardType::EVOLUTION_CARD_TYPE_DRONE_D,
                                          RewardType::EVOLUTION_CARD_TYPE_DRONE_C,
                                          RewardType::EVOLUTION_CARD_TYPE_DRONE_B,
                                          RewardType::EVOLUTION_CARD_TYPE_DRONE_A,
                                          RewardType::EVOLUTION_CARD_TYPE_DRONE_S,
                                          RewardType::CHEST_SUPPER,
                                          RewardType::CHEST_SPECIAL,
                                          RewardType::CHEST_EPIC,
                                          RewardType::CHEST_COMMON,
                                          RewardType::CHEST_FREE_1,
                                          RewardType::CHEST_FREE_2,
                                          RewardType::CHEST_FREE_3,
                                          RewardType::CHEST_ADVENTURE,
                                          RewardType::CHEST_DROP,
                                          RewardType::ITEM_HP,
                                          RewardType::ITEM_SHIELD,
                                          RewardType::ITEM_ROCKET,
                                          RewardType::ITEM_BOOSTER_RANDOM,
                                          RewardType::EVENT_COLLECTION_FILL,
                                          RewardType::EVENT_COLLECTION_FILL_PUMPKIN,
                                          RewardType::EVENT_COLLECTION_EXCHANGE,
                                          RewardType::EVENT_COLLECTION_TANKPASS,
                                          RewardType::EVENT_COLLECTION_COMMANDER,
                                          RewardType::EVOLUTION_CARD_TANK_11,
                                          RewardType::EVOLUTION_CARD_TANK_12,
                                          RewardType::EVOLUTION_CARD_TANK_13,
                                          RewardType::EVOLUTION_CARD_TANK_14,
                                          RewardType::EVOLUTION_CARD_TANK_15,
                                          RewardType::EVOLUTION_CARD_TANK_16,
                                          RewardType::EVOLUTION_CARD_TANK_17,
                                          RewardType::CHIP_SLOTMACHINE_1,
                                          RewardType::CHIP_SLOTMACHINE_2,
                                          RewardType::CHIP_SLOTMACHINE_3,
                                          RewardType::TANK_11,
                                          RewardType::TANK_12,
                                          RewardType::TANK_13,
                                          RewardType::TANK_14,
                                          RewardType::TANK_15,
                                          RewardType::TANK_16,
                                          RewardType::TANK_17,
                                          RewardType::GOLD_CM,
                                          RewardType::SKIN_TANK_1_0,
                                          RewardType::DRONE_1,
                                          RewardType::DRONE_2,
                                          RewardType::DRONE_3,
                                          RewardType::DRONE_4,
                                          RewardType::DRONE_5,
                                          RewardType::DRONE_6,
                                          RewardType::DRONE_7,
                                          RewardType::DRONE_8};
};

/// Slot-machine chips; CHIP_SLOTMACHINE_1..3 map to them in order.
enum class ESlotMachineChip : int32_t { CHIP_1 = 0, CHIP_2 = 1, CHIP_3 = 2 };
std::string_view SlotMachineChipName(ESlotMachineChip chip);

/// The names of the reward kinds, so that a RewardType can be a table or template field.
const engine::EnumInfo& DescribeEnum(RewardType);
