#include "platform/age_confirm_popup.h"

#include "engine/core/component_types.h"

ENGINE_COMPONENT(AgeConfirmPopup);
