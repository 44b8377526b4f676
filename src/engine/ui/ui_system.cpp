/*
 * Runs the interface each tick: it places rectangles, draws them, and turns queued pointer, wheel
 * and key events into calls on components. BeforeFrame works off the queues, LateFrame lays out,
 * and Paint only reads what the layout left. The passes walk the outermost canvases depth first,
 * drawing forwards and hit testing backwards, so that the topmost object is hit first. Each
 * pointer has its own state, which keeps the targets found at its down event until its up event.
 * Those targets are kept as Refs, since handlers may destroy objects between events.
 */
#include "engine/ui/ui_system.h"

#include <algorithm>
#include <array>

#include "engine/base/log.h"
#include "engine/core/component.h"
#include "engine/text/font_library.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/graphic.h"
#include "engine/ui/layout_group.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/scroll_rect.h"
#include "engine/ui/selectable.h"
#include "engine/ui/text.h"

namespace engine {
namespace {

// What makes an object count as the control at a point; one that listens only for hovering or
// release does not.
constexpr uint32_t kPressInterests = PointerListener::kDown | PointerListener::kClick | PointerListener::kDrag;

// Calls each enabled listener of one object that has the interest. They are gathered first,
// because a handler may add components and upset a loop over the live list; IsAlive then skips
// those that an earlier handler ended. A null or inactive target is ignored, so callers can pass
// what a Ref returns without a check.
template <class F>
void Send(Object* target, uint32_t interest, F&& call) {
  if (!target || !target->ActiveInHierarchy()) return;
  std::vector<Component*> listeners;
  for (const auto& c : target->Components()) {
    auto* listener = ComponentAs<PointerListener>(c.get());
    if (listener && c->IsActiveAndEnabled() && (listener->PointerInterests() & interest)) listeners.push_back(c.get());
  }
  for (Component* c : listeners) {
    if (!c->IsAlive()) continue;
    target->GetScene()->Guard(target, "pointer event", [&] { call(*ComponentAs<PointerListener>(c)); });
  }
}

// One enabled drag listener that wants it is enough; the begin event then goes to all drag
// listeners of the object.
bool DragsAtOnce(const Object& target) {
  for (const auto& c : target.Components()) {
    auto* listener = ComponentAs<PointerListener>(c.get());
    if (listener && c->IsActiveAndEnabled() && (listener->PointerInterests() & PointerListener::kDrag) &&
        listener->DragsAtOnce())
      return true;
  }
  return false;
}

// The part of an object's rectangle that shows: on screen and inside every mask above it.
UiRect VisiblePart(const RectTransform& rect, glm::vec2 screen) {
  // On a screen 800 wide, an object from x 700 to 900 keeps 700 to 800, and a mask that ends at
  // 750 cuts that to 700 to 750. The walk starts at the parent because a mask clips what is below
  // its object, not the object's own graphics.
  UiRect part = rect.PixelBounds().Intersect({0.0f, 0.0f, screen.x, screen.y});
  for (const Object* o = rect.Obj().Parent(); o; o = o->Parent()) {
    const RectMask* mask = o->GetComponent<RectMask>();
    const RectTransform* maskRect = o->GetComponent<RectTransform>();
    if (mask && mask->Enabled() && maskRect) part = part.Intersect(maskRect->PixelBounds());
  }
  return part;
}

// True when something that the object is under hides it from pointers for good.
bool RaycastsBlockedAbove(const Object& object) {
  // The object's own groups count as well. RaycastNode skips the whole subtree of such a group, so
  // InfoFor can spare its hit tests.
  for (const Object* o = &object; o; o = o->Parent()) {
    for (const CanvasGroup* group : o->GetComponents<CanvasGroup>()) {
      if (group->Enabled() && !group->blocksRaycasts) return true;
    }
  }
  return false;
}

// Works from the parent down: a node places its own rectangle, lets controllers arrange the
// children, builds its texts for the final size and then descends. The first component of each
// kind counts. An object without a RectTransform hands its parent's rectangle on, so plain objects
// may sit between rectangles.
void LayoutNode(Object& object, const UiRect& parentRect, float pixelsPerUnit, const Canvas& canvas, bool root) {
  if (!object.ActiveInHierarchy()) return;
  // This runs over the whole interface twice a tick: one walk over the components finds what
  // places the rectangle, without a vector or a lookup for each kind.
  RectTransform* rect = nullptr;
  const SafeArea* safe = nullptr;
  const ContentSizeFitter* fitter = nullptr;
  bool controls = false;
  bool texts = false;
  for (const auto& component : object.Components()) {
    Component* c = component.get();
    if (!rect) rect = ComponentAs<RectTransform>(c);
    if (!safe) safe = ComponentAs<SafeArea>(c);
    if (!fitter) fitter = ComponentAs<ContentSizeFitter>(c);
    controls = controls || ComponentAs<LayoutController>(c);
    texts = texts || ComponentAs<Text>(c);
  }
  const UiRect* childParent = &parentRect;
  if (rect) {
    // The canvas at the root went through ApplyScreen just before and is not placed within a
    // parent.
    if (!root) {
      if (safe && safe->Enabled()) safe->Fit(*rect, canvas);
      if (fitter && fitter->Enabled()) fitter->Fit(*rect);
      rect->Apply(parentRect);
    }
    // By index: a layout controller may add components.
    for (size_t i = 0; controls && i < object.Components().size(); ++i) {
      Component* c = object.Components()[i].get();
      if (!c->IsActiveAndEnabled()) continue;
      if (auto* controller = ComponentAs<LayoutController>(c))
        object.GetScene()->Guard(&object, "layout", [&] { controller->LayoutChildren(*rect); });
      texts = true;  // it may have added a text
    }
    // Texts come after Apply and the controllers because Rebuild reads the rectangle's size.
    // Rebuild returns early when nothing changed, which keeps the repeated passes cheap.
    for (size_t i = 0; texts && i < object.Components().size(); ++i) {
      if (auto* text = ComponentAs<Text>(object.Components()[i].get()); text && text->Enabled())
        text->Rebuild(pixelsPerUnit);
    }
    childParent = &rect->Rect();
  }
  // A copy, so that all children get the same rectangle even if laying one out changes this
  // object's own.
  const UiRect place = *childParent;
  // By index, so that a child added to the list during the loop is laid out too.
  for (size_t i = 0; i < object.Children().size(); ++i)
    LayoutNode(*object.Children()[i], place, pixelsPerUnit, canvas, false);
}

// Paints the object's own graphics, then its children in order, so children cover their parent and
// later siblings cover earlier ones. Group alpha multiplies on the way down: 0.5 inside 0.5 paints
// at 0.25, and at zero the whole subtree is skipped.
void PaintNode(const Object& object, UiPainter& painter, float alpha, const UiRect& clip) {
  if (!object.ActiveInHierarchy()) return;
  for (const CanvasGroup* group : object.GetComponents<CanvasGroup>()) {
    if (group->Enabled()) alpha *= group->alpha;
  }
  if (alpha <= 0.0f) return;
  for (const auto& c : object.Components()) {
    const auto* graphic = ComponentAs<const Graphic>(c.get());
    if (graphic && c->Enabled()) graphic->Paint({painter, alpha, clip});
  }
  // The object's own graphics are already out, so its mask clips only what is below it.
  const RectMask* mask = object.GetComponent<RectMask>();
  const RectTransform* rect = object.GetComponent<RectTransform>();
  if (mask && mask->Enabled() && rect) {
    const UiRect inner = clip.Intersect(rect->PixelBounds());
    // Nothing inside could show, and leaving before the push keeps PushClip and PopClip paired.
    if (inner.width <= 0.0f || inner.height <= 0.0f) return;
    painter.PushClip(inner);
    for (const Object* child : object.Children()) PaintNode(*child, painter, alpha, inner);
    painter.PopClip();
    return;
  }
  for (const Object* child : object.Children()) PaintNode(*child, painter, alpha, clip);
}

// Goes through PaintNode's order backwards: children from last to first, then the object itself.
// The result is the object whose graphic was hit, which need not listen to anything;
// FindPointerHandler climbs on from there. Alpha plays no part, so a faded group still catches
// pointers while its blocksRaycasts is on.
Object* RaycastNode(Object& object, glm::vec2 pixel) {
  if (!object.ActiveInHierarchy()) return nullptr;
  for (const CanvasGroup* group : object.GetComponents<CanvasGroup>()) {
    if (group->Enabled() && !group->blocksRaycasts) return nullptr;
  }
  const RectTransform* rect = object.GetComponent<RectTransform>();
  const RectMask* mask = object.GetComponent<RectMask>();
  if (mask && mask->Enabled() && rect && !rect->ContainsPixel(pixel)) return nullptr;
  const auto& children = object.Children();
  // Three children are visited as 2, 1, 0. The test comes before the decrement, so an empty list
  // makes no pass.
  for (size_t i = children.size(); i-- > 0;) {
    if (Object* hit = RaycastNode(*children[i], pixel)) return hit;
  }
  if (!rect) return nullptr;
  for (const auto& c : object.Components()) {
    const auto* graphic = ComponentAs<const Graphic>(c.get());
    if (graphic && c->Enabled() && graphic->IsRaycastTarget() && rect->ContainsPixel(pixel)) return &object;
  }
  return nullptr;
}

// A press shrinks a button; its release at the rim, just off the shrunk picture, still clicks.
bool ReleasedInsideUnscaled(const Object& control, glm::vec2 pixel, const Object* hit) {
  // Something else under the pointer takes the release, unless the control sits inside it: such a
  // parent shows at the rim once the picture has shrunk.
  if (hit && hit != &control && !control.IsChildOf(hit)) return false;
  const RectTransform* rect = control.GetComponent<RectTransform>();
  const Object* parent = control.Parent();
  if (!rect || !parent) return false;
  // Working in the parent's space leaves the control's own scale out. A control reaching 50 units
  // from its origin reaches only 45 at scale 0.9, yet a release 48 units away still counts.
  const glm::vec2 inParent = parent->InverseTransformPoint(pixel);
  const glm::vec3 at = control.LocalPosition();
  return rect->Rect().Contains(inParent - glm::vec2(at.x, at.y));
}

// Lists controls in drawing order, one entry an object: its first enabled listener that is a
// control speaks for it. The walk goes on below a control, so controls nested in it are listed
// after it.
void CollectControls(Object& object, std::vector<std::pair<Object*, PointerListener*>>& out) {
  if (!object.ActiveInHierarchy()) return;
  for (const auto& c : object.Components()) {
    auto* listener = ComponentAs<PointerListener>(c.get());
    if (listener && c->IsActiveAndEnabled() && listener->IsControl()) {
      out.emplace_back(&object, listener);
      break;
    }
  }
  for (Object* child : object.Children()) CollectControls(*child, out);
}

void CollectTexts(Object& object, std::vector<Text*>& out) {
  if (!object.ActiveInHierarchy()) return;
  for (Text* text : object.GetComponents<Text>()) {
    if (text->Enabled()) out.push_back(text);
  }
  for (Object* child : object.Children()) CollectTexts(*child, out);
}

}  // namespace

// Climbs from the object hit to the first one that listens, so a press on a button's label reaches
// the button. AcceptsInput is not asked: a control that ignores input still ends the climb, and
// the event does not pass to something above it.
Object* FindPointerHandler(Object* from, uint32_t interest) {
  for (Object* o = from; o; o = o->Parent()) {
    for (const auto& c : o->Components()) {
      auto* listener = ComponentAs<PointerListener>(c.get());
      if (listener && c->IsActiveAndEnabled() && (listener->PointerInterests() & interest)) return o;
    }
  }
  return nullptr;
}

// ---------------------------------------------------------------------------------------------
// Canvases

void UiSystem::AddCanvas(Canvas* canvas) {
  for (const Ref<Canvas>& c : canvases_) {
    if (c.Get() == canvas) return;
  }
  canvases_.emplace_back(canvas);
}

void UiSystem::RemoveCanvas(Canvas* canvas) {
  // Entries whose canvas is gone are dropped along the way.
  std::erase_if(canvases_, [&](const Ref<Canvas>& c) { return !c || c.Get() == canvas; });
}

std::vector<Canvas*> UiSystem::SortedCanvases() const {
  std::vector<Canvas*> sorted;
  for (const Ref<Canvas>& c : canvases_) {
    Canvas* canvas = c.Get();
    if (!canvas || !canvas->IsActiveAndEnabled()) continue;
    // A canvas inside another is laid out, drawn and hit as a part of the outer one.
    const Object* parent = canvas->Obj().Parent();
    if (parent && parent->GetComponentInParent<Canvas>()) continue;
    sorted.push_back(canvas);
  }
  // Stable, so canvases with equal sortingOrder keep the order in which they were added, the later
  // one on top.
  std::stable_sort(sorted.begin(), sorted.end(),
                   [](const Canvas* a, const Canvas* b) { return a->sortingOrder < b->sortingOrder; });
  return sorted;
}

// ---------------------------------------------------------------------------------------------
// The tick

void UiSystem::BeforeFrame() {
  // The last tick's LateFrame laid everything out; only a pointer's hit test needs what changed
  // since (a window resize, a physics step's handlers) placed before it.
  if (!pointerQueue_.empty() || screen_ != laidOutFor_) Layout();
  ProcessInput();
}

void UiSystem::LateFrame() { Layout(); }

void UiSystem::Layout() {
  // Kept so that BeforeFrame can tell whether the window was resized since this layout.
  laidOutFor_ = screen_;
  for (Canvas* canvas : SortedCanvases()) {
    canvas->ApplyScreen(screen_, safeArea_);
    LayoutNode(canvas->Obj(), canvas->Rect().Rect(), canvas->ScaleFactor(), *canvas, true);
  }
}

void UiSystem::Paint(UiPainter& painter) const {
  FontLibrary& fonts = FontLibrary::Instance();
  for (int id = 0; id < fonts.PageCount(); ++id) {
    const GlyphPage* page = fonts.Page(id);
    // A painter that has never had the page reports 0, so a page goes out once its version is 1 or
    // more. The uploads come before the walk below because glyph draws refer to pages by number.
    if (page->version <= painter.UploadedVersion(id)) continue;
    painter.UploadGlyphPage({id, page->width, page->height, UiGlyphFormat::Rgba32, page->pixels, page->version});
    painter.NoteUploaded(id, page->version);
  }
  const UiRect screen{0.0f, 0.0f, screen_.x, screen_.y};
  for (Canvas* canvas : SortedCanvases()) PaintNode(canvas->Obj(), painter, 1.0f, screen);
}

// ---------------------------------------------------------------------------------------------
// Pointers

Object* UiSystem::Raycast(glm::vec2 pixels) const {
  const std::vector<Canvas*> canvases = SortedCanvases();
  for (size_t i = canvases.size(); i-- > 0;) {
    if (Object* hit = RaycastNode(canvases[i]->Obj(), pixels)) return hit;
  }
  return nullptr;
}

// Lays out first, so the answer takes in changes made since the last tick; IsOverInterface goes by
// the layout as it stands.
Object* UiSystem::ControlAt(glm::vec2 window) {
  Layout();
  return FindPointerHandler(Raycast(WindowToCanvas(window)), kPressInterests);
}

bool UiSystem::IsOverInterface(glm::vec2 window) const { return Raycast(WindowToCanvas(window)) != nullptr; }

bool UiSystem::IsPointerCaptured(int pointerId) const {
  for (const PointerState& s : pointers_) {
    // Decided by where the pointer went down, not by where it is: one pressed beside the controls
    // and then moved onto a button is not captured.
    if (s.id == pointerId) return s.down && (s.press || s.drag || s.click);
  }
  return false;
}

UiSystem::PointerState& UiSystem::StateFor(const UiPointerEvent& event) {
  for (PointerState& s : pointers_) {
    if (s.id == event.id) return s;
  }
  PointerState& s = pointers_.emplace_back();
  s.id = event.id;
  s.kind = event.kind;
  // A new pointer starts at the event's own position, so its first delta is zero.
  s.position = WindowToCanvas(event.position);
  return s;
}

UiPointerData UiSystem::DataFor(const PointerState& state, glm::vec2 delta) const {
  UiPointerData data;
  data.pointerId = state.id;
  data.kind = state.kind;
  data.position = state.position;
  data.pressPosition = state.pressPosition;
  data.delta = delta;
  data.dragging = state.dragging;
  return data;
}

float UiSystem::DragThresholdPixels(const Object& target) const {
  const RectTransform* rect = target.GetComponent<RectTransform>();
  const Canvas* canvas = rect ? rect->GetCanvas() : target.GetComponentInParent<Canvas>();
  // The threshold is in canvas units: 10 at a scale factor of 2 means 20 pixels, so a drag needs
  // the same distance relative to the interface at any scale.
  return dragThreshold_ * (canvas ? canvas->ScaleFactor() : 1.0f);
}

void UiSystem::ProcessInput() {
  // The queue is taken whole before any handler runs, so events queued by a handler wait for the
  // next call instead of changing the list under the loop.
  const std::vector<UiPointerEvent> events = std::exchange(pointerQueue_, {});
  for (const UiPointerEvent& event : events) {
    PointerState& state = StateFor(event);
    state.kind = event.kind;
    const glm::vec2 at = WindowToCanvas(event.position);
    // Has to be taken before the cases below overwrite state.position.
    const glm::vec2 delta = at - state.position;
    switch (event.phase) {
      case UiPointerPhase::Down:
        // A second down without an up ends the first press as cancelled: its control gets the
        // release but no click.
        if (state.down) PointerUp(state, true);
        state.position = at;
        PointerDown(state);
        break;
      case UiPointerPhase::Move:
        state.position = at;
        PointerMove(state, delta);
        break;
      case UiPointerPhase::Up:
      case UiPointerPhase::Cancel:
        state.position = at;
        if (state.down) PointerUp(state, event.phase == UiPointerPhase::Cancel);
        break;
    }
    // A lifted finger no longer hovers, so its exits are sent and then its state is dropped, in
    // that order because the exits need the state. A mouse keeps both.
    if ((event.phase == UiPointerPhase::Up || event.phase == UiPointerPhase::Cancel) &&
        event.kind == UiPointerKind::Finger) {
      UpdateHover(state, nullptr);
      const int id = event.id;
      std::erase_if(pointers_, [id](const PointerState& s) { return s.id == id; });
    }
  }
  for (const auto& [window, steps] : std::exchange(scrollQueue_, {})) Scroll(window, steps);
  // Keys come after the pointers, so a tap that moves the focus already decides who gets this
  // tick's keys. The focus is read again for each key, because handling one may move it.
  const std::vector<UiKeyEvent> keys = std::exchange(keyQueue_, {});
  for (const UiKeyEvent& key : keys) {
    Component* focus = focus_.Get();
    auto* listener = dynamic_cast<UiKeyListener*>(focus);
    // Without a usable focus, a key going down may press a button by its shortcut. What no button
    // takes, along with key releases and typed text, goes to onUnhandledKey. While a listener has
    // the focus, shortcuts are not tried.
    if (!listener || !focus->IsActiveAndEnabled()) {
      if (key.type == UiKeyEvent::Type::Down && PressShortcut(key.key)) continue;
      onUnhandledKey.Invoke(key);
      continue;
    }
    scene->Guard(focus->ObjPtr(), "key event", [&] { listener->OnKey(key); });
  }
}

void UiSystem::PointerDown(PointerState& state) {
  Object* hit = Raycast(state.position);
  UpdateHover(state, hit);
  // The three targets can be different objects: a button in a scroll area may take the press and
  // the click while the area takes the drag.
  Object* press = FindPointerHandler(hit, PointerListener::kDown);
  Object* click = FindPointerHandler(hit, PointerListener::kClick);
  Object* drag = FindPointerHandler(hit, PointerListener::kDrag);
  // Done before the down event goes out, so that a control can take the focus in its own handler
  // without losing it again here.
  if (Component* focus = focus_.Get(); focus && focus->ObjPtr() != press && focus->ObjPtr() != click) SetFocus(nullptr);
  state.down = true;
  state.pressPosition = state.position;
  state.dragging = false;
  state.eligibleForClick = true;
  state.press.Reset(press);
  state.click.Reset(click);
  state.drag.Reset(drag);
  const UiPointerData data = DataFor(state, {0.0f, 0.0f});
  Send(press, PointerListener::kDown, [&](PointerListener& l) { l.OnPointerDown(data); });
  // On this path eligibleForClick stays true, so a control that drags from the first touch can
  // still be clicked on release.
  if (drag && DragsAtOnce(*drag)) {
    state.dragging = true;
    const UiPointerData begin = DataFor(state, {0.0f, 0.0f});
    Send(state.drag.Get(), PointerListener::kDrag, [&](PointerListener& l) { l.OnBeginDrag(begin); });
  }
}

void UiSystem::PointerMove(PointerState& state, glm::vec2 delta) {
  UpdateHover(state, Raycast(state.position));
  if (!state.down) return;
  Object* drag = state.drag.Get();
  if (drag && !state.dragging) {
    const glm::vec2 moved = state.position - state.pressPosition;
    const float threshold = DragThresholdPixels(*drag);
    // Compares squares to spare the root: with a threshold of 10, a move of (6, 8) gives 36 + 64 =
    // 100 and starts the drag.
    if (moved.x * moved.x + moved.y * moved.y >= threshold * threshold) {
      state.dragging = true;
      state.eligibleForClick = false;
      const UiPointerData data = DataFor(state, delta);
      // A pressed button gives way to the area that drags: it gets its release now, and press is
      // cleared so that PointerUp does not send it a second one.
      if (Object* press = state.press.Get(); press && press != drag) {
        Send(press, PointerListener::kUp, [&](PointerListener& l) { l.OnPointerUp(data); });
        state.press.Reset();
      }
      Send(state.drag.Get(), PointerListener::kDrag, [&](PointerListener& l) { l.OnBeginDrag(data); });
    }
  }
  // The move that crosses the threshold sends OnBeginDrag and then OnDrag with the same delta.
  // That delta covers the last event only; the whole way is position minus pressPosition.
  if (state.dragging) {
    const UiPointerData data = DataFor(state, delta);
    Send(state.drag.Get(), PointerListener::kDrag, [&](PointerListener& l) { l.OnDrag(data); });
  }
}

// Sends the release, then the click, then the end of the drag. The data is built once at the
// start, so all three handlers see dragging as it was before the state is cleared. A cancelled
// pointer still gets its release and end of drag, but no click.
void UiSystem::PointerUp(PointerState& state, bool cancelled) {
  const UiPointerData data = DataFor(state, {0.0f, 0.0f});
  Send(state.press.Get(), PointerListener::kUp, [&](PointerListener& l) { l.OnPointerUp(data); });
  if (Object* click = state.click.Get(); click && !cancelled && state.eligibleForClick) {
    Object* hit = Raycast(state.position);
    // A click needs the release to lead to the same handler as the press did; the object hit may
    // differ, such as the label instead of the button's face.
    if (FindPointerHandler(hit, PointerListener::kClick) == click ||
        ReleasedInsideUnscaled(*click, state.position, hit))
      Send(click, PointerListener::kClick, [&](PointerListener& l) { l.OnPointerClick(data); });
  }
  if (state.dragging) Send(state.drag.Get(), PointerListener::kDrag, [&](PointerListener& l) { l.OnEndDrag(data); });
  state.down = false;
  state.dragging = false;
  state.eligibleForClick = false;
  state.press.Reset();
  state.click.Reset();
  state.drag.Reset();
}

// An object is hovered while the pointer is over it or anything below it, so the whole chain of
// parents is compared. Moving from a button onto its own label therefore sends the button no exit.
// Exits go out before enters, and a null hit ends all hovering.
void UiSystem::UpdateHover(PointerState& state, Object* hit) {
  std::vector<Ref<Object>> now;
  for (Object* o = hit; o; o = o->Parent()) now.emplace_back(o);
  const auto contains = [](const std::vector<Ref<Object>>& list, const Object* o) {
    return std::any_of(list.begin(), list.end(), [o](const Ref<Object>& r) { return r.Get() == o; });
  };
  const UiPointerData data = DataFor(state, {0.0f, 0.0f});
  // The new chain is stored before any handler runs, and the loops use their own copies.
  const std::vector<Ref<Object>> before = std::exchange(state.hovered, now);
  for (const Ref<Object>& old : before) {
    if (Object* o = old.Get(); o && !contains(now, o))
      Send(o, PointerListener::kExit, [&](PointerListener& l) { l.OnPointerExit(data); });
  }
  for (const Ref<Object>& fresh : now) {
    if (Object* o = fresh.Get(); o && !contains(before, o))
      Send(o, PointerListener::kEnter, [&](PointerListener& l) { l.OnPointerEnter(data); });
  }
}

// ---------------------------------------------------------------------------------------------
// Focus

void UiSystem::SetFocus(Component* listener) {
  Component* old = focus_.Get();
  if (old == listener) return;
  // Changed before the old listener is told, so OnFocusLost already sees the new focus.
  focus_.Reset(listener);
  if (auto* lost = dynamic_cast<UiKeyListener*>(old))
    scene->Guard(old->ObjPtr(), "focus lost", [&] { lost->OnFocusLost(); });
}

bool UiSystem::WantsTextInput() const {
  Component* focus = focus_.Get();
  return focus && focus->IsActiveAndEnabled() && dynamic_cast<UiKeyListener*>(focus);
}

// ---------------------------------------------------------------------------------------------
// Tools

std::vector<UiSystem::ControlInfo> UiSystem::Controls() {
  Layout();
  std::vector<std::pair<Object*, PointerListener*>> found;
  for (Canvas* canvas : SortedCanvases()) CollectControls(canvas->Obj(), found);
  std::vector<ControlInfo> infos;
  infos.reserve(found.size());
  for (auto& [object, listener] : found) infos.push_back(InfoFor(*object, *listener));
  return infos;
}

// Works out whether a player could see and press the control, and where. It goes by the rectangles
// as they stand, so callers run Layout first. A control counts as covered until one of the points
// tried leads a press to this very object; a control nested inside it does not count.
UiSystem::ControlInfo UiSystem::InfoFor(Object& object, PointerListener& listener) {
  ControlInfo info;
  info.path = object.Path();
  const RectTransform* rect = object.GetComponent<RectTransform>();
  const UiRect part = rect ? VisiblePart(*rect, screen_) : UiRect{};
  info.visible = part.width > 0.0f && part.height > 0.0f && CanvasGroup::AlphaOf(object) > 0.0f;
  info.interactable = listener.AcceptsInput() && CanvasGroup::AllowsInteraction(object);
  info.covered = true;
  if (info.visible && !RaycastsBlockedAbove(object)) {
    // The centre first, then a grid over the visible part.
    constexpr std::array<float, 3> kSpots = {0.5f, 1.0f / 6.0f, 5.0f / 6.0f};
    for (float fy : kSpots) {
      for (float fx : kSpots) {
        const glm::vec2 at = part.Min() + part.Size() * glm::vec2(fx, fy);
        // On a visible part from x 0 to 60 the points lie at 30, 10 and 50, and likewise in y. The
        // first that works stays the tap point; after it, the check of covered skips the remaining
        // hit tests.
        if (info.covered && FindPointerHandler(Raycast(at), kPressInterests) == &object) {
          info.covered = false;
          info.tapPoint = CanvasToWindow(at);
        }
      }
    }
  }
  // A covered control still gets a point: the middle of its visible part.
  if (info.covered) info.tapPoint = CanvasToWindow(part.Center());
  return info;
}

bool UiSystem::PressShortcut(const std::string& key) {
  const std::string wanted = key == "Keypad Enter" ? "Return" : key;
  // Events handled earlier in this tick may have opened or moved things, so the hit tests in
  // InfoFor need fresh rectangles.
  Layout();
  std::vector<std::pair<Object*, PointerListener*>> found;
  for (Canvas* canvas : SortedCanvases()) CollectControls(canvas->Obj(), found);
  // Drawing order: the last is the topmost.
  for (auto it = found.rbegin(); it != found.rend(); ++it) {
    auto* button = dynamic_cast<Button*>(it->second);
    if (!button || button->shortcut != wanted || !button->IsActiveAndEnabled()) continue;
    // An unreachable button does not end the search: one further down with the same shortcut may
    // still take the key.
    if (!InfoFor(*it->first, *it->second).Reachable()) continue;
    scene->Guard(it->first, "shortcut", [&] { button->onClick.Invoke(); });
    return true;
  }
  return false;
}

void UiSystem::Scroll(glm::vec2 window, glm::vec2 steps) {
  Layout();
  for (Object* at = Raycast(WindowToCanvas(window)); at; at = at->Parent()) {
    auto* area = at->GetComponent<ScrollRect>();
    if (!area || !area->IsActiveAndEnabled()) continue;
    // The nearest enabled area takes the wheel even when its group allows no interaction; climbing
    // on would scroll an outer area in its place.
    if (!CanvasGroup::AllowsInteraction(*at)) return;
    area->Scroll(steps);
    return;
  }
}

std::vector<std::string> UiSystem::ReachableControls() {
  std::vector<std::string> paths;
  for (const ControlInfo& info : Controls()) {
    if (info.Reachable()) paths.push_back(info.path);
  }
  return paths;
}

std::vector<Text*> UiSystem::ShownTexts() {
  Layout();
  std::vector<Text*> texts;
  for (Canvas* canvas : SortedCanvases()) CollectTexts(canvas->Obj(), texts);
  // Drops texts without characters, texts faded to nothing and those wholly off screen or outside
  // their masks. Whether something else is drawn over a text is not checked.
  std::erase_if(texts, [this](const Text* text) {
    if (text->PlainText().empty()) return true;
    if (CanvasGroup::AlphaOf(text->Obj()) * text->DrawColor(1.0f).a <= 0.0f) return true;
    const RectTransform* rect = text->Rect();
    const UiRect part = rect ? VisiblePart(*rect, screen_) : UiRect{};
    return part.width <= 0.0f || part.height <= 0.0f;
  });
  return texts;
}

std::vector<std::pair<std::string, std::string>> UiSystem::VisibleTexts() {
  std::vector<std::pair<std::string, std::string>> shown;
  for (const Text* text : ShownTexts()) shown.emplace_back(text->Obj().Path(), text->PlainText());
  return shown;
}

// Judges each shown text by its own rectangle, so one cut only by a mask or the screen edge is not
// listed.
std::vector<std::string> UiSystem::ClippedTexts() {
  std::vector<std::string> clipped;
  for (const Text* text : ShownTexts()) {
    if (!text->TextFits()) clipped.push_back(text->Obj().Path());
  }
  return clipped;
}

}  // namespace engine
