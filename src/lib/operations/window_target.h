#pragma once

#include <gtk/gtk.h>
#include <webkit2/webkit2.h>

#include <nlohmann/json.hpp>

#include "operations/operation_scope.h"

namespace meridel::desktop {

// The window an operation is about: the one labelled by the optional "label" argument, else the
// caller's own.
Result<GtkWindow*> target_window(const OperationCall& call, const OperationScope& scope);
Result<WebKitWebView*> target_web_view(const OperationCall& call, const OperationScope& scope);

// Positions and sizes travel in physical pixels: logical ones times the scale factor.
nlohmann::ordered_json physical_position(int x, int y, int scale);
nlohmann::ordered_json physical_size(int width, int height, int scale);

}  // namespace meridel::desktop
