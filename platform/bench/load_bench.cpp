// The platform under a crowd, as its own process, beside nginx serving the same portal build over
// TLS with the same certificate: static throughput and latency at 8, 64 and 512 clients; a new
// visitor's first request while 1,000 idle keep-alive connections and 100 slow handshakes are
// held; the platform's memory while 16 clients download a 30 MiB package.
// Usage: meridel_platform_load_bench PLATFORM_BINARY WEB_ROOT
#include <fcntl.h>
#include <netinet/in.h>
#include <signal.h>
#include <spawn.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <iterator>
#include <memory>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "core/text.hpp"
#include "http/connection_limits.hpp"
#include "support/test_platform.hpp"
#include "support/tls_connection.hpp"

// Handed to the spawned programs as their environment; POSIX expects the program to declare it.
extern char** environ;

namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;
using Clock = std::chrono::steady_clock;
using meridel::platform::testing::TlsClientContext;
using meridel::platform::testing::TlsConnection;

/// Both servers end a kept-alive connection after as many requests: like is compared with like.
const std::size_t kKeepAliveRequests = meridel::platform::ConnectionLimits{}.keep_alive_requests;

// Starts a program without waiting for it and gives its process id, or -1 when it could not be
// started. A bare name such as "nginx" is looked up in PATH. The caller has to signal and wait for
// the process.
pid_t spawn(const std::vector<std::string>& arguments, bool quiet) {
    std::vector<char*> argv;
    for (const auto& argument : arguments) argv.push_back(const_cast<char*>(argument.c_str()));
    argv.push_back(nullptr);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    if (quiet) {
        posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
        posix_spawn_file_actions_addopen(&actions, 2, "/dev/null", O_WRONLY, 0);
    }
    pid_t pid = -1;
    // POSIX leaves the id unspecified when the call fails, so it is set back to -1 for the
    // callers' checks.
    if (posix_spawnp(&pid, argv[0], &actions, nullptr, argv.data(), environ) != 0) pid = -1;
    posix_spawn_file_actions_destroy(&actions);
    return pid;
}

// Binding with port 0, left by the zeroed address, makes the kernel choose an unused port, which
// getsockname then reads back. The socket is closed again so that the server can take the port.
int free_port() {
    const int sock = ::socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    ::bind(sock, reinterpret_cast<sockaddr*>(&address), sizeof address);
    socklen_t length = sizeof address;
    ::getsockname(sock, reinterpret_cast<sockaddr*>(&address), &length);
    ::close(sock);
    return ntohs(address.sin_port);
}

long resident_kib(pid_t pid) {
    std::ifstream status("/proc/" + std::to_string(pid) + "/status");
    std::string line;
    while (std::getline(status, line)) {
        // The label is six characters long; stol skips the blanks after it and stops before the
        // unit, so a line with 20480 kB gives 20480. A process that is gone has no such line, and
        // the answer is 0.
        if (line.rfind("VmRSS:", 0) == 0) return std::stol(line.substr(6));
    }
    return 0;
}

std::size_t open_descriptors(pid_t pid) {
    std::error_code error;
    std::size_t count = 0;
    // The folder holds one entry per open descriptor. With the error code, a process that ends or
    // cannot be read stops the count instead of throwing.
    for (auto it = fs::directory_iterator("/proc/" + std::to_string(pid) + "/fd", error);
         !error && it != fs::directory_iterator(); it.increment(error)) {
        ++count;
    }
    return count;
}

// Takes a copy, so the caller's list keeps its order. The index is the fraction of the size,
// rounded down and capped: half of 50 values is index 25, and no values give 0.
double percentile(std::vector<double> values, double fraction) {
    if (values.empty()) return 0;
    std::sort(values.begin(), values.end());
    return values[std::min(values.size() - 1, static_cast<std::size_t>(fraction * values.size()))];
}

