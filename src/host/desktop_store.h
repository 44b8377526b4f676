#pragma once
// The desktop's store: a sample of ours in which nothing is charged. A purchase puts up a sheet
// over the game (drawn in the services' overlay, beside the sample ads) with the pack, its sample
// price and Buy / Cancel; the answer comes on a later frame. Tests and the driver can make it answer
// by itself: approve, cancel, fail, stay pending, or refuse a purchase at once.
//
// What it sold is its own ledger in the settings, written in the frame of the answer, the same
// frame in which the game grants the pack, so that both are saved in one transaction. A
// subscription is held for its days from the day it was bought: on that day the store raises
// SubCallback (day 1), and on each later day of the period that the game is played,
// FakeSubDailyCallback with the day's number.

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "host/later_frames.h"
#include "screens/store/store_face.h"

namespace engine {
class Object;
class Scene;
class WallClock;
}  // namespace engine

namespace host {

class SampleStoreSheet;

class DesktopStore : public store::StoreFace {
 public:
  enum class Mode { Sheet, Approve, Cancel, Fail, Pending, Refuse };
  enum class Outcome { None, Completed, Cancelled, Failed };

  /// The sheet goes into `overlay`, a scene drawn over the game.
  explicit DesktopStore(engine::Scene& overlay);
  ~DesktopStore() override;

  void SetMode(Mode mode) { mode_ = mode; }
  Mode GetMode() const { return mode_; }
  void SetClock(std::shared_ptr<engine::WallClock> clock) { clock_ = std::move(clock); }

  /// One frame: answers that are due, then the subscriptions' day.
  void Update();
  /// The sheet is up: it takes all input.
  bool HoldsScreen() const { return sheet_ != nullptr; }
  const SampleStoreSheet* Sheet() const;
  /// The order under way, if any.
  const std::optional<store::StoreOrder>& Open() const { return open_; }
  Outcome LastOutcome() const { return last_; }
  /// Completed purchases of a product, from the ledger.
  static int PaidCount(const std::string& sku);
  static int OrderCount();
  /// The subscriptions the player holds now, with the day of each.
  struct Held {
    std::string sku;
    int day = 0;   // 1 on the day it was bought
    int days = 0;  // its period
  };
  std::vector<Held> Subscriptions() const;

  void SetListener(Listener* listener) override { listener_ = listener; }
  bool Ready() const override { return true; }
  bool Offers(const std::string& sku) const override { return !sku.empty(); }
  bool HoldsSubscription(const std::string& sku) const override;
  std::string LocalPrice(const std::string&) const override { return {}; }
  bool Purchase(const store::StoreOrder& order) override;

  static constexpr int kAnswerFrames = 2;
  static constexpr const char* kSheetTemplate = "UI/Screens/Store/SampleSheet";

 private:
  int64_t Today() const;
  void ShowSheet();
  void CloseSheet();
  /// The player's or the script's answer; the order ends kAnswerFrames later.
  void Answered(bool buy);
  void End(Outcome outcome);
  void PayDays();

  engine::Scene& overlay_;
  engine::Object* canvas_ = nullptr;
  engine::Object* sheet_ = nullptr;
  std::shared_ptr<engine::WallClock> clock_;
  Listener* listener_ = nullptr;
  LaterFrames later_;
  Mode mode_ = Mode::Sheet;
  Outcome last_ = Outcome::None;
  std::optional<store::StoreOrder> open_;
  uint64_t orderSerial_ = 0;  // tells an answer from one of an order that was replaced
};

}  // namespace host
