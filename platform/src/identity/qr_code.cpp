/*
 * Turns a text into a QR code, paints its modules as grey pixel rows, writes those as a PNG into
 * memory and wraps the bytes in a base64 data URI. Library objects are held by owners that free
 * them on every return path. The PNG step runs in a frame of its own because libpng leaves it by
 * longjmp on an error.
 */
#include "identity/qr_code.hpp"

#include <openssl/evp.h>
#include <png.h>
#include <qrencode.h>

#include <memory>
#include <vector>

namespace meridel::platform::identity {
namespace {

constexpr int kQuietZoneModules = 4;

struct QrFree {
    void operator()(QRcode* code) const { QRcode_free(code); }
};

/// libpng's write state; destroyed with its info block however the writing ends.
class PngWriter {
  public:
    // Members are initialised in declaration order, so `png_` must stay declared before `info_`,
    // which is created from it. A failed creation leaves a null pointer for ready() to report.
    PngWriter()
        : png_(png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr)),
          info_(png_ ? png_create_info_struct(png_) : nullptr) {}
    // libpng accepts null structs here, so a writer that was only partly created is destroyed the
    // same way.
    ~PngWriter() { png_destroy_write_struct(&png_, &info_); }
    // A copy would destroy the same libpng structs twice.
    PngWriter(const PngWriter&) = delete;
    PngWriter& operator=(const PngWriter&) = delete;

    [[nodiscard]] bool ready() const { return png_ && info_; }
    [[nodiscard]] png_structp png() const { return png_; }
    [[nodiscard]] png_infop info() const { return info_; }

  private:
    png_structp png_;
    png_infop info_;
};

void append_bytes(png_structp png, png_bytep data, png_size_t length) {
    // The io pointer is the output vector that write_png registers; libpng calls this repeatedly,
    // and each piece goes at the end.
    auto* out = static_cast<std::vector<unsigned char>*>(png_get_io_ptr(png));
    out->insert(out->end(), data, data + length);
}

// Given a null flush callback, libpng may use its default, which treats the io pointer as a FILE*.
// Here that pointer is a vector, so an empty function is passed instead.
void flush_nothing(png_structp) {}

/// One grey byte per pixel, rows of the whole image; dark modules are 0, light ones 255.
std::vector<std::vector<png_byte>> image_rows(const QRcode& code, int module_pixels) {
    // A code 21 modules wide gives 21 + 2 * 4 = 29 modules, or 174 pixels a side at 6 pixels each.
    // Its first module then covers pixels 24 to 29 in both directions.
    const int modules = code.width + 2 * kQuietZoneModules;
    const auto side = static_cast<std::size_t>(modules * module_pixels);
    std::vector<std::vector<png_byte>> rows(side, std::vector<png_byte>(side, 255));
    for (int y = 0; y < code.width; ++y) {
        for (int x = 0; x < code.width; ++x) {
            // Bit 0 of each module byte is its colour; the other bits say how it was placed.
            if ((code.data[y * code.width + x] & 1) == 0) continue;
            for (int dy = 0; dy < module_pixels; ++dy) {
                auto& row =
                    rows[static_cast<std::size_t>((y + kQuietZoneModules) * module_pixels + dy)];
                for (int dx = 0; dx < module_pixels; ++dx) {
                    row[static_cast<std::size_t>((x + kQuietZoneModules) * module_pixels + dx)] = 0;
                }
            }
        }
    }
    return rows;
}

// libpng reports errors by longjmp; nothing with a destructor may live in this frame.
bool write_png(const PngWriter& writer, std::vector<unsigned char>& out, png_uint_32 side,
               png_bytepp rows) {
    // Must come before the other libpng calls: an error in one of them returns here with a nonzero
    // value. The buffers belong to the caller, so they are still destroyed normally.
    if (setjmp(png_jmpbuf(writer.png()))) return false;
    png_set_write_fn(writer.png(), &out, append_bytes, flush_nothing);
    png_set_IHDR(writer.png(), writer.info(), side, side, 8, PNG_COLOR_TYPE_GRAY,
                 PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
    png_write_info(writer.png(), writer.info());
    png_write_image(writer.png(), rows);
    png_write_end(writer.png(), nullptr);
    return true;
}

std::string base64(const std::vector<unsigned char>& bytes) {
    // Four characters for each started group of three bytes: 4 bytes give 4 * ((4 + 2) / 3) = 8.
    // EVP_EncodeBlock also writes a closing NUL, which falls on the string's own terminator and is
    // not in the returned length.
    std::string text(4 * ((bytes.size() + 2) / 3), '\0');
    const int written = EVP_EncodeBlock(reinterpret_cast<unsigned char*>(text.data()), bytes.data(),
                                        static_cast<int>(bytes.size()));
    text.resize(static_cast<std::size_t>(written));
    return text;
}

}  // namespace

Result<std::string> qr_png_data_uri(std::string_view text, int module_pixels) {
    if (module_pixels < 1 || module_pixels > 32) return fail("qr_failed", "module size 1 to 32");
    // The encoder reads up to a NUL, which a string_view need not have, so the text is copied
    // first.
    const std::string input(text);
    // Version 0 lets the library choose the size, and the last argument keeps upper and lower case
    // apart.
    const std::unique_ptr<QRcode, QrFree> code(
        QRcode_encodeString(input.c_str(), 0, QR_ECLEVEL_M, QR_MODE_8, 1));
    if (!code) return fail("qr_failed", "the text does not fit a QR code");

    auto rows = image_rows(*code, module_pixels);
    // These point into `rows`, which must not be resized or destroyed before the PNG is written.
    std::vector<png_bytep> row_pointers;
    for (auto& row : rows) row_pointers.push_back(row.data());

    PngWriter writer;
    std::vector<unsigned char> png;
    if (!writer.ready() ||
        !write_png(writer, png, static_cast<png_uint_32>(rows.size()), row_pointers.data())) {
        return fail("qr_failed", "PNG encoding failed");
    }
    return "data:image/png;base64," + base64(png);
}

}  // namespace meridel::platform::identity
