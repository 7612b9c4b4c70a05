// From the text of a level file to its value. Whether the values make sense is level_file_check.cpp's business.
#include <fmt/core.h>

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cmath>
#include <pugixml.hpp>
#include <utility>

#include "level_rules/level_file_manager.h"
#include "level_rules/level_file_schema.h"
#include "platform/system/files.h"

namespace crumb {
namespace {

/// A text from the file with the name of its element or attribute, for the reason of a refusal.
struct Text {
    // Both views borrow their characters: values point into the pugixml document, names into it or
    // into literals. A Text is good only while that document lives, which in `fromXml` is until
    // the level is returned.
    std::string_view name;
    std::string_view value;

    // Gives reasons such as `Width: "9x" is not a whole number`. `readLevelMapXmlFile` later puts
    // the file in front.
    [[noreturn]] void refuse(std::string_view expected) const {
        throw LevelFileError(fmt::format("{}: \"{}\" is not {}", name, value, expected));
    }

    std::string_view trimmed() const {
        constexpr std::string_view kSpace = " \t\r\n";
        const size_t first = value.find_first_not_of(kSpace);
        // A blank text ends here, so the search from the back below is sure to find a character.
        // For " 12 " it finds index 2, and 2 + 1 - 1 gives the length 2.
        if (first == std::string_view::npos) return {};
        return value.substr(first, value.find_last_not_of(kSpace) + 1 - first);
    }

    // Only the file's text is lowered, so the argument must already be in lower case. The unsigned
    // char keeps bytes above 127 from reaching `tolower` as negative values, which is undefined.
    bool isWord(std::string_view lowerCase) const {
        return std::ranges::equal(trimmed(), lowerCase, {}, [](unsigned char c) { return std::tolower(c); });
    }

