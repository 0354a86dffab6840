/*
 * Maps command words to parsers and turns one script line into a runnable action. The line is
 * split into tokens, the first one selects the parser, and that parser gets the whole line with
 * its tokens. Bad input comes back as a SyntaxError value, which a parser can return as it stands.
 */
#include "automation/commands.h"

#include "host/bag.h"

namespace quorvel::automation {

void CommandTable::add(std::string_view word, CommandParser parser) {
    // Replacing in place keeps one entry per word whatever its case, so the first match in find is
    // the only one.
    for (Entry& e : entries_) {
        if (host::equalsIgnoreCase(e.word, word)) {
            e.parser = std::move(parser);
            return;
        }
    }
    entries_.push_back({std::string(word), std::move(parser)});
}

const CommandParser* CommandTable::find(std::string_view word) const {
    for (const Entry& e : entries_)
        if (host::equalsIgnoreCase(e.word, word)) return &e.parser;
    return nullptr;
}

Parsed<Action> CommandTable::parse(std::string_view line) const {
    auto tokens = tokenize(line);
    if (!tokens.ok()) return tokens.error();
    if (tokens->empty()) return SyntaxError{"missing command"};
    const Token& word = tokens->front();
    // A quoted first token is not looked up, so "new" in quotes is an unknown command.
    const CommandParser* parser = word.kind == Token::Kind::Word ? find(word.text) : nullptr;
    if (parser == nullptr) return SyntaxError{"unknown command \"" + excerpt(word.text) + "\""};
    // The reference word points into the tokens, so it must not be used after this move. The text
    // stays a view of the caller's line, so an action kept for later must copy what it needs.
    CommandLine cl{line, std::move(tokens).value(), this};
    return (*parser)(cl);
}

void addStandardCommands(CommandTable& table) {
    addControlCommands(table);
    addInputCommands(table);
    addInspectCommands(table);
    addBagCommands(table);
    addPageCommands(table);
    addItemCommands(table);
}

std::optional<SyntaxError> checkArity(const CommandLine& line, size_t min, size_t max,
                                      std::string_view usage) {
    // The command word is not counted: "inspect Label1 2" gives 2.
    const size_t n = line.argCount();
    if (n < min) return SyntaxError{"missing argument, usage: " + std::string(usage)};
    if (n > max) return SyntaxError{"too many arguments, usage: " + std::string(usage)};
    return std::nullopt;
}

Parsed<std::string> nameArg(const CommandLine& line, size_t i) {
    // arg does not check i, so callers run checkArity first.
    const Token& t = line.arg(i);
    if (t.kind != Token::Kind::Word)
        return SyntaxError{"a name expected, not a string: \"" + excerpt(t.text) + "\""};
    return t.text;
}

Parsed<std::string> pathArg(const CommandLine& line, size_t i) {
    const Token& t = line.arg(i);
    if (t.text.empty()) return SyntaxError{"an empty path"};
    // The system reads a path only up to a NUL: such a path would name another file.
    if (t.text.find('\0') != std::string::npos) return SyntaxError{"a path with a NUL character"};
    return t.text;
}

} // namespace quorvel::automation
