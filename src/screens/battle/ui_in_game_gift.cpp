#include "screens/battle/ui_in_game_gift.h"

#include "engine/core/object.h"
#include "engine/ui/selectable.h"
#include "engine/ui/text.h"

ENGINE_COMPONENT(UIInGameGift);

void UIInGameGift::Describe(engine::Fields& fields) {
  UIBase::Describe(fields);
  fields("claimButton", claimButton)("adsClaimButton", adsClaimButton)("claimNoAdsTxt", claimNoAdsTxt);
  fields("claimAdsTxt", claimAdsTxt);
}

void UIInGameGift::SetUp() { UIBase::SetUp(); }
void UIInGameGift::Hide(bool hasShowOutAnim) {
  UIBase::Hide(hasShowOutAnim);
  if (cbHide) cbHide();
}
void UIInGameGift::Initialized(const GiftList& defGift, const GiftList& adsGift, std::function<void()> hide) {
  defGiftData = defGift;
  adsGiftData = adsGift;
  cbHide = std::move(hide);
}
void UIInGameGift::OnClickClaim() {}
void UIInGameGift::OnClickAdsClaim() {}
