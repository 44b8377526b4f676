/*
 * Builds a textured strip of triangles along a list of points. WorldPath places the points in
 * world space, drops repeated ones and smooths the corners; BuildMesh makes one cross-section per
 * path point, then fills the gaps between them with quads cut at texture repeats; Submit draws the
 * result. Bounds walks the same path but works from the widest width instead of building the mesh.
 * Path and mesh are worked out anew on each call, so a changed field shows in the next draw.
 */
#include "engine/drawing/line_renderer.h"

#include <glm/glm.hpp>

#include <algorithm>
#include <cmath>

#include "engine/core/component_types.h"
#include "engine/core/object.h"
#include "engine/render/renderer.h"

namespace engine {

ENGINE_COMPONENT(LineRenderer);

namespace {

constexpr int kMaxCornerSmoothing = 4;
constexpr float kSamePoint = 1e-6f;       // world units: closer points are one
constexpr float kMinMitreCosine = 0.25f;  // sharper joins are cut off at four half widths
// Comes to 4. Bounds grows its box by this factor, so it has to stay tied to the cap BuildMesh
// puts on a join.
constexpr float kMitreLimit = 1.0f / kMinMitreCosine;

glm::vec2 LeftOf(glm::vec2 direction) { return {-direction.y, direction.x}; }

/// Chaikin's corner cutting: each corner becomes two points a quarter of the way along its sides.
std::vector<glm::vec2> CutCorners(const std::vector<glm::vec2>& points, bool loop) {
  // The list must not be empty. An open line keeps its two ends: (0,0), (4,0), (4,4) becomes
  // (0,0), (3,0), (4,1), (4,4). A loop has no ends to keep, so its point count doubles.
  std::vector<glm::vec2> cut;
  const size_t n = points.size();
  cut.reserve(n * 2);
  if (!loop) cut.push_back(points.front());
  // A loop has one segment more, from the last point back to the first; the modulo below closes
  // it.
  const size_t segments = loop ? n : n - 1;
  for (size_t i = 0; i < segments; ++i) {
    const glm::vec2 a = points[i];
    const glm::vec2 b = points[(i + 1) % n];
    const bool keepStart = !loop && i == 0;
    const bool keepEnd = !loop && i + 1 == segments;
    if (!keepStart) cut.push_back(a * 0.75f + b * 0.25f);
    if (!keepEnd) cut.push_back(a * 0.25f + b * 0.75f);
  }
  if (!loop) cut.push_back(points.back());
  return cut;
}

// A cut across the strip at one path point. The quads on both sides of the point use the same one,
// so they meet without a gap.
struct Section {
  glm::vec2 top;
  glm::vec2 bottom;
  float u;
  Color color;
};

}  // namespace

void LineRenderer::Describe(Fields& fields) {
  Renderable::Describe(fields);
  fields("positions", positions);
  fields("useWorldSpace", useWorldSpace);
  fields("loop", loop);
  fields("startWidth", startWidth);
  fields("endWidth", endWidth);
  fields("widthCurve", widthCurve);
  fields("color", color);
  fields("colorGradient", colorGradient);
  fields("sprite", sprite);
  fields("textureMode", textureMode);
  fields("textureScale", textureScale);
  fields("textureOffset", textureOffset);
  fields("cornerSmoothing", cornerSmoothing);
  fields("additive", additive);
}

float LineRenderer::WidthAt(float t) const {
  if (!widthCurve.Empty()) return widthCurve.Evaluate(t);
  return startWidth + (endWidth - startWidth) * std::clamp(t, 0.0f, 1.0f);
}

float LineRenderer::WidthScale() const {
  if (useWorldSpace) return 1.0f;
  const glm::mat3& m = Obj().WorldMatrix();
  // The square root of the area scale gives one factor for all directions: a scale of (4, 1)
  // widens the line by 2. The absolute value keeps a mirrored object from giving a negative root.
  return std::sqrt(std::abs(m[0][0] * m[1][1] - m[0][1] * m[1][0]));
}

std::vector<glm::vec2> LineRenderer::WorldPath() const {
  std::vector<glm::vec2> path;
  path.reserve(positions.size() + 1);
  const glm::mat3& m = Obj().WorldMatrix();
  for (glm::vec2 p : positions) {
    const glm::vec2 world = useWorldSpace ? p : glm::vec2(m * glm::vec3(p, 1.0f));
    // Compares with the last point kept, not the last one read. BuildMesh normalizes the step
    // between neighbours, which two equal points would turn into a division by zero.
    if (path.empty() || glm::distance(path.back(), world) > kSamePoint) path.push_back(world);
  }
  // A loop has to be free of a repeated end point while it is smoothed, because CutCorners joins
  // last to first itself. The first point is appended again only after the cuts.
  if (loop) {
    while (path.size() > 1 && glm::distance(path.back(), path.front()) <= kSamePoint) path.pop_back();
  }
  if (path.size() < 2) return {};
  const int cuts = std::clamp(cornerSmoothing, 0, kMaxCornerSmoothing);
  // Two points have no corner to cut.
  for (int i = 0; i < cuts && path.size() >= 3; ++i) path = CutCorners(path, loop);
  if (loop) path.push_back(path.front());
  return path;
}

void LineRenderer::BuildMesh(std::vector<Vertex>& vertices, std::vector<int>& indices) const {
  vertices.clear();
  indices.clear();
  const std::vector<glm::vec2> path = WorldPath();
  const size_t n = path.size();
  if (n < 2) return;

  std::vector<float> distance(n, 0.0f);
  for (size_t i = 1; i < n; ++i) distance[i] = distance[i - 1] + glm::distance(path[i - 1], path[i]);
  const float total = distance.back();
  if (total <= 0.0f) return;

  float repeatsPerUnit = textureScale;
  if (textureMode == LineTextureMode::Tile && loop) {
    // A loop of length 7.3 at scale 0.5 would hold 3.65 repeats; it gets 4, so 0.548 per unit. At
    // least one repeat is kept on a short loop.
    repeatsPerUnit = std::max(1.0f, std::round(total * textureScale)) / total;
  }
  const float widthScale = WidthScale();

  std::vector<Section> sections(n);
  for (size_t i = 0; i < n; ++i) {
    // Neighbours; a loop's first and last points are one and see across the seam.
    const bool hasPrevious = i > 0 || loop;
    const bool hasNext = i + 1 < n || loop;
    // In a loop path[n - 1] equals path[0], so the neighbour across the seam is path[n - 2] here
    // and path[1] below. On an open line the end's value is read but not used.
    const glm::vec2 previous = i > 0 ? path[i - 1] : path[n - 2];
    const glm::vec2 next = i + 1 < n ? path[i + 1] : path[1];
    glm::vec2 normal;
    float reach = 1.0f;
    const glm::vec2 normalIn = hasPrevious ? LeftOf(glm::normalize(path[i] - previous)) : glm::vec2{0.0f};
    const glm::vec2 normalOut = hasNext ? LeftOf(glm::normalize(next - path[i])) : glm::vec2{0.0f};
    if (hasPrevious && hasNext) {
      const glm::vec2 sum = normalIn + normalOut;
      const float length = glm::length(sum);
      // When the line doubles back on itself the two normals cancel out, and the outgoing one
      // stands in for their average.
      normal = length > kSamePoint ? sum / length : normalOut;
      // Dividing by the cosine of half the turn keeps the strip's width even through the corner: a
      // right angle gives 1 / 0.707 = 1.414. The lower limit on the cosine stops a sharp join from
      // shooting far out.
      reach = 1.0f / std::max(glm::dot(normal, normalOut), kMinMitreCosine);
    } else {
      normal = hasNext ? normalOut : normalIn;
    }
    const float t = distance[i] / total;
    const float half = WidthAt(t) * widthScale * 0.5f * reach;
    const float u =
        (textureMode == LineTextureMode::Tile ? distance[i] * repeatsPerUnit : t * textureScale) + textureOffset;
    sections[i] = {path[i] + normal * half, path[i] - normal * half, u, color * colorGradient.Evaluate(t)};
  }

  std::vector<RepeatPiece> pieces;
  for (size_t i = 0; i + 1 < n; ++i) {
    const Section& from = sections[i];
    const Section& to = sections[i + 1];
    // The pieces' t0 and t1 are fractions of this segment, not of the whole line, so they blend
    // between its two sections.
    CutAtRepeats(from.u, to.u, pieces);
    for (const RepeatPiece& piece : pieces) {
      const float t0 = piece.t0, t1 = piece.t1, u0 = piece.u0, u1 = piece.u1;
      const Color c0 = Color::Lerp(from.color, to.color, t0);
      const Color c1 = Color::Lerp(from.color, to.color, t1);
      const int first = static_cast<int>(vertices.size());
      vertices.push_back({from.bottom + (to.bottom - from.bottom) * t0, {u0, 0.0f}, c0});
      vertices.push_back({from.bottom + (to.bottom - from.bottom) * t1, {u1, 0.0f}, c1});
      vertices.push_back({from.top + (to.top - from.top) * t1, {u1, 1.0f}, c1});
      vertices.push_back({from.top + (to.top - from.top) * t0, {u0, 1.0f}, c0});
      // Two triangles, 0-1-2 and 0-2-3, share the diagonal from bottom start to top end.
      for (int corner : {0, 1, 2, 0, 2, 3}) indices.push_back(first + corner);
    }
  }
}

bool LineRenderer::Bounds(float, WorldRect& bounds) const {
  const std::vector<glm::vec2> path = WorldPath();
  if (path.empty()) return false;
  float widest = std::max(startWidth, endWidth);
  if (!widthCurve.Empty()) {
    widest = 0.0f;
    for (const CurveField::Key& key : widthCurve.Keys()) widest = std::max(widest, key.value);
  }
  // Uses the longest possible join everywhere, so the box may be larger than the strip: width 0.2
  // at scale 1 grows it by 0.4 on each side.
  bounds = WorldRect::Around(path).Grown(widest * WidthScale() * 0.5f * kMitreLimit);
  return true;
}

void LineRenderer::Submit(const DrawContext& context) const {
  // The buffers keep their capacity from draw to draw, and BuildMesh clears them first. Being
  // shared by all calls on this component, they rule out two Submits on it at once.
  std::vector<Vertex>& vertices = *scratchVertices;
  std::vector<int>& indices = *scratchIndices;
  BuildMesh(vertices, indices);
  if (indices.empty()) return;
  // White, because the vertices already carry the line's colour and gradient.
  const DrawStyle style = Style(colors::kWhite, additive);
  if (const SpriteAsset* art = sprite.Get()) {
    const Sprite found = context.renderer.FindSprite(art->name);
    // A sprite that is set but not found by the renderer draws nothing; the plain strip below is
    // for a line without one.
    if (found.Valid()) context.list.AddTriangles(&found, vertices, indices, style);
    return;
  }
  context.list.AddTriangles(nullptr, vertices, indices, style);
}

}  // namespace engine
