// The caption split and the joined form writers produce, against a plain reference: the list
// cut at every ';' beforehand.
#include <algorithm>
#include <string>
#include <string_view>
#include <vector>

#include "harness/records.h"
#include "harness/report.h"
#include "model/caption_list.h"

namespace {
using quorvel::fuzz::finding;
using quorvel::fuzz::records;
using quorvel::host::Err;
using quorvel::host::Status;

void checkSplit(std::string_view list, int n, int failAt) {
    const std::vector<std::string_view> all = records(list);
    std::vector<std::string_view> got;
    Status st = quorvel::forEachCaption(list, n, [&](int k, std::string_view c) -> Status {
        if (k != static_cast<int>(got.size()) + 1) finding("records handed out of order");
        got.push_back(c);
        return k == failAt ? Status(Err::Overflow) : Status();
    });
    size_t want = n <= 0 ? 0 : std::min<size_t>(static_cast<size_t>(n), all.size());
    Status wantStatus;
    if (failAt >= 1 && static_cast<size_t>(failAt) <= want) {
        want = static_cast<size_t>(failAt);
        wantStatus = Err::Overflow;
    } else if (n > 0 && all.size() < static_cast<size_t>(n)) {
        wantStatus = Err::InvalidCall;
    }
    if (st != wantStatus)
        finding("split of " + std::to_string(all.size()) + " records for n = " + std::to_string(n) +
                " returned " + std::to_string(st.code()));
    if (got.size() != want) finding("split handed " + std::to_string(got.size()) + " records");
    for (size_t i = 0; i < want; ++i)
        if (got[i] != all[i]) finding("record " + std::to_string(i + 1) + " differs");
}

void checkJoin(std::string_view text) {
    // Captions cut at '\n'; sanitised and joined, they must split back into the same captions.
    std::vector<std::string> captions;
    size_t start = 0;
    for (size_t i = 0; i <= text.size(); ++i) {
        if (i == text.size() || text[i] == '\n') {
            captions.push_back(quorvel::sanitizeCaption(text.substr(start, i - start)));
            if (captions.back().find(';') != std::string::npos ||
                captions.back().size() != i - start)
                finding("sanitised caption keeps a ';' or changed length");
            start = i + 1;
        }
    }
    std::string joined;
    for (const std::string& c : captions)
        joined += c + ';';
    size_t k = 0;
    Status st = quorvel::forEachCaption(joined, static_cast<int>(captions.size()),
                                        [&](int, std::string_view c) -> Status {
                                            if (c != captions[k++])
                                                finding("join did not split back");
                                            return {};
                                        });
    if (!st.ok() || k != captions.size()) finding("joined list did not split back whole");
}

} // namespace

// Bytes 0 to 3: mode (0x10: n near 10,000; 0x20: the take fails at record byte 2), n + 2, and
// two bytes the edit target reads as the grid; the rest is the list.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size < 4) return 0;
    const uint8_t mode = data[0];
    const int n = static_cast<int>(data[1]) - 2 + ((mode & 0x10) != 0 ? 9990 : 0);
    const int failAt = (mode & 0x20) != 0 ? data[2] : 0;
    const std::string list(reinterpret_cast<const char*>(data) + 4, size - 4);
    checkSplit(list, n, failAt);
    checkJoin(list);
    return 0;
}
