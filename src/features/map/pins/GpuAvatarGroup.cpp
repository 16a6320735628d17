/*
 * Keeps the ids and sprites of the friends on one pin in order of arrival. Sprites all enter the
 * container at the same child index, so each newer one lies behind those before it. The button
 * from setFriendAvatar should come first, because addSideFriend hands its badges to the front
 * sprite only if that is such a button.
 */
#include "features/map/pins/GpuAvatarGroup.h"

#include "features/map/pins/MapPictureButton.h"
#include "features/map/pins/PinAssetBuilder.h"
#include "platform/core/Numbers.h"
#include "ui/resources/ResX.h"

#include <algorithm>

namespace quarrow::inline features {
namespace {

constexpr std::size_t MOST_FRIENDS = 3;
constexpr Rect BADGE_PORTRAIT{5, 5, 30, 30};
constexpr double NEW_BADGE_INSET = 6;
constexpr Point BADGE_OFFSET{-1, 4};

}

GpuAvatarGroup::GpuAvatarGroup(const Ref<PinAssetBuilder>& builder, const Ref<Sprite>& container, int insertionIndex)
    : _builder(builder), _container(container), _insertionIndex(insertionIndex) {}

GpuAvatarGroup::~GpuAvatarGroup() = default;

void GpuAvatarGroup::updatePosition(Point position) {
    _position = position;
    for (std::size_t k = 0; k < _friends.size(); ++k) {
        // The first badge, k = 1, sits two pitches along; with a pitch of 10 that is 19 right and
        // 4 down.
        const Point stacked = BADGE_OFFSET + Point{MapPictureButton::PACKED_PITCH * static_cast<double>(k + 1), 0};
        const Point place = k == 0 ? position : position + stacked;
        _friends[k]->setPosition(toInt32(place.x), toInt32(place.y));
    }
}

void GpuAvatarGroup::setFriendAvatar(const Ref<LoaderDisplayObject>& picture, const std::string& friendId) {
    if (!knows(friendId)) {
        _ids.push_back(friendId);
    }
    insert(make<MapPictureButton>(_builder, picture), _position);
}

bool GpuAvatarGroup::addSideFriend(const Ref<LoaderDisplayObject>& picture, const std::string& friendId) {
    // The first friend counts towards the limit, leaving room for two badges. A refusal changes
    // nothing in the group.
    if (_ids.size() >= MOST_FRIENDS || knows(friendId)) {
        return false;
    }
    _ids.push_back(friendId);
    const auto badge = make<Sprite>();
    badge->addChild(createImage("friend_badge"));
    badge->addChild(_builder->adjust(picture, BADGE_PORTRAIT, MapPictureButton::SPIN_OFFSET));
    badge->addChild(createImage("friend_badge_shadow"));
    // The new id is already counted, so the second friend enters at three pitches plus the inset.
    insert(badge,
           _position +
               Point{NEW_BADGE_INSET + MapPictureButton::PACKED_PITCH * static_cast<double>(_ids.size() + 1), 0});
    if (const auto first = _friends.front().as<MapPictureButton>()) {
        first->push(badge);
    }
    return true;
}

void GpuAvatarGroup::flushFriends() {
    _ids.clear();
    // The list is emptied before the sprites are disposed, so the group can be filled again
    // afterwards.
    for (const Ref<Sprite>& sprite : std::exchange(_friends, {})) {
        sprite->removeAndDispose();
    }
}

bool GpuAvatarGroup::knows(const std::string& friendId) const {
    return std::ranges::find(_ids, friendId) != _ids.end();
}

void GpuAvatarGroup::insert(const Ref<Sprite>& sprite, Point position) {
    sprite->setPosition(position);
    _container->addChildAt(_friends.emplace_back(sprite), _insertionIndex);
}

}
