// The platform under a crowd, as its own process: requests per second and latency (p50, p99) of
// the portal's index page, its entry script, the public encryption key and a sealed login at 1, 8
// and 32 clients; the same files and key while 16 logins run; the time a new visitor waits while
// idle keep-alive connections and slow senders are held; and the process's peak memory.
// Usage: meridel_platform_load_bench PLATFORM_PROGRAM WEB_ROOT
#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cmath>
#include <cstdio>
#include <fstream>
#include <functional>
#include <iomanip>
#include <iostream>
#include <latch>
#include <memory>
#include <regex>
#include <string>
#include <thread>
#include <vector>

#include "core/base64url.hpp"
#include "crypto/aes_gcm.hpp"
#include "envelope/envelope_format.hpp"
#include "envelope/key_ring.hpp"
#include "http/json_fields.hpp"
#include "support/test_platform.hpp"
#include "support/tls_connection.hpp"

namespace {

namespace fs = std::filesystem;
using namespace meridel::platform;
using Clock = std::chrono::steady_clock;
using namespace std::chrono_literals;

const std::string kPublicKey = "/api/zeruzo/api/v1/jwks/encryption";
const std::string kLogin = "/api/zeruzo/api/v1/auth/login";

struct Account {
    std::string email;
    std::string password;
};

/// The platform program serving a copy of the portal from a fresh data folder with the
/// demonstration accounts, on a free port.
class PlatformProcess {
  public:
    PlatformProcess(const fs::path& program, const fs::path& web_root) {
        fs::copy(web_root, folder_.path() / "web", fs::copy_options::recursive);
        int out[2];
        if (::pipe(out) != 0) throw std::runtime_error("pipe");
        pid_ = ::fork();
        if (pid_ == 0) {
            ::dup2(out[1], STDOUT_FILENO);
            ::close(out[0]);
            ::close(out[1]);
            const std::string data = (folder_.path() / "data").string();
            const std::string web = (folder_.path() / "web").string();
            ::execl(program.c_str(), program.c_str(), "serve", "--data", data.c_str(), "--port",
                    "0", "--web-root", web.c_str(), "--seed", static_cast<char*>(nullptr));
            ::_exit(127);
        }
        ::close(out[1]);
        output_ = ::fdopen(out[0], "r");
        try {
            read_until_serving();
        } catch (...) {
            stop();
            throw;
        }
        // The platform keeps writing (mail to its console): read on so it never blocks.
        drain_ = std::thread([this] {
            char line[4096];
            while (std::fgets(line, sizeof line, output_)) {
            }
        });
    }

    ~PlatformProcess() {
        stop();
        drain_.join();
        std::fclose(output_);
    }

    [[nodiscard]] int port() const { return port_; }
    [[nodiscard]] const std::vector<Account>& accounts() const { return accounts_; }
    [[nodiscard]] fs::path certificate() const { return folder_.path() / "data/tls/cert.pem"; }

    /// A line of /proc/PID/status in MiB ("VmHWM" is the peak resident memory).
    [[nodiscard]] double memory_mib(const std::string& field) const {
        std::ifstream status("/proc/" + std::to_string(pid_) + "/status");
        std::string line;
        while (std::getline(status, line)) {
            if (line.rfind(field + ":", 0) == 0)
                return std::stod(line.substr(field.size() + 1)) / 1024;
        }
        return 0;
    }

  private:
    void stop() {
        ::kill(pid_, SIGTERM);
        int status = 0;
        ::waitpid(pid_, &status, 0);
    }

