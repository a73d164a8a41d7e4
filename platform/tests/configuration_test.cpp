#include <gtest/gtest.h>

#include <fstream>
#include <nlohmann/json.hpp>

#include "support/test_database.hpp"
#include "support/test_platform.hpp"

namespace meridel::platform::configuration {
namespace {

// The portal's products browser shows the service's list when it answers one: it must be the
// catalogue the portal itself is built from, record for record and in its order.
using Configuration = testing::OnEachStorage;

TEST_P(Configuration, PublishesTheSellableCatalogueThePortalIsBuiltWith) {
    std::ifstream file(MERIDEL_SELLABLE_CATALOGUE);
    const auto catalogue = nlohmann::json::parse(file);
    ASSERT_FALSE(catalogue.empty());

    testing::TestPlatform platform(GetParam());
    testing::PortalClient client(platform);
    const auto answer = client.sealed_get("/api/dodivezore/api/v1/products");
    ASSERT_EQ(answer.status, 200);
    EXPECT_EQ(answer.json.at("products"), catalogue);
}

INSTANTIATE_TEST_SUITE_P(Storage, Configuration, ::testing::ValuesIn(testing::every_storage()),
                         testing::storage_name);

}  // namespace
}  // namespace meridel::platform::configuration
