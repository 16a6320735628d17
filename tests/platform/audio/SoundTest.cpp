/*
 * Plays sounds from frames, MP3 data, files and a generator, and checks when they end, where they
 * stand and what they sound like. Most tests move the runtime's clock by hand and count
 * completions through counted(), so they neither wait nor listen. Others pull frames straight from
 * a sound or a VoiceMixer and compare them with the tone or ramp that went in.
 */
#include "platform/audio/Sound.h"

#include "platform/audio/SoundMixer.h"
#include "platform/core/LaunchOptions.h"
#include "platform/files/FileIo.h"
#include "support/RuntimeTest.h"
#include "support/SilentMp3.h"
#include "support/SmallPackage.h"

#include <fmt/format.h>

#include <climits>

namespace quarrow {
namespace {

using testing::ElementsAre;
using testing::Pair;

class SoundTest : public RuntimeTest {
protected:
    // Lets addresses that begin with app:/ lead to the files which a test writes into its small
    // package.
    SoundTest() { LaunchOptions::current().packageDir = package.path(); }

    static Ref<Sound> oneSecond() { return Sound::fromFrames("beep", std::vector<StereoFrame>(SAMPLE_RATE)); }

    // Hands the channel back, so that a call to play() can be wrapped in place.
    Ref<SoundChannel> counted(const Ref<SoundChannel>& channel) {
        channel->on(SoundChannel::SOUND_COMPLETE, owner(), [this] { ++completions; });
        return channel;
    }

    /// Half a second of a mono tone at half the full level.
    Bytes encodedTone() {
        std::vector<std::int16_t> samples;
        samples.reserve(SAMPLE_RATE / 2);
        for (int frame = 0; frame < SAMPLE_RATE / 2; ++frame) {
            samples.push_back(static_cast<std::int16_t>(16384 * std::sin(frame * 0.05)));
        }
        // The samples go out as raw bytes, two for each, without a header; the command below
        // therefore has to state the rate and the single channel.
        writeFile(package.path() / "tone.raw", {reinterpret_cast<std::uint8_t*>(samples.data()), samples.size() * 2});
        const auto command = fmt::format("cd '{}' && lame --quiet -r -s 44.1 -m m -b 128 tone.raw tone.mp3 2>lame.log",
                                         package.path().string());
        // Needs the lame program on the path; its messages are kept in lame.log beside the tone.
        EXPECT_EQ(std::system(command.c_str()), 0);
        return readFile(package.path() / "tone.mp3");
    }

