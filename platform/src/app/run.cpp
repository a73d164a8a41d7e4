#include "app/run.hpp"

#include <signal.h>
#include <sodium.h>
#include <sys/stat.h>

#include <atomic>
#include <iostream>
#include <mutex>
#include <thread>

#include "app/data_folder.hpp"
#include "app/options.hpp"
#include "app/platform.hpp"
#include "billing/billing_logic.hpp"
#include "billing/coupon_seed.hpp"
#include "crypto/tls_certificate.hpp"
#include "releases/release_folder.hpp"
#include "seed/demo_seed.hpp"

namespace meridel::platform {
namespace {

int stop_with(const std::string& message) {
    std::cerr << "meridel-platform: " << message << '\n';
    return 1;
}

/// The first line of a password file.
Result<std::string> read_password(const std::filesystem::path& file) {
    auto text = read_file(file);
    if (!text) return text.failure();
    std::string password = text->substr(0, text->find('\n'));
    if (!password.empty() && password.back() == '\r') password.pop_back();
    if (password.empty()) return fail("usage", file.string() + " holds no password");
    return password;
}

/// The database that --database names, or none for the data folder's own SQLite file.
Result<std::optional<DatabaseLocation>> database_location(const Options& options) {
    if (!options.database) return std::optional<DatabaseLocation>{};
    DatabaseLocation location{*options.database, {}};
    if (!location.is_postgresql()) {
        return fail("usage", "--database must be a postgresql:// connection URI");
    }
    if (options.database_password_file) {
        auto password = read_password(*options.database_password_file);
        if (!password) return password.failure();
        location.password = std::move(password).value();
    }
    return std::optional(std::move(location));
}

/// The data folder with its database, from the options.
Result<OpenedDataFolder> open_folder(const Options& options) {
    auto location = database_location(options);
    if (!location) return location.failure();
    return open_data_folder(options.data, *location);
}

/// Set while the demo portfolio is seeded: its thousands of receipts stay in the outbox instead of
/// burying the accounts printed after them.
std::atomic<bool> seeding = false;

/// Mail of the local profile goes to the console of the person running the platform.
void show_mail(const outbox::Mail& mail) {
    if (seeding) return;
    static std::mutex console;
    std::lock_guard lock(console);
    std::cout << "outbox: to=" << mail.to << " subject=" << mail.subject << '\n'
              << mail.body << '\n'
              << std::flush;
}

int init(const Options& options) {
    auto opened = open_folder(options);
    if (!opened) return stop_with(opened.failure().detail);
    auto pin = spki_pin(opened->secrets.tls_certificate_pem);
    if (!pin) return stop_with(pin.failure().detail);
    std::cout << "data folder: " << opened->folder.root.string() << '\n'
              << "certificate: " << opened->folder.tls_certificate().string() << '\n'
              << "certificate SPKI pin (sha256, base64): " << *pin << '\n';
    return 0;
}

int serve(const Options& options) {
    std::optional<std::string> operator_password;
    if (options.operator_password_file) {
        auto password = read_password(*options.operator_password_file);
        if (!password) return stop_with(password.failure().detail);
        operator_password = std::move(password).value();
    }
    auto opened = open_folder(options);
    if (!opened) return stop_with(opened.failure().detail);
    const std::string data_root = opened->folder.root.string();

    static const SystemClock system_clock;
    static MovableClock movable_clock;
    const Clock& clock =
        options.movable_clock ? static_cast<const Clock&>(movable_clock) : system_clock;
    auto platform = Platform::start(
        std::move(opened).value(),
        PlatformConfig{.host = options.host,
                       .port = options.port,
                       .origin = options.origin,
                       .web_root = options.web_root,
                       .show_mail = show_mail,
                       .limits = {},
                       .local_outbox = options.local_outbox,
                       .desktop_files = options.desktop_files,
                       .periodic_work = true,
                       .movable_clock = options.movable_clock ? &movable_clock : nullptr,
                       .balancer = options.balancer},
        clock);
    if (!platform) return stop_with(platform.failure().detail);

    auto generated = billing::ensure_operator((*platform)->database(), clock, operator_password);
    if (!generated) return stop_with(generated.failure().detail);
    if (*generated) {
        std::cout << "operator account: " << billing::kConsoleAdminEmail << '\n'
                  << "operator password (shown once): " << **generated << '\n';
    }
    // The local platform's offers, so that every coupon message of the checkout can be reached.
    billing::seed_local_coupons((*platform)->database());
    if (options.seed) {
        seeding = true;
        auto seeded =
            seed_demo_portfolio((*platform)->services(), options.seed_value, options.seed_clients);
        seeding = false;
        if (!seeded) return stop_with(seeded.failure().detail);
        print_seeded_accounts(std::cout, *seeded);
    }

    std::cout << "Meridel platform: " << (*platform)->web_origin() << "/ (data " << data_root
              << ")\n"
              << std::flush;

    // Signals are taken by one waiting thread, which stops the server cleanly.
    sigset_t signals;
    sigemptyset(&signals);
    sigaddset(&signals, SIGINT);
    sigaddset(&signals, SIGTERM);
    pthread_sigmask(SIG_BLOCK, &signals, nullptr);
    std::thread waiter([&] {
        int received = 0;
        sigwait(&signals, &received);
        (*platform)->stop();
    });
    // The periodic work starts with the server, after the seed: its first billing run settles the
    // seeded portfolio's past renewals and whatever fell due while the platform was stopped.
    const bool served = (*platform)->listen();
    if (!served) {
        pthread_kill(waiter.native_handle(), SIGTERM);
    }
    waiter.join();
    return served ? 0 : stop_with("the server stopped unexpectedly");
}

}  // namespace

int run(int argc, char** argv) {
    ::umask(077);
    if (sodium_init() < 0) return stop_with("libsodium cannot start");
    auto options = parse_options(std::vector<std::string>(argv + 1, argv + argc));
    if (!options) {
        std::cerr << "meridel-platform: " << options.failure().detail << '\n' << kUsage;
        return 2;
    }
    switch (options->command) {
        case Command::help:
            std::cout << kUsage;
            return 0;
        case Command::init:
            return init(*options);
        case Command::serve:
            break;
    }
    return serve(*options);
}

}  // namespace meridel::platform
