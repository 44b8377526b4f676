#pragma once
// Shows one page of a horizontal row of equal pages by sliding a content object: a page change jumps
// or glides there, 10 % of the remaining way each frame. The tank carousels of the home and upgrade
// screens build the pages, call Initialized, set the first page and turn pages from their buttons.
//
// The content's anchored position is its local position; the width of a page comes through widthOf,
// which the screen that owns the layout supplies.

#include <glm/vec2.hpp>

#include <functional>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/lifetime.h"
#include "engine/core/object.h"

class swipe : public engine::Component {
 public:
  static constexpr float kPageInset = 100.0f;  // the pitch is a page's width less this
  static constexpr float kGlideShare = 0.1f;   // of the remaining way, each frame
  static constexpr float kArrived = 1.0f;      // units from the target at which a glide ends

  /// The carousel of a screen: the pager on `content` (attached once and kept in `held`), the
  /// content's children laid side by side as its pages, a page's width less kPageInset apart, and
  /// `page` shown through `onPageChange`. Null without content.
  static swipe* Carousel(engine::Object* content, engine::Ref<swipe>& held, int page,
                         std::function<void(int)> onPageChange);

  engine::Object* holdContent() const { return rect.Get(); }
  /// One position per child of this object; page j lies at (-distance * j, the content's y).
  void Initialized();
  void SetPage(int i);
  void ChangePage(int i, bool isForce);
  void OnFrame() override;

  glm::vec2 scroll_pos{0.0f};
  engine::Ref<engine::Object> rect;
  std::vector<glm::vec2> pos;
  bool runIt = false;
  float time = 0.0f;
  float distance = 0.0f;
  int btnNumber = 1;
  int currentPage = 0;
  std::function<void(int)> onPageChange;
  std::function<float(const engine::Object&)> widthOf;

 private:
  void MoveContent(glm::vec2 position);
};
