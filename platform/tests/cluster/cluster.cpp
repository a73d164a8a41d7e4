/*
 * Runs a whole cluster for a test by starting the tree's scripts as child processes and reading
 * what they print. The constructor launches scripts/cluster in the background and polls its log
 * until the banner appears, then takes node ports, pids and the database address from the lines in
 * it. Later calls use those values to kill a node, stop or start the database, or run SQL through
 * psql. `stop` ends the script, which in turn ends what it started. The helpers at either end sign
 * up customers and build orders for such a cluster.
 */
#include "cluster/cluster.hpp"

#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <fstream>
#include <regex>
#include <sstream>
#include <stdexcept>
#include <thread>
#include <vector>

// POSIX leaves this declaration to the program. Passing it on gives children the test's
// environment, including the PGPASSFILE the constructor sets for psql.
extern char** environ;

namespace meridel::platform::testing {
namespace {

using namespace std::chrono_literals;

const std::filesystem::path kSource = MERIDEL_SOURCE_DIR;
const std::filesystem::path kProgram = MERIDEL_PLATFORM_PROGRAM;
/// Starting a database server and two nodes on a busy machine: as long as a person would wait.
constexpr auto kPatience = 10min;

/// Starts `arguments` in a process group of its own with stdout and stderr going to `log`.
pid_t spawn(const std::vector<std::string>& arguments, const std::filesystem::path& log) {
    std::vector<char*> argv;
    // The pointers refer to the strings in `arguments`, which must stay alive until the spawn call
    // returns. The cast satisfies the C signature, and the list must end with a null pointer.
    for (const auto& argument : arguments) argv.push_back(const_cast<char*>(argument.c_str()));
    argv.push_back(nullptr);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 1, log.c_str(), O_WRONLY | O_CREAT | O_APPEND, 0600);
    // Must follow the open above: stderr becomes a copy of the already redirected stdout, so both
    // share one open file and their lines keep the order they were written in.
    posix_spawn_file_actions_adddup2(&actions, 1, 2);
    posix_spawnattr_t attributes;
    posix_spawnattr_init(&attributes);
    posix_spawnattr_setflags(&attributes, POSIX_SPAWN_SETPGROUP);
    // Zero makes the child's own pid its group id, so a signal to the test's group, such as Ctrl-C
    // at the terminal, does not reach it.
    posix_spawnattr_setpgroup(&attributes, 0);
    pid_t pid = -1;
    // Searches PATH, so "psql" works by name. The error comes back as the return value; errno is
    // not the place to look.
    const int failed = posix_spawnp(&pid, argv[0], &actions, &attributes, argv.data(), environ);
    posix_spawnattr_destroy(&attributes);
    posix_spawn_file_actions_destroy(&actions);
    if (failed != 0) throw std::runtime_error("cannot start " + arguments[0]);
    return pid;
}

/// Runs `arguments` to its end; throws with its output unless it exits with 0.
std::string run(const std::vector<std::string>& arguments, const std::filesystem::path& log) {
    const auto pid = spawn(arguments, log);
    int status = 0;
    waitpid(pid, &status, 0);
    std::ifstream file(log);
    std::stringstream text;
    text << file.rdbuf();
    // Removed before the status check, so it goes on failure too. `spawn` appends, and a file left
    // behind would mix old output into the next run under the same name.
    std::filesystem::remove(log);
    // A child ended by a signal has no exit code, hence the first test; it counts as a failure as
    // well.
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) {
        throw std::runtime_error(arguments[0] + " failed: " + text.str());
    }
    return text.str();
}

// A file that cannot be opened reads as an empty string, so the polling loop simply looks again.
std::string read_all(const std::filesystem::path& path) {
    std::ifstream file(path);
    std::stringstream text;
    text << file.rdbuf();
    return text.str();
}

}  // namespace

// The first client asks for the code; the second fetches it, verifies it and ends up with the
// session. With two different ports this passes if the second node can see what the first one
// stored.
Customer sign_up(int asked, int verified, const DataFolder& data, const std::string& name) {
    const std::string domain = name + ".example";
    PortalClient first(asked, data);
    const auto requested = first.sealed_post("/api/zeruzo/api/v1/signup/request-otp",
                                             {{"organisation_name", name},
                                              {"organisation_domain", domain},
                                              {"admin_email", "wile@" + domain},
                                              {"admin_name", "Wile Coyote"},
                                              {"password", kCustomerPassword},
                                              {"country_code", "United States"},
                                              {"alt_email", ""},
                                              {"mailbox_live", true}});
    if (!requested.json.contains("otp_id")) throw std::runtime_error(requested.raw);
    PortalClient second(verified, data);
    const auto code = second.latest_code("wile@" + domain);
    const auto party =
        second.sealed_post("/api/zeruzo/api/v1/signup/verify-otp",
                           {{"otp_id", requested.json.at("otp_id")}, {"code", code}});
    if (party.status != 200 || second.session_cookie().empty()) {
        throw std::runtime_error(party.raw);
    }
    return {party.json.at("party_id"), party.json.at("tenant_id"), party.json.at("email"),
            second.session_cookie()};
}

std::string cluster_missing() {
    if (!std::filesystem::exists(kSource / "scripts" / "postgres")) {
        return "scripts/postgres is missing: this tree cannot start a PostgreSQL server";
    }
    TemporaryFolder folder;
    // Asks the program itself which options it has, so a build without the PostgreSQL backend is
    // noticed before anything is started.
    const auto usage = run({kProgram.string(), "--help"}, folder.path() / "help.txt");
    if (usage.find("--database") == std::string::npos) {
        return "the platform has no --database option: no PostgreSQL backend in this tree";
    }
    // `command -v` is built into the shell, which is why this goes through `system` and not
    // through `run`.
    if (std::system("command -v haproxy >/dev/null") != 0) {
        return "haproxy is not installed: run scripts/setup";
    }
    return {};
}