    void read_until_serving() {
        const std::regex account(
            R"(^demo organisation: .*, (\S+@\S+), password \(shown once\): (\S+)$)");
        const std::regex serving(R"(^Meridel platform: https://127\.0\.0\.1:(\d+)/)");
        char buffer[4096];
        while (std::fgets(buffer, sizeof buffer, output_)) {
            std::string line(buffer);
            if (!line.empty() && line.back() == '\n') line.pop_back();
            std::smatch match;
            if (std::regex_search(line, match, account)) accounts_.push_back({match[1], match[2]});
            if (std::regex_search(line, match, serving)) {
                port_ = std::stoi(match[1]);
                if (accounts_.empty()) throw std::runtime_error("no demonstration accounts");
                return;
            }
        }
        throw std::runtime_error("the platform stopped before serving");
    }

    testing::TemporaryFolder folder_;
    pid_t pid_ = -1;
    FILE* output_ = nullptr;
    std::thread drain_;
    int port_ = 0;
    std::vector<Account> accounts_;
};

/// What one kind of request costs: a client over keep-alive HTTPS, as a browser tab holds it.
struct Target {
    std::string name;
    std::function<bool(httplib::SSLClient&, int client)> request;
};

struct Figures {
    std::vector<double> latencies_ms;
    double seconds = 0;
    int failures = 0;

