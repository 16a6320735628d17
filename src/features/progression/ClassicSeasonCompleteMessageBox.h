/*
 * Pairs the wording of a finished season with the popup that shows it. The formatter is built from
 * a map and keeps only the quest kind and the season number. The popup reads both again for its
 * event, and takes its subtitle from the formatter too.
 */
#pragma once

#include "platform/inject/Injected.h"
#include "ui/popups/ClassicInfoMessageBox.h"
#include "ui/popups/formaters/PictoLoaderFormater.h"

namespace quarrow::inline domain {
class BoMap;
}

namespace quarrow::inline features {

/// The words for the season that a map has closed.
class SeasonCompleteFormater final : public PictoLoaderFormater {
public:
    explicit SeasonCompleteFormater(const Ref<BoMap>& map);

    bool isLegendary() const { return _isLegendary; }
    int seasonNumber() const { return _seasonNumber; }
    std::string title() const override;
    std::string description() const override;
    std::string subtitle() const;

private:
    // The public constructor delegates here once it has looked the map's saga and season up.
    SeasonCompleteFormater(bool isLegendary, int seasonNumber);

    bool _isLegendary;
    int _seasonNumber;
};

/// Congratulates the player on a season. It is meant for the sequencer.
class ClassicSeasonCompleteMessageBox final : public ClassicInfoMessageBox {
public:
    explicit ClassicSeasonCompleteMessageBox(const Ref<SeasonCompleteFormater>& formater);

    void wire(Wiring& wiring) override;
    void declareSkinFields(SkinFields& fields) override;

private:
    std::string_view SkinClass() const override { return "TfSkinSeasonCompleted"; }
    void onPreBuildButtons() override;
    void onHiding() override;

    Injected<EventDispatcher> _dispatcher;
    // The same object that the base received, kept under its own type for subtitle() and the two
    // getters.
    Ref<SeasonCompleteFormater> _season;
    // Filled through declareSkinFields(), not created here.
    Ref<TextField> _subtitle;
};

}
