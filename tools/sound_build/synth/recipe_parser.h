#pragma once
// Turns recipe JSON into a checked Recipe, or an error that names the file and the field.

#include <optional>
#include <string>
#include <string_view>

#include "synth/recipe.h"

namespace soundbuild {

struct ParseResult {
  std::optional<Recipe> recipe;
  std::string error;  // "FILE: FIELD: what is wrong" when there is no recipe
};

ParseResult ParseRecipe(std::string_view text, const std::string& file);

}  // namespace soundbuild
