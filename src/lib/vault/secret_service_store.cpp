#include "vault/secret_service_store.h"

#include <libsecret/secret.h>

#include <string>

#include "gobject/ptr.h"

namespace meridel::desktop {
namespace {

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

StoreError failure(const ErrorSlot& error) { return StoreError{false, error.message()}; }

class SecretServiceEntry final : public SecretEntry {
  public:
    SecretServiceEntry(GObjectPtr<SecretService> service, std::string service_name,
                       std::string account)
        : service_(std::move(service)),
          service_name_(std::move(service_name)),
          account_(std::move(account)) {}

    StoreOutcome<Done> set_secret(std::string_view secret) override {
        ErrorSlot error;
        SecretValue* value =
            secret_value_new(secret.data(), static_cast<gssize>(secret.size()), "text/plain");
        const std::string label = "Meridel refresh token (" + account_ + ")";
        const gboolean stored = secret_service_store_sync(
            service_.get(), item_schema(), attributes().get(), SECRET_COLLECTION_DEFAULT,
            label.c_str(), value, nullptr, error.out());
        secret_value_unref(value);
        if (!stored) return failure(error);
        return Done{};
    }

    StoreOutcome<std::string> get_secret() override {
        ErrorSlot error;
        SecretValue* value = secret_service_lookup_sync(service_.get(), item_schema(),
                                                        attributes().get(), nullptr, error.out());
        if (error) return failure(error);
        if (value == nullptr) return StoreError{true, "no matching entry found in secure storage"};
        gsize length = 0;
        const gchar* bytes = secret_value_get(value, &length);
        std::string secret(bytes, length);
        secret_value_unref(value);
        return secret;
    }

    StoreOutcome<Done> delete_entry() override {
        ErrorSlot error;
        const gboolean removed = secret_service_clear_sync(
            service_.get(), item_schema(), attributes().get(), nullptr, error.out());
        if (error) return failure(error);
        if (!removed) return StoreError{true, "no matching entry found in secure storage"};
        return Done{};
    }

  private:
    GHashTablePtr attributes() const {
        GHashTablePtr table(g_hash_table_new(g_str_hash, g_str_equal));
        g_hash_table_insert(table.get(), const_cast<char*>("service"),
                            const_cast<char*>(service_name_.c_str()));
        g_hash_table_insert(table.get(), const_cast<char*>("account"),
                            const_cast<char*>(account_.c_str()));
        return table;
    }

    GObjectPtr<SecretService> service_;
    std::string service_name_;
    std::string account_;
};

}  // namespace

Result<std::unique_ptr<SecretEntry>> SecretServiceStore::open_entry(std::string_view service,
                                                                    std::string_view account) {
    ErrorSlot error;
    SecretService* connected =
        secret_service_get_sync(SECRET_SERVICE_OPEN_SESSION, nullptr, error.out());
    if (connected == nullptr) return Failure{error.message()};
    return std::unique_ptr<SecretEntry>(std::make_unique<SecretServiceEntry>(
        adopt(connected), std::string(service), std::string(account)));
}

}  // namespace meridel::desktop
