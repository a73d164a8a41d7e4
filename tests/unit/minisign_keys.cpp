/*
 * Makes real minisign keys and signatures by running the minisign program, so that the parser and
 * verifier are tested against its own output. A MinisignKeys object creates a temporary folder and
 * a key pair in its constructor, signs through files in that folder, and removes it in its
 * destructor. Each step passes through run_program, which reports a failed command as a test
 * failure but does not throw, so callers carry on and read whatever files are there.
 */
#include "minisign_keys.h"

#include <gio/gio.h>
#include <glib/gstdio.h>
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

namespace meridel::desktop::testing_support {

std::string read_text(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

void write_text(const std::string& path, const std::string& text) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out << text;
}

void run_program(const std::vector<std::string>& argv) {
    // The pointers refer to the strings in argv, which outlive the synchronous call, and the list
    // must end with a null pointer.
    std::vector<char*> arguments;
    for (const auto& argument : argv) arguments.push_back(const_cast<char*>(argument.c_str()));
    arguments.push_back(nullptr);
    gchar* output = nullptr;
    gint status = 0;
    GError* error = nullptr;
    // Standard output is discarded and only standard error is captured, to explain a failing exit
    // status below.
    const gboolean started =
        g_spawn_sync(nullptr, arguments.data(), nullptr,
                     static_cast<GSpawnFlags>(G_SPAWN_SEARCH_PATH | G_SPAWN_STDOUT_TO_DEV_NULL),
                     nullptr, nullptr, nullptr, &output, &status, &error);
    // If the program did not start, output stays null, and a std::string must not be built from a
    // null pointer.
    const std::string message = output != nullptr ? output : "";
    g_free(output);
    if (!started) {
        ADD_FAILURE() << argv.front() << " did not start: " << error->message;
        g_error_free(error);
        return;
    }
    EXPECT_TRUE(g_spawn_check_wait_status(status, nullptr)) << argv.front() << ": " << message;
}

MinisignKeys::MinisignKeys() {
    gchar* folder = g_dir_make_tmp("meridel-minisign-XXXXXX", nullptr);
    folder_ = folder;
    g_free(folder);
    // -W: a key without a password, which only a test may have.
    run_program({"minisign", "-G", "-W", "-p", folder_ + "/key.pub", "-s", folder_ + "/key.sec"});
}

// Removes plain files only, without descending into subfolders; a non-empty subfolder would keep
// the final rmdir from succeeding.
MinisignKeys::~MinisignKeys() {
    const auto remove_tree = [](const std::string& path) {
        GDir* dir = g_dir_open(path.c_str(), 0, nullptr);
        if (dir == nullptr) return;
        while (const gchar* name = g_dir_read_name(dir)) {
            const std::string file = path + "/" + name;
            g_remove(file.c_str());
        }
        g_dir_close(dir);
        g_rmdir(path.c_str());
    };
    remove_tree(folder_);
}

std::string MinisignKeys::public_key_file() const { return read_text(folder_ + "/key.pub"); }

std::string MinisignKeys::public_key_line() const {
    const std::string file = public_key_file();
    // The key is the second line, after the comment. In a text without a newline, npos + 1 wraps
    // to 0 and the whole text is returned.
    const auto start = file.find('\n') + 1;
    return file.substr(start, file.find('\n', start) - start);
}

std::string MinisignKeys::sign(const std::string& data, bool legacy,
                               const std::string& trusted_comment) const {
    // Each call overwrites the same two files, so the signature is returned as text and stays
    // valid after later calls.
    const std::string file = folder_ + "/signed.bin";
    const std::string signature = file + ".minisig";
    write_text(file, data);
    std::vector<std::string> argv{"minisign", "-S",      "-s", folder_ + "/key.sec", "-m", file,
                                  "-x",       signature, "-t", trusted_comment};
    // Position 2 puts -l right after -S, before the options that take values.
    if (legacy) argv.insert(argv.begin() + 2, "-l");
    run_program(argv);
    return read_text(signature);
}

}  // namespace meridel::desktop::testing_support
