/*
 * Lets the player jump to a bonus page or a map picked from a list, and serves as a base for
 * popups with other lists. A subclass can replace the labels, the filling of the list and the way
 * to a page, while selection and button swapping stay private here. The labels are read in
 * construct(), the list is filled after injection, and navigation comes last.
 */
#pragma once

#include "platform/inject/Injected.h"
#include "ui/popups/ClassicInfoMessageBox.h"
#include "ui/popups/formaters/PictoLoaderFormater.h"

#include <map>

namespace quarrow::inline domain {
class BoMap;
class BonusContentFactory;
class BonusPageModel;
class GameModel;
class ProgressController;
}

namespace quarrow::inline ui {
class DropDownWidget;
}

namespace quarrow::inline features {

class GameController;

class NewPageAvailableFormater final : public PictoLoaderFormater {
public:
    NewPageAvailableFormater();
};

/// Lists the bonus pages that have become available in a drop-down, above a button that leads to the one picked.
class ClassicNewBonusPageAvailableMessageBox : public ClassicInfoMessageBox {
public:
    using Pages = std::vector<Ref<BonusPageModel>>;

    /// Without a list it asks for the newly available pages itself.
    explicit ClassicNewBonusPageAvailableMessageBox(
        std::optional<Pages> pages = std::nullopt,
        const Ref<BaseContentFormater>& formater = make<NewPageAvailableFormater>());

    void wire(Wiring& wiring) override;
    const Ref<DropDownWidget>& dropdown() const { return _dropdownWidget; }

protected:
    void construct() override;
    virtual std::string buttonLabel() const;
    virtual std::string dropdownLabel() const;
    // Runs once the services are injected. An override should add its rows through addEntry(), so
    // that each can be resolved when picked.
    virtual void fillDropdownContent();
    virtual void gotoPage(const BonusPageModel& page);

    void addEntry(const Ref<BonusPageModel>& page, std::string text);
    void addEntry(const Ref<BoMap>& map, std::string text);

    Injected<BonusContentFactory> _bonusContentFactory;
    Injected<ProgressController> _progressController;
    Injected<GameController> _gameController;

private:
    /// One of the two.
    struct Destination {
        Ref<BonusPageModel> page = nullptr;
        Ref<BoMap> map = nullptr;
    };

    void onPreBuildButtons() override;
    void onBuildMb() override;
    void onInjected();
    void onPageSelected();
    void gotoContent();

    // Unset means that the pages are still to be asked for; an empty list means that there are
    // none.
    std::optional<Pages> _allPages;
    Ref<DropDownWidget> _dropdownWidget;
    // Keyed by the page's unique id or by the map id in decimal, the same string that the widget's
    // row carries.
    std::map<std::string, Destination> _idToPage;
    Destination _selected;
    // Of the three buttons, the group holds one at a time.
    Ref<ClassicMbButton> _disButton;
    Ref<ClassicMbButton> _mainButton;
    Ref<ClassicMbButton> _legButton;
};

}
