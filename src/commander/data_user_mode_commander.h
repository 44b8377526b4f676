#pragma once
// Commander mode as the framework's test tool reaches it: the opponents reply record and the cached
// opponent list of the commander state.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/framework/singleton.h"
#include "data/sync/data_user_infor.h"

/// A reply of opponents: {"data": [user records]}.
class DataUserModeCommander {
 public:
  std::vector<DataUserInfor> data;

  std::string ToJsonText() const;
  bool FromJsonText(std::string_view text);
};

class DataMG_ModeCommander : public Master::SingletonPattern::T_Singleton<DataMG_ModeCommander> {
 public:
  DataUserModeCommander m_dataUserCommander;  // the cached opponents
};
