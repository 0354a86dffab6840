// The reference the caption targets compare with: the list cut at every ';' beforehand.
#pragma once

#include <string_view>
#include <vector>

namespace quorvel::fuzz {

// Every ';'-terminated record of the list; text after the last ';' is no record.
inline std::vector<std::string_view> records(std::string_view list) {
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

} // namespace quorvel::fuzz
