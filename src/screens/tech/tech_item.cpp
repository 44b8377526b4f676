/*
 * Draws one cell of the tech tree and passes its taps to UITech. TechScrollView calls Initialized
 * when the list binds a cell, and Refresh alone after a purchase. Refresh combines the stored
 * tech's own state with the shared last active index, so that index must be up to date before it
 * runs.
 */
#include "screens/tech/tech_item.h"

#include <fmt/format.h>

#include "data/config/config_stats.h"
#include "data/military/military_rank.h"
#include "engine/core/component_types.h"
#include "engine/core/object.h"
#include "engine/ui/image.h"
#include "engine/ui/selectable.h"
#include "engine/ui/text.h"
#include "screens/tech/ui_tech.h"
#include "screens/ui_extention.h"

ENGINE_COMPONENT(TechItem);

void TechItem::Describe(engine::Fields& fields) {
  fields("lockOb", lockOb)("bg", bg)("icon", icon)("rality", rality)("ralityIcon", ralityIcon)("inf", inf);
  fields("viewInfo", viewInfo)("techIndex", techIndex);
}

void TechItem::OnEnable() {
  // One listener for the cell's whole life, however often it is enabled.
  if (bound_) return;
  bound_ = true;
  if (engine::Button* bt = viewInfo.Get()) bt->onClick.AddListener(*this, [this] { ViewTech(); });
}

void TechItem::Initialized(int index, const TechData::TechDataInfo& data, const std::string& disBgSpr,
                           const std::vector<std::string>& ralityBg) {
  techData = data;
  techIndex = index;
  Refresh(disBgSpr, ralityBg);
}

void TechItem::Refresh(const std::string& disBgSpr, const std::vector<std::string>& ralityBg) {
  const bool unlocked = techData.isUnlock();
  const bool bought = unlocked && techData.isActive();
  // With a last active index of 4, cell 5 gets the bright icon but keeps the background of a tech
  // not bought.
  const bool next = techIndex == TechData::lastActiveTechIndex() + 1;
  if (engine::Image* image = bg.Get()) image->sprite.path = bought ? techData.bgSpr : disBgSpr;
  if (engine::Image* image = icon.Get()) image->sprite.path = bought || next ? techData.icSpr : techData.disIcSpr;
  UIExtention::SetValue(inf.Get(), fmt::format("+{}", ConfigStats::GetTechInf(techData.level, techData.typeTech)));
  if (engine::Image* image = ralityIcon.Get()) image->color = unlocked ? engine::colors::kWhite : kLockedBadge;
  if (engine::Object* lock = lockOb.Get()) lock->SetActive(!unlocked);
  engine::Image* badge = rality.Get();
  if (!badge) return;
  const bool showBadge = techData.typeTech == TypeTech::Hp;
  // The list binds a cell to other techs as it scrolls, so the badge is switched both on and off
  // here.
  badge->Obj().SetActive(showBadge);
  if (!showBadge) return;
  const size_t face = unlocked ? 1 : 0;
  if (face < ralityBg.size()) badge->sprite.path = ralityBg[face];
  // A health tech's level is its index in the rank list; a level outside that list leaves the icon
  // as it was.
  const auto& ranks = MilitaryRankSO::Hub().militaryRank;
  if (engine::Image* image = ralityIcon.Get();
      image && techData.level >= 0 && techData.level < static_cast<int>(ranks.size()))
    image->sprite.path = ranks[static_cast<size_t>(techData.level)].militaryIcon;
}

void TechItem::ViewTech() {
  if (UITech* screen = UITech::Cached()) screen->ShowTechInf(techIndex, Obj().Position(), techData, this);
}
