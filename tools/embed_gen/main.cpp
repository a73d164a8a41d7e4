// meridel-embed-gen: writes the generated sources that a desktop host build compiles in.
//   meridel-embed-gen assets DIST OUT.gperf
//   meridel-embed-gen hashes DIST OUT.gperf
//   meridel-embed-gen icons WINDOW_PNG TRAY_PNG OUT.cpp
#include <exception>
#include <fstream>
#include <iostream>
#include <string>
#include <string_view>
#include <vector>

#include "asset_table.h"
#include "icon_pixels.h"
#include "script_hashes.h"

namespace {

// Replaces any existing content. A failed open leaves the stream in a failed state, so the check
// after the write reports that too.
void write_file(const std::filesystem::path& file, const std::string& content) {
    std::ofstream out(file, std::ios::binary | std::ios::trunc);
    out << content;
    if (!out) throw std::runtime_error("cannot write " + file.string());
}

int usage() {
    std::cerr << "usage: meridel-embed-gen assets DIST OUT.gperf\n"
                 "       meridel-embed-gen hashes DIST OUT.gperf\n"
                 "       meridel-embed-gen icons WINDOW_PNG TRAY_PNG OUT.cpp\n";
    // Status 2 marks a wrong command line, 1 a failure while generating.
    return 2;
}

}  // namespace

int main(int argc, char** argv) {
    // The program name is dropped, so the sizes below count the mode word plus its paths.
    const std::vector<std::string_view> args(argv + 1, argv + argc);
    try {
        if (args.size() == 3 && args[0] == "assets") {
            // The text is built in full before write_file opens the output, so a generator that
            // throws leaves an earlier output file as it was. The same holds for the other two
            // modes.
            write_file(args[2], meridel::tools::asset_table_gperf(args[1]));
        } else if (args.size() == 3 && args[0] == "hashes") {
            write_file(args[2], meridel::tools::script_hashes_gperf(args[1]));
        } else if (args.size() == 4 && args[0] == "icons") {
            write_file(args[3], meridel::tools::icon_pixels_cpp(args[1], args[2]));
        } else {
            return usage();
        }
    } catch (const std::exception& error) {
        std::cerr << "meridel-embed-gen: " << error.what() << "\n";
        return 1;
    }
    return 0;
}
