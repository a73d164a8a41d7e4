/*
 * Keeps secrets in the desktop keyring through blocking libsecret calls. Opening an entry connects
 * to the service and binds the connection to a service and account name, which then form the
 * attributes for storing and searching. Reading and deleting share one search that first has
 * locked items unlocked, so both work on unlocked items or fail.
 */
#include "vault/secret_service_store.h"

#include <libsecret/secret.h>

#include <string>

#include "gobject/ptr.h"

namespace meridel::desktop {
namespace {

// libsecret reports a refused or dismissed unlock prompt as nothing done, without an error.
constexpr const char* kStillLocked = "the keyring is locked and was not unlocked";

// Searches match on the schema name as well as the attributes, so changing either would leave
// items already stored unfound. The null name ends the attribute list.
const SecretSchema* item_schema() {
    static const SecretSchema schema = {"com.ostrel.meridel.RefreshToken",
                                        SECRET_SCHEMA_NONE,
                                        {
                                            {"service", SECRET_SCHEMA_ATTRIBUTE_STRING},
                                            {"account", SECRET_SCHEMA_ATTRIBUTE_STRING},
                                            {nullptr, SECRET_SCHEMA_ATTRIBUTE_STRING},
                                        },
                                        0,
                                        nullptr,
                                        nullptr,
                                        nullptr,
                                        nullptr,
                                        nullptr,
                                        nullptr,
                                        nullptr};
    return &schema;
}

class SecretServiceEntry final : public SecretEntry {
  public:
    SecretServiceEntry(GObjectPtr<SecretService> service, std::string service_name,
                       std::string account)
        : service_(std::move(service)),
          service_name_(std::move(service_name)),
          account_(std::move(account)) {}

    Status set_secret(std::string_view secret) override {
        ErrorSlot error;
        // The length is passed explicitly because a `string_view` need not end in a null byte.
        const SecretValuePtr value(
            secret_value_new(secret.data(), static_cast<gssize>(secret.size()), "text/plain"));
        const std::string label = "Meridel refresh token (" + account_ + ")";
        const gboolean stored = secret_service_store_sync(
            service_.get(), item_schema(), attributes().get(), SECRET_COLLECTION_DEFAULT,
            label.c_str(), value.get(), nullptr, error.out());
        // The error is looked at first, since a false result without one is taken to mean that the
        // keyring stayed locked.
        if (error) return Failure{error.message()};
        if (!stored) return Failure{kStillLocked};
        return Done{};
    }

    Result<std::optional<std::string>> get_secret() override {
        auto items = unlocked_items();
        if (!items.ok()) return Failure{items.error()};
        // An empty `GList` is a null pointer: nothing stored is a successful, empty answer and not
        // a failure.
        if (!items.value()) return std::optional<std::string>();
        // Only the first match is read. The pointer is borrowed from `items`, which must outlive
        // its use.
        auto* item = static_cast<SecretItem*>(items.value()->data);
        ErrorSlot error;
        // The search does not ask for secrets to be loaded, so the item has none to give until
        // this call.
        if (!secret_item_load_secret_sync(item, nullptr, error.out())) {
            return Failure{error ? error.message() : kStillLocked};
        }
        const SecretValuePtr value(secret_item_get_secret(item));
        if (!value) return Failure{kStillLocked};
        gsize length = 0;
        const gchar* bytes = secret_value_get(value.get(), &length);
        // Copies by length, so null bytes inside the secret survive, and the copy outlives
        // `value`.
        return std::optional<std::string>(std::string(bytes, length));
    }

    Status delete_entry() override {
        auto items = unlocked_items();
        if (!items.ok()) return Failure{items.error()};
        // Deletes all matches, so that no duplicate keeps the secret. The first failure stops the
        // loop, and items deleted before it stay deleted. With no match the loop does not run and
        // the call succeeds.
        for (GList* node = items.value().get(); node != nullptr; node = node->next) {
            ErrorSlot error;
            if (!secret_item_delete_sync(static_cast<SecretItem*>(node->data), nullptr,
                                         error.out())) {
                return Failure{error ? error.message() : kStillLocked};
            }
        }
        return Done{};
    }

  private:
    // The table has no free functions and only borrows its strings, so it must not outlive this
    // entry or a change to its names.
    GHashTablePtr attributes() const {
        GHashTablePtr table(g_hash_table_new(g_str_hash, g_str_equal));
        g_hash_table_insert(table.get(), const_cast<char*>("service"),
                            const_cast<char*>(service_name_.c_str()));
        g_hash_table_insert(table.get(), const_cast<char*>("account"),
                            const_cast<char*>(account_.c_str()));
        return table;
    }

    // Every item of this entry, locked ones included, after asking the store to unlock those (it
    // may prompt the person). An empty list: no such item. Items that stay locked are a failure:
    // reading them would find nothing, and deleting them would leave the secret in place.
    Result<GObjectListPtr> unlocked_items() const {
        ErrorSlot error;
        GObjectListPtr items(secret_service_search_sync(service_.get(), item_schema(),
                                                        attributes().get(), SECRET_SEARCH_ALL,
                                                        nullptr, error.out()));
        // Returning here also keeps the slot empty for the unlock call below, as GLib expects of
        // an error passed in.
        if (error) return Failure{error.message()};
        GListPtr locked;
        guint locked_count = 0;
        for (GList* node = items.get(); node != nullptr; node = node->next) {
            if (secret_item_get_locked(static_cast<SecretItem*>(node->data))) {
                // Prepending yields a new head, so the old one is released first; otherwise
                // `reset` would free cells that are still linked. No reference is added to the
                // items, which `items` keeps alive.
                locked.reset(g_list_prepend(locked.release(), node->data));
                ++locked_count;
            }
        }
        if (!locked) return items;
        GList* unlocked = nullptr;
        const gint count = secret_service_unlock_sync(service_.get(), locked.get(), nullptr,
                                                      &unlocked, error.out());
        const GObjectListPtr owned_unlocked(unlocked);
        if (error) return Failure{error.message()};
        // Unlocking only some is a failure: with three locked items and a count of 2, the result
        // is still locked. The negative case is tested first because the cast would turn -1 into a
        // huge number.
        if (count < 0 || static_cast<guint>(count) < locked_count) return Failure{kStillLocked};
        return items;
    }

    GObjectPtr<SecretService> service_;
    std::string service_name_;
    std::string account_;
};

}  // namespace

Result<std::unique_ptr<SecretEntry>> SecretServiceStore::open_entry(std::string_view service,
                                                                    std::string_view account) {
    // A connection of its own per entry: a keyring that restarted since the last call is found
    // again, and one that is gone fails here.
    ErrorSlot error;
    // The flag has the session for transferring secrets set up now, so a failure to do so shows
    // here and not at the first read or store.
    SecretService* connected = secret_service_open_sync(
        SECRET_TYPE_SERVICE, nullptr, SECRET_SERVICE_OPEN_SESSION, nullptr, error.out());
    if (connected == nullptr) return Failure{error.message()};
    return std::unique_ptr<SecretEntry>(std::make_unique<SecretServiceEntry>(
        adopt(connected), std::string(service), std::string(account)));
}

}  // namespace meridel::desktop
