/*
 * Lays the children of a content object side by side and slides the whole object so that one of
 * them shows. Carousel attaches or reuses the pager, then runs Initialized, which fills pos,
 * before SetPage, which reads it. From then on ChangePage sets the target and OnFrame glides
 * towards it. SetPage reports the page through onPageChange; ChangePage and OnFrame do not.
 */
#include "framework/ui/page_swiper.h"

#include <cmath>

#include "engine/core/component_types.h"
#include "engine/ui/rect_transform.h"

ENGINE_COMPONENT(swipe);

swipe* swipe::Carousel(engine::Object* content, engine::Ref<swipe>& held, int page,
                       std::function<void(int)> onPageChange) {
  if (!content) return held.Get();
  if (!held.Get())
    held.Reset(content->GetComponent<swipe>() ? content->GetComponent<swipe>() : content->AddComponent<swipe>());
  swipe* pager = held.Get();
  const auto widthOfPage = [](const engine::Object& child) {
    const auto* transform = child.GetComponent<engine::RectTransform>();
    return transform ? transform->Size().x : 0.0f;
  };
  for (size_t i = 0; i < content->ChildCount(); ++i)
    if (auto* transform = content->Child(i)->GetComponent<engine::RectTransform>())
      transform->SetAnchoredPositionX(static_cast<float>(i) * (widthOfPage(*content->Child(i)) - kPageInset));
  // Without children there is no position for SetPage to look up, and pos.at would throw.
  if (content->ChildCount() == 0) return pager;
  pager->rect.Reset(content);
  pager->onPageChange = std::move(onPageChange);
  pager->widthOf = widthOfPage;
  pager->Initialized();
  pager->SetPage(page);
  return pager;
}

void swipe::Initialized() {
  pos.clear();
  engine::Object* content = rect.Get();
  float firstWidth = 0.0f;
  if (content && content->ChildCount() > 0 && widthOf) firstWidth = widthOf(*content->Child(0));
  // The first page's width sets the pitch for the whole row: 500 wide gives 400, so pages 0, 1 and
  // 2 put the content at x = 0, -400 and -800.
  distance = firstWidth - kPageInset;
  const float y = content ? content->LocalPosition().y : 0.0f;
  for (size_t j = 0; j < Obj().ChildCount(); ++j) pos.push_back({-distance * static_cast<float>(j), y});
}

void swipe::MoveContent(glm::vec2 position) {
  if (engine::Object* content = rect.Get()) content->SetLocalPosition(position);
}

void swipe::SetPage(int i) {
  scroll_pos = pos.at(static_cast<size_t>(i));
  MoveContent(scroll_pos);
  btnNumber = currentPage = i;
  if (onPageChange) onPageChange(i);
}

void swipe::ChangePage(int i, bool isForce) {
  time = 0.0f;
  btnNumber = i;
  runIt = true;
  scroll_pos = pos.at(static_cast<size_t>(i));
  if (isForce) {
    MoveContent(scroll_pos);
    currentPage = i;
  }
}

void swipe::OnFrame() {
  if (!runIt || btnNumber == -1) return;
  engine::Object* content = rect.Get();
  if (!content || btnNumber < 0 || btnNumber >= static_cast<int>(pos.size())) return;
  const glm::vec2 target = pos[static_cast<size_t>(btnNumber)];
  glm::vec2 now(content->LocalPosition());
  // The step shrinks with the distance: from 400 units away it is 40, then 36, and the content
  // comes within 1 unit after 57 frames.
  now += (target - now) * kGlideShare;
  MoveContent(now);
  if (std::fabs(now.x - target.x) < kArrived && btnNumber != currentPage) {
    currentPage = btnNumber;
    btnNumber = -1;
    runIt = false;
  }
}
