/*
 * Opens fonts through SDL_ttf, measures their glyphs and renders them on demand into shared pages
 * of white RGBA pixels. Measuring uses one handle per font at kMetricsSize and gives values per
 * pixel of font size, while drawing uses a handle per size bucket, opened when first needed.
 * Font::Bitmap gets room from the FontLibrary singleton through Allocate, copies the glyph into
 * that page and caches the place. Find registers the default fonts before it looks up a name.
 * Caches and pages are filled without locks, so calls must not overlap across threads.
 */
#include "engine/text/font_library.h"

#include <SDL2/SDL_ttf.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <filesystem>
#include <unordered_map>

#include "engine/base/log.h"

namespace engine {
namespace {

// Layout measures at this size and scales; large enough that rounding in the font's own
// metrics stays below a hundredth of a pixel at the sizes the game uses.
constexpr int kMetricsSize = 64;
// Must stay ascending: BucketFor takes the first entry that is large enough, and the last one as
// the cap.
constexpr std::array<int, 11> kBuckets = {12, 16, 20, 24, 32, 40, 48, 64, 80, 96, 128};
// Empty pixels around each glyph in a page, so that filtering never reads a neighbour.
constexpr int kGlyphPadding = 1;

struct DefaultFont {
  const char* name;
  const char* file;
  bool fallback;
};
// Debian's fonts: fonts-play, fonts-league-spartan, fonts-dejavu-core.
constexpr std::array<DefaultFont, 3> kDefaultFonts = {{
    {"Heading", "/usr/share/fonts/truetype/play/Play-Bold.ttf", false},
    {"Body", "/usr/share/fonts/opentype/league-spartan/LeagueSpartan-Bold.otf", false},
    {"Alternative", "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf", true},
}};

// The static keeps the first outcome, so a failed start is logged once and not tried again.
bool EnsureTtf() {
  static const bool ready = [] {
    if (TTF_WasInit() || TTF_Init() == 0) return true;
    Log::Error("fonts: cannot start SDL_ttf: {}", TTF_GetError());
    return false;
  }();
  return ready;
}

}  // namespace

// The caches start empty and only grow. Register sets file and a non-null metrics handle before a
// Font is built, and the Font methods rely on both.
struct Font::Impl {
  TTF_Font* metrics = nullptr;
  std::unordered_map<int, TTF_Font*> buckets;
  std::unordered_map<char32_t, float> advances;
  std::unordered_map<char32_t, bool> provided;
  std::unordered_map<uint64_t, float> kerning;
  std::unordered_map<uint64_t, GlyphBitmap> bitmaps;
  std::string file;

  ~Impl() {
    // Closing a font after TTF_Quit is not allowed, so the handles are left alone once SDL_ttf is
    // down.
    if (!TTF_WasInit()) return;
    if (metrics) TTF_CloseFont(metrics);
    for (auto& [size, font] : buckets) TTF_CloseFont(font);
  }

