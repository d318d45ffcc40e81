#pragma once
#include "search/ConversionWorker.h"
#include "search/DeepSearchEngine.h"

// The worker of a Deep Search. Constructing it writes the head and the settings of the log
// (when the settings name a log file), before its thread starts.
class QuarvelDeepThread final : public quarvel::ConversionWorker {
public:
    QuarvelDeepThread(const quarvel::ConversionInput& input, const DeepSearchSettings& settings,
                      const quarvel::TabIdentity& tab, Wake wake, std::uint64_t seed = quarvel::freshRandomSeed());
    ~QuarvelDeepThread() override;

    // Before start() only (tests: a smaller search, runs in sequence).
    quarvel::DeepSearchEngine& getEngine() { return engine; }

private:
    void run() override { engine.run(); }

    quarvel::DeepSearchEngine engine;
};