double since_ms(Clock::time_point start) {
    return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

/// CPU time (user and system) of `pid`'s threads so far, in microseconds.
double cpu_us(pid_t pid) {
    std::ifstream stat("/proc/" + std::to_string(pid) + "/stat");
    // The command's name may itself hold blanks and parentheses, so fields can be counted reliably
    // only after the last closing one.
    std::string text((std::istreambuf_iterator<char>(stat)), std::istreambuf_iterator<char>());
    // The fields after the command's closing parenthesis: state is the first, utime the 12th.
    std::istringstream fields(text.substr(text.rfind(')') + 2));
    std::string field;
    // Eleven fields are skipped, which leaves user and system time as the next two.
    for (int i = 0; i < 11; ++i) fields >> field;
    unsigned long long user = 0;
    unsigned long long system = 0;
    fields >> user >> system;
    // The kernel counts in clock ticks: at 100 ticks per second, 250 ticks are 2,500,000 us.
    return static_cast<double>(user + system) * 1e6 / static_cast<double>(::sysconf(_SC_CLK_TCK));
}

/// `pid` and its children: nginx answers from its worker processes.
std::vector<pid_t> with_children(pid_t pid) {
    std::vector<pid_t> all{pid};
    std::ifstream children("/proc/" + std::to_string(pid) + "/task/" + std::to_string(pid) +
                           "/children");
    // Lists the children alive at this moment, so it has to be called after the workers have
    // started. If the list cannot be read, the process itself is still returned.
    for (pid_t child = 0; children >> child;) all.push_back(child);
    return all;
}

double cpu_us(const std::vector<pid_t>& pids) {
    double sum = 0;
    for (const auto pid : pids) sum += cpu_us(pid);
    return sum;
}

// Filled by position in load, so the order of the fields must match the list returned there. The
// percentiles are in milliseconds.
struct LoadResult {
    double per_second = 0;
    double p50 = 0;
    double p99 = 0;
    long failures = 0;
    /// The server's CPU time per answer: what the machine's other load hardly changes.
    double cpu_us_per_answer = 0;
};

/// True when the answer ends its connection: a client sends nothing more on it.
bool ends_connection(const std::string& answer) {
    // The + 2 keeps the line break of the last header, so "Connection: close" is found there too;
    // lower case is needed because header names may be written either way. Without a blank line,
    // npos + 2 wraps round to 1 and the single character left cannot match.
    const auto head = meridel::platform::lower_case(answer.substr(0, answer.find("\r\n\r\n") + 2));
    return head.find("\r\nconnection: close\r\n") != std::string::npos;
}

/// `clients` keep-alive clients asking for `target` as fast as answers come, for `duration`; a
/// connection the server ends after an answer is replaced by a new one.
LoadResult load(const TlsClientContext& tls, int port, const std::vector<pid_t>& server,
                const std::string& target, int clients, std::chrono::seconds duration) {
    // Read before the first client starts and again after the last has ended, over the same
    // processes; the difference is what this load cost.
    const double cpu_before = cpu_us(server);
    // One list per client, so the threads record without a lock; the lists are merged after the
    // joins.
    std::vector<std::vector<double>> latencies(static_cast<std::size_t>(clients));
    std::atomic<long> failures{0};
    const auto end = Clock::now() + duration;
    std::vector<std::thread> threads;
    for (int i = 0; i < clients; ++i) {
        threads.emplace_back([&, i] {
            std::unique_ptr<TlsConnection> connection;
            while (Clock::now() < end) {
                // The clock starts before a connection is opened, so the first answer on every
                // connection carries the cost of the TLS handshake in its latency.
                const auto start = Clock::now();
                if (!connection) connection = TlsConnection::open(tls, port, 10s);
                if (connection && connection->get(target) == 200) {
                    latencies[static_cast<std::size_t>(i)].push_back(since_ms(start));
                    // Dropping the connection here keeps its announced end from being counted as a
                    // failure on the next request.
                    if (ends_connection(connection->last_answer())) connection.reset();
                } else {
                    ++failures;
                    // After a failure the state of the connection is unknown, so the next pass
                    // starts with a new one.
                    connection.reset();
                }
            }
        });
    }
    for (auto& thread : threads) thread.join();
    std::vector<double> all;
    for (const auto& some : latencies) all.insert(all.end(), some.begin(), some.end());
    const double cpu = cpu_us(server) - cpu_before;
    // CPU time is shared out over the successful answers: 2,500,000 us for 50,000 answers are 50
    // us each.
    return {static_cast<double>(all.size()) / static_cast<double>(duration.count()),
            percentile(all, 0.5), percentile(all, 0.99), failures,
            all.empty() ? 0.0 : cpu / static_cast<double>(all.size())};
}

// Loads the two servers in turn, never together, so neither takes processor time from the other's
// figures. A port of 0 for nginx leaves its half of the row out.
void static_rows(const TlsClientContext& tls, pid_t platform_pid, int platform_port,
                 pid_t nginx_pid, int nginx_port, const std::string& target) {
    for (const int clients : {8, 64, 512}) {
        const auto platform = load(tls, platform_port, {platform_pid}, target, clients, 5s);
        std::printf("%-28s c=%-4d platform %6.0f/s p50 %7.2f ms p99 %7.2f ms %5.0f us cpu fail %ld",
                    target.c_str(), clients, platform.per_second, platform.p50, platform.p99,
                    platform.cpu_us_per_answer, platform.failures);
        if (nginx_port > 0) {
            const auto nginx = load(tls, nginx_port, with_children(nginx_pid), target, clients, 5s);
            // A ratio above 1 means the platform answered more requests per second; 0.00 is
            // printed when nginx answered none.
            std::printf(" | nginx %6.0f/s p99 %7.2f ms %5.0f us cpu fail %ld | ratio %.2f",
                        nginx.per_second, nginx.p99, nginx.cpu_us_per_answer, nginx.failures,
                        nginx.per_second > 0 ? platform.per_second / nginx.per_second : 0.0);
        }
        std::printf("\n");
        // Flushed so that finished rows show up at once even when the output goes to a file or a
        // pipe.
        std::fflush(stdout);
    }
}

/// A TCP connection that sent the first bytes of a ClientHello and nothing more.
int slow_handshake(int port) {
    const int sock = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_port = htons(static_cast<std::uint16_t>(port));
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    // The send is given its length, 5, because the bytes contain a zero, at which a measured
    // string would end. The socket is returned whether or not the connection succeeded, and the
    // caller closes it.
    if (::connect(sock, reinterpret_cast<sockaddr*>(&address), sizeof address) == 0) {
        ::send(sock, "\x16\x03\x01\x00\xc8", 5, MSG_NOSIGNAL);
    }
    return sock;
}

// Builds up the idle connections and the half-open handshakes first, then measures newcomers while
// both are still held.
void held_rows(const TlsClientContext& tls, int port, pid_t server) {
    const char* sources[] = {"127.0.0.2", "127.0.0.3", "127.0.0.4", "127.0.0.5"};
    std::vector<std::unique_ptr<TlsConnection>> idle;
    int refused = 0;
    // Twenty failures in total, not in a row, end the attempts, so a server that takes fewer
    // connections does not cost a timeout for every remaining one.
    for (int i = 0; i < 1000 && refused < 20; ++i) {
        auto connection = TlsConnection::open(tls, port, 2s, sources[i % 4]);
        if (connection && connection->get("/") == 200) {
            // Keeping the object keeps the connection open; the list lives until this function
            // returns.
            idle.push_back(std::move(connection));
        } else {
            ++refused;
        }
    }
    std::vector<int> slow;
    for (int i = 0; i < 100; ++i) slow.push_back(slow_handshake(port));
    // Counted while everything is held and before the visitors come, so their connections are not
    // in the figure.
    const auto held = open_descriptors(server);
    std::vector<double> waits;
    int failed = 0;
    for (int visitor = 0; visitor < 50; ++visitor) {
        // The wait covers connecting, the handshake and the first answer. Visitors come one at a
        // time, and each connection is dropped before the next opens.
        const auto start = Clock::now();
        auto fresh = TlsConnection::open(tls, port, 5s);
        if (fresh && fresh->get("/", false) == 200) {
            waits.push_back(since_ms(start));
        } else {
            ++failed;
        }
    }
    std::printf("held: %zu idle opened, 100 slow handshakes, %zu descriptors open in the server\n",
                idle.size(), held);
    // The percentiles cover the visitors who got an answer; the others appear only in the failure
    // count, so the two have to be read together.
    std::printf("new visitor's first request: p50 %.2f ms p99 %.2f ms, %d of 50 failed\n",
                percentile(waits, 0.5), percentile(waits, 0.99), failed);
    for (const int sock : slow) ::close(sock);
}

void memory_rows(const TlsClientContext& tls, int port, pid_t server, const std::string& name) {
    // Must be read before the downloads start, as the growth is measured against it.
    const long rest = resident_kib(server);
    std::atomic<bool> running{true};
    // Only the sampler writes this while it runs, and it is read after the join, so it need not be
    // atomic. Starting from the value at rest keeps the printed growth from going below zero.
    long peak = rest;
    std::thread sampler([&] {
        while (running) {
            peak = std::max(peak, resident_kib(server));
            // A peak shorter than this pause can fall between two samples.
            std::this_thread::sleep_for(10ms);
        }
    });
    std::atomic<int> complete{0};
    std::vector<std::thread> downloads;
    for (int i = 0; i < 16; ++i) {
        downloads.emplace_back([&] {
            auto connection = TlsConnection::open(tls, port, 60s);
            if (connection && connection->get("/desktop/" + name, false) == 200) ++complete;
        });
    }
    for (auto& download : downloads) download.join();
    // Cleared after the last download has ended, so the sampling covers them all.
    running = false;
    sampler.join();
    // Each figure is rounded down on its own, so they may seem off by one: 10,000 KiB at rest and
    // a peak of 50,200 KiB print as 9, 49 and 39 MiB.
    std::printf(
        "16 downloads of 30 MiB: %d complete; RSS at rest %ld MiB, peak %ld MiB, above rest "
        "%ld MiB\n",
        complete.load(), rest / 1024, peak / 1024, (peak - rest) / 1024);
}

// Takes the largest ".js" file directly in the assets folder as the entry script, which needs no
// knowledge of its name. With no such file the answer is an empty string.
std::string entry_asset(const fs::path& web_root) {
    std::string best;
    std::uintmax_t best_size = 0;
    for (const auto& entry : fs::directory_iterator(web_root / "assets")) {
        if (entry.path().extension() == ".js" && entry.file_size() > best_size) {
            best = "/assets/" + entry.path().filename().string();
            best_size = entry.file_size();
        }
    }
    return best;
}

// Waits for a server to come up, for up to about a minute. A complete request is made, so a server
// that accepts connections but does not yet answer counts as not ready.
bool answers(const TlsClientContext& tls, int port) {
    for (const auto until = Clock::now() + 60s; Clock::now() < until;) {
        if (auto connection = TlsConnection::open(tls, port, 2s);
            connection && connection->get("/") == 200) {
            return true;
        }
        std::this_thread::sleep_for(200ms);
    }
    return false;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 3) {
        std::cerr << "usage: meridel_platform_load_bench PLATFORM_BINARY WEB_ROOT\n";
        return 2;
    }
    ::signal(SIGPIPE, SIG_IGN);
    // An absolute path keeps the spawn call from looking a bare file name up in PATH.
    const std::string binary = fs::absolute(argv[1]);
    // nginx resolves a relative root against its own prefix, so it needs the absolute path as
    // well.
    const fs::path web_root = fs::absolute(argv[2]);
    const meridel::platform::testing::TemporaryFolder folder;
    const auto data = folder.path() / "data";
    const auto desktop = folder.path() / "desktop";
    fs::create_directories(desktop);
    const std::string package = "Meridel_9.9.9_amd64.deb";
    {
        std::ofstream out(desktop / package, std::ios::binary);
        // Thirty of these blocks make the 30 MiB that the memory row names; change both together.
        const std::string mebibyte(1024 * 1024, 'm');
        for (int i = 0; i < 30; ++i) out << mebibyte;
    }
    // Preparing the data folder has to finish before the server starts on it, hence the wait that
    // follows.
    const pid_t init = spawn({binary, "init", "--data", data.string()}, true);
    int status = 0;
    ::waitpid(init, &status, 0);

    const int platform_port = free_port();
    const pid_t platform = spawn(
        {binary, "serve", "--host", "127.0.0.1", "--port", std::to_string(platform_port), "--data",
         data.string(), "--web-root", web_root.string(), "--desktop-files", desktop.string()},
        true);
    const int nginx_port = free_port();
    const auto prefix = folder.path() / "nginx";
    // nginx does not create the folder of its log file, so it must exist before the start.
    fs::create_directories(prefix / "logs");
    // The stream is a temporary, so the file is complete and closed at the end of this statement,
    // before nginx reads it. With "daemon off" the spawned process stays the master: its id is the
    // one to signal, and its children are the workers whose CPU time is counted.
    std::ofstream(prefix / "nginx.conf")
        << "user root; worker_processes auto; daemon off; pid " << (prefix / "nginx.pid").string()
        << "; error_log " << (prefix / "logs" / "error.log").string()
        << "; events { worker_connections 4096; }\n"
        << "http { access_log off; sendfile on; keepalive_requests " << kKeepAliveRequests << ";\n"
        << " types { text/html html; text/javascript js; text/css css; }\n"
        << " server { listen 127.0.0.1:" << nginx_port << " ssl; ssl_certificate "
        << (data / "tls" / "cert.pem").string() << "; ssl_certificate_key "
        << (data / "tls" / "key.pem").string() << "; root " << web_root.string()
        << "; location / { try_files $uri /index.html; } } }\n";
    const pid_t nginx =
        spawn({"nginx", "-p", prefix.string(), "-c", (prefix / "nginx.conf").string()}, true);

    const TlsClientContext tls(data / "tls" / "cert.pem");
    if (!answers(tls, platform_port)) {
        std::cerr << "the platform did not answer\n";
        ::kill(platform, SIGTERM);
        if (nginx > 0) ::kill(nginx, SIGTERM);
        return 1;
    }
    // Covers both an nginx that could not be spawned and one that started but never answered;
    // either way the platform is still measured.
    const bool with_nginx = nginx > 0 && answers(tls, nginx_port);
    if (!with_nginx) std::printf("nginx did not start: platform figures only\n");

    std::printf(
        "nginx: %u worker processes, the platform's keep-alive maximum of %zu requests a "
        "connection\n",
        std::max(1U, std::thread::hardware_concurrency()), kKeepAliveRequests);
    static_rows(tls, platform, platform_port, nginx, with_nginx ? nginx_port : 0, "/");
    // The second target is a real script, so the rows show a larger file beside the page.
    static_rows(tls, platform, platform_port, nginx, with_nginx ? nginx_port : 0,
                entry_asset(web_root));
    held_rows(tls, platform_port, platform);
    // The held connections were closed when held_rows returned; the pause gives the server time to
    // drop them before its memory at rest is read.
    std::this_thread::sleep_for(6s);
    memory_rows(tls, platform_port, platform, package);

    ::kill(platform, SIGTERM);
    // The check is essential: kill with -1 would signal every process this user may signal, not
    // just nginx.
    if (nginx > 0) ::kill(nginx, SIGTERM);
    ::waitpid(platform, &status, 0);
    // Both servers are waited for before main returns and the temporary folder they use is
    // destroyed.
    if (nginx > 0) ::waitpid(nginx, &status, 0);
    return 0;
}
