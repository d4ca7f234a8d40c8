#pragma once
// Pictures a hostile publisher might send, made at test time with libjpeg and zlib: a JPEG with
// thousands of scans, one cut short, PNGs whose data unpacks far past their rows.
#include <zlib.h>

#include <cstdio>
#include <string>
#include <vector>
// jpeglib.h needs FILE and size_t declared first
#include <jpeglib.h>

namespace HostilePictures {
using Bytes = std::vector<unsigned char>;

// A w x h JPEG of a diagonal colour ramp; progressive ones have libjpeg's usual ten or so scans.
inline Bytes jpeg(int w, int h, bool progressive = false) {
    jpeg_compress_struct c;
    jpeg_error_mgr errors;
    c.err = jpeg_std_error(&errors);
    jpeg_create_compress(&c);
    unsigned char* mem = nullptr;
    unsigned long size = 0;
    jpeg_mem_dest(&c, &mem, &size);
    c.image_width = unsigned(w);
    c.image_height = unsigned(h);
    c.input_components = 3;
    c.in_color_space = JCS_RGB;
    jpeg_set_defaults(&c);
    jpeg_set_quality(&c, 90, TRUE);
    if (progressive) jpeg_simple_progression(&c);
    jpeg_start_compress(&c, TRUE);
    std::vector<unsigned char> row(size_t(w) * 3);
    while (c.next_scanline < c.image_height) {
        for (int x = 0; x < w; ++x) {
            row[size_t(x) * 3] = (unsigned char)(x * 255 / w);
            row[size_t(x) * 3 + 1] = (unsigned char)(c.next_scanline * 255 / unsigned(h));
            row[size_t(x) * 3 + 2] = 160;
        }
        JSAMPROW r = row.data();
        jpeg_write_scanlines(&c, &r, 1);
    }
    jpeg_finish_compress(&c);
    Bytes out(mem, mem + size);
    jpeg_destroy_compress(&c);
    free(mem);
    return out;
}

// Where the last scan (its SOS marker) begins.
inline size_t lastScan(const Bytes& j) {
    size_t at = 0;
    for (size_t i = 0; i + 1 < j.size(); ++i)
        if (j[i] == 0xFF && j[i + 1] == 0xDA) at = i;
    return at;
}

// A progressive JPEG whose last scan is repeated `copies` more times: small to send, and every
// scan is another pass over all the picture's coefficients.
inline Bytes manyScans(int side, int copies) {
    Bytes j = jpeg(side, side, true);
    size_t from = lastScan(j), to = j.size() - 2;  // up to the end-of-image marker
    Bytes scan(j.begin() + long(from), j.begin() + long(to));
    Bytes out(j.begin(), j.begin() + long(to));
    for (int i = 0; i < copies; ++i) out.insert(out.end(), scan.begin(), scan.end());
    out.insert(out.end(), {0xFF, 0xD9});
    return out;
}

// A baseline JPEG cut in the middle of its picture data; with `marked`, its end marker is put back,
// so only the decoder can tell (a warning, and the rest drawn grey).
inline Bytes cutShort(int w, int h, bool marked) {
    Bytes j = jpeg(w, h);
    Bytes out(j.begin(), j.begin() + long(lastScan(j) + (j.size() - lastScan(j)) / 2));
    if (marked) out.insert(out.end(), {0xFF, 0xD9});
    return out;
}

inline void chunk(Bytes& png, const char* type, const Bytes& data) {
    unsigned long n = data.size();
    png.insert(png.end(), {(unsigned char)(n >> 24), (unsigned char)(n >> 16), (unsigned char)(n >> 8), (unsigned char)n});
    size_t start = png.size();
    png.insert(png.end(), type, type + 4);
    png.insert(png.end(), data.begin(), data.end());
    unsigned long crc = crc32(0, &png[start], unsigned(png.size() - start));
    png.insert(png.end(), {(unsigned char)(crc >> 24), (unsigned char)(crc >> 16), (unsigned char)(crc >> 8), (unsigned char)crc});
}

// An 8-bit RGBA PNG of w x h whose image data is `inflated` zero bytes, packed by zlib: with
// more bytes than its rows hold, a bomb.
inline Bytes pngUnpackingTo(unsigned w, unsigned h, size_t inflated) {
    Bytes png = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};
    chunk(png, "IHDR", {(unsigned char)(w >> 24), (unsigned char)(w >> 16), (unsigned char)(w >> 8), (unsigned char)w,
                        (unsigned char)(h >> 24), (unsigned char)(h >> 16), (unsigned char)(h >> 8), (unsigned char)h,
                        8, 6, 0, 0, 0});
    z_stream z{};
    deflateInit(&z, 9);
    Bytes zeros(1 << 16), packed, out(1 << 16);
    size_t left = inflated;
    int flush = Z_NO_FLUSH;
    do {
        size_t n = std::min(left, zeros.size());
        left -= n;
        flush = left == 0 ? Z_FINISH : Z_NO_FLUSH;
        z.next_in = zeros.data();
        z.avail_in = unsigned(n);
        do {
            z.next_out = out.data();
            z.avail_out = unsigned(out.size());
            deflate(&z, flush);
            packed.insert(packed.end(), out.begin(), out.end() - long(z.avail_out));
        } while (z.avail_out == 0);
    } while (flush != Z_FINISH);
    deflateEnd(&z);
    chunk(png, "IDAT", packed);
    chunk(png, "IEND", {});
    return png;
}

inline std::string text(const Bytes& b) { return std::string(b.begin(), b.end()); }
}  // namespace HostilePictures
