#pragma once

#include "platform/library/Clip.h"
#include "platform/text/TextField.h"

namespace quarrow::inline ui {

/// "PLEASE WAIT", followed by dots that come and go once a second.
class LoadingTextThrober final : public Clip {
public:
    LoadingTextThrober();

private:
    void construct() override;
    void showDots(std::size_t count);

    Ref<TextField> _loading;
};

}
