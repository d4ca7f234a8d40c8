#include "engine/sdl/SdlRasterStore.h"

#include <SDL.h>

#ifdef BRIGHTOWL_WEB
// The page keeps nothing between visits (it has no Zstandard among its libraries): nothing is
// found, and what is made is not kept.
SdlRasterStore::SdlRasterStore(std::string folder, uint64_t maxBytes) : folder_(std::move(folder)), maxBytes_(maxBytes) {}
bool SdlRasterStore::shape(const std::string&, const Facts&, uint32_t, Shape&) const { return false; }
bool SdlRasterStore::read(const std::string&, const Facts&, uint32_t, const std::function<void*(const Shape&)>&) {
    return false;
}
void SdlRasterStore::keep(const std::string&, const Facts&, uint32_t, const void*, const Shape&) {}
#else
#include <SDL_image.h>
#include <zstd.h>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <system_error>

#include <unistd.h>

#include "engine/core/Log.h"

namespace fs = std::filesystem;

namespace {
// What a file starts with; the number goes up whenever the layout or the key changes.
constexpr char kMagic[8] = {'B', 'O', 'R', 'A', 'S', 'T', 'R', '2'};
constexpr int kMaxSide = 4096;  // no picture of ours is larger; a header saying more is damage

struct Header {
    char magic[8];
    uint64_t hash, check;
    uint32_t svgBytes, format;
    int32_t width, height;
    uint32_t opaque, packedBytes;
};

uint64_t fnv1a(const void* data, size_t n, uint64_t h) {
    const auto* p = static_cast<const unsigned char*>(data);
    for (size_t i = 0; i < n; ++i) h = (h ^ p[i]) * 1099511628211ull;
    return h;
}

// A second, unrelated hash of the same bytes, so two keys would have to collide in both.
uint64_t djb2(const void* data, size_t n, uint64_t h) {
    const auto* p = static_cast<const unsigned char*>(data);
    for (size_t i = 0; i < n; ++i) h = h * 33 + p[i];
    return h;
}

// A file's header, when the file is one of ours for `key` with a believable shape.
template <class Key>
bool readHeader(std::ifstream& in, const Key& key, uint32_t format, Header& h) {
    if (!in.read(reinterpret_cast<char*>(&h), sizeof h)) return false;
    return std::memcmp(h.magic, kMagic, sizeof kMagic) == 0 && h.hash == key.hash && h.check == key.check &&
           h.svgBytes == key.svgBytes && h.format == format && h.width > 0 && h.height > 0 && h.width <= kMaxSide &&
           h.height <= kMaxSide && h.packedBytes > 0 &&
           h.packedBytes <= ZSTD_compressBound(size_t(h.width) * size_t(h.height) * 4);
}
}  // namespace

SdlRasterStore::SdlRasterStore(std::string folder, uint64_t maxBytes) : folder_(std::move(folder)), maxBytes_(maxBytes) {}

SdlRasterStore::Key SdlRasterStore::keyOf(const std::string& svg, const Facts& facts, uint32_t format) {
    // the rasteriser's and the scaler's versions are part of what the pixels depend on
    const SDL_version* image = IMG_Linked_Version();
    SDL_version sdl;
    SDL_GetVersion(&sdl);
    std::vector<int> all{int(format), image->major, image->minor, image->patch, sdl.major, sdl.minor, sdl.patch};
    all.insert(all.end(), facts.begin(), facts.end());
    const size_t bytes = all.size() * sizeof(int);
    Key k;
    k.hash = fnv1a(all.data(), bytes, fnv1a(svg.data(), svg.size(), 14695981039346656037ull));
    k.check = djb2(all.data(), bytes, djb2(svg.data(), svg.size(), 5381));
    k.svgBytes = uint32_t(svg.size());
    return k;
}

std::string SdlRasterStore::pathOf(const Key& key) const {
    char name[32];
    std::snprintf(name, sizeof name, "%016llx.raster", static_cast<unsigned long long>(key.hash));
    return folder_ + "/" + name;
}

bool SdlRasterStore::shape(const std::string& svg, const Facts& facts, uint32_t format, Shape& out) const {
    const Key key = keyOf(svg, facts, format);
    std::ifstream in(pathOf(key), std::ios::binary);
    Header h{};
    if (!in || !readHeader(in, key, format, h)) return false;
    out = {h.width, h.height, h.opaque != 0};
    return true;
}

