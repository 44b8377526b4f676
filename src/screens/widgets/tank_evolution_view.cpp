/*
 * Copies the state of the TankEvolution on the same object into the widgets of the screen; it
 * holds no evolution rules of its own. Refresh copies everything and runs after a button click or
 * when a caller asks, while OnFrame repeats just the result part through ShowResult. Each skeleton
 * widget has a remembered look beside it, so an unchanged look isn't set up again. Without a panel
 * both paths leave the widgets as they are.
 */
#include "screens/widgets/tank_evolution_view.h"

#include "data/roster/tank_evolution.h"
#include "engine/core/component_types.h"
#include "engine/core/object.h"
#include "engine/drawing/particle_system.h"
#include "engine/ui/image.h"
#include "engine/ui/selectable.h"
#include "engine/ui/text.h"
#include "framework/ui/small_components.h"
#include "screens/ui_extention.h"
#include "screens/widgets/skeleton_graphic.h"

ENGINE_COMPONENT(TankEvolutionView);

namespace {

// Equal means the same skeleton, skin name and skin index; these three alone decide whether
// ShowLook sets a graphic up again.
bool SameLook(const TankLook& a, const TankLook& b) {
  return a.skeleton == b.skeleton && a.skin == b.skin && a.skinIndex == b.skinIndex;
}

// Works by position and stops at the shorter of the two lists, so a layout with fewer star images
// than kStarCount is fine. A kStarHidden entry switches its star off; another value switches it on
// and is passed to ChangeImageUI.
void ShowStars(const std::vector<engine::Ref<ImageChange>>& stars,
               const std::array<int, TankEvolution::kStarCount>& row) {
  for (size_t d = 0; d < stars.size() && d < row.size(); ++d) {
    ImageChange* star = stars[d].Get();
    if (!star) continue;
    const bool shown = row[d] != TankEvolution::kStarHidden;
    star->Obj().SetActive(shown);
    if (shown) star->ChangeImageUI(row[d], false);
  }
}

void ShowPair(const std::vector<engine::Ref<engine::Text>>& labels, const std::array<std::string, 2>& values) {
  for (size_t i = 0; i < labels.size() && i < values.size(); ++i) UIExtention::SetValue(labels[i].Get(), values[i]);
}

}  // namespace

void TankEvolutionView::Describe(engine::Fields& fields) {
  fields("curTank", curTank)("nextTank", nextTank)("evoTankPreview", evoTankPreview);
  fields("priceEvolve", priceEvolve)("priceEvolveCard", priceEvolveCard)("priceTankEvolveCard", priceTankEvolveCard);
  fields("curStarImages", curStarImages)("nextStarImages", nextStarImages);
  fields("evolveTutorial", evolveTutorial)("evoPanel", evoPanel)("lockOb", lockOb)("noLockOb", noLockOb);
  fields("iconTankEvoCard", iconTankEvoCard)("hp", hp)("damage", damage)("speed", speed);
  fields("evolveBtn", evolveBtn)("evolveCompleteBtn", evolveCompleteBtn)("evoFx", evoFx);
}

void TankEvolutionView::OnCreate() {
  if (engine::Button* evolve = evolveBtn.Get())
    evolve->onClick.AddListener(*this, [this] {
      if (TankEvolution* panel = Obj().GetComponent<TankEvolution>()) panel->OnClickEvolve();
      // Comes after the panel has acted, so the prices, stars and looks show the outcome of the
      // click.
      Refresh();
    });
  if (engine::Button* done = evolveCompleteBtn.Get())
    done->onClick.AddListener(*this, [this] {
      if (TankEvolution* panel = Obj().GetComponent<TankEvolution>()) panel->OnClickEvoComplete();
      Refresh();
    });
}

void TankEvolutionView::OnFrame() { ShowResult(); }

void TankEvolutionView::ShowLook(SkeletonGraphic* graphic, const TankLook& look, TankLook& shown) {
  // SkeletonGraphic::ShowLook starts a fresh set-up and Idle. ShowResult gets here every frame, so
  // without the comparison the preview would start over each frame and never appear to move. An
  // empty skeleton name keeps the last look on screen.
  if (!graphic || look.skeleton.empty() || SameLook(look, shown)) return;
  graphic->ShowLook(look);
  shown = look;
}

void TankEvolutionView::ShowResult() {
  const TankEvolution* panel = Obj().GetComponent<TankEvolution>();
  if (!panel) return;
  if (engine::Object* result = evoPanel.Get()) result->SetActive(panel->evoPanelShown);
  if (engine::Button* done = evolveCompleteBtn.Get()) done->Obj().SetActive(panel->evolveCompleteBtnShown);
  ShowLook(evoTankPreview.Get(), panel->evoTankPreview, shownPreview_);
  if (engine::ParticleSystem* fx = evoFx.Get()) {
    // While the panel keeps evoFxPlaying set, an effect that has run out is started again on the
    // next frame. IsPlaying keeps a running one from being restarted, and nothing here stops it
    // when the flag drops.
    if (panel->evoFxPlaying && panel->evoPanelShown && !fx->IsPlaying()) fx->Play();
  }
}

void TankEvolutionView::Refresh() {
  const TankEvolution* panel = Obj().GetComponent<TankEvolution>();
  if (!panel) return;
  ShowLook(curTank.Get(), panel->curTank, shownCur_);
  ShowLook(nextTank.Get(), panel->nextTank, shownNext_);
  ShowStars(curStarImages, panel->curStarImages);
  ShowStars(nextStarImages, panel->nextStarImages);
  ShowPair(hp, panel->hp);
  ShowPair(damage, panel->damage);
  ShowPair(speed, panel->speed);
  UIExtention::SetValue(priceEvolve.Get(), panel->priceEvolve);
  UIExtention::SetValue(priceEvolveCard.Get(), panel->priceEvolveCard);
  UIExtention::SetValue(priceTankEvolveCard.Get(), panel->priceTankEvolveCard);
  if (engine::Image* icon = iconTankEvoCard.Get()) icon->sprite = panel->iconTankEvoCard;
  if (engine::Object* tutorial = evolveTutorial.Get()) tutorial->SetActive(panel->evolveTutorialShown);
  if (engine::Object* locked = lockOb.Get()) locked->SetActive(panel->lockObShown);
  if (engine::Object* unlocked = noLockOb.Get()) unlocked->SetActive(panel->noLockObShown);
  // Brings the result panel up to date in the same call instead of waiting for the next OnFrame.
  ShowResult();
}
