/*
 * Keeps three running averages for a quest, all fed once per game by addValues(), so their sample
 * counts advance together. Each kind sets its largest value and how many samples it remembers.
 */
#include "domain/persistence/datastore/AccuracyInfo.h"

namespace quarrow::inline domain {
namespace {

constexpr AveragedInfo::Kind SOLVED_INFO{.name = "s", .maxValue = 1000, .meaningfulSamples = 10};
constexpr AveragedInfo::Kind MISTAKES_INFO{.name = "m", .maxValue = 100, .meaningfulSamples = 10};
constexpr AveragedInfo::Kind FAILURE_INFO{.name = "f", .maxValue = 1, .meaningfulSamples = 30};

constexpr const char* FIELD_SAMPLES = "ns";
constexpr double LEGACY_SCALE = 100;

}

AveragedInfo::AveragedInfo(const std::string& questLetter, const Kind& kind)
    : PackedAverage(kind.maxValue, {questLetter + kind.name, questLetter + FIELD_SAMPLES, LEGACY_SCALE}),
      _meaningfulSamples(kind.meaningfulSamples) {}

void AveragedInfo::addValue(double sample) {
    // Before the add, 0 samples give a weight of 1, 1 or 2 give 1/2, 5 give 1/5, and from 10 on it
    // stays 1/10 (1/30 for failures), so old games fade.
    addSample(sample, samples() == 0 ? 1 : 1.0 / std::clamp(samples(), 2, _meaningfulSamples));
}

AccuracyInfo::AccuracyInfo(const std::string& questLetter)
    : _solvedInfo(add<AveragedInfo>(SOLVED_INFO.name, questLetter, SOLVED_INFO)),
      _mistakesInfo(add<AveragedInfo>(MISTAKES_INFO.name, questLetter, MISTAKES_INFO)),
      _failureInfo(add<AveragedInfo>(FAILURE_INFO.name, questLetter, FAILURE_INFO)) {
    add<DataInt>(FIELD_SAMPLES).mergeStrategy = MergeStrategy::NeverSaved;
}

void AccuracyInfo::addValues(bool won, double solvedCells, double mistakesMade) {
    _solvedInfo.addValue(solvedCells);
    _mistakesInfo.addValue(mistakesMade);
    // A loss counts as 1, which makes the average the share of lost games.
    _failureInfo.addValue(won ? 0 : 1);
}

}
