#pragma once
// How a record becomes JSON text and back. A record that is saved in a cache file or sent to the
// server has two members, written in its .cpp with the helpers of json_members.h:
//   std::string ToJsonText() const;          compact JSON, members in the record's order
//   bool FromJsonText(std::string_view);     false for text that is not a JSON object of it;
//                                            members that are missing or of the wrong type keep
//                                            their defaults
// This header stays light so that records can declare them without the JSON library.

#include <concepts>
#include <string>
#include <string_view>

namespace Master::SaveLoad {

template <class M>
concept JsonRecord = std::default_initializable<M> && requires(const M& record, M& target, std::string_view text) {
  { record.ToJsonText() } -> std::convertible_to<std::string>;
  { target.FromJsonText(text) } -> std::same_as<bool>;
};

}  // namespace Master::SaveLoad
