/*
 * Keeps one shared table of layer names in which a name's position is its value, so comparing two
 * indices compares their depth. Queries read the table as it is at the call, so a SortingLayer
 * built before Define keeps the number it got from the earlier list.
 */
#include "engine/drawing/sorting_layer.h"

#include <algorithm>

namespace engine {
namespace {

constexpr std::string_view kDefaultLayer = "Default";

EnumInfo& Table() {
  static EnumInfo info = [] {
    EnumInfo made;
    made.typeName = "SortingLayer";
    int64_t index = 0;
    for (const char* name : {"Background", "Ground", "Default", "Units", "Effects", "Front"}) {
      made.members.emplace_back(name, index++);
    }
    return made;
  }();
  return info;
}

}  // namespace

void SortingLayers::Define(std::vector<std::string> names) {
  EnumInfo& info = Table();
  info.members.clear();
  int64_t index = 0;
  for (std::string& name : names) info.members.emplace_back(std::move(name), index++);
}

int SortingLayers::Find(std::string_view name) {
  int64_t value = -1;
  return Table().ValueOf(name, value) ? static_cast<int>(value) : -1;
}

const std::string& SortingLayers::Name(int index) {
  // Gives the returned reference something lasting to refer to when the index has no name.
  static const std::string none;
  const std::string* name = Table().NameOf(index);
  return name ? *name : none;
}

int SortingLayers::Count() { return static_cast<int>(Table().members.size()); }

const EnumInfo& SortingLayers::Info() { return Table(); }

// With the built-in list this finds 2; a list without that name yields -1, which max raises to 0,
// the backmost layer.
SortingLayer::SortingLayer() : index(std::max(0, SortingLayers::Find(kDefaultLayer))) {}

// A name that is no layer draws on the default one, not behind everything on the first.
SortingLayer::SortingLayer(std::string_view name) {
  const int found = SortingLayers::Find(name);
  index = found >= 0 ? found : std::max(0, SortingLayers::Find(kDefaultLayer));
}

}  // namespace engine
