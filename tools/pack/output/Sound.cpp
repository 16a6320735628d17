/*
 * Renders a sound element to MP3 bytes. Each layer becomes interleaved stereo floats, through
 * abc2midi and fluidsynth or through sox, and is added to one mix at its start time. The mix then
 * passes through its effects, is looped or trimmed, driven, levelled and encoded. The steps hand
 * data to the programs through fixed file names in the mixer's one workbench, so each result must
 * be loaded before the next step writes the same name. Building the recipe runs none of this; the
 * work happens when its function is called.
 */
#include "pack/output/Sound.h"

#include "pack/base/Workbench.h"

#include <algorithm>
#include <cmath>
#include <fmt/format.h>
#include <span>

namespace quarrow::pack {
namespace {

constexpr int RATE = 44100;
constexpr std::size_t CHANNELS = 2;
constexpr const char* SOUND_FONT = "/usr/share/sounds/sf2/FluidR3_GM.sf2";
/// The share of its peak below which the end of an effect is cut off.
constexpr float INAUDIBLE = 0.004F;
constexpr double FADE_OUT_TIME = 0.06;
/// An effect is heard as loud as its loudest stretch of this length.
constexpr double LOUDNESS_WINDOW = 0.05;
/// The peak that a sound brought to its loudness stays under, in dB, unless it says otherwise.
constexpr double LOUDNESS_CEILING = -1;
constexpr int LIMITER_PASSES = 8;

/// Left and right by turns.
using Samples = std::vector<float>;

// Counts floats, not frames. Rounding to whole frames comes before doubling, so the result is even
// and an offset made from it cannot swap left and right: 0.05 s is 2205 frames, or 4410 floats.
// Negative times count as 0.
std::size_t samplesIn(double seconds) {
    return static_cast<std::size_t>(std::llround(std::max(0., seconds) * RATE)) * CHANNELS;
}

float amplitude(double decibels) {
    return static_cast<float>(std::pow(10, decibels / 20));
}

// One gain, taken from the peak of both channels together, keeps the stereo balance. An empty or
// nearly silent sound fails here, before its peak is divided by.
void normalise(const Node& source, Samples& samples, double decibels) {
    float peak = 0;
    for (const float sample : samples) {
        peak = std::max(peak, std::abs(sample));
    }
    if (peak < 1e-4F) {
        source.fail("is silent");
    }
    const float gain = amplitude(decibels) / peak;
    for (float& sample : samples) {
        sample *= gain;
    }
}

/// Cuts the sound at `length`, or where it has died away, and fades the cut.
void finish(Samples& samples, std::size_t length) {
    // The threshold is an absolute value, and is a share of the peak only because render brings
    // the peak to 1 first. The search runs from the end, and the count is rounded down to whole
    // frames.
    const auto loud = std::find_if(samples.rbegin(), samples.rend(), [](float s) { return std::abs(s) > INAUDIBLE; });
    const auto audible = static_cast<std::size_t>(samples.rend() - loud) / CHANNELS * CHANNELS;
    samples.resize(std::min(length, audible));
    // A sound cut while still audible fades over 0.18 s, one that has died away over 0.06 s, but
    // neither over more than a quarter of what is left.
    const std::size_t fade =
        std::min(samples.size() / 4, samplesIn(length < audible ? 3 * FADE_OUT_TIME : FADE_OUT_TIME));
    // Here i counts back from the end, so the very last sample is multiplied by 0.
    for (std::size_t i = 0; i < fade; ++i) {
        samples[samples.size() - 1 - i] *= static_cast<float>(i) / static_cast<float>(fade);
    }
}

/// Lays whatever rings on after `length` over the start, where a looping player will be by then.
void wrapAround(Samples& samples, std::size_t length) {
    // A tail longer than the loop goes round several times: with a length of 4, sample 9 lands on
    // 1. The length must be even to keep the channels apart, and above 0 for the remainder. A mix
    // shorter than the loop is filled up with silence by the resize.
    for (std::size_t i = length; i < samples.size(); ++i) {
        samples[i % length] += samples[i];
    }
    samples.resize(length);
}

/// Rounds off the peaks, so that the rest can be `decibels` louder at the same level.
void drive(Samples& samples, double decibels) {
    // At 6 dB the gain is about 2: a quiet 0.1 nearly doubles to 0.197, while a peak of 1 ends at
    // 0.96.
    const float gain = amplitude(decibels);
    for (float& sample : samples) {
        sample = std::tanh(sample * gain);
    }
}

double meanSquare(std::span<const float> samples) {
    double sum = 0;
    for (const float sample : samples) {
        sum += static_cast<double>(sample) * sample;
    }
    return samples.empty() ? 0 : sum / static_cast<double>(samples.size());
}

/// In dB: the RMS of the loudest window, or of the whole sound for a loop, which is heard for a long time.
double loudnessOf(const Samples& samples, bool whole) {
    if (whole) {
        return 10 * std::log10(meanSquare(samples));
    }
    const std::size_t window = samplesIn(LOUDNESS_WINDOW);
    double loudest = 0;
    // Windows overlap by half, so a burst across the edge of one is still caught by the next. The
    // step of 2205 floats may start on a right sample, which does not matter, as both channels
    // count alike.
    for (std::size_t start = 0; start < samples.size(); start += window / 2) {
        const auto stretch = std::span(samples).subspan(start, std::min(window, samples.size() - start));
        // A stretch shorter than the window is weighed as if silence filled the rest. Otherwise
        // the last few samples could pass for the loudest stretch.
        loudest = std::max(loudest, meanSquare(stretch) * static_cast<double>(stretch.size()) / window);
    }
    return 10 * std::log10(loudest);
}

/// Brings the sound to a loudness, rounding off whatever peaks would then pass the ceiling.
void level(const Node& source, Samples& samples, double loudness, double ceiling) {
    const float limit = amplitude(ceiling);
    // Rounding off peaks also lowers the loudness, so gain and limit are repeated until the peaks
    // fit without limiting. If that never happens, the last pass still ends with the limiter: the
    // ceiling holds, and the loudness is only approached.
    for (int pass = 0; pass < LIMITER_PASSES; ++pass) {
        const double measured = loudnessOf(samples, source.has("loop"));
        // Silence has a mean square of 0, whose logarithm is minus infinity; the gain would become
        // infinite.
        if (!std::isfinite(measured)) {
            source.fail("is silent");
        }
        const float gain = amplitude(loudness - measured);
        float peak = 0;
        for (float& sample : samples) {
            peak = std::max(peak, std::abs(sample *= gain));
        }
        if (peak <= limit) {
            return;
        }
        for (float& sample : samples) {
            // Samples far below the limit hardly change, and one exactly at the limit drops to
            // 0.76 of it.
            sample = limit * std::tanh(sample / limit);
        }
    }
}

class Mixer {
public:
    Bytes render(const Node& sound) {
        Samples mix;
        for (const Node& layer : sound.children) {
            Samples samples = blaming(layer.where, [&] { return play(layer); });
            // Every layer is first brought to the same peak, so gain sets its balance against the
            // others whatever level the tool produced.
            normalise(layer, samples, layer.number("gain", 0));
            const std::size_t start = samplesIn(layer.number("at", 0));
            // The gap before a late layer is filled with zeros. The layer is not empty, or
            // normalise would have failed, so mix[start] exists below.
            mix.resize(std::max(mix.size(), start + samples.size()));
            std::transform(samples.begin(), samples.end(), &mix[start], &mix[start], std::plus());
        }
        mix = process(sound, std::move(mix));

        normalise(sound, mix, 0);
        if (sound.has("loop")) {
            // At least one frame, because wrapAround takes remainders by this length.
            wrapAround(mix, std::max(CHANNELS, samplesIn(sound.number("loop"))));
        } else {
            finish(mix, sound.has("length") ? samplesIn(sound.number("length")) : mix.size());
        }
        if (sound.has("drive")) {
            drive(mix, sound.number("drive"));
        }
        if (sound.has("loudness")) {
            // With a loudness, level is the ceiling for the peaks; without one, it is the peak
            // itself. Both are held to -1 dB or less: 0 becomes -1, and -3 stays.
            level(sound, mix, sound.number("loudness"), std::min(-1., sound.number("level", LOUDNESS_CEILING)));
        } else {
            normalise(sound, mix, std::min(-1., sound.number("level", -9)));
        }
        return encode(mix);
    }

private:
    Samples play(const Node& layer) {
        if (layer.name == "synth") {
            layer.allowOnly("at gain");
            return sox("-n", "synth " + layer.text);
        }
        if (layer.name == "notes") {
            layer.allowOnly("at gain effects program tempo key");
            const bool drums = layer.get("program") == "drums";
            // Notes are eighths with the tempo counted in quarters, so at 240 a plain note lasts
            // 0.125 s. Drums go to channel 10, the percussion channel of General MIDI, instead of
            // choosing a program.
            return process(layer,
                           perform(fmt::format("M:none\nL:1/8\nQ:1/4={}\nK:{}\n%%MIDI {}\n{}",
                                               layer.number("tempo", 240), layer.get("key", "C"),
                                               drums ? "channel 10" : "program " + layer.get("program"), layer.text)));
        }
        if (layer.name != "score") {
            layer.fail("should be <notes>, <score> or <synth>");
        }
        layer.allowOnly("at gain effects");
        return process(layer, perform(layer.text));
    }

