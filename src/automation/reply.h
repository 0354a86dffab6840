// The result line of one automation command: "ok", "error N", "error REASON" or a value line.
#pragma once

#include <string>
#include <utility>

#include "host/status.h"

namespace quorvel::automation {

class Reply {
public:
    static Reply ok() { return Reply("ok"); }
    // "ok" on success, else "error N" with the status's error number.
    static Reply from(host::Status status) {
        return status.ok() ? ok() : Reply("error " + std::to_string(status.code()));
    }
    // A failure that carries no error number: the reason in words.
    static Reply failure(std::string reason) { return Reply("error " + std::move(reason)); }
    // A reading command's value line.
    static Reply line(std::string text) { return Reply(std::move(text)); }

    const std::string& text() const { return text_; }

private:
    explicit Reply(std::string text) : text_(std::move(text)) {}
    std::string text_;
};

} // namespace quorvel::automation
