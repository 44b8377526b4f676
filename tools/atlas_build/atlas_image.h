#pragma once
// A plain straight-alpha RGBA picture (rows top down) and the edge treatment that keeps a sprite
// from bleeding when the renderer filters it linearly.

#include <cstdint>
#include <string>
#include <vector>

namespace atlas {

struct RgbaImage {
  int width = 0;
  int height = 0;
  std::vector<std::uint8_t> pixels;  // 4 bytes a texel: r, g, b, a (not premultiplied)

  RgbaImage() = default;
  RgbaImage(int w, int h) : width(w), height(h), pixels(static_cast<size_t>(w) * static_cast<size_t>(h) * 4, 0) {}

  std::uint8_t* At(int x, int y) {
    return &pixels[(static_cast<size_t>(y) * static_cast<size_t>(width) + static_cast<size_t>(x)) * 4];
  }
  const std::uint8_t* At(int x, int y) const {
    return &pixels[(static_cast<size_t>(y) * static_cast<size_t>(width) + static_cast<size_t>(x)) * 4];
  }
};

/// Gives fully transparent texels the average colour of their coloured neighbours, a few texels
/// deep. Linear filtering mixes a visible texel with its transparent neighbour; with the
/// neighbour's colour left black that mix shows as a dark fringe under straight-alpha blending.
void BleedColour(RgbaImage& image, int passes);

/// Whether every texel is fully opaque.
bool FullyOpaque(const RgbaImage& image);

/// Copies image into a new one that is `extrude` texels larger on every side, repeating the
/// border texels outward, so a sprite sampled at its very edge finds its own colour.
RgbaImage Extrude(const RgbaImage& image, int extrude);

/// Copies source into target with its top-left at (x, y).
void Blit(const RgbaImage& source, RgbaImage& target, int x, int y);

/// The picture at half its width and height (odd sides round up), each texel the average of the
/// two-by-two block it covers, weighted by alpha so that transparent texels add no colour. A block
/// that is wholly transparent keeps the average of its bled colours.
RgbaImage HalfSize(const RgbaImage& image);

/// Writes a PNG; returns an error text or an empty string.
std::string WritePng(const RgbaImage& image, const std::string& path);

}  // namespace atlas
