#pragma once

#include <gdk-pixbuf/gdk-pixbuf.h>

#include "embedded/embedded.h"
#include "gobject/ptr.h"

namespace meridel::desktop {

// A pixbuf over the built-in pixels (not copied: they live as long as the program).
GObjectPtr<GdkPixbuf> icon_pixbuf(embedded::IconPixels icon);

}  // namespace meridel::desktop
