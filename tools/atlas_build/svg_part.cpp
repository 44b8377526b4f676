/*
 * Turns one SVG file into a straight-alpha picture, plus the pivot and slice borders given by its
 * marker elements. RenderSvgPart loads the file with librsvg, takes its size and measures the
 * markers, then hides them with a stylesheet, draws the document into a Cairo surface and converts
 * the pixels. Measuring has to come before hiding, since an element with display: none has no
 * geometry. On failure the output may already be partly filled.
 */
#include "svg_part.h"

#include <librsvg/rsvg.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <memory>

namespace atlas {
namespace {

constexpr double kSvgDpi = 96.0;  // CSS pixels: 1 in = 96 px
constexpr char kPivotId[] = "#pivot";
constexpr char kSliceId[] = "#slice";
// User-origin rule; !important beats any author style the art might put on its markers.
constexpr char kHideMarkers[] = "#pivot, #slice { display: none !important; }";

// The handle is a reference-counted GObject, so it is released by giving back the reference, not
// with delete.
struct HandleDeleter {
  void operator()(RsvgHandle* handle) const { g_object_unref(handle); }
};
using Handle = std::unique_ptr<RsvgHandle, HandleDeleter>;

// Takes ownership of the error: the message is copied before the GError is freed, and a null error
// gives a stock text.
std::string TakeError(GError* error) {
  std::string text = error ? error->message : "unknown error";
  if (error) g_error_free(error);
  return text;
}

Handle Load(const std::string& path, std::string& error) {
  GError* gerror = nullptr;
  GFile* file = g_file_new_for_path(path.c_str());
  RsvgHandle* handle = rsvg_handle_new_from_gfile_sync(file, RSVG_HANDLE_FLAGS_NONE, nullptr, &gerror);
  g_object_unref(file);
  if (!handle) {
    error = path + ": " + TakeError(gerror);
    return nullptr;
  }
  // Set before any size is asked for, because physical lengths depend on it: a width of 1in has to
  // come out as 96 pixels.
  rsvg_handle_set_dpi(handle, kSvgDpi);
  return Handle(handle);
}

/// The SVG's own size in pixels: width and height, else the view box.
bool IntrinsicSize(RsvgHandle* handle, double& width, double& height) {
  // This fails for sizes that cannot be turned into pixels on their own, such as percentages. The
  // view box then decides: "0 0 64 32" gives 64 by 32.
  if (rsvg_handle_get_intrinsic_size_in_pixels(handle, &width, &height) && width > 0.0 && height > 0.0) return true;
  gboolean hasWidth = FALSE;
  gboolean hasHeight = FALSE;
  gboolean hasViewBox = FALSE;
  RsvgLength lengthW;
  RsvgLength lengthH;
  RsvgRectangle viewBox;
  rsvg_handle_get_intrinsic_dimensions(handle, &hasWidth, &lengthW, &hasHeight, &lengthH, &hasViewBox, &viewBox);
  if (!hasViewBox || viewBox.width <= 0.0 || viewBox.height <= 0.0) return false;
  width = viewBox.width;
  height = viewBox.height;
  return true;
}

/// The marker's unstroked bounds in the rendered image's texels, if the art has it.
std::optional<RsvgRectangle> MarkerRect(RsvgHandle* handle, const char* id, const RsvgRectangle& viewport,
                                        const std::string& path, std::string& error) {
  // A missing marker is no fault. The result is empty with error untouched, so the caller tells
  // absence from failure by looking at error.
  if (!rsvg_handle_has_sub(handle, id)) return std::nullopt;
  RsvgRectangle ink;
  RsvgRectangle logical;
  GError* gerror = nullptr;
  if (!rsvg_handle_get_geometry_for_layer(handle, id, &viewport, &ink, &logical, &gerror)) {
    error = path + ": cannot measure " + std::string(id + 1) + ": " + TakeError(gerror);
    return std::nullopt;
  }
  return logical;
}

}  // namespace

std::string RenderSvgPart(const std::string& path, const std::string& name, float scale, SvgPart& out) {
  std::string error;
  Handle handle = Load(path, error);
  if (!handle) return error;

  double width = 0.0;
  double height = 0.0;
  if (!IntrinsicSize(handle.get(), width, height)) return path + ": no width and height or view box";
  // Rounded up so that a partly covered last texel is kept: 33.3 pixels at scale 2 make an image
  // 67 texels wide. The viewport stays at 66.6, so the art is not stretched to fill it.
  const int texelsW = static_cast<int>(std::ceil(width * static_cast<double>(scale)));
  const int texelsH = static_cast<int>(std::ceil(height * static_cast<double>(scale)));
  const RsvgRectangle viewport{0.0, 0.0, width * static_cast<double>(scale), height * static_cast<double>(scale)};
  // Markers are measured at the SVG's own size: that is where every librsvg version agrees.
  const RsvgRectangle svgViewport{0.0, 0.0, width, height};

  out.name = name;
  out.path = path;
  out.scale = scale;
  // The image's centre serves as the pivot unless a marker replaces it below.
  out.pivotX = static_cast<float>(texelsW) * 0.5f;
  out.pivotY = static_cast<float>(texelsH) * 0.5f;
  // Clears a slice left from an earlier use of out, since the code below sets one only when the
  // marker exists.
  out.slice.reset();

  const double toTexels = static_cast<double>(scale);
  if (auto pivot = MarkerRect(handle.get(), kPivotId, svgViewport, path, error)) {
    // The marker's centre, taken from SVG pixels to texels: a 4x4 marker at (10, 20) has its
    // centre at (12, 22), which at scale 2 is the pivot (24, 44).
    out.pivotX = static_cast<float>((pivot->x + pivot->width * 0.5) * toTexels);
    out.pivotY = static_cast<float>((pivot->y + pivot->height * 0.5) * toTexels);
  } else if (!error.empty()) {
    return error;
  }
  if (auto slice = MarkerRect(handle.get(), kSliceId, svgViewport, path, error)) {
    // The part's right and bottom edges are where its texels end, as the renderer sees it.
    const double edgeX = static_cast<double>(texelsW) / toTexels;
    const double edgeY = static_cast<double>(texelsH) / toTexels;
    // Borders are distances inward from each edge. In a part 100 pixels wide, a slice at x 20 that
    // is 50 wide gives left 20 and right 100 - 20 - 50 = 30.
    SliceBorders borders;
    borders.left = static_cast<float>(slice->x);
    borders.top = static_cast<float>(slice->y);
    borders.right = static_cast<float>(edgeX - slice->x - slice->width);
    borders.bottom = static_cast<float>(edgeY - slice->y - slice->height);
    if (borders.left < 0.0f || borders.top < 0.0f || borders.right < 0.0f || borders.bottom < 0.0f) {
      return path + ": the slice rectangle reaches outside the part";
    }
    out.slice = borders;
  } else if (!error.empty()) {
    return error;
  }

  GError* gerror = nullptr;
  // The length leaves out the string's closing zero byte, which is not part of the CSS.
  if (!rsvg_handle_set_stylesheet(handle.get(), reinterpret_cast<const guint8*>(kHideMarkers), sizeof(kHideMarkers) - 1,
                                  &gerror)) {
    return path + ": " + TakeError(gerror);
  }

  cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, texelsW, texelsH);
  if (cairo_surface_status(surface) != CAIRO_STATUS_SUCCESS) {
    cairo_surface_destroy(surface);
    return path + ": cannot make a " + std::to_string(texelsW) + "x" + std::to_string(texelsH) + " image";
  }
  cairo_t* cr = cairo_create(surface);
  const bool drawn = rsvg_handle_render_document(handle.get(), cr, &viewport, &gerror);
  cairo_destroy(cr);
  if (!drawn) {
    cairo_surface_destroy(surface);
    return path + ": " + TakeError(gerror);
  }
  // Completes pending drawing, so the memory read below holds the final pixels.
  cairo_surface_flush(surface);

