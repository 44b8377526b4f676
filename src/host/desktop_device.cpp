#include "host/desktop_device.h"

#include <spawn.h>
#include <sys/wait.h>

#include <cstdlib>
#include <thread>

#include "engine/base/log.h"

extern char** environ;

namespace host {

namespace {

std::string Lower(std::string text) {
  for (char& c : text) c = static_cast<char>(c >= 'A' && c <= 'Z' ? c - 'A' + 'a' : c);
  return text;
}

std::string LocaleName() {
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
  std::thread([child] { waitpid(child, nullptr, 0); }).detach();
}

}  // namespace

DesktopDevice::DesktopDevice(const std::string& locale) {
  ReadLocale(locale.empty() ? LocaleName() : locale, language_, country_);
}

void DesktopDevice::ReadLocale(const std::string& locale, std::string& language, std::string& country) {
  language.clear();
  country.clear();
  if (locale.empty() || locale == "C" || locale == "POSIX" || locale.starts_with("C.")) return;
  const size_t end = locale.find_first_of(".@");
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
  if (behaviour_ == Behaviour::Silent) return;
  later_.Add(std::move(call), behaviour_ == Behaviour::Slow ? slowFrames_ : frames);
}

std::string DesktopDevice::LanguageCode() { return behaviour_ == Behaviour::Fail ? std::string() : language_; }

void DesktopDevice::RequestCountryCode(std::function<void(const std::string& code)> done) {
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
  if (linkHandler) {
    linkHandler(url);
    return;
  }
  if (behaviour_ != Behaviour::Normal) return;
  OpenInBrowser(url);
}

void DesktopDevice::ShowConsent(std::function<void(int stage, const std::string& text)> answer) {
  Later([this, answer = std::move(answer)] {
    answer(0, "");
    Later([this, answer] { answer(1, behaviour_ == Behaviour::Fail ? std::string() : std::string(kConsentText)); });
  });
}

void DesktopDevice::ConfigAppOpenAd(int typeShow, int, int, int, const std::string&) { openAdType = typeShow; }

void DesktopDevice::ShowAppOpenAd(bool isShowFirst) {
  ++openAdShowRequests;
  engine::Log::Info("no app-open ad of the device to show{}", isShowFirst ? " at the first open" : "");
}

void DesktopDevice::Update() { later_.RunDue(); }

}  // namespace host
