#include "platform/device_service.h"

#include <algorithm>

#include "platform/app_config.h"

namespace platform {

namespace {

DeviceService* installed = nullptr;

// The store's link up to the application id: the one address other than the web's that may open.
constexpr std::string_view kStorePage =
    std::string_view(AppConfig::urlstore).substr(0, std::string_view(AppConfig::urlstore).find("{0}"));

bool IsPlainChar(char c) {
  // A link goes to another program as one argument; these never change its meaning there.
  return c > ' ' && c < 0x7f && c != '"' && c != '\'' && c != '\\' && c != '`' && c != '<' && c != '>';
}

}  // namespace

DeviceService* DeviceService::Installed() { return installed; }
void DeviceService::Install(DeviceService* device) { installed = device; }

bool IsOpenableLink(const std::string& url) {
  if (!std::all_of(url.begin(), url.end(), IsPlainChar)) return false;
  std::string_view link = url;
  if (link.starts_with(kStorePage)) {
    const std::string_view id = link.substr(kStorePage.size());
    return !id.empty() && std::all_of(id.begin(), id.end(), [](char c) {
      return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '.' || c == '_';
    });
  }
  for (std::string_view scheme : {std::string_view("https://"), std::string_view("http://")}) {
    if (link.size() > scheme.size() && link.substr(0, scheme.size()) == scheme) return true;
  }
  return false;
}

}  // namespace platform
