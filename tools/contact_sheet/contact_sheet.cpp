/*
 * Draws templates at chosen moments in a hidden window and joins the pictures into one labelled
 * PNG. ResolveTemplates turns arguments into template names; DrawSheet makes a cell for each name
 * and moment, lets DrawCell render it, then copies the picture in with Blit and writes the name
 * beneath with Label. The cells share one renderer, but each has its own scene with the same
 * effects seed. The first cell that fails ends the run before anything is saved.
 */
#include "contact_sheet.h"

#include <SDL2/SDL.h>
#include <SDL2/SDL_ttf.h>
#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <memory>

#include "engine/base/log.h"
#include "engine/core/assets.h"
#include "engine/core/scene.h"
#include "engine/core/template.h"
#include "engine/drawing/camera.h"
#include "engine/drawing/render_system.h"
#include "engine/drawing/skeleton_animation.h"
#include "engine/frame/frame.h"
#include "engine/frame/renderer_painter.h"
#include "engine/render/image.h"
#include "engine/render/renderer.h"
#include "engine/render/window.h"
#include "engine/ui/canvas.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/ui_system.h"

namespace contact {
namespace {

namespace fs = std::filesystem;

constexpr int kLabelHeight = 22;  // pixels under each cell for its name
constexpr int kLabelFontSize = 13;
constexpr float kFrameMargin = 1.15f;       // room around what a template draws
constexpr float kEmptyHalfExtent = 1.0f;    // world units shown when a template draws nothing
constexpr std::uint8_t kLabelShade = 0x1B;  // the names' strip, near the outline ink

/// "assets/templates/Test/DrawTank.json" → "Test/DrawTank"; empty when not below templates/.
std::string BelowTemplates(const fs::path& path) {
  // Resolving dots and links and using forward slashes lets the search below work on one form of
  // path, whatever way the argument was typed.
  const std::string text = fs::weakly_canonical(path).generic_string();
  // The last match counts, so a project that itself lies below a folder named templates still
  // resolves: /templates/game/templates/A.json gives A.
  const size_t at = text.rfind("/templates/");
  if (at == std::string::npos) return {};
  std::string relative = text.substr(at + std::string("/templates/").size());
  // A folder has no such ending and passes through unchanged; ResolveTemplates relies on that.
  if (relative.ends_with(".json")) relative.resize(relative.size() - 5);
  return relative;
}

// Cuts off whatever would pass the right or bottom edge of the target. There is no such check on
// the other two sides, so left and top must be 0 or more.
void Blit(const engine::Image& from, engine::Image& to, int left, int top) {
  for (int y = 0; y < from.height && top + y < to.height; ++y) {
    for (int x = 0; x < from.width && left + x < to.width; ++x) {
      const size_t source = (static_cast<size_t>(y) * static_cast<size_t>(from.width) + static_cast<size_t>(x)) * 4;
      const size_t target =
          (static_cast<size_t>(top + y) * static_cast<size_t>(to.width) + static_cast<size_t>(left + x)) * 4;
      std::copy_n(from.pixels.begin() + static_cast<std::ptrdiff_t>(source), 4,
                  to.pixels.begin() + static_cast<std::ptrdiff_t>(target));
      // The colour is copied without blending and the alpha forced to full, so a see-through spot
      // in the picture leaves no hole in the sheet.
      to.pixels[target + 3] = 255;
    }
  }
}

/// Writes white text centred in a strip of the sheet.
void Label(TTF_Font* font, const std::string& text, engine::Image& sheet, int left, int top, int width) {
  // Without a font, or when a step below fails, the strip just stays blank and the sheet is still
  // made.
  if (!font) return;
  SDL_Surface* rendered = TTF_RenderUTF8_Blended(font, text.c_str(), SDL_Color{255, 255, 255, 255});
  if (!rendered) return;
  // This format puts the bytes in the order r, g, b, a on any machine, which the indexing of p
  // relies on.
  SDL_Surface* rgba = SDL_ConvertSurfaceFormat(rendered, SDL_PIXELFORMAT_RGBA32, 0);
  SDL_FreeSurface(rendered);
  if (!rgba) return;
  // Text wider than the cell starts 2 pixels in and is cut 2 pixels before the right edge: 260
  // pixels in a cell of 200 give max(2, -30) = 2. A long name loses its end instead of running
  // into the next cell.
  const int x0 = left + std::max(2, (width - rgba->w) / 2);
  const int y0 = top + std::max(0, (kLabelHeight - rgba->h) / 2);
  const auto* pixels = static_cast<const std::uint8_t*>(rgba->pixels);
  for (int y = 0; y < rgba->h && y0 + y < sheet.height; ++y) {
    for (int x = 0; x < rgba->w && x0 + x < left + width - 2; ++x) {
      const std::uint8_t* p = pixels + y * rgba->pitch + x * 4;
      const float alpha = static_cast<float>(p[3]) / 255.0f;
      const size_t target =
          (static_cast<size_t>(y0 + y) * static_cast<size_t>(sheet.width) + static_cast<size_t>(x0 + x)) * 4;
      for (int c = 0; c < 3; ++c) {
        const float under = static_cast<float>(sheet.pixels[target + static_cast<size_t>(c)]);
        // Blends by the glyph's coverage, and 0.5 makes the cast round to nearest: white at alpha
        // 0.2 over a shade of 27 gives 72.6, stored as 73.
        sheet.pixels[target + static_cast<size_t>(c)] =
            static_cast<std::uint8_t>(under + (static_cast<float>(p[c]) - under) * alpha + 0.5f);
      }
    }
  }
  SDL_FreeSurface(rgba);
}

/// What the instance draws, in world units; a small square about its origin when nothing.
engine::WorldRect Framing(const engine::RenderSystem& system, const engine::Object& root, float unitsPerPixel) {
  bool found = false;
  engine::WorldRect all;
  for (const engine::Renderable* drawable : system.Drawables()) {
    if (!drawable || !drawable->IsActiveAndEnabled()) continue;
    const engine::Object& owner = drawable->Obj();
    // The scene can hold other objects too, such as the canvas made for an interface piece, and
    // these must not widen the frame.
    if (&owner != &root && !owner.IsChildOf(&root)) continue;
    engine::WorldRect bounds;
    if (!drawable->Bounds(unitsPerPixel, bounds)) continue;
    // The first bounds replace the default rectangle instead of joining it, so its own position
    // never stretches the result.
    all = found ? all.Union(bounds) : bounds;
    found = true;
  }
  if (found) return all;
  const glm::vec2 origin(root.Position());
  return {origin - glm::vec2{kEmptyHalfExtent}, origin + glm::vec2{kEmptyHalfExtent}};
}

/// One template drawn into the renderer's target; empty with a reason in error.
std::optional<engine::Image> DrawCell(const std::string& path, float seconds, const SheetOptions& options,
                                      engine::Renderer& renderer, std::string& error) {
  const std::shared_ptr<engine::Template> loaded = engine::Assets::Load<engine::Template>(path);
  if (!loaded) {
    error = "template " + path + " does not load";
    return std::nullopt;
  }
  engine::Scene scene;
  scene.MakeCurrent();
  // Seeded before the template is instantiated or ticked, so random effects start from the same
  // state in each cell.
  scene.FxRng().Seed(options.effectsSeed);
  // An interface piece without a canvas of its own is shown on a canvas the size of the cell.
  engine::Object* holder = nullptr;
  const engine::Object* prototype = loaded->Root();
  // Asked of the prototype, not the instance, because a canvas, if one is needed, has to exist
  // before Instantiate can take it as the parent.
  const bool interface = prototype && prototype->GetComponentInChildren<engine::RectTransform>(true);
  if (interface) {
    scene.System<engine::UiSystem>().SetScreenSize(glm::vec2(renderer.OutputSize()));
    if (!prototype->GetComponent<engine::Canvas>()) {
      holder = scene.CreateObject("ContactCanvas");
      holder->AddComponent<engine::Canvas>();
    }
  }
  engine::Object* root = engine::Instantiate(*loaded, holder);
  if (!root) {
    error = "template " + path + " does not instantiate";
    return std::nullopt;
  }
  // Chosen before the ticks run, so the pose at the requested moment comes from this animation.
  if (!options.animate.empty()) {
    for (auto* skeleton : root->GetComponentsInChildren<engine::SkeletonAnimation>()) {
      skeleton->SetAnimation(0, options.animate, true);
    }
  }
  // Rounds to the nearest whole step; if a step were 0.02 s, 0.5 s would take 25 ticks. Even a
  // moment of 0 runs one tick, so the scene has been updated once before it is measured and drawn.
  const int ticks = std::max(1, static_cast<int>(std::lround(seconds / engine::kStepSeconds)));
  for (int i = 0; i < ticks; ++i) scene.Tick();

  engine::RenderSystem& system = scene.System<engine::RenderSystem>();
  const glm::ivec2 output = renderer.OutputSize();
  const float aspect = static_cast<float>(output.x) / static_cast<float>(output.y);
  // Measured after the ticks, so the frame fits the pose that is drawn and not the starting one.
  const engine::WorldRect frame = Framing(system, *root, renderer.World().UnitsPerPixel());
  const glm::vec2 size = frame.Size();
  auto* camera = scene.CreateObject("ContactCamera")->AddComponent<engine::Camera>();
  camera->Obj().SetPosition(frame.Center());
  // The size is half the visible height, so the half width is divided by the aspect to compare the
  // two. A frame of 8x2 units at aspect 2 needs max(1, 4 / 2) = 2, and 2.3 with the margin.
  camera->orthographicSize = std::max(size.y * 0.5f, size.x * 0.5f / aspect) * kFrameMargin;
  camera->background = options.background;

  if (interface) {
    engine::RendererPainter painter(renderer);
    engine::DrawScene(scene, renderer, painter);
  } else {
    renderer.BeginFrame(system.Background());
    system.Draw(renderer);
  }
  // Read back at once, because the next cell draws with the same renderer.
  std::optional<engine::Image> picture = renderer.ReadPixels();
  if (!picture) error = "cannot read the picture of " + path;
  return picture;
}

}  // namespace

// An argument that exists on disk is reduced to its name below templates/; anything else is taken
// as such a name already. The name is tried as a template first, then as a folder. A bad argument
// adds an error and the loop goes on, so one call reports them all. Results keep the order of the
// arguments, duplicates included.
std::vector<std::string> ResolveTemplates(const std::vector<std::string>& arguments, std::vector<std::string>& errors) {
  std::vector<std::string> found;
  for (const std::string& argument : arguments) {
    std::string name = argument;
    // With an error code, exists does not throw on a path the system cannot examine; that argument
    // is then tried as a name.
    std::error_code ignored;
    if (fs::exists(argument, ignored)) {
      name = BelowTemplates(argument);
      if (name.empty()) {
        errors.push_back(argument + ": not inside a templates folder");
        continue;
      }
    }
    if (engine::Assets::Exists<engine::Template>(name)) {
      found.push_back(name);
      continue;
    }
    const std::vector<std::string> folder = engine::Assets::ListFolder("templates/" + name, ".json");
    if (folder.empty()) {
      errors.push_back(argument + ": no template or folder of templates");
      continue;
    }
    // Each entry gets the folder's name in front, so Test with an entry DrawTank becomes
    // Test/DrawTank.
    for (const std::string& inside : folder) found.push_back(name + "/" + inside);
  }
  return found;
}

bool DrawSheet(const std::vector<std::string>& templates, const SheetOptions& options, const std::string& out,
               std::string& error) {
  // The label strip comes out of the cell's height: a cell of 200x222 leaves a picture of 200x200.
  const glm::ivec2 picture{options.cell.x, options.cell.y - kLabelHeight};
  if (picture.x < 8 || picture.y < 8) {
    error = "cells are too small";
    return false;
  }
  engine::WindowOptions windowOptions;
  windowOptions.size = picture;
  windowOptions.hidden = true;
  std::unique_ptr<engine::Window> window = engine::Window::Create(windowOptions, &error);
  if (!window) return false;
  engine::RendererOptions rendererOptions;
  // The first asset root with an atlas folder wins; with none, atlasDir keeps its default.
  for (const fs::path& root : engine::Assets::Roots()) {
    if (fs::is_directory(root / "atlas")) {
      rendererOptions.atlasDir = (root / "atlas").string();
      break;
    }
  }
  rendererOptions.vsync = false;
  rendererOptions.targetSize = picture;
  std::unique_ptr<engine::Renderer> renderer = engine::Renderer::Create(*window, rendererOptions, &error);
  if (!renderer) return false;

  struct Cell {
    std::string path;
    float seconds;
    std::string label;
  };
  std::vector<Cell> cells;
  for (const std::string& path : templates) {
    for (float seconds : options.moments) {
      // The moments of one template sit side by side. The time joins the label only when there are
      // several to tell apart, as in "Test/DrawTank 0.50 s".
      cells.push_back({path, seconds, options.moments.size() > 1 ? fmt::format("{} {:.2f} s", path, seconds) : path});
    }
  }
  // Fewer cells than columns narrow the sheet: 3 cells with 5 columns allowed make 3 columns and 1
  // row. Rows round up, so 7 cells in 3 columns take (7 + 2) / 3 = 3 rows.
  const int columns = std::min<int>(options.columns, static_cast<int>(cells.size()));
  const int rows = (static_cast<int>(cells.size()) + columns - 1) / columns;
  engine::Image sheet(columns * options.cell.x, rows * options.cell.y);
  // Fills the whole sheet, so unused places in the last row show the strip's shade as well.
  for (size_t i = 0; i < sheet.pixels.size(); i += 4) {
    sheet.pixels[i] = sheet.pixels[i + 1] = sheet.pixels[i + 2] = kLabelShade;
    sheet.pixels[i + 3] = 255;
  }

  if (TTF_Init() != 0) {
    error = std::string("fonts: ") + TTF_GetError();
    return false;
  }
  TTF_Font* font = TTF_OpenFont(options.font.c_str(), kLabelFontSize);
  if (!font) engine::Log::Warn("{}: {}; the cells go without names", options.font, TTF_GetError());
  bool ok = true;
  for (size_t i = 0; i < cells.size() && ok; ++i) {
    // Cells fill row by row: with 3 columns, cell 4 lands in column 1 of row 1, both counted from
    // 0.
    const int left = static_cast<int>(i % static_cast<size_t>(columns)) * options.cell.x;
    const int top = static_cast<int>(i / static_cast<size_t>(columns)) * options.cell.y;
    std::optional<engine::Image> drawn = DrawCell(cells[i].path, cells[i].seconds, options, *renderer, error);
    // Leaves the loop instead of the function, so the font, SDL_ttf, the renderer and the window
    // are still closed below in their order.
    if (!drawn) {
      ok = false;
      break;
    }
    Blit(*drawn, sheet, left, top);
    Label(font, cells[i].label, sheet, left, top + picture.y, options.cell.x);
  }
  // A font has to be closed while SDL_ttf is still running, so this comes before TTF_Quit.
  if (font) TTF_CloseFont(font);
  TTF_Quit();
  renderer.reset();  // before its window
  window.reset();
  // The file is written only once every cell has been drawn, so a failed cell leaves an earlier
  // sheet at this path as it was.
  if (!ok) return false;
  return sheet.SavePng(out, &error);
}

}  // namespace contact
