#pragma once
// The desktop's analytics and attribution: every event, login, user property and ad revenue report
// becomes one JSON line in a file of the data folder. When the file passes its size bound it
// becomes the one older file (".1" before the extension) and a new one starts, so the two never
// hold much more than twice the bound. Nothing leaves the machine. A file that cannot be written
// costs one warning until it can be again, not one an event.

#include <cstddef>
#include <filesystem>
#include <string>

#include "platform/outside_services.h"

namespace host {

class DesktopAnalytics : public platform::AnalyticsService, public platform::AttributionService {
 public:
  explicit DesktopAnalytics(std::filesystem::path file, size_t maxBytes = kDefaultMaxBytes);

  void LogEvent(std::string_view name, const platform::AnalyticsParams& params) override;
  void LogLogin() override;
  void SetUserProperty(std::string_view name, std::string_view value) override;
  void LogAdRevenue(std::string_view network, int mediationKind, double revenue, std::string_view currency,
                    const std::vector<std::pair<std::string, std::string>>& extra) override;

  static constexpr size_t kDefaultMaxBytes = 512u << 10;
  const std::filesystem::path& File() const { return file_; }

 private:
  void Append(const std::string& line);

  std::filesystem::path file_;
  size_t maxBytes_;
  bool failing_ = false;
};

}  // namespace host
