/*
 * Parses catalogue text into countries of packs and merges in what the device remembers:
 * daily-reward state and stored prices. parserDataSkus goes through the countries, ReadCountry
 * through their sections and ReadPack through the single packs; the first failure travels back up
 * as a text in `why` and empties the whole result.
 */
#include "screens/store/inapp_util.h"

#include <fmt/format.h>

#include <utility>

#include "data/store/player_prefs_base.h"
#include "engine/storage/prefs.h"
#include "framework/save/json_members.h"

using Master::SaveLoad::Json;
using mygame::sdk::PlayerPrefsBase;

namespace {

struct Section {
  const char* name;
  int typeInapp;
};
// The section a pack stands in decides its typeInapp; the pack's own JSON is not asked. A section
// that is absent is skipped.
constexpr Section kSections[] = {{"consum", 0}, {"non_consum", 1}, {"sub", 2}};

// Fractions are cut off, so 4.99 becomes 4; anything that is not a number gives 0.
int AsInt(const Json& value) {
  if (value.is_number_integer()) return value.get<int>();
  if (value.is_number()) return static_cast<int>(value.get<double>());
  return 0;
}

// The record's fields, set by name from the pack's "receiver" object; other members are ignored.
void getReceiver(const Json& pack, PkgObject& ob) {
  const auto found = pack.find("receiver");
  // The receiver is optional: without it the record keeps its zeros and empty texts, and the pack
  // is still accepted.
  if (found == pack.end() || !found->is_object()) return;
  for (const auto& [name, value] : found->items()) {
    if (name == "vipPoint" && value.is_number()) ob.rcv.vipPoint = AsInt(value);
    if (name == "removeads" && value.is_number()) ob.rcv.removeads = AsInt(value);
    if (name == "money" && value.is_string()) ob.rcv.money = value.get<std::string>();
    if (name == "items" && value.is_string()) ob.rcv.items = value.get<std::string>();
    if (name == "equipments" && value.is_string()) ob.rcv.equipments = value.get<std::string>();
  }
}

bool ReadPack(const Json& pack, int typeInapp, PkgObject& ob, std::string& why) {
  // The comma expression stores the reason and then returns false; the other checks below use the
  // same form.
  if (!pack.is_object()) return why = "a pack that is not an object", false;
  const auto id = pack.find("id");
  const auto pkg = pack.find("pkg");
  const auto price = pack.find("price");
  const auto vip = pack.find("vip");
  if (id == pack.end() || !id->is_string() || pkg == pack.end() || !pkg->is_string() || price == pack.end() ||
      !price->is_string() || vip == pack.end() || !vip->is_number())
    return why = "a pack without \"id\", \"pkg\", \"price\" or \"vip\"", false;
  ob.id = id->get<std::string>();
  ob.sku = pkg->get<std::string>();
  ob.typeInapp = typeInapp;
  ob.price = price->get<std::string>();
  ob.vip = AsInt(*vip);
  const auto period = pack.find("period");
  // A period on a non-consumable is ignored, so its periodSub stays 0.
  const bool hasPeriod = period != pack.end() && period->is_number() && typeInapp != 1;
  if (hasPeriod) ob.periodSub = AsInt(*period);
  // Restores what InappHelper::getRewardInapp stored at the purchase, under the same keys. They
  // contain the pack id, so ob.id must be set by now.
  if (hasPeriod && typeInapp == 0) {
    PlayerPrefsBase& store = PlayerPrefsBase::Instance();
    ob.countRcvDaily = store.getInt("iap_" + ob.id + "_dayrcv", 0);
    ob.dayPurchased = store.getInt("iap_" + ob.id + "_daypur", 0);
    ob.dayRcvFakeSub = store.getInt("iap_" + ob.id + "_dayrcvpur", 0);
  }
  const auto memPrice = pack.find("mem_price");
  if (memPrice != pack.end() && memPrice->is_number()) {
    ob.memPrice = AsInt(*memPrice);
    // The remembered price is stored under the bare product id. The catalogue's price, read above,
    // remains when nothing is stored.
    if (ob.memPrice == 1) ob.price = engine::Prefs().GetString(ob.sku, ob.price);
  }
  getReceiver(pack, ob);
  return true;
}

bool ReadCountry(const Json& country, InappCountryOb& into, std::string& why) {
  if (!country.is_object()) return why = "a country that is not an object", false;
  for (const Section& section : kSections) {
    const auto packs = country.find(section.name);
    if (packs == country.end()) continue;
    if (!packs->is_array()) return why = fmt::format("section \"{}\" is not an array", section.name), false;
    for (const Json& pack : *packs) {
      PkgObject ob;
      // The maps are shared by all sections, so an id used in "consum" and again in "sub" also
      // counts as repeated.
      if (!ReadPack(pack, section.typeInapp, ob, why)) return false;
      if (into.listWithId.contains(ob.id)) return why = fmt::format("pack id \"{}\" repeats", ob.id), false;
      if (into.listWithSku.contains(ob.sku)) return why = fmt::format("product id \"{}\" repeats", ob.sku), false;
      // Copied because ob, and its id with it, is moved from in the next statement.
      const std::string id = ob.id;
      PkgObject& kept = into.listWithId.emplace(id, std::move(ob)).first->second;
      // Points at the pack inside listWithId. Inserting into a std::map does not move its
      // elements, so the pointer holds while later packs are added.
      into.listWithSku.emplace(kept.sku, &kept);
    }
  }
  return true;
}

}  // namespace

bool InappUtil::parserDataSkus(const std::string& data, InappCatalogue& listCountry, std::string* error) {
  // Destroys the countries held so far, so a caller must drop its pointers into them first.
  listCountry.clear();
  std::string why;
  const auto decoded = Master::SaveLoad::ParseJsonObject(data);
  if (!decoded) {
    why = "not a JSON object";
  } else {
    for (const auto& [code, country] : decoded->items()) {
      auto ob = std::make_unique<InappCountryOb>(code);
      if (!ReadCountry(country, *ob, why)) {
        why = fmt::format("country \"{}\": {}", code, why);
        break;
      }
      listCountry[code] = std::move(ob);
    }
  }
  // An empty `why` is the sign of success, so each failing path has to set it. One bad pack
  // rejects all countries, including those already read.
  if (why.empty()) return true;
  listCountry.clear();
  if (error) *error = why;
  return false;
}
