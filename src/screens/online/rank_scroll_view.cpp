/*
 * Fills the rows of a ranking list. RankScrollView keeps its own copy of the ranking and the medal
 * pictures, and the looping list calls Bind through onBind whenever a row needs content. Bind
 * turns the list index into a place and hands it to RankObject, which writes the texts and
 * pictures.
 */
#include "screens/online/rank_scroll_view.h"

#include <algorithm>
#include <cctype>
#include <string>

#include "engine/core/component_types.h"
#include "engine/core/object.h"
#include "engine/ui/image.h"
#include "engine/ui/loop_scroll_list.h"
#include "engine/ui/text.h"
#include "platform/country_code_util.h"
#include "screens/ui_extention.h"

ENGINE_COMPONENT(RankObject);
ENGINE_COMPONENT(RankScrollView);

void RankObject::Describe(engine::Fields& fields) {
  fields("rankText", rankText)("nameText", nameText)("scoreText", scoreText)("countryText", countryText);
  fields("topIcon", topIcon)("flagIcon", flagIcon);
}

void RankObject::Initialized(int index, const std::string& flag, const PlayerDataRank::Infor& infor,
                             const std::vector<std::string>& iconTopSprite) {
  // With three medal pictures, place 1 takes element 0 and place 3 takes element 2; place 4 and an
  // unknown place 0 fall back to the text.
  const bool medal = index >= 1 && index <= static_cast<int>(iconTopSprite.size());
  if (engine::Image* top = topIcon.Get()) {
    top->Obj().SetActive(medal);
    if (medal) top->sprite.path = iconTopSprite[static_cast<size_t>(index - 1)];
  }
  // Rows are reused, so medal and number are switched both ways at each fill; otherwise a row that
  // last showed place 1 would keep its medal.
  if (engine::Text* place = rankText.Get()) place->Obj().SetActive(!medal);
  UIExtention::SetValue(rankText.Get(), index >= 1 ? std::to_string(index) : std::string("--"));
  if (engine::Image* picture = flagIcon.Get()) {
    picture->Obj().SetActive(!flag.empty());
    picture->sprite.path = flag;
  }
  UIExtention::SetValue(nameText.Get(), infor.name);
  // Only a country's two letters are shown; the player's own row before the device has told its
  // country holds a placeholder word, which shows as nothing.
  std::string country = CountryCodeUtil::convertToCountryCode(infor.country);
  // The lambda takes unsigned char because std::toupper is undefined for negative char values.
  std::transform(country.begin(), country.end(), country.begin(),
                 [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
  UIExtention::SetValue(countryText.Get(), country);
  UIExtention::SetValue(scoreText.Get(), infor.highscore_boss);
}

void RankScrollView::Describe(engine::Fields& fields) { fields("list", list); }

void RankScrollView::OnCreate() {
  if (engine::LoopScrollList* rows = list.Get())
    rows->onBind.AddListener(*this, [this](int index, engine::Object& item) { Bind(index, item); });
}

void RankScrollView::Initialized(const PlayerDataRank& rank, const std::vector<std::string>& iconTopSprite) {
  // Both members are set before the list is touched, because Bind reads them during the refresh
  // and again on later scrolling.
  rank_ = rank;
  icons_ = iconTopSprite;
  if (engine::LoopScrollList* rows = list.Get()) {
    rows->SetItemCount(static_cast<int>(rank_.data.size()));
    rows->RefreshItems();
    rows->ScrollToIndex(0);
  }
}

void RankScrollView::Bind(int index, engine::Object& item) {
  if (index < 0 || index >= static_cast<int>(rank_.data.size())) return;
  // List index 0 is place 1. The empty flag hides the row's flag picture.
  if (RankObject* row = item.GetComponent<RankObject>())
    row->Initialized(index + 1, std::string(), rank_.data[static_cast<size_t>(index)], icons_);
}
