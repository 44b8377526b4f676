#pragma once
// Packs rectangles into one fixed-size page with the maximal-rectangles method: it keeps every
// maximal free rectangle and places each new item where its shorter leftover side is smallest,
// which wastes little space on the mix of long and square parts that art sets have.

#include <optional>
#include <vector>

namespace atlas {

struct PackRect {
  int x = 0;
  int y = 0;
  int w = 0;
  int h = 0;
};

class RectPacker {
 public:
  RectPacker(int width, int height);

  /// Places a w x h item; empty when it fits nowhere on this page.
  std::optional<PackRect> Insert(int w, int h);

  /// Extent actually covered by placed items.
  int UsedWidth() const { return usedWidth; }
  int UsedHeight() const { return usedHeight; }

 private:
  void Split(const PackRect& placed);
  void Prune();

  std::vector<PackRect> freeRects;
  int usedWidth = 0;
  int usedHeight = 0;
};

}  // namespace atlas