// `folder_` is declared before `data_` and `log_`, so it already exists when their paths are built
// from it.
Cluster::Cluster(int nodes, const std::filesystem::path& postgres)
    : data_{folder_.path() / "data"}, postgres_(postgres), log_(folder_.path() / "cluster.log") {
    const auto web_root = folder_.path() / "web";
    std::filesystem::create_directories(web_root);
    std::ofstream(web_root / "index.html") << "<!doctype html><title>portal</title>";
    std::ofstream(folder_.path() / "operator-password") << kOperatorPassword << '\n';
    const auto free_port =
        run({(kSource / "scripts" / "free-port").string()}, folder_.path() / "port.txt");
    port_ = std::stoi(free_port);
    std::vector<std::string> command{(kSource / "scripts" / "cluster").string(),
                                     "--nodes",
                                     std::to_string(nodes),
                                     "--port",
                                     std::to_string(port_),
                                     "--data",
                                     data_.root.string(),
                                     "--platform",
                                     kProgram.string(),
                                     "--web-root",
                                     web_root.string(),
                                     "--operator-password-file",
                                     (folder_.path() / "operator-password").string()};
    // Without a given folder the script picks one, and its place is read back from the log below.
    if (!postgres_.empty()) command.insert(command.end(), {"--postgres", postgres_.string()});
    script_ = spawn(command, log_);

    const std::regex node_line(R"(cluster: node (\d+) 127\.0\.0\.1:(\d+) pid (\d+))");
    const std::regex database_line(R"(cluster: database (\S+))");
    const std::regex postgres_line(R"(cluster: postgres (\S+))");
    const auto deadline = std::chrono::steady_clock::now() + kPatience;
    while (true) {
        const auto text = read_all(log_);
        // The banner is the sign that the cluster is up. The log is parsed once, at this moment,
        // so the script must have printed the node and database lines before it.
        if (text.find("Meridel cluster: ") != std::string::npos) {
            for (auto it = std::sregex_iterator(text.begin(), text.end(), node_line);
                 it != std::sregex_iterator(); ++it) {
                nodes_[std::stoi((*it)[1])] = {std::stoi((*it)[2]), std::stoi((*it)[3])};
            }
            std::smatch found;
            if (std::regex_search(text, found, database_line)) database_ = found[1];
            if (std::regex_search(text, found, postgres_line)) postgres_ = found[1].str();
            // psql reads the password where the nodes do.
            ::setenv("PGPASSFILE", (postgres_ / "pgpass").c_str(), 1);
            return;
        }
        int status = 0;
        // A script that ended early is reaped here, and `script_` is cleared because its pid may
        // be given to another process.
        if (waitpid(script_, &status, WNOHANG) == script_) {
            script_ = 0;
            throw std::runtime_error("scripts/cluster stopped:\n" + text);
        }
        if (std::chrono::steady_clock::now() > deadline) {
            // A constructor that throws gets no destructor call, so the script must be stopped by
            // hand or the servers would go on running.
            stop();
            throw std::runtime_error("scripts/cluster did not come up:\n" + text);
        }
        std::this_thread::sleep_for(200ms);
    }
}

Cluster::~Cluster() { stop(); }

void Cluster::stop() {
    // Makes a second call harmless. It also keeps 0 and negative values away from `kill`, where
    // they would address whole process groups.
    if (script_ <= 0) return;
    // The script's trap stops the nodes, HAProxy and the database server it started.
    kill(script_, SIGTERM);
    int status = 0;
    // Waits for the script's trap to finish, so its servers are down before the members, the
    // folder among them, are destroyed.
    waitpid(script_, &status, 0);
    script_ = 0;
}

// The node is a child of the script, so there is nothing to wait for here. Its entry stays in
// `nodes_`, and `node_port` still answers for it; an unknown number throws.
void Cluster::kill_node(int n) { kill(nodes_.at(n).pid, SIGKILL); }

void Cluster::stop_database() {
    run({(kSource / "scripts" / "postgres").string(), "stop", postgres_.string()},
        folder_.path() / "postgres-stop.txt");
}

void Cluster::start_database() {
    run({(kSource / "scripts" / "postgres").string(), "start", postgres_.string()},
        folder_.path() / "postgres-start.txt");
}

// The switches skip the user's psqlrc and drop headers, padding and row counts: SELECT 1, 2 gives
// "1|2" and a newline, which callers must allow for. An SQL error makes psql exit with a failure,
// which `run` throws. The pid in the file name keeps separate test processes apart.
std::string Cluster::sql(const std::string& statement) const {
    return run(
        {"psql", "-X", "-q", "-A", "-t", "-v", "ON_ERROR_STOP=1", "-d", database_, "-c", statement},
        folder_.path() / ("psql-" + std::to_string(::getpid()) + ".txt"));
}

std::string Cluster::output() const { return read_all(log_); }

nlohmann::json card_order(const Customer& who, const std::string& product, int seats) {
    return {{"party_id", who.party_id},
            {"tenant_id", who.tenant_id},
            {"billing_cycle", "monthly"},
            {"items", nlohmann::json::array(
                          {{{"product_id", product}, {"plan_id", "team"}, {"seats", seats}}})},
            {"auto_renewal", true},
            {"payment_method", "card"},
            {"card_brand", "visa"},
            {"card_last4", "4242"},
            {"cardholder_name", "Wile Coyote"},
            {"billing_email", who.email},
            {"company_name", "Acme"},
            {"country", "United States"}};
}

}  // namespace meridel::platform::testing
