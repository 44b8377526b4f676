#pragma once
// Time stamps that the hub keeps in the clear as decimal text (milliseconds since 1970 UTC).

#include <cstdint>
#include <string_view>

/// The stored time, or `def` when there is none or its text is not a whole number.
int64_t ReadPlainTime(std::string_view key, int64_t def);
void WritePlainTime(std::string_view key, int64_t value);
