#pragma once
// Draws a frame: the world pass through the camera, then the screen pass for the interface, each
// batched by a DrawList into as few device draw calls as order allows. Owns every texture:
// atlas pages load on the first draw of one of their sprites, so naming a sprite costs nothing,
// and the pages a frame is missing are read side by side. Pages that have not been drawn for a
// while can be let go (ReleaseIdlePages); a sprite of theirs loads them again when it is drawn,
// so memory holds the art of what shows rather than of all that ever showed.
//
//   renderer->BeginFrame(sky);
//   renderer->World().AddSprite(hull, position, degrees);
//   renderer->Screen().AddSliced(panel, Affine2::Translation({20, 20}), {300, 80});
//   renderer->EndFrame();   // or Flush() + SaveScreenshot("shot.png")
//
// Units: the world pass takes world units (y up); a sprite covers size / pixelsPerUnit of them
// at scale 1. The screen pass takes output pixels from the bottom-left (y up); a sprite covers
// its size in SVG pixels at scale 1.

#include <cstddef>
#include <cstdint>
#include <glm/vec2.hpp>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/color.h"
#include "engine/render/camera.h"
#include "engine/render/draw_list.h"
#include "engine/render/image.h"
#include "engine/render/sprite.h"

struct SDL_Renderer;
struct SDL_Surface;
struct SDL_Texture;

namespace engine {

class Window;

inline constexpr float kDefaultPixelsPerUnit = 100.0f;  // SVG pixels in one world unit

struct RendererOptions {
  std::string atlasDir;  // folder holding <set>.json and its pages
  bool vsync = true;
  /// Non-zero: every frame is drawn into an offscreen texture of this many pixels instead of
  /// the window (the driver's pictures, tests), and Present shows it scaled into the window.
  glm::ivec2 targetSize{0, 0};
  float pixelsPerUnit = kDefaultPixelsPerUnit;
  /// Share of an atlas page's texels to load: 0.5 reads the half copies that the atlas tool
  /// writes, for outputs too small to show the full ones. Sprites keep their sizes either way.
  float textureScale = 1.0f;
};

/// Destroy it before its window.
/// Textures made from pages of pixels that grow over time (rasterised glyphs), by page number.
/// A page is uploaded again only when its version rises.
class PageTextures {
 public:
  /// The page as a whole-texture sprite, made or refreshed from `rgba` (rows from the top).
  const Sprite* Page(class Renderer& renderer, int page, int width, int height, const std::vector<std::uint8_t>& rgba,
                     std::uint64_t version);
  /// The page as last uploaded, or null.
  const Sprite* Find(int page) const;

 private:
  struct Entry {
    Sprite sprite;
    std::uint64_t version = 0;
  };
  std::map<int, Entry> pages;
};

class Renderer {
 public:
  /// Empty with a reason in error when the window cannot be drawn into.
  static std::unique_ptr<Renderer> Create(Window& window, const RendererOptions& options, std::string* error = nullptr);
  ~Renderer();
  Renderer(const Renderer&) = delete;
  Renderer& operator=(const Renderer&) = delete;

  /// "set/part": a part of an art set's atlas. Reads the set's index on first use; invalid when
  /// the set or the part does not exist. A broken index is logged as an error.
  Sprite FindSprite(std::string_view name);
  /// Loads every page of a set now, as a loading screen would, so no first draw waits for a
  /// file. False when the set is missing or a page fails.
  bool PreloadSet(std::string_view set);
  /// Whether a texture's pixels are on the device yet.
  bool IsLoaded(TextureId texture) const;
  /// Lets go of the pages read from files (atlas pages, image files) that no frame has drawn
  /// in the last `idleFrames` frames; they load again on their next draw. Textures made from
  /// pixels stay. Answers how many went.
  int ReleaseIdlePages(int idleFrames);
  /// Changes the share of texels loaded from now on; loaded pages go and load again as needed.
  void SetTextureScale(float scale);
  float TextureScale() const { return options.textureScale; }
  /// Bytes of texels on the device, all textures together.
  std::size_t TextureBytes() const;

