/*
 * Reads picture sizes straight from PNG or JPEG headers and puts size checks around a codec
 * installed elsewhere. Decoding runs from the cheapest test to the dearest: byte count, header,
 * limits, codec, then the real result against the same limits. The codec sits in one process-wide
 * slot, so it must be installed before a decode or encode can succeed.
 */
#include "engine/Pictures.h"

#include <algorithm>

#include "engine/ImageCodec.h"

namespace {
// A function-local static is built on first call, so an install made during another file's static
// initialisation still finds the slot ready.
std::shared_ptr<const ImageCodec>& codecSlot() {
    static std::shared_ptr<const ImageCodec> codec;
    return codec;
}

// Big-endian, as both formats store numbers: bytes 01 02 give 258.
unsigned be16(const unsigned char* p) { return unsigned(p[0]) << 8 | p[1]; }
unsigned long be32(const unsigned char* p) { return (unsigned long)be16(p) << 16 | be16(p + 2); }

std::optional<Pictures::Size> pngSize(const std::vector<unsigned char>& b) {
    static const unsigned char sig[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};
    // 24 bytes cover the signature (8), chunk length (4), chunk type (4), width (4) and height
    // (4).
    if (b.size() < 24 || !std::equal(sig, sig + 8, b.begin())) return std::nullopt;
    if (b[12] != 'I' || b[13] != 'H' || b[14] != 'D' || b[15] != 'R') return std::nullopt;
    unsigned long w = be32(&b[16]), h = be32(&b[20]);
    // Keeps the conversion to int from going negative. Zero passes here and is refused by
    // decode().
    if (w > 0x7fffffff || h > 0x7fffffff) return std::nullopt;
    return Pictures::Size{int(w), int(h)};
}

// Walks the JPEG markers to the first start-of-frame, which holds the size.
std::optional<Pictures::Size> jpegSize(const std::vector<unsigned char>& b) {
    if (b.size() < 4 || b[0] != 0xFF || b[1] != 0xD8) return std::nullopt;
    size_t i = 2;
    while (i + 4 <= b.size()) {
        if (b[i] != 0xFF) return std::nullopt;
        unsigned char marker = b[i + 1];
        if (marker == 0xFF) {  // fill byte
            ++i;
            continue;
        }
        // These have no length field, so reading one would take the next marker's bytes for a
        // length.
        if (marker == 0x01 || (marker >= 0xD0 && marker <= 0xD7)) {  // markers without a length
            i += 2;
            continue;
        }
        unsigned length = be16(&b[i + 2]);
        // The length counts its own two bytes, so less than 2 is malformed.
        if (length < 2) return std::nullopt;
        // C4, C8 and CC lie inside the frame range but do not start a frame.
        bool frame = marker >= 0xC0 && marker <= 0xCF && marker != 0xC4 && marker != 0xC8 && marker != 0xCC;
        if (frame) {
            if (i + 9 > b.size()) return std::nullopt;
            // Height is stored before width.
            return Pictures::Size{int(be16(&b[i + 7])), int(be16(&b[i + 5]))};
        }
        // Skips the two marker bytes and the segment: at i = 2 with length 16 the next marker is
        // at 20.
        i += 2 + length;
    }
    return std::nullopt;
}
}  // namespace

void ImageCodec::install(std::shared_ptr<const ImageCodec> codec) { codecSlot() = std::move(codec); }
// The pointer is borrowed from the slot; a later install() may free the codec behind it.
const ImageCodec* ImageCodec::installed() { return codecSlot().get(); }

std::optional<Pictures::Size> Pictures::headerSize(const std::vector<unsigned char>& bytes) {
    if (auto s = pngSize(bytes)) return s;
    return jpegSize(bytes);
}

bool Pictures::decode(const std::vector<unsigned char>& bytes, RgbaImage& out, std::string& error, const Limits& limits) {
    if (bytes.size() > limits.maxBytes) {
        error = "picture of " + std::to_string(bytes.size()) + " bytes is too big";
        return false;
    }
    auto size = headerSize(bytes);
    if (!size) {
        error = "not a PNG or JPEG picture";
        return false;
    }
    // The product is taken in 64 bits to avoid overflow. By default 4096x1024 just passes and
    // 4096x1025 is refused.
    auto tooBig = [&](int w, int h) {
        return w <= 0 || h <= 0 || w > limits.maxSide || h > limits.maxSide ||
               (long long)w * h > limits.maxPixels;
    };
    if (tooBig(size->width, size->height)) {
        error = "picture of " + std::to_string(size->width) + "x" + std::to_string(size->height) + " pixels refused";
        return false;
    }
    const ImageCodec* codec = ImageCodec::installed();
    if (!codec) {
        error = "no picture decoder";
        return false;
    }
    RgbaImage p;
    if (!codec->decode(bytes, p, error)) return false;
    // The header was checked, but what was decoded is what counts.
    if (tooBig(p.width, p.height) || p.rgba.size() != size_t(p.width) * size_t(p.height) * 4) {
        error = "picture decoded to an unexpected size";
        return false;
    }
    // The caller's picture is replaced only on success; every failure leaves it as it was.
    out = std::move(p);
    return true;
}

bool Pictures::encodePng(const RgbaImage& picture, std::vector<unsigned char>& out, std::string& error) {
    const ImageCodec* codec = ImageCodec::installed();
    if (!codec) {
        error = "no picture encoder";
        return false;
    }
    if (picture.width <= 0 || picture.height <= 0 ||
        picture.rgba.size() != size_t(picture.width) * size_t(picture.height) * 4) {
        error = "empty picture";
        return false;
    }
    return codec->encodePng(picture, out, error);
}
