// atlas_build: turns one art set, a folder of SVG parts, into atlas pages and a JSON index.
//
//   atlas_build --set NAME --source FOLDER --output FOLDER
//
// Writes OUTPUT/NAME.png (the first page), OUTPUT/NAME/page-N.png (further pages),
// OUTPUT/NAME/PART.png (parts too big for a page), a copy of each at half the texels beside it
// (NAME.half.png, NAME/page-N.half.png, ...) for small windows, and, last, OUTPUT/NAME.json. Any
// fault names the file and exits with status 1, so the build stops at a broken SVG.
//
// Pages are cut to the area their sprites use. Every sprite sits on even texels with an even
// cell, so the half copy keeps each sprite on whole texels with a ring of its own colour.
//
// The index:
//   {"set": "tank",
//    "pages": [{"file": "tank.png", "width": 1024, "height": 512, "half": "tank.half.png"}, ...],
//    "sprites": {"hull": {"page": 0, "rect": [x, y, w, h], "size": [w, h], "pivot": [px, py],
//                         "slice": [left, bottom, right, top], "opaque": true}}}
// rect: texels on the page from its top-left corner, without the extruded ring. size: SVG
// pixels (rect size / scale). pivot: 0..1 over the sprite from its bottom-left corner, y up.
// slice (only when the art has id="slice"): SVG pixels from each edge. opaque (only when true):
// every texel of the part is fully opaque, so drawn untinted it hides all beneath it. Pages hold
// straight alpha, with the colour of visible texels carried into their transparent neighbours.

#include <CLI/CLI.hpp>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "atlas_image.h"
#include "rect_packer.h"
#include "set_config.h"
#include "svg_part.h"

namespace fs = std::filesystem;

