#pragma once

#include "lumo/widgets/BuiltInOnOffButton.h"
#include "platform/display/Sprite.h"
#include "platform/text/TextField.h"

#include <functional>
#include <map>
#include <set>

namespace quarrow::inline domain {
class MobileCachable;
}

namespace quarrow::inline platform {
class SimpleButton;
}

namespace quarrow::inline features {

/// A developer panel over everything else: a toggle opens it on a row of tabs, the first of which shows the saved
/// models and lets them be edited. The one instance is an AdminPanel.
class BasicCacheAdminPanel : public Sprite {
public:
    using Builder = std::function<Ref<DisplayObject>()>;

    /// The slots of the top row; whoever adds buttons raises it.
    static int& TotalButtons();
    /// The width of the toggle, the global buttons and the buttons of the top row.
    static int topButtonWidth();

    void registerCache(const Ref<MobileCachable>& cache);
    /// The action runs when the toggle closes the panel. Adds the tab "rawdata".
    void init(const Ref<Sprite>& stage, const Ref<BuiltInOnOffButton>& toggle, std::function<void()> onClose);
    void addPanel(const std::string& title, Builder builder);
    /// Stays on the stage while the panel is closed.
    void addExtraGlobalButton(const Ref<SimpleButton>& button);

    void display();
    void hide();
    /// Closes and reopens, without the on-close action.
    void refresh();
    bool displayed() const { return _displayed; }

protected:
    struct CacheInfo {
        std::string key;
        /// None for a read-only row.
        Ref<MobileCachable> cache;
    };

    BasicCacheAdminPanel() = default;

    /// The buttons before the tabs in the top row.
    virtual std::vector<Ref<SimpleButton>> getButtons();
    virtual void onDisplayed() {}
    virtual void onHidden() {}
    virtual void place() {}
    /// Put back above whatever has been added since.
    void raise();

    Weak<Sprite> _stage;
    Ref<BuiltInOnOffButton> _toggle;
    Point _toggleRest;
    std::vector<Ref<SimpleButton>> _globalButtons;
    bool _displayed = false;

private:
    struct Tab {
        Ref<BuiltInOnOffButton> button;
        Builder builder;
    };

    /// A row whose value may be edited, and what it edits.
    struct EditedRow {
        Ref<TextField> field;
        CacheInfo info;
    };

    void onToggle();
    void select(std::size_t index);
    void layOutTopRow();
    Ref<DisplayObject> buildRawData();
    void addFactRows(Sprite& rows);
    void addCacheRows(Sprite& rows, const Ref<MobileCachable>& cache);
    void addStoreRows(Sprite& rows);
    static void layOutRawRows(Sprite& rows);
    void addRawRow(Sprite& rows, const std::string& label, const std::string& value, const CacheInfo& info);
    void commit(const Ref<MobileCachable>& cache);
    void refreshRows(const Ref<MobileCachable>& cache);
    void clear();
    void forgetRows();

    std::vector<Ref<MobileCachable>> _caches;
    std::vector<Tab> _tabs;
    Ref<Sprite> _tabRow = make<Sprite>();
    Ref<Sprite> _page = make<Sprite>();
    std::vector<EditedRow> _rows;
    std::set<MobileCachable*> _listened;
    std::function<void()> _onClose;
    bool _selecting = false;
    bool _raising = false;
};

/// The game's console: while it is open the GPU scene takes no touches, and its buttons keep to the top right.
class AdminPanel final : public BasicCacheAdminPanel {
public:
    static AdminPanel& instance();

private:
    friend Maker;
    AdminPanel() = default;

    void construct() override;
    void onDisplayed() override;
    void onHidden() override;
    void place() override;
};

}