  /// A texture from an image file, loaded on first draw like atlas pages.
  TextureId AddTextureFile(const std::string& path);
  /// A texture made now from pixels in memory (text, generated art); straight alpha.
  TextureId CreateTexture(const Image& image);
  bool UpdateTexture(TextureId texture, const Image& image);
  void ReleaseTexture(TextureId texture);
  /// A sprite covering the whole texture; texelsPerPixel as an atlas scale (2 = drawn at half
  /// its texel size). A file texture is loaded now to learn its size; invalid if that fails.
  Sprite WholeTexture(TextureId texture, glm::vec2 pivot = {0.5f, 0.5f}, float texelsPerPixel = 1.0f);

  CameraView& GetCamera() { return camera; }
  DrawList& World() { return world; }
  DrawList& Screen() { return screen; }
  /// The size of what is drawn into: the window's drawable size or the offscreen target's.
  glm::ivec2 OutputSize() const;

  void BeginFrame(const Color& clear);
  /// Draws everything submitted since BeginFrame; the lists are empty afterwards.
  void Flush();
  /// Shows the frame (copying the offscreen target into the window when there is one).
  void Present();
  void EndFrame() {
    Flush();
    Present();
  }

  /// The pixels drawn so far this frame (flushing first).
  std::optional<Image> ReadPixels();
  bool SaveScreenshot(const std::string& path, std::string* error = nullptr);

  /// Device draw calls made since the last BeginFrame.
  int DrawCallCount() const { return drawCalls; }
  /// Pixels painted since the last BeginFrame (its clear included) over the pixels of the output:
  /// how many times each pixel was filled on average.
  double PixelFill() const;
  /// The glyph pages of text, shared by the interface and text in the world.
  PageTextures& Glyphs() { return glyphs; }

 private:
  struct TextureEntry {
    std::string path;      // empty for textures made from pixels
    std::string halfPath;  // the same at half the texels, when the atlas has one
    SDL_Texture* texture = nullptr;
    glm::ivec2 size{0, 0};        // texels of the full texture, which sprites' coordinates use
    glm::ivec2 loadedSize{0, 0};  // texels on the device
    std::uint64_t lastDrawn = 0;  // frame number
    bool failed = false;
    bool released = false;
  };
  struct AtlasSet {
    bool found = false;
    std::vector<TextureId> pages;
    std::map<std::string, Sprite, std::less<>> sprites;
  };

  Renderer(SDL_Renderer* device, const RendererOptions& options);
  AtlasSet LoadSet(const std::string& set);
  const AtlasSet& FindSet(std::string_view set);
  bool EnsureLoaded(TextureId texture);
  /// Reads every file texture that the built lists draw and that is not loaded yet, in parallel.
  void LoadMissing(const DrawList& first, const DrawList& second);
  /// The file to read for a texture at the present scale.
  const std::string& SourceFile(const TextureEntry& entry) const;
  bool Upload(TextureEntry& entry, SDL_Surface* surface, const std::string& readError, std::uint64_t loadStart);
  void Emit(DrawList& list);
  /// Fills the output with the frame's clear colour.
  void Clear();
  TextureId NewEntry(TextureEntry entry);

  SDL_Renderer* device;
  SDL_Texture* target = nullptr;
  RendererOptions options;
  CameraView camera;
  DrawList world;
  DrawList screen;
  PageTextures glyphs;
  std::vector<TextureEntry> textures;
  std::map<std::string, AtlasSet, std::less<>> sets;
  int drawCalls = 0;
  double paintedPixels = 0.0;
  Color clearColor;
  bool clearPending = false;  // cleared at the first flush, unless the world's first shape hides it
  std::uint64_t frame = 0;
};

}  // namespace engine
