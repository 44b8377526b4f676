#pragma once
// Draws templates onto one picture, each in a cell of its own with its name under it, through
// the real engine: every template is instantiated in a scene of its own, run for a moment so
// that effects get going, framed by what it draws, and drawn by the render system.

#include <glm/vec2.hpp>

#include <string>
#include <vector>

#include "engine/core/color.h"

namespace contact {

struct SheetOptions {
  glm::ivec2 cell{256, 256};  // pixels, the name's strip included
  int columns = 4;
  std::string animate;  // a clip to play on every skeleton; empty keeps the template's
  /// Game seconds run before each picture; more than one draws a cell for each moment.
  std::vector<float> moments{0.15f};
  engine::Color background = engine::Color::FromBytes(0x6E, 0x80, 0x8E);
  std::string font;  // TrueType file for the names
  unsigned effectsSeed = 1;
};

/// Template paths below templates/ ("Test/DrawExplosion"), from names, folders below
/// templates/, or files and folders on disk inside a templates/ folder. Appends what it cannot
/// resolve to errors.
std::vector<std::string> ResolveTemplates(const std::vector<std::string>& arguments, std::vector<std::string>& errors);

/// Draws the sheet and writes it as PNG; false with a reason.
bool DrawSheet(const std::vector<std::string>& templates, const SheetOptions& options, const std::string& out,
               std::string& error);

}  // namespace contact
