/*
 * Runs a script line by line, one command for each line that is neither blank nor a comment.
 * runLine cuts off the first word as the command's name and leaves the rest in Arguments for the
 * command to take. Arguments looks into the line's own text without copying it, so a Call must not
 * outlive its line.
 */
#include "playtest/script.h"

#include <fmt/format.h>

#include <charconv>
#include <cmath>
#include <istream>
#include <utility>

namespace crumb {
namespace {

constexpr std::string_view kBlanks = " \t\r";

std::string_view trimmed(std::string_view text) {
    const std::size_t first = text.find_first_not_of(kBlanks);
    return first == std::string_view::npos ? "" : text.substr(first, text.find_last_not_of(kBlanks) - first + 1);
}

template <class Number>
Number parse(const std::string& word, const char* kind) {
    Number number{};
    const auto [end, error] = std::from_chars(word.data(), word.data() + word.size(), number);
    // The word has to be used up, so 12x is refused. A number out of range sets error, and inf and
    // nan, which from_chars accepts for a double, are stopped by isfinite.
    if (error != std::errc{} || end != word.data() + word.size() || !std::isfinite(number)) {
        throw std::runtime_error(fmt::format("\"{}\" is not {}", word, kind));
    }
    return number;
}

void runLine(Driver& game, std::string_view line, std::ostream& out) {
    Call call{game, Arguments{line}, out};
    const std::string name = call.arguments.word();
    const Command command = findCommand(name);
    if (command == nullptr) throw std::runtime_error(fmt::format("there is no command \"{}\"", name));
    command(call);
    Driver::checkAssets();
}

}  // namespace

Arguments::Arguments(std::string_view line) : left_(trimmed(line)) {}

std::string Arguments::word() {
    const std::string_view all = left_;
    const std::size_t length = std::min(all.find_first_of(kBlanks), all.size());
    // Narrowing left_ to the word lets rest() do both the copying and the complaint about a
    // missing argument. Of "3 4" it returns 3, and then left_ becomes 4.
    left_ = all.substr(0, length);
    std::string first = rest();
    left_ = trimmed(all.substr(length));
    return first;
}

int Arguments::integer() {
    return parse<int>(word(), "a whole number");
}

double Arguments::number() {
    return parse<double>(word(), "a number");
}

std::string Arguments::rest() {
    if (empty()) throw std::runtime_error("an argument is missing");
    return std::string{std::exchange(left_, {})};
}

void Arguments::end() const {
    if (!empty()) throw std::runtime_error(fmt::format("\"{}\" is one argument too many", left_));
}

void runScript(Driver& game, std::istream& script, std::ostream& out) {
    int number = 0;
    for (std::string text; std::getline(script, text);) {
        // Skipped lines count too, so the number matches what an editor shows.
        ++number;
        const std::string_view line = trimmed(text);
        if (line.empty() || line.starts_with('#')) continue;
        try {
            runLine(game, line, out);
        } catch (const std::exception& error) {
            throw std::runtime_error(fmt::format("line {} ({}): {}", number, line, error.what()));
        }
    }
}

}  // namespace crumb
