#pragma once
// Commander mode as the framework's test tool reaches it: the opponents reply record and the cached
// opponent list of the commander state.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/level/replay_source.h"
#include "data/sync/data_user_infor.h"
#include "framework/singleton.h"

/// A reply of opponents: {"data": [user records]}.
class DataUserModeCommander {
 public:
  std::vector<DataUserInfor> data;

  void Describe(engine::Fields& fields) { fields("data", data); }
  std::string ToJsonText() const;
  bool FromJsonText(std::string_view text);
};

class DataMG_ModeCommander : public Master::SingletonPattern::T_Singleton<DataMG_ModeCommander>, public ReplaySource {
 public:
  /// The match being played or replayed; a replay repeats its battle from this seed.
  struct RecordMatch {
    int32_t m_randSeed = 0;
  };

  DataUserModeCommander m_dataUserCommander;  // the cached opponents
  /// The commander ranking as last downloaded; empty before any.
  std::optional<DataUserModeCommander> m_rankCommander;
  /// A replay repeats its battle from the record's seed.
  std::optional<int32_t> ReplaySeed() const override {
    if (isPlayGame) return std::nullopt;
    return m_curRecord.m_randSeed;
  }

  /// True during a live match, false while a recorded match is replayed.
  bool isPlayGame = true;
  RecordMatch m_curRecord;
};
