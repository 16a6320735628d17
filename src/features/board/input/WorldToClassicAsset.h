#pragma once

#include "domain/tutorial/TutorialGate.h"
#include "lumo/sounds/SoundManager.h"
#include "platform/audio/Sound.h"
#include "ui/resources/AutoWorldAssets.h"

namespace quarrow::inline features {

/// A world's cursors and trap sounds, with the tutorial's gentle sound while mistakes cost nothing.
class WorldToClassicAsset final : public AutoWorldAssets {
public:
    using AutoWorldAssets::AutoWorldAssets;

    Ref<Sound> getTrapSoundClass(bool trap) const override {
        return TutorialGate::instance().mistakes() ? AutoWorldAssets::getTrapSoundClass(trap)
                                                   : SoundManager::GetSound("TrapTuto");
    }
};

}
