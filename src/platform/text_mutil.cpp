/*
 * Fetches a translated string from MutilLanguage for the component's own key or a given one, and
 * enters each created component in MutilLanguage's text list.
 */
#include "platform/text_mutil.h"

#include "engine/core/component_types.h"

ENGINE_COMPONENT(TextMutil);

void TextMutil::OnCreate() { MutilLanguage::Instance()->listTxt().emplace_back(this); }

void TextMutil::Describe(engine::Fields& fields) {
  fields("key", key)("stateCap", stateCap)("stateFormat", stateFormat);
}

bool TextMutil::setText() { return setText(key); }

bool TextMutil::setText(std::string_view otherKey) {
  // An empty key returns false and leaves the present text untouched.
  if (otherKey.empty()) return false;
  text = MutilLanguage::getStringWithKey(otherKey, stateCap, stateFormat, objectFormat, "");
  return true;
}

bool TextMutil::UsesAlternativeFont() const { return MutilLanguage::Instance()->isChangeFont(); }
