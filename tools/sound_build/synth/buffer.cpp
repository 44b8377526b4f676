/*
 * Finds the loudest absolute sample over all channels; a buffer without samples gives 0.
 */
#include "synth/buffer.h"

#include <algorithm>
#include <cmath>

namespace soundbuild {

float Buffer::Peak() const {
  float peak = 0.0f;
  for (const std::vector<float>& channel : channels)
    for (float sample : channel) peak = std::max(peak, std::fabs(sample));
  return peak;
}

}  // namespace soundbuild
