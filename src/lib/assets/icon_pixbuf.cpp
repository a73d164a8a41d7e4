/*
 * Wraps RGBA pixels, four bytes each in unpadded rows; the null destroy callback means GdkPixbuf
 * never frees them.
 */
#include "assets/icon_pixbuf.h"

namespace meridel::desktop {

GObjectPtr<GdkPixbuf> icon_pixbuf(embedded::IconPixels icon) {
    constexpr int kSide = embedded::IconPixels::kSide;
    return adopt(gdk_pixbuf_new_from_data(icon.rgba, GDK_COLORSPACE_RGB, TRUE, 8, kSide, kSide,
                                          kSide * 4, nullptr, nullptr));
}

}  // namespace meridel::desktop