  TTF_Font* BucketFont(int bucket) {
    auto it = buckets.find(bucket);
    if (it != buckets.end()) return it->second;
    TTF_Font* font = TTF_OpenFont(file.c_str(), bucket);
    if (font) TTF_SetFontHinting(font, TTF_HINTING_LIGHT);
    // A failed open is stored as null too, so a bad file is not reopened for every glyph.
    buckets.emplace(bucket, font);
    return font;
  }
};

Font::Font(std::string name, std::string file, std::unique_ptr<Impl> impl)
    : name_(std::move(name)), file_(std::move(file)), impl_(std::move(impl)) {
  // Reads go through impl_ because the parameter impl has already been moved from. An ascent of 48
  // at size 64 is stored as 0.75, which is 15 pixels for text of size 20.
  const float size = static_cast<float>(kMetricsSize);
  metrics_.ascent = static_cast<float>(TTF_FontAscent(impl_->metrics)) / size;
  metrics_.descent = static_cast<float>(TTF_FontDescent(impl_->metrics)) / size;
  metrics_.lineSkip = static_cast<float>(TTF_FontLineSkip(impl_->metrics)) / size;
}

Font::~Font() = default;

bool Font::HasGlyph(char32_t code) const {
  auto it = impl_->provided.find(code);
  if (it != impl_->provided.end()) return it->second;
  const bool has = TTF_GlyphIsProvided32(impl_->metrics, static_cast<Uint32>(code)) != 0;
  impl_->provided.emplace(code, has);
  return has;
}

// A glyph whose metrics cannot be read gets an advance of 0, and that answer is cached as well.
float Font::Advance(char32_t code) const {
  auto it = impl_->advances.find(code);
  if (it != impl_->advances.end()) return it->second;
  int minX = 0, maxX = 0, minY = 0, maxY = 0, advance = 0;
  float value = 0.0f;
  if (TTF_GlyphMetrics32(impl_->metrics, static_cast<Uint32>(code), &minX, &maxX, &minY, &maxY, &advance) == 0)
    value = static_cast<float>(advance) / static_cast<float>(kMetricsSize);
  impl_->advances.emplace(code, value);
  return value;
}

float Font::Kerning(char32_t left, char32_t right) const {
  // The left character fills the high 32 bits, so the order counts: A then V (0x41, 0x56) gives
  // 0x4100000056, and V then A another key.
  const uint64_t key = (static_cast<uint64_t>(left) << 32) | static_cast<uint64_t>(right);
  auto it = impl_->kerning.find(key);
  if (it != impl_->kerning.end()) return it->second;
  // SDL_ttf loads both glyphs from the file for each answer: keep it.
  const int kern =
      TTF_GetFontKerningSizeGlyphs32(impl_->metrics, static_cast<Uint32>(left), static_cast<Uint32>(right));
  const float value = static_cast<float>(kern) / static_cast<float>(kMetricsSize);
  impl_->kerning.emplace(key, value);
  return value;
}

// Rounds up, so glyphs are scaled down rather than up: 17 gives 20, and 24 stays 24. Sizes above
// 128 share bucket 128 and are enlarged.
int Font::BucketFor(float pixelSize) {
  for (int bucket : kBuckets) {
    if (static_cast<float>(bucket) >= pixelSize) return bucket;
  }
  return kBuckets.back();
}

const GlyphBitmap& Font::Bitmap(char32_t code, float pixelSize) {
  const int bucket = BucketFor(pixelSize);
  // Keyed by bucket, not by the exact size: 17 and 19.5 both fall in bucket 20 and share one
  // bitmap.
  const uint64_t key = (static_cast<uint64_t>(bucket) << 32) | static_cast<uint64_t>(code);
  auto it = impl_->bitmaps.find(key);
  if (it != impl_->bitmaps.end()) return it->second;

  GlyphBitmap bitmap;
  bitmap.bucket = bucket;
  TTF_Font* font = impl_->BucketFont(bucket);
  SDL_Surface* rendered =
      font ? TTF_RenderGlyph32_Blended(font, static_cast<Uint32>(code), SDL_Color{255, 255, 255, 255}) : nullptr;
  // One known 32-bit format lets alphaAt read alpha from the top byte of each pixel.
  SDL_Surface* surface = rendered ? SDL_ConvertSurfaceFormat(rendered, SDL_PIXELFORMAT_ARGB8888, 0) : nullptr;
  if (rendered) SDL_FreeSurface(rendered);
  if (surface) {
    SDL_LockSurface(surface);
    const auto alphaAt = [&](int x, int y) {
      // The pitch is in bytes and may exceed four times the width, so the row is found by bytes
      // before it is read as pixels.
      const auto* row =
          reinterpret_cast<const uint32_t*>(static_cast<const uint8_t*>(surface->pixels) + y * surface->pitch);
      return static_cast<uint8_t>(row[x] >> 24);
    };
    // The inked box of the rendered glyph; the surface itself is padded to the line's height.
    int x0 = surface->w, y0 = surface->h, x1 = -1, y1 = -1;
    for (int y = 0; y < surface->h; ++y) {
      for (int x = 0; x < surface->w; ++x) {
        if (alphaAt(x, y) == 0) continue;
        x0 = std::min(x0, x);
        x1 = std::max(x1, x);
        y0 = std::min(y0, y);
        y1 = std::max(y1, y);
      }
    }
    // With no inked pixel, as for a space, x1 is still -1 and no page room is taken. Otherwise
    // both ends count: columns 3 to 10 give a width of 8, or 10 with padding.
    if (x1 >= x0) {
      int minX = 0, maxX = 0, minY = 0, maxY = 0, advance = 0;
      TTF_GlyphMetrics32(font, static_cast<Uint32>(code), &minX, &maxX, &minY, &maxY, &advance);
      const int width = x1 - x0 + 1;
      const int height = y1 - y0 + 1;
      int px = 0, py = 0;
      const int page =
          FontLibrary::Instance().Allocate(bucket, width + 2 * kGlyphPadding, height + 2 * kGlyphPadding, px, py);
      if (page >= 0) {
        GlyphPage& target = FontLibrary::Instance().MutablePage(page);
        for (int y = 0; y < height; ++y) {
          for (int x = 0; x < width; ++x) {
            const size_t at = (static_cast<size_t>(py + kGlyphPadding + y) * static_cast<size_t>(target.width) +
                               static_cast<size_t>(px + kGlyphPadding + x)) *
                              4;
            target.pixels[at + 0] = 255;
            target.pixels[at + 1] = 255;
            target.pixels[at + 2] = 255;
            target.pixels[at + 3] = alphaAt(x0 + x, y0 + y);
          }
        }
        // Raised after the whole glyph is copied, so a changed number tells that the page's pixels
        // differ from an earlier look.
        ++target.version;
        bitmap.page = page;
        bitmap.x = px + kGlyphPadding;
        bitmap.y = py + kGlyphPadding;
        bitmap.width = width;
        bitmap.height = height;
        // SDL_ttf shifts the surface right by a negative left bearing and puts its top on the ascent.
        bitmap.left = static_cast<float>(x0 + std::min(0, minX));
        // Distance from the baseline up to the first inked row: with an ascent of 50 and ink
        // starting at row 12, top is 38.
        bitmap.top = static_cast<float>(TTF_FontAscent(font) - y0);
      }
    }
    SDL_UnlockSurface(surface);
    SDL_FreeSurface(surface);
  }
  // Blank and failed glyphs are cached too, so they are not rendered again. The returned reference
  // survives later inserts, since unordered_map does not move its elements.
  return impl_->bitmaps.emplace(key, bitmap).first->second;
}

// ---------------------------------------------------------------------------------------------

FontLibrary& FontLibrary::Instance() {
  static FontLibrary library;
  return library;
}

FontLibrary::FontLibrary() = default;

FontLibrary::~FontLibrary() {
  // The fonts must go before TTF_Quit. Left to member destruction, they would be destroyed after
  // this body, when Impl no longer closes its handles.
  fonts_.clear();
  retired_.clear();
  if (TTF_WasInit()) TTF_Quit();
}

void FontLibrary::RegisterDefaults() {
  if (defaultsRegistered_) return;
  // Set before the loop, so a default that fails to open is not tried again by each Find.
  defaultsRegistered_ = true;
  for (const DefaultFont& font : kDefaultFonts) {
    // A font already registered under a default name is kept, yet it still joins the fallbacks if
    // the default is one.
    const bool known = std::any_of(fonts_.begin(), fonts_.end(), [&](const auto& f) { return f->Name() == font.name; });
    if (!known && !Register(font.name, font.file)) continue;
    if (font.fallback) AddFallback(font.name);
  }
}

bool FontLibrary::Register(std::string_view name, std::string_view file) {
  if (!EnsureTtf()) return false;
  auto impl = std::make_unique<Font::Impl>();
  impl->file = std::string(file);
  impl->metrics = TTF_OpenFont(impl->file.c_str(), kMetricsSize);
  if (!impl->metrics) {
    Log::Error("fonts: cannot open \"{}\" for {}: {}", file, name, TTF_GetError());
    return false;
  }
  // Without hinting, advances are not fitted to the pixel grid of size 64 and so scale better to
  // other sizes.
  TTF_SetFontHinting(impl->metrics, TTF_HINTING_NONE);
  auto font = std::unique_ptr<Font>(new Font(std::string(name), std::string(file), std::move(impl)));
  for (auto& existing : fonts_) {
    if (existing->Name() == name) {
      // Layouts made before may still point at the old one.
      retired_.push_back(std::move(existing));
      // The new font takes the old one's place in the list, and starts with empty caches because
      // they belong to each Font.
      existing = std::move(font);
      return true;
    }
  }
  fonts_.push_back(std::move(font));
  return true;
}

// Fallbacks are tried in the order they were added; a name added twice keeps its first place.
void FontLibrary::AddFallback(std::string_view name) {
  if (std::find(fallbacks_.begin(), fallbacks_.end(), name) == fallbacks_.end()) fallbacks_.emplace_back(name);
}

// An unknown name is logged once and answered with the first registered font. The result is null
// only when no font could be registered.
Font* FontLibrary::Find(std::string_view name) {
  RegisterDefaults();
  for (auto& font : fonts_) {
    if (font->Name() == name) return font.get();
  }
  if (std::find(reported_.begin(), reported_.end(), name) == reported_.end()) {
    reported_.emplace_back(name);
    Log::Error("fonts: no font named \"{}\"", name);
  }
  return fonts_.empty() ? nullptr : fonts_.front().get();
}

Font* FontLibrary::ForCharacter(Font* preferred, char32_t code) {
  if (!preferred || preferred->HasGlyph(code)) return preferred;
  for (const std::string& name : fallbacks_) {
    for (auto& font : fonts_) {
      if (font->Name() == name && font->HasGlyph(code)) return font.get();
    }
  }
  // No font has the character, so the preferred one is left to deal with it.
  return preferred;
}

const GlyphPage* FontLibrary::Page(int id) const {
  return id >= 0 && id < PageCount() ? pages_[static_cast<size_t>(id)].get() : nullptr;
}

// Sets x and y to the top left corner of the reserved area, padding included, and returns the page
// id, or -1 with both untouched.
int FontLibrary::Allocate(int bucket, int width, int height, int& x, int& y) {
  if (width > kPageSize || height > kPageSize) return -1;
  auto open = std::find_if(open_.begin(), open_.end(), [&](const BucketPages& b) { return b.bucket == bucket; });
  auto newPage = [&]() -> BucketPages& {
    auto page = std::make_unique<GlyphPage>();
    // Taken before the push, because Page uses the id as an index into pages_.
    page->id = PageCount();
    page->width = kPageSize;
    page->height = kPageSize;
    page->pixels.assign(static_cast<size_t>(kPageSize) * kPageSize * 4, 0);
    // Transparent white, so that filtering at a glyph's edge never darkens it.
    for (size_t i = 0; i < page->pixels.size(); i += 4)
      page->pixels[i] = page->pixels[i + 1] = page->pixels[i + 2] = 255;
    pages_.push_back(std::move(page));
    if (open == open_.end()) {
      open_.push_back({bucket, pages_.back()->id, {}});
      // The push may have invalidated the iterator, and a second newPage call must replace this
      // entry, not add another for the bucket.
      open = open_.end() - 1;
    } else {
      *open = {bucket, pages_.back()->id, {}};
    }
    return *open;
  };
  BucketPages& pages = open == open_.end() ? newPage() : *open;
  // Shelf packing: the first shelf tall enough with room left, else a new shelf, else a new page.
  for (int attempt = 0; attempt < 2; ++attempt) {
    // The second try starts a fresh page. The full one stays in pages_ for the glyphs already on
    // it, but its shelves are dropped and get no more.
    BucketPages& current = attempt == 0 ? pages : newPage();
    for (Shelf& shelf : current.shelves) {
      if (height <= shelf.height && shelf.x + width <= kPageSize) {
        x = shelf.x;
        y = shelf.y;
        shelf.x += width;
        return current.page;
      }
    }
    const int top = current.shelves.empty() ? 0 : current.shelves.back().y + current.shelves.back().height;
    // Shelves are cut for the bucket's tallest usual glyph, so that most glyphs share them.
    const int shelfHeight = std::max(height, bucket + bucket / 2 + 2 * kGlyphPadding);
    if (top + shelfHeight <= kPageSize) {
      current.shelves.push_back({top, shelfHeight, width});
      x = 0;
      y = top;
      return current.page;
    }
  }
  return -1;
}

}  // namespace engine
