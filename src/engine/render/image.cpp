/*
 * Loads picture files into tightly packed RGBA bytes and writes such bytes as PNG, through SDL
 * surfaces freed before returning. On failure the path and the library's message go into error if
 * the caller passed one.
 */
#include "engine/render/image.h"

#include <SDL2/SDL.h>
#include <SDL2/SDL_image.h>

#include <cstring>

namespace engine {

std::optional<Image> Image::Load(const std::string& path, std::string* error) {
  SDL_Surface* loaded = IMG_Load(path.c_str());
  if (!loaded) {
    if (error) *error = path + ": " + IMG_GetError();
    return std::nullopt;
  }
  // RGBA32 is the byte order r, g, b, a whatever the machine's endianness.
  SDL_Surface* rgba = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
  SDL_FreeSurface(loaded);
  if (!rgba) {
    if (error) *error = path + ": " + SDL_GetError();
    return std::nullopt;
  }
  Image image(rgba->w, rgba->h);
  const size_t rowBytes = static_cast<size_t>(rgba->w) * 4;
  // Copies row by row because a surface's pitch may be larger than width * 4, while Image has no
  // padding between rows.
  for (int y = 0; y < rgba->h; ++y) {
    std::memcpy(&image.pixels[static_cast<size_t>(y) * rowBytes],
                static_cast<const std::uint8_t*>(rgba->pixels) + static_cast<ptrdiff_t>(y) * rgba->pitch, rowBytes);
  }
  SDL_FreeSurface(rgba);
  return image;
}

bool Image::SavePng(const std::string& path, std::string* error) const {
  // The surface borrows the pixels without copying or owning them, so freeing it leaves the image
  // intact.
  SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormatFrom(const_cast<std::uint8_t*>(pixels.data()), width, height, 32,
                                                            width * 4, SDL_PIXELFORMAT_RGBA32);
  if (!surface) {
    if (error) *error = path + ": " + SDL_GetError();
    return false;
  }
  const bool saved = IMG_SavePNG(surface, path.c_str()) == 0;
  SDL_FreeSurface(surface);
  if (!saved && error) *error = path + ": " + IMG_GetError();
  return saved;
}

}  // namespace engine
