/*
 * Turns the laid-out quads of a WorldText into world-space triangles, grouped by glyph page, and
 * adds one batch a page to the draw list. Each batch needs the page's pixels from the font library
 * and a sprite for them from the renderer's glyph cache; a page that lacks either is left out.
 */
#include "engine/drawing/world_text_renderer.h"

#include <map>
#include <vector>

#include "engine/core/component_types.h"
#include "engine/core/object.h"
#include "engine/render/renderer.h"
#include "engine/text/font_library.h"
#include "engine/text/world_text.h"

namespace engine {

ENGINE_COMPONENT(WorldTextRenderer);

void WorldTextRenderer::Submit(const DrawContext& context) const {
  const WorldText* text = GetComponent<WorldText>();
  if (!text || text->Quads().empty()) return;
  const Affine2 toWorld = ToAffine(Obj().WorldMatrix());
  // One batch a page, in the quads' order within it (shadow, outline, letters).
  std::map<int, std::pair<std::vector<Vertex>, std::vector<int>>> byPage;
  for (const TextQuad& quad : text->Quads()) {
    auto& [vertices, indices] = byPage[quad.page];
    // Indices count within the page's own batch, so its second quad starts at 4.
    const int base = static_cast<int>(vertices.size());
    // Page uvs run down from the top row; the draw list's run up over the page.
    vertices.push_back({toWorld.Apply({quad.min.x, quad.min.y}), {quad.uvMin.x, 1.0f - quad.uvMax.y}, quad.color});
    vertices.push_back({toWorld.Apply({quad.max.x, quad.min.y}), {quad.uvMax.x, 1.0f - quad.uvMax.y}, quad.color});
    vertices.push_back({toWorld.Apply({quad.max.x, quad.max.y}), {quad.uvMax.x, 1.0f - quad.uvMin.y}, quad.color});
    vertices.push_back({toWorld.Apply({quad.min.x, quad.max.y}), {quad.uvMin.x, 1.0f - quad.uvMin.y}, quad.color});
    indices.insert(indices.end(), {base, base + 1, base + 2, base, base + 2, base + 3});
  }
  const FontLibrary& fonts = FontLibrary::Instance();
  // Pages go out by rising id, so where quads of different pages overlap, the id decides the
  // order.
  for (auto& [pageId, mesh] : byPage) {
    const GlyphPage* page = fonts.Page(pageId);
    if (!page) continue;
    const Sprite* sprite = context.renderer.Glyphs().Page(context.renderer, pageId, page->width, page->height,
                                                          page->pixels, page->version);
    // White, since each vertex already carries its quad's colour.
    if (sprite) context.list.AddTriangles(sprite, mesh.first, mesh.second, Style(colors::kWhite, false));
  }
}

}  // namespace engine
