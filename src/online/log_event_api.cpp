/*
 * Turns game events into compact JSON lines. Each log method builds its object, dumps it, passes
 * the text to logd and then to the listeners of onLine, and returns the same text. Two
 * initialisers at the end plug some of these methods into DataHooks and PlatformHooks, so the data
 * and platform layers can log without calling this class by name. pushMemLog stands apart: it only
 * counts the lines in the queue file.
 */
#include "online/log_event_api.h"

#include <filesystem>
#include <fstream>

#include "data/data_hooks.h"
#include "data/player/sdk_util.h"
#include "engine/base/log.h"
#include "framework/save/json_members.h"
#include "framework/save/persistent_data.h"
#include "platform/adjust_helper.h"
#include "platform/game_helper.h"
#include "platform/platform_hooks.h"

// vaB and vaA are written as valueBefore and valueAfter exactly as given; nothing here checks that
// they differ by amount, so the caller must keep the three consistent.
std::string LogEventApi::logResource(int lv, std::string_view flowtype, std::string_view itemtype, int itemid,
                                     std::string_view currency, int amount, int vaB, int vaA, std::string_view des) {
  Master::SaveLoad::Json line = {{"level", lv},        {"flowType", flowtype}, {"itemType", itemtype},
                                 {"itemId", itemid},   {"currency", currency}, {"amount", amount},
                                 {"valueBefore", vaB}, {"valueAfter", vaA},    {"dictionaryDetail", des}};
  std::string text = Master::SaveLoad::DumpCompact(line);
  mygame::sdk::SdkUtil::logd(text);
  LogEventApi::onLine.Emit(text);
  return text;
}

namespace {

// The line carries these names, not the enum's numbers, so renaming one changes the logged data.
// The empty string covers a value cast from outside the enum.
const char* DifName(TypeDif dif) {
  switch (dif) {
    case TypeDif::Easy: return "Easy";
    case TypeDif::Normal: return "Normal";
    case TypeDif::Hard: return "Hard";
  }
  return "";
}

// As with DifName, the text is part of the logged format, and an unknown value gives an empty
// string.
const char* StatusName(LevelPassStatus status) {
  switch (status) {
    case LevelPassStatus::Play: return "Play";
    case LevelPassStatus::Win: return "Win";
    case LevelPassStatus::Lose: return "Lose";
    case LevelPassStatus::PlayAgain: return "PlayAgain";
  }
  return "";
}

}  // namespace

std::string LogEventApi::logLevel(int level, std::string_view mode, TypeDif dif, LevelPassStatus status,
                                  std::string_view where) {
  Master::SaveLoad::Json line = {
      {"level", level}, {"mode", mode}, {"difficulty", DifName(dif)}, {"status", StatusName(status)}, {"where", where}};
  std::string text = Master::SaveLoad::DumpCompact(line);
  mygame::sdk::SdkUtil::logd(text);
  onLine.Emit(text);
  return text;
}

// One clock reading serves as both start and end, so the line marks a moment and its duration is
// 0.
std::string LogEventApi::logSessionMode(int level, std::string_view mode) {
  const int64_t now = mygame::sdk::SdkUtil::systemCurrentMiliseconds();
  Master::SaveLoad::Json line = {{"level", level}, {"mode", mode}, {"start", now}, {"end", now}, {"duration", 0}};
  std::string text = Master::SaveLoad::DumpCompact(line);
  mygame::sdk::SdkUtil::logd(text);
  onLine.Emit(text);
  return text;
}

std::string LogEventApi::logLogin() {
  // The country is read at the time of the call, so countryCode has to be filled in before the
  // login is logged.
  Master::SaveLoad::Json line = {{"country", GameHelper::Instance().countryCode}};
  std::string text = Master::SaveLoad::DumpCompact(line);
  mygame::sdk::SdkUtil::logd(text);
  onLine.Emit(text);
  return text;
}

std::string LogEventApi::logInApp(std::string_view productId, std::string_view transactionId, std::string_view price,
                                  std::string_view where) {
  Master::SaveLoad::Json line = {
      {"product", productId}, {"transaction", transactionId}, {"price", price}, {"where", where}};
  std::string text = Master::SaveLoad::DumpCompact(line);
  mygame::sdk::SdkUtil::logd(text);
  onLine.Emit(text);
  return text;
}

int LogEventApi::pushMemLog() {
  const std::filesystem::path file = Master::SaveLoad::PersistentData::File(kQueueFile);
  std::error_code code;
  // The error_code overload keeps a file system error from throwing; a missing file, a directory
  // or an error all count as nothing waiting.
  if (!std::filesystem::is_regular_file(file, code)) return 0;
  std::ifstream in(file);
  int waiting = 0;
  // Empty lines are not counted: a file with "a", a blank line and "b" gives 2.
  for (std::string line; std::getline(in, line);) waiting += line.empty() ? 0 : 1;
  if (waiting > 0) engine::Log::Info("{} log lines wait for a log server; sending is off", waiting);
  return waiting;
}

namespace {

// A moved resource counter goes to attribution first, then to the analytics log.
const bool kFillsDataHooks = [] {
  // Filled during static initialisation, so the hook depends on this object file being linked in.
  DataHooks::Installed().logResource = [](int level, bool spend, const std::string& name, int value, int before,
                                          int after, const std::string& des) {
    AdjustHelper::LogEvent(spend ? AdjustEventName::ResSpend : AdjustEventName::ResGet,
                           {{"gold", std::to_string(value)}, {"des", des}});
    // The name serves as both item type and currency, with item id 1. Spending 50 "gold" from 200
    // logs flowType "sink", amount 50, valueBefore 200 and valueAfter 150.
    LogEventApi::logResource(level, spend ? "sink" : "source", name, 1, name, value, before, after, des);
  };
  return true;
}();

// The start-up's log lines: the login line and the upload of the lines kept on disk.
const bool kFillsPlatformHooks = [] {
  PlatformHooks::Installed().logLogin = [] { LogEventApi::logLogin(); };
  PlatformHooks::Installed().pushMemLog = [] { LogEventApi::pushMemLog(); };
  return true;
}();

}  // namespace
