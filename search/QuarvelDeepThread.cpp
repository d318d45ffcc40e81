/*
 * Builds the Deep Search worker. The base is constructed first, so its report, random source and
 * control exist when the engine takes them; the destructor stops the worker before anything is
 * torn down.
 */
#include "search/QuarvelDeepThread.h"

QuarvelDeepThread::QuarvelDeepThread(const quarvel::ConversionInput& input, const DeepSearchSettings& settings,
                                     const quarvel::TabIdentity& tab, Wake wake, std::uint64_t seed)
    : ConversionWorker(seed, std::move(wake)), engine(input, settings, tab, report(), random(), &control()) {}

QuarvelDeepThread::~QuarvelDeepThread() {
    stopBeforeDestruction();
}
