#include "tray/tray_icon.h"

#include <gio/gio.h>
#include <libdbusmenu-glib/client.h>
#include <libdbusmenu-glib/menuitem.h>

#include <cerrno>
#include <cstring>

#include "assets/icon_pixbuf.h"

namespace meridel::desktop {
namespace {

constexpr const char* kWatcher = "org.kde.StatusNotifierWatcher";
constexpr const char* kItemInterface = "org.kde.StatusNotifierItem";
constexpr const char* kItemPath = "/StatusNotifierItem";
constexpr const char* kMenuPath = "/MenuBar";

constexpr const char* kItemXml = R"xml(<node>
  <interface name="org.kde.StatusNotifierItem">
    <property name="Category" type="s" access="read"/>
    <property name="Id" type="s" access="read"/>
    <property name="Title" type="s" access="read"/>
    <property name="Status" type="s" access="read"/>
    <property name="WindowId" type="i" access="read"/>
    <property name="IconName" type="s" access="read"/>
    <property name="IconThemePath" type="s" access="read"/>
    <property name="ToolTip" type="(sa(iiay)ss)" access="read"/>
    <property name="ItemIsMenu" type="b" access="read"/>
    <property name="Menu" type="o" access="read"/>
    <method name="Activate"><arg name="x" type="i" direction="in"/><arg name="y" type="i" direction="in"/></method>
    <method name="SecondaryActivate"><arg name="x" type="i" direction="in"/><arg name="y" type="i" direction="in"/></method>
    <method name="ContextMenu"><arg name="x" type="i" direction="in"/><arg name="y" type="i" direction="in"/></method>
    <method name="Scroll"><arg name="delta" type="i" direction="in"/><arg name="orientation" type="s" direction="in"/></method>
    <signal name="NewTitle"/>
    <signal name="NewToolTip"/>
    <signal name="NewStatus"><arg name="status" type="s"/></signal>
  </interface>
</node>)xml";

// An item registers with the desktop's watcher and is shown by a host registered there.
Status tray_host_present(GDBusConnection* bus) {
    ErrorSlot error;
    const GVariantPtr answer(g_dbus_connection_call_sync(
        bus, kWatcher, "/StatusNotifierWatcher", "org.freedesktop.DBus.Properties", "Get",
        g_variant_new("(ss)", kWatcher, "IsStatusNotifierHostRegistered"), G_VARIANT_TYPE("(v)"),
        G_DBUS_CALL_FLAGS_NO_AUTO_START, 5000, nullptr, error.out()));
    if (!answer)
        return Failure{"no status-notifier watcher on the session bus: " + error.message()};
    GVariant* boxed = nullptr;
    g_variant_get(answer.get(), "(v)", &boxed);
    const GVariantPtr value(boxed);
    const bool registered = g_variant_is_of_type(value.get(), G_VARIANT_TYPE_BOOLEAN) &&
                            g_variant_get_boolean(value.get());
    if (!registered) return Failure{"no status-notifier host is registered"};
    return Done{};
}

// Writes the image only when the kept file differs, atomically: hosts may start side by side.
Status keep_image(const TraySettings& settings) {
    if (g_mkdir_with_parents(settings.icon_folder.c_str(), 0700) != 0) {
        return Failure{"tray image folder " + settings.icon_folder + ": " + g_strerror(errno)};
    }
    ErrorSlot error;
    gchar* png = nullptr;
    gsize png_size = 0;
    if (!gdk_pixbuf_save_to_buffer(icon_pixbuf(settings.image).get(), &png, &png_size, "png",
                                   error.out(), nullptr)) {
        return Failure{"tray image: " + error.message()};
    }
    const GCharPtr owned_png(png);
    const GCharPtr file(
        g_build_filename(settings.icon_folder.c_str(), (settings.id + ".png").c_str(), nullptr));
    gchar* kept = nullptr;
    gsize kept_size = 0;
    const bool same = g_file_get_contents(file.get(), &kept, &kept_size, nullptr) &&
                      kept_size == png_size && std::memcmp(kept, png, png_size) == 0;
    const GCharPtr owned_kept(kept);
    if (!same &&
        !g_file_set_contents(file.get(), png, static_cast<gssize>(png_size), error.out())) {
        return Failure{"tray image: " + error.message()};
    }
    return Done{};
}

void on_menu_item_activated(DbusmenuMenuitem*, guint, gpointer widget) {
    gtk_menu_item_activate(GTK_MENU_ITEM(widget));
}

// The GTK menu as the tray host reads it: its labels and separators, each entry activating the
// GTK item it stands for.
GObjectPtr<DbusmenuMenuitem> exported_menu(GtkMenu* menu) {
    auto root = adopt(dbusmenu_menuitem_new());
    const GListPtr children(gtk_container_get_children(GTK_CONTAINER(menu)));
    for (GList* node = children.get(); node != nullptr; node = node->next) {
        GtkWidget* widget = GTK_WIDGET(node->data);
        const auto entry = adopt(dbusmenu_menuitem_new());
        if (GTK_IS_SEPARATOR_MENU_ITEM(widget)) {
            dbusmenu_menuitem_property_set(entry.get(), DBUSMENU_MENUITEM_PROP_TYPE,
                                           DBUSMENU_CLIENT_TYPES_SEPARATOR);
        } else {
            dbusmenu_menuitem_property_set(entry.get(), DBUSMENU_MENUITEM_PROP_LABEL,
                                           gtk_menu_item_get_label(GTK_MENU_ITEM(widget)));
            g_signal_connect(entry.get(), DBUSMENU_MENUITEM_SIGNAL_ITEM_ACTIVATED,
                             G_CALLBACK(on_menu_item_activated), widget);
        }
        dbusmenu_menuitem_child_append(root.get(), entry.get());
    }
    return root;
}

}  // namespace

