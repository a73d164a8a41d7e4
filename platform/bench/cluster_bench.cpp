// What the PostgreSQL pool and a second node buy: checkout orders per second and sign-ins per
// second under 16 concurrent clients, and the p99 of a static file while 16 sign-ins run, for one
// node on SQLite, one node on PostgreSQL and two nodes on PostgreSQL behind HAProxy, each as its
// own processes on this machine.
// Usage: meridel_cluster_bench
#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <fstream>
#include <functional>
#include <iomanip>
#include <iostream>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "cluster/cluster.hpp"

// POSIX leaves this declaration to the program; the spawned node is given this process's
// environment through it.
extern char** environ;

namespace {

using namespace meridel::platform;
using namespace std::chrono_literals;
using Clock = std::chrono::steady_clock;
using nlohmann::json;

constexpr int kClients = 16;
constexpr auto kRound = 10s;

/// One node on its data folder's SQLite file, as `serve` runs it by default.
class SqliteNode {
  public:
    // Starts the node and returns once it answers. The wait tries up to 600 times with 200 ms
    // between tries, so about two minutes plus the time of the requests themselves.
    SqliteNode() {
        const auto web_root = folder_.path() / "web";
        std::filesystem::create_directories(web_root);
        // This small page is the static file whose latency is measured later.
        std::ofstream(web_root / "index.html") << "<!doctype html><title>portal</title>";
        port_ = free_port();
        const std::vector<std::string> arguments{MERIDEL_PLATFORM_PROGRAM,
                                                 "serve",
                                                 "--port",
                                                 std::to_string(port_),
                                                 "--data",
                                                 data_.root.string(),
                                                 "--web-root",
                                                 web_root.string(),
                                                 "--local-outbox"};
        std::vector<char*> argv;
        // The spawn call wants mutable pointers, hence the cast. They point into the strings of
        // arguments, which must stay alive and unchanged until the call returns; the null pointer
        // after them marks the end.
        for (const auto& argument : arguments) argv.push_back(const_cast<char*>(argument.c_str()));
        argv.push_back(nullptr);
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        // The node's output is dropped so that it does not mix with the printed table.
        posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
        posix_spawn_file_actions_addopen(&actions, 2, "/dev/null", O_WRONLY, 0);
        posix_spawnp(&pid_, argv[0], &actions, nullptr, argv.data(), environ);
        posix_spawn_file_actions_destroy(&actions);
        for (int i = 0; i < 600 && !healthy(); ++i) std::this_thread::sleep_for(200ms);
    }
    // Waiting after the signal matters: the folder member is destroyed right after this body, and
    // by then the node no longer uses its files.
    ~SqliteNode() {
        kill(pid_, SIGTERM);
        waitpid(pid_, nullptr, 0);
    }
    [[nodiscard]] int port() const { return port_; }
    [[nodiscard]] const DataFolder& data() const { return data_; }

  private:
    // The port is read from the script's output; 0 stands for output that does not start with a
    // number.
    static int free_port() {
        FILE* pipe = popen(MERIDEL_SOURCE_DIR "/scripts/free-port", "r");
        int port = 0;
        if (fscanf(pipe, "%d", &port) != 1) port = 0;
        pclose(pipe);
        return port;
    }
    bool healthy() {
        // The client is built from the data folder, so no request is tried before the node has
        // written its key file there.
        if (!std::filesystem::exists(data_.envelope_jwk())) return false;
        try {
            return meridel::platform::testing::PortalClient(port_, data_).get("/health").status ==
                   200;
        } catch (const std::exception&) {
            // A refused connection is the normal case while the node is starting, and counts as
            // not yet healthy.
            return false;
        }
    }

