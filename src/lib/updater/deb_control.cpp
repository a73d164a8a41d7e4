/*
 * Reads a version out of a package by opening two archives, one inside the other. The outer ar
 * archive yields its control.tar member, and that member's bytes are opened again as a tar that
 * holds the control file. One template serves both steps; the calls differ in the formats they
 * enable, the name they accept and the text for a missing member. All of it happens in memory, and
 * the first step that fails ends the search with its reason.
 */
#include "updater/deb_control.h"

#include <archive.h>
#include <archive_entry.h>

#include <memory>
#include <string_view>
#include <vector>

namespace meridel::desktop {
namespace {

struct ArchiveFree {
    void operator()(archive* reader) const { archive_read_free(reader); }
};
using ArchivePtr = std::unique_ptr<archive, ArchiveFree>;

// The whole content of the entry the reader stands on.
Result<std::vector<unsigned char>> read_entry(archive* reader) {
    std::vector<unsigned char> content;
    unsigned char buffer[16 * 1024];
    for (;;) {
        const la_ssize_t read = archive_read_data(reader, buffer, sizeof buffer);
        if (read < 0) return Failure{archive_error_string(reader)};
        if (read == 0) return content;
        // Only the bytes just read are added, since a round may fill less than the 16 KiB buffer.
        content.insert(content.end(), buffer, buffer + read);
    }
}

// The content of the first member whose name `wanted` accepts, in an archive of the formats
// that `open` enables.
template <typename Open, typename Wanted>
Result<std::vector<unsigned char>> member(std::span<const unsigned char> bytes, Open open,
                                          Wanted wanted, const std::string& missing) {
    const ArchivePtr reader(archive_read_new());
    open(reader.get());
    // libarchive reads from these bytes in place, so they must outlive the reader.
    if (archive_read_open_memory(reader.get(), bytes.data(), bytes.size()) != ARCHIVE_OK) {
        return Failure{archive_error_string(reader.get())};
    }
    archive_entry* entry = nullptr;
    for (;;) {
        const int status = archive_read_next_header(reader.get(), &entry);
        if (status == ARCHIVE_EOF) return Failure{missing};
        if (status != ARCHIVE_OK) return Failure{archive_error_string(reader.get())};
        if (wanted(std::string_view(archive_entry_pathname(entry))))
            return read_entry(reader.get());
    }
}

std::string_view trim(std::string_view text) {
    const auto first = text.find_first_not_of(" \t");
    if (first == std::string_view::npos) return {};
    // For " 0.2.0\r" first is 1 and the last kept character is at 5, so the length is 5 - 1 + 1 =
    // 5 and "0.2.0" remains.
    return text.substr(first, text.find_last_not_of(" \t\r") - first + 1);
}

}  // namespace

Result<std::string> deb_control_version(std::span<const unsigned char> package) {
    auto control_tar = member(
        package, [](archive* reader) { archive_read_support_format_ar(reader); },
        [](std::string_view name) { return name.starts_with("control.tar"); },
        "it holds no control.tar");
    if (!control_tar.ok()) return Failure{control_tar.error()};
    auto control = member(
        control_tar.value(),
        [](archive* reader) {
            // The inner archive may be compressed, so filters are enabled here as well and
            // libarchive detects which one applies.
            archive_read_support_format_tar(reader);
            archive_read_support_filter_all(reader);
        },
        [](std::string_view name) { return name == "./control" || name == "control"; },
        "its control.tar holds no control file");
    if (!control.ok()) return Failure{control.error()};

    const std::string_view text(reinterpret_cast<const char*>(control.value().data()),
                                control.value().size());
    constexpr std::string_view kField = "Version:";
    for (std::size_t start = 0; start < text.size();) {
        // A last line without a newline ends at the end of the text; start then moves past it and
        // the loop stops.
        const auto end = std::min(text.find('\n', start), text.size());
        const std::string_view line = text.substr(start, end - start);
        // The name must open the line, so a field that merely ends in "Version:" does not match.
        // The result is copied because the line points into the control buffer.
        if (line.starts_with(kField)) return std::string(trim(line.substr(kField.size())));
        start = end + 1;
    }
    return Failure{"its control file has no Version field"};
}

}  // namespace meridel::desktop
