#pragma once

#include "ui/popups/formaters/PictoLoaderFormater.h"

namespace quarrow::inline domain {
class BoMap;
class BonusPageModel;
}

namespace quarrow::inline features {

/// "Episode solved!", and the base of the other congratulations.
class MapCompletedContentFormater : public PictoLoaderFormater {
public:
    /// There is no next map after the last of a season. The texts call the map by its label, or by the name given.
    MapCompletedContentFormater(const Ref<BoMap>& map, const Ref<BoMap>& nextMap, const std::string& name = {});

    /// What the close button sends; empty for nothing.
    std::string_view dispatchEventName() const { return _story.eventName; }
    const Ref<BonusPageModel>& pageModel() const { return _story.page; }
    /// The map that the notification carries.
    const Ref<BoMap>& boMap() const { return _story.map; }

protected:
    struct Story {
        std::string_view eventName = {};
        Ref<BoMap> map = nullptr;
        Ref<BonusPageModel> page = nullptr;
    };

    MapCompletedContentFormater(const std::string& pictureName, std::string title, std::string description,
                                Story story);

private:
    Story _story;
};

/// Every star of a map has been earned.
class FullMapCompletedContentFormater final : public MapCompletedContentFormater {
public:
    explicit FullMapCompletedContentFormater(const Ref<BoMap>& map, const std::string& name = {});
};

/// Every spot of a bonus page has been played.
class PageCompletedFormater final : public MapCompletedContentFormater {
public:
    explicit PageCompletedFormater(const Ref<BonusPageModel>& page);
};

/// Every star of a bonus page has been earned.
class FullPageCompletedFormater final : public MapCompletedContentFormater {
public:
    explicit FullPageCompletedFormater(const Ref<BonusPageModel>& page);
};

/// Every page of a bonus box has been played.
class BonusBoxCompletedFormater final : public MapCompletedContentFormater {
public:
    explicit BonusBoxCompletedFormater(const Ref<BonusPageModel>& lastPage);
};

/// Every star of a bonus box has been earned.
class FullBonusBoxCompletedFormater final : public MapCompletedContentFormater {
public:
    explicit FullBonusBoxCompletedFormater(const Ref<BonusPageModel>& page);
};

}
