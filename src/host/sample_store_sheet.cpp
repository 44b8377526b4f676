/*
 * Shows one pack and turns the first press of Buy or Cancel into a single onAnswer call. Fill
 * writes whichever labels are bound, while OnStart connects both buttons to Answer. answered_ is
 * never reset here, so a sheet that has answered stays silent when filled again.
 */
#include "host/sample_store_sheet.h"

#include <fmt/format.h>

#include "engine/core/component_types.h"
#include "engine/core/fields.h"
#include "engine/core/object.h"
#include "engine/text/text_key.h"
#include "engine/ui/selectable.h"
#include "engine/ui/text.h"

[[maybe_unused]] static const engine::ComponentType& kSampleStoreSheetType =
    engine::ComponentTypes::Register<host::SampleStoreSheet>("SampleStoreSheet");

namespace host {

void SampleStoreSheet::Describe(engine::Fields& fields) {
  fields("storeBuy", storeBuy)("storeCancel", storeCancel)("packName", packName)("priceText", priceText);
  fields("termText", termText);
}

void SampleStoreSheet::OnStart() {
  if (engine::Button* buy = storeBuy.Get()) buy->onClick.AddListener(*this, [this] { Answer(true); });
  if (engine::Button* cancel = storeCancel.Get()) cancel->onClick.AddListener(*this, [this] { Answer(false); });
}

void SampleStoreSheet::Fill(const std::string& name, const std::string& price, int subscriptionDays) {
  if (engine::Text* text = packName.Get()) text->SetText(name);
  if (engine::Text* text = priceText.Get()) text->SetText(price);
  if (engine::Text* text = termText.Get()) {
    text->Obj().SetActive(subscriptionDays > 0);
    // Without the key the pattern is "{}", so 30 days reads "30"; a pattern that fmt rejects is
    // shown as it stands.
    const std::string pattern = engine::Texts::Get("store_sheet_days").value_or("{}");
    try {
      text->SetText(fmt::format(fmt::runtime(pattern), subscriptionDays));
    } catch (const fmt::format_error&) {
      text->SetText(pattern);
    }
  }
}

void SampleStoreSheet::Answer(bool buy) {
  if (answered_) return;
  // Set before the callback, so a press that arrives during onAnswer is dropped.
  answered_ = true;
  if (onAnswer) onAnswer(buy);
}

}  // namespace host
