/*
 * Turns each report into a JSON object and appends it as one line to a local file. The public
 * methods differ only in the fields they add: Line starts the record with its time and kind, and
 * Append writes it. Append also keeps the file within its size bound and remembers in failing_
 * whether the last write went wrong.
 */
#include "host/desktop_analytics.h"

#include <nlohmann/json.hpp>

#include "data/player/sdk_util.h"
#include "engine/base/log.h"
#include "engine/storage/files.h"

namespace host {

namespace {

using Json = nlohmann::ordered_json;

// The ordered JSON type keeps fields in the order they are added, so time and kind lead each line.
Json Line(std::string_view kind) {
  Json line;
  line["time"] = mygame::sdk::SdkUtil::systemCurrentMiliseconds();
  line["kind"] = kind;
  return line;
}

}  // namespace

DesktopAnalytics::DesktopAnalytics(std::filesystem::path file, size_t maxBytes)
    : file_(std::move(file)), maxBytes_(maxBytes) {}

void DesktopAnalytics::Append(const std::string& line) {
  std::error_code code;
  const auto size = std::filesystem::file_size(file_, code);
  // The 1 is the newline. With a bound of 524288, a file of 524200 bytes and a line of 100 make
  // 524301, so the file is set aside first. A file that does not exist yet gives an error code and
  // skips this.
  if (!code && size + line.size() + 1 > maxBytes_) {
    std::filesystem::path older = file_;
    // "events.log" becomes "events.1.log"; the rename replaces the older file of that name.
    older.replace_extension(".1" + file_.extension().string());
    std::filesystem::rename(file_, older, code);
    if (code && !failing_) engine::Log::Warn("cannot set the analytics file aside: {}", code.message());
  }
  const std::string problem = engine::AppendToFile(file_, line + '\n');
  if (!problem.empty() && !failing_) {
    engine::Log::Warn("cannot write the analytics file {}: {}; events are dropped until it can be", file_.string(),
                      problem);
  }
  if (problem.empty() && failing_) engine::Log::Info("the analytics file {} is written again", file_.string());
  // Set last, because the messages above compare this result with the previous one to log only a
  // change.
  failing_ = !problem.empty();
}

void DesktopAnalytics::LogEvent(std::string_view name, const platform::AnalyticsParams& params) {
  Json line = Line("event");
  line["name"] = name;
  if (!params.empty()) {
    Json values = Json::object();
    for (const auto& [key, value] : params) values[key] = platform::TextOf(value);
    line["params"] = std::move(values);
  }
  // Indent -1 keeps the record on one line, with line breaks inside values escaped. The replace
  // handler swaps invalid UTF-8 for a substitute character, where the default would throw.
  Append(line.dump(-1, ' ', false, Json::error_handler_t::replace));
}

void DesktopAnalytics::LogLogin() { Append(Line("login").dump(-1, ' ', false, Json::error_handler_t::replace)); }

void DesktopAnalytics::SetUserProperty(std::string_view name, std::string_view value) {
  Json line = Line("user_property");
  line["name"] = name;
  line["value"] = value;
  Append(line.dump(-1, ' ', false, Json::error_handler_t::replace));
}

void DesktopAnalytics::LogAdRevenue(std::string_view network, int mediationKind, double revenue,
                                    std::string_view currency,
                                    const std::vector<std::pair<std::string, std::string>>& extra) {
  Json line = Line("ad_revenue");
  line["network"] = network;
  line["mediation"] = mediationKind;
  line["revenue"] = revenue;
  line["currency"] = currency;
  Json values = Json::object();
  for (const auto& [key, value] : extra) values[key] = value;
  line["params"] = std::move(values);
  Append(line.dump(-1, ' ', false, Json::error_handler_t::replace));
}

}  // namespace host
