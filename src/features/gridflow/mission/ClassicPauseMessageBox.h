#pragma once

#include "platform/inject/Injected.h"
#include "ui/popups/ClassicInfoMessageBox.h"

namespace quarrow::inline domain {
class GameModel;
}

namespace quarrow::inline features {

class PauseContentFormater final : public BaseContentFormater {
public:
    explicit PauseContentFormater(const Callback<>& onClose);
};

struct PauseActions {
    Callback<> resume{};
    Callback<> retry{};
    Callback<> quit{};
    /// No button leads to it.
    Callback<> tutorial{};
};

/// The pause screen of the web layout. Retrying and quitting ask first, and a refusal brings a new one back.
class ClassicPauseMessageBox final : public ClassicInfoMessageBox {
public:
    explicit ClassicPauseMessageBox(PauseActions actions);
    static Ref<ClassicPauseMessageBox> create(const PauseActions& actions) {
        return make<ClassicPauseMessageBox>(actions);
    }

    void wire(Wiring& wiring) override;
    void dispose() override;

private:
    void onPreBuildMb() override;
    void addAction(std::string caption, int color, bool enabled, const Callback<>& action);
    void resume();
    void retry();
    void quit();
    Callback<> reopening();

    PauseActions _actions;
    Injected<GameModel> _gameModel;
};

}
