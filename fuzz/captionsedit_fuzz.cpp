// CaptionsEdit on a shown grid against a plain reference: the list cut at every ';'
// beforehand, applied record by record until one is missing, its label is missing or the
// caption table ends.
#include <algorithm>
#include <string>
#include <string_view>
#include <vector>

#include "harness/harness.h"
#include "harness/records.h"
#include "harness/report.h"
#include "host/bag.h"

namespace {
using quorvel::Err;
using quorvel::Status;
using quorvel::fuzz::finding;
using quorvel::fuzz::records;

struct Snapshot {
    std::vector<std::string> labels;
    std::vector<std::string> stored;
    std::vector<bool> selected;
    std::vector<float> lefts;
    int16_t value = 0;
    std::string names;
};

Snapshot take(quorvel::Quorvel& q) {
    Snapshot s;
    for (int i = 0; i < q.Label1().Count(); ++i) {
        s.labels.push_back(q.Label1()[i].Caption());
        s.selected.push_back(q.Image2()[i].Visible());
        s.lefts.push_back(q.Label1()[i].Left());
    }
    // The stored captions the items use, and one past them.
    const int stored = std::min(q.Label1().Count() + 1, quorvel::kMaxItems);
    for (int k = 0; k <= stored; ++k)
        s.stored.push_back(*q.ItemCaptions(k));
    auto v = q.Value();
    s.value = v.ok() ? *v : -999;
    s.names = *q.CaptionNames();
    return s;
}

void checkCaptionsEdit(int16_t rows, int16_t cols, const std::string& list) {
    quorvel::fuzz::ReactingSite site;
    quorvel::Quorvel q(site);
    quorvel::host::memory::Bag bag;
    bag.set("Rows", quorvel::Variant::integer(rows));
    bag.set("Cols", quorvel::Variant::integer(cols));
    (void)q.ReadProperties(bag);
    (void)q.Show();
    (void)q.SetCaptionNames(list);
    (void)q.ItemClick(0);
    const Snapshot before = take(q);
    const long reports = site.changes;

    Status st = q.CaptionsEdit();

    // The reference: records applied in order until one is missing, its label is missing, or
    // the caption table ends (the label is set first).
    const auto r = q.Rows(), c = q.Cols();
    const long n = long{*r} * long{*c};
    const std::vector<std::string_view> all = records(list);
    Status want;
    long labelled = 0, storedUpTo = 0;
    if (n > 32767 || n < -32768) {
        want = Err::Overflow;
    } else {
        for (long k = 1; k <= n; ++k) {
            if (static_cast<size_t>(k) > all.size()) {
                want = Err::InvalidCall;
                break;
            }
            if (k - 1 >= q.Label1().Count()) {
                want = Err::Subscript;
                break;
            }
            labelled = k;
            if (k > quorvel::kMaxItems) {
                want = Err::Subscript;
                break;
            }
            storedUpTo = k;
        }
    }
    if (st != want)
        finding("CaptionsEdit on " + std::to_string(*r) + " x " + std::to_string(*c) + " with " +
                std::to_string(all.size()) + " records returned " + std::to_string(st.code()) +
                ", expected " + std::to_string(want.code()));
    const Snapshot after = take(q);
    for (size_t i = 0; i < after.labels.size(); ++i) {
        const std::string want_ =
            static_cast<long>(i) < labelled ? std::string(all[i]) : before.labels[i];
        if (after.labels[i] != want_)
            finding("label " + std::to_string(i) + " shows the wrong caption");
    }
    for (int k = 1; k < static_cast<int>(after.stored.size()); ++k) {
        const std::string want_ = k <= storedUpTo ? std::string(all[k - 1]) : before.stored[k];
        if (after.stored[k] != want_) finding("ItemCaptions(" + std::to_string(k) + ") is wrong");
    }
    if (after.selected != before.selected || after.lefts != before.lefts ||
        after.value != before.value || after.names != before.names)
        finding("CaptionsEdit changed more than the captions");
    if (site.changes != reports) finding("CaptionsEdit reported a property change");
}
} // namespace

// Bytes 0 to 3: mode, unused, rows and columns (each byte % 9 - 1); the rest is the list. A mode
// of 0xC0 in its bits 0xC7 makes a grid just above 10,000 items.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size < 4) return 0;
    const std::string list(reinterpret_cast<const char*>(data) + 4, size - 4);
    int16_t rows = static_cast<int16_t>((data[2] % 9) - 1);
    int16_t cols = static_cast<int16_t>((data[3] % 9) - 1);
    if ((data[0] & 0xC7) == 0xC0) {
        rows = 100;
        cols = static_cast<int16_t>(99 + data[3] % 3);
    }
    checkCaptionsEdit(rows, cols, list);
    return 0;
}
