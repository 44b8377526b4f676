/*
 * Answers the game's device requests with what a Linux desktop can offer: locale, a kept id, free
 * memory and links. Requests with a callback never answer within the call; they go through Later
 * into a queue that Update runs. The behaviour set by SetBehaviour steers the answers: Fail gives
 * empty values, Silent drops the callbacks, and Slow stretches their delay. Update therefore has
 * to be called each frame for callbacks to arrive.
 */
#include "host/desktop_device.h"

#include <fmt/format.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <random>
#include <thread>

#include "engine/base/log.h"
#include "engine/storage/files.h"

extern char** environ;

namespace host {

namespace {

std::string Lower(std::string text) {
  // Only ASCII letters change, so the result does not depend on the C locale of the process.
  for (char& c : text) c = static_cast<char>(c >= 'A' && c <= 'Z' ? c - 'A' + 'a' : c);
  return text;
}

std::string LocaleName() {
  // The order is that of POSIX for messages: LC_ALL overrides LC_MESSAGES, which overrides LANG. A
  // variable set to an empty string counts as unset.
  for (const char* name : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
    const char* value = std::getenv(name);
    if (value && *value) return value;
  }
  return {};
}

void OpenInBrowser(const std::string& url) {
  // The link is one argument of the opener; no shell ever reads it.
  std::string opener = "xdg-open";
  std::string link = url;
  char* argv[] = {opener.data(), link.data(), nullptr};
  pid_t child = 0;
  if (posix_spawnp(&child, opener.c_str(), nullptr, nullptr, argv, environ) != 0) {
    engine::Log::Warn("cannot start the system's browser");
    return;
  }
  // A finished child stays a zombie until it is waited for; the detached thread does that without
  // holding up the game while the opener runs.
  std::thread([child] { waitpid(child, nullptr, 0); }).detach();
}

// An id is 128 random bits in hexadecimal, like a phone's: four draws of 32 bits.
constexpr size_t kIdDigits = 32;
constexpr int kBytesPerMb = 1024 * 1024;
constexpr int kKbPerMb = 1024;

bool IsDeviceId(const std::string& text) {
  // Uppercase digits are refused as well, since NewDeviceId writes lowercase ones.
  return text.size() == kIdDigits &&
         std::all_of(text.begin(), text.end(), [](char c) { return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f'); });
}

std::string NewDeviceId() {
  std::random_device entropy;
  // The zero padding makes each draw exactly eight digits, so four draws end at 32. Without it a
  // small number would give fewer digits, and the length could miss what IsDeviceId requires.
  std::string id;
  while (id.size() < kIdDigits) id += fmt::format("{:08x}", entropy());
  return id;
}

/// The memory that the system could give a program now without swapping, in MB; -1 when unknown.
int AvailableMemoryMb() {
  std::ifstream info("/proc/meminfo");
  std::string name;
  long long kb = 0;
  std::string unit;
  while (info >> name >> kb >> unit) {
    // The kernel states the value in kB: 8192000 becomes 8000 MB.
    if (name == "MemAvailable:") return static_cast<int>(kb / kKbPerMb);
  }
  // An older kernel tells only the memory that nothing uses at all.
  const long pages = sysconf(_SC_AVPHYS_PAGES);
  const long pageSize = sysconf(_SC_PAGE_SIZE);
  if (pages <= 0 || pageSize <= 0) return -1;
  // Widened before multiplying, so that the byte count does not overflow where long has 32 bits.
  return static_cast<int>(static_cast<long long>(pages) * pageSize / kBytesPerMb);
}

}  // namespace

DesktopDevice::DesktopDevice(const std::string& locale, std::filesystem::path dataFolder)
    : dataFolder_(std::move(dataFolder)) {
  ReadLocale(locale.empty() ? LocaleName() : locale, language_, country_);
}

std::string DesktopDevice::DeviceId() {
  if (behaviour_ == Behaviour::Fail) return {};
  // The id is settled on the first request and then served from memory, so the file is read at
  // most once in a run that finds or makes an id.
  if (!deviceId_.empty()) return deviceId_;
  // An empty path stands for "no data folder" and skips both the reading and the writing below.
  const std::filesystem::path file = dataFolder_.empty() ? std::filesystem::path() : dataFolder_ / kDeviceIdFile;
  if (!file.empty()) {
    std::string kept = engine::ReadFile(file).value_or("");
    while (!kept.empty() && (kept.back() == '\n' || kept.back() == '\r')) kept.pop_back();
    // A missing file reads as an empty string and fails this test like a damaged one; either way a
    // new id is made and written over it.
    if (IsDeviceId(kept)) return deviceId_ = kept;
  }
  deviceId_ = NewDeviceId();
  if (!file.empty() && !engine::WriteFileAtomic(file, deviceId_ + "\n"))
    engine::Log::Warn("the device id could not be kept; the next start makes a new one");
  return deviceId_;
}

void DesktopDevice::ReadLocale(const std::string& locale, std::string& language, std::string& country) {
  language.clear();
  country.clear();
  if (locale.empty() || locale == "C" || locale == "POSIX" || locale.starts_with("C.")) return;
  const size_t end = locale.find_first_of(".@");
  // "vi_VN.UTF-8" is cut at the dot to "vi_VN" and split at the underscore into "vi" and "vn". A
  // plain "en" has no underscore, so it is the language as a whole and the country stays empty.
  const std::string name = locale.substr(0, end);
  const size_t bar = name.find('_');
  language = Lower(name.substr(0, bar));
  if (bar != std::string::npos) country = Lower(name.substr(bar + 1));
}

void DesktopDevice::SetBehaviour(Behaviour behaviour, int slowFrames) {
  behaviour_ = behaviour;
  slowFrames_ = slowFrames;
}

void DesktopDevice::Later(std::function<void()> call, int frames) {
  // A silent device drops the call instead of queueing it, so a later change of behaviour does not
  // bring it back.
  if (behaviour_ == Behaviour::Silent) return;
  // Slow replaces the caller's delay instead of adding to it.
  later_.Add(std::move(call), behaviour_ == Behaviour::Slow ? slowFrames_ : frames);
}

std::optional<std::string> DesktopDevice::LanguageCode() {
  if (behaviour_ == Behaviour::Fail) return std::nullopt;
  return language_;
}

void DesktopDevice::RequestCountryCode(std::function<void(const std::string& code)> done) {
  // The answer is fixed when the request is made; changing the behaviour while it waits does not
  // alter it.
  const std::string code = behaviour_ == Behaviour::Fail ? std::string() : country_;
  Later([done = std::move(done), code] { done(code); });
}

void DesktopDevice::RequestAdvertisingId(std::function<void(const std::string& id)> done) {
  const std::string id = behaviour_ == Behaviour::Fail ? std::string() : std::string(kLimitedAdvertisingId);
  Later([done = std::move(done), id] { done(id); });
}

void DesktopDevice::SetupNotifications(const std::string&, const std::string&) {}

void DesktopDevice::ScheduleNotifications(const std::string& list) {
  notifications_ = list;
  engine::Log::Info("local reminders handed over; a desktop keeps them without showing them");
}

void DesktopDevice::Vibrate(int, int) {}

void DesktopDevice::OpenLink(const std::string& url) {
  // The handler comes before the behaviour check, so tests receive links in every mode, while the
  // browser opens only in Normal.
  if (linkHandler) {
    linkHandler(url);
    return;
  }
  if (behaviour_ != Behaviour::Normal) return;
  OpenInBrowser(url);
}

bool DesktopDevice::RequestReview() {
  engine::Log::Info("a desktop has no store to review the game in");
  return false;
}

int DesktopDevice::FreeMemoryMb() { return behaviour_ == Behaviour::Fail ? -1 : AvailableMemoryMb(); }

void DesktopDevice::ShowConsent(bool, std::function<void(const std::string& text)> shown,
                                std::function<void(const std::string& text)> result) {
  // Nothing is asked of the player: the form is "shown", then answered, a frame apart.
  Later([this, shown = std::move(shown), result = std::move(result)] {
    shown("");
    // The second delay starts only when the first has run, which keeps "shown" ahead of the
    // result. In Slow with 600 frames the result thus takes two waits of 600. The behaviour is
    // read again when the answer is given, so a switch to Fail in between yields an empty text.
    Later([this, result] { result(behaviour_ == Behaviour::Fail ? std::string() : std::string(kConsentText)); });
  });
}

void DesktopDevice::ConfigAppOpenAd(int typeShow, int, int, int, const std::string&) { openAdType = typeShow; }

void DesktopDevice::ShowAppOpenAd(bool isShowFirst) {
  ++openAdShowRequests;
  engine::Log::Info("no app-open ad of the device to show{}", isShowFirst ? " at the first open" : "");
}

void DesktopDevice::Update() { later_.RunDue(); }

}  // namespace host
