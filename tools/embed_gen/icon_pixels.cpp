/*
 * Decodes two PNG files and writes their pixels as C++ arrays behind two accessor functions. Both
 * images go through the same size check and row copy, so each array holds exactly 32 * 32 * 4 =
 * 4096 bytes.
 */
#include "icon_pixels.h"

#include <gdk-pixbuf/gdk-pixbuf.h>

#include <stdexcept>
#include <vector>

#include "cpp_literals.h"

namespace meridel::tools {
namespace {

constexpr int kSide = 32;

std::vector<unsigned char> rgba_pixels(const std::filesystem::path& png) {
    GError* error = nullptr;
    GdkPixbuf* loaded = gdk_pixbuf_new_from_file(png.c_str(), &error);
    if (loaded == nullptr) {
        // The message is copied out before the GError that owns it is freed.
        std::string message = "cannot load " + png.string() + ": " + error->message;
        g_error_free(error);
        throw std::runtime_error(message);
    }
    // Returns a new pixbuf with four channels whether or not the PNG had alpha; FALSE means no
    // colour is made transparent.
    GdkPixbuf* pixbuf = gdk_pixbuf_add_alpha(loaded, FALSE, 0, 0, 0);
    g_object_unref(loaded);
    // The copy below uses kSide for its bounds, so a smaller image would be read past its end.
    if (gdk_pixbuf_get_width(pixbuf) != kSide || gdk_pixbuf_get_height(pixbuf) != kSide) {
        g_object_unref(pixbuf);
        throw std::runtime_error(png.string() + " is not 32 x 32 pixels");
    }
    const int stride = gdk_pixbuf_get_rowstride(pixbuf);
    const guchar* pixels = gdk_pixbuf_read_pixels(pixbuf);
    std::vector<unsigned char> rgba;
    rgba.reserve(kSide * kSide * 4);
    for (int row = 0; row < kSide; ++row) {
        // Rows may be padded: each starts at a multiple of `stride`, but only its first 128 bytes
        // are pixels.
        rgba.insert(rgba.end(), pixels + row * stride, pixels + row * stride + kSide * 4);
    }
    g_object_unref(pixbuf);
    return rgba;
}

}  // namespace

std::string icon_pixels_cpp(const std::filesystem::path& window_png,
                            const std::filesystem::path& tray_png) {
    return "#include \"embedded/embedded.h\"\n"
           "namespace {\n" +
           byte_array("window_icon", rgba_pixels(window_png)) +
           byte_array("tray_icon", rgba_pixels(tray_png)) +
           "}  // namespace\n"
           "namespace meridel::desktop::embedded {\n"
           "IconPixels window_icon_rgba() { return IconPixels{window_icon}; }\n"
           "IconPixels tray_icon_rgba() { return IconPixels{tray_icon}; }\n"
           "}  // namespace meridel::desktop::embedded\n";
}

}  // namespace meridel::tools