namespace atlas {
namespace {

constexpr int kMaxStandaloneSize = 8192;  // texels; beyond this many devices cannot hold the texture
constexpr int kBleedPasses = 2;           // linear filtering reaches one texel; one more for rotation
constexpr int kPageSideStep = 4;          // texels; page sides are a multiple, so the half copy's are even

struct Placement {
  int page = 0;
  int x = 0;  // sprite texels on the page, without extrusion
  int y = 0;
};

struct Page {
  std::string file;  // relative to the output folder
  int width = 0;
  int height = 0;
  RectPacker packer;
  std::vector<size_t> parts;
  bool standalone = false;
};

int RoundUp(int value, int step) { return (value + step - 1) / step * step; }

/// NAME.png -> NAME.half.png
std::string HalfFile(const std::string& file) {
  const size_t dot = file.rfind('.');
  return file.substr(0, dot) + ".half" + file.substr(dot);
}

std::string Fail(const std::string& message) {
  std::fprintf(stderr, "atlas_build: %s\n", message.c_str());
  return message;
}

int Run(const std::string& set, const fs::path& source, const fs::path& output) {
  SetConfig config;
  if (std::string error = ReadSetConfig((source / "atlas.json").string(), config); !error.empty()) {
    Fail(error);
    return 1;
  }

  std::vector<fs::path> files;
  std::error_code ec;
  for (const fs::directory_entry& entry : fs::directory_iterator(source, ec)) {
    if (entry.is_regular_file() && entry.path().extension() == ".svg") files.push_back(entry.path());
  }
  if (ec) {
    Fail(source.string() + ": " + ec.message());
    return 1;
  }
  std::sort(files.begin(), files.end());

  for (const auto& [part, scale] : config.partScale) {
    if (!fs::exists(source / (part + ".svg"))) {
      Fail((source / "atlas.json").string() + ": parts." + part + " names no SVG in the set");
      return 1;
    }
  }

  std::vector<SvgPart> parts(files.size());
  std::vector<bool> opaque(files.size(), false);
  for (size_t i = 0; i < files.size(); ++i) {
    const std::string name = files[i].stem().string();
    if (std::string error = RenderSvgPart(files[i].string(), name, config.ScaleOf(name), parts[i]); !error.empty()) {
      Fail(error);
      return 1;
    }
    opaque[i] = FullyOpaque(parts[i].image);
    BleedColour(parts[i].image, kBleedPasses + config.extrude);
  }

  // Each packed cell is the extruded sprite plus padding on its right and bottom; the page keeps
  // the same padding along its top and left edges.
  const int pad = RoundUp(config.padding, 2);
  const int grow = 2 * config.extrude + pad;
  const int binSize = config.pageSize - pad;
  std::vector<size_t> order(parts.size());
  for (size_t i = 0; i < order.size(); ++i) order[i] = i;
  std::stable_sort(order.begin(), order.end(), [&](size_t a, size_t b) {
    const RgbaImage& ia = parts[a].image;
    const RgbaImage& ib = parts[b].image;
    const int sideA = std::max(ia.width, ia.height);
    const int sideB = std::max(ib.width, ib.height);
    if (sideA != sideB) return sideA > sideB;
    return ia.width * ia.height > ib.width * ib.height;
  });

  std::vector<Page> pages;
  std::vector<Placement> placements(parts.size());
  std::vector<Page> standalone;
  std::vector<size_t> standaloneParts;
  for (size_t index : order) {
    const RgbaImage& image = parts[index].image;
    const int cellW = RoundUp(image.width + grow, 2);
    const int cellH = RoundUp(image.height + grow, 2);
    if (cellW > binSize || cellH > binSize) {
      if (image.width > kMaxStandaloneSize || image.height > kMaxStandaloneSize) {
        Fail(parts[index].path + ": " + std::to_string(image.width) + "x" + std::to_string(image.height) +
             " texels is over " + std::to_string(kMaxStandaloneSize) + "; give it a smaller scale in atlas.json");
        return 1;
      }
      standaloneParts.push_back(index);
      continue;
    }
    bool placed = false;
    for (size_t p = 0; p < pages.size() && !placed; ++p) {
      if (auto rect = pages[p].packer.Insert(cellW, cellH)) {
        placements[index] = {static_cast<int>(p), pad + rect->x + config.extrude, pad + rect->y + config.extrude};
        pages[p].parts.push_back(index);
        placed = true;
      }
    }
    if (!placed) {
      pages.push_back(Page{{}, 0, 0, RectPacker(binSize, binSize), {}, false});
      auto rect = pages.back().packer.Insert(cellW, cellH);
      placements[index] = {static_cast<int>(pages.size() - 1), pad + rect->x + config.extrude,
                           pad + rect->y + config.extrude};
      pages.back().parts.push_back(index);
    }
  }
  for (size_t p = 0; p < pages.size(); ++p) {
    Page& page = pages[p];
    page.file = p == 0 ? set + ".png" : set + "/page-" + std::to_string(p) + ".png";
    page.width = std::min(RoundUp(pad + page.packer.UsedWidth(), kPageSideStep), config.pageSize);
    page.height = std::min(RoundUp(pad + page.packer.UsedHeight(), kPageSideStep), config.pageSize);
  }
  for (size_t index : standaloneParts) {
    Page page{set + "/" + parts[index].name + ".png",
              parts[index].image.width,
              parts[index].image.height,
              RectPacker(0, 0),
              {index},
              true};
    placements[index] = {static_cast<int>(pages.size()), 0, 0};
    pages.push_back(std::move(page));
  }

  // Old pages of this set go first, so a set that shrank leaves nothing stale behind.
  fs::create_directories(output, ec);
  fs::remove(output / (set + ".png"), ec);
  fs::remove_all(output / set, ec);
  for (const Page& page : pages) {
    const fs::path file = output / page.file;
    fs::create_directories(file.parent_path(), ec);
    RgbaImage canvas;
    if (page.standalone) {
      canvas = parts[page.parts.front()].image;
    } else {
      canvas = RgbaImage(page.width, page.height);
      for (size_t index : page.parts) {
        const RgbaImage cell = Extrude(parts[index].image, config.extrude);
        Blit(cell, canvas, placements[index].x - config.extrude, placements[index].y - config.extrude);
      }
    }
    std::string error = WritePng(canvas, file.string());
    if (error.empty()) error = WritePng(HalfSize(canvas), (output / HalfFile(page.file)).string());
    if (!error.empty()) {
      Fail(error);
      return 1;
    }
  }

  nlohmann::ordered_json root;
  root["set"] = set;
  root["pages"] = nlohmann::ordered_json::array();
  for (const Page& page : pages) {
    root["pages"].push_back(
        {{"file", page.file}, {"width", page.width}, {"height", page.height}, {"half", HalfFile(page.file)}});
  }
  nlohmann::ordered_json sprites = nlohmann::ordered_json::object();
  for (size_t i = 0; i < parts.size(); ++i) {
    const SvgPart& part = parts[i];
    // Doubles here only keep the index readable; the values are floats in the game.
    const double w = static_cast<double>(part.image.width);
    const double h = static_cast<double>(part.image.height);
    const double scale = static_cast<double>(part.scale);
    nlohmann::ordered_json sprite;
    sprite["page"] = placements[i].page;
    sprite["rect"] = {placements[i].x, placements[i].y, part.image.width, part.image.height};
    sprite["size"] = {w / scale, h / scale};
    sprite["pivot"] = {static_cast<double>(part.pivotX) / w, 1.0 - static_cast<double>(part.pivotY) / h};
    if (part.slice) {
      sprite["slice"] = {part.slice->left, part.slice->bottom, part.slice->right, part.slice->top};
    }
    if (opaque[i]) sprite["opaque"] = true;
    sprites[part.name] = std::move(sprite);
  }
  root["sprites"] = std::move(sprites);

  // Written aside and renamed: the index is the build's output file, and a half-written one must
  // never look up to date.
  const fs::path index = output / (set + ".json");
  const fs::path temporary = output / (set + ".json.part");
  {
    std::ofstream out(temporary);
    out << root.dump(2) << "\n";
    if (!out) {
      Fail(temporary.string() + ": cannot write");
      return 1;
    }
  }
  fs::rename(temporary, index, ec);
  if (ec) {
    Fail(index.string() + ": " + ec.message());
    return 1;
  }
  return 0;
}

}  // namespace
}  // namespace atlas

int main(int argc, char** argv) {
  CLI::App app{"Renders an art set of SVG parts into texture atlas pages and a JSON index."};
  std::string set;
  std::string source;
  std::string output;
  app.add_option("--set", set, "Set name: names the output files")->required();
  app.add_option("--source", source, "Folder of the set's SVG parts")->required()->check(CLI::ExistingDirectory);
  app.add_option("--output", output, "Folder for the atlas files")->required();
  CLI11_PARSE(app, argc, argv);
  return atlas::Run(set, source, output);
}
