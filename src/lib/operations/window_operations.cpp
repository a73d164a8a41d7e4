// Window getters for page script (no setter is granted), in physical pixels like the positions
// and sizes a desktop reports.
#include <string>

#include "operations/arguments.h"
#include "operations/service_operations.h"
#include "operations/window_target.h"

namespace meridel::desktop {
namespace {

using Json = nlohmann::ordered_json;

// Answers `read(window)` for the target window, or why there is none.
template <typename Read>
void answer_for_window(const OperationCall& call, const OperationScope& scope,
                       const Respond& respond, Read read) {
    // The target is settled before `read` runs, so a reader gets a window pointer that is not null
    // and needs no check of its own. Both paths call `respond` once: with the failure text for an
    // unknown label, or with the value read.
    const auto window = target_window(call, scope);
    if (!window.ok()) {
        respond(Failure{window.error()});
        return;
    }
    // The `Json` conversion lets readers return plain values such as a string, a bool or a double
    // as well as a ready `Json`.
    respond(Json(read(window.value())));
}

// GTK 3 counts the scale in whole steps, so an int loses nothing and logical coordinates can be
// multiplied without rounding.
int scale_of(GtkWindow* window) { return gtk_widget_get_scale_factor(GTK_WIDGET(window)); }

// A window that is not yet realized has no GDK surface. It then yields an empty state, so the
// getters that test a flag in it answer false instead of passing null to GDK.
GdkWindowState state_of(GtkWindow* window) {
    GdkWindow* surface = gtk_widget_get_window(GTK_WIDGET(window));
    return surface != nullptr ? gdk_window_get_state(surface) : GdkWindowState{};
}

// The frame around the window's content, where the desktop draws one; else the content itself.
GdkRectangle frame_of(GtkWindow* window) {
    // Zeroed first because nothing fills it without a surface: the outer position is then 0, 0 and
    // the outer size 0 by 0.
    GdkRectangle frame{};
    GdkWindow* surface = gtk_widget_get_window(GTK_WIDGET(window));
    if (surface != nullptr) gdk_window_get_frame_extents(surface, &frame);
    return frame;
}

// Describes one monitor for page script, and turns a null monitor into JSON null, so callers can
// pass on a GDK lookup that found none. Pixels are scaled by the monitor's own factor, not the
// window's: a logical 1920 by 1080 at scale 2 is reported as 3840 by 2160.
Json monitor_json(GdkMonitor* monitor) {
    if (monitor == nullptr) return nullptr;
    const int scale = gdk_monitor_get_scale_factor(monitor);
    GdkRectangle geometry{};
    GdkRectangle work_area{};
    gdk_monitor_get_geometry(monitor, &geometry);
    // The work area is the part of the geometry left over by panels and docks, so it can be
    // smaller than the monitor and start at another point.
    gdk_monitor_get_workarea(monitor, &work_area);
    const char* model = gdk_monitor_get_model(monitor);
    Json area;
    area["position"] = physical_position(work_area.x, work_area.y, scale);
    area["size"] = physical_size(work_area.width, work_area.height, scale);
    Json answer;
    // GDK may know no model name. Both branches are spelled as `Json` because the conditional
    // needs one type and a null C string must not reach the string constructor.
    answer["name"] = model != nullptr ? Json(model) : Json(nullptr);
    answer["position"] = physical_position(geometry.x, geometry.y, scale);
    answer["size"] = physical_size(geometry.width, geometry.height, scale);
    answer["workArea"] = std::move(area);
    answer["scaleFactor"] = scale;
    return answer;
}

// Asks the widget rather than the default display, so monitors and pointer come from the display
// the window is really on.
GdkDisplay* display_of(GtkWindow* window) { return gtk_widget_get_display(GTK_WIDGET(window)); }

// Concerns the host as a whole, so it skips answer_for_window and works whatever label the call
// carries.
void get_all_windows(const OperationCall&, OperationScope& scope, Respond respond) {
    respond(Json(scope.host.window_labels()));
}

void title(const OperationCall& call, OperationScope& scope, Respond respond) {
    answer_for_window(call, scope, respond, [](GtkWindow* window) {
        // GTK returns null for a window that was never given a title. That becomes an empty
        // string, since a std::string cannot be built from null.
        const char* text = gtk_window_get_title(window);
        return std::string(text != nullptr ? text : "");
    });
}

void theme(const OperationCall& call, OperationScope& scope, Respond respond) {
    answer_for_window(call, scope, respond, [](GtkWindow* window) {
        GtkSettings* settings = gtk_widget_get_settings(GTK_WIDGET(window));
        // This has to be a gboolean: g_object_get writes an int-sized value through the pointer,
        // which would overrun a bool.
        gboolean prefer_dark = FALSE;
        gchar* theme_name = nullptr;
        g_object_get(settings, "gtk-application-prefer-dark-theme", &prefer_dark, "gtk-theme-name",
                     &theme_name, nullptr);
        // g_object_get hands over a newly allocated string that the caller must free, so the name
        // is copied before g_free.
        const std::string name(theme_name != nullptr ? theme_name : "");
        g_free(theme_name);
        // Either sign is enough. With the preference off, "Adwaita-dark" still answers "dark" by
        // its ending, while plain "Adwaita" answers "light".
        const bool dark = prefer_dark || name.ends_with("-dark") || name.ends_with(":dark");
        return std::string(dark ? "dark" : "light");
    });
}

void scale_factor(const OperationCall& call, OperationScope& scope, Respond respond) {
    // The cast makes the JSON value a floating-point number, although GTK's factor is whole.
    answer_for_window(call, scope, respond,
                      [](GtkWindow* window) { return static_cast<double>(scale_of(window)); });
}

void inner_position(const OperationCall& call, OperationScope& scope, Respond respond) {
    answer_for_window(call, scope, respond, [](GtkWindow* window) {
        int x = 0;
        int y = 0;
        // The origin is that of the window's own surface in root coordinates, without a frame
        // drawn by the window manager. Without a surface the answer stays 0, 0.
        if (GdkWindow* surface = gtk_widget_get_window(GTK_WIDGET(window))) {
            gdk_window_get_origin(surface, &x, &y);
        }
        return physical_position(x, y, scale_of(window));
    });
}

void outer_position(const OperationCall& call, OperationScope& scope, Respond respond) {
    answer_for_window(call, scope, respond, [](GtkWindow* window) {
        const GdkRectangle frame = frame_of(window);
        return physical_position(frame.x, frame.y, scale_of(window));
    });
}

void inner_size(const OperationCall& call, OperationScope& scope, Respond respond) {
    answer_for_window(call, scope, respond, [](GtkWindow* window) {
        int width = 0;
        int height = 0;
        // This works without a surface too, and leaves out the shadows and title bar that GTK
        // draws itself, which the surface's own size would include.
        gtk_window_get_size(window, &width, &height);
        return physical_size(width, height, scale_of(window));
    });
}

void outer_size(const OperationCall& call, OperationScope& scope, Respond respond) {
    answer_for_window(call, scope, respond, [](GtkWindow* window) {
        const GdkRectangle frame = frame_of(window);
        return physical_size(frame.width, frame.height, scale_of(window));
    });
}

void current_monitor(const OperationCall& call, OperationScope& scope, Respond respond) {
    answer_for_window(call, scope, respond, [](GtkWindow* window) {
        GdkWindow* surface = gtk_widget_get_window(GTK_WIDGET(window));
        // GDK needs the surface to tell which monitor holds the window, so a window without one
        // gets null. Both branches must be `Json` for the lambda to have one return type.
        return surface != nullptr
                   ? monitor_json(gdk_display_get_monitor_at_window(display_of(window), surface))
                   : Json(nullptr);
    });
}

void primary_monitor(const OperationCall& call, OperationScope& scope, Respond respond) {
    answer_for_window(call, scope, respond, [](GtkWindow* window) {
        // A display need not name a primary monitor; monitor_json then answers null.
        return monitor_json(gdk_display_get_primary_monitor(display_of(window)));
    });
}

void available_monitors(const OperationCall& call, OperationScope& scope, Respond respond) {
    answer_for_window(call, scope, respond, [](GtkWindow* window) {
        GdkDisplay* display = display_of(window);
        // Made an array up front, because a default `Json` is null and would stay so if the
        // display had no monitors.
        Json monitors = Json::array();
        for (int i = 0; i < gdk_display_get_n_monitors(display); ++i) {
            monitors.push_back(monitor_json(gdk_display_get_monitor(display, i)));
        }
        return monitors;
    });
}

void monitor_from_point(const OperationCall& call, OperationScope& scope, Respond respond) {
    // The limit is 2^30, or 1073741824, below the int maximum of 2147483647. As the scale is at
    // least 1, the quotients below still fit when they are narrowed to int.
    constexpr long long kLimit = 1LL << 30;
    const auto x = integer_argument(call.args, "x", call.name, -kLimit, kLimit);
    const auto y = integer_argument(call.args, "y", call.name, -kLimit, kLimit);
    // The arguments are checked before the window is looked up, and when both are bad the error
    // for x is the one reported.
    if (!x.ok() || !y.ok()) {
        respond(Failure{!x.ok() ? x.error() : y.error()});
        return;
    }
    // Capturing x and y by reference is fine because answer_for_window calls the lambda before it
    // returns and does not keep it.
    answer_for_window(call, scope, respond, [&](GtkWindow* window) {
        // The point comes in physical pixels; GDK finds monitors in logical ones.
        const int scale = scale_of(window);
        GdkDisplay* display = display_of(window);
        // The window's scale is used, as no monitor is known yet: a physical x of 3000 at scale 2
        // becomes a logical 1500.
        const int logical_x = static_cast<int>(x.value() / scale);
        const int logical_y = static_cast<int>(y.value() / scale);
        for (int i = 0; i < gdk_display_get_n_monitors(display); ++i) {
            GdkMonitor* monitor = gdk_display_get_monitor(display, i);
            GdkRectangle geometry{};
            gdk_monitor_get_geometry(monitor, &geometry);
            // The left and top edges count as inside, the right and bottom ones do not, so a point
            // on a shared border matches one monitor. With two 1920-wide monitors side by side at
            // 0 and 1920, a logical x of 1920 falls in the second.
            if (logical_x >= geometry.x && logical_x < geometry.x + geometry.width &&
                logical_y >= geometry.y && logical_y < geometry.y + geometry.height) {
                return monitor_json(monitor);
            }
        }
        // Monitors of different sizes can leave gaps in the desktop, so a point may lie on none of
        // them.
        return Json(nullptr);
    });
}

void cursor_position(const OperationCall& call, OperationScope& scope, Respond respond) {
    answer_for_window(call, scope, respond, [](GtkWindow* window) {
        GdkSeat* seat = gdk_display_get_default_seat(display_of(window));
        // A display can lack a seat, and a seat can lack a pointer. In both cases the position
        // stays 0, 0 rather than failing the call.
        GdkDevice* pointer = seat != nullptr ? gdk_seat_get_pointer(seat) : nullptr;
        int x = 0;
        int y = 0;
        if (pointer != nullptr) gdk_device_get_position(pointer, nullptr, &x, &y);
        return physical_position(x, y, scale_of(window));
    });
}

void is_visible(const OperationCall& call, OperationScope& scope, Respond respond) {
    answer_for_window(call, scope, respond, [](GtkWindow* window) {
        // This is the widget's shown flag, so a minimized or covered window still counts as
        // visible.
        return static_cast<bool>(gtk_widget_get_visible(GTK_WIDGET(window)));
    });
}

void is_focused(const OperationCall& call, OperationScope& scope, Respond respond) {
    answer_for_window(call, scope, respond, [](GtkWindow* window) {
        return static_cast<bool>(gtk_window_is_active(window));
    });
}

void is_minimized(const OperationCall& call, OperationScope& scope, Respond respond) {
    answer_for_window(call, scope, respond, [](GtkWindow* window) {
        // GTK has no getter for this, so the flag is read from the GDK state.
        return (state_of(window) & GDK_WINDOW_STATE_ICONIFIED) != 0;
    });
}

void is_maximized(const OperationCall& call, OperationScope& scope, Respond respond) {
    answer_for_window(call, scope, respond, [](GtkWindow* window) {
        return static_cast<bool>(gtk_window_is_maximized(window));
    });
}

void is_fullscreen(const OperationCall& call, OperationScope& scope, Respond respond) {
    answer_for_window(call, scope, respond, [](GtkWindow* window) {
        return (state_of(window) & GDK_WINDOW_STATE_FULLSCREEN) != 0;
    });
}

void is_decorated(const OperationCall& call, OperationScope& scope, Respond respond) {
    answer_for_window(call, scope, respond, [](GtkWindow* window) {
        // Tells what was asked for with GTK's decorated setting; a window manager may still draw
        // no frame.
        return static_cast<bool>(gtk_window_get_decorated(window));
    });
}

void is_resizable(const OperationCall& call, OperationScope& scope, Respond respond) {
    answer_for_window(call, scope, respond, [](GtkWindow* window) {
        return static_cast<bool>(gtk_window_get_resizable(window));
    });
}

// GTK maximizes only windows that may be resized.
void is_maximizable(const OperationCall& call, OperationScope& scope, Respond respond) {
    // `respond` can be moved since this is its last use; is_resizable gives the answer.
    is_resizable(call, scope, std::move(respond));
}

// Every top-level window of the host may be minimized.
void is_minimizable(const OperationCall& call, OperationScope& scope, Respond respond) {
    // The window itself is not read, but the call still goes through the lookup so that an unknown
    // label fails as in the other getters.
    answer_for_window(call, scope, respond, [](GtkWindow*) { return true; });
}

void is_closable(const OperationCall& call, OperationScope& scope, Respond respond) {
    answer_for_window(call, scope, respond, [](GtkWindow* window) {
        return static_cast<bool>(gtk_window_get_deletable(window));
    });
}

void is_enabled(const OperationCall& call, OperationScope& scope, Respond respond) {
    answer_for_window(call, scope, respond, [](GtkWindow* window) {
        // Sensitive means able to take input; an insensitive window ignores clicks and keys.
        return static_cast<bool>(gtk_widget_is_sensitive(GTK_WIDGET(window)));
    });
}

void is_always_on_top(const OperationCall& call, OperationScope& scope, Respond respond) {
    answer_for_window(call, scope, respond, [](GtkWindow* window) {
        return (state_of(window) & GDK_WINDOW_STATE_ABOVE) != 0;
    });
}

// What a double click on a custom title bar does: maximize, or restore a maximized window.
void internal_toggle_maximize(const OperationCall& call, OperationScope& scope, Respond respond) {
    answer_for_window(call, scope, respond, [](GtkWindow* window) {
        // A window of fixed size is left as it is, and the page still gets null, the same answer
        // as after a change.
        if (gtk_window_get_resizable(window)) {
            if (gtk_window_is_maximized(window)) {
                gtk_window_unmaximize(window);
            } else {
                // GTK only passes the wish to the window manager, so the answer can reach the page
                // before the state changes, and is_maximized may lag behind.
                gtk_window_maximize(window);
            }
        }
        return Json(nullptr);
    });
}

// The handlers above are local to this file, so a new one can be reached from outside only once it
// has a row here. The name in a row is kept equal to the function's name.
constexpr OperationEntry kOperations[] = {
    {"get_all_windows", get_all_windows},
    {"title", title},
    {"theme", theme},
    {"scale_factor", scale_factor},
    {"inner_position", inner_position},
    {"outer_position", outer_position},
    {"inner_size", inner_size},
    {"outer_size", outer_size},
    {"current_monitor", current_monitor},
    {"primary_monitor", primary_monitor},
    {"monitor_from_point", monitor_from_point},
    {"available_monitors", available_monitors},
    {"cursor_position", cursor_position},
    {"is_visible", is_visible},
    {"is_focused", is_focused},
    {"is_minimized", is_minimized},
    {"is_maximized", is_maximized},
    {"is_fullscreen", is_fullscreen},
    {"is_decorated", is_decorated},
    {"is_resizable", is_resizable},
    {"is_maximizable", is_maximizable},
    {"is_minimizable", is_minimizable},
    {"is_closable", is_closable},
    {"is_enabled", is_enabled},
    {"is_always_on_top", is_always_on_top},
    {"internal_toggle_maximize", internal_toggle_maximize},
};

}  // namespace

OperationEntries window_operations() { return kOperations; }

}  // namespace meridel::desktop
