#pragma once
// Lines for the server's analytics log. Each call formats one JSON line and hands it to the debug log
// entry of the platform layer, which writes nothing: the line is neither kept nor sent.

#include <string>
#include <string_view>

class LogEventApi {
 public:
  /// A resource change; returns the line.
  static std::string logResource(int lv, std::string_view flowtype, std::string_view itemtype, int itemid,
                                 std::string_view currency, int amount, int vaB, int vaA, std::string_view des);
};
