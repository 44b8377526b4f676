#pragma once
// The parser of remote configuration into the balancing values: the only writer of ConfigStats'
// settings. For each remote key it knows, a value whose text is not empty is stored through the
// matching setter: flags as (value == 1), whole numbers as they are, per-mille values divided by
// 1000 in single precision, texts as received. A number that does not read as one is skipped; a
// text is stored as received, and its readers fall back to their defaults when it is unreadable.

#include <functional>
#include <string>
#include <string_view>

class FIRParserOtherConfig {
 public:
  /// The remote text of a key; empty when the service has none.
  using RemoteValues = std::function<std::string(std::string_view key)>;

  static void parserInGameConfig(const RemoteValues& remote);
};
