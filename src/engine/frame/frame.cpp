/*
 * Passes window input to the interface and draws the world with the interface over it.
 * FeedInterface sets the screen sizes before it pushes events, so the interface has the current
 * size when they arrive. Both drawing functions end with a flush, but only DrawScene begins a
 * frame and so replaces the picture.
 */
#include "engine/frame/frame.h"

#include "engine/drawing/render_system.h"
#include "engine/frame/renderer_painter.h"
#include "engine/ui/ui_system.h"

namespace engine {
namespace {

// Negative, so it cannot equal a finger's id, which PointerId keeps at zero or above.
constexpr int kMousePointer = -1;
constexpr Color kInk{0.106f, 0.082f, 0.2f, 1.0f};  // #1B1533

// Keeps the low 30 bits, which fit a non-negative int.
int PointerId(std::int64_t finger) { return static_cast<int>(finger & 0x3FFFFFFF); }

}  // namespace

void FeedInterface(Scene& scene, const std::vector<InputEvent>& events, glm::vec2 drawableSize) {
  UiSystem& ui = scene.System<UiSystem>();
  ui.SetScreenSize(drawableSize);
  scene.System<RenderSystem>().SetScreenSize(glm::ivec2(drawableSize));
  // Turns y over: in a drawable 720 high, 20 becomes 700.
  auto windowPoint = [&](glm::vec2 p) { return glm::vec2(p.x, drawableSize.y - p.y); };
  for (const InputEvent& event : events) {
    UiPointerEvent pointer;
    pointer.position = windowPoint(event.position);
    switch (event.type) {
      case InputEventType::MouseDown:
      case InputEventType::MouseUp:
      case InputEventType::MouseMove:
        // Moves pass whatever their button field holds; presses and releases count for the left
        // button alone.
        if (event.type != InputEventType::MouseMove && event.button != MouseButton::Left) continue;
        pointer.id = kMousePointer;
        pointer.kind = UiPointerKind::Mouse;
        pointer.phase = event.type == InputEventType::MouseDown ? UiPointerPhase::Down
                        : event.type == InputEventType::MouseUp ? UiPointerPhase::Up
                                                                : UiPointerPhase::Move;
        ui.PushPointer(pointer);
        break;
      case InputEventType::FingerDown:
      case InputEventType::FingerUp:
      case InputEventType::FingerMove:
        pointer.id = PointerId(event.finger);
        pointer.kind = UiPointerKind::Finger;
        pointer.phase = event.type == InputEventType::FingerDown ? UiPointerPhase::Down
                        : event.type == InputEventType::FingerUp ? UiPointerPhase::Up
                                                                 : UiPointerPhase::Move;
        ui.PushPointer(pointer);
        break;
      case InputEventType::MouseWheel: ui.PushScroll(pointer.position, event.delta); break;
      case InputEventType::KeyDown: ui.PushKey(UiKeyEvent::Press(event.key)); break;
      case InputEventType::KeyUp: ui.PushKey({UiKeyEvent::Type::Up, event.key, {}}); break;
      case InputEventType::Text: ui.PushKey(UiKeyEvent::Typed(event.text)); break;
      default: break;
    }
  }
}

void DrawScene(Scene& scene, Renderer& renderer, RendererPainter& painter) {
  const RenderSystem* world = scene.FindSystem<RenderSystem>();
  // Without a render system or a main camera the frame still gets cleared, with ink.
  renderer.BeginFrame(world && world->MainCamera() ? world->Background() : kInk);
  if (world) world->Draw(renderer);
  // Painted after the world so that the interface lies on top.
  if (const UiSystem* ui = scene.FindSystem<UiSystem>()) ui->Paint(painter);
  renderer.Flush();
}

// Has no BeginFrame, which would clear the picture this is meant to cover.
void DrawInterfaceOver(const Scene& scene, Renderer& renderer, RendererPainter& painter) {
  if (const UiSystem* ui = scene.FindSystem<UiSystem>()) ui->Paint(painter);
  renderer.Flush();
}

}  // namespace engine
