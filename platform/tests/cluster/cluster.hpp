#pragma once

#include <sys/types.h>

#include <filesystem>
#include <map>
#include <string>

#include "app/data_folder.hpp"
#include "support/test_platform.hpp"

namespace meridel::platform::testing {

/// The console operator's password on every cluster of the tests.
inline constexpr const char* kOperatorPassword = "Op3rator!cluster";

/// The password of every organisation `sign_up` makes.
inline constexpr const char* kCustomerPassword = "Qz7!mnbvcx";

/// An organisation's root administrator and the session cookie its sign-up left.
struct Customer {
    std::string party_id;
    std::string tenant_id;
    std::string email;
    std::string cookie;
};

/// Signs up the organisation `name` as the portal does: the code is asked for on `asked` and
/// verified on `verified` (two nodes, or one address twice). Throws with the answer on a refusal.
Customer sign_up(int asked, int verified, const DataFolder& data, const std::string& name);

/// A monthly checkout of `seats` seats of `product` paid by test card, as the portal sends it.
nlohmann::json card_order(const Customer& who, const std::string& product, int seats);

/// Why the two-node tests cannot run in this tree (no scripts/postgres, a platform without the
/// PostgreSQL backend, no HAProxy), or empty when they can.
std::string cluster_missing();

/// scripts/cluster run by a test: a PostgreSQL server in a folder of the test's, the schema, the
/// platform nodes and HAProxy, on free loopback ports, with one shared secrets folder. Stopped
/// (everything it started) with the object.
class Cluster {
  public:
    /// Starts `nodes` nodes; `postgres` keeps the database server's folder across clusters (none:
    /// a folder of this cluster's own). Throws with the script's output when it does not come up.
    explicit Cluster(int nodes = 2, const std::filesystem::path& postgres = {});
    ~Cluster();
    Cluster(const Cluster&) = delete;
    Cluster& operator=(const Cluster&) = delete;

    /// HAProxy's port: the one address clients use.
    [[nodiscard]] int port() const { return port_; }
    /// Node `n` (from 1) directly, for tests that must choose the node.
    [[nodiscard]] int node_port(int n) const { return nodes_.at(n).port; }
    [[nodiscard]] const DataFolder& data() const { return data_; }
    [[nodiscard]] std::filesystem::path postgres_folder() const { return postgres_; }

    /// SIGKILL to node `n`: no clean stop.
    void kill_node(int n);
    /// The database server stops (fast shutdown) or starts again in its folder, at its address.
    void stop_database();
    void start_database();
    /// Runs one statement with psql; answers its rows, fields split by '|', rows by newlines.
    std::string sql(const std::string& statement) const;
    /// Everything the script, the nodes and HAProxy wrote so far.
    [[nodiscard]] std::string output() const;

  private:
    void stop();

    struct Node {
        int port = 0;
        pid_t pid = 0;
    };

    TemporaryFolder folder_;
    DataFolder data_;
    std::filesystem::path postgres_;
    std::filesystem::path log_;
    std::string database_;
    pid_t script_ = 0;
    int port_ = 0;
    std::map<int, Node> nodes_;
};

}  // namespace meridel::platform::testing
