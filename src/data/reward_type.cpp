#include "data/reward_type.h"

#include <algorithm>
#include <cctype>
#include <utility>

namespace {

constexpr std::pair<RewardType, std::string_view> kNames[] = {
    {RewardType::NONE, "NONE"},
    {RewardType::GOLD, "GOLD"},
    {RewardType::GEM, "GEM"},
    {RewardType::TANK_1, "TANK_1"},
    {RewardType::TANK_2, "TANK_2"},
    {RewardType::TANK_3, "TANK_3"},
    {RewardType::TANK_4, "TANK_4"},
    {RewardType::TANK_5, "TANK_5"},
    {RewardType::TANK_6, "TANK_6"},
    {RewardType::TANK_7, "TANK_7"},
    {RewardType::TANK_8, "TANK_8"},
    {RewardType::TANK_9, "TANK_9"},
    {RewardType::TANK_10, "TANK_10"},
    {RewardType::SpinTicket, "SpinTicket"},
    {RewardType::EVOLUTION_CARD_TANK, "EVOLUTION_CARD_TANK"},
    {RewardType::EVOLUTION_CARD_TANK_RANDOM, "EVOLUTION_CARD_TANK_RANDOM"},
    {RewardType::EVOLUTION_CARD_TANK_1, "EVOLUTION_CARD_TANK_1"},
    {RewardType::EVOLUTION_CARD_TANK_2, "EVOLUTION_CARD_TANK_2"},
    {RewardType::EVOLUTION_CARD_TANK_3, "EVOLUTION_CARD_TANK_3"},
    {RewardType::EVOLUTION_CARD_TANK_4, "EVOLUTION_CARD_TANK_4"},
    {RewardType::EVOLUTION_CARD_TANK_5, "EVOLUTION_CARD_TANK_5"},
    {RewardType::EVOLUTION_CARD_TANK_6, "EVOLUTION_CARD_TANK_6"},
    {RewardType::EVOLUTION_CARD_TANK_7, "EVOLUTION_CARD_TANK_7"},
    {RewardType::EVOLUTION_CARD_TANK_8, "EVOLUTION_CARD_TANK_8"},
    {RewardType::EVOLUTION_CARD_TANK_9, "EVOLUTION_CARD_TANK_9"},
    {RewardType::EVOLUTION_CARD_TANK_10, "EVOLUTION_CARD_TANK_10"},
    {RewardType::EVOLUTION_CARD_TYPE_D, "EVOLUTION_CARD_TYPE_D"},
    {RewardType::EVOLUTION_CARD_TYPE_C, "EVOLUTION_CARD_TYPE_C"},
    {RewardType::EVOLUTION_CARD_TYPE_B, "EVOLUTION_CARD_TYPE_B"},
    {RewardType::EVOLUTION_CARD_TYPE_A, "EVOLUTION_CARD_TYPE_A"},
    {RewardType::EVOLUTION_CARD_TYPE_S, "EVOLUTION_CARD_TYPE_S"},
    {RewardType::EVOLUTION_CARD_TYPE_SSS, "EVOLUTION_CARD_TYPE_SSS"},
    {RewardType::EVOLUTION_CARD_DRONE, "EVOLUTION_CARD_DRONE"},
    {RewardType::EVOLUTION_CARD_DRONE_RANDOM, "EVOLUTION_CARD_DRONE_RANDOM"},
    {RewardType::EVOLUTION_CARD_TYPE_DRONE_D, "EVOLUTION_CARD_TYPE_DRONE_D"},
    {RewardType::EVOLUTION_CARD_TYPE_DRONE_C, "EVOLUTION_CARD_TYPE_DRONE_C"},
    {RewardType::EVOLUTION_CARD_TYPE_DRONE_B, "EVOLUTION_CARD_TYPE_DRONE_B"},
    {RewardType::EVOLUTION_CARD_TYPE_DRONE_A, "EVOLUTION_CARD_TYPE_DRONE_A"},
    {RewardType::EVOLUTION_CARD_TYPE_DRONE_S, "EVOLUTION_CARD_TYPE_DRONE_S"},
    {RewardType::CHEST_SUPPER, "CHEST_SUPPER"},
    {RewardType::CHEST_SPECIAL, "CHEST_SPECIAL"},
    {RewardType::CHEST_EPIC, "CHEST_EPIC"},
    {RewardType::CHEST_COMMON, "CHEST_COMMON"},
    {RewardType::CHEST_FREE_1, "CHEST_FREE_1"},
    {RewardType::CHEST_FREE_2, "CHEST_FREE_2"},
    {RewardType::CHEST_FREE_3, "CHEST_FREE_3"},
    {RewardType::CHEST_ADVENTURE, "CHEST_ADVENTURE"},
    {RewardType::CHEST_DROP, "CHEST_DROP"},
    {RewardType::ITEM_HP, "ITEM_HP"},
    {RewardType::ITEM_SHIELD, "ITEM_SHIELD"},
    {RewardType::ITEM_ROCKET, "ITEM_ROCKET"},
    {RewardType::ITEM_BOOSTER_RANDOM, "ITEM_BOOSTER_RANDOM"},
    {RewardType::EVENT_COLLECTION_FILL, "EVENT_COLLECTION_FILL"},
    {RewardType::EVENT_COLLECTION_FILL_PUMPKIN, "EVENT_COLLECTION_FILL_PUMPKIN"},
    {RewardType::EVENT_COLLECTION_EXCHANGE, "EVENT_COLLECTION_EXCHANGE"},
    {RewardType::EVENT_COLLECTION_TANKPASS, "EVENT_COLLECTION_TANKPASS"},
    {RewardType::EVENT_COLLECTION_COMMANDER, "EVENT_COLLECTION_COMMANDER"},
    {RewardType::EVOLUTION_CARD_TANK_11, "EVOLUTION_CARD_TANK_11"},
    {RewardType::EVOLUTION_CARD_TANK_12, "EVOLUTION_CARD_TANK_12"},
    {RewardType::EVOLUTION_CARD_TANK_13, "EVOLUTION_CARD_TANK_13"},
    {RewardType::EVOLUTION_CARD_TANK_14, "EVOLUTION_CARD_TANK_14"},
    {RewardType::EVOLUTION_CARD_TANK_15, "EVOLUTION_CARD_TANK_15"},
    {RewardType::EVOLUTION_CARD_TANK_16, "EVOLUTION_CARD_TANK_16"},
    {RewardType::EVOLUTION_CARD_TANK_17, "EVOLUTION_CARD_TANK_17"},
    {RewardType::CHIP_SLOTMACHINE_1, "CHIP_SLOTMACHINE_1"},
    {RewardType::CHIP_SLOTMACHINE_2, "CHIP_SLOTMACHINE_2"},
    {RewardType::CHIP_SLOTMACHINE_3, "CHIP_SLOTMACHINE_3"},
    {RewardType::TANK_11, "TANK_11"},
    {RewardType::TANK_12, "TANK_12"},
    {RewardType::TANK_13, "TANK_13"},
    {RewardType::TANK_14, "TANK_14"},
    {RewardType::TANK_15, "TANK_15"},
    {RewardType::TANK_16, "TANK_16"},
    {RewardType::TANK_17, "TANK_17"},
    {RewardType::GOLD_CM, "GOLD_CM"},
    {RewardType::SKIN_TANK_1_0, "SKIN_TANK_1_0"},
    {RewardType::DRONE_1, "DRONE_1"},
    {RewardType::DRONE_2, "DRONE_2"},
    {RewardType::DRONE_3, "DRONE_3"},
    {RewardType::DRONE_4, "DRONE_4"},
    {RewardType::DRONE_5, "DRONE_5"},
    {RewardType::DRONE_6, "DRONE_6"},
    {RewardType::DRONE_7, "DRONE_7"},
    {RewardType::DRONE_8, "DRONE_8"},
};

}  // namespace

