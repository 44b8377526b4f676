/*
 * Offers two gifts during a battle and resumes it on closing. Initialized supplies both gift lists
 * and the resume callback, so it has to run before a claim can pay anything. The free claim pays
 * and hides at once, while the ad claim leaves the popup open until OnAdResult reports a reward.
 * Both end in Hide, which is the one place that runs the callback.
 */
#include "screens/battle/ui_in_game_gift.h"

#include "core/audio/audio_manager.h"
#include "data/hub/data_manager.h"
#include "data/player/game_res.h"
#include "engine/core/object.h"
#include "engine/ui/selectable.h"
#include "engine/ui/text.h"
#include "screens/battle/result_screen.h"
#include "screens/ui_extention.h"
#include "screens/widgets/reward_list_ui.h"

ENGINE_COMPONENT(UIInGameGift);

void UIInGameGift::Describe(engine::Fields& fields) {
  UIBase::Describe(fields);
  fields("claimButton", claimButton)("adsClaimButton", adsClaimButton)("listDefGift", listDefGift);
  fields("listAdsGift", listAdsGift)("claimNoAdsTxt", claimNoAdsTxt)("claimAdsTxt", claimAdsTxt);
}

void UIInGameGift::SetUp() {
  UIBase::SetUp();
  // Each Bind adds a listener, so the wiring belongs in this set-up step and not in Initialized,
  // where every new gift would add another claim per click.
  battle_screens::Bind(*this, claimButton, [this] { OnClickClaim(); });
  battle_screens::Bind(*this, adsClaimButton, [this] { OnClickAdsClaim(); });
  UIExtention::SetText(claimNoAdsTxt.Get(), "Claim");
  UIExtention::SetText(claimAdsTxt.Get(), "Claim");
}

void UIInGameGift::Initialized(const GiftList& defGift, const GiftList& adsGift, std::function<void()> hide) {
  // The lists are kept as members because the claims pay from them later; the rows below are drawn
  // from the same copies, so what is shown is what is paid.
  defGiftData = defGift;
  adsGiftData = adsGift;
  cbHide = std::move(hide);
  if (RewardListUI* list = listAdsGift.Get()) list->Initialized(adsGiftData, false);
  if (RewardListUI* list = listDefGift.Get()) list->Initialized(defGiftData, false);
}

void UIInGameGift::OnClickClaim() {
  if (DataManager* hub = DataManager::Instance())
    hub->ReceiveGift(false, false, "gift_in_game_claim", nullptr, defGiftData);
  if (AudioManager* audio = AudioManager::Instance()) audio->PlaySFX(audio->upgradeTank);
  Hide(false);
}

void UIInGameGift::OnClickAdsClaim() {
  AdsHelper::showGift(mygame::sdk::GameRes::LevelCommon(), "drop_chest_in_game",
                      [ref = engine::Ref<UIInGameGift>(this)](AD_State state) {
                        if (UIInGameGift* self = ref.Get()) self->OnAdResult(state);
                      });
}

void UIInGameGift::OnAdResult(AD_State state) {
  // A reward after the popup closed (the free claim was taken meanwhile) pays nothing more.
  if (state != AD_State::AD_REWARD_OK || !Obj().ActiveInHierarchy()) return;
  if (DataManager* hub = DataManager::Instance())
    hub->ReceiveGift(false, false, "gift_in_game_claim_ads", nullptr, adsGiftData);
  if (AudioManager* audio = AudioManager::Instance()) audio->PlaySFX(audio->upgradeTank);
  Hide(false);
}

void UIInGameGift::Hide(bool hasShowOutAnim) {
  UIBase::Hide(hasShowOutAnim);
  // The callback resumes the battle; it runs once for the showing it came with.
  if (std::function<void()> resume = std::move(cbHide)) {
    // A moved-from function has no guaranteed state, so it is emptied explicitly. Doing this
    // before the call means that a Hide made from inside the callback finds nothing to run, and a
    // new callback set there is not wiped afterwards.
    cbHide = nullptr;
    resume();
  }
}
