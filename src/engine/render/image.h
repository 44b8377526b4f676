#pragma once
// A picture in memory: straight-alpha RGBA bytes, rows from the top. Screenshots, window icons
// and generated textures pass through it, and tests read PNG files back with it.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/color.h"

namespace engine {

struct Image {
  int width = 0;
  int height = 0;
  std::vector<std::uint8_t> pixels;  // width * height * 4 bytes: r, g, b, a

  Image() = default;
  Image(int w, int h) : width(w), height(h), pixels(static_cast<size_t>(w) * static_cast<size_t>(h) * 4, 0) {}

  /// The pixel at (x, y), x from the left, y from the top.
  Color At(int x, int y) const {
    const size_t offset = (static_cast<size_t>(y) * static_cast<size_t>(width) + static_cast<size_t>(x)) * 4;
    return Color::FromBytes(pixels[offset], pixels[offset + 1], pixels[offset + 2], pixels[offset + 3]);
  }

  /// Reads a PNG (or any format the image library knows); empty with a reason in error.
  static std::optional<Image> Load(const std::string& path, std::string* error = nullptr);
  /// Writes a PNG; false with a reason in error.
  bool SavePng(const std::string& path, std::string* error = nullptr) const;
};

}  // namespace engine