std::string_view RewardTypeName(RewardType type) {
  for (const auto& [member, name] : kNames) {
    if (member == type) return name;
  }
  return {};
}

std::string RewardTypeCounterName(RewardType type) {
  std::string name(RewardTypeName(type));
  std::transform(name.begin(), name.end(), name.begin(),
                 [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  return name;
}

std::optional<RewardType> ParseRewardType(std::string_view name) {
  for (const auto& [member, memberName] : kNames) {
    if (memberName == name) return member;
  }
  return std::nullopt;
}

bool IsRewardType(int32_t number) { return !RewardTypeName(static_cast<RewardType>(number)).empty(); }

bool RewardTypeHasPrefix(RewardType type, std::string_view prefix) { return RewardTypeName(type).starts_with(prefix); }

std::string_view SlotMachineChipName(ESlotMachineChip chip) {
  switch (chip) {
    case ESlotMachineChip::CHIP_1: return "CHIP_1";
    case ESlotMachineChip::CHIP_2: return "CHIP_2";
    case ESlotMachineChip::CHIP_3: return "CHIP_3";
  }
  return {};
}

const engine::EnumInfo& DescribeEnum(RewardType) {
  static const engine::EnumInfo info = [] {
    engine::EnumInfo built;
    built.typeName = "RewardType";
    for (RewardType type : Master::Enum::EnumMembers<RewardType>::values) {
      built.members.emplace_back(std::string(RewardTypeName(type)), static_cast<int64_t>(type));
    }
    return built;
  }();
  return info;
}
