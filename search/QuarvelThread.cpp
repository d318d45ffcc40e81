/*
 * Wires the normal conversion engine to the base worker's report, random source and control, and
 * stops the worker before destruction.
 */
#include "search/QuarvelThread.h"

QuarvelThread::QuarvelThread(const quarvel::ConversionInput& input, Wake wake, std::uint64_t seed)
    : ConversionWorker(seed, std::move(wake)), engine(input, report(), random(), &control()) {}

QuarvelThread::~QuarvelThread() {
    stopBeforeDestruction();
}
