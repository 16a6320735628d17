#pragma once

#include "pack/base/Workbench.h"
#include "platform/files/Bytes.h"
#include "support/DisplayTest.h"

namespace quarrow::inline tests {

/// A content folder with the real typefaces and illustrations but no sources, and a cache of its own.
class PackTest : public DisplayTest {
protected:
    PackTest();

    /// Writes NAME.art.xml. The elements start on its first line.
    void source(const std::string& name, const std::string& elements) const;
    void translate(const std::string& locale, const std::string& english, const std::string& translation) const;

    /// Gives the number of files written.
    std::size_t build();
    /// The steps that the last build could not take from the cache.
    std::size_t stepsCooked() const { return _stepsCooked; }

    Bytes packaged(const std::string& path) const;
    Bytes builtin(const std::string& name) const;

    /// A file of the game's own package.
    static Bytes shipped(const std::string& path);

    pack::Workbench bench;

private:
    std::size_t _stepsCooked = 0;
};

}
