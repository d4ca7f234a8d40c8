/*
 * Checks the game's sounds and pictures against the resource files. The sound tests write small
 * WAV files to compare their computed length with a known one, load the clips by the names listed
 * here, and swap in a clip list that stands in for files. The picture test walks live scenes,
 * gathers the image names their sprites use into one set, and looks each up as an SVG. The clip
 * list is static state of AudioClip, so the test that sets it also has to clear it.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <fstream>
#include <set>
#include <string>
#include <vector>

#include "GameScene.h"
#include "engine/audio/AudioClip.h"
#include "engine/platform/Resources.h"
#include "engine/pictures/PictureStore.h"
#include "engine/ui/Sprite.h"

namespace {
// Writes the bytes in the host's own order. WAV fields are little-endian, so the files come out
// right on a little-endian machine.
void put32(std::ofstream& o, uint32_t v) { o.write(reinterpret_cast<const char*>(&v), 4); }
void put16(std::ofstream& o, uint16_t v) { o.write(reinterpret_cast<const char*>(&v), 2); }

// A 16-bit PCM WAV with an extra chunk before the samples, as some tools write.
void writeWav(const std::string& path, uint32_t rate, uint16_t channels, uint32_t frames) {
    std::ofstream o(path, std::ios::binary);
    // Two bytes per sample: 11025 mono frames give 22050 bytes, and at 22050 * 1 * 2 = 44100 bytes
    // per second that is 0.5 s.
    uint32_t data = frames * channels * 2;
    o.write("RIFF", 4);
    // The size counts what follows this field: "WAVE" (4), the format chunk (8 + 16), LIST (8 +
    // 4), the data header (8) and the samples. 22050 sample bytes give 22098.
    put32(o, 4 + 8 + 16 + 8 + 4 + 8 + data);
    o.write("WAVEfmt ", 8);
    put32(o, 16);
    put16(o, 1);
    put16(o, channels);
    put32(o, rate);
    put32(o, rate * channels * 2);
    put16(o, uint16_t(channels * 2));
    put16(o, 16);
    // Pushes the data chunk from byte 36 to byte 48, so a reader that expects the samples at a
    // fixed place fails and one that steps from chunk to chunk passes.
    o.write("LIST", 4);
    put32(o, 4);
    o.write("INFO", 4);
    o.write("data", 4);
    put32(o, data);
    std::vector<char> zeros(data, 0);
    o.write(zeros.data(), std::streamsize(zeros.size()));
}
}  // namespace

TEST(Clips, LengthIsReadFromTheFile) {
    std::string dir = freshDataDir();
    struct Case {
        uint32_t rate;
        uint16_t channels;
        uint32_t frames;
        double seconds;
    } cases[] = {{22050, 1, 11025, 0.5}, {44100, 2, 44100 * 3, 3.0}, {16000, 1, 4000, 0.25}};
    for (auto& c : cases) {
        // Every case overwrites the same path, so a length remembered by file name would fail from
        // the second case on.
        std::string path = dir + "/clip.wav";
        writeWav(path, c.rate, c.channels, c.frames);
        EXPECT_NEAR(AudioClip::wavLength(path), c.seconds, 1e-9);
    }
    // The temporary stream closes at the end of the statement, so the text is on disk before
    // wavLength opens the file. A negative length stands for both an unreadable and an absent
    // file.
    std::ofstream(dir + "/bad.wav") << "not a sound";
    EXPECT_LT(AudioClip::wavLength(dir + "/bad.wav"), 0);
    EXPECT_LT(AudioClip::wavLength(dir + "/absent.wav"), 0);
}

TEST(Clips, EverySoundTheGameAsksForLoads) {
    std::vector<std::string> paths = {"audio/questions/tap-the-correct-answer", "audio/fx/correct", "audio/fx/wrong",
                                      "audio/fx/pop", "audio/music/background", "audio/intro/welcome"};
    for (const char* game : {"context-clues", "dictionary", "parts-of-speech", "tenses", "science-dictionary",
                             "periodic-table", "percentage", "numbers", "animal-groups", "food-groups", "vocabulary",
                             "factors", "add-subtract", "multiply-divide", "multiply"})
        paths.push_back(std::string("audio/questions/") + game);
    for (int n = 1; n <= 9; ++n) paths.push_back("audio/positive/positive-" + std::to_string(n));
    for (int n = 1; n <= 11; ++n) paths.push_back("audio/negative/negative-" + std::to_string(n));
    for (auto& p : paths) {
        auto clip = AudioClip::load(p);
        ASSERT_NE(clip, nullptr) << p;
        EXPECT_GT(clip->length, 0.05) << p;
        EXPECT_LT(clip->length, 60.0) << p;
    }
}

// The page's sounds: known by their list before their files arrive, each load telling the page
// which sound (and so which family) to fetch, once; sounds not on the list still read their WAV.
TEST(Clips, ListedSoundsLoadWithoutTheirFiles) {
    std::vector<std::string> told;
    AudioClip::useList({{"audio/fx/later", {"audio/fx/later.ogg", 1.25}}},
                       [&](const std::string& resource) { told.push_back(resource); });
    auto listed = AudioClip::load("audio/fx/later");
    auto again = AudioClip::load("audio/fx/later");
    auto wav = AudioClip::load("audio/fx/correct");
    // Cleared before the first ASSERT, since a failing ASSERT leaves the test at once and the list
    // would stay set for later tests.
    AudioClip::useList({});
    ASSERT_NE(listed, nullptr);
    EXPECT_EQ(listed, again);
    EXPECT_DOUBLE_EQ(listed->length, 1.25);
    EXPECT_EQ(listed->file, Resources::root() + "/audio/fx/later.ogg");
    // Two loads of the listed sound leave one entry, and the unlisted audio/fx/correct leaves
    // none.
    EXPECT_EQ(told, std::vector<std::string>{"audio/fx/later"});
    ASSERT_NE(wav, nullptr);
    EXPECT_EQ(wav->file, Resources::file("audio/fx/correct", ".wav"));
    EXPECT_EQ(AudioClip::load("audio/fx/later"), nullptr) << "without the list there is no such sound";
}

TEST(Pictures, EveryPictureInTheScenesExists) {
    GameScene s;
    std::set<std::string> images;
    // Sees only the sprites present at the moment of the call, so it runs again after each scene
    // or level change. The set merges repeats.
    auto collect = [&] {
        s.world().forEachObject([&](GameObject& o) {
            for (auto& c : o.components())
                // places filled with downloaded pictures start empty, and those are no resources
                if (auto* sprite = dynamic_cast<Sprite*>(c.get()); sprite && !sprite->image.empty() &&
                                                                   !PictureStore::isStoreName(sprite->image))
                    images.insert(sprite->image);
        });
    };
    collect();
    s.startLevel(6);
    collect();
    for (int level : {1, 4, 7, 11, 15}) {
        s.world().loadScene("LevelScreen");
        // A scene asked for with loadScene is put in place at the end of a frame, so time has to
        // pass before the level starts in it.
        s.advance(0.05);
        s.startLevel(level);
        collect();
    }
    // Keeps the loop below from passing on an empty or nearly empty set.
    EXPECT_GT(images.size(), 20u);
    for (auto& image : images) EXPECT_TRUE(Resources::exists(image, ".svg")) << image;
}
