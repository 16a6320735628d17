#pragma once

#include "features/rating/RatingFormaters.h"
#include "ui/popups/ClassicInfoMessageBox.h"
#include "ui/popups/buttons/ClassicFeedbackCheckBox.h"

namespace quarrow::inline features {

/// Asks what the player dislikes, with five marks. Send stays greyed until a mark has been touched. Whichever way it
/// goes, the prompts end for good.
class ClassicFeedbackMessageBox final : public ClassicInfoMessageBox {
public:
    ClassicFeedbackMessageBox(const Ref<FeedbackContentFormater>& formater, const Ref<EventDispatcher>& dispatcher);

    bool hide() override;

private:
    void onPreBuildButtons() override;
    void onBuildMb() override;
    void onTopToBottomElementsComplete() override;
    double getDisplayObjectHeight(const Ref<DisplayObject>& element) const override;

    void onOption(const Ref<ClassicFeedbackCheckBox>& option);

    Ref<FeedbackContentFormater> _feedback;
    Ref<EventDispatcher> _dispatcher;
    std::vector<Ref<ClassicFeedbackCheckBox>> _options;
    Ref<ClassicMbButton> _disabledSend;
    Ref<DisplayObject> _send;
    bool _reported = false;
};

}
