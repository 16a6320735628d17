#pragma once

#include "lumo/errors/TamselErrorsManager.h"
#include "platform/display/Sprite.h"

namespace quarrow::inline platform {
class TextField;
}

namespace quarrow::inline lumo {

/// Covers the window with a stack trace, and stays on top until it is closed.
class DiagnosticPanel : public Object, public IErrorPanel {
public:
    void show(const std::string& text) override;
    void hide() override;

private:
    Ref<Sprite> buildPage(const std::string& text);
    void scrollBy(int lines);
    void keepOnTop();

    Ref<Sprite> _panel;
    Ref<TextField> _text;
    int _firstLine = 0;
};

}
