#pragma once

#include "platform/files/UrlLoader.h"
#include "platform/locale/Catalogue.h"

#include <set>

namespace quarrow::inline platform {

/// Holds the one installed catalogue and loads its successors.
class CatalogueReader final : public EventDispatcher {
public:
    static constexpr EventType<> COMPLETE = CommonEvent::COMPLETE;
    /// The catalogue could not be read, which is told as a warning; the earlier one stays installed.
    static constexpr EventType<> FAILED{"catalogueFailed"};

    static CatalogueReader& instance();

    /// Loads DIRECTORY/LOCALE/LC_MESSAGES/DOMAIN.mo in the background, in place of any load still under way.
    void install(std::string_view domain, std::string_view directoryUrl, std::string_view locale);
    /// The same for a file that is already in memory; the outcome still comes later.
    void installBytes(Bytes file);
    /// Takes effect at once and sends nothing.
    void setCatalogue(Catalogue catalogue) { _catalogue = std::move(catalogue); }

    /// The translation, or the text itself when there is none. A translation's catalogue that holds the text neither
    /// as a source nor as a translation was never given it, so the player reads it in English: that is told once.
    std::string translate(std::string_view text);
    /// The installed catalogue, to look a text up without showing it.
    const Catalogue& catalogue() const { return _catalogue; }

private:
    friend Maker;

    CatalogueReader() = default;

    void construct() override;
    void read(ByteView file);
    void fail(const std::string& reason);

    Catalogue _catalogue;
    Ref<UrlLoader> _loader;
    /// Of the catalogue under way.
    std::string _locale;
    std::set<std::string, std::less<>> _toldUntranslated;
};

}