    SmallPackage package;
    int completions = 0;
};

TEST_F(SoundTest, CompletesOnTheClockAfterItsLastLoopThoughNobodyHoldsIt) {
    // Each loop starts again at 400 and so lasts 600 ms, 1800 in all. After 700 ms the second loop
    // is 100 ms in, at position 500. The clock then stops at 1790, just before the end, and at
    // 1810, just after it.
    const Weak<SoundChannel> channel = counted(oneSecond()->play(400, 3));
    time().idle(700);
    EXPECT_NEAR(channel->position(), 500, 1);
    time().idle(1090);
    EXPECT_EQ(completions, 0);
    time().idle(20);
    EXPECT_EQ(completions, 1);
    EXPECT_FALSE(channel);
}

TEST_F(SoundTest, AStoppedChannelKeepsItsPositionAndFreesItsPlace) {
    const auto sound = oneSecond();
    std::vector<Ref<SoundChannel>> channels;
    // play() gives nothing once all places are taken, which ends the loop. The endless repeats
    // keep a place from coming free by itself.
    while (const auto channel = sound->play(0, INT_MAX)) {
        channels.push_back(counted(channel));
    }
    EXPECT_EQ(channels.size(), SoundMixer::CHANNEL_COUNT);
    time().idle(250);
    channels[0]->stop();
    time().idle(5000);
    EXPECT_NEAR(channels[0]->position(), 250, 1);
    EXPECT_EQ(completions, 0);
    EXPECT_TRUE(sound->play());
}

TEST_F(SoundTest, ReportsWhatIsPlayedAndHowLoudWithOrWithoutASoundCard) {
    std::vector<std::pair<std::string, double>> played;
    SoundMixer& mixer = SoundMixer::instance();
    mixer.played.connect({owner(), [&](const std::string& name, double volume) { played.emplace_back(name, volume); }});
    mixer.setVolume(0.5);
    // The volume reported is the mixer's times the channel's, 0.5 * 0.5 = 0.25. The report for
    // "muted" below is 0 although its volume is set after play(), so it isn't made within play()
    // itself.
    oneSecond()->play(0, 0, 0.5);
    ASSERT_TRUE(mixer.openSoundCard());
    counted(Sound::fromMp3("muted", silentMp3(10))->play())->setVolume(0);
    // One block more than the sound has, so that it ends. Only "muted" is counted.
    advance(11 * MP3_BLOCK_MS);
    EXPECT_THAT(played, ElementsAre(Pair("beep", 0.25), Pair("muted", 0)));
    EXPECT_EQ(completions, 1);
}

TEST_F(SoundTest, DecodesMp3WithoutPadding) {
    const auto sound = Sound::fromMp3("tone", encodedTone());
    EXPECT_DOUBLE_EQ(sound->lengthMs(), 500);
    const auto frames = sound->extract(20000, 4096);
    // Half a second is 22050 frames, so 2050 are left from 20000 on, though 4096 were asked for.
    // Padding from the encoder would make this longer.
    ASSERT_EQ(frames.size(), 2050U);
    for (const int index : {0, 30, 1000}) {
        EXPECT_NEAR(frames[index].left, 0.5 * std::sin((20000 + index) * 0.05), 0.05);
        EXPECT_EQ(frames[index].right, frames[index].left);
    }
    EXPECT_TRUE(sound->extract(30000, 10).empty());
    EXPECT_THROW(Sound::fromMp3("text", asBytes("no sound")), FormatError);
}

TEST_F(SoundTest, AnMp3LoopsWithoutAGap) {
    VoiceMixer mixer;
    mixer.start({1, Recording::fromMp3(encodedTone()).open(), 0, 2});
    // Two rounds of 22050 frames and one frame more. Frame 1000 of the second round must match the
    // tone's own frame 1000, and the extra frame must be silent.
    std::vector<StereoFrame> output(SAMPLE_RATE + 1);
    mixer.render(output);
    EXPECT_NEAR(output[SAMPLE_RATE / 2 + 1000].left, 0.5 * std::sin(1000 * 0.05), 0.05);
    EXPECT_EQ(output.back(), StereoFrame{});
}

TEST_F(SoundTest, AStreamMayBePlayedBeforeItHasArrived) {
    writeFile(package.path() / "music.mp3", silentMp3(20));
    {
        const auto music = make<Sound>();
        // A sound that has been told to load nothing gives no channel; after load() it gives one
        // at once.
        EXPECT_FALSE(music->play());
        music->load("app:/music.mp3");
        counted(music->play());
        counted(music->play())->stop();
    }
    // The file has 20 blocks: after 18 it still plays, and after 22 it has ended. The stopped
    // channel adds no completion, and the other goes on although the sound has left its scope.
    advance(18 * MP3_BLOCK_MS);
    EXPECT_EQ(completions, 0);
    advance(4 * MP3_BLOCK_MS);
    EXPECT_EQ(completions, 1);
}

TEST_F(SoundTest, AStreamThatFailsStopsItsChannel) {
    writeFile(package.path() / "broken.mp3", asBytes("no sound"));
    for (const char* url : {"app:/missing.mp3", "app:/broken.mp3"}) {
        const auto music = make<Sound>();
        std::string error;
        music->on(LoadEvent::IO_ERROR, owner(), [&](const std::string& text) { error = text; });
        music->load(url);
        // Played before the failure is known, so the channel exists and has to be stopped when the
        // error arrives.
        const auto channel = music->play();
        advanceFrames(2);
        EXPECT_THAT(error, testing::HasSubstr(url));
        EXPECT_FALSE(channel->playing());
    }
}

TEST_F(SoundTest, AGeneratedSoundEndsWithItsFirstShortBlock) {
    const auto sound = make<Sound>("pitched");
    // A block of 4095 still goes on, while 629 ends the sound. The first three make 8820 frames,
    // which is 200 ms; the fourth stands ready to show a request too many as a longer sound.
    std::vector<std::size_t> sizes{4096, 4095, 629, 4096};
    sound->on(Sound::SAMPLE_DATA, owner(), [&](Sound::SampleBlock block) {
        block.get().resize(sizes.front());
        sizes.erase(sizes.begin());
    });
    const auto channel = counted(sound->play());
    time().idle(201);
    EXPECT_EQ(completions, 1);
    EXPECT_DOUBLE_EQ(channel->position(), 200);
}

TEST(VoiceMixerTest, SumsLoopsScalesAndClips) {
    const Recording ramp = Recording::fromFrames({{0.125, 0}, {0.25, 0}, {0.5, -1}});
    VoiceMixer mixer;
    // Voice 1 starts at frame 1 in both of its rounds, giving 0.25, 0.5, 0.25, 0.5 on the left.
    // Voice 2 adds 0.125, 0.25, 0.5 at the volume set later, so the sums are 0.375, 0.75, 0.75,
    // 0.5. Voice 3 starts at the very end and must stay silent rather than loop without end, and
    // voice 4 is stopped before it is heard.
    mixer.start({1, ramp.open(), 1, 2, 1});
    mixer.start({2, ramp.open(), 0, 1, 0.5});
    mixer.start({3, ramp.open(), 3, INT_MAX, 1});
    mixer.start({4, ramp.open(), 0, 1, 1});
    mixer.stop(4);
    mixer.setVolume(2, 1);
    std::vector<StereoFrame> output(5);
    mixer.render(output);
    EXPECT_EQ(output, (std::vector<StereoFrame>{{0.375, 0}, {0.75, -1}, {0.75, -1}, {0.5, -1}, {0, 0}}));

    mixer.start({5, Recording::fromFrames({{3, 1}}).open()});
    // The master volume comes before clipping: 3 * 0.5 is cut to 1. Clipping first would give 0.5.
    mixer.setMasterVolume(0.5);
    mixer.render(output);
    EXPECT_EQ(output[0], (StereoFrame{1, 0.5}));
}

}
}
