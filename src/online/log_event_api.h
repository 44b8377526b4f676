#pragma once
// Lines for the server's analytics log. Each call formats one JSON line and hands it to the debug log
// entry of the platform layer, which writes nothing: the line is neither kept nor sent. Sending is
// off in this build, so nothing is queued for the log server either; the queue file is only read.

#include <string>
#include <string_view>

#include "engine/core/signal.h"

enum class TypeDif { Easy = 0, Normal = 1, Hard = 2 };
enum class LevelPassStatus { Play = 0, Win = 1, Lose = 2, PlayAgain = 3 };

class LogEventApi {
 public:
  /// A resource change; returns the line.
  static std::string logResource(int lv, std::string_view flowtype, std::string_view itemtype, int itemid,
                                 std::string_view currency, int amount, int vaB, int vaA, std::string_view des);
  /// A level result; returns the line.
  static std::string logLevel(int level, std::string_view mode, TypeDif dif, LevelPassStatus status,
                              std::string_view where);
  /// A play session of a mode; returns the line.
  static std::string logSessionMode(int level, std::string_view mode);
  /// The login of a session, with the device's country; returns the line.
  static std::string logLogin();
  /// A completed purchase: the store's product id and order, the price as shown and the buying
  /// screen's where tag; returns the line.
  static std::string logInApp(std::string_view productId, std::string_view transactionId, std::string_view price,
                              std::string_view where);
  /// Posts the queued lines of the queue file to the log server; answers how many wait. With
  /// sending off none is ever queued, and an old queue file is left as it is.
  static int pushMemLog();
  static constexpr const char* kQueueFile = "log.dat";
  /// Every line as it is formatted, for tools and tests.
  static inline engine::Signal<std::string> onLine;
};
