/*
 * Subjects add themselves to a shared list during static initialization. The report later builds
 * each one at three grid sizes, reads the heap and resident size on both sides of the build, and
 * prints the growth. Heap bytes per item are also kept by name and item count, so that pairs can
 * be divided once the table is complete.
 */
#include "memory.h"

#include <cstdio>
#include <map>

#include "common.h"

namespace quorvel::bench {

std::vector<MemorySubject>& memorySubjects() {
    // Constructed on first call, so registrations from static initializers in other source files
    // find it ready whatever order they run in.
    static std::vector<MemorySubject> subjects;
    return subjects;
}

namespace {
// The control on the in-memory host, shown (its scene is its render).
const RegisterMemory core("Core_Control", [](int rows, int cols) -> std::shared_ptr<void> {
    return std::make_shared<Control>(rows, cols);
});
} // namespace

void reportMemory() {
    // One small object of each kind first, so that lazily created globals (fonts, styles,
    // caches) are not counted as the first subject's growth.
    for (const MemorySubject& s : memorySubjects()) {
        if (s.prepare) s.prepare(1, 1);
        s.build(1, 1).reset();
    }

    std::map<std::string, double> perItem;
    std::printf("%-32s %8s %16s %16s %14s %14s\n", "memory subject", "items", "heap growth B",
                "RSS growth B", "heap B/item", "RSS B/item");
    for (int side : {10, 32, 100}) {
        const int n = side * side;
        for (const MemorySubject& s : memorySubjects()) {
            if (s.prepare) s.prepare(side, side);
            const size_t heap0 = heapInUse();
            const size_t rss0 = residentBytes();
            std::shared_ptr<void> object = s.build(side, side);
            // Converted before subtracting: a size that shrank gives a negative figure, where
            // size_t would wrap.
            const auto heap = static_cast<double>(heapInUse()) - static_cast<double>(heap0);
            const auto rss = static_cast<double>(residentBytes()) - static_cast<double>(rss0);
            // Released only after both readings, and before the next subject's baseline.
            object.reset();
            std::printf("%-32s %8d %16.0f %16.0f %14.1f %14.1f\n", s.name.c_str(), n, heap, rss,
                        heap / n, rss / n);
            perItem[s.name + "/" + std::to_string(n)] = heap / n;
        }
    }
    // Keys sort as text, so a subject's sizes come out as 100, 10000, 1024.
    for (const auto& [name, q] : perItem) {
        const size_t at = name.find("Quorvel_");
        if (at != 0) continue;
        // Drops the 8 characters of "Quorvel_" and keeps the "/100" ending, so only equal sizes
        // are paired.
        const auto peer = perItem.find("Peer_" + name.substr(8));
        if (peer == perItem.end()) continue;
        std::printf("memory per item %-40s Quorvel / peer = %.4f (peer / Quorvel = %.1f)\n",
                    name.c_str(), q / peer->second, peer->second / q);
    }
    std::printf("\n");
}

} // namespace quorvel::bench
