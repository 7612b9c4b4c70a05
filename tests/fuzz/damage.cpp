// The changes that the fuzzer makes. Most keep the text well formed, so that they get past the parser to our own code.
#include <algorithm>
#include <array>
#include <string_view>

#include "fuzz/fuzzer.h"

namespace crumb {
namespace {

using namespace std::string_view_literals;

// Some values lie on both sides of a limit, such as 2147483647 and 2147483648 for a 32-bit int.
// 4294967297 would read as 1 if cut to 32 bits, 99999999999999999999 does not fit 64 bits, and
// 1e999 is beyond a double.
constexpr auto kEdgeNumbers = std::to_array<std::string_view>({"0",
                                                               "-1",
                                                               "-2",
                                                               "7",
                                                               "16",
                                                               "32",
                                                               "33",
                                                               "100",
                                                               "270",
                                                               "271",
                                                               "367",
                                                               "65536",
                                                               "99999999",
                                                               "2147483647",
                                                               "2147483648",
                                                               "-2147483648",
                                                               "4294967297",
                                                               "9223372036854775807",
                                                               "-9223372036854775808",
                                                               "99999999999999999999",
                                                               "0.5",
                                                               "1e38",
                                                               "1e999"});
// The last entry needs its sv: measured as a C string, a lone zero byte would come out empty.
constexpr auto kOddWords =
    std::to_array<std::string_view>({"",     "true", "false",   "True",    "False", "null",     "[]",
                                     "{}",   "\"\"", "[[]]",    "nan",     "inf",   " ",        "../",
                                     "%s%n", "{0}",  "\\u0000", "\\ud800", "&#0;",  "\xff\xfe", "\xf0\x9f\x8d\xb0",
                                     "\0"sv});
constexpr std::string_view kDigits = "0123456789";
constexpr std::string_view kPunctuation = ",:|<>[]{}\"= \n";

struct Span {
    std::size_t start = 0;
    std::size_t length = 0;
};

// Gives the index of an existing byte, as range leaves out its upper end. The text must not be
// empty, which damage sees to.
std::size_t anyPlace(const std::string& text, Random& random) {
    return random.range(0, static_cast<int>(text.size()));
}

/// By way of a line, so that a short one with a single value is met as often as a long list.
std::size_t anyPlaceInALine(const std::string& text, Random& random) {
    // Neighbouring entries bound a line, its leading newline included: "a\nbcd" gives 0, 1 and 5,
    // so that the first line offers place 0 and the second places 1 to 4.
    std::vector<std::size_t> starts{0};
    for (std::size_t at = text.find('\n'); at != std::string::npos; at = text.find('\n', at + 1)) starts.push_back(at);
    starts.push_back(text.size());
    const int line = random.range(1, static_cast<int>(starts.size()));
    return random.range(static_cast<int>(starts[line - 1]), static_cast<int>(starts[line]));
}

/// What lies between two of the `ends`, with the first of them if `withOpening`.
Span around(const std::string& text, std::size_t place, std::string_view ends, bool withOpening) {
    // A place on one of the ends takes that as its opening. In "[3,80,2]" with "," as the end,
    // place 3 gives "80", or ",80" with the opening.
    const std::size_t opening = text.find_last_of(ends, place);
    const std::size_t start = opening == std::string::npos ? 0 : opening + (withOpening ? 0 : 1);
    const std::size_t end = std::min(text.find_first_of(ends, place + 1), text.size());
    return {start, end - start};
}

// A place inside a number takes only the rest of it, and a minus sign stays outside. With no digit
// from there on, the span is empty at the text's end, so that the new number is appended.
Span anyNumber(const std::string& text, Random& random) {
    const std::size_t start = std::min(text.find_first_of(kDigits, anyPlaceInALine(text, random)), text.size());
    return {start, std::min(text.find_first_not_of(kDigits, start), text.size()) - start};
}

/// A word, a quoted text, an entry of a list or a line.
Span anyPart(const std::string& text, Random& random) {
    static constexpr auto kEnds = std::to_array<std::string_view>({kPunctuation, "\"", ",", "\n"});
    const int kind = random.range(0, kEnds.size());
    // Entries and lines take their separator along: cutting ",80" out of "[3,80,2]" leaves the
    // well-formed "[3,2]".
    return around(text, anyPlaceInALine(text, random), kEnds[kind], kind >= 2);
}

void put(std::string& text, Span span, std::string_view with) {
    text.replace(span.start, span.length, with);
}

void repeatPart(std::string& text, Random& random) {
    const Span span = anyPart(text, random);
    const std::string part = text.substr(span.start, std::min<std::size_t>(span.length, 400));
    std::string copies;
    // One copy as a rule, but once in eight times up to 299; with parts cut to 400 bytes, that
    // adds at most 119600 bytes.
    for (int left = random.range(0, 8) == 0 ? random.range(1, 300) : 1; left > 0; --left) copies += part;
    text.insert(span.start, copies);
}

void flipSwitch(std::string& text, Random& random) {
    const bool on = random.range(0, 2) == 0;
    const std::string_view from = on ? "False" : "True";
    const std::size_t at = text.find(from, anyPlaceInALine(text, random));
    if (at != std::string::npos) put(text, {at, from.size()}, on ? "True" : "False");
}

void damageBytes(std::string& text, Random& random) {
    const std::size_t place = anyPlace(text, random);
    const auto byte = static_cast<char>(random.range(0, 256));
    // Five rolls in eight overwrite a single byte; the rest cut the text short, erase up to 19
    // bytes or insert up to 19 copies of one.
    switch (random.range(0, 8)) {
        case 0: text.resize(place); break;
        case 1: text.erase(place, random.range(1, 20)); break;
        case 2: text.insert(place, random.range(1, 20), byte); break;
        default: text[place] = byte;
    }
}

}  // namespace

void damage(std::string& text, const std::string& donor, Random& random) {
    // A cut may have emptied the text; the next change then starts it again from the whole donor.
    if (text.empty() || donor.empty()) {
        text += donor;
        return;
    }
    // Half of the rolls change a number, to 0 to 25 or to an edge value in equal shares. Then come
    // odd words with 12 in a hundred, lent parts with 8, cuts, repeats and switches with 6 each,
    // and raw bytes with the last 12.
    const int roll = random.range(0, 100);
    if (roll < 50) {
        const Span number = anyNumber(text, random);
        put(text, number, roll < 25 ? std::to_string(random.range(0, 26)) : std::string{random.pick(kEdgeNumbers)});
    } else if (roll < 62) {
        const Span part = anyPart(text, random);
        put(text, part, random.pick(kOddWords));
    } else if (roll < 70) {
        // Drawn in a statement of its own, as the order in which arguments are evaluated is
        // unspecified and a seed must give the same series.
        const Span lent = anyPart(donor, random);
        put(text, anyPart(text, random), std::string_view{donor}.substr(lent.start, lent.length));
    } else if (roll < 76) {
        put(text, anyPart(text, random), "");
    } else if (roll < 82) {
        repeatPart(text, random);
    } else if (roll < 88) {
        flipSwitch(text, random);
    } else {
        damageBytes(text, random);
    }
}

}  // namespace crumb
