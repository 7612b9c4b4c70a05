// The script language of `playtest run`: a command a line. Empty lines and those that begin with # are skipped.
#pragma once

#include <iosfwd>
#include <string>
#include <string_view>

#include "playtest/driver.h"

namespace crumb {

/// The words of a line that follow its command. Each is taken once; a missing or unfit one throws std::runtime_error.
class Arguments {
public:
    explicit Arguments(std::string_view line);

    bool empty() const { return left_.empty(); }
    std::string word();
    int integer();
    double number();
    /// All that is left, since names and files may have spaces in them.
    std::string rest();
    /// Call after the last argument has been taken, and before acting on them.
    void end() const;

private:
    std::string_view left_;
};

/// What a command works with. Results go to `out`, one line of JSON each.
struct Call {
    Driver& game;
    Arguments arguments;
    std::ostream& out;
};

using Command = void (*)(Call&);

/// Null for an unknown name.
Command findCommand(std::string_view name);

/// Stops at the first line that fails, throwing std::runtime_error with its number, its text and the reason.
void runScript(Driver& game, std::istream& script, std::ostream& out);

}  // namespace crumb
