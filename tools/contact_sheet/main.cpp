// contact_sheet: draws templates onto one PNG, a framed cell each with its name under it.
//
//   contact_sheet --out FILE.png [--cell WxH] [--columns N] [--animate CLIP] [--seconds S[,S...]]
//                 [--background #RRGGBB] [--font FILE] [--assets DIR]... TEMPLATE...
//
//                 [--language CODE]
// TEMPLATE is a template path ("Test/DrawExplosion"), a folder of templates ("Test"), or such a
// file or folder on disk below a templates/ folder. Exits with 1 when a template cannot be
// found or loaded, or anything logs an error.

#include <CLI/CLI.hpp>

#include <cstdio>
#include <cstdlib>
#include <filesystem>

#include "contact_sheet.h"
#include "data/lang/mutil_language.h"
#include "engine/base/log.h"
#include "engine/core/assets.h"
#include "engine/render/window.h"
#include "engine/storage/prefs.h"
#include "engine/text/text_key.h"

namespace {

constexpr const char* kDefaultFont = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";

}  // namespace

int main(int argc, char** argv) {
  CLI::App app{"Draws templates through the engine, a framed cell each, onto one PNG."};
  std::string out;
  std::string cell = "256x256";
  std::string background;
  std::vector<std::string> assetRoots;
  std::vector<std::string> arguments;
  contact::SheetOptions options;
  options.font = kDefaultFont;
  app.add_option("--out", out, "PNG file to write")->required();
  app.add_option("--cell", cell, "Cell size in pixels, its name's strip included (WxH)");
  app.add_option("--columns", options.columns, "Cells in a row")->check(CLI::Range(1, 64));
  app.add_option("--animate", options.animate, "Clip to play on every skeleton");
  app.add_option("--seconds", options.moments, "Game seconds to run before the picture; several give a cell each")
      ->delimiter(',')
      ->check(CLI::Range(0.0f, 60.0f));
  app.add_option("--background", background, "Cell colour, #RRGGBB");
  app.add_option("--font", options.font, "TrueType font for the names");
  app.add_option("--assets", assetRoots, "Asset roots, searched in order (default: this build's)");
  std::string language = "default";
  app.add_option("--language", language, "Language of texts by key: default, es, vi");
  app.add_option("templates", arguments, "Templates or folders of templates")->required();
  CLI11_PARSE(app, argc, argv);

  const std::optional<glm::ivec2> size = engine::ParseWindowSize(cell);
  if (!size) {
    std::fprintf(stderr, "contact_sheet: --cell %s: expected WxH\n", cell.c_str());
    return 1;
  }
  options.cell = *size;
  if (!background.empty()) {
    const std::optional<engine::Color> colour = engine::Color::FromHex(background);
    if (!colour) {
      std::fprintf(stderr, "contact_sheet: --background %s: expected #RRGGBB\n", background.c_str());
      return 1;
    }
    options.background = *colour;
  }
  std::vector<std::filesystem::path> roots(assetRoots.begin(), assetRoots.end());
  if (roots.empty()) roots = {TREADLINE_ASSET_BUILD_DIR, TREADLINE_ASSET_SOURCE_DIR};
  engine::Assets::SetRoots(roots);
  setenv("SDL_VIDEODRIVER", "offscreen", 0);
  // Interface texts by key read the game's language table, as in the game.
  engine::Prefs().SetString(MutilLanguage::kLanguageSetting, language);
  MutilLanguage::Instance()->initRes();
  engine::Texts::SetLookup(&MutilLanguage::TextOfKey);
  engine::Log::SetPrintLevel(engine::LogLevel::Warn);

  std::vector<std::string> errors;
  const std::vector<std::string> templates = contact::ResolveTemplates(arguments, errors);
  for (const std::string& e : errors) std::fprintf(stderr, "contact_sheet: %s\n", e.c_str());
  if (!errors.empty() || templates.empty()) return 1;

  std::string error;
  if (!contact::DrawSheet(templates, options, out, error)) {
    std::fprintf(stderr, "contact_sheet: %s\n", error.c_str());
    return 1;
  }
  if (engine::Log::ErrorCount() > 0) {
    std::fprintf(stderr, "contact_sheet: %d errors while drawing, the first: %s\n", engine::Log::ErrorCount(),
                 engine::Log::FirstError().c_str());
    return 1;
  }
  std::printf("%s: %zu templates\n", out.c_str(), templates.size());
  return 0;
}
