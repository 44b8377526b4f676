/*
 * Writes the events of a run to an open file and flushes after each write, so that a program
 * reading along sees them at once. FromEnvironment decides whether there is a report at all, so
 * its callers must accept null; the destructor writes the closing lines and closes the file.
 * Presented compares each frame with what was last written and adds only the changes.
 */
#include "app/run_report.h"

#include <fmt/format.h>

#include <cstdlib>
#include <ctime>

#include "engine/core/scene.h"
#include "engine/platform/input_event.h"
#include "engine/ui/ui_system.h"

namespace app {
namespace {

constexpr const char* kReportVariable = "TREADLINE_REPORT";
constexpr int kControlsEveryFrames = 30;  // how often the reachable controls are looked at again

// The last part of a control's path, which is the field that holds it.
std::string ControlName(const std::string& path) {
  const size_t slash = path.rfind('/');
  return slash == std::string::npos ? path : path.substr(slash + 1);
}

}  // namespace

std::unique_ptr<RunReport> RunReport::FromEnvironment() {
  const char* path = std::getenv(kReportVariable);
  if (!path || !*path) return nullptr;
  std::FILE* file = std::fopen(path, "w");
  if (!file) {
    std::fprintf(stderr, "treadline: cannot write the report %s\n", path);
    return nullptr;
  }
  return std::make_unique<RunReport>(file);
}

RunReport::~RunReport() {
  // The last screens have no later change to close them, so their peak is written here.
  if (!screens_.empty()) Line(fmt::format("most {} drawCalls {}", screens_, mostDrawCalls_));
  Line(fmt::format("end {:.1f}", NowMs()));
  std::fclose(file_);
}

double RunReport::NowMs() {
  timespec now{};
  clock_gettime(CLOCK_MONOTONIC, &now);
  // 12 s and 345,600,000 ns give 12000 + 345.6 = 12345.6.
  return static_cast<double>(now.tv_sec) * 1000.0 + static_cast<double>(now.tv_nsec) / 1.0e6;
}

void RunReport::Line(const std::string& text) {
  std::fputs(text.c_str(), file_);
  std::fputc('\n', file_);
  std::fflush(file_);
}

void RunReport::Started(double ms) { Line(fmt::format("start {:.1f}", ms)); }

void RunReport::WindowOpened() { Line(fmt::format("window {:.1f}", NowMs())); }

void RunReport::SceneLoaded() { Line(fmt::format("scene {:.1f}", NowMs())); }

void RunReport::Input(const std::vector<engine::InputEvent>& events, glm::vec2 drawableSize) {
  for (const engine::InputEvent& event : events) {
    const bool press = (event.type == engine::InputEventType::MouseDown && event.button == engine::MouseButton::Left) ||
                       event.type == engine::InputEventType::FingerDown;
    if (!press) continue;
    // Event positions count y from the bottom and the report from the top: at a height of 720, y
    // 110 is written as 610.
    Line(fmt::format("press {:.1f} {:.0f} {:.0f}", NowMs(), event.position.x, drawableSize.y - event.position.y));
  }
}

void RunReport::Presented(engine::Scene* scene, const std::string& screens, int drawCalls) {
  const double now = NowMs();
  if (!framed_) {
    framed_ = true;
    Line(fmt::format("frame {:.1f} drawCalls {}", now, drawCalls));
  }
  ++frames_;
  const bool changed = screens != screens_;
  if (changed) {
    if (!screens_.empty()) Line(fmt::format("most {} drawCalls {}", screens_, mostDrawCalls_));
    Line(fmt::format("screens {:.1f} {} drawCalls {}", now, screens, drawCalls));
    screens_ = screens;
    // The peak starts again for the new screens, and the frame that brought them counts towards
    // it: frames of 38, 52 and 41 draw calls end as "most" 52.
    mostDrawCalls_ = 0;
  }
  mostDrawCalls_ = std::max(mostDrawCalls_, drawCalls);
  // A change of screens looks at the controls at once; otherwise only frames 30, 60, 90 and so on
  // do, since controls can move or become reachable while the screens stay the same.
  if (!changed && frames_ % kControlsEveryFrames != 0) return;
  engine::UiSystem* ui = scene ? scene->FindSystem<engine::UiSystem>() : nullptr;
  if (!ui) return;
  std::string controls;
  for (const auto& control : ui->Controls()) {
    if (!control.Reachable()) continue;
    controls +=
        fmt::format("control {} {:.0f} {:.0f}\n", ControlName(control.path), control.tapPoint.x, control.tapPoint.y);
  }
  if (controls == controls_) return;
  controls_ = controls;
  // Each control already ends in a newline, so Line, which adds its own, is not used.
  std::fputs(controls.c_str(), file_);
  std::fflush(file_);
}

}  // namespace app
