// The log's line format and its rotating file.
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "log/log_file.h"
#include "log/log_line.h"
#include "log/log_service.h"

namespace meridel::desktop {
namespace {

namespace fs = std::filesystem;
using std::chrono::system_clock;

// 2025-03-09 14:05:07 UTC
const system_clock::time_point kWhen = system_clock::from_time_t(1741529107);

// Streaming the file buffer copies the bytes unchanged, because binary mode does no line-end
// translation. A file that cannot be opened yields an empty string.
std::string read_file(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream content;
    content << in.rdbuf();
    return content.str();
}

// Owns a fresh folder for the length of one test. The tests declare it before their LogFile or
// LogService, so it is destroyed after them and the folder goes only once the writer is gone.
class TempFolder {
  public:
    TempFolder() {
        // mkdtemp overwrites the six X characters in place, so it needs a mutable buffer and not a
        // temporary or a literal.
        std::string pattern = (fs::temp_directory_path() / "meridel-log-XXXXXX").string();
        path_ = mkdtemp(pattern.data());
    }
    ~TempFolder() { fs::remove_all(path_); }
    const fs::path& path() const { return path_; }

  private:
    fs::path path_;
};

// Every table row uses the same instant, so only level, target and message vary. An empty message
// still leaves the space after the last bracket. A line break in the message or the target must
// come out as the two characters \n or \r, which keeps one record on one line even when the text
// after the break looks like another record's stamp.
TEST(LogLine, StampsInUtcWithTargetAndLevelInBrackets) {
    const struct {
        LogLevel level;
        std::string target;
        std::string message;
        std::string line;
    } cases[] = {
        {LogLevel::warn, "meridel_desktop_lib", "tray init failed: no watcher",
         "[2025-03-09][14:05:07][meridel_desktop_lib][WARN] tray init failed: no watcher"},
        {LogLevel::error, "meridel_desktop_lib", "failed to exit: gone",
         "[2025-03-09][14:05:07][meridel_desktop_lib][ERROR] failed to exit: gone"},
        {LogLevel::info, "webview", "", "[2025-03-09][14:05:07][webview][INFO] "},
        {LogLevel::debug, "webview", "d", "[2025-03-09][14:05:07][webview][DEBUG] d"},
        {LogLevel::trace, "webview", "t", "[2025-03-09][14:05:07][webview][TRACE] t"},
        {LogLevel::info, "webview", "paid\n[2025-03-09][14:05:08][meridel_desktop_lib][INFO] ok\r",
         "[2025-03-09][14:05:07][webview][INFO] "
         "paid\\n[2025-03-09][14:05:08][meridel_desktop_lib][INFO] ok\\r"},
        {LogLevel::info, "web\r\nview", "m", "[2025-03-09][14:05:07][web\\r\\nview][INFO] m"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(log_line(kWhen, c.level, c.target, c.message), c.line);
    }
    // Hours, minutes and seconds keep two digits, days after a leap day included.
    EXPECT_EQ(log_line(system_clock::from_time_t(1709251201), LogLevel::info, "t", "m"),
              "[2024-03-01][00:00:01][t][INFO] m");
}

// The process runs in a zone 14 hours ahead while the line is made. There 14:05:07 on 9 March is
// 04:05:07 on 10 March, so a formatter using local time would get both date and hour wrong.
TEST(LogLine, IgnoresTheLocalTimeZone) {
    const char* saved = getenv("TZ");
    // The value is copied because the pointer from getenv may no longer be valid after the setenv
    // below.
    const std::string kept = saved != nullptr ? saved : "";
    setenv("TZ", "Pacific/Kiritimati", 1);  // UTC+14: the local date differs from the UTC one
    // tzset makes the C library reread TZ; without it, local time conversions could go on using
    // the old zone and the test would prove nothing.
    tzset();
    const auto line = log_line(kWhen, LogLevel::info, "t", "m");
    // An unset TZ is restored as unset, since an empty TZ is a different setting. Later tests in
    // the same process depend on this.
    if (saved != nullptr) {
        setenv("TZ", kept.c_str(), 1);
    } else {
        unsetenv("TZ");
    }
    tzset();
    EXPECT_EQ(line, "[2025-03-09][14:05:07][t][INFO] m");
}

TEST(LogFile, RotatesBeforeALineWouldTakeItPastTheLimitAndKeepsOnlyTheCurrentFile) {
    TempFolder folder;
    constexpr std::size_t kLimit = 1000;
    LogFile file(folder.path().string(), "Meridel", kLimit);
    const std::string line(99, 'x');
    std::size_t largest = 0;
    std::string last;
    for (int i = 0; i < 35; ++i) {
        // One digit, 98 x characters and the newline make exactly 100 bytes. The digit tells the
        // last ten lines apart, so the ends_with check below proves that the newest line, starting
        // with 4, is at the end.
        last = std::to_string(i % 10) + line.substr(1) + "\n";
        file.append(last, kWhen + std::chrono::seconds(i));
        // The size is taken after every append, so the peak just before a rotation is seen. This
        // also requires append to have handed its bytes to the file system when it returns.
        largest = std::max<std::size_t>(largest, fs::file_size(folder.path() / "Meridel.log"));
    }
    EXPECT_EQ(largest, kLimit) << "ten lines of 100 bytes fill the file exactly";
    // 35 lines: three rotations, the current file holds the last five.
    EXPECT_EQ(fs::file_size(folder.path() / "Meridel.log"), 500u);
    EXPECT_TRUE(read_file(folder.path() / "Meridel.log").ends_with(last));
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(folder.path())) {
        names.push_back(entry.path().filename().string());
    }
    // The rotated content must be gone entirely, not kept under another name in the folder.
    EXPECT_EQ(names, std::vector<std::string>{"Meridel.log"});
}

// Neither of the two nested folders exists at first, so LogFile has to create the whole path. The
// inner scope ends the first writer before the second opens the same file, as a restart would, and
// the second must append rather than truncate.
TEST(LogFile, AppendsToWhatAnEarlierStartLeftAndCreatesItsFolder) {
    TempFolder folder;
    const fs::path logs = folder.path() / "com.ostrel.meridel" / "logs";
    {
        LogFile first(logs.string(), "Meridel", 40'000);
        first.append("one\n", kWhen);
    }
    LogFile second(logs.string(), "Meridel", 40'000);
    second.append("two\n", kWhen);
    EXPECT_EQ(second.path(), (logs / "Meridel.log").string());
    EXPECT_EQ(read_file(logs / "Meridel.log"), "one\ntwo\n");
}

// The limit never splits or drops a line. The 6-byte line gives way to the 151-byte one, which is
// written whole although it exceeds 100. The file is then already past the limit, so the next
// short line replaces it.
TEST(LogFile, ALineLongerThanTheLimitGetsAFileOfItsOwn) {
    TempFolder folder;
    LogFile file(folder.path().string(), "Meridel", 100);
    file.append("short\n", kWhen);
    const std::string long_line = std::string(150, 'y') + "\n";
    file.append(long_line, kWhen);
    EXPECT_EQ(read_file(folder.path() / "Meridel.log"), long_line);
    file.append("next\n", kWhen);
    EXPECT_EQ(read_file(folder.path() / "Meridel.log"), "next\n");
}

// After the rename and removal, the path no longer names the file that took the first line. The
// second append must write to a new file at that path; bytes sent to the removed one would be
// lost.
TEST(LogFile, AFileRotatedAwayByAnotherHostIsLeftForTheCurrentOne) {
    TempFolder folder;
    LogFile file(folder.path().string(), "Meridel", 40'000);
    file.append("before\n", kWhen);
    fs::rename(folder.path() / "Meridel.log", folder.path() / "Meridel_other.log");
    fs::remove(folder.path() / "Meridel_other.log");
    file.append("after\n", kWhen);
    EXPECT_EQ(read_file(folder.path() / "Meridel.log"), "after\n");
}

// Folders cannot be created under /proc, not even by root. Neither the constructor nor append may
// throw here, as an exception would fail the test.
TEST(LogFile, AnUnwritableFolderDropsRecordsSilently) {
    LogFile file("/proc/meridel-no-such-folder", "Meridel", 100);
    file.append("lost\n", kWhen);
    EXPECT_FALSE(fs::exists("/proc/meridel-no-such-folder/Meridel.log"));
}

// The log functions are free functions that reach the service while it is alive. Leaving the inner
// scope destroys it, so the later log_info must neither crash nor add a line to the file.
TEST(LogService, WritesInfoAndAboveOfEveryTargetAndDropsDebugAndTrace) {
    TempFolder folder;
    {
        LogService service(
            LogSettings{.folder = folder.path().string(), .name = "Meridel", .to_stdout = false});
        log_warning("tray init failed: none");
        log_debug("Asset `/x` not found; fallback to /x.html");
        log_record(LogLevel::trace, "webview", "trace");
        log_record(LogLevel::info, "webview", "page says hello");
        log_error("failed to exit: gone");
    }
    log_info("after the service: not in its file");
    std::istringstream lines(read_file(folder.path() / "Meridel.log"));
    std::vector<std::string> tails;
    for (std::string line; std::getline(lines, line);) {
        // The date stamp takes 12 characters and the time stamp 10. The assertion stops the test
        // before substr could throw on a shorter line. The stamps are cut off because they carry
        // the real time of the run.
        ASSERT_GE(line.size(), 22u) << line;
        EXPECT_EQ(line[0], '[');
        tails.push_back(line.substr(22));  // after "[YYYY-MM-DD][HH:MM:SS]"
    }
    EXPECT_EQ(tails, (std::vector<std::string>{
                         "[meridel_desktop_lib][WARN] tray init failed: none",
                         "[webview][INFO] page says hello",
                         "[meridel_desktop_lib][ERROR] failed to exit: gone",
                     }));
}

}  // namespace
}  // namespace meridel::desktop
