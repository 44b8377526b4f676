#pragma once
// The gift-code catalogue of the event server. Offline nothing is ever fetched, so the game
// manager's copy stays empty.

#include <string>
#include <vector>

class GiftCodeGame {
 public:
  std::vector<std::string> codes;
};