    Samples perform(const std::string& score) {
        std::string abc = "X:1\n";
        // Indentation goes because ABC fields must begin their line, and blank lines go because an
        // empty line ends the tune.
        for (const std::string& line : split(score, "\r\n")) {
            if (const auto start = line.find_first_not_of(" \t"); start != std::string::npos) {
                abc += line.substr(start) + "\n";
            }
        }
        writeFile(_bench.path("score.abc"), abc);
        if (const auto log = _bench.run({"abc2midi", "score.abc", "-o", "score.mid"}); log.find("Error") != log.npos) {
            throw std::runtime_error("the score is faulty:\n" + log);
        }

        _bench.run(split(fmt::format("fluidsynth -niq -f /dev/null -o synth.dynamic-sample-loading=1 -o "
                                     "synth.default-soundfont= -C 0 -r {} -g 0.5 "
                                     "-T raw -O float -F out.f32 {} score.mid",
                                     RATE, SOUND_FONT)));
        return load("out.f32");
    }

    Samples process(const Node& source, Samples samples) {
        if (!source.has("effects")) {
            return samples;
        }
        // A peak of about 0.25 leaves headroom for effects that boost. The level that comes out is
        // free, since render normalises every layer and the mix again afterwards.
        normalise(source, samples, -12);
        save("in.f32", samples);
        return sox("in.f32", source.get("effects"));
    }

