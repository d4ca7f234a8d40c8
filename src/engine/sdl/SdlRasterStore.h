#pragma once
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

// Pixels made from SVGs, kept on disk between runs: a picture drawn as it was drawn before is read
// back (a millisecond or two) instead of rasterised and scaled again (tens of milliseconds for a
// background). What is kept is found by the SVG's own text and the numbers its pixels depend on
// (the size it was rasterised at; for a copy, also its drawn size and turn), with the pixel
// format and the libraries' versions, so an edited picture or a new library makes them afresh.
// Files are compressed with a checksum and checked whole when read: a damaged or foreign file is
// removed and counts as absent. The folder is kept under a budget by removing the oldest files.
class SdlRasterStore {
public:
    explicit SdlRasterStore(std::string folder, uint64_t maxBytes = kMaxBytes);

    struct Shape {
        int width = 0, height = 0;
        bool opaque = false;  // every pixel fully opaque
    };
    using Facts = std::vector<int>;

    // The shape of what is kept, read from its header alone; false when nothing is.
    bool shape(const std::string& svg, const Facts& facts, uint32_t format, Shape& out) const;
    // Unpacks what is kept into the pixels `into` gives for its shape (4 bytes a pixel, rows
    // unpadded), or null to give up. False when nothing is kept, or it was damaged (then removed).
    bool read(const std::string& svg, const Facts& facts, uint32_t format, const std::function<void*(const Shape&)>& into);
    // Keeps pixels just made, 4 bytes a pixel, rows unpadded. A store that cannot write (a
    // read-only or full disk) says so once and stops trying; the game draws as before.
    void keep(const std::string& svg, const Facts& facts, uint32_t format, const void* pixels, const Shape& shape);

    const std::string& folder() const { return folder_; }
    int found() const { return found_; }  // for tests and benchmarks
    int kept() const { return kept_; }

    static constexpr uint64_t kMaxBytes = 16ull << 20;

private:
    struct Key {
        uint64_t hash = 0, check = 0;
        uint32_t svgBytes = 0;
    };
    static Key keyOf(const std::string& svg, const Facts& facts, uint32_t format);
    std::string pathOf(const Key& key) const;
    void keepUnderBudget(const std::string& keep);

    std::string folder_;
    uint64_t maxBytes_;
    bool writable_ = true;
    int found_ = 0, kept_ = 0;
};
