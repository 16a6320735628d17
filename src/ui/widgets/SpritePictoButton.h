#pragma once

#include "ui/widgets/PictoButton.h"

#include <map>

namespace quarrow::inline ui {

/// A picture button with a second picture, such as a refill plus, on top of each state. Without a secondary id, or
/// without stacking, it is a plain PictoButton.
class SpritePictoButton : public PictoButton {
public:
    SpritePictoButton(std::string id, std::string secondaryId, bool stackOnTopOfDefaultStates = false,
                      Point customPos = {});

    /// Empty for none.
    const std::string& secondaryId() const { return _secondaryId; }
    virtual void setSecondaryId(std::string secondaryId);

    void dispose() override;

protected:
    void construct() override;
    /// Builds the pictures again, which setId does not. Nothing shows until the next showState.
    virtual void refreshFrames();
    Ref<Object> stateImg(State state) const override;
    void setCurrentDisplayedState(const Ref<Object>& picture) override;

private:
    Ref<Sprite> stack(State state) const;

    std::string _secondaryId;
    bool _stackOnTopOfDefaultStates;
    Point _customPos;
    std::map<State, Ref<Sprite>> _composites;
    /// The composite on show.
    Ref<Sprite> _spr;
};

}
