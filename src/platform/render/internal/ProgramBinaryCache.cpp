/*
 * Saves linked programs to files and loads them back. The key goes into both the file name and the
 * header, so changed sources or another driver string lead to a different file. Loading checks the
 * file completely before creating a program, and each failure gives 0, which tells the caller to
 * compile. On that path prepare comes before linking and keep after it; all three do nothing when
 * there is no cache folder or the driver offers no binary format.
 */
#include "platform/render/internal/ProgramBinaryCache.hpp"

#include "platform/core/Log.hpp"
#include "platform/render/CacheFile.hpp"
#include "platform/render/Fingerprint.hpp"
#include "platform/render/ImageCache.hpp"

#include <array>
#include <cctype>
#include <epoxy/gl.h>
#include <fstream>
#include <string>
#include <vector>

namespace hb::programBinaryCache {
namespace {

// A file holds the magic, the key, the driver's format, the length and fingerprint of the binary
// (little-endian as the machine), then the binary.
constexpr std::array<char, 8> kMagic{'H', 'B', 'P', 'R', 'O', 'G', 'R', '1'};
// 64 MiB, applied when writing and when reading.
constexpr std::uint32_t kMostBytes = 64u << 20;

// Written and read as raw bytes. The fields come to 32 bytes with no padding between them where
// 64-bit integers align to 8, so a change to their order or types changes the file format.
struct Header {
    std::array<char, 8> magic;
    std::uint64_t key;
    std::uint32_t format;
    std::uint32_t length;
    std::uint64_t check;
};

bool offered() {
    if (ImageCache::folder().empty()) {
        return false;
    }
    // Asked once and kept for the whole run, so a GL context has to be current the first time a
    // cache folder is set; the folder itself is looked at on each call.
    static const bool formats = [] {
        GLint count = 0;
        glGetIntegerv(GL_NUM_PROGRAM_BINARY_FORMATS, &count);
        return count > 0;
    }();
    return formats;
}

// Turns a name such as "sky/blur 2" into "sky-blur-2", fit for a file name. Names that become
// alike this way are still told apart by the key.
std::filesystem::path fileOf(std::string_view name, std::uint64_t key) {
    std::string plain(name);
    for (char& c : plain) {
        c = std::isalnum(static_cast<unsigned char>(c)) != 0 ? c : '-';
    }
    return ImageCache::folder() / ("program-" + plain + "-" + fingerprintText(key) + ".bin");
}

// glGetString may return null, and a string_view must not be built from a null pointer.
std::string_view glString(GLenum which) {
    const auto* text = reinterpret_cast<const char*>(glGetString(which));
    return text != nullptr ? text : "";
}

} // namespace

// Each part continues the fingerprint of those before it. The extra byte after each part keeps the
// boundaries in the key: "ab" then "c" differs from "a" then "bc".
std::uint64_t keyOf(std::string_view vertexSource, std::string_view fragmentSource) {
    std::uint64_t key = kFingerprintStart;
    for (const std::string_view part :
         {vertexSource, fragmentSource, glString(GL_VENDOR), glString(GL_RENDERER), glString(GL_VERSION)}) {
        key = fingerprint(part.data(), part.size(), key);
        key = fingerprint("", 1, key); // parts end where they end
    }
    return key;
}

unsigned int load(std::string_view name, std::uint64_t key) {
    if (!offered()) {
        return 0;
    }
    const std::filesystem::path file = fileOf(name, key);
    std::ifstream in(file, std::ios::binary);
    if (!in) {
        return 0; // not kept yet
    }
    Header header{};
    in.read(reinterpret_cast<char*>(&header), sizeof header);
    std::vector<char> binary;
    // The length is checked before the resize, so a damaged header cannot ask for a huge
    // allocation.
    if (in && header.magic == kMagic && header.key == key && header.length > 0 &&
        header.length <= kMostBytes) {
        binary.resize(header.length);
        in.read(binary.data(), static_cast<std::streamsize>(binary.size()));
    }
    // Short reads fail the stream, a refused header leaves the binary empty, and the peek finds
    // bytes beyond the stated length. The fingerprint comes last, when there are bytes to check.
    if (!in || binary.empty() || in.peek() != std::ifstream::traits_type::eof() ||
        fingerprint(binary.data(), binary.size()) != header.check) {
        Log::warning("Kept shader program " + file.string() + " is damaged; compiling it again");
        return 0;
    }
    const GLuint program = glCreateProgram();
    // A refusal is not returned by this call; it shows in the link status read below.
    glProgramBinary(program, header.format, binary.data(), static_cast<GLsizei>(binary.size()));
    GLint linked = GL_FALSE;
    glGetProgramiv(program, GL_LINK_STATUS, &linked);
    // A format the driver no longer knows is an error of that call only: not one to report.
    while (glGetError() != GL_NO_ERROR) {
    }
    if (linked != GL_TRUE) {
        Log::info("The driver does not take the kept shader program " + file.string() +
                  "; compiling it again");
        glDeleteProgram(program);
        return 0;
    }
    return program;
}

void prepare(unsigned int program) {
    if (offered()) {
        glProgramParameteri(program, GL_PROGRAM_BINARY_RETRIEVABLE_HINT, GL_TRUE);
    }
}

void keep(unsigned int program, std::string_view name, std::uint64_t key) {
    if (!offered()) {
        return;
    }
    GLint length = 0;
    glGetProgramiv(program, GL_PROGRAM_BINARY_LENGTH, &length);
    // Anything larger would be refused by load as damaged at every start, so it is not written at
    // all.
    if (length <= 0 || static_cast<std::uint32_t>(length) > kMostBytes) {
        return;
    }
    std::vector<char> binary(static_cast<std::size_t>(length));
    GLenum format = 0;
    GLsizei written = 0;
    glGetProgramBinary(program, length, &written, &format, binary.data());
    if (written <= 0) {
        return;
    }
    // The driver may write less than it announced; length and fingerprint must cover just the
    // bytes that go to the file.
    binary.resize(static_cast<std::size_t>(written));
    const Header header{kMagic, key, format, static_cast<std::uint32_t>(binary.size()),
                        fingerprint(binary.data(), binary.size())};
    writeCacheFile(fileOf(name, key), "shader program", [&](std::ostream& out) {
        out.write(reinterpret_cast<const char*>(&header), sizeof header);
        out.write(binary.data(), static_cast<std::streamsize>(binary.size()));
    });
}

} // namespace hb::programBinaryCache