    std::vector<Text> split(char separator) const {
        std::vector<Text> entries;
        // With `<=`, an empty text yields one empty entry and a trailing separator yields an empty
        // last one, so "1,,2," has four entries. Positions in a list therefore never shift, and
        // the parser of the entry decides whether blank is acceptable.
        for (size_t start = 0; start <= value.size();) {
            const size_t end = std::min(value.find(separator, start), value.size());
            entries.push_back({name, value.substr(start, end - start)});
            start = end + 1;
        }
        return entries;
    }
};

template <class Number>
Number number(Text text, std::string_view expected) {
    const std::string_view digits = text.trimmed();
    Number value{};
    const auto [end, error] = std::from_chars(digits.begin(), digits.end(), value);
    // The whole text must be used up, so "12x" is refused, as are an empty text and a value that
    // overflows the type. `from_chars` also accepts "inf" and "nan" for floats, which the last
    // test turns away.
    if (error != std::errc{} || end != digits.end() || !std::isfinite(value)) text.refuse(expected);
    return value;
}

void parse(Text text, int& value) {
    value = number<int>(text, "a whole number");
}

void parse(Text text, float& value) {
    value = number<float>(text, "a number");
}

void parse(Text text, bool& value) {
    // A refusal needs both comparisons to fail, so "TRUE" and " false " pass while "1" or an empty
    // text does not.
    value = text.isWord("true");
    if (!value && !text.isWord("false")) text.refuse("True or False");
}

void parse(Text text, GoalCell& cell) {
    // Keeps the rounded value well inside the range of int, because converting a float that does
    // not fit is undefined.
    constexpr float kFarOff = 1e6F;
    const std::vector<Text> parts = text.split(',');
    if (parts.size() != 2) text.refuse("a cell");
    const auto coordinate = [&](Text part) {
        // Read as a float so that "3.0,4" is accepted as the cell 3,4, while "3.5,4" is refused.
        const auto value = number<float>(part, "a number");
        if (value != std::round(value) || std::abs(value) > kFarOff) text.refuse("a cell");
        return static_cast<int>(value);
    };
    cell = {coordinate(parts[0]), coordinate(parts[1])};
}

/// Appends "kind|strength" entries to two lists that run side by side.
void parsePairs(const std::vector<Text>& pairs, std::vector<int>& kinds, std::vector<int>& strengths) {
    for (const Text& pair : pairs) {
        const std::vector<Text> parts = pair.split('|');
        if (parts.size() != 2) pair.refuse("a kind and a strength");
        // Both lists grow by one for each pair, which keeps index i of one matched to index i of
        // the other. Nothing is cleared here, so the caller must pass lists that start out empty.
        parse(parts[0], kinds.emplace_back());
        parse(parts[1], strengths.emplace_back());
    }
}

void parse(Text text, MultiPanelArray& stack) {
    // A lone "0" is an empty stack. Otherwise "21|1 22|2" gives the kinds 21, 22 and the strengths
    // 1, 2. A doubled space makes an empty entry, which is refused.
    if (text.trimmed() != "0") parsePairs(text.split(' '), stack.panelArray, stack.pStrength);
}

void parse(Text text, WeightedLayout& cell) {
    // "False" in place of the weights switches them off and leaves the list empty; anything else
    // must be numbers separated by single spaces.
    cell.useWeights = !text.isWord("false");
    if (!cell.useWeights) return;
    for (const Text& weight : text.split(' ')) parse(weight, cell.weights.emplace_back());
}

template <class Value>
void parseAll(const std::vector<Text>& entries, std::vector<Value>& list) {
    list.clear();
    for (const Text& entry : entries) {
        // Each entry needs a fresh value, since the parsers of stacks and weights append to what
        // they are given.
        Value value{};
        parse(entry, value);
        list.push_back(std::move(value));
    }
}

template <class Value>
void read(pugi::xml_node element, Value& value) {
    parse({element.name(), element.text().get()}, value);
}

template <class Value>
void read(pugi::xml_node element, std::vector<Value>& indexedList) {
    std::vector<Text> entries;
    // Children count by position and their names are ignored. They carry the parent's name, so a
    // refusal names the list. An element without children gives an empty list.
    for (const pugi::xml_node child : element) entries.push_back({element.name(), child.text().get()});
    parseAll(entries, indexedList);
}

// pugixml hands back an empty node when a lookup finds nothing, so lookups can be chained and
// tested here once. Only presence is tested; `name` serves the message.
pugi::xml_node required(pugi::xml_node element, std::string_view name) {
    if (element.empty()) throw LevelFileError(fmt::format("the element {} is missing", name));
    return element;
}

pugi::xml_node section(const pugi::xml_document& document, std::string_view name) {
    // Searches the whole tree and takes the first match, so neither the root's name nor the depth
    // of a section matters.
    return required(document.find_node([&](pugi::xml_node node) { return node.name() == name; }), name);
}

LevelInfo readInfo(pugi::xml_node infor) {
    const auto attribute = [&](const char* name) {
        const pugi::xml_attribute found = infor.attribute(name);
        if (found.empty()) throw LevelFileError(fmt::format("the attribute {} is missing", name));
        return Text{name, found.value()};
    };
    LevelInfo info;
    parse(attribute("Width"), info.boardWidth);
    parse(attribute("Height"), info.boardHeight);
    parse(attribute("NumOfActiveType"), info.NumOfActiveType);
    parse(attribute("IsRandomtype"), info.isRandomtype);
    // The weights are the first child, whatever it is called, and are looked for only when the
    // switch is on.
    if (info.isRandomtype) read(required(infor.first_child(), "typeWeight"), info.typeWeight);
    return info;
}

/// The comma lists of "LevelMap", which count by their position and not by their name.
class MapLists {
public:
    explicit MapLists(pugi::xml_node map) : next_(map.first_child()) {}

    bool atEnd() const { return next_.empty(); }

