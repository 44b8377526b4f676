/*
 * Draws a world list and a screen list through SDL and owns the textures their batches name. A
 * frame goes BeginFrame, shapes, Flush, Present; Flush builds both lists, reads missing pages,
 * clears if needed and emits the world, then the screen. A TextureId is a position in textures,
 * where entries are added but not removed, so ids keep their meaning. Entries with a path are read
 * when first needed and can be let go and read again, while those made from an Image have no file
 * to return to. PageTextures keeps one such texture per glyph page and refreshes it when the
 * version changes.
 */
#include "engine/render/renderer.h"

#include <cmath>

#include <SDL2/SDL.h>
#include <SDL2/SDL_image.h>
#include <glm/common.hpp>

#include <algorithm>
#include <cstddef>
#include <filesystem>
#include <fstream>
#include <future>
#include <nlohmann/json.hpp>
#include <set>

#include "engine/base/log.h"
#include "engine/render/pixel_fill.h"
#include "engine/render/window.h"

namespace engine {
namespace {

// Emit hands the vertex array to SDL by reinterpret_cast. These checks stop the build if the
// layouts drift apart, where otherwise the drawing would be garbled.
static_assert(sizeof(PixelVertex) == sizeof(SDL_Vertex));
static_assert(offsetof(PixelVertex, r) == offsetof(SDL_Vertex, color));
static_assert(offsetof(PixelVertex, uv) == offsetof(SDL_Vertex, tex_coord));

SDL_BlendMode ToSdl(BlendMode mode) {
  switch (mode) {
    case BlendMode::Alpha: return SDL_BLENDMODE_BLEND;
    case BlendMode::Additive: return SDL_BLENDMODE_ADD;
  }
  return SDL_BLENDMODE_BLEND;
}

/// Sprites are rotated and scaled, so atlas pages are filtered; the atlas tool pads and
/// colours their edges for it.
void PrepareTexture(SDL_Texture* texture) {
  SDL_SetTextureScaleMode(texture, SDL_ScaleModeLinear);
  SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
}

constexpr size_t kMostParallelReads = 4;  // page files read at once when a frame misses several
constexpr float kHalfScale = 0.5f;
constexpr int kGlyphRowStep = 64;  // texel rows; a glyph page's texture grows by this much

double MillisecondsSince(std::uint64_t start) {
  return static_cast<double>(SDL_GetPerformanceCounter() - start) * 1000.0 /
         static_cast<double>(SDL_GetPerformanceFrequency());
}

/// A file read into memory, off the main thread; the device upload comes after, on it.
struct ReadFile {
  // Null when the read failed, and then error says why. Upload takes the surface over and frees
  // it.
  SDL_Surface* surface = nullptr;
  std::string error;
};

ReadFile Read(const std::string& file) {
  ReadFile read;
  read.surface = IMG_Load(file.c_str());
  // SDL keeps its last error per thread, so the message has to be fetched here, on the thread that
  // read the file.
  if (!read.surface) read.error = IMG_GetError();
  return read;
}

SDL_Texture* TextureFromImage(SDL_Renderer* device, const Image& image) {
  SDL_Texture* texture =
      SDL_CreateTexture(device, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC, image.width, image.height);
  if (!texture) return nullptr;
  SDL_UpdateTexture(texture, nullptr, image.pixels.data(), image.width * 4);
  PrepareTexture(texture);
  return texture;
}

}  // namespace

std::unique_ptr<Renderer> Renderer::Create(Window& window, const RendererOptions& options, std::string* error) {
  // Render-to-texture support is asked for in both attempts because targetSize may call for an
  // offscreen target.
  std::uint32_t flags = SDL_RENDERER_ACCELERATED | SDL_RENDERER_TARGETTEXTURE;
  if (options.vsync) flags |= SDL_RENDERER_PRESENTVSYNC;
  SDL_Renderer* device = SDL_CreateRenderer(window.NativeHandle(), -1, flags);
  if (!device) {
    // Without a graphics driver SDL's own software renderer still draws every shape, slowly.
    Log::Warn("no accelerated renderer ({}); drawing in software", SDL_GetError());
    device = SDL_CreateRenderer(window.NativeHandle(), -1, SDL_RENDERER_SOFTWARE | SDL_RENDERER_TARGETTEXTURE);
  }
  if (!device) {
    if (error) *error = std::string("renderer: ") + SDL_GetError();
    return nullptr;
  }
  // Pages are read on several threads; the image library sets up its PNG reader here, once.
  IMG_Init(IMG_INIT_PNG);
  // From here the Renderer owns the device, so the early return below also destroys it. The error
  // text is copied out before that happens.
  std::unique_ptr<Renderer> renderer(new Renderer(device, options));
  if (options.targetSize.x > 0 && options.targetSize.y > 0) {
    renderer->target = SDL_CreateTexture(device, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_TARGET, options.targetSize.x,
                                         options.targetSize.y);
    if (!renderer->target) {
      if (error) *error = std::string("offscreen target: ") + SDL_GetError();
      return nullptr;
    }
  }
  return renderer;
}

// The lists measure in different units: at 100 pixels per unit a sprite pixel covers 0.01 world
// units, but one whole screen unit.
Renderer::Renderer(SDL_Renderer* device, const RendererOptions& options)
    : device(device), options(options), world(1.0f / options.pixelsPerUnit), screen(1.0f) {}

Renderer::~Renderer() {
  // Textures go before the device: SDL_DestroyRenderer frees the textures made from it, and
  // destroying them afterwards would use dead pointers.
  for (TextureEntry& entry : textures) {
    if (entry.texture) SDL_DestroyTexture(entry.texture);
  }
  if (target) SDL_DestroyTexture(target);
  SDL_DestroyRenderer(device);
}

TextureId Renderer::NewEntry(TextureEntry entry) {
  // Adding an entry may move the whole vector, so a TextureEntry reference must not be held across
  // this call. Ids survive it.
  textures.push_back(std::move(entry));
  return static_cast<TextureId>(textures.size() - 1);
}

Renderer::AtlasSet Renderer::LoadSet(const std::string& set) {
  AtlasSet result;
  const std::filesystem::path folder(options.atlasDir);
  const std::filesystem::path indexPath = folder / (set + ".json");
  std::ifstream file(indexPath);
  // A missing index gives an empty set without a log line; a malformed one is logged through
  // broken.
  if (!file) return result;
  // With exceptions turned off, bad JSON comes back as a discarded value, tested below.
  const nlohmann::json root = nlohmann::json::parse(file, nullptr, false);
  auto broken = [&](const std::string& what) {
    Log::Error("atlas {}: {}", indexPath.string(), what);
    return AtlasSet{};
  };
  if (root.is_discarded() || !root.is_object()) return broken("not JSON");
  const auto pages = root.find("pages");
  const auto sprites = root.find("sprites");
  if (pages == root.end() || !pages->is_array() || sprites == root.end() || !sprites->is_object()) {
    return broken("needs pages and sprites");
  }
  std::vector<TextureId> pageTextures;
  std::vector<glm::ivec2> pageSizes;
  // at() and get() throw on a missing or mistyped field, and the one catch turns any of these into
  // a broken set. The result gathered so far is then dropped, so a set is either complete or
  // empty.
  try {
    for (const auto& page : *pages) {
      TextureEntry entry;
      entry.path = (folder / page.at("file").get<std::string>()).string();
      if (const auto half = page.find("half"); half != page.end())
        entry.halfPath = (folder / half->get<std::string>()).string();
      // The size comes from the index, so sprites can be set up before any page has been read.
      entry.size = {page.at("width").get<int>(), page.at("height").get<int>()};
      pageSizes.push_back(entry.size);
      pageTextures.push_back(NewEntry(std::move(entry)));
    }
    for (const auto& [name, value] : sprites->items()) {
      const int page = value.at("page").get<int>();
      if (page < 0 || page >= static_cast<int>(pageTextures.size())) return broken(name + ": no such page");
      const auto& rect = value.at("rect");
      const auto& size = value.at("size");
      const auto& pivot = value.at("pivot");
      Sprite sprite;
      sprite.texture = pageTextures[static_cast<size_t>(page)];
      sprite.textureSize = pageSizes[static_cast<size_t>(page)];
      sprite.sourcePosition = {rect.at(0).get<int>(), rect.at(1).get<int>()};
      sprite.sourceSize = {rect.at(2).get<int>(), rect.at(3).get<int>()};
      sprite.size = {size.at(0).get<float>(), size.at(1).get<float>()};
      sprite.pivot = {pivot.at(0).get<float>(), pivot.at(1).get<float>()};
      if (const auto slice = value.find("slice"); slice != value.end()) {
        sprite.slice = {slice->at(0).get<float>(), slice->at(1).get<float>(), slice->at(2).get<float>(),
                        slice->at(3).get<float>()};
        sprite.hasSlice = true;
      }
      sprite.opaque = value.value("opaque", false);
      result.sprites.emplace(name, sprite);
    }
  } catch (const nlohmann::json::exception& exception) {
    return broken(exception.what());
  }
  result.found = true;
  result.pages = std::move(pageTextures);
  return result;
}

const Renderer::AtlasSet& Renderer::FindSet(std::string_view set) {
  auto found = sets.find(set);
  // Sets that were not found are stored as well, so a missing index is looked for once and not on
  // every sprite lookup.
  if (found == sets.end()) found = sets.emplace(std::string(set), LoadSet(std::string(set))).first;
  return found->second;
}

bool Renderer::PreloadSet(std::string_view set) {
  const AtlasSet& atlas = FindSet(set);
  bool loaded = atlas.found;
  // EnsureLoaded stands first so that && cannot skip it: after one page fails the others are still
  // loaded.
  for (TextureId page : atlas.pages) loaded = EnsureLoaded(page) && loaded;
  return loaded;
}

Sprite Renderer::FindSprite(std::string_view name) {
  // Splits at the first slash: "ui/icons/heart" is sprite "icons/heart" in set "ui". Without a
  // slash the result is a default Sprite.
  const size_t slash = name.find('/');
  if (slash == std::string_view::npos) return {};
  const AtlasSet& set = FindSet(name.substr(0, slash));
  const auto sprite = set.sprites.find(name.substr(slash + 1));
  return sprite == set.sprites.end() ? Sprite{} : sprite->second;
}

bool Renderer::IsLoaded(TextureId texture) const {
  return texture >= 0 && texture < static_cast<TextureId>(textures.size()) &&
         textures[static_cast<size_t>(texture)].texture != nullptr;
}

TextureId Renderer::AddTextureFile(const std::string& path) {
  TextureEntry entry;
  // The size stays zero until the file is first loaded; Upload then fills it in.
  entry.path = path;
  return NewEntry(std::move(entry));
}

TextureId Renderer::CreateTexture(const Image& image) {
  // No path is set, so ReleaseIdlePages and SetTextureScale leave this texture alone: its pixels
  // could not be read back.
  TextureEntry entry;
  entry.texture = TextureFromImage(device, image);
  if (!entry.texture) {
    Log::Error("texture {}x{}: {}", image.width, image.height, SDL_GetError());
    return kNoTexture;
  }
  entry.size = {image.width, image.height};
  entry.loadedSize = entry.size;
  return NewEntry(std::move(entry));
}

bool Renderer::UpdateTexture(TextureId texture, const Image& image) {
  if (texture < 0 || texture >= static_cast<TextureId>(textures.size())) return false;
  TextureEntry& entry = textures[static_cast<size_t>(texture)];
  if (entry.released) return false;
  // The same size overwrites the pixels in place; any other size needs a new texture under the
  // same id.
  if (entry.texture && entry.size == glm::ivec2{image.width, image.height}) {
    return SDL_UpdateTexture(entry.texture, nullptr, image.pixels.data(), image.width * 4) == 0;
  }
  // The new texture is made before the old one goes, so a failure leaves the entry drawing what it
  // did.
  SDL_Texture* replacement = TextureFromImage(device, image);
  if (!replacement) return false;
  if (entry.texture) SDL_DestroyTexture(entry.texture);
  entry.texture = replacement;
  entry.size = {image.width, image.height};
  entry.loadedSize = entry.size;
  // The file no longer matches the pixels. Without a path the entry also escapes idle release,
  // which would bring the old picture back.
  entry.path.clear();
  entry.halfPath.clear();
  return true;
}

void Renderer::ReleaseTexture(TextureId texture) {
  if (texture < 0 || texture >= static_cast<TextureId>(textures.size())) return;
  TextureEntry& entry = textures[static_cast<size_t>(texture)];
  if (entry.texture) SDL_DestroyTexture(entry.texture);
  entry.texture = nullptr;
  // The entry stays in place so that other ids do not shift, and the flag keeps EnsureLoaded from
  // reading its file again.
  entry.released = true;
}

Sprite Renderer::WholeTexture(TextureId texture, glm::vec2 pivot, float texelsPerPixel) {
  if (texture < 0 || texture >= static_cast<TextureId>(textures.size())) return {};
  // A texture added by file has no size until it is loaded, and the sprite needs one.
  if (textures[static_cast<size_t>(texture)].size.x == 0) EnsureLoaded(texture);
  const glm::ivec2 size = textures[static_cast<size_t>(texture)].size;
  if (size.x <= 0 || size.y <= 0) return {};
  Sprite sprite;
  sprite.texture = texture;
  sprite.sourceSize = size;
  sprite.textureSize = size;
  // At 2 texels per pixel a texture 128 wide makes a sprite 64 wide.
  sprite.size = glm::vec2{size} / texelsPerPixel;
  sprite.pivot = pivot;
  return sprite;
}

const std::string& Renderer::SourceFile(const TextureEntry& entry) const {
  // Returns a reference to the entry's own string. Upload compares its address with halfPath to
  // learn which file was read, so a copy would break that test.
  return options.textureScale <= kHalfScale && !entry.halfPath.empty() ? entry.halfPath : entry.path;
}

bool Renderer::EnsureLoaded(TextureId texture) {
  if (texture < 0 || texture >= static_cast<TextureId>(textures.size())) return false;
  TextureEntry& entry = textures[static_cast<size_t>(texture)];
  if (entry.texture) return true;
  // A failed read is remembered, so a bad file is tried and logged once and not on every frame.
  if (entry.failed || entry.released || entry.path.empty()) return false;
  const std::uint64_t loadStart = SDL_GetPerformanceCounter();
  ReadFile read = Read(SourceFile(entry));
  return Upload(entry, read.surface, read.error, loadStart);
}

bool Renderer::Upload(TextureEntry& entry, SDL_Surface* surface, const std::string& readError,
                      std::uint64_t loadStart) {
  const std::string& file = SourceFile(entry);
  if (surface) {
    // The surface is freed whether or not the device accepted it; the caller must not touch it
    // afterwards.
    entry.texture = SDL_CreateTextureFromSurface(device, surface);
    SDL_FreeSurface(surface);
  }
  if (!entry.texture) {
    entry.failed = true;
    Log::Error("texture {}: {}", file, surface ? std::string(SDL_GetError()) : readError);
    return false;
  }
  PrepareTexture(entry.texture);
  glm::ivec2 loaded{0, 0};
  SDL_QueryTexture(entry.texture, nullptr, nullptr, &loaded.x, &loaded.y);
  const bool half = &file == &entry.halfPath;
  if (entry.size.x == 0) entry.size = loaded;
  // Half pages round up, so a page 1025 wide is expected at 513. The entry's size stays the full
  // one, which sprites were set up with.
  const glm::ivec2 expected = half ? (entry.size + 1) / 2 : entry.size;
  if (loaded != expected) {
    // Sprites already hold texture coordinates for the size the index gave.
    Log::Error("texture {}: {}x{} where its atlas says {}x{}", file, loaded.x, loaded.y, expected.x, expected.y);
  }
  entry.loadedSize = loaded;
  // Loading counts as use. Otherwise a page preloaded but not yet drawn would look idle straight
  // away.
  entry.lastDrawn = frame;
  Log::Debug("texture {}: {}x{} in {:.1f} ms", file, loaded.x, loaded.y, MillisecondsSince(loadStart));
  return true;
}

void Renderer::LoadMissing(const DrawList& first, const DrawList& second) {
  std::vector<TextureId> missing;
  // A page may appear in many batches and in both lists; it must be read and uploaded once.
  std::set<TextureId> seen;
  for (const DrawList* list : {&first, &second}) {
    for (const Batch& batch : list->Batches()) {
      if (batch.texture < 0 || batch.texture >= static_cast<TextureId>(textures.size())) continue;
      const TextureEntry& entry = textures[static_cast<size_t>(batch.texture)];
      if (entry.texture || entry.failed || entry.released || entry.path.empty()) continue;
      if (seen.insert(batch.texture).second) missing.push_back(batch.texture);
    }
  }
  if (missing.size() < 2) return;  // one file is read where it is drawn
  // Reading and unpacking a page takes far longer than handing it to the device, and pages do
  // not depend on one another: a screen's first frame reads its pages side by side.
  for (size_t from = 0; from < missing.size(); from += kMostParallelReads) {
    const size_t to = std::min(missing.size(), from + kMostParallelReads);
    const std::uint64_t loadStart = SDL_GetPerformanceCounter();
    std::vector<std::future<ReadFile>> reads;
    for (size_t i = from; i < to; ++i) {
      // Only the file read runs on another thread, with its own copy of the path. Uploads use the
      // device and stay on the calling thread.
      reads.push_back(std::async(std::launch::async, Read, SourceFile(textures[static_cast<size_t>(missing[i])])));
    }
    for (size_t i = from; i < to; ++i) {
      // get() waits for the reads in order, so the time logged for a page covers its group since
      // the start, not its own read alone.
      ReadFile read = reads[i - from].get();
      Upload(textures[static_cast<size_t>(missing[i])], read.surface, read.error, loadStart);
    }
  }
}

int Renderer::ReleaseIdlePages(int idleFrames) {
  int released = 0;
  std::size_t bytes = 0;
  for (TextureEntry& entry : textures) {
    // A texture without a path has no file to come back from, so it is kept however long it goes
    // undrawn.
    if (!entry.texture || entry.path.empty()) continue;
    // Last drawn in frame 100 with idleFrames 60, a page stays through frame 159 and goes at 160.
    // With 0, or a negative value, even a page drawn in this frame is let go.
    if (entry.lastDrawn + static_cast<std::uint64_t>(std::max(idleFrames, 0)) > frame) continue;
    bytes += static_cast<std::size_t>(entry.loadedSize.x) * static_cast<std::size_t>(entry.loadedSize.y) * 4;
    SDL_DestroyTexture(entry.texture);
    entry.texture = nullptr;
    entry.loadedSize = {0, 0};
    ++released;
  }
  if (released > 0) {
    Log::Debug("textures: {} idle pages let go, {:.1f} MB; {:.1f} MB stay", released,
               static_cast<double>(bytes) / 1.0e6, static_cast<double>(TextureBytes()) / 1.0e6);
  }
  return released;
}

void Renderer::SetTextureScale(float scale) {
  if (scale == options.textureScale) return;
  options.textureScale = scale;
  for (TextureEntry& entry : textures) {
    // Only pages with a half-size file can change source. Dropped here, they are read again when
    // next needed, and their ids and sprites remain usable.
    if (!entry.texture || entry.halfPath.empty()) continue;
    SDL_DestroyTexture(entry.texture);
    entry.texture = nullptr;
    entry.loadedSize = {0, 0};
  }
}

std::size_t Renderer::TextureBytes() const {
  std::size_t bytes = 0;
  for (const TextureEntry& entry : textures) {
    if (entry.texture) {
      // Four bytes per texel of the size actually loaded, so a half page counts as half in each
      // direction.
      bytes += static_cast<std::size_t>(entry.loadedSize.x) * static_cast<std::size_t>(entry.loadedSize.y) * 4;
    }
  }
  return bytes;
}

glm::ivec2 Renderer::OutputSize() const {
  if (target) return options.targetSize;
  glm::ivec2 size{0, 0};
  SDL_GetRendererOutputSize(device, &size.x, &size.y);
  return size;
}

double Renderer::PixelFill() const {
  const glm::ivec2 output = OutputSize();
  const double screen = static_cast<double>(output.x) * static_cast<double>(output.y);
  return screen > 0.0 ? paintedPixels / screen : 0.0;
}

void Renderer::BeginFrame(const Color& clear) {
  // The frame number is the clock for lastDrawn and ReleaseIdlePages, so it moves before anything
  // is drawn.
  ++frame;
  world.Clear();
  screen.Clear();
  drawCalls = 0;
  // Present leaves the window as the target, so the offscreen one is chosen again here. A null
  // target selects the window.
  SDL_SetRenderTarget(device, target);
  paintedPixels = 0.0;
  clearColor = clear;
  // The clear waits until Flush knows whether the first shape hides it.
  clearPending = true;
}

void Renderer::Clear() {
  clearPending = false;
  const glm::ivec2 output = OutputSize();
  // A clear paints every pixel once, so it adds 1.0 to what PixelFill returns.
  paintedPixels += static_cast<double>(output.x) * static_cast<double>(output.y);
  SDL_SetRenderDrawBlendMode(device, SDL_BLENDMODE_NONE);
  SDL_SetRenderDrawColor(device, Color::ToByte(clearColor.r), Color::ToByte(clearColor.g), Color::ToByte(clearColor.b),
                         Color::ToByte(clearColor.a));
  SDL_RenderClear(device);
}

namespace {

double PaintedPixels(const std::vector<PixelVertex>& vertices, const std::vector<int>& indices, const Batch& batch,
                     glm::ivec2 output) {
  glm::vec2 low{0.0f, 0.0f}, high{glm::vec2(output)};
  if (batch.clip.on) {
    // Rounds outward just as Emit does for the device's clip, so the area counted matches the
    // pixels allowed through.
    low = glm::max(low, glm::floor(batch.clip.min));
    high = glm::min(high, glm::ceil(batch.clip.max));
  }
  double area = 0.0;
  for (int i = batch.firstIndex; i + 2 < batch.firstIndex + batch.indexCount; i += 3) {
    const auto at = [&](int k) { return vertices[static_cast<size_t>(indices[static_cast<size_t>(k)])].position; };
    area += ClippedTriangleArea(at(i), at(i + 1), at(i + 2), low, high);
  }
  return area;
}

}  // namespace

void Renderer::Emit(DrawList& list) {
  const auto& vertices = list.BuiltVertices();
  const auto& indices = list.BuiltIndices();
  const glm::ivec2 output = OutputSize();
  // Remembers whether a clip is set on the device, so it is lifted when an unclipped batch
  // follows, and once more at the end.
  bool clipping = false;
  for (const Batch& batch : list.Batches()) {
    if (batch.clip.on) {
      // SDL wants a width and height, measured from the rounded-down corner. A clip from 10.4 to
      // 20.2 starts at 10 and is ceil(10.2) = 11 wide, covering every pixel it touches.
      const SDL_Rect rect{static_cast<int>(std::floor(batch.clip.min.x)),
                          static_cast<int>(std::floor(batch.clip.min.y)),
                          static_cast<int>(std::ceil(batch.clip.max.x - std::floor(batch.clip.min.x))),
                          static_cast<int>(std::ceil(batch.clip.max.y - std::floor(batch.clip.min.y)))};
      SDL_RenderSetClipRect(device, &rect);
      clipping = true;
    } else if (clipping) {
      SDL_RenderSetClipRect(device, nullptr);
      clipping = false;
    }
    SDL_Texture* texture = nullptr;
    if (batch.texture != kNoTexture) {
      // A batch whose page cannot be loaded is left out; the rest are still drawn.
      if (!EnsureLoaded(batch.texture)) continue;
      TextureEntry& entry = textures[static_cast<size_t>(batch.texture)];
      entry.lastDrawn = frame;
      texture = entry.texture;
      // The blend mode is stored on the texture, and one page may serve an alpha batch and then an
      // additive one, so it is set for each batch. Untextured geometry takes the device's draw
      // mode instead.
      SDL_SetTextureBlendMode(texture, ToSdl(batch.blend));
    } else {
      SDL_SetRenderDrawBlendMode(device, ToSdl(batch.blend));
    }
    // Built indices are absolute, so the whole vertex array goes along and only the index range is
    // narrowed to the batch.
    const int result =
        SDL_RenderGeometry(device, texture, reinterpret_cast<const SDL_Vertex*>(vertices.data()),
                           static_cast<int>(vertices.size()), indices.data() + batch.firstIndex, batch.indexCount);
    if (result != 0) {
      Log::Error("draw: {}", SDL_GetError());
      continue;
    }
    ++drawCalls;
    paintedPixels += PaintedPixels(vertices, indices, batch, output);
  }
  if (clipping) SDL_RenderSetClipRect(device, nullptr);
  // Emptied after drawing, so a second Flush in the same frame does not draw these shapes again.
  list.Clear();
}

void Renderer::Flush() {
  const glm::ivec2 output = OutputSize();
  // With no area to draw on, the shapes are dropped so that they do not pile up from one Flush to
  // the next.
  if (output.x <= 0 || output.y <= 0) {
    world.Clear();
    screen.Clear();
    return;
  }
  world.Build(camera.WorldToPixels(output), glm::vec2(output));
  screen.Build(ScreenToPixels(output), glm::vec2(output));
  LoadMissing(world, screen);
  // A sky that hides the whole picture needs no clear under it (nor the fill it costs).
  if (clearPending) {
    // Covering the output is not enough: if the texture cannot be loaded, the shape is skipped and
    // old pixels would show through. FirstCoversOutput being true means there is a first batch, so
    // front() is valid.
    const bool hidden = world.FirstCoversOutput() && EnsureLoaded(world.Batches().front().texture);
    if (hidden) {
      clearPending = false;
    } else {
      // Resets clearPending, so a later Flush in this frame draws over the earlier shapes instead
      // of wiping them.
      Clear();
    }
  }
  Emit(world);
  Emit(screen);
}

void Renderer::Present() {
  if (clearPending) Clear();  // a frame with nothing flushed still shows its clear
  if (target) {
    SDL_SetRenderTarget(device, nullptr);
    // Null rectangles stretch the whole target over the whole window.
    SDL_RenderCopy(device, target, nullptr, nullptr);
  }
  SDL_RenderPresent(device);
}

std::optional<Image> Renderer::ReadPixels() {
  // Brings shapes not yet drawn into the picture. Read before Present, which switches away from
  // the offscreen target and leaves the window's back buffer undefined.
  Flush();
  const glm::ivec2 output = OutputSize();
  if (output.x <= 0 || output.y <= 0) return std::nullopt;
  Image image(output.x, output.y);
  if (SDL_RenderReadPixels(device, nullptr, SDL_PIXELFORMAT_RGBA32, image.pixels.data(), output.x * 4) != 0) {
    Log::Error("read pixels: {}", SDL_GetError());
    return std::nullopt;
  }
  return image;
}

bool Renderer::SaveScreenshot(const std::string& path, std::string* error) {
  std::optional<Image> image = ReadPixels();
  if (!image) {
    if (error) *error = "nothing to read";
    return false;
  }
  return image->SavePng(path, error);
}

const Sprite* PageTextures::Page(Renderer& renderer, int page, int width, int height,
                                 const std::vector<std::uint8_t>& rgba, std::uint64_t version) {
  Entry& entry = pages[page];
  // An unchanged version returns at once, without looking at the size or the bytes.
  if (entry.sprite.Valid() && entry.version == version) return &entry.sprite;
  // Bytes that do not fit the stated size are not uploaded; the last good sprite, if there is one,
  // stays in use.
  if (width <= 0 || height <= 0 || rgba.size() != static_cast<size_t>(width) * static_cast<size_t>(height) * 4) {
    return entry.sprite.Valid() ? &entry.sprite : nullptr;
  }
  // A page fills from the top; only the rows that hold glyphs go to the device, in steps so that
  // a growing page is made anew only now and then. The sprite still spans the whole page, so
  // glyph coordinates stay those of the page.
  int used = height;
  const size_t rowBytes = static_cast<size_t>(width) * 4;
  auto rowEmpty = [&](int row) {
    // Looks at the alpha bytes alone, every fourth byte from offset 3.
    for (size_t i = static_cast<size_t>(row) * rowBytes + 3; i < static_cast<size_t>(row + 1) * rowBytes; i += 4) {
      if (rgba[i] != 0) return false;
    }
    return true;
  };
  while (used > 0 && rowEmpty(used - 1)) --used;
  // A step of slack below the last inked row: a glyph's quad reaches a little past its ink, and a
  // texture coordinate past the texture would fail the whole draw.
  used = std::min(height, (used + 2 * kGlyphRowStep - 1) / kGlyphRowStep * kGlyphRowStep);
  // Given enough height, 70 inked rows become (70 + 127) / 64 * 64 = 192 and 64 become 128, so at
  // least 64 rows of slack remain. An empty page still gets 64 rows. The page height caps the
  // result.
  Image image(width, used);
  std::copy(rgba.begin(), rgba.begin() + static_cast<std::ptrdiff_t>(static_cast<size_t>(used) * rowBytes),
            image.pixels.begin());
  if (!entry.sprite.Valid()) {
    entry.sprite = renderer.WholeTexture(renderer.CreateTexture(image));
  } else if (!renderer.UpdateTexture(entry.sprite.texture, image)) {
    // The old version is kept, so the next call tries the upload again while the earlier picture
    // stays in use.
    return &entry.sprite;
  }
  if (entry.sprite.Valid()) {
    // Set after every upload because the number of rows sent may have grown: the sprite spans the
    // full page height, textureSize just the rows the device holds.
    entry.sprite.sourceSize = {width, height};
    entry.sprite.textureSize = {width, used};
    entry.sprite.size = glm::vec2(static_cast<float>(width), static_cast<float>(height));
  }
  entry.version = version;
  return entry.sprite.Valid() ? &entry.sprite : nullptr;
}

const Sprite* PageTextures::Find(int page) const {
  auto it = pages.find(page);
  // Looks up without uploading or adding an entry; null for a page not asked for before or whose
  // texture could not be made.
  return it != pages.end() && it->second.sprite.Valid() ? &it->second.sprite : nullptr;
}

}  // namespace engine
