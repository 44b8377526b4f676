/*
 * Keeps one lookup function and a revision counter for the whole program, and presents a key field
 * as an asset that exists when the lookup knows the key. Installing a lookup also raises the
 * revision.
 */
#include "engine/text/text_key.h"

namespace engine {
namespace {

struct Dictionary {
  Texts::Lookup lookup;
  uint64_t revision = 1;
};

Dictionary& TheDictionary() {
  static Dictionary dictionary;
  return dictionary;
}

class TextKeySlot final : public AssetSlot {
 public:
  explicit TextKeySlot(std::string& key) : key_(key) {}
  std::string& Path() override { return key_; }
  std::string_view Kind() const override { return "text key"; }
  bool Exists() const override { return Texts::Has(key_); }

 private:
  // The visited field's own string, so writes through Path reach it; the slot must not outlive it.
  std::string& key_;
};

}  // namespace

void Texts::SetLookup(Lookup lookup) {
  TheDictionary().lookup = std::move(lookup);
  Changed();
}

void Texts::Changed() { ++TheDictionary().revision; }

std::optional<std::string> Texts::Get(std::string_view key) {
  const Dictionary& dictionary = TheDictionary();
  if (key.empty() || !dictionary.lookup) return std::nullopt;
  return dictionary.lookup(key);
}

uint64_t Texts::Revision() { return TheDictionary().revision; }

void TextKey::VisitField(Fields& fields, const char* name) {
  TextKeySlot slot(key);
  fields.VisitAsset(name, slot);
}

}  // namespace engine