Result<std::unique_ptr<TrayIcon>> TrayIcon::build(const TraySettings& settings, GtkMenu* menu,
                                                  std::function<void()> activate) {
    // The icon owns the menu from here on, also when it cannot be built.
    auto owned_menu = own_widget(menu);
    ErrorSlot error;
    auto bus = adopt(g_bus_get_sync(G_BUS_TYPE_SESSION, nullptr, error.out()));
    if (!bus) return Failure{"no session bus: " + error.message()};
    if (const auto host = tray_host_present(bus.get()); !host.ok()) return Failure{host.error()};
    if (const auto image = keep_image(settings); !image.ok()) return Failure{image.error()};
    std::unique_ptr<TrayIcon> icon(
        new TrayIcon(settings, std::move(owned_menu), std::move(activate)));
    icon->bus_ = std::move(bus);
    if (const auto published = icon->publish(); !published.ok()) {
        return Failure{published.error()};
    }
    return icon;
}

TrayIcon::TrayIcon(const TraySettings& settings, OwnedWidgetPtr<GtkMenu> menu,
                   std::function<void()> activate)
    : id_(settings.id),
      title_(settings.tooltip),
      icon_folder_(settings.icon_folder),
      activate_(std::move(activate)),
      menu_(std::move(menu)) {}

TrayIcon::~TrayIcon() {
    if (registration_ != 0) g_dbus_connection_unregister_object(bus_.get(), registration_);
}

Status TrayIcon::publish() {
    menu_server_ = adopt(dbusmenu_server_new(kMenuPath));
    dbusmenu_server_set_root(menu_server_.get(), exported_menu(menu_.get()).get());

    ErrorSlot error;
    GDBusNodeInfo* node = g_dbus_node_info_new_for_xml(kItemXml, error.out());
    if (node == nullptr) return Failure{"tray item interface: " + error.message()};
    static const GDBusInterfaceVTable vtable{on_method, on_property, nullptr, {}};
    registration_ = g_dbus_connection_register_object(bus_.get(), kItemPath, node->interfaces[0],
                                                      &vtable, this, nullptr, error.out());
    g_dbus_node_info_unref(node);
    if (registration_ == 0) return Failure{"tray item: " + error.message()};

    const GVariantPtr registered(g_dbus_connection_call_sync(
        bus_.get(), kWatcher, "/StatusNotifierWatcher", kWatcher, "RegisterStatusNotifierItem",
        g_variant_new("(s)", kItemPath), nullptr, G_DBUS_CALL_FLAGS_NO_AUTO_START, 5000, nullptr,
        error.out()));
    if (!registered) return Failure{"the tray item was not registered: " + error.message()};
    return Done{};
}

void TrayIcon::on_method(GDBusConnection*, const gchar*, const gchar*, const gchar*,
                         const gchar* method, GVariant*, GDBusMethodInvocation* invocation,
                         gpointer self) {
    // Activate is the primary (left) click; SecondaryActivate (middle), ContextMenu (the tray host
    // opens the menu itself) and Scroll do nothing here.
    if (g_str_equal(method, "Activate")) static_cast<TrayIcon*>(self)->activate_();
    g_dbus_method_invocation_return_value(invocation, nullptr);
}

GVariant* TrayIcon::on_property(GDBusConnection*, const gchar*, const gchar*, const gchar*,
                                const gchar* property, GError**, gpointer self) {
    const auto* icon = static_cast<TrayIcon*>(self);
    const std::string_view name(property);
    if (name == "Category") return g_variant_new_string("ApplicationStatus");
    if (name == "Id") return g_variant_new_string(icon->id_.c_str());
    if (name == "Title") return g_variant_new_string(icon->title_.c_str());
    if (name == "Status") return g_variant_new_string(icon->visible_ ? "Active" : "Passive");
    if (name == "WindowId") return g_variant_new_int32(0);
    if (name == "IconName") return g_variant_new_string(icon->id_.c_str());
    if (name == "IconThemePath") return g_variant_new_string(icon->icon_folder_.c_str());
    if (name == "ItemIsMenu") return g_variant_new_boolean(FALSE);
    if (name == "Menu") return g_variant_new_object_path(kMenuPath);
    // Icon name, icon pixmaps, title, text.
    if (name == "ToolTip")
        return g_variant_new("(sa(iiay)ss)", "", nullptr, icon->title_.c_str(), "");
    return nullptr;
}

void TrayIcon::emit(const char* signal, GVariant* parameters) {
    g_dbus_connection_emit_signal(bus_.get(), nullptr, kItemPath, kItemInterface, signal,
                                  parameters, nullptr);
}

void TrayIcon::set_title(const std::string& title) {
    title_ = title;
    emit("NewTitle", nullptr);
    emit("NewToolTip", nullptr);
}

void TrayIcon::set_visible(bool visible) {
    visible_ = visible;
    emit("NewStatus", g_variant_new("(s)", visible ? "Active" : "Passive"));
}

}  // namespace meridel::desktop
