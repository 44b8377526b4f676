/*
 * Asks the preferences store every frame whether it reports a save problem and matches the sign to
 * the answer.
 */
#include "screens/widgets/save_notice.h"

#include "engine/core/component_types.h"
#include "engine/core/object.h"
#include "engine/storage/prefs.h"

ENGINE_COMPONENT(SaveNotice);

void SaveNotice::Describe(engine::Fields& fields) { fields("sign", sign); }

void SaveNotice::OnFrame() {
  engine::Object* shown = sign.Get();
  if (!shown) return;
  const bool unsaved = !engine::Prefs().SaveProblem().empty();
  // Switches only on a change, not every frame.
  if (shown->ActiveSelf() != unsaved) shown->SetActive(unsaved);
}
