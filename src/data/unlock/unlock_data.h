#pragma once
// The feature unlocks: boss mode, survival and commander mode open at set adventure levels, each
// announced once by a popup. Whether an announcement is still to be shown is the plain setting
// "unlock_feature_" + level (1, the default, until shown).

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/fields.h"

namespace unlock_data {
ENGINE_ENUM(UnlockType, int32_t, BossMode = 0, Survival = 1, Commander = 2)
}

class UnlockData {
 public:
  static constexpr std::string_view kPath = "tables/unlocks.json";

  /// The features that open: UnlockData::UnlockType.
  using UnlockType = unlock_data::UnlockType;

  class UnlockObject {
   public:
    bool isShow() const;
    void SetIsShow(int value);
    std::string ShowKey() const { return "unlock_feature_" + std::to_string(unlockLevel); }

    void Describe(engine::Fields& fields) {
      fields("unlockType", unlockType)("unlockLevel", unlockLevel)("icon", icon)("description", description)("tile",
                                                                                                             tile);
    }

    UnlockType unlockType = UnlockType::BossMode;
    int32_t unlockLevel = 0;
    std::string icon;
    std::string description;  // text key of the popup's text
    std::string tile;         // text key of the popup's title
  };

  static UnlockData& Hub();

  /// The one entry that opens at this adventure level, or nullptr.
  UnlockObject* AtLevel(int level);

  void Describe(engine::Fields& fields) { fields("unlockObject", unlockObject); }

  std::vector<UnlockObject> unlockObject;
};
