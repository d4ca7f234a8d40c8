/*
 * Decodes PNG and JPEG bytes to RGBA pixels within the limits of a DecodeBudget. The leading bytes
 * pick the path. A JPEG goes through libjpeg, whose callbacks share a JpegGuard and leave by
 * longjmp on an error, a warning or an overrun. A PNG is first walked chunk by chunk and its image
 * data unpacked once just to measure it, and only the reduced copy made on the way reaches libpng.
 * Both paths answer failure with false and a reason.
 */
#include "engine/sdl/DesktopImageCodec.h"

#include <png.h>
#include <zlib.h>

#include <algorithm>
#include <chrono>
#include <csetjmp>
#include <cstdio>
#include <cstring>
// jpeglib.h needs FILE and size_t declared first
#include <jpeglib.h>

#include "engine/pictures/PictureDecoder.h"
#include "engine/sdl/PictureDecodeThread.h"
#include "engine/sdl/SdlImageCodec.h"

namespace {
using Clock = std::chrono::steady_clock;
using Bytes = std::vector<unsigned char>;

Clock::time_point deadlineOf(const DecodeBudget& budget) {
    // The clock counts whole ticks, so seconds held as a double need the cast. It is a steady
    // clock, so setting the system time does not move the deadline.
    return Clock::now() + std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(budget.seconds));
}

// --- JPEG ---------------------------------------------------------------------------------------

// libjpeg reports through callbacks; every failure, warning or overrun jumps back to decodeJpeg.
struct JpegGuard {
    // libjpeg keeps pointers to this and to `progress`, so the guard must live as long as the
    // decompressor.
    jpeg_error_mgr errors;
    jpeg_progress_mgr progress;
    std::jmp_buf jump;
    // A plain array, since it is written just before a longjmp, which runs no destructors.
    char message[JMSG_LENGTH_MAX] = {};
    Clock::time_point deadline;
    int maxScans = 0;
};

// Takes the place of libjpeg's own handler, which ends the process. It must not return, because
// libjpeg would carry on as if nothing had failed.
[[noreturn]] void jpegFail(j_common_ptr c) {
    auto* guard = static_cast<JpegGuard*>(c->client_data);
    if (!guard->message[0]) (*c->err->format_message)(c, guard->message);
    std::longjmp(guard->jump, 1);
}

void jpegMessage(j_common_ptr c, int level) {
    if (level < 0) jpegFail(c);  // a warning: damaged or cut-short data, drawn grey if let through
}

// libjpeg calls this again and again while it works, so it can stop a decode in the middle of one
// long call, such as jpeg_start_decompress reading every scan of a progressive picture.
void jpegProgress(j_common_ptr c) {
    auto* guard = static_cast<JpegGuard*>(c->client_data);
    auto* d = reinterpret_cast<j_decompress_ptr>(c);
    // Scans count from 1: with a limit of 40, scan 40 passes and scan 41 stops the decode.
    if (d->input_scan_number > guard->maxScans)
        std::snprintf(guard->message, sizeof guard->message, "more than %d scans", guard->maxScans);
    else if (Clock::now() > guard->deadline)
        std::snprintf(guard->message, sizeof guard->message, "took too long");
    else
        return;
    std::longjmp(guard->jump, 1);
}

// The largest reduction libjpeg can make that still leaves the picture at least as big as wanted.
unsigned jpegScaleDenominator(unsigned width, unsigned height, const DecodeBudget& budget) {
    if (budget.fitWidth <= 0 || budget.fitHeight <= 0) return 1;
    // For 3000 x 3000 into 1000 x 1000 the scale is 0.333: 1/8 and 1/4 are too small, 1/2 is
    // enough, so libjpeg makes 1500 x 1500 and Pictures::fit does the rest.
    double scale = std::min(double(budget.fitWidth) / width, double(budget.fitHeight) / height);
    for (unsigned denominator : {8u, 4u, 2u})
        if (1.0 / denominator >= scale) return denominator;
    return 1;
}

