#pragma once
// PromoManager decides when a promotion pack is offered. Three triggers reach it: a win that
// advanced the newest adventure level, a loss, and the home screen's daily promotion step. It keeps
// an offer window for each pack kind (a start time plus the kind's length), shows the home screen's
// pack buttons with their countdowns, and opens pack popups. The offer table says which kind a
// trigger offers at which value; built-in rules fill in where it has no row.

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "data/catalogue/shop_pack_data.h"
#include "data/promo/promo_offer_table.h"
#include "framework/singleton.h"

namespace engine {
class Button;
class Text;
}  // namespace engine

/// The side of the home screen where a pack's button sits.
ENGINE_ENUM(PositionPack, int32_t, LEFT = 0, RIGHT = 1);

class PromoManager : public Singleton<PromoManager> {
 public:
  using PositionPack = ::PositionPack;

  /// One schedulable kind: where its home button sits and what its popup is.
  struct PromoData {
    PromoType type = PromoType::StarsPack;
    PositionPack position = PositionPack::LEFT;
    int32_t priority = 0;
    bool isActiveIfFistHome = false;  // open the popup at the next home showing
    engine::Ref<engine::Button> showButton;
    engine::Ref<engine::Text> timeText;
    std::string prefabDir;
    int64_t showTime = 0;  // seconds

    void Describe(engine::Fields& fields);
  };
  using DataConfig = data::promo::DataConfig;

  static constexpr int kLeftSlots = 2;
  static constexpr int kRightSlots = 3;
  static constexpr int kStarterFromLevel = 8;
  static constexpr int kStarterEveryLevels = 5;
  static constexpr int kStarterShowsPerDay = 2;
  static constexpr int kDailyFromDay = 8;

  void Describe(engine::Fields& fields) override;
  void OnStart() override;
  void OnFrame() override;

  /// The trigger: a win at the newest level (typeCf 0), a count of losses (1), a login day (2).
  void ShowPromo(int level, int typeCf);
  /// Opens (or restarts) a kind's offer window; false when its prize tank is already owned.
  bool ActivePromo(PromoType promoType, bool isShowPopup, bool activeIfHome);
  bool IsActive(PromoType type) const;
  /// Shows the buttons of the active kinds of highest priority on each side.
  void Initialized();
  /// Opens the popup of the flagged entry of highest priority, once.
  void CheckActiveIfHome();
  /// Makes a popup of the entry's pack under the screen root.
  void ShowPopupPromo(const PromoData& entry);

  static bool IsEverBought(PromoType type);
  static void SetEverBought(PromoType type);
  /// Ends the kind's offer window.
  static void RemovePack(PromoType type);
  /// The start of the kind's offer window, UTC milliseconds (0 when none was opened).
  static int64_t GetTimeRemain(PromoType type);
  /// The home button's countdown: "03d:07h", "05h:09m", "04:02".
  static std::string ButtonCountdownText(int64_t remainingMs);

  PromoData* Entry(PromoType type);
  const PromoData* Entry(PromoType type) const;

  std::vector<PromoData> allPromoData;
  std::vector<DataConfig> dataConfig;
  std::vector<PromoData*> allActivePromoData;

 private:
  /// Takes the cached remote table when it changed since it was last read and parses.
  void RefreshTable();
  /// The kind that the login-day rules pick, or nothing below day 8.
  static std::optional<PromoType> DailyRule(int day);

  static constexpr int64_t kUnseen = INT64_MIN;
  static constexpr size_t kKinds = 17;

  std::string tableText_;
  /// The remaining time of each listed window at the last frame, kUnseen before the first.
  std::array<int64_t, kKinds> lastRemaining_{};
};