  // Cairo keeps premultiplied 0xAARRGGBB words in native order; the atlas holds straight alpha.
  out.image = RgbaImage(texelsW, texelsH);
  const unsigned char* data = cairo_image_surface_get_data(surface);
  // Rows lie stride bytes apart, which may be more than four bytes a texel, so each row is found
  // through the stride.
  const int stride = cairo_image_surface_get_stride(surface);
  for (int y = 0; y < texelsH; ++y) {
    const auto* row = reinterpret_cast<const std::uint32_t*>(data + static_cast<ptrdiff_t>(y) * stride);
    for (int x = 0; x < texelsW; ++x) {
      const std::uint32_t word = row[x];
      const std::uint32_t a = word >> 24;
      std::uint8_t* texel = out.image.At(x, y);
      texel[3] = static_cast<std::uint8_t>(a);
      // Nothing can be divided by an alpha of 0; the colour stays at the zero the image was filled
      // with.
      if (a == 0) continue;
      for (int c = 0; c < 3; ++c) {
        // The shifts 16, 8 and 0 pick red, green and blue in turn.
        const std::uint32_t premultiplied = (word >> (16 - 8 * c)) & 0xffu;
        // Adding a / 2 rounds to the nearest value: 64 at alpha 128 becomes (16320 + 64) / 128 =
        // 128. The cap keeps the result within a byte.
        texel[c] = static_cast<std::uint8_t>(std::min<std::uint32_t>(255u, (premultiplied * 255u + a / 2u) / a));
      }
    }
  }
  cairo_surface_destroy(surface);
  return {};
}

}  // namespace atlas
