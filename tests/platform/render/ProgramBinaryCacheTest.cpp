/*
 * Checks that linked shader programs are kept on disk and reused, and that unusable files are
 * replaced. Each test opens an offscreen window for its GL context and points the cache at a fresh
 * temporary folder. Tests build a program so its file appears, edit the bytes, then build it again
 * and judge by the uniforms and the log which path was taken. The edits depend on the file's
 * header layout, so a change of format must be followed here.
 */
#include "platform/core/Log.hpp"
#include "platform/render/Fingerprint.hpp"
#include "platform/render/ImageCache.hpp"
#include "platform/render/ShaderProgram.hpp"
#include "platform/render/Window.hpp"
#include "support/TempDir.hpp"
#include "support/TestNames.hpp"

#include <epoxy/gl.h>
#include <fstream>
#include <gtest/gtest.h>
#include <iterator>
#include <string>
#include <vector>

namespace hb {
namespace {

namespace fs = std::filesystem;

// The uniform names tell the programs apart: uTint exists only in kFragment, uOther only in
// kOtherFragment. Each is used in the output, since a linker may drop unused uniforms.
constexpr const char* kVertex = "uniform vec4 uPlace;\nvoid main() { gl_Position = uPlace; }\n";
constexpr const char* kFragment = "uniform vec4 uTint;\nout vec4 colour;\nvoid main() { colour = uTint; }\n";
constexpr const char* kOtherFragment =
    "uniform vec4 uOther;\nout vec4 colour;\nvoid main() { colour = uOther * 2.0; }\n";
// The tests below touch three header fields: the key at bytes 8 to 15, the length at 20 to 23 and
// the checksum at 24 to 31.
constexpr std::size_t kHeaderBytes = 32; // before the driver's binary

struct KeptPrograms : testing::Test {
    void SetUp() override {
        Window::Settings settings;
        settings.size = {16, 16};
        settings.offscreen = true;
        Window::OpenResult opened = Window::open(settings);
        ASSERT_TRUE(opened.window) << opened.error;
        window = std::move(opened.window);
        GLint formats = 0;
        glGetIntegerv(GL_NUM_PROGRAM_BINARY_FORMATS, &formats);
        // OpenGL allows a driver to offer no binary formats, and then there is nothing to test.
        if (formats == 0) {
            GTEST_SKIP() << "the driver keeps no program binaries";
        }
        ImageCache::setFolder(folder.path() / "cache");
        // Cleared last, so messages from opening the window don't count against the test.
        Log::clearHistory();
    }
    void TearDown() override {
        // The cache folder is a static setting and would outlive the temporary folder, which is
        // deleted with the fixture after this.
        ImageCache::setFolder({});
        for (const LogEntry& entry : Log::history()) {
            EXPECT_NE(entry.level, LogLevel::Error) << entry.text;
        }
    }

    // Directory order is unspecified, so with several files callers must tell them apart by name.
    std::vector<fs::path> keptFiles() const {
        std::vector<fs::path> files;
        for (const auto& entry : fs::directory_iterator(folder.path() / "cache")) {
            files.push_back(entry.path());
        }
        return files;
    }
    // Binary mode and stream buffer iterators keep each byte, including whitespace and line ends.
    static std::string read(const fs::path& file) {
        std::ifstream in(file, std::ios::binary);
        return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    }
    static void write(const fs::path& file, const std::string& content) {
        std::ofstream(file, std::ios::binary | std::ios::trunc) << content;
    }

    TempDir folder;
    std::unique_ptr<Window> window;
};

TEST_F(KeptPrograms, ALaterProgramOfTheSameSourcesIsLinkedFromTheKeptBinary) {
    { const ShaderProgram first("swatch", kVertex, kFragment); }
    { const ShaderProgram other("other", kVertex, kOtherFragment); }
    ASSERT_EQ(keptFiles().size(), 2u);
    // The other program's binary under this one's name: read, it shows the other's uniform.
    fs::path swatch;
    fs::path other;
    for (const fs::path& file : keptFiles()) {
        (file.filename().string().find("swatch") != std::string::npos ? swatch : other) = file;
    }
    // Only the key is swapped; length, checksum and binary stay the other program's and still fit
    // each other. The file therefore passes as this program's while holding different code.
    std::string kept = read(other);
    kept.replace(8, 8, read(swatch).substr(8, 8)); // this one's key
    write(swatch, kept);
    const ShaderProgram again("swatch", kVertex, kFragment);
    // Compiling kFragment would give -1 here, as it has no uOther.
    EXPECT_NE(again.location("uOther"), -1) << "linked from the kept binary";
    EXPECT_TRUE(Log::history().empty());
}

struct Damage {
    const char* what;
    // Takes the whole file's content and returns the damaged version.
    std::string (*apply)(std::string);
    LogLevel says;
};

class DamagedPrograms : public KeptPrograms, public testing::WithParamInterface<Damage> {};

// A damaged file or a binary the driver refuses is compiled again, works, says so once, and is replaced
// by one that reads back.
TEST_P(DamagedPrograms, AreCompiledAgainAndReplaced) {
    { const ShaderProgram first("swatch", kVertex, kFragment); }
    ASSERT_EQ(keptFiles().size(), 1u);
    const fs::path file = keptFiles().front();
    write(file, GetParam().apply(read(file)));
    Log::clearHistory();
    {
        const ShaderProgram again("swatch", kVertex, kFragment);
        EXPECT_NE(again.location("uTint"), -1);
        // One message only, and it must name the file. Damage found in the file itself is a
        // warning; a refusal by the driver is merely information.
        ASSERT_EQ(Log::history().size(), 1u);
        EXPECT_EQ(Log::history().front().level, GetParam().says);
        EXPECT_NE(Log::history().front().text.find(file.string()), std::string::npos);
    }
    // Cleared again so that the last program is judged by its own messages.
    Log::clearHistory();
    const ShaderProgram replaced("swatch", kVertex, kFragment);
    EXPECT_NE(replaced.location("uTint"), -1);
    EXPECT_TRUE(Log::history().empty()) << "the replacement reads back";
}

// The driver's binary with its checksum made to fit, so that only the driver can tell.
std::string refusedByTheDriver(std::string b) {
    // The garbage has the binary's length, so the length field stays right. The checksum covers
    // only the bytes after the header and is stored in the machine's own byte order.
    const std::string garbage(b.size() - kHeaderBytes, 'x');
    const std::uint64_t check = fingerprint(garbage.data(), garbage.size());
    b.replace(kHeaderBytes, std::string::npos, garbage);
    b.replace(24, 8, reinterpret_cast<const char*>(&check), 8);
    return b;
}

INSTANTIATE_TEST_SUITE_P(
    Files, DamagedPrograms,
    testing::Values(
        Damage{"empty", [](std::string) { return std::string(); }, LogLevel::Warning},
        Damage{"cut short", [](std::string b) { return b.substr(0, b.size() - 9); }, LogLevel::Warning},
        Damage{"a byte of the binary changed",
               [](std::string b) {
                   // Inverting all bits is certain to change the byte, whatever it was.
                   b[b.size() / 2] = static_cast<char>(~b[b.size() / 2]);
                   return b;
               },
               LogLevel::Warning},
        Damage{"a length beyond the file",
               [](std::string b) { return b.replace(20, 4, "\xff\xff\xff\x00", 4); }, LogLevel::Warning},
        Damage{"refused by the driver", refusedByTheDriver, LogLevel::Info}),
    [](const testing::TestParamInfo<Damage>& info) { return test::testName(info.param.what); });

} // namespace
} // namespace hb