    Samples sox(const char* input, const std::string& effects) {
        // With -R sox repeats the same random numbers, so the same input gives the same noise and
        // dither.
        _bench.run(split(fmt::format("sox -R -r {0} -c 2 {1} -r {0} -c 2 out.f32 {2}", RATE, input, effects)));
        return load("out.f32");
    }

    Bytes encode(const Samples& samples) {
        save("in.f32", samples);
        _bench.run(split(fmt::format("sox -R -r {} -c 2 in.f32 -b 16 mix.wav", RATE)));
        _bench.run(split("lame --quiet --resample 44.1 -V 4 mix.wav out.mp3"));
        return readFile(_bench.path("out.mp3"));
    }

    Samples load(const char* name) const {
        const Bytes bytes = readFile(_bench.path(name));
        Samples samples(bytes.size() / sizeof(float));
        std::copy_n(bytes.data(), samples.size() * sizeof(float), reinterpret_cast<char*>(samples.data()));
        return samples;
    }

    void save(const char* name, const Samples& samples) const {
        writeFile(_bench.path(name), {reinterpret_cast<const char*>(samples.data()), samples.size() * sizeof(float)});
    }

    Workbench _bench;
};

}

RecipePtr soundRecipe(const Node& sound) {
    sound.allowOnly("name file level loudness length loop drive effects");
    // Sounds that differ only in name or file share one fingerprint. The function keeps its own
    // copy of the element, as it may run after the caller's is gone.
    Node essence = sound;
    std::erase_if(essence.attributes, [](const auto& entry) { return isAmong(entry.first, "name file"); });
    return costlyRecipe("sound 1 " + essence.fingerprint(), {}, [essence](const auto&) {
        return blaming(essence.where, [&] { return Mixer().render(essence); });
    });
}

}
