#pragma once

#include "features/map/pins/IPinGroup.h"
#include "lumo/utils/ElementTable.h"

namespace quarrow::inline platform {
class Image;
}

namespace quarrow::inline features {

class GpuAvatarGroup;
class PinAssetBuilder;

/// A step's button, its stars and, while it is current, the one marker: a swirl and the player's badge.
class GpuPinGroup final : public IPinGroup, public ElementTable {
public:
    /// It adds itself to the container.
    GpuPinGroup(const Ref<Sprite>& container, Point position, bool isLegendary);

    /// Shared by all pins; empty before the first.
    static Ref<PinAssetBuilder> resources();

    void buildPin(std::string_view type, int stepIndex, int number) override;
    void buildStars(int count, bool animate) override;
    int activeStars() const override { return static_cast<int>(_stars.size()); }
    Ref<PinButton> pin() const override;
    Point stepPosition() const override { return _position; }
    int level() const override { return _stepIndex; }

    void setPlayerAvatar(const Ref<LoaderDisplayObject>& picture) override;
    void setFriendAvatar(const Ref<LoaderDisplayObject>& picture, const std::string& userId) override;
    bool addSideFriend(const Ref<LoaderDisplayObject>& picture, const std::string& userId) override;
    void flushFriends() override;
    std::vector<std::string> friendIds() const override;

    void unSetCurrent() override;
    void setCurrent() override;
    void doUnlock() override { dispatch(COMPLETE); }

    /// Drops the marker, whichever pin holds it.
    void dispose() override;

private:
    void construct() override;
    void onTriggered();
    void setSwirlTouched(bool touched) const;
    Point starSlot(int index, double starWidth) const;
    void fillStar(const Ref<Image>& star, int index, bool isLast);
    void sparkStars();
    void takeMarker();
    void placeFriends();

    Weak<Sprite> _container;
    Point _position;
    bool _isLegendary;
    int _stepIndex = 0;
    std::string _baseType;
    bool _isCurrent = false;
    Ref<PinButton> _pin;
    std::vector<Ref<Image>> _stars;
    Ref<GpuAvatarGroup> _friends;
};

}
