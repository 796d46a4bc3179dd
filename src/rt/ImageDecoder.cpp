/*
 * Turns PNG or JPEG bytes into BitmapData. The leading bytes pick the decoder; libpng or libjpeg
 * then unpacks the pixels into a Picture, a row-major array of 0xAARRGGBB values, which
 * decodeImage copies pixel by pixel into a new bitmap. Both decoders check the size given in the
 * header before they allocate pixel memory, and a failed decode comes back as an empty optional,
 * which decodeImage turns into null. Without NAVAL_IMAGE_CODECS no picture decodes.
 */
#include "rt/ImageDecoder.h"

#include <csetjmp>
#include <cstdio>
#include <cstring>
#include <optional>
#include <vector>

#include "rt/BitmapData.h"

#ifdef NAVAL_IMAGE_CODECS
#include <jpeglib.h>
#include <png.h>
#endif

namespace rt {

namespace {

bool isPng(std::string_view bytes) {
    static const char kPng[] = "\x89PNG\r\n\x1a\n";
    return bytes.size() >= 8 && bytes.substr(0, 8) == std::string_view(kPng, 8);
}

bool isJpeg(std::string_view bytes) {
    return bytes.size() >= 3 && static_cast<unsigned char>(bytes[0]) == 0xFF &&
           static_cast<unsigned char>(bytes[1]) == 0xD8 && static_cast<unsigned char>(bytes[2]) == 0xFF;
}

struct Picture {
    std::uint32_t width = 0, height = 0;
    std::vector<std::uint32_t> argb;
};

#ifdef NAVAL_IMAGE_CODECS
// The largest picture decoded: 8191 a side, as BitmapData allows, and 16,777,215 pixels in all,
// so a hostile file cannot make the decoder allocate far more than a real picture needs.
constexpr std::uint32_t kMaxSide = 8191;
constexpr std::uint64_t kMaxPixels = 16777215;

// Both limits are needed: 8191 x 8191 passes the side check but holds 67,092,481 pixels, and 4096
// x 4096 is one pixel too many. A zero side fails.
bool sizeFits(std::uint64_t w, std::uint64_t h) {
    return w >= 1 && h >= 1 && w <= kMaxSide && h <= kMaxSide && w * h <= kMaxPixels;
}

std::optional<Picture> decodePng(std::string_view bytes) {
    png_image image;
    std::memset(&image, 0, sizeof image);
    image.version = PNG_IMAGE_VERSION;
    if (!png_image_begin_read_from_memory(&image, bytes.data(), bytes.size())) return std::nullopt;
    if (!sizeFits(image.width, image.height)) {
        png_image_free(&image);
        return std::nullopt;
    }
    // Asking for RGBA makes libpng convert every kind of PNG to four bytes per pixel, opaque where
    // the file has no alpha.
    image.format = PNG_FORMAT_RGBA;
    std::vector<std::uint8_t> rgba(PNG_IMAGE_SIZE(image));
    if (!png_image_finish_read(&image, nullptr, rgba.data(), 0, nullptr)) {
        png_image_free(&image);
        return std::nullopt;
    }
    Picture p;
    p.width = image.width;
    p.height = image.height;
    p.argb.resize(static_cast<std::size_t>(p.width) * p.height);
    for (std::size_t i = 0; i < p.argb.size(); ++i) {
        const std::uint8_t* px = &rgba[i * 4];
        // Reorders the RGBA bytes: 11 22 33 80 (hex) becomes 0x80112233.
        p.argb[i] = (std::uint32_t(px[3]) << 24) | (std::uint32_t(px[0]) << 16) | (std::uint32_t(px[1]) << 8) | px[2];
    }
    return p;
}

// mgr must stay the first member: jpegFail casts the jpeg_error_mgr pointer back to JpegError.
struct JpegError {
    jpeg_error_mgr mgr;
    std::jmp_buf jump;
};

// libjpeg requires that error_exit does not return, so this jumps back to the setjmp in
// decodeJpegInto, which then returns false.
void jpegFail(j_common_ptr info) { std::longjmp(reinterpret_cast<JpegError*>(info->err)->jump, 1); }
void jpegSilent(j_common_ptr) {}

// Kept free of C++ objects with destructors between setjmp and longjmp.
bool decodeJpegInto(std::string_view bytes, Picture& p, std::vector<std::uint8_t>& row) {
    jpeg_decompress_struct info;
    JpegError err;
    info.err = jpeg_std_error(&err.mgr);
    err.mgr.error_exit = jpegFail;
    err.mgr.output_message = jpegSilent;
    // Set before the decompressor is created, since from then on an error in libjpeg jumps here.
    if (setjmp(err.jump)) {
        jpeg_destroy_decompress(&info);
        return false;
    }
    jpeg_create_decompress(&info);
    jpeg_mem_src(&info, reinterpret_cast<const unsigned char*>(bytes.data()), static_cast<unsigned long>(bytes.size()));
    if (jpeg_read_header(&info, TRUE) != JPEG_HEADER_OK || !sizeFits(info.image_width, info.image_height)) {
        jpeg_destroy_decompress(&info);
        return false;
    }
    // Must follow jpeg_read_header, which sets its own default output colour space.
    info.out_color_space = JCS_RGB;
    jpeg_start_decompress(&info);
    p.width = info.output_width;
    p.height = info.output_height;
    p.argb.resize(static_cast<std::size_t>(p.width) * p.height);
    row.resize(static_cast<std::size_t>(p.width) * info.output_components);
    while (info.output_scanline < info.output_height) {
        // Read before jpeg_read_scanlines, which advances output_scanline.
        std::uint32_t y = info.output_scanline;
        JSAMPROW rows[1] = {row.data()};
        jpeg_read_scanlines(&info, rows, 1);
        for (std::uint32_t x = 0; x < p.width; ++x) {
            const std::uint8_t* px = &row[x * 3];
            p.argb[static_cast<std::size_t>(y) * p.width + x] =
                0xFF000000u | (std::uint32_t(px[0]) << 16) | (std::uint32_t(px[1]) << 8) | px[2];
        }
    }
    jpeg_finish_decompress(&info);
    jpeg_destroy_decompress(&info);
    return true;
}

// Owns the picture and the row buffer outside the frame that calls setjmp, so a longjmp skips
// neither destructor and a failed decode still frees both.
std::optional<Picture> decodeJpeg(std::string_view bytes) {
    Picture p;
    std::vector<std::uint8_t> row;
    if (!decodeJpegInto(bytes, p, row)) return std::nullopt;
    return p;
}
#endif

std::optional<Picture> decode(std::string_view bytes) {
#ifdef NAVAL_IMAGE_CODECS
    if (isPng(bytes)) return decodePng(bytes);
    if (isJpeg(bytes)) return decodeJpeg(bytes);
#else
    (void)bytes;
#endif
    return std::nullopt;
}

}  // namespace

Ref<BitmapData> decodeImage(std::string_view bytes) {
    std::optional<Picture> picture = decode(bytes);
    if (!picture) return nullptr;
    auto data = make<BitmapData>(static_cast<std::int32_t>(picture->width), static_cast<std::int32_t>(picture->height),
                                 true, 0);
    for (std::uint32_t y = 0; y < picture->height; ++y)
        for (std::uint32_t x = 0; x < picture->width; ++x)
            data->setPixel32(static_cast<std::int32_t>(x), static_cast<std::int32_t>(y),
                             picture->argb[static_cast<std::size_t>(y) * picture->width + x]);
    return data;
}

// Checks only the signature, so a damaged or oversized file can pass here and still give null from
// decodeImage.
bool isDecodableImage(std::string_view bytes) { return isPng(bytes) || isJpeg(bytes); }

}  // namespace rt
