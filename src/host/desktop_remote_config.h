#pragma once
// The desktop's remote configuration: one JSON object read from a file or fetched from an http(s)
// address that the user gave. Each member is one remote key; a text member is the key's text, a
// number or flag its decimal text, and an object or list the JSON text of it. Nothing leaves the
// machine unless an address is configured.
//
// Answers come on a later frame (Update), never inside the call. A source that is missing, slow,
// too large, not JSON or not an object fails the fetch with one log line, so the game keeps the
// values of the last good configuration. Tests can make it fail, stay silent or answer late.

#include <cstddef>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "host/later_frames.h"
#include "platform/outside_services.h"

namespace engine {
class HttpClient;
}

namespace host {

class DesktopRemoteConfig : public platform::RemoteConfigService {
 public:
  /// How the service answers; anything but Normal is for tests.
  enum class Behaviour { Normal, Fail, Silent, Slow };

  /// `source` is a file path or an http(s) address; empty means none: the fetch fails quietly and
  /// the game plays with its built-in values. An `optional` file (the data folder's own) may be
  /// missing without a warning; a source that the player named may not.
  explicit DesktopRemoteConfig(std::string source, bool optional = false);
  ~DesktopRemoteConfig() override;

  void SetBehaviour(Behaviour behaviour, int slowFrames = kDefaultSlowFrames);

  void CheckDependencies(std::function<void(int status)> done) override;
  void Fetch(std::function<void(const FetchResult&)> done) override;
  void Activate(std::function<void()> done) override;
  std::string GetText(std::string_view key) const override;
  void Update() override;

  /// Reads one configuration document into key texts; false with the reason for a bad one.
  static bool ReadDocument(const std::string& text, std::map<std::string, std::string, std::less<>>& values,
                           std::string& error);

  /// A larger document is refused.
  static constexpr size_t kMaxBytes = 1u << 20;
  /// An address that has not answered in this many seconds fails the fetch.
  static constexpr float kTimeoutSeconds = 5.0f;
  static constexpr int kDefaultSlowFrames = 600;

 private:
  void Later(std::function<void()> call, int frames = 1);
  void FinishFetch(bool ok, const std::string& body, const std::string& error);

  std::string source_;
  bool optional_ = false;
  Behaviour behaviour_ = Behaviour::Normal;
  int slowFrames_ = kDefaultSlowFrames;
  LaterFrames later_;
  std::unique_ptr<engine::HttpClient> http_;
  std::function<void(const FetchResult&)> fetchDone_;
  std::map<std::string, std::string, std::less<>> fetched_;
  std::map<std::string, std::string, std::less<>> active_;
};

}  // namespace host
