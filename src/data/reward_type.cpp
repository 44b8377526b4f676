/*
 * Converts reward types to and from their names through the enum's description, and slot-machine
 * chips to fixed names. An undeclared reward number has an empty name, and the validity test rests
 * on that.
 */
#include "data/reward_type.h"

#include <algorithm>
#include <cctype>
#include <utility>

namespace {

// The argument only selects the enum; any RewardType value would do.
const engine::EnumInfo& Info() { return DescribeEnum(RewardType::NONE); }

}  // namespace

std::string_view RewardTypeName(RewardType type) {
  const std::string* name = Info().NameOf(static_cast<int64_t>(type));
  return name ? std::string_view(*name) : std::string_view();
}

std::string RewardTypeCounterName(RewardType type) {
  std::string name(RewardTypeName(type));
  // GOLD becomes "gold". The unsigned char parameter matters because std::tolower is undefined for
  // negative values other than EOF.
  std::transform(name.begin(), name.end(), name.begin(),
                 [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  return name;
}

std::optional<RewardType> ParseRewardType(std::string_view name) {
  int64_t value = 0;
  if (!Info().ValueOf(name, value)) return std::nullopt;
  return static_cast<RewardType>(value);
}

bool IsRewardType(int32_t number) { return !RewardTypeName(static_cast<RewardType>(number)).empty(); }

// An empty prefix matches every type, even an undeclared one.
bool RewardTypeHasPrefix(RewardType type, std::string_view prefix) { return RewardTypeName(type).starts_with(prefix); }

std::string_view SlotMachineChipName(ESlotMachineChip chip) {
  switch (chip) {
    case ESlotMachineChip::CHIP_1: return "CHIP_1";
    case ESlotMachineChip::CHIP_2: return "CHIP_2";
    case ESlotMachineChip::CHIP_3: return "CHIP_3";
  }
  // Reached only by a number cast to the enum that is none of the chips above.
  return {};
}
