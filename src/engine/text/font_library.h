#pragma once
// Fonts by name, their metrics, and the glyph pages that hold their rasterised glyphs.
//
// Layout measures every font at one fixed size and scales linearly, so a line breaks the same
// way on every screen. Glyphs are rasterised at a few size buckets (the smallest bucket at least
// as large as the pixel size wanted) and drawn scaled, into shared pages of 1024x1024 RGBA32
// pixels: white, with the glyph's coverage in alpha, rows from the top, bytes R, G, B, A. A
// page's version rises whenever a glyph is added, so whoever shows it knows when to refresh it.
//
// A font that lacks a character falls back to the registered fallback fonts in order ("Alternative"
// covers Vietnamese). Rasterising happens only while laying out, never while painting.

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

/// One page of rasterised glyphs.
struct GlyphPage {
  int id = 0;
  int width = 0;
  int height = 0;
  std::vector<uint8_t> pixels;  // RGBA32, rows from the top
  uint64_t version = 0;
};

/// Where a rasterised glyph lies in its page.
struct GlyphBitmap {
  int page = -1;                            // -1: nothing to draw (a space)
  int x = 0, y = 0, width = 0, height = 0;  // pixels in the page, y down from the top
  float left = 0.0f;                        // bitmap's left edge from the pen, bucket pixels
  float top = 0.0f;                         // bitmap's top edge above the baseline, bucket pixels
  int bucket = 0;                           // pixel size it was rasterised at
};

/// Font-wide metrics for a size of 1 (multiply by the font size).
struct FontMetrics {
  float ascent = 0.0f;    // above the baseline
  float descent = 0.0f;   // below the baseline, negative
  float lineSkip = 0.0f;  // baseline to baseline
};

class Font {
 public:
  ~Font();
  Font(const Font&) = delete;
  Font& operator=(const Font&) = delete;

  const std::string& Name() const { return name_; }
  const std::string& File() const { return file_; }
  const FontMetrics& Metrics() const { return metrics_; }
  bool HasGlyph(char32_t code) const;
  /// Horizontal advance for a size of 1.
  float Advance(char32_t code) const;
  /// Kerning between two characters for a size of 1 (usually negative or zero).
  float Kerning(char32_t left, char32_t right) const;
  /// The glyph rasterised for about this pixel size; rasterises on first use.
  const GlyphBitmap& Bitmap(char32_t code, float pixelSize);

  /// The bucket used for a pixel size.
  static int BucketFor(float pixelSize);

 private:
  friend class FontLibrary;
  struct Impl;
  Font(std::string name, std::string file, std::unique_ptr<Impl> impl);

  std::string name_;
  std::string file_;
  FontMetrics metrics_;
  std::unique_ptr<Impl> impl_;
};

class FontLibrary {
 public:
  static constexpr int kPageSize = 1024;

  static FontLibrary& Instance();
  ~FontLibrary();

  /// Registers a font file under a name, replacing an earlier one; false when the file cannot be
  /// opened as a font. "Heading", "Body" and "Alternative" are registered on first use.
  bool Register(std::string_view name, std::string_view file);
  /// Appends a font to the list tried when a font lacks a character.
  void AddFallback(std::string_view name);
  /// The font of this name; logs an error and answers the first registered font when unknown.
  Font* Find(std::string_view name);
  /// `preferred` when it has the character, otherwise the first fallback that has it, otherwise
  /// `preferred` (which draws its missing-glyph box).
  Font* ForCharacter(Font* preferred, char32_t code);

  const GlyphPage* Page(int id) const;
  int PageCount() const { return static_cast<int>(pages_.size()); }

  // Used by Font.
  /// Reserves room for a bitmap in a page of this bucket; answers the page id and the place.
  int Allocate(int bucket, int width, int height, int& x, int& y);
  GlyphPage& MutablePage(int id) { return *pages_[static_cast<size_t>(id)]; }

 private:
  FontLibrary();
  void RegisterDefaults();

  struct Shelf {
    int y, height, x;
  };
  struct BucketPages {
    int bucket;
    int page;
    std::vector<Shelf> shelves;
  };

  std::vector<std::unique_ptr<Font>> fonts_;
  std::vector<std::unique_ptr<Font>> retired_;  // replaced by a later Register
  std::vector<std::string> fallbacks_;
  std::vector<std::unique_ptr<GlyphPage>> pages_;
  std::vector<BucketPages> open_;
  std::vector<std::string> reported_;
  bool defaultsRegistered_ = false;
};

}  // namespace engine
