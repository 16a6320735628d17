#include "platform/files/FileIo.h"
#include "platform/files/TemporaryFolder.h"
#include "platform/text/FontRegistry.h"
#include "support/RuntimeTest.h"

#include <dlfcn.h>
#include <fmt/format.h>
#include <sys/mman.h>

#include <atomic>
#include <cerrno>
#include <cstdlib>
#include <new>

namespace {

/// Set by a test: every mapping then fails, as in a process whose address space is used up, and so does every read,
/// as the reading into memory that the font library falls back on would there.
std::atomic<bool> mapsFail = false;

}

// Stand in for the system's calls in this test program, and hand every call to them unless a test has them fail.
extern "C" ssize_t read(int descriptor, void* bytes, size_t size) {
    using Read = ssize_t (*)(int, void*, size_t);
    static const auto usual = reinterpret_cast<Read>(dlsym(RTLD_NEXT, "read"));
    if (mapsFail.load()) {
        errno = ENOMEM;
        return -1;
    }
    return usual(descriptor, bytes, size);
}

extern "C" void* mmap(void* address, size_t size, int protection, int flags, int descriptor, off_t offset) {
    using Mmap = void* (*)(void*, size_t, int, int, int, off_t);
    static const auto usual = reinterpret_cast<Mmap>(dlsym(RTLD_NEXT, "mmap"));
    if (mapsFail.load()) {
        errno = ENOMEM;
        return MAP_FAILED;
    }
    return usual(address, size, protection, flags, descriptor, offset);
}

namespace quarrow {
namespace {

using FontMemoryTest = RuntimeTest;

Bytes systemFont() {
    const TemporaryFolder folder;
    const auto copy = folder.path() / "font";
    const auto command = fmt::format(R"sh(cp "$(fc-match -f '%{{file}}' sans)" '{}')sh", copy.string());
    EXPECT_EQ(std::system(command.c_str()), 0);
    return readFile(copy);
}

// A font that the libraries cannot map for want of memory is no damaged font: the launch takes it for the lack of
// memory that it is, and a file that is no font stays one.
TEST_F(FontMemoryTest, AFontThatCannotBeMappedIsALackOfMemory) {
    const Bytes font = systemFont();
    FontRegistry& fonts = FontRegistry::instance();
    mapsFail = true;
    const auto adding = [&] { fonts.add(font); };
    EXPECT_THROW(adding(), std::bad_alloc);
    mapsFail = false;
    EXPECT_THROW(fonts.add(asBytes("no font")), FormatError);
    EXPECT_NO_THROW(fonts.add(font));
}

}
}
