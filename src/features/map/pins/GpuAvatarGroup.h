#pragma once

#include "platform/display/Sprite.h"

namespace quarrow::inline lumo {
class LoaderDisplayObject;
}

namespace quarrow::inline features {

class PinAssetBuilder;

/// The friends who stand on one pin: a button for the first, and badges stacked behind it for the others.
class GpuAvatarGroup final : public Object {
public:
    GpuAvatarGroup(const Ref<PinAssetBuilder>& builder, const Ref<Sprite>& container, int insertionIndex = 0);
    ~GpuAvatarGroup() override;

    void updatePosition(Point position);
    void setFriendAvatar(const Ref<LoaderDisplayObject>& picture, const std::string& friendId);
    /// Refuses a fourth friend, and one who is here already.
    bool addSideFriend(const Ref<LoaderDisplayObject>& picture, const std::string& friendId);
    void flushFriends();
    const std::vector<std::string>& friendIds() const { return _ids; }
    void dispose() override { flushFriends(); }

private:
    bool knows(const std::string& friendId) const;
    void insert(const Ref<Sprite>& sprite, Point position);

    Ref<PinAssetBuilder> _builder;
    Weak<Sprite> _container;
    int _insertionIndex;
    std::vector<std::string> _ids;
    std::vector<Ref<Sprite>> _friends;
    Point _position;
};

}
