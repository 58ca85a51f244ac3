// Resource lookups that run every frame (a cached picture by path), archive lookups and reads,
// and parsing an XML layout.
#include "platform/files.h"
#include "resources/archive.h"
#include "resources/resource_manager.h"
#include "resources/xml.h"

#include <benchmark/benchmark.h>

#include <filesystem>

namespace {
// Each index gets its own path, so the 400 cached pictures and the 2000 archive entries below all
// have distinct names.
std::string picturePath(int i) { return "data/game/worlds/1/objects/picture_number_" + std::to_string(i) + ".dds"; }

void CachedPictureLookup(benchmark::State& state) {
    NullGraphicsDevice device;
    cResourceManager manager;
    PictureLoaders loaders;
    // The loader needs no file: it asks the device for a 2x2 texture with no pixels and always
    // reports success.
    loaders.bitmap = [&](Bitmap& out, const std::string&) {
        out.texture = device.createTexture(2, 2, nullptr);
        out.device = &device;
        return kLoadOk;
    };
    manager.setLoaders(loaders);
    std::vector<std::string> paths;
    for (int i = 0; i < 400; ++i) paths.push_back(picturePath(i));
    // Every path is asked for once before timing, so the timed loop only repeats requests the
    // manager has already served.
    for (const std::string& path : paths) manager.getBitmap(path);
    size_t i = 0;
    // The index wraps over the 400 paths, so iteration 400 asks for path 0 again.
    for (auto _ : state) benchmark::DoNotOptimize(manager.getBitmap(paths[i++ % paths.size()]));
}
BENCHMARK(CachedPictureLookup);

// An archive of 2000 files of 4 KiB in a data folder of its own.
struct ArchiveFolder {
    std::string dir = std::filesystem::temp_directory_path().string() + "/tw_resources_bench";
    ArchiveFolder() {
        std::filesystem::create_directories(dir + "/data");
        std::vector<ArchiveSource> files;
        // Each file's 4096 bytes all hold the low byte of its index; for example, file 300 is
        // filled with 44.
        for (int i = 0; i < 2000; ++i) files.push_back({picturePath(i), std::vector<uint8_t>(4096, uint8_t(i))});
        std::string error;
        auto bytes = buildArchive(files, 77, error);
        writeFileAtomically(dir + "/data/data.vrk", std::string(bytes.begin(), bytes.end()));
        // The archive set is reset after the data directory changes, so later lookups start from
        // this folder's data.vrk.
        setDataDirectory(dir);
        resetArchives();
    }
    // Puts the data directory back to the working folder, resets the archives again and deletes
    // the temporary folder with its archive.
    ~ArchiveFolder() {
        setDataDirectory(".");
        resetArchives();
        std::filesystem::remove_all(dir);
    }
};

void ArchiveRead4KiB(benchmark::State& state) {
    ArchiveFolder folder;
    std::vector<uint8_t> out;
    int i = 0;
    // The path is built inside the loop, so string building is timed along with the read; the
    // index cycles through all 2000 entries.
    for (auto _ : state) benchmark::DoNotOptimize(readFromArchives(picturePath(i++ % 2000), out));
}
BENCHMARK(ArchiveRead4KiB);

void ArchiveSetOpen2000Names(benchmark::State& state) {
    ArchiveFolder folder;
    for (auto _ : state) {
        // Resetting on every iteration means each timed lookup follows a reset, and the name asked
        // for is not among the 2000.
        resetArchives();
        benchmark::DoNotOptimize(archivesHold("data/none"));
    }
}
BENCHMARK(ArchiveSetOpen2000Names);

void ParseXmlLayout(benchmark::State& state) {
    // The text starts with a byte-order mark, then 500 buttons numbered 0 to 499.
    std::u16string text = u"\uFEFF<menu Speed=\"12\">";
    for (int i = 0; i < 500; ++i)
        text += u"<button id=\"" + narrowToWide(std::to_string(i)) +
                u"\" position_X=\"10\" position_Y=\"20\" "
                u"namePicNormal=\"data/menu/button.dds\">Text of the button</button>\n";
    text += u"</menu>";
    std::string bytes;
    // Each UTF-16 unit is stored low byte first; for example, '<' (0x003C) becomes 0x3C then 0x00.
    for (char16_t c : text) bytes += {static_cast<char>(c & 0xFF), static_cast<char>(c >> 8)};
    for (auto _ : state) {
        // The whole document is parsed again on every iteration.
        cXmlNode document(bytes.data(), bytes.size());
        benchmark::DoNotOptimize(document.countChildren("button"));
    }
    // Bytes processed is the iteration count times the encoded size, so the report gives parsing
    // throughput.
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * bytes.size()));
}
BENCHMARK(ParseXmlLayout);
}  // namespace
