#include "engine/pictures/Pictures.h"

#include <algorithm>
#include <mutex>

#include "engine/pictures/ImageCodec.h"

namespace {
// The codec is installed on the frame thread and read by the decode worker.
std::mutex codecMutex;
std::shared_ptr<const ImageCodec>& codecSlot() {
    static std::shared_ptr<const ImageCodec> codec;
    return codec;
}
std::shared_ptr<const ImageCodec> currentCodec() {
    std::lock_guard<std::mutex> lock(codecMutex);
    return codecSlot();
}

unsigned be16(const unsigned char* p) { return unsigned(p[0]) << 8 | p[1]; }
unsigned long be32(const unsigned char* p) { return (unsigned long)be16(p) << 16 | be16(p + 2); }

const unsigned char kPngSignature[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};

std::optional<Pictures::Size> pngSize(const std::vector<unsigned char>& b) {
    if (b.size() < 24 || !std::equal(kPngSignature, kPngSignature + 8, b.begin())) return std::nullopt;
    if (b[12] != 'I' || b[13] != 'H' || b[14] != 'D' || b[15] != 'R') return std::nullopt;
    unsigned long w = be32(&b[16]), h = be32(&b[20]);
    if (w > 0x7fffffff || h > 0x7fffffff) return std::nullopt;
    return Pictures::Size{int(w), int(h)};
}

// The bytes a PNG's image data unpacks to: a filter byte and the pixels of every row (of every
// pass, for an interlaced one); 0 for a header it does not know.
size_t pngRawBytes(const std::vector<unsigned char>& b, Pictures::Size size) {
    if (b.size() < 29) return 0;
    int depth = b[24], colour = b[25], interlaced = b[28];
    int channels = colour == 0 ? 1 : colour == 2 ? 3 : colour == 3 ? 1 : colour == 4 ? 2 : colour == 6 ? 4 : 0;
    if (channels == 0 || depth < 1 || depth > 16) return 0;
    size_t row = (size_t(size.width) * size_t(channels * depth) + 7) / 8;
    size_t raw = size_t(size.height) * (1 + row);
    return interlaced ? raw + 4 * size_t(size.height) + 64 : raw;
}

// The length of all IDAT chunks together; nothing when a chunk runs past the end.
std::optional<size_t> pngImageDataBytes(const std::vector<unsigned char>& b) {
    size_t at = 8, total = 0;
    while (at + 12 <= b.size()) {
        unsigned long length = be32(&b[at]);
        if (length > b.size() - at - 12) return std::nullopt;
        if (std::equal(b.begin() + long(at) + 4, b.begin() + long(at) + 8, "IDAT")) total += length;
        if (std::equal(b.begin() + long(at) + 4, b.begin() + long(at) + 8, "IEND")) return total;
        at += 12 + length;
    }
    return std::nullopt;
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
        if (marker == 0x01 || (marker >= 0xD0 && marker <= 0xD7)) {  // markers without a length
            i += 2;
            continue;
        }
        unsigned length = be16(&b[i + 2]);
        if (length < 2) return std::nullopt;
        bool frame = marker >= 0xC0 && marker <= 0xCF && marker != 0xC4 && marker != 0xC8 && marker != 0xCC;
        if (frame) {
            if (i + 9 > b.size()) return std::nullopt;
            return Pictures::Size{int(be16(&b[i + 7])), int(be16(&b[i + 5]))};
        }
        i += 2 + length;
    }
    return std::nullopt;
}

// Counts a JPEG's scans up to its end-of-image marker, skipping through each scan's coded data;
// nothing when the picture is cut short before that marker.
std::optional<int> jpegScans(const std::vector<unsigned char>& b) {
    int scans = 0;
    size_t i = 2;
    while (i + 2 <= b.size()) {
        if (b[i] != 0xFF) return std::nullopt;
        unsigned char marker = b[i + 1];
        if (marker == 0xD9) return scans;
        if (marker == 0xFF) {
            ++i;
            continue;
        }
        if (marker == 0x01 || (marker >= 0xD0 && marker <= 0xD7)) {
            i += 2;
            continue;
        }
        if (i + 4 > b.size()) return std::nullopt;
        size_t length = be16(&b[i + 2]);
        if (length < 2) return std::nullopt;
        i += 2 + length;
        if (marker != 0xDA) continue;
        ++scans;
        // coded data ends at the first marker that is not a stuffed zero or a restart
        while (i + 1 < b.size() && !(b[i] == 0xFF && b[i + 1] != 0 && (b[i + 1] < 0xD0 || b[i + 1] > 0xD7))) ++i;
    }
    return std::nullopt;
}