bool SdlRasterStore::read(const std::string& svg, const Facts& facts, uint32_t format,
                          const std::function<void*(const Shape&)>& into) {
    const Key key = keyOf(svg, facts, format);
    const std::string path = pathOf(key);
    std::ifstream in(path, std::ios::binary);
    if (!in) return false;
    Header h{};
    std::vector<char> packed;
    bool ok = readHeader(in, key, format, h);
    if (ok) {
        packed.resize(h.packedBytes);
        ok = bool(in.read(packed.data(), std::streamsize(packed.size()))) && in.peek() == EOF;
    }
    const size_t bytes = size_t(h.width) * size_t(h.height) * 4;
    ok = ok && ZSTD_getFrameContentSize(packed.data(), packed.size()) == bytes;
    void* pixels = ok ? into(Shape{h.width, h.height, h.opaque != 0}) : nullptr;
    // the frame's own checksum is checked as it is unpacked
    if (pixels && ZSTD_decompress(pixels, bytes, packed.data(), packed.size()) == bytes) {
        ++found_;
        return true;
    }
    if (!ok || pixels) {  // damaged or another picture's: made again and kept afresh
        in.close();
        std::error_code ec;
        fs::remove(path, ec);
    }
    return false;
}

void SdlRasterStore::keep(const std::string& svg, const Facts& facts, uint32_t format, const void* pixels,
                          const Shape& shape) {
    if (!writable_ || !pixels || shape.width <= 0 || shape.height <= 0) return;
    const Key key = keyOf(svg, facts, format);
    const size_t bytes = size_t(shape.width) * size_t(shape.height) * 4;
    std::vector<char> packed(ZSTD_compressBound(bytes));
    ZSTD_CCtx* cx = ZSTD_createCCtx();
    if (!cx) return;
    ZSTD_CCtx_setParameter(cx, ZSTD_c_compressionLevel, 1);
    ZSTD_CCtx_setParameter(cx, ZSTD_c_checksumFlag, 1);
    const size_t n = ZSTD_compress2(cx, packed.data(), packed.size(), pixels, bytes);
    ZSTD_freeCCtx(cx);
    if (ZSTD_isError(n)) return;
    Header h{};
    std::memcpy(h.magic, kMagic, sizeof kMagic);
    h.hash = key.hash;
    h.check = key.check;
    h.svgBytes = key.svgBytes;
    h.format = format;
    h.width = shape.width;
    h.height = shape.height;
    h.opaque = shape.opaque ? 1 : 0;
    h.packedBytes = uint32_t(n);

    // Written beside, then renamed: a reader never sees half a file. A cache needs no flush to
    // the disk; a file cut short by a power cut fails its checks and is made again.
    // (beside under a name of this process's own: two copies of the game may share the folder)
    const std::string path = pathOf(key), part = path + "." + std::to_string(getpid()) + ".part";
    std::error_code ec;
    fs::create_directories(folder_, ec);
    std::ofstream out(part, std::ios::binary | std::ios::trunc);
    const bool written = out && out.write(reinterpret_cast<const char*>(&h), sizeof h) &&
                         out.write(packed.data(), std::streamsize(n)) && out.flush();
    out.close();
    if (written) fs::rename(part, path, ec);
    if (!written || ec) {
        fs::remove(part, ec);
        writable_ = false;
        Log::line("pictures are not kept between runs: cannot write in " + folder_);
        return;
    }
    ++kept_;
    keepUnderBudget(path);
}

// The oldest files go first until the folder is within its budget; the one just written stays.
void SdlRasterStore::keepUnderBudget(const std::string& keep) {
    struct File {
        fs::path path;
        fs::file_time_type written;
        uintmax_t bytes;
    };
    std::vector<File> files;
    uintmax_t total = 0;
    std::error_code ec;
    for (fs::directory_iterator it(folder_, ec), end; !ec && it != end; it.increment(ec)) {
        std::error_code one;
        if (!it->is_regular_file(one)) continue;
        File f{it->path(), it->last_write_time(one), it->file_size(one)};
        if (one) continue;
        total += f.bytes;
        files.push_back(std::move(f));
    }
    if (total <= maxBytes_) return;
    std::sort(files.begin(), files.end(), [](const File& a, const File& b) { return a.written < b.written; });
    for (const File& f : files) {
        if (total <= maxBytes_) break;
        if (f.path == fs::path(keep)) continue;
        if (fs::remove(f.path, ec)) total -= f.bytes;
    }
}
#endif
