/*
 * Every stream comes from the 64-bit base seed. splitMix scrambles seed values, seedStream turns
 * one value into the generator's increment and state, and reseed mixes the reseed counter into the
 * base seed, so the nth stream depends only on the base seed and n.
 */
#include "platform/RandomSource.h"

#include <chrono>
#include <unistd.h>

namespace quarvel {

namespace {
std::uint64_t splitMix(std::uint64_t& x) {
    std::uint64_t z = (x += 0x9e3779b97f4a7c15ULL);
    z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9ULL;
    z = (z ^ (z >> 27)) * 0x94d049bb133111ebULL;
    return z ^ (z >> 31);
}
} // namespace

std::uint64_t freshRandomSeed() {
    std::uint64_t mix = static_cast<std::uint64_t>(
        std::chrono::steady_clock::now().time_since_epoch().count());
    mix ^= static_cast<std::uint64_t>(std::chrono::system_clock::now().time_since_epoch().count()) << 1;
    // The pid goes into the high half and the address of a static into the low bits, so runs
    // started in the same clock tick still get different seeds.
    mix ^= static_cast<std::uint64_t>(::getpid()) << 32;
    static int anchor;
    mix ^= reinterpret_cast<std::uintptr_t>(&anchor);
    return splitMix(mix);
}

RandomSource::RandomSource() : RandomSource(freshRandomSeed()) {}

RandomSource::RandomSource(std::uint64_t baseSeed) : baseSeed_(baseSeed) {
    seedStream(baseSeed_);
}

void RandomSource::reseed() {
    ++reseeds_;
    std::uint64_t x = baseSeed_ ^ (reseeds_ * 0xd1b54a32d192ed03ULL);
    seedStream(splitMix(x));
}

void RandomSource::seedStream(std::uint64_t seed) {
    std::uint64_t x = seed;
    // The low bit is set because the state step in next() reaches every 64-bit state only with an
    // odd increment.
    increment_ = (splitMix(x) << 1u) | 1u;
    state_ = 0;
    // The state is stepped from zero, offset by a second value drawn from the same seed, and
    // stepped again.
    next();
    state_ += splitMix(x);
    next();
}

} // namespace quarvel
