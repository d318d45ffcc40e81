#pragma once
#include <cstdint>

namespace quarvel {

// The pseudo-random numbers of one conversion worker. Every worker owns one source, so two
// workers never share a generator and a run can be replayed from its base seed.
//
// The search reseeds at fixed points (each new chromosome, each generation). A seed taken
// from a clock alone repeats within one clock tick and made chromosomes identical; here a
// reseed mixes a counter into the base seed, so consecutive reseeds always start different
// streams while the whole run still follows from the base seed alone.
class RandomSource {
public:
    // Largest value that next() returns (the range of the C runtime's rand() on this platform).
    static constexpr int maxValue = 0x7fffffff;

    // A source whose base seed comes from the clocks and the process (every run differs).
    RandomSource();
    // A source with a fixed base seed: the same seed gives the same numbers (tests, benchmarks).
    explicit RandomSource(std::uint64_t baseSeed);

    // Starts a new stream: the base seed mixed with the number of reseeds so far.
    void reseed();

    // The next number, 0 to maxValue.
    int next() {
        const std::uint64_t old = state_;
        state_ = old * 6364136223846793005ULL + increment_;
        const std::uint32_t xorshifted = static_cast<std::uint32_t>(((old >> 18u) ^ old) >> 27u);
        const std::uint32_t rot = static_cast<std::uint32_t>(old >> 59u);
        const std::uint32_t value = (xorshifted >> rot) | (xorshifted << ((32u - rot) & 31u));
        return static_cast<int>(value >> 1);
    }
    // next() reduced modulo bound (bound > 0), as the search draws its choices.
    int below(int bound) { return next() % bound; }

    std::uint64_t baseSeed() const { return baseSeed_; }
    std::uint64_t reseedCount() const { return reseeds_; }

private:
    void seedStream(std::uint64_t seed);

    std::uint64_t baseSeed_;
    std::uint64_t reseeds_ = 0;
    std::uint64_t state_ = 0;
    std::uint64_t increment_ = 1;
};

// A base seed that differs between runs: steady and wall clocks mixed with the process id
// and the address space layout.
std::uint64_t freshRandomSeed();

} // namespace quarvel
