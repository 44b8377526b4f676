#pragma once
// Sorting layers: named bands of the world picture, drawn back to front. Inside a layer, a
// lower order in layer draws first, and equal keys keep creation order. The game may define its
// own list at start-up; templates name layers ("sortingLayer": "Units"), and an unknown name is
// an error of the template's file and field.

#include <string>
#include <string_view>
#include <vector>

#include "engine/core/fields.h"

namespace engine {

class SortingLayers {
 public:
  /// Back to front. Until this is called: Background, Ground, Default, Units, Effects, Front.
  static void Define(std::vector<std::string> names);
  /// The layer's place back to front, or -1.
  static int Find(std::string_view name);
  /// The layer's name; empty for an index out of range.
  static const std::string& Name(int index);
  static int Count();
  /// The names as an enum, for fields.
  static const EnumInfo& Info();
};

/// A field that names a sorting layer. It holds the layer's index, which is the draw list's layer.
struct SortingLayer {
  SortingLayer();
  explicit SortingLayer(std::string_view name);

  int index = 0;

  void VisitField(Fields& fields, const char* name) {
    int64_t value = index;
    fields.VisitEnum(name, value, SortingLayers::Info());
    index = static_cast<int>(value);
  }
  bool operator==(const SortingLayer&) const = default;
};

}  // namespace engine
