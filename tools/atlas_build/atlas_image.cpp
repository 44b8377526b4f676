/*
 * Works on images of four bytes per texel in memory, with colour kept separate from alpha, and
 * saves them as PNG. Colour is filled in under transparent texels, edges are padded outwards, and
 * rectangles are copied or halved without alpha blending. Only the bleed and the copy change an
 * image they are given; the padding and halving return a new one.
 */
#include "atlas_image.h"

#include <SDL2/SDL.h>
#include <SDL2/SDL_image.h>

#include <algorithm>
#include <cstring>

namespace atlas {

// Each pass grows the colour by one texel, diagonals included, and alpha stays 0, so the image
// looks the same while filtering at its edges finds a fitting colour.
void BleedColour(RgbaImage& image, int passes) {
  const int w = image.width;
  const int h = image.height;
  // A texel counts as coloured once it is visible or has been given a colour by an earlier pass.
  std::vector<std::uint8_t> coloured(static_cast<size_t>(w) * static_cast<size_t>(h), 0);
  for (int y = 0; y < h; ++y) {
    for (int x = 0; x < w; ++x) coloured[static_cast<size_t>(y * w + x)] = image.At(x, y)[3] > 0 ? 1 : 0;
  }
  for (int pass = 0; pass < passes; ++pass) {
    // Marks go into a copy, so a texel filled in this pass feeds its neighbours only from the next
    // one and the scan order does not matter.
    std::vector<std::uint8_t> next = coloured;
    bool changed = false;
    for (int y = 0; y < h; ++y) {
      for (int x = 0; x < w; ++x) {
        if (coloured[static_cast<size_t>(y * w + x)]) continue;
        int sum[3] = {0, 0, 0};
        int count = 0;
        for (int dy = -1; dy <= 1; ++dy) {
          for (int dx = -1; dx <= 1; ++dx) {
            const int nx = x + dx;
            const int ny = y + dy;
            if (nx < 0 || ny < 0 || nx >= w || ny >= h || !coloured[static_cast<size_t>(ny * w + nx)]) continue;
            const std::uint8_t* neighbour = image.At(nx, ny);
            for (int c = 0; c < 3; ++c) sum[c] += neighbour[c];
            ++count;
          }
        }
        if (count == 0) continue;
        std::uint8_t* texel = image.At(x, y);
        for (int c = 0; c < 3; ++c) texel[c] = static_cast<std::uint8_t>(sum[c] / count);
        next[static_cast<size_t>(y * w + x)] = 1;
        changed = true;
      }
    }
    coloured = std::move(next);
    // Nothing left to fill, or no colour at all to spread from.
    if (!changed) break;
  }
}

bool FullyOpaque(const RgbaImage& image) {
  if (image.width <= 0 || image.height <= 0) return false;
  for (size_t i = 3; i < image.pixels.size(); i += 4) {
    if (image.pixels[i] != 255) return false;
  }
  return true;
}

// With width 4 and extrude 2, output columns 0 to 7 read source columns 0, 0, 0, 1, 2, 3, 3, 3.
// The source needs at least one texel, or the clamp range is inverted.
RgbaImage Extrude(const RgbaImage& image, int extrude) {
  RgbaImage out(image.width + 2 * extrude, image.height + 2 * extrude);
  for (int y = 0; y < out.height; ++y) {
    const int sy = std::clamp(y - extrude, 0, image.height - 1);
    for (int x = 0; x < out.width; ++x) {
      const int sx = std::clamp(x - extrude, 0, image.width - 1);
      std::memcpy(out.At(x, y), image.At(sx, sy), 4);
    }
  }
  return out;
}

// Overwrites alpha too and does not clip: the caller keeps the whole source rectangle inside the
// target.
void Blit(const RgbaImage& source, RgbaImage& target, int x, int y) {
  for (int row = 0; row < source.height; ++row) {
    std::memcpy(target.At(x, y + row), source.At(0, row), static_cast<size_t>(source.width) * 4);
  }
}

// Odd sizes round up: width 5 gives 3, the last column reading column 4 twice.
RgbaImage HalfSize(const RgbaImage& image) {
  RgbaImage out((image.width + 1) / 2, (image.height + 1) / 2);
  for (int y = 0; y < out.height; ++y) {
    for (int x = 0; x < out.width; ++x) {
      int weighted[3] = {0, 0, 0};
      int plain[3] = {0, 0, 0};
      int alpha = 0;
      int count = 0;
      for (int dy = 0; dy < 2; ++dy) {
        for (int dx = 0; dx < 2; ++dx) {
          const std::uint8_t* texel =
              image.At(std::min(2 * x + dx, image.width - 1), std::min(2 * y + dy, image.height - 1));
          for (int c = 0; c < 3; ++c) {
            // Weighting by alpha keeps hidden colour out: one opaque texel of red 200 among three
            // transparent ones gives red 200, alpha 64.
            weighted[c] += texel[c] * texel[3];
            plain[c] += texel[c];
          }
          alpha += texel[3];
          ++count;
        }
      }
      std::uint8_t* target = out.At(x, y);
      for (int c = 0; c < 3; ++c) {
        // A wholly transparent block takes the plain mean, so bled colour survives halving.
        target[c] =
            static_cast<std::uint8_t>(alpha > 0 ? (weighted[c] + alpha / 2) / alpha : (plain[c] + count / 2) / count);
      }
      target[3] = static_cast<std::uint8_t>((alpha + count / 2) / count);
    }
  }
  return out;
}

// Returns an empty string on success, else the path and the library's message. The surface borrows
// the image's pixels, so freeing it leaves them alone.
std::string WritePng(const RgbaImage& image, const std::string& path) {
  // RGBA32 names the byte order r, g, b, a on every machine.
  SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormatFrom(const_cast<std::uint8_t*>(image.pixels.data()), image.width,
                                                            image.height, 32, image.width * 4, SDL_PIXELFORMAT_RGBA32);
  if (!surface) return path + ": " + SDL_GetError();
  const int result = IMG_SavePNG(surface, path.c_str());
  SDL_FreeSurface(surface);
  if (result != 0) return path + ": " + IMG_GetError();
  return {};
}

}  // namespace atlas
