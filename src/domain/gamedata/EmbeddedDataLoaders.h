#pragma once

#include "domain/gamedata/StaticDataLoader.h"

// The tables that are built into the program. Their owner hands the text in, and both complete inside `launch`.
namespace quarrow::inline domain {

/// The prices of the goods sold for gems; `data` is the parsed object.
class MobileVgDataLoader : public TextStaticDataLoader {
public:
    using TextStaticDataLoader::TextStaticDataLoader;
};

/// The promotions calendar; `data` is its text.
class MobilePromoDataLoader : public StaticDataLoader {
public:
    explicit MobilePromoDataLoader(std::string text) : _text(std::move(text)) {}

    void launch() override;

private:
    std::string _text;
};

}
