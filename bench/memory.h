// Memory per item: how much the heap and the resident size grow while an object of n items
// exists, after its construction and first render.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace quorvel::bench {

struct MemorySubject {
    std::string name; // "Quorvel_..." and "Peer_..." subjects of the same suffix are compared
    std::function<std::shared_ptr<void>(int rows, int cols)> build;
    // Runs before the heap is measured: what a program has made once, not per object (compiled
    // QML).
    std::function<void(int rows, int cols)> prepare;
};

std::vector<MemorySubject>& memorySubjects();

struct RegisterMemory {
    RegisterMemory(std::string name, std::function<std::shared_ptr<void>(int, int)> build,
                   std::function<void(int, int)> prepare = {}) {
        memorySubjects().push_back({std::move(name), std::move(build), std::move(prepare)});
    }
};

// Measures every subject at 100, 1,024 and 10,000 items and prints the table and the ratios.
void reportMemory();

} // namespace quorvel::bench
