#pragma once
// The pack catalogue's reader. The catalogue is JSON: an object of countries (and "default"), each
// with the sections "sub", "consum" and "non_consum", arrays of packs {"id", "pkg", "price", "vip",
// "period"?, "mem_price"?, "receiver"?}.

#include <map>
#include <memory>
#include <string>

#include "screens/store/inapp_objects.h"

using InappCatalogue = std::map<std::string, std::unique_ptr<InappCountryOb>>;

class InappUtil {
 public:
  /// Fills listCountry from catalogue text. False, with the reason in `error` and listCountry
  /// emptied, when the text is not a catalogue: not JSON, a section that is not an array, a pack
  /// without "id", "pkg", "price" or "vip", or an id or product id repeated within a country.
  static bool parserDataSkus(const std::string& data, InappCatalogue& listCountry, std::string* error = nullptr);
};
