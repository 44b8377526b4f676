#pragma once
// The pack catalogue as the store front holds it: one country's packs (InappCountryOb), a pack
// (PkgObject) with its reward record (InappRcvObject), and the result of a purchase
// (PurchaseCallback).

#include <map>
#include <string>
#include <vector>

/// The integer values of one equipment entry of a reward record ("key:1#2#3").
class InappRcvItemsObject {
 public:
  std::vector<int> listValue;
};

/// A pack's reward record. The texts hold "key:amount" entries separated by ','; the maps are their
/// parsed forms, filled on the first call that finds them empty.
class InappRcvObject {
 public:
  int vipPoint = 0;
  int removeads = 0;  // 1: the pack removes ads
  std::string money;
  std::string items;
  std::string equipments;  // "key:1#2#3,key2:4"

  std::map<std::string, int> dicMoneys;
  std::map<std::string, int> dicItems;
  std::map<std::string, InappRcvItemsObject> dicEquipments;

  const std::map<std::string, int>& getMoneys();
  const std::map<std::string, int>& getItems();
  const std::map<std::string, InappRcvItemsObject>& getEquipments();
  /// 0 for an empty or absent key.
  int getMoney(const std::string& key);
  int getItem(const std::string& key);
  /// Null for an empty or absent key.
  const InappRcvItemsObject* getEquipment(const std::string& key);
};

/// One pack of the catalogue.
class PkgObject {
 public:
  std::string id;     // the game's pack id
  std::string sku;    // the store's product id
  int typeInapp = 0;  // 0 consumable, 1 non-consumable, 2 subscription
  int periodSub = 0;  // days of a daily reward; 0 for none
  std::string price;  // the display price
  int vip = 0;        // the purchase value that becomes VIP points
  int memPrice = 0;   // 1: the store's remembered price is the display price
  int countRcvDaily = 0;
  int dayPurchased = 0;
  int dayRcvFakeSub = 0;
  InappRcvObject rcv;
  InappRcvObject dailyRcv;
};

/// One country's catalogue, by pack id and by product id (the same packs).
class InappCountryOb {
 public:
  explicit InappCountryOb(std::string code = {}) : countryCode(std::move(code)) {}
  // listWithSku points into listWithId.
  InappCountryOb(const InappCountryOb&) = delete;
  InappCountryOb& operator=(const InappCountryOb&) = delete;
  std::string countryCode;
  std::map<std::string, PkgObject> listWithId;
  std::map<std::string, PkgObject*> listWithSku;
};

/// How a purchase ended: status 1 completed, 0 failed; skuid is the store's product id.
class PurchaseCallback {
 public:
  PurchaseCallback(int st, std::string sid) : status(st), skuid(std::move(sid)) {}
  int status = 0;
  std::string skuid;
};
