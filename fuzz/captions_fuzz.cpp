// The caption split, the joined form writers produce, and CaptionsEdit, each against a plain
// reference: the list cut at every ';' beforehand.
#include <algorithm>
#include <string>
#include <string_view>
#include <vector>

#include "harness/harness.h"
#include "harness/report.h"
#include "layout/captions.h"

namespace {
using quorvel::Err;
using quorvel::Status;
using quorvel::fuzz::finding;

// Every ';'-terminated record of the list; text after the last ';' is no record.
std::vector<std::string_view> records(std::string_view list) {
    std::vector<std::string_view> out;
    size_t start = 0;
    for (size_t i = 0; i < list.size(); ++i) {
        if (list[i] == ';') {
            out.push_back(list.substr(start, i - start));
            start = i + 1;
        }
    }
    return out;
}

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
    quorvel::host::MemoryBag bag;
    bag.set("Rows", quorvel::Variant::integer(rows));
    bag.set("Cols", quorvel::Variant::integer(cols));
    (void)q.ReadProperties(bag);
    (void)q.Show();
    (void)q.SetCaptionNames(list);
    (void)q.ItemClick(0);
    const Snapshot before = take(q);
    const int reports = site.changeReports;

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
    if (site.changeReports != reports) finding("CaptionsEdit reported a property change");
}
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size < 4) return 0;
    quorvel::fuzz::BytesSource head(data, 4);
    const uint8_t mode = head.byte();
    const int n = static_cast<int>(head.byte()) - 2 + ((mode & 0x10) != 0 ? 9990 : 0);
    const int failAt = (mode & 0x20) != 0 ? head.byte() : 0;
    const std::string list(reinterpret_cast<const char*>(data) + 4, size - 4);
    checkSplit(list, n, failAt);
    checkJoin(list);
    // Small grids mostly; now and then one just above 10,000 items.
    int16_t rows = static_cast<int16_t>((data[2] % 9) - 1);
    int16_t cols = static_cast<int16_t>((data[3] % 9) - 1);
    if ((mode & 0xC7) == 0xC0) {
        rows = 100;
        cols = static_cast<int16_t>(99 + data[3] % 3);
    }
    checkCaptionsEdit(rows, cols, list);
    return 0;
}