bool decodeJpeg(const Bytes& bytes, RgbaImage& out, std::string& error, const DecodeBudget& budget) {
    jpeg_decompress_struct cinfo;
    JpegGuard guard;
    guard.deadline = deadlineOf(budget);
    guard.maxScans = budget.maxScans;
    cinfo.err = jpeg_std_error(&guard.errors);
    // Set after jpeg_std_error, which fills in the default handlers and would overwrite these.
    guard.errors.error_exit = jpegFail;
    guard.errors.emit_message = jpegMessage;
    guard.progress.progress_monitor = jpegProgress;
    // Nothing with a destructor is made between here and the last jump back.
    if (setjmp(guard.jump)) {
        // `out` may already be sized and partly filled here, so a caller must not use it after
        // false.
        jpeg_destroy_decompress(&cinfo);
        error = std::string("picture does not decode: ") + guard.message;
        return false;
    }
    jpeg_create_decompress(&cinfo);
    // jpegFail and jpegProgress find the guard through this pointer, so it is set before any data
    // is read.
    cinfo.client_data = &guard;
    cinfo.progress = &guard.progress;
    jpeg_mem_src(&cinfo, bytes.data(), (unsigned long)bytes.size());
    jpeg_read_header(&cinfo, TRUE);
    // These settings go after jpeg_read_header, which puts the defaults in them, and before
    // jpeg_start_decompress, which works out the output size from them.
    cinfo.out_color_space = JCS_EXT_RGBA;
    cinfo.scale_num = 1;
    cinfo.scale_denom = jpegScaleDenominator(cinfo.image_width, cinfo.image_height, budget);
    jpeg_start_decompress(&cinfo);
    out.width = int(cinfo.output_width);
    out.height = int(cinfo.output_height);
    // The vector belongs to the caller, so a later jump skips no destructor of it.
    out.rgba.resize(size_t(out.width) * size_t(out.height) * 4);
    while (cinfo.output_scanline < cinfo.output_height) {
        JSAMPROW row = &out.rgba[size_t(cinfo.output_scanline) * size_t(out.width) * 4];
        jpeg_read_scanlines(&cinfo, &row, 1);
    }
    // This can still jump, because it reads on to the end-of-image marker.
    jpeg_finish_decompress(&cinfo);
    jpeg_destroy_decompress(&cinfo);
    return true;
}

// --- PNG ----------------------------------------------------------------------------------------

unsigned long be32(const unsigned char* p) {
    return (unsigned long)p[0] << 24 | (unsigned long)p[1] << 16 | (unsigned long)p[2] << 8 | p[3];
}

bool isChunk(const unsigned char* type, const char* name) { return std::memcmp(type, name, 4) == 0; }

// Copies the chunks that make the pixels, and unpacks the image data once to see that it holds no
// more than `maxInflated` bytes; false with a reason otherwise.
bool pixelChunks(const Bytes& b, Bytes& out, size_t maxInflated, Clock::time_point deadline, std::string& error) {
    // The 8 signature bytes; DesktopImageCodec::decode has checked that there are that many.
    out.assign(b.begin(), b.begin() + 8);
    z_stream z{};
    if (inflateInit(&z) != Z_OK) {
        error = "cannot unpack picture";
        return false;
    }
    unsigned char scratch[1 << 16];
    size_t inflated = 0;
    bool ended = false, ok = true;
    // Each chunk has 12 bytes around its data: length, type and checksum.
    for (size_t at = 8; ok && at + 12 <= b.size();) {
        unsigned long length = be32(&b[at]);
        // The subtraction cannot wrap, because the loop has just checked at + 12 against the size.
        if (length > b.size() - at - 12) break;
        const unsigned char* type = &b[at + 4];
        bool keep = isChunk(type, "IHDR") || isChunk(type, "PLTE") || isChunk(type, "tRNS") ||
                    isChunk(type, "IDAT") || isChunk(type, "IEND");
        // Copied whole, checksum included, so libpng can still verify it: an IHDR with 13 bytes of
        // data takes 25.
        if (keep) out.insert(out.end(), b.begin() + long(at), b.begin() + long(at + 12 + length));
        if (isChunk(type, "IEND")) break;
        // All IDAT chunks together hold one zlib stream, so `z` carries its state from one chunk
        // to the next.
        if (isChunk(type, "IDAT") && !ended) {
            z.next_in = const_cast<unsigned char*>(&b[at + 8]);
            z.avail_in = unsigned(length);
            while (ok && z.avail_in > 0 && !ended) {
                // The same scratch space is overwritten on each turn, as only the number of bytes
                // matters. Memory stays the same however far the data unpacks.
                z.next_out = scratch;
                z.avail_out = sizeof scratch;
                int r = inflate(&z, Z_NO_FLUSH);
                inflated += sizeof scratch - z.avail_out;
                if (r == Z_STREAM_END) ended = true;
                else if (r != Z_OK && r != Z_BUF_ERROR) {
                    error = "picture does not decode: its data is damaged";
                    ok = false;
                } else if (inflated > maxInflated) {
                    error = "picture does not decode: its data unpacks past " + std::to_string(maxInflated) + " bytes";
                    ok = false;
                } else if (Clock::now() > deadline) {
                    error = "picture does not decode: it took too long";
                    ok = false;
                }
            }
        }
        at += 12 + length;
    }
    inflateEnd(&z);
    // The turn that ends the stream skips the size check inside the loop, so the total is checked
    // once more here.
    if (ok && inflated > maxInflated) {
        error = "picture does not decode: its data unpacks past " + std::to_string(maxInflated) + " bytes";
        ok = false;
    }
    return ok;
}

