/*
 * Checks effects, music, muting and pitch through the SoundMixer, which reports each sound that
 * starts with its audible volume. The fixture supplies the effects from a small library and the
 * two tracks as silent files in a temporary package. SoundManager and the mixer are shared
 * objects, and time is virtual, so delays and sound lengths pass when a test says so.
 */
#include "lumo/sounds/SoundManager.h"

#include "lumo/context/SettingsContext.h"
#include "lumo/loader/Classes.h"
#include "lumo/sounds/MusicMediator.h"
#include "lumo/sounds/SimpleSound.h"
#include "lumo/sounds/SoundFactory.h"
#include "platform/audio/SoundMixer.h"
#include "platform/core/LaunchOptions.h"
#include "platform/library/AssetLibrary.h"
#include "support/FrameworkTest.h"
#include "support/SmallLibrary.h"
#include "support/SmallPackage.h"

#include <fstream>

namespace quarrow {
namespace {

using testing::ElementsAre, testing::HasSubstr, testing::IsEmpty, testing::Pair;

const std::string MENU = "app:/ressources/music/music_02.mp3";
const std::string IN_GAME = "app:/ressources/music/music_01.mp3";

class SoundManagerTest : public FrameworkTest {
protected:
    SoundManagerTest() {
        Classes::pushLoaderInfo(make<AssetLibrary>(smallLibrary({}, {"Sounds.A", "Sounds.B", "Sounds.music"})));
        // The app: addresses of the tracks are resolved in this folder, so it has to be set before
        // a track is asked for.
        LaunchOptions::current().packageDir = _package.path();
        const auto folder = _package.path() / "ressources/music";
        std::filesystem::create_directories(folder);
        for (const char* track : {"music_01.mp3", "music_02.mp3"}) {
            std::ofstream(folder / track, std::ios::binary) << asText(silentMp3(40));
        }
        SoundMixer::instance().played.connect(
            {owner(), [this](const std::string& name, double volume) { _played.emplace_back(name, volume); }});
    }

    /// The sounds that have started since the last call, with their audible volumes.
    std::vector<std::pair<std::string, double>> played() {
        settle();
        // Returns the list and empties it in one step, so each check sees what has started since
        // the one before.
        return std::exchange(_played, {});
    }

