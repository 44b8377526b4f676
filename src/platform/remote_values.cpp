#include "platform/remote_values.h"

#include <limits>

#include "engine/base/log.h"
#include "engine/core/json_fields.h"
#include "platform/fir_helper.h"
#include "platform/outside_services.h"

namespace platform {

using Json = nlohmann::ordered_json;
using data::config::RemoteNumber;

std::string RemoteText(std::string_view key) {
  data::config::RangeOf(key);  // every key, texts too, is declared in the table
  RemoteConfigService* remote = OutsideServices::Installed().remoteConfig;
  return remote ? remote->GetText(key) : std::string();
}

RemoteNumber NumberOfText(std::string_view key, std::string_view text) {
  std::optional<RemoteNumber> number = data::config::ParseRemoteNumber(text);
  if (!number) throw RemoteValueError(fmt::format("{} is not a number: \"{}\"", key, text));
  return *number;
}

/// A JSON member as a number: a number, or text that reads as one.
RemoteNumber NumberOf(const Json& value, std::string_view name) {
  if (value.is_number_unsigned()) {
    const auto wide = value.get<uint64_t>();
    if (wide > static_cast<uint64_t>(std::numeric_limits<int64_t>::max()))
      return RemoteNumber::Real(static_cast<double>(wide));
    return RemoteNumber::Whole(static_cast<int64_t>(wide));
  }
  if (value.is_number_integer()) return RemoteNumber::Whole(value.get<int64_t>());
  if (value.is_number_float()) return RemoteNumber::Real(value.get<double>());
  if (value.is_string()) return NumberOfText(name, value.get<std::string>());
  throw RemoteValueError(fmt::format("{} is not a number", name));
}

/// The value of `key` checked against its declared range; nullopt when it is refused. Every range
/// of the table lies inside 32 bits.
std::optional<int32_t> Checked(std::string_view key, const RemoteNumber& number) {
  const std::optional<int64_t> value = data::config::CheckedValue(key, number);
  if (!value) return std::nullopt;
  return static_cast<int32_t>(*value);
}

/// A member of one of the JSON objects of `parent`, checked under the key "parent.member".
std::optional<int32_t> CheckedMember(std::string_view parent, const Json& value, std::string_view member) {
  return Checked(fmt::format("{}.{}", parent, member), NumberOf(value, member));
}
/// The same for a member that the object may lack: nullopt when it does.
std::optional<int32_t> CheckedMemberOf(std::string_view parent, const Json& object, const char* member) {
  auto found = object.find(member);
  return found == object.end() ? std::nullopt : CheckedMember(parent, *found, member);
}

std::string TextOfMember(const Json& value, std::string_view name) {
  if (!value.is_string()) throw RemoteValueError(fmt::format("{} is not a text", name));
  return value.get<std::string>();
}

Json ParseObject(std::string_view key, const std::string& text) {
  if (!engine::JsonNestsAtMost(text)) throw RemoteValueError(fmt::format("{} nests too deep", key));
  Json json = Json::parse(text);
  if (!json.is_object()) throw RemoteValueError(fmt::format("{} is not a JSON object", key));
  return json;
}

std::vector<std::string> SplitCodes(const std::string& names) {
  std::vector<std::string> codes;
  size_t begin = 0;
  while (true) {
    const size_t comma = names.find(',', begin);
    codes.push_back(names.substr(begin, comma == std::string::npos ? std::string::npos : comma - begin));
    if (comma == std::string::npos) return codes;
    begin = comma + 1;
  }
}

/// The revenue divisor only ever takes a value that can divide.
bool SetRevenueDivide(int64_t divide) {
  if (divide < 1) {
    engine::Log::Warn("ignored an ad revenue divisor of {}", divide);
    return false;
  }
  FIRhelper::AdmobRevenewDivide = divide;
  return true;
}

}  // namespace platform
