#pragma once
// The last parser of remote configuration: it copies the balancing values and feature switches into
// ConfigStats, whose setters store them, and is their only writer apart from ConfigStats' defaults.
// Keys are applied in a fixed order, each only when its text is not empty. Every number is checked
// against its key's row in data/config/remote_ranges.cpp (clamped, or refused so that the stored
// value stays, with one warning naming the key); a flag is true exactly when the number is 1; a
// per-mille value is the number divided by 1000 in single precision; a text is taken as it is.
//
// Text that does not read as a number, or a promotion list that is not a JSON list of promotion
// records, throws: the remote configuration chain ends there, and the keys applied before it keep
// their new values.

#include <functional>
#include <stdexcept>
#include <string>
#include <string_view>

class FIRParserOtherConfig {
 public:
  /// The remote text of a key; empty when the service has none.
  using RemoteValues = std::function<std::string(std::string_view key)>;

  /// A remote value that cannot be used.
  class BadValue : public std::runtime_error {
   public:
    using std::runtime_error::runtime_error;
  };

  /// Reads the installed remote configuration service.
  static void parserInGameConfig();
  static void parserInGameConfig(const RemoteValues& remote);
};
