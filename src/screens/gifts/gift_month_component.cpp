/*
 * Sets up the monthly gift's day cell and its pool as engine components and exposes the cell's
 * label and marks as named fields.
 */
#include "screens/gifts/gift_month_component.h"

#include "engine/core/component_types.h"
#include "engine/core/fields.h"
#include "engine/core/object.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"

ENGINE_COMPONENT(GiftMonthComponent);
ENGINE_COMPONENT(PoolGiftMonth);

void GiftMonthComponent::Describe(engine::Fields& fields) {
  GiftDataMonoUI::Describe(fields);
  fields("dayText", dayText)("doneGift", doneGift)("canClaimGift", canClaimGift);
}

// The flags are independent: passing false for both leaves neither mark showing.
void GiftMonthComponent::SetStateGift(bool isCanClaim, bool isDoneGift) {
  if (engine::Object* mark = canClaimGift.Get()) mark->SetActive(isCanClaim);
  if (engine::Object* mark = doneGift.Get()) mark->SetActive(isDoneGift);
}
