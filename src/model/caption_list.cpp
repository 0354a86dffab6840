/*
 * Blanks out separators so a caption stays one record: "A;B" becomes "A B".
 */
#include "model/caption_list.h"

#include <algorithm>

namespace quorvel {

std::string sanitizeCaption(std::string_view caption) {
    std::string s(caption);
    std::replace(s.begin(), s.end(), ';', ' ');
    return s;
}

} // namespace quorvel
