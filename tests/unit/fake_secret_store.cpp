/*
 * Keeps secrets in a map on the store itself, while each entry it opens holds only an account name
 * and a reference back. Saves are therefore seen by entries opened later, and tests can inspect
 * the map directly.
 */
#include "fake_secret_store.h"

namespace meridel::desktop::testing_support {
namespace {

class FakeEntry final : public SecretEntry {
  public:
    // Holds the store by reference, so an entry must not outlive it.
    FakeEntry(FakeSecretStore& store, std::string account)
        : store_(store), account_(std::move(account)) {}

    Status set_secret(std::string_view secret) override {
        // Read at the time of the call, so a failure set after opening still takes effect.
        if (store_.fail_set) return Failure{*store_.fail_set};
        store_.items[account_] = std::string(secret);
        return Done{};
    }
    Result<std::optional<std::string>> get_secret() override {
        if (store_.fail_get) return Failure{*store_.fail_get};
        const auto found = store_.items.find(account_);
        // A missing account is an empty optional, not a failure.
        if (found == store_.items.end()) return std::optional<std::string>();
        return std::optional<std::string>(found->second);
    }
    Status delete_entry() override {
        if (store_.fail_delete) return Failure{*store_.fail_delete};
        store_.items.erase(account_);
        return Done{};
    }

  private:
    FakeSecretStore& store_;
    std::string account_;
};

}  // namespace

Result<std::unique_ptr<SecretEntry>> FakeSecretStore::open_entry(std::string_view service,
                                                                 std::string_view account) {
    // Counted before any failure, so refused attempts show too.
    ++opened;
    if (fail_open) return Failure{*fail_open};
    if (service != "com.ostrel.meridel") return Failure{"unexpected service"};
    return std::unique_ptr<SecretEntry>(std::make_unique<FakeEntry>(*this, std::string(account)));
}

}  // namespace meridel::desktop::testing_support