bool decodePng(const Bytes& bytes, RgbaImage& out, std::string& error, const DecodeBudget& budget) {
    Bytes pixels;
    // A budget of 0 means no figure was given; 256 MiB then stands as the limit.
    size_t maxInflated = budget.maxInflatedBytes ? budget.maxInflatedBytes : size_t(256) << 20;
    if (!pixelChunks(bytes, pixels, maxInflated, deadlineOf(budget), error)) return false;
    png_image image{};
    image.version = PNG_IMAGE_VERSION;
    if (!png_image_begin_read_from_memory(&image, pixels.data(), pixels.size())) {
        error = std::string("picture does not decode: ") + image.message;
        return false;
    }
    image.format = PNG_FORMAT_RGBA;
    image.flags |= PNG_IMAGE_FLAG_16BIT_sRGB;  // as drawn elsewhere: no gamma chunk means sRGB
    RgbaImage p{int(image.width), int(image.height), std::vector<unsigned char>(PNG_IMAGE_SIZE(image))};
    // The 0 stride means rows packed tight, top row first, as RgbaImage wants them.
    if (!png_image_finish_read(&image, nullptr, p.rgba.data(), 0, nullptr)) {
        error = std::string("picture does not decode: ") + image.message;
        return false;
    }
    // libpng reports success even after a warning, so the flag is looked at separately to refuse
    // such a picture, as the JPEG path does.
    if (image.warning_or_error & PNG_IMAGE_WARNING) {
        error = std::string("picture does not decode: ") + image.message;
        return false;
    }
    // `out` is touched only here, so a failed PNG leaves it as it was.
    out = std::move(p);
    return true;
}
}  // namespace

bool DesktopImageCodec::decode(const Bytes& bytes, RgbaImage& out, std::string& error, const DecodeBudget& budget) const {
    if (bytes.size() >= 2 && bytes[0] == 0xFF && bytes[1] == 0xD8) return decodeJpeg(bytes, out, error, budget);
    if (bytes.size() >= 8 && bytes[0] == 0x89 && bytes[1] == 'P') return decodePng(bytes, out, error, budget);
    error = "not a PNG or JPEG picture";
    return false;
}

bool DesktopImageCodec::encodePng(const RgbaImage& picture, Bytes& out, std::string& error) const {
    return SdlImageCodec().encodePng(picture, out, error);
}

void DesktopImageCodec::install() {
    // Held by shared_ptr, so a decode under way keeps its codec alive if another is installed
    // meanwhile.
    ImageCodec::install(std::make_shared<DesktopImageCodec>());
    PictureDecoder::install(std::make_shared<PictureDecodeThread>());
}
