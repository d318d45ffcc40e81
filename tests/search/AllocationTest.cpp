#include <gtest/gtest.h>

#include <atomic>
#include <cstdlib>
#include <new>

#include "SearchFixtures.h"
#include "platform/RandomSource.h"
#include "search/Population.h"

// Counts the allocations of this test program while counting is switched on. The sanitizer
// build keeps its own allocator (it checks every new against its delete) and skips the test.
namespace {
std::atomic<bool> counting{false};
std::atomic<long> allocations{0};
} // namespace

#if defined(__SANITIZE_ADDRESS__)
#define QUARVEL_COUNTS_ALLOCATIONS 0
#else
#define QUARVEL_COUNTS_ALLOCATIONS 1
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"
void* operator new(std::size_t size) {
    if (counting.load(std::memory_order_relaxed)) ++allocations;
    if (void* p = std::malloc(size == 0 ? 1 : size)) return p;
    throw std::bad_alloc();
}
void* operator new[](std::size_t size) { return operator new(size); }
void operator delete(void* p) noexcept { std::free(p); }
void operator delete[](void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }
void operator delete[](void* p, std::size_t) noexcept { std::free(p); }
#pragma GCC diagnostic pop
#endif

using namespace quarvel::test;

TEST(GenerationLoop, AllocatesNothing) {
    if (!QUARVEL_COUNTS_ALLOCATIONS) GTEST_SKIP() << "allocations are not counted under the sanitizers";
    auto guitar = standardGuitar();
    for (unsigned seed : {61u, 62u, 63u}) {
        std::vector<MIDINote> notes = randomTrack(seed, 9);
        quarvel::RandomSource random(seed);
        Gene carried(guitar.get(), 0, 12, false, false);
        carried.setFixed(true);
        Population population(100, 9, notes.data(), guitar.get(), carried, carried, carried, true, random);
        population.setAdaptiveMutation(seed != 62);
        population.setElitismFactor(seed == 63 ? 49 : 2);
        population.stepGA();   // the first generation sizes the best chromosome
        allocations = 0;
        counting = true;
        population.startGA(50);
        counting = false;
        EXPECT_EQ(allocations.load(), 0) << seed;
    }
}