    // The order of these two members counts: data_ takes its path from folder_, which must
    // therefore be constructed first.
    meridel::platform::testing::TemporaryFolder folder_;
    DataFolder data_{folder_.path() / "data"};
    int port_ = 0;
    pid_t pid_ = 0;
};

/// Runs `step` on kClients threads for one round; answers the successful steps per second.
double rate(const std::function<bool(int client)>& step) {
    std::atomic<int> done = 0;
    const auto end = Clock::now() + kRound;
    std::vector<std::thread> clients;
    const auto start = Clock::now();
    for (int c = 0; c < kClients; ++c) {
        clients.emplace_back([&, c] {
            // The deadline is checked between steps, so one begun just before it still runs to its
            // end and counts.
            while (Clock::now() < end) {
                try {
                    if (step(c)) ++done;
                } catch (const std::exception&) {
                    // A failed request counts for nothing.
                }
            }
        });
    }
    for (auto& client : clients) client.join();
    // Dividing by the time really taken, read after the joins, allows for that overrun: 1,000
    // steps in 10.5 s are 95.2 per second, not 100.
    return done / std::chrono::duration<double>(Clock::now() - start).count();
}

struct Figures {
    double orders = 0;
    double sign_ins = 0;
    double static_p99_ms = 0;
};

// Signs up one customer per client, then runs two rounds one after the other: orders alone, then
// sign-ins with a static file fetched alongside. The tag goes into the customers' names and keeps
// the configurations apart.
Figures measure(int port, const DataFolder& data, const std::string& tag) {
    std::vector<meridel::platform::testing::Customer> customers;
    for (int c = 0; c < kClients; ++c) {
        customers.push_back(
            meridel::platform::testing::sign_up(port, port, data, tag + "-" + std::to_string(c)));
    }
    // One keep-alive connection per client, as browsers hold them; through HAProxy each sticks to
    // the node it was given.
    std::vector<std::unique_ptr<meridel::platform::testing::PortalClient>> browsers;
    for (const auto& who : customers) {
        browsers.push_back(std::make_unique<meridel::platform::testing::PortalClient>(port, data));
        browsers.back()->set_session_cookie(who.cookie);
    }
    const std::vector<std::string> products{"zorvmail", "zorvconnect", "zorvhealth", "zorvbank"};
    // Shared by the client threads, so that the orders rotate through the four products whichever
    // client is faster.
    std::atomic<int> next = 0;
    Figures figures;
    figures.orders = rate([&](int c) {
        const auto& who = customers[c];
        const auto order = meridel::platform::testing::card_order(who, products[next++ % 4], 1);
        // Client c uses browsers[c] and no other, so no connection is shared between threads.
        const auto answer =
            browsers[c]->sealed_post("/api/zizovirured/api/v1/billing/checkout", order);
        return answer.status == 200 && !answer.json.contains("error");
    });

    std::vector<double> latencies;
    std::atomic<bool> signing_in = true;
    // The static file has a connection and a thread of its own, so its times do not include
    // waiting behind a sign-in on the same connection. Failed fetches leave no time in the list.
    std::thread static_file([&] {
        meridel::platform::testing::PortalClient browser(port, data);
        while (signing_in) {
            const auto start = Clock::now();
            try {
                if (browser.get("/index.html").status != 200) continue;
            } catch (const std::exception&) {
                // A keep-alive connection the server closed: the next request opens another.
                continue;
            }
            latencies.push_back(
                std::chrono::duration<double, std::milli>(Clock::now() - start).count());
        }
    });
    figures.sign_ins = rate([&](int c) {
        const auto answer =
            browsers[c]->sealed_post("/api/zeruzo/api/v1/auth/login",
                                     {{"email", customers[c].email},
                                      {"password", meridel::platform::testing::kCustomerPassword}});
        return answer.json.contains("party_id");
    });
    // Cleared only after the whole sign-in round, so the file is fetched under load throughout;
    // the join then makes the list readable here.
    signing_in = false;
    static_file.join();
    std::sort(latencies.begin(), latencies.end());
    if (!latencies.empty()) {
        // Integer arithmetic keeps the index below the size: 1,000 times give index 990, a single
        // one gives index 0.
        figures.static_p99_ms = latencies[latencies.size() * 99 / 100];
    }
    return figures;
}

// The widths 34, 10, 12 and 16 are those of the header row in main and must change together with
// it.
void print(const std::string& name, const Figures& figures) {
    std::cout << std::left << std::setw(34) << name << std::right << std::fixed
              << std::setprecision(1) << std::setw(10) << figures.orders << std::setw(12)
              << figures.sign_ins << std::setw(16) << figures.static_p99_ms << '\n';
}

}  // namespace

int main() {
    std::cout << std::left << std::setw(34) << "configuration" << std::right << std::setw(10)
              << "orders/s" << std::setw(12) << "sign-ins/s" << std::setw(16) << "static p99 ms"
              << "   (" << kClients << " clients, " << kRound.count() << " s rounds)\n";
    Figures sqlite;
    {
        // The inner block ends the SQLite node before a cluster starts, so the configurations
        // never share the machine.
        const SqliteNode node;
        sqlite = measure(node.port(), node.data(), "sqlite");
    }
    print("one node, SQLite", sqlite);
    const auto missing = meridel::platform::testing::cluster_missing();
    // Without what the cluster needs, the SQLite row still stands and the bench counts as a
    // success.
    if (!missing.empty()) {
        std::cout << "PostgreSQL figures skipped: " << missing << '\n';
        return 0;
    }
    Figures postgres[2];
    for (const int nodes : {1, 2}) {
        // Each cluster lives for one pass of the loop, so the single node is gone before the pair
        // starts.
        const meridel::platform::testing::Cluster cluster(nodes);
        postgres[nodes - 1] = measure(cluster.port(), cluster.data(), "n" + std::to_string(nodes));
    }
    print("one node, PostgreSQL", postgres[0]);
    print("two nodes, PostgreSQL, HAProxy", postgres[1]);
    // The fixed notation set while printing the rows is still in force, so this precision means
    // two decimals.
    std::cout << std::setprecision(2) << "one PostgreSQL node / one SQLite node: orders "
              << postgres[0].orders / sqlite.orders << "x, sign-ins "
              << postgres[0].sign_ins / sqlite.sign_ins << "x\n"
              << "two nodes / one PostgreSQL node: orders "
              << postgres[1].orders / postgres[0].orders << "x, sign-ins "
              << postgres[1].sign_ins / postgres[0].sign_ins << "x\n";
    return 0;
}
