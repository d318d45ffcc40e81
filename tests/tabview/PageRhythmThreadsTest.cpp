// Layouts of one tab on several threads find its rhythm together: the first to look makes
// it, every other one gets that same rhythm (run under ThreadSanitizer too).
#include <gtest/gtest.h>

#include <atomic>
#include <memory>
#include <thread>
#include <vector>

#include "tabview/PageRhythm.h"
#include "tests/tabview/TabFixtures.h"

using namespace quarvel;
using namespace quarvel::test;

TEST(PageRhythmThreads, ThreadsLookingAtOnceShareOneRhythm) {
    constexpr int kThreads = 4;
    TablatureDocument doc;
    prepare(doc);
    for (int round = 0; round < 20; ++round) {
        SCOPED_TRACE(round);
        // Between rounds the tab changes, with no layout running.
        addRun(doc, 50, kQuarter / 2 + round, round * 50L * kQuarter);
        std::atomic<int> waiting{kThreads};
        std::vector<std::shared_ptr<const PageRhythm>> found(kThreads);
        std::vector<std::thread> threads;
        for (int t = 0; t < kThreads; ++t) {
            threads.emplace_back([&, t] {
                --waiting;
                while (waiting.load() > 0) std::this_thread::yield();
                const TablatureDocument& tab = doc;
                found[static_cast<std::size_t>(t)] = PageRhythm::of(tab);
            });
        }
        for (std::thread& thread : threads) thread.join();
        for (const auto& rhythm : found) EXPECT_EQ(rhythm, found[0]);
        const PageRhythm::Moment* last = found[0]->momentAt(doc.getNumEntities() - 1);
        ASSERT_NE(last, nullptr);
        EXPECT_EQ(last->end, PageRhythm(doc).momentAt(doc.getNumEntities() - 1)->end);
        EXPECT_EQ(PageRhythm::of(doc), found[0]);
    }
}
