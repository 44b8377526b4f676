/*
 * Serves remote configuration values from one JSON document, read from a file or over http(s).
 * Fetch queues its work in `later_` or starts an HTTP request, and both ways end in FinishFetch,
 * which parses the body into `fetched_` and calls the waiting callback. Activate copies `fetched_`
 * to `active_`, the map that GetText reads, so new values stay unseen until then. Update drives
 * both the HTTP client and the queue.
 */
#include "host/desktop_remote_config.h"

#include <nlohmann/json.hpp>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "data/player/sdk_util.h"
#include "engine/base/log.h"
#include "engine/core/json_fields.h"
#include "engine/net/http_client.h"

namespace host {

namespace {

bool IsAddress(const std::string& source) { return source.starts_with("http://") || source.starts_with("https://"); }

}  // namespace

DesktopRemoteConfig::DesktopRemoteConfig(std::string source, bool optional)
    : source_(std::move(source)), optional_(optional) {}

// Defined here, where HttpClient is a complete type, as the unique_ptr to it needs for deletion.
DesktopRemoteConfig::~DesktopRemoteConfig() = default;

void DesktopRemoteConfig::SetBehaviour(Behaviour behaviour, int slowFrames) {
  behaviour_ = behaviour;
  slowFrames_ = slowFrames;
}

void DesktopRemoteConfig::Later(std::function<void()> call, int frames) { later_.Add(std::move(call), frames); }

void DesktopRemoteConfig::CheckDependencies(std::function<void(int status)> done) {
  // Answers kUsable under every behaviour; `done` must be callable, since it is not checked.
  Later([done = std::move(done)] { done(kUsable); });
}

bool DesktopRemoteConfig::ReadDocument(const std::string& text, std::map<std::string, std::string, std::less<>>& values,
                                       std::string& error) {
  // Exactly kMaxBytes still passes. Size and depth are checked before the parser builds any value.
  if (text.size() > kMaxBytes) {
    error = fmt::format("it is larger than {} bytes", kMaxBytes);
    return false;
  }
  if (!engine::JsonNestsAtMost(text)) {
    error = fmt::format("it nests deeper than {} levels", engine::kMostJsonDepth);
    return false;
  }
  // The last argument turns parse exceptions off, so bad text comes back as a discarded value.
  const auto json = nlohmann::ordered_json::parse(text, nullptr, false);
  if (json.is_discarded()) {
    error = "it is not JSON";
    return false;
  }
  if (!json.is_object()) {
    error = "it is not a JSON object of keys";
    return false;
  }
  // Cleared only once the document is accepted, so a refused one leaves the caller's last good
  // values whole.
  values.clear();
  // For example, {"a":true,"b":1.5,"c":null,"d":[1,2]} gives a "1", b "1.5" and d "[1,2]". A null
  // member sets no key, so GetText answers it with an empty text, like an unknown key.
  for (const auto& [key, value] : json.items()) {
    if (value.is_string())
      values[key] = value.get<std::string>();
    else if (value.is_boolean())
      values[key] = value.get<bool>() ? "1" : "0";
    else if (!value.is_null())
      values[key] = value.dump();
  }
  return true;
}

void DesktopRemoteConfig::FinishFetch(bool ok, const std::string& body, const std::string& error) {
  FetchResult result;
  std::string reason = error;
  if (ok && !ReadDocument(body, fetched_, reason)) ok = false;
  if (ok) {
    result.outcome = FetchOutcome::Completed;
    result.status = LastFetch::Success;
    result.fetchTimeMs = mygame::sdk::SdkUtil::systemCurrentMiliseconds();
  } else if (!reason.empty()) {
    engine::Log::Warn("remote configuration {} not used, the values stored before hold: {}", source_, reason);
  }
  // Taken out before the call, so that `done` may start another Fetch without its new callback
  // being wiped afterwards.
  auto done = std::move(fetchDone_);
  fetchDone_ = nullptr;
  if (done) done(result);
}

void DesktopRemoteConfig::Fetch(std::function<void(const FetchResult&)> done) {
  // There is room for one callback: a second Fetch before the answer replaces the first one's.
  fetchDone_ = std::move(done);
  if (behaviour_ == Behaviour::Silent) return;
  if (behaviour_ == Behaviour::Fail) {
    Later([this] { FinishFetch(false, {}, "the service was told to fail"); });
    return;
  }
  const int frames = behaviour_ == Behaviour::Slow ? slowFrames_ : 1;
  if (source_.empty()) {
    Later([this] { FinishFetch(false, {}, {}); }, frames);
    return;
  }
  if (IsAddress(source_)) {
    if (!http_) http_ = std::make_unique<engine::HttpClient>();
    auto request =
        engine::HttpRequest::Get(source_).Timeout(kTimeoutSeconds).MaxResponseBytes(kMaxBytes).MaxRedirects(0);
    http_->Start(std::move(request), [this, frames](const engine::HttpResponse& response) {
      const bool ok = response.ok;
      // The body and error are copied into the queued call, which runs after the response
      // reference has gone.
      Later([this, ok, body = response.body, error = response.error] { FinishFetch(ok, body, error); }, frames);
    });
    return;
  }
  Later(
      [this] {
        // The error_code overloads report trouble without throwing out of the frame's update.
        std::error_code code;
        if (!std::filesystem::is_regular_file(source_, code)) {
          if (!optional_) {
            FinishFetch(false, {}, "there is no such file");
            return;
          }
          // No file of its own is the data folder's usual case: the values it had hold.
          engine::Log::Info("no remote configuration at {}; the values stored before hold", source_);
          FinishFetch(false, {}, {});
          return;
        }
        const auto size = std::filesystem::file_size(source_, code);
        // Checked before reading, so that an oversized file is never loaded into memory.
        if (code || size > kMaxBytes) {
          FinishFetch(false, {}, code ? code.message() : fmt::format("it is larger than {} bytes", kMaxBytes));
          return;
        }
        std::ifstream file(source_, std::ios::binary);
        std::ostringstream text;
        text << file.rdbuf();
        FinishFetch(static_cast<bool>(file), text.str(), file ? std::string() : "it cannot be read");
      },
      frames);
}

void DesktopRemoteConfig::Activate(std::function<void()> done) {
  Later([this, done = std::move(done)] {
    // A copy, not a move: `fetched_` keeps the last good document, so an Activate after a failed
    // fetch sets the same values again.
    active_ = fetched_;
    done();
  });
}

std::string DesktopRemoteConfig::GetText(std::string_view key) const {
  // The map's transparent comparison looks the view up without building a string.
  auto found = active_.find(key);
  return found == active_.end() ? std::string() : found->second;
}

void DesktopRemoteConfig::Update() {
  if (http_) http_->Poll();
  later_.RunDue();
}

}  // namespace host
