#pragma once

#include "features/settings/MobileDockContent.h"

namespace quarrow::inline features {

/// A page that begins with a picture, a title and a text.
class NoticeDockContent : public MobileDockContent {
protected:
    /// Returns the bottom of the text.
    double addNotice(std::string_view picture, const std::string& title, const std::string& text, int fontSize);
};

/// Explains what resetting the progress means.
class ResetDockContent final : public NoticeDockContent {
public:
    bool retractable() const override { return true; }

private:
    void construct() override;
};

/// Asks once more, and then wipes the progress.
class ResetConfirmDockContent final : public NoticeDockContent {
private:
    void construct() override;
    void reset();
};

/// A notice with an Ok button, which closes the panel.
class ConfirmDockContent final : public NoticeDockContent {
public:
    struct Content {
        std::string title;
        std::string description;
        std::string picture;
        /// Runs on Ok.
        Callback<> result = {};
        bool plainButton = false;
    };

    explicit ConfirmDockContent(Content content) : _content(std::move(content)) {}

private:
    void construct() override;
    void accept();

    Content _content;
};

}
