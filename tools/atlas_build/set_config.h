#pragma once
// How one art set is rendered, read from the set's optional atlas.json. Every field has a
// default, so most sets need no file at all.

#include <map>
#include <string>

namespace atlas {

inline constexpr float kDefaultScale = 2.0f;  // atlas texels per SVG pixel
inline constexpr int kDefaultPadding = 2;     // empty texels between two sprites
// Edge texels repeated around each sprite: two, so that the half copy of a page keeps one.
inline constexpr int kDefaultExtrude = 2;
inline constexpr int kDefaultPageSize = 2048;
inline constexpr int kLargePageSize = 4096;
// Small pages split a set whose screens show one part at a time (a badge of many), so showing one
// loads a page of a few.
inline constexpr int kSmallestPageSize = 256;

struct SetConfig {
  float scale = kDefaultScale;
  int padding = kDefaultPadding;
  int extrude = kDefaultExtrude;
  int pageSize = kDefaultPageSize;
  std::map<std::string, float> partScale;  // part name -> its own scale, for big backdrops

  float ScaleOf(const std::string& part) const {
    auto found = partScale.find(part);
    return found == partScale.end() ? scale : found->second;
  }
};

/// Reads path into config; a missing file keeps the defaults. Returns an error naming the file
/// and the field, or an empty string.
std::string ReadSetConfig(const std::string& path, SetConfig& config);

}  // namespace atlas
