#pragma once
// The batcher. Drawing code adds sprites, sliced and filled sprites, strips and triangles in the
// pass's own units; at the end of the frame the list orders them by layer, then order in layer,
// then submission, and joins every run that shares a texture and blend mode into one batch, one
// draw call. Nothing here touches the graphics device, so batching can be checked on its own.

#include <cstdint>
#include <glm/vec2.hpp>
#include <span>
#include <vector>

#include "engine/core/color.h"
#include "engine/render/affine2.h"
#include "engine/render/sprite.h"

namespace engine {

enum class BlendMode : std::uint8_t {
  Alpha,     // straight alpha over what is there
  Additive,  // adds colour times alpha: light, glow, sparks
};

/// An axis-aligned rectangle in pass units outside which nothing of a shape shows (interface
/// masks). Shapes with different clips never share a draw call.
struct ClipRect {
  bool on = false;
  glm::vec2 min{0.0f, 0.0f};
  glm::vec2 max{0.0f, 0.0f};
  bool operator==(const ClipRect&) const = default;
};

/// How and when a shape is drawn. Lower layers first; inside a layer, lower order first; equal
/// keys keep the order in which they were added.
struct DrawStyle {
  Color color = colors::kWhite;  // tints textured shapes; multiplies each vertex colour
  BlendMode blend = BlendMode::Alpha;
  int layer = 0;
  int order = 0;
  ClipRect clip;
};

/// A vertex as drawing code gives it: position in pass units, uv 0..1 over the sprite with y up
/// (ignored for untextured shapes), colour.
struct Vertex {
  glm::vec2 position{0.0f, 0.0f};
  glm::vec2 uv{0.0f, 0.0f};
  Color color = colors::kWhite;
};

/// One cross-section of a tiled strip (a track belt, a rope, a terrain edge). The texture
/// repeats along u: u = 2.5 is halfway through the third repeat; v runs from 0 at `bottom` to 1
/// at `top`.
struct RibbonPoint {
  glm::vec2 top{0.0f, 0.0f};
  glm::vec2 bottom{0.0f, 0.0f};
  float u = 0.0f;
};

/// A piece of a segment whose texture repeats along u: from t0 to t1 of the way along it, with u0
/// and u1 inside one repeat.
struct RepeatPiece {
  float t0, t1, u0, u1;
};
/// Cuts the segment from `fromU` to `toU` wherever u crosses a whole number, whichever way u runs
/// (at most a few thousand pieces: more means the caller's u went astray).
void CutAtRepeats(float fromU, float toU, std::vector<RepeatPiece>& pieces);

enum class FillMethod : std::uint8_t {
  Horizontal,  // grows from the left edge (from the right when reversed)
  Vertical,    // grows from the bottom edge (from the top when reversed)
  Radial,      // sweeps clockwise about the centre from startDegrees (counter-clockwise when reversed)
};

struct Fill {
  FillMethod method = FillMethod::Horizontal;
  float amount = 1.0f;  // 0..1
  bool reversed = false;
  float startDegrees = 90.0f;  // radial only: 90 starts at the top
};

/// A vertex ready for the device: pixels (y down), byte colour, texture uv. Same layout as the
/// device's own vertex.
struct PixelVertex {
  glm::vec2 position;
  std::uint8_t r, g, b, a;
  glm::vec2 uv;
};

struct Batch {
  TextureId texture = kNoTexture;
  BlendMode blend = BlendMode::Alpha;
  int firstIndex = 0;
  int indexCount = 0;
  ClipRect clip;  // in pixels once built
};

class DrawList {
 public:
  /// unitsPerPixel: pass units that one SVG pixel of a sprite covers at scale 1.
  explicit DrawList(float unitsPerPixel = 1.0f) : unitsPerPixel(unitsPerPixel) {}

  void SetUnitsPerPixel(float value) { unitsPerPixel = value; }
  float UnitsPerPixel() const { return unitsPerPixel; }

  /// The sprite at its own size about its pivot, then placed by transform (local → pass units).
  void AddSprite(const Sprite& sprite, const Affine2& transform, const DrawStyle& style = {});
  void AddSprite(const Sprite& sprite, glm::vec2 position, float degrees = 0.0f, glm::vec2 scale = {1.0f, 1.0f},
                 const DrawStyle& style = {});

  /// A 9-sliced sprite stretched to size (pass units, about the pivot): corners keep their size,
  /// edges stretch one way, the centre both. Borders are the sprite's own unless given; corners
  /// shrink evenly when size is smaller than two borders.
  void AddSliced(const Sprite& sprite, const Affine2& transform, glm::vec2 size, const DrawStyle& style = {},
                 const SliceBorders* borders = nullptr);

  /// The sprite at its own size, only the part that fill.amount uncovers.
  void AddFilled(const Sprite& sprite, const Affine2& transform, const Fill& fill, const DrawStyle& style = {});

  /// A textured triangle strip: triangles (0 1 2), (1 2 3), ... Vertices in pass units, uv over
  /// the sprite, which does not repeat; see AddRibbon for that.
  void AddStrip(const Sprite& sprite, std::span<const Vertex> vertices, const DrawStyle& style = {});

  /// A strip along points whose texture repeats along u; split wherever u crosses a whole number.
  void AddRibbon(const Sprite& sprite, std::span<const RibbonPoint> points, const DrawStyle& style = {});

  /// Indexed triangles; sprite may be null for plain colour.
  void AddTriangles(const Sprite* sprite, std::span<const Vertex> vertices, std::span<const int> indices,
                    const DrawStyle& style = {});

  /// Plain-colour triangles, every three positions one triangle.
  void AddSolid(std::span<const glm::vec2> positions, const DrawStyle& style = {});

  void Clear();
  bool Empty() const { return commands.empty(); }
  int CommandCount() const { return static_cast<int>(commands.size()); }

  /// Orders the commands and joins them into batches; view maps pass units to pixels. The
  /// result stays valid until the next Build or Clear. With an output size, a shape that lies
  /// wholly outside the output (or its clip) is left out, so art beside the picture neither
  /// loads its page nor splits a batch.
  void Build(const Affine2& view, glm::vec2 outputSize = {0.0f, 0.0f});
  const std::vector<Batch>& Batches() const { return batches; }
  const std::vector<PixelVertex>& BuiltVertices() const { return builtVertices; }
  const std::vector<int>& BuiltIndices() const { return builtIndices; }
  /// Whether the first shape built is opaque and covers the whole output, so nothing drawn
  /// before it (a clear) can show.
  bool FirstCoversOutput() const { return firstCoversOutput; }

 private:
  struct Command {
    int layer;
    int order;
    TextureId texture;
    BlendMode blend;
    ClipRect clip;
    int firstVertex;
    int vertexCount;
    int firstIndex;
    int indexCount;
    bool opaque = false;  // a quad that hides everything under it
  };

  /// Starts a command; the shape then pushes vertices (pass units) and indices (from 0).
  void Begin(TextureId texture, const DrawStyle& style);
  void Push(glm::vec2 position, glm::vec2 uv, const Color& color);
  void Quad(int first);  // indices of a quad whose four vertices were pushed from `first` on, in a ring

  float unitsPerPixel;
  std::vector<Command> commands;
  std::vector<PixelVertex> vertices;  // positions still in pass units
  std::vector<int> indices;

  std::vector<int> sorted;
  std::vector<Batch> batches;
  std::vector<PixelVertex> builtVertices;
  std::vector<int> builtIndices;
  bool firstCoversOutput = false;
};

}  // namespace engine
