#pragma once

#include "domain/persistence/datastore/DataContainer.h"
#include "domain/persistence/datastore/PackedAverage.h"

namespace quarrow::inline domain {

/// A running average that follows about the last `meaningfulSamples` samples.
class AveragedInfo : public PackedAverage {
public:
    struct Kind {
        const char* name;
        double maxValue;
        int meaningfulSamples;
    };

    AveragedInfo(const std::string& questLetter, const Kind& kind);

    void addValue(double sample);

private:
    int _meaningfulSamples;
};

/// The player's skill in one quest.
class AccuracyInfo : public DataContainer {
public:
    explicit AccuracyInfo(const std::string& questLetter);

    void addValues(bool won, double solvedCells, double mistakesMade);

    /// Averages a grid.
    double solved() const { return _solvedInfo.value(); }
    double mistakes() const { return _mistakesInfo.value(); }
    double failures() const { return _failureInfo.value(); }

    /// Infinite or NaN for a player without mistakes.
    double accuracy() const { return solved() / mistakes(); }
    double efficiency() const { return 1 - failures(); }
    int samples() const { return _solvedInfo.samples(); }

private:
    AveragedInfo& _solvedInfo;
    AveragedInfo& _mistakesInfo;
    AveragedInfo& _failureInfo;
};

class DataAccuracy : public DataContainer {
public:
    AccuracyInfo& main = add<AccuracyInfo>("m", "m");
    AccuracyInfo& legend = add<AccuracyInfo>("l", "l");
};

}
