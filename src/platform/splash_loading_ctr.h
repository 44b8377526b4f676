#pragma once
// SplashLoadingCtr: the bar that covers the screen while the game starts. It fills to 90 % in the
// first 80 % of its time and to 100 % in the rest, then tells the start-up root that the splash is
// over and removes itself. It can be asked to wait for remote configuration: the bar then runs to
// its minimum time and, once configuration has arrived, three times faster. The game's own
// start-up does not wait: configuration reaches the game whenever it comes. The fill is either a
// filled image, which is cut at the amount, or a sliced one anchored at its parent's left edge,
// which grows in width so that its rounded ends keep their shape.

#include "engine/core/component.h"
#include "engine/core/lifetime.h"

namespace engine {
class Image;
class RectTransform;
class Text;
}  // namespace engine

class SplashLoadingCtr : public engine::Component {
 public:
  void Describe(engine::Fields& fields) override;
  void OnFrame() override;

  /// Starts the bar over `time` seconds (at least 2); with isWaitCondition 1 it is timed to
  /// `minwait` and speeds up once configuration arrives.
  void showLoading(float time, int isWaitCondition, float minwait);
  /// How full the bar is, 0 to 1.
  float Fill() const { return fill_; }

  static constexpr float kShortestSeconds = 2.0f;
  static constexpr float kSpeedUp = 3.0f;

  engine::Ref<engine::Image> imgFill;
  engine::Ref<engine::RectTransform> process;
  engine::Ref<engine::RectTransform> arrow;
  int padLeft = 0;
  engine::Ref<engine::Text> txtFill;
  int isWaitConfig = 0;
  float toTimeWait = kShortestSeconds;
  float minWait = kShortestSeconds;
  int stateGetCf = 0;  // 0 waiting, 1 configuration arrived, 2 sped up
  float timestep1 = 0.0f;
  float timestep2 = 0.0f;
  float timeRun = 0.0f;
  float kTime = 1.0f;

 private:
  void Show(float fill);

  float fill_ = 0.0f;
  bool running_ = false;
};
