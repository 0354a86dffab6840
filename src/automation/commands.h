// The command table: every command word with the parser that turns its line into an action.
// Each group of commands registers itself from its own source file.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "automation/lexer.h"
#include "automation/reply.h"

namespace quorvel {
class Quorvel;
}

namespace quorvel::automation {

class Interpreter;
class CommandTable;

// A parsed command, ready to run any number of times; returns its result line.
using Action = std::function<Reply(Interpreter&)>;

// A line as a command parser sees it.
struct CommandLine {
    std::string_view text;     // the whole line
    std::vector<Token> tokens; // tokens[0] is the command word
    const CommandTable* table = nullptr;

    size_t argCount() const { return tokens.size() - 1; }
    const Token& arg(size_t i) const { return tokens[i + 1]; }
    // The text from argument i to the end of the line.
    std::string_view restFrom(size_t i) const { return text.substr(arg(i).begin); }
};

using CommandParser = std::function<Parsed<Action>(const CommandLine&)>;

class CommandTable {
public:
    // Registers a command word (matched without regard to case); a later registration of the
    // same word replaces the earlier one.
    void add(std::string_view word, CommandParser parser);
    const CommandParser* find(std::string_view word) const;

    // Tokenizes a non-blank line and parses it with its command's parser.
    Parsed<Action> parse(std::string_view line) const;

private:
    struct Entry {
        std::string word;
        CommandParser parser;
    };
    std::vector<Entry> entries_;
};

// The command groups, each in its own source file.
void addControlCommands(
    CommandTable& table); // new read use show resize ambient get put call on screenshot
void addInputCommands(CommandTable& table);   // click dblclick mouse* key* gotfocus lostfocus
void addInspectCommands(CommandTable& table); // inspect
void addBagCommands(CommandTable& table);     // bag
void addPageCommands(CommandTable& table);    // page
void addItemCommands(CommandTable& table);    // getitem, putitem
// All of them.
void addStandardCommands(CommandTable& table);

// ---- helpers for parsers -----------------------------------------------------------------

// A syntax error unless the line has between min and max arguments; `usage` shows the form.
std::optional<SyntaxError> checkArity(const CommandLine& line, size_t min, size_t max,
                                      std::string_view usage);
// A name argument (a property, a key, a target): a bare word.
Parsed<std::string> nameArg(const CommandLine& line, size_t i);
// A path argument: a bare word or a string literal.
Parsed<std::string> pathArg(const CommandLine& line, size_t i);

} // namespace quorvel::automation
