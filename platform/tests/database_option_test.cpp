/*
 * Runs the `serve` command inside the test process with database settings that cannot work, and
 * checks how it gives up. `serve_on` builds the command line, captures stderr and returns it with
 * the exit status. The test then requires status 1 and a single line that names the problem
 * without showing the password.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <sstream>

#include "app/run.hpp"
#include "support/test_platform.hpp"

namespace meridel::platform {
namespace {

// The same text goes into the password file and into one of the URIs, so one search finds a leak
// from either source.
constexpr const char* kSecret = "s3cret-Passw0rd";

struct Stopped {
    int status;
    std::string error;
};

/// Runs `serve` with `database` (and the password file) and keeps what it
/// printed on stderr.
Stopped serve_on(const std::string& database, const std::filesystem::path& password_file) {
    // Removed on return, so each call starts with a data folder that does not exist yet.
    testing::TemporaryFolder folder;
    std::vector<std::string> arguments = {"meridel-platform",
                                          "serve",
                                          "--data",
                                          (folder.path() / "data").string(),
                                          "--web-root",
                                          folder.path().string(),
                                          "--port",
                                          "0",
                                          "--database",
                                          database,
                                          "--database-password-file",
                                          password_file.string()};
    // Points into the strings of `arguments`, which must not change until `run` returns.
    std::vector<char*> argv;
    for (auto& argument : arguments) argv.push_back(argument.data());
    std::ostringstream error;
    auto* kept = std::cerr.rdbuf(error.rdbuf());
    const int status = run(static_cast<int>(argv.size()), argv.data());
    // The old buffer has to be back before `error` is destroyed, or later writes to `std::cerr`
    // would go to a dead object.
    std::cerr.rdbuf(kept);
    return {status, error.str()};
}

TEST(DatabaseOption, AWrongOrUnreachableDatabaseStopsServeWithOneLineAndNoPassword) {
    testing::TemporaryFolder folder;
    const auto password_file = folder.path() / "password";
    // The unnamed stream is closed at the end of the statement, so the password is on disk before
    // `serve` reads it.
    std::ofstream(password_file) << kSecret << '\n';
    struct Case {
        std::string what;
        std::string uri;
        std::vector<std::string> named;
    };
    std::vector<Case> cases = {
        {"a password in the URI",
         std::string("postgresql://meridel:") + kSecret + "@127.0.0.1:5432/meridel",
         {"holds a password", "--database-password-file"}},
        {"a port nothing listens on",
         "postgresql://meridel@127.0.0.1:1/orders",
         {"database orders", "127.0.0.1:1"}},
        {"another kind of URI", "mysql://meridel@127.0.0.1/meridel", {"postgresql://"}},
        {"a URI libpq cannot read",
         "postgresql://meridel@127.0.0.1:1/meridel?nonsense=1",
         {"not a valid PostgreSQL connection URI"}},
    };
    // With a server to test on: a role that exists, and a password that is wrong.
    if (const char* server = std::getenv("MERIDEL_TEST_POSTGRES_URI"); server && *server) {
        // Runs just where the variable is set and not empty. The text in the password file serves
        // as the wrong password.
        cases.push_back({"a wrong password", server, {"password authentication failed"}});
    }
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const auto stopped = serve_on(c.uri, password_file);
        EXPECT_EQ(stopped.status, 1);
        // Needed before the next check: on an empty string `find` gives `npos` and `size() - 1`
        // wraps to the same value, so the two would compare equal.
        ASSERT_FALSE(stopped.error.empty());
        // The first newline must also be the last character, which allows one line and no more.
        EXPECT_EQ(stopped.error.find('\n'), stopped.error.size() - 1) << stopped.error;
        for (const auto& word : c.named) {
            EXPECT_NE(stopped.error.find(word), std::string::npos) << stopped.error;
        }
        EXPECT_EQ(stopped.error.find(kSecret), std::string::npos) << stopped.error;
    }
}

}  // namespace
}  // namespace meridel::platform
