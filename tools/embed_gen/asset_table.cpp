/*
 * Turns a folder of files into gperf input for a lookup from path to compressed content. Each file
 * is read, compressed and written out twice: as a byte array in the C++ prologue and as a key line
 * that refers to that array.
 */
#include "asset_table.h"

#include <brotli/encode.h>

#include <span>
#include <stdexcept>
#include <vector>

#include "cpp_literals.h"
#include "dist_files.h"

namespace meridel::tools {
namespace {

std::vector<unsigned char> compress(const std::string& raw) {
    std::vector<unsigned char> out(BrotliEncoderMaxCompressedSize(raw.size()));
    // `size` goes in as the buffer's capacity and comes back as the number of bytes written, to
    // which the buffer is then cut.
    std::size_t size = out.size();
    if (BrotliEncoderCompress(BROTLI_MAX_QUALITY, BROTLI_DEFAULT_WINDOW, BROTLI_MODE_GENERIC,
                              raw.size(), reinterpret_cast<const std::uint8_t*>(raw.data()), &size,
                              out.data()) == BROTLI_FALSE) {
        throw std::runtime_error("brotli compression failed");
    }
    out.resize(size);
    return out;
}

}  // namespace

std::string asset_table_gperf(const std::filesystem::path& dist) {
    const auto files = dist_files(dist);
    if (files.empty()) throw std::runtime_error("portal build folder is empty: " + dist.string());

    std::string blobs;
    std::string keys;
    for (std::size_t i = 0; i < files.size(); ++i) {
        const std::string raw = read_file(files[i].file);
        const auto stored = compress(raw);
        // Paths are not valid C++ identifiers, so arrays are numbered by position in the sorted
        // list.
        const std::string name = "asset_" + std::to_string(i);
        blobs += byte_array(name, stored);
        // A 2048-byte /index.html that compresses to 812 bytes gives: "/index.html", asset_0, 812,
        // 2048. The suffix ,nullptr,0,0 below fills the same three fields in empty table slots, so
        // the two must change together.
        keys += string_literal(files[i].path) + ", " + name + ", " + std::to_string(stored.size()) +
                ", " + std::to_string(raw.size()) + "\n";
    }

    return "%language=C++\n"
           "%define class-name AssetTable\n"
           "%define lookup-function-name lookup\n"
           "%struct-type\n"
           "%readonly-tables\n"
           "%compare-lengths\n"
           "%define initializer-suffix ,nullptr,0,0\n"
           "%{\n"
           "#include <cstring>\n"
           "#include \"embedded/embedded.h\"\n"
           "using meridel::desktop::embedded::StoredAsset;\n"
           "namespace {\n" +
           blobs +
           "}  // namespace\n"
           "%}\n"
           "struct StoredAsset;\n"
           "%%\n" +
           keys +
           "%%\n"
           "namespace meridel::desktop::embedded {\n"
           "const StoredAsset* find_asset(std::string_view path) {\n"
           "    return AssetTable::lookup(path.data(), path.size());\n"
           "}\n"
           "}  // namespace meridel::desktop::embedded\n";
}

}  // namespace meridel::tools
