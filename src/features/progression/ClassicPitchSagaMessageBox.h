#pragma once

#include "features/progression/PitchSagaFormater.h"
#include "ui/popups/ClassicInfoMessageBox.h"

namespace quarrow::inline features {

/// Pitches the other quest, and can be left only by its button. The tutorial reads the outcome when it has gone.
class ClassicPitchSagaMessageBox final : public ClassicInfoMessageBox {
public:
    explicit ClassicPitchSagaMessageBox(int type);

    Ref<PitchSagaFormater> formater() const { return _formater.as<PitchSagaFormater>(); }
    /// The player has accepted.
    bool ok() const { return _ok; }

    /// Would run on the close button, if the formatter asked for one.
    Callback<> onCancel;

private:
    void accept();
    void cancel();

    bool _ok = false;
};

class UnlockSagaFormater final : public PictoLoaderFormater {
public:
    UnlockSagaFormater();
};

/// Announces the legendary quest as new content.
class ClassicUnlockSagaMessageBox final : public ClassicInfoMessageBox {
public:
    ClassicUnlockSagaMessageBox();
};

}
