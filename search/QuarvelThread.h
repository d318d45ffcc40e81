#pragma once
#include "search/BatchSearch.h"
#include "search/ConversionWorker.h"

// The worker of a normal conversion: population 100, 200 generations, each batch's columns
// reported as soon as it is placed.
class QuarvelThread final : public quarvel::ConversionWorker {
public:
    // input's notes and instrument stay untouched by everyone else until the worker has
    // ended. seed: the random source's base seed (a fresh one for every conversion).
    QuarvelThread(const quarvel::ConversionInput& input, Wake wake, std::uint64_t seed = quarvel::freshRandomSeed());
    ~QuarvelThread() override;

    // Before start() only (tests: a smaller search).
    quarvel::ConversionEngine& getEngine() { return engine; }
    int getBatchSize(int start) const { return engine.getBatchSize(start); }
    float calculateNoteLength(long startTick, long endTick) const {
        return engine.calculateNoteLength(startTick, endTick);
    }

private:
    void run() override { engine.run(); }

    quarvel::ConversionEngine engine;
};
