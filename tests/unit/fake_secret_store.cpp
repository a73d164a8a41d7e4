#include "fake_secret_store.h"

namespace meridel::desktop::testing_support {
namespace {

class FakeEntry final : public SecretEntry {
  public:
    FakeEntry(FakeSecretStore& store, std::string account)
        : store_(store), account_(std::move(account)) {}

    StoreOutcome<Done> set_secret(std::string_view secret) override {
        if (store_.fail_set) return StoreError{false, *store_.fail_set};
        store_.items[account_] = std::string(secret);
        return Done{};
    }
    StoreOutcome<std::string> get_secret() override {
        if (store_.fail_get) return StoreError{false, *store_.fail_get};
        const auto found = store_.items.find(account_);
        if (found == store_.items.end()) return StoreError{true, "no entry"};
        return found->second;
    }
    StoreOutcome<Done> delete_entry() override {
        if (store_.fail_delete) return StoreError{false, *store_.fail_delete};
        if (store_.items.erase(account_) == 0) return StoreError{true, "no entry"};
        return Done{};
    }

  private:
    FakeSecretStore& store_;
    std::string account_;
};

}  // namespace

Result<std::unique_ptr<SecretEntry>> FakeSecretStore::open_entry(std::string_view service,
                                                                 std::string_view account) {
    ++opened;
    if (fail_open) return Failure{*fail_open};
    if (service != "com.ostrel.meridel") return Failure{"unexpected service"};
    return std::unique_ptr<SecretEntry>(std::make_unique<FakeEntry>(*this, std::string(account)));
}

}  // namespace meridel::desktop::testing_support