bool isJpeg(const std::vector<unsigned char>& b) { return b.size() >= 2 && b[0] == 0xFF && b[1] == 0xD8; }
}  // namespace

void ImageCodec::install(std::shared_ptr<const ImageCodec> codec) {
    std::lock_guard<std::mutex> lock(codecMutex);
    codecSlot() = std::move(codec);
}
const ImageCodec* ImageCodec::installed() { return currentCodec().get(); }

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
    auto tooBig = [&](int w, int h) {
        return w <= 0 || h <= 0 || w > limits.maxSide || h > limits.maxSide ||
               (long long)w * h > limits.maxPixels;
    };
    if (tooBig(size->width, size->height)) {
        error = "picture of " + std::to_string(size->width) + "x" + std::to_string(size->height) + " pixels refused";
        return false;
    }
    DecodeBudget budget{.seconds = limits.maxSeconds, .maxScans = limits.maxScans,
                        .fitWidth = limits.fitWidth, .fitHeight = limits.fitHeight};
    // The cheap looks at the structure come first: they bound the work whatever decoder follows.
    if (isJpeg(bytes)) {
        auto scans = jpegScans(bytes);
        if (!scans) {
            error = "picture does not decode: it is cut short";
            return false;
        }
        if (*scans > limits.maxScans) {
            error = "picture does not decode: " + std::to_string(*scans) + " scans, more than " +
                    std::to_string(limits.maxScans);
            return false;
        }
    } else {
        size_t raw = pngRawBytes(bytes, *size);
        auto packed = pngImageDataBytes(bytes);
        if (raw == 0 || !packed) {
            error = "picture does not decode: it is cut short or damaged";
            return false;
        }
        // Packed data longer than the rows it holds, even stored without compression, is padding
        // for a bomb that unpacks far past them.
        if (*packed > raw + raw / 256 + 1024) {
            error = "picture does not decode: " + std::to_string(*packed) + " bytes of data for " +
                    std::to_string(raw) + " of rows";
            return false;
        }
        budget.maxInflatedBytes = raw;
    }
    auto codec = currentCodec();
    if (!codec) {
        error = "no picture decoder";
        return false;
    }
    RgbaImage p;
    if (!codec->decode(bytes, p, error, budget)) return false;
    // The header was checked, but what was decoded is what counts.
    if (tooBig(p.width, p.height) || p.rgba.size() != size_t(p.width) * size_t(p.height) * 4) {
        error = "picture decoded to an unexpected size";
        return false;
    }
    if (limits.fitWidth > 0 && limits.fitHeight > 0) fit(p, limits.fitWidth, limits.fitHeight);
    out = std::move(p);
    return true;
}

bool Pictures::encodePng(const RgbaImage& picture, std::vector<unsigned char>& out, std::string& error) {
    auto codec = currentCodec();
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

void Pictures::fit(RgbaImage& picture, int width, int height) {
    const int w = picture.width, h = picture.height;
    if (w <= width && h <= height) return;
    double scale = std::min(double(width) / w, double(height) / h);
    int ow = std::max(1, int(w * scale)), oh = std::max(1, int(h * scale));
    RgbaImage small{ow, oh, std::vector<unsigned char>(size_t(ow) * size_t(oh) * 4)};
    // Each output pixel averages the block of source pixels it covers, weighted by their alpha
    // so that clear pixels do not darken the edges.
    for (int oy = 0; oy < oh; ++oy) {
        int y0 = int((long long)oy * h / oh), y1 = std::max(y0 + 1, int((long long)(oy + 1) * h / oh));
        for (int ox = 0; ox < ow; ++ox) {
            int x0 = int((long long)ox * w / ow), x1 = std::max(x0 + 1, int((long long)(ox + 1) * w / ow));
            unsigned long long r = 0, g = 0, b = 0, a = 0, n = 0;
            for (int y = y0; y < y1; ++y) {
                const unsigned char* s = &picture.rgba[(size_t(y) * size_t(w) + size_t(x0)) * 4];
                for (int x = x0; x < x1; ++x, s += 4) {
                    r += s[0] * s[3];
                    g += s[1] * s[3];
                    b += s[2] * s[3];
                    a += s[3];
                    ++n;
                }
            }
            unsigned char* d = &small.rgba[(size_t(oy) * size_t(ow) + size_t(ox)) * 4];
            if (a > 0) {
                d[0] = (unsigned char)((r + a / 2) / a);
                d[1] = (unsigned char)((g + a / 2) / a);
                d[2] = (unsigned char)((b + a / 2) / a);
            }
            d[3] = (unsigned char)((a + n / 2) / n);
        }
    }
    picture = std::move(small);
}
