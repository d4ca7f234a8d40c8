#pragma once
#include <string>
#include <vector>

#include "engine/pictures/Pictures.h"

// What a local network serves: the list of creatives it fills with, as the publisher's server
// holds it ("inventory.json" in the network's folder), and the check on each creative's bytes.
namespace LocalAdInventory {
struct Creative {
    std::string file;      // "counting-cove.png": a plain name in the network's folder
    std::string title, tagline;  // drawn over the picture
    double seconds = 5;    // a video's length
    std::string picture;   // its picture in the world's picture store, once fetched and decoded
};
// Creatives listed under `format` ("interstitial" or "video"). False with `error` set when the
// list is not what a network serves.
bool read(const std::string& text, const std::string& format, std::vector<Creative>& out, std::string& error);
// A name from the server never leaves the network's folder: letters, digits, '-' and '_', then
// ".png" or ".jpg".
bool safeFileName(const std::string& name);
constexpr size_t kMaxListBytes = 64 * 1024;
constexpr size_t kMaxCreativeBytes = 512 * 1024;
constexpr int kMaxCreativeSide = 2048;
// A title or tagline keeps this many characters; the ad screen fits what is left to its banner.
constexpr size_t kMaxTextChars = 40;
// What a creative may be, decoded no bigger than the ad screen draws it.
Pictures::Limits creativeLimits();
}  // namespace LocalAdInventory