    [[nodiscard]] double percentile(double p) const {
        if (latencies_ms.empty()) return 0;
        auto sorted = latencies_ms;
        std::sort(sorted.begin(), sorted.end());
        const auto rank =
            static_cast<std::size_t>(std::ceil(p / 100 * static_cast<double>(sorted.size())));
        return sorted[std::clamp<std::size_t>(rank, 1, sorted.size()) - 1];
    }
};

std::unique_ptr<httplib::SSLClient> client_for(const PlatformProcess& platform) {
    auto client = std::make_unique<httplib::SSLClient>("127.0.0.1", platform.port());
    client->set_ca_cert_path(platform.certificate().c_str());
    client->enable_server_certificate_verification(true);
    client->set_keep_alive(true);
    client->set_read_timeout(120, 0);
    return client;
}

/// Runs `clients` clients, each sending `target` one request after the other for `duration`,
/// each on a connection opened before the clock starts.
Figures run_clients(const PlatformProcess& platform, const Target& target, int clients,
                    std::chrono::milliseconds duration) {
    std::vector<std::unique_ptr<httplib::SSLClient>> connections;
    for (int i = 0; i < clients; ++i) {
        connections.push_back(client_for(platform));
        connections.back()->Get(kPublicKey.c_str());
    }
    std::vector<Figures> per_client(static_cast<std::size_t>(clients));
    std::latch ready(clients + 1);
    Clock::time_point deadline;
    std::vector<std::thread> threads;
    for (int i = 0; i < clients; ++i) {
        threads.emplace_back([&, i] {
            ready.arrive_and_wait();
            auto& mine = per_client[static_cast<std::size_t>(i)];
            while (Clock::now() < deadline) {
                const auto start = Clock::now();
                const bool ok = target.request(*connections[static_cast<std::size_t>(i)], i);
                mine.latencies_ms.push_back(
                    std::chrono::duration<double, std::milli>(Clock::now() - start).count());
                if (!ok) ++mine.failures;
            }
        });
    }
    const auto start = Clock::now();
    deadline = start + duration;
    ready.arrive_and_wait();
    for (auto& thread : threads) thread.join();
    Figures all;
    all.seconds = std::chrono::duration<double>(Clock::now() - start).count();
    for (const auto& mine : per_client) {
        all.latencies_ms.insert(all.latencies_ms.end(), mine.latencies_ms.begin(),
                                mine.latencies_ms.end());
        all.failures += mine.failures;
    }
    return all;
}

void print_row(const std::string& name, const std::string& clients, const Figures& figures) {
    std::cout << std::left << std::setw(16) << name << std::right << std::setw(8) << clients
              << std::fixed << std::setprecision(1) << std::setw(12)
              << static_cast<double>(figures.latencies_ms.size()) / figures.seconds << std::setw(10)
              << figures.percentile(50) << std::setw(10) << figures.percentile(99) << std::setw(8)
              << figures.latencies_ms.size() << std::setw(7) << figures.failures << '\n';
}

void print_header(const std::string& clients_column) {
    std::cout << std::left << std::setw(16) << "request" << std::right << std::setw(8)
              << clients_column << std::setw(12) << "per second" << std::setw(10) << "p50 ms"
              << std::setw(10) << "p99 ms" << std::setw(8) << "count" << std::setw(7) << "failed"
              << '\n';
}

/// A login the portal would send: the body sealed to the published key, the answer opened with
/// the content key and checked to name the party.
bool sealed_login(httplib::SSLClient& client, const RsaKey& key, const Account& account) {
    const nlohmann::json body = {{"email", account.email}, {"password", account.password}};
    auto [text, content_key] = testing::seal_request(key, std::string(kEnvelopeKeyId), body.dump());
    const httplib::Headers headers{{"Accept", "application/meridel-sealed; v=1"},
                                   {"X-Meridel-Kid", std::string(kEnvelopeKeyId)}};
    auto result = client.Post(kLogin.c_str(), headers, text, "application/meridel-sealed; v=1");
    if (!result || result->status != 200) return false;
    auto envelope = parse_answer_envelope(*base64url_decode(result->body));
    if (!envelope) return false;
    auto plain = aes_gcm_decrypt(content_key, envelope->iv, envelope->ciphertext);
    if (!plain) return false;
    auto answer = parse_json(to_text(*plain));
    return answer && answer->contains("party_id");
}

std::string entry_script_of(const fs::path& web_root) {
    std::ifstream file(web_root / "index.html");
    const std::string index((std::istreambuf_iterator<char>(file)), {});
    std::smatch match;
    if (!std::regex_search(index, match, std::regex(R"(<script[^>]*src="(/assets/[^"]+\.js)\")")))
        throw std::runtime_error("no entry script in index.html");
    return match[1];
}

/// New visitors while `idle` kept-alive connections sit after their first answer and `slow`
/// senders trickle a request head, one header line every `line_every`.
void stall_probe(const PlatformProcess& platform, int idle_count, int slow_count,
                 std::chrono::seconds line_every) {
    const testing::TlsClientContext tls(platform.certificate());
    std::vector<std::unique_ptr<testing::TlsConnection>> idle;
    std::vector<std::unique_ptr<testing::TlsConnection>> slow;
    int not_held = 0;
    for (int i = 0; i < idle_count; ++i) {
        auto connection = testing::TlsConnection::open(tls, platform.port(), 30s);
        if (connection && connection->get("/") == 200) {
            idle.push_back(std::move(connection));
        } else {
            ++not_held;
        }
    }
    for (int i = 0; i < slow_count; ++i) {
        auto connection = testing::TlsConnection::open(tls, platform.port(), 30s);
        if (connection && connection->send("GET / HTTP/1.1\r\nHost: 127.0.0.1\r\n")) {
            slow.push_back(std::move(connection));
        } else {
            ++not_held;
        }
    }
    std::atomic<bool> probing = true;
    std::thread trickle([&] {
        for (int line = 0; probing; ++line) {
            for (int waited = 0; probing && waited < line_every.count() * 10; ++waited) {
                std::this_thread::sleep_for(100ms);
            }
            for (auto& connection : slow)
                connection->send("X-Line-" + std::to_string(line) + ": 1\r\n");
        }
    });

    // Idle connections are closed by the server after 5 s: the probes run well within that.
    Figures probes;
    const auto start = Clock::now();
    while (Clock::now() - start < 4s) {
        const auto sent = Clock::now();
        auto fresh = testing::TlsConnection::open(tls, platform.port(), 30s);
        const bool answered = fresh && fresh->get("/", false) == 200;
        probes.latencies_ms.push_back(
            std::chrono::duration<double, std::milli>(Clock::now() - sent).count());
        if (!answered) ++probes.failures;
        std::this_thread::sleep_for(100ms);
    }
    probes.seconds = std::chrono::duration<double>(Clock::now() - start).count();
    probing = false;
    trickle.join();
    std::cout << "\nstall probe: " << idle.size() << " idle keep-alive and " << slow.size()
              << " slow senders (a header line every " << line_every.count() << " s) held"
              << (not_held ? ", " + std::to_string(not_held) + " refused" : std::string())
              << "; a new connection with one request (target 100 ms):\n"
              << std::fixed << std::setprecision(1) << "  p50 " << probes.percentile(50)
              << " ms, max " << probes.percentile(100) << " ms over " << probes.latencies_ms.size()
              << " probes, " << probes.failures << " failed\n";
}

int run(const fs::path& program, const fs::path& web_root) {
    const PlatformProcess platform(program, web_root);
    const std::string entry_script = entry_script_of(web_root);
    auto fetch = client_for(platform);
    auto jwk = fetch->Get(kPublicKey.c_str());
    if (!jwk || jwk->status != 200) throw std::runtime_error("no public key");
    const RsaKey key = *RsaKey::from_public_jwk(*parse_json(jwk->body));
    const auto& accounts = platform.accounts();

    const auto get = [](std::string path) {
        return [path](httplib::SSLClient& client, int) {
            auto result = client.Get(path.c_str());
            return result && result->status == 200;
        };
    };
    const Target index{"index page", get("/")};
    const Target script{"entry script", get(entry_script)};
    const Target public_key{"public key", get(kPublicKey)};
    const Target login{"sealed login", [&](httplib::SSLClient& client, int i) {
                           return sealed_login(
                               client, key,
                               accounts[static_cast<std::size_t>(i) % accounts.size()]);
                       }};

    std::ifstream loadavg("/proc/loadavg");
    std::string load;
    std::getline(loadavg, load);
    std::cout << "platform " << program.string() << " on " << std::thread::hardware_concurrency()
              << " cores, load average before the run " << load.substr(0, load.find(' ', 10))
              << "\nentry script " << entry_script << ", " << accounts.size()
              << " demonstration accounts\n\n";
    print_header("clients");
    for (const auto* target : {&index, &script, &public_key, &login}) {
        for (const int clients : {1, 8, 32}) {
            const auto duration = target == &login ? 8s : 3s;
            print_row(target->name, std::to_string(clients),
                      run_clients(platform, *target, clients, duration));
        }
    }

    std::cout << "\nwhile 16 clients sign in without pause (target p99 under 50 ms):\n";
    print_header("clients");
    std::vector<Figures> beside(3);
    std::thread logins([&] { run_clients(platform, login, 16, 8s); });
    std::this_thread::sleep_for(1s);  // the logins are under way
    std::vector<std::thread> probes;
    const Target* probed[] = {&index, &script, &public_key};
    for (std::size_t i = 0; i < 3; ++i) {
        probes.emplace_back([&, i] { beside[i] = run_clients(platform, *probed[i], 1, 6s); });
    }
    for (auto& probe : probes) probe.join();
    logins.join();
    for (std::size_t i = 0; i < 3; ++i) print_row(probed[i]->name, "1", beside[i]);

    stall_probe(platform, 64, 16, 3s);

    std::cout << "\nplatform process memory: peak " << std::fixed << std::setprecision(1)
              << platform.memory_mib("VmHWM") << " MiB resident, now "
              << platform.memory_mib("VmRSS") << " MiB\n";
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 3) {
        std::cerr << "usage: meridel_platform_load_bench PLATFORM_PROGRAM WEB_ROOT\n";
        return 2;
    }
    ::signal(SIGPIPE, SIG_IGN);
    try {
        return run(argv[1], argv[2]);
    } catch (const std::exception& failure) {
        std::cerr << "meridel_platform_load_bench: " << failure.what() << '\n';
        return 1;
    }
}
