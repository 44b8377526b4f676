#pragma once
// Reads the parts that effects and instruments share: curves, envelopes, filters, effects and layers.

#include <optional>
#include <string>
#include <vector>

#include "synth/json_reader.h"
#include "synth/recipe.h"

namespace soundbuild {

/// What the surrounding recipe lets a part use.
struct ParseContext {
  bool music = false;
  float tempo = 120.0f;  // for lengths in beats
};

/// What a curve's values are: frequencies also take note names and ease exponentially by default.
enum class CurveUnit { Hertz, Plain };

Curve ParseCurve(const Json& value, const std::string& path, CurveUnit unit, float min, float max);
Adsr ParseAdsr(const Json& value, const std::string& path);
FilterParams ParseFilter(ObjectReader& reader, bool allowEnvelope);
std::vector<EffectParams> ParseEffects(const Json& value, const std::string& path, const ParseContext& context);
LayerParams ParseLayer(const Json& value, const std::string& path, const ParseContext& context);

}  // namespace soundbuild
