/*
 * Gives GLib, GTK, libsecret and WebKitGTK handles C++ ownership, so they are released at the end
 * of a scope and on early returns. Most deleters are paired with a unique_ptr alias; unique_ptr
 * skips the deleter for null, so they do not test for it. adopt and own_widget differ in the
 * reference they expect, and ErrorSlot receives errors through an out-parameter.
 */
#pragma once

#include <gtk/gtk.h>
#include <libsecret/secret.h>
#include <webkit2/webkit2.h>

#include <memory>
#include <string>

namespace meridel::desktop {

// Drops one reference; the object lives on while others hold it.
struct GObjectUnref {
    void operator()(gpointer object) const { g_object_unref(object); }
};
template <typename T>
using GObjectPtr = std::unique_ptr<T, GObjectUnref>;

// Takes a reference the caller already owns (a "transfer full" return value).
template <typename T>
GObjectPtr<T> adopt(T* object) {
    // Adds no reference. A borrowed pointer passed here would lose a reference that belongs to
    // someone else; take one with g_object_ref first.
    return GObjectPtr<T>(object);
}

struct GErrorFree {
    void operator()(GError* error) const { g_error_free(error); }
};
using GErrorPtr = std::unique_ptr<GError, GErrorFree>;

struct GFreeDeleter {
    void operator()(gpointer memory) const { g_free(memory); }
};
using GCharPtr = std::unique_ptr<gchar, GFreeDeleter>;

struct GBytesUnref {
    void operator()(GBytes* bytes) const { g_bytes_unref(bytes); }
};
using GBytesPtr = std::unique_ptr<GBytes, GBytesUnref>;

struct GUriUnref {
    void operator()(GUri* uri) const { g_uri_unref(uri); }
};
using GUriPtr = std::unique_ptr<GUri, GUriUnref>;

struct GHashTableUnref {
    void operator()(GHashTable* table) const { g_hash_table_unref(table); }
};
using GHashTablePtr = std::unique_ptr<GHashTable, GHashTableUnref>;

// The variant held must not be floating if it is also passed to a call that sinks it: both would
// then release the same reference.
struct GVariantUnref {
    void operator()(GVariant* variant) const { g_variant_unref(variant); }
};
using GVariantPtr = std::unique_ptr<GVariant, GVariantUnref>;

struct GChecksumFree {
    void operator()(GChecksum* checksum) const { g_checksum_free(checksum); }
};
using GChecksumPtr = std::unique_ptr<GChecksum, GChecksumFree>;

struct SecretValueUnref {
    void operator()(SecretValue* value) const { secret_value_unref(value); }
};
using SecretValuePtr = std::unique_ptr<SecretValue, SecretValueUnref>;

// Frees the nodes only. An empty GList is a null pointer, so an empty list needs no special case.
struct GListFree {
    void operator()(GList* list) const { g_list_free(list); }
};
// A list whose elements belong to someone else.
using GListPtr = std::unique_ptr<GList, GListFree>;

struct GListFreeObjects {
    void operator()(GList* list) const { g_list_free_full(list, g_object_unref); }
};
// A list whose elements are GObject references the list owns.
using GObjectListPtr = std::unique_ptr<GList, GListFreeObjects>;

struct WebKitUserScriptUnref {
    void operator()(WebKitUserScript* script) const { webkit_user_script_unref(script); }
};
using WebKitUserScriptPtr = std::unique_ptr<WebKitUserScript, WebKitUserScriptUnref>;

struct WebKitApplicationInfoUnref {
    void operator()(WebKitApplicationInfo* info) const { webkit_application_info_unref(info); }
};
using WebKitApplicationInfoPtr = std::unique_ptr<WebKitApplicationInfo, WebKitApplicationInfoUnref>;

// A widget nobody else holds (a sunk floating reference): destroyed, then released.
struct GtkWidgetDestroy {
    void operator()(gpointer widget) const {
        // Destroying makes other holders, such as a parent container, let go of the widget. Our
        // reference keeps it valid meanwhile, so it must be dropped second.
        gtk_widget_destroy(GTK_WIDGET(widget));
        g_object_unref(widget);
    }
};
template <typename T>
using OwnedWidgetPtr = std::unique_ptr<T, GtkWidgetDestroy>;

// Takes a floating widget (fresh from gtk_*_new) into sole ownership.
template <typename T>
OwnedWidgetPtr<T> own_widget(T* widget) {
    // Sinking turns the floating reference into an owned one without raising the count. On a
    // widget that is no longer floating it adds a reference instead.
    return OwnedWidgetPtr<T>(static_cast<T*>(g_object_ref_sink(widget)));
}

// Collects a GError out-parameter and owns whatever the call left in it.
class ErrorSlot {
  public:
    // GLib expects the pointer to be null when a call starts, so use a fresh slot for each call
    // that may fail.
    GError** out() { return &error_; }
    explicit operator bool() const { return error_ != nullptr; }
    std::string message() const { return error_ != nullptr ? error_->message : std::string(); }
    const GError* get() const { return error_; }
    ~ErrorSlot() {
        if (error_ != nullptr) g_error_free(error_);
    }
    ErrorSlot() = default;
    // A copy would free the same error twice.
    ErrorSlot(const ErrorSlot&) = delete;
    ErrorSlot& operator=(const ErrorSlot&) = delete;

  private:
    GError* error_ = nullptr;
};

}  // namespace meridel::desktop
