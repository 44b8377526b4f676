/*
 * Turns analytics values into text and holds the one set of installed services, whose frame update
 * reaches only the remote configuration service.
 */
#include "platform/outside_services.h"

#include <fmt/format.h>

namespace platform {

std::string TextOf(const AnalyticsValue& value) {
  if (const auto* text = std::get_if<std::string>(&value)) return *text;
  if (const auto* whole = std::get_if<int64_t>(&value)) return std::to_string(*whole);
  return fmt::format("{}", std::get<double>(value));
}

OutsideServices& OutsideServices::Installed() {
  static OutsideServices services;
  return services;
}

void OutsideServices::Update() {
  // An empty slot is skipped.
  if (RemoteConfigService* remote = Installed().remoteConfig) remote->Update();
}

}  // namespace platform