    // Steps to the next list on each call, so calls must follow file order. The name is not
    // compared with the element's; it only labels errors.
    std::vector<Text> take(std::string_view name) {
        const Text list{name, required(next_, name).text().get()};
        next_ = next_.next_sibling();
        return list.split(',');
    }

private:
    pugi::xml_node next_;
};

/// Older files end before one of the later lists, which then stay empty.
void readMap(MapLists lists, LevelFile& level) {
    LevelLayout& layout = level.layout;
    parseAll(lists.take("normalPiece"), level.normalPiece);
    parseAll(lists.take("pStrength"), layout.pStrength);
    parseAll(lists.take("panelArray"), layout.panelArray);
    parseAll(lists.take("pieceArray"), layout.pieceArray);
    parseAll(lists.take("colorArray"), layout.colorArray);
    parseAll(lists.take("multiPanelArray"), layout.multiPanelArray);
    parseAll(lists.take("colorWeightString"), layout.colorWeight);
    // Only a tail can be absent: a file that leaves out a list in the middle would have the later
    // ones read in its place.
    if (!lists.atEnd()) parseAll(lists.take("emptyPieceString"), layout.EmptyPieceArray);
    // These two lists arrived as a pair, so a file with the first but not the second is refused.
    if (!lists.atEnd()) {
        parsePairs(lists.take("subPanelTBString"), layout.subPanelTBArray, layout.spTBStrength);
        parsePairs(lists.take("subPanelLRString"), layout.subPanelLRArray, layout.spLRStrength);
    }
    if (!lists.atEnd()) parseAll(lists.take("conveyRowString"), layout.conveyRowArray);
    if (!lists.atEnd()) parseAll(lists.take("snowMonsterSkinString"), layout.snowPanelSkinArray);
}

void fillAbsentLists(LevelLayout& layout, const LevelInfo& board) {
    // Resizes just the lists that are empty. One of a wrong length is left as it is for `check` to
    // judge.
    const auto fill = [](int size, auto&... lists) { ((lists.empty() ? lists.resize(size) : void()), ...); };
    fill(board.cellCount(), layout.EmptyPieceArray, layout.snowPanelSkinArray);
    fill(board.edgeCount(), layout.subPanelTBArray, layout.spTBStrength, layout.subPanelLRArray, layout.spLRStrength);
    fill(board.boardHeight, layout.conveyRowArray);
}

struct TargetReader {
    static constexpr bool kWrites = false;
    pugi::xml_node target;

    // Looks elements up by name, unlike `MapLists`, so their order in the file does not matter
    // here. The type of the field selects the single value or the indexed list.
    void operator()(const char* name, auto& field) const { read(required(target.child(name), name), field); }
    bool has(const char* name) const { return !target.child(name).empty(); }
    bool group(const char* name, bool& flag) const {
        (*this)(name, flag);
        return flag;
    }
};

}  // namespace

// The steps depend on each other: the board size comes first, absent lists are filled from it, and
// `check` runs last, on a level whose lists are complete.
LevelFile LevelMapManager::fromXml(std::string_view xml) {
    pugi::xml_document document;
    if (const pugi::xml_parse_result result = document.load_buffer(xml.data(), xml.size()); !result) {
        throw LevelFileError(fmt::format("the XML does not parse at byte {}: {}", result.offset, result.description()));
    }
    LevelFile level;
    level.info = readInfo(section(document, "infor"));
    checkBoard(level.info);  // Its size is about to be allocated.
    readMap(MapLists{section(document, "LevelMap")}, level);
    fillAbsentLists(level.layout, level.info);
    visitLevelTarget(TargetReader{section(document, "LevelTarget")}, level.target);
    check(level);
    return level;
}

LevelFile LevelMapManager::readLevelMapXmlFile(const std::filesystem::path& file) {
    const std::optional<std::string> xml = readFile(file);
    if (!xml) throw LevelFileError(file, "the file cannot be read");
    try {
        return fromXml(*xml);
    } catch (const LevelFileError& error) {
        // Adds the file to a reason that `fromXml` could not place, since it sees only text.
        throw LevelFileError(file, error.what());
    }
}

}  // namespace crumb