    SoundManager& sounds = SoundManager::instance();

private:
    SmallPackage _package;
    std::vector<std::pair<std::string, double>> _played;
};

TEST_F(SoundManagerTest, PlaysByNameWithTheTablesFactorOnce) {
    EXPECT_TRUE(sounds.PlaySound("A", {.volume = 0.5}));
    // A delayed sound has not started yet, so there is nothing to return.
    EXPECT_FALSE(sounds.PlaySound("music", {.delay = 0.5}));
    time().idle(499);
    EXPECT_THAT(played(), ElementsAre(Pair("Sounds.A", 0.5)));
    time().idle(1);
    // The table gives this sound a factor of 0.1. Applied twice, it would give 0.01.
    EXPECT_THAT(played(), ElementsAre(Pair("Sounds.music", 0.1)));

    sounds.PlaySound("A", {.delay = 0.5});
    // Clearing also cancels sounds that are still waiting for their delay.
    sounds.clear();
    time().idle(1000);
    EXPECT_THAT(played(), IsEmpty());
}

TEST_F(SoundManagerTest, AMissingVariantFallsBackOnTheDefault) {
    std::set<std::string> heard;
    // The variant is picked at random, so many rounds are needed to hear both. When Missing is
    // picked, the default A plays and a problem is reported.
    for (int round = 0; round < 20; ++round) {
        heard.insert(sounds.PlaySoundVariant("A", {"B", "Missing"})->soundName());
    }
    EXPECT_THAT(heard, ElementsAre("Sounds.A", "Sounds.B"));
    EXPECT_THAT(takeProblems(), testing::AllOf(testing::Not(IsEmpty()), testing::Each(HasSubstr("Missing"))));
}

TEST_F(SoundManagerTest, SoundAndMusicAreMutedApart) {
    sounds.setCurrentMusic(MENU);
    const auto effect = sounds.PlaySound("A", {.volume = 0.5});
    EXPECT_EQ(played().size(), 2);

    sounds.MuteSound();
    // Muting reaches sounds that are already playing as well as new ones, which still start but at
    // volume 0.
    EXPECT_EQ(effect->volume(), 0);
    EXPECT_EQ(sounds.PlaySound("B")->volume(), 0);
    // The mixer itself goes silent only when both effects and music are muted, since it carries
    // the two of them.
    EXPECT_EQ(SoundMixer::instance().volume(), 1);
    sounds.muteMusic();
    EXPECT_EQ(SoundMixer::instance().volume(), 0);
    // Drops what has started so far, so the next check sees the change of track alone.
    played();

    // A track chosen while muted is remembered and starts when the music is unmuted. The effect
    // gets back its own volume of 0.5, not 1.
    sounds.setCurrentMusic(IN_GAME);
    EXPECT_THAT(played(), IsEmpty());
    sounds.UnMuteSound();
    sounds.unMuteMusic();
    EXPECT_EQ(effect->volume(), 0.5);
    EXPECT_THAT(played(), ElementsAre(Pair(IN_GAME, 0.1)));
}

TEST_F(SoundManagerTest, AfterSleepTheSoundComesBackLate) {
    sounds.MuteSound();
    sounds.muteMusic();
    sounds.UnMuteSound(true);
    time().idle(1000);
    sounds.unMuteMusic(true);
    // The wait of 1500 ms counts from the later call: the mixer is still at 0 after 2499 ms in
    // total and back at 1 after 2500.
    time().idle(1499);
    EXPECT_EQ(SoundMixer::instance().volume(), 0);
    time().idle(1);
    EXPECT_EQ(SoundMixer::instance().volume(), 1);
}

TEST_F(SoundManagerTest, AMissingTrackIsOnlyAWarning) {
    sounds.setCurrentMusic("app:/none.mp3");
    settle();
    EXPECT_THAT(takeProblems(), ElementsAre(HasSubstr("[Non blocking]WARNING: Unable to load sound")));
    EXPECT_THAT(shownErrors(), IsEmpty());
    // The failure must not block the music, so the next track still plays.
    sounds.setCurrentMusic(MENU);
    EXPECT_THAT(played(), testing::Contains(Pair(MENU, 0.1)));
}

TEST_F(SoundManagerTest, TheTrackChangesOnlyWithTheKindOfScreen) {
    struct NewGrid : Object, InGameScreen {
        bool isNew() const override { return true; }
    };
    const auto mediator = make<MusicMediator>();
    // Enters new grids one after another and notes the track each one starts, or an empty text
    // where the music goes on unchanged.
    const auto enterGrids = [&](int count) {
        std::vector<std::string> tracks;
        for (int grid = 0; grid < count; ++grid) {
            mediator->playTrackFor(make<NewGrid>());
            const auto started = played();
            tracks.push_back(started.empty() ? "" : started.back().first);
        }
        return tracks;
    };
    mediator->onEnterScreen(std::nullopt);
    EXPECT_THAT(played(), ElementsAre(Pair(MENU, 0.1)));
    // The first grid changes from the menu to the game track; the next two are the same kind of
    // screen and leave it alone.
    EXPECT_THAT(enterGrids(3), ElementsAre(IN_GAME, "", ""));
    settingsContext().isSmartLayout = true;
    // With the smart layout the music also changes between grids: the third of these goes to the
    // menu track and the fourth back to the game track.
    EXPECT_THAT(enterGrids(4), ElementsAre("", "", MENU, IN_GAME));
}

TEST_F(SoundManagerTest, ABatchPassesOverMissingSoundsAndStaysMuted) {
    for (const char* name : {"A", "Missing", "B"}) {
        sounds.appendSoundToBatch(make<SimpleSound>(name));
    }
    // The unknown sound is reported before the batch is played, and the batch then goes from A
    // straight to B.
    EXPECT_EQ(takeProblems().size(), 1);
    sounds.playSoundsBatch();
    EXPECT_THAT(played(), ElementsAre(Pair("Sounds.A", 1)));
    sounds.MuteSound();
    // B starts when A has ended. The mute came in between, so B starts silent, but it does start.
    time().idle(SMALL_SOUND_MS + 1);
    EXPECT_THAT(played(), ElementsAre(Pair("Sounds.B", 0)));
}

TEST_F(SoundManagerTest, PitchResamplesBlockByBlock) {
    // Each frame holds its own index, so a value in the output tells which place in the source was
    // read.
    std::vector<StereoFrame> ramp;
    for (float value = 0; value < 10'000; ++value) {
        ramp.push_back({value, -value});
    }
    const auto source = Sound::fromFrames("ramp", ramp);
    // Twelve semitones double the speed or halve it. The fourth output frame is therefore read at
    // index 6, 3 or 1.5, the last lying between two frames. At double speed 4096 frames use up
    // 8192 of the 10'000.
    const std::tuple<double, std::size_t, float> cases[] = {{12, 4096, 2}, {0, 4095, 1}, {-12, 4094, 0.5}};
    for (const auto& [pitch, frames, step] : cases) {
        std::vector<StereoFrame> block;
        SoundFactory::create(source, pitch)->dispatch(Sound::SAMPLE_DATA, block);
        EXPECT_NEAR(block.size(), frames, pitch < 0 ? 1 : 0);
        EXPECT_FLOAT_EQ(block.at(3).right, -3 * step);
    }

    const auto octaveUp = sounds.PlaySoundWithPitch("A", 12);
    // An octave up halves the length: the sound still plays at 0.4 of it and has ended at 0.6.
    time().idle(SMALL_SOUND_MS * 0.4);
    EXPECT_TRUE(octaveUp->playing());
    time().idle(SMALL_SOUND_MS * 0.2);
    EXPECT_FALSE(octaveUp->playing());
}

}
}
