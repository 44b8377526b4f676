#pragma once
// Reading the values of the remote configuration: each key is declared with its range in
// data/config/remote_ranges.h; a value that cannot be used throws RemoteValueError, which ends the
// parse chain and keeps what was stored for it and the values after it.

#include <nlohmann/json.hpp>

#include <cstdint>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "data/config/remote_ranges.h"

namespace platform {

/// A remote value that cannot be used; it ends the parse chain.
class RemoteValueError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

/// The text of a declared key; empty without the remote configuration service.
std::string RemoteText(std::string_view key);
data::config::RemoteNumber NumberOfText(std::string_view key, std::string_view text);
/// A JSON member as a number: a number, or text that reads as one.
data::config::RemoteNumber NumberOf(const nlohmann::ordered_json& value, std::string_view name);
/// The value of `key` checked against its declared range; nullopt when it is refused.
std::optional<int32_t> Checked(std::string_view key, const data::config::RemoteNumber& number);
/// A member of one of the JSON objects of `parent`, checked under the key "parent.member".
std::optional<int32_t> CheckedMember(std::string_view parent, const nlohmann::ordered_json& value,
                                     std::string_view member);
/// The same for a member that the object may lack: nullopt when it does.
std::optional<int32_t> CheckedMemberOf(std::string_view parent, const nlohmann::ordered_json& object,
                                       const char* member);
std::string TextOfMember(const nlohmann::ordered_json& value, std::string_view name);
/// The text of `key` as a JSON object, of bounded depth.
nlohmann::ordered_json ParseObject(std::string_view key, const std::string& text);
/// "us,gb" as {"us", "gb"}.
std::vector<std::string> SplitCodes(const std::string& names);
/// The ad revenue divisor (FIRhelper::AdmobRevenewDivide) only ever takes a value that can divide.
bool SetRevenueDivide(int64_t divide);

}  // namespace platform
