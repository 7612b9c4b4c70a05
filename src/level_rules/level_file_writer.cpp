// From a level's value to the text of its file.
#include <fmt/format.h>

#include <pugixml.hpp>
#include <sstream>

#include "level_rules/level_file_manager.h"
#include "level_rules/level_file_schema.h"
#include "platform/system/files.h"

namespace crumb {
namespace {

std::string text(int value) {
    return fmt::to_string(value);
}

std::string text(float value) {
    // fmt gives the shortest digits that read back as the same float, so 0.1F becomes "0.1" and
    // saving repeatedly does not drift.
    return fmt::to_string(value);
}

std::string text(bool value) {
    return value ? "True" : "False";
}

std::string text(GoalCell cell) {
    return fmt::format("{},{}", cell.x, cell.y);
}

std::string pairs(const std::vector<int>& kinds, const std::vector<int>& strengths, std::string_view separator) {
    std::vector<std::string> entries;
    // Stops at the end of the shorter list. Kinds 21, 22 with strengths 1, 2 and a comma give
    // "21|1,22|2".
    for (size_t i = 0; i < kinds.size() && i < strengths.size(); ++i) {
        entries.push_back(fmt::format("{}|{}", kinds[i], strengths[i]));
    }
    return fmt::to_string(fmt::join(entries, separator));
}

std::string text(const MultiPanelArray& stack) {
    // An empty stack needs a visible mark, because the reader refuses an empty entry. Pairs are
    // joined with spaces since commas already separate the cells.
    return stack.panelArray.empty() ? "0" : pairs(stack.panelArray, stack.pStrength, " ");
}

std::string text(const WeightedLayout& cell) {
    // Weights are written only while they are in use; a cell that has them switched off loses them
    // in the file.
    return cell.useWeights ? fmt::to_string(fmt::join(cell.weights, " ")) : "False";
}

template <class Value>
std::string commaList(const std::vector<Value>& values) {
    std::vector<std::string> entries;
    entries.reserve(values.size());
    for (const auto& value : values) entries.push_back(text(value));
    return fmt::to_string(fmt::join(entries, ","));
}

void append(pugi::xml_node parent, const char* name, const std::string& content) {
    // pugixml copies the name and the content and escapes special characters on saving, so callers
    // can pass temporaries.
    parent.append_child(name).text().set(content.c_str());
}

template <class Value>
void write(pugi::xml_node parent, const char* name, const Value& value) {
    append(parent, name, text(value));
}

template <class Value>
void write(pugi::xml_node parent, const char* name, const std::vector<Value>& indexedList) {
    const pugi::xml_node list = parent.append_child(name);
    // The numbered names, Element0, Element1 and so on, are for people: the reader goes by
    // position. An empty list still leaves its parent element, which the reader requires.
    for (size_t i = 0; i < indexedList.size(); ++i) write(list, fmt::format("Element{}", i).c_str(), indexedList[i]);
}

void writeInfo(pugi::xml_node infor, const LevelInfo& info) {
    infor.append_attribute("LevelNumber") = info.LevelNumber;
    infor.append_attribute("Width") = info.boardWidth;
    infor.append_attribute("Height") = info.boardHeight;
    infor.append_attribute("NumOfActiveType") = info.NumOfActiveType;
    // Goes through `text` to get "True" or "False" as in the elements, where pugixml itself would
    // write lower case.
    infor.append_attribute("IsRandomtype") = text(info.isRandomtype).c_str();
    // Must remain the first child of "infor", because the reader takes it by that position.
    if (info.isRandomtype) write(infor, "typeWeight", info.typeWeight);
}

// The order must match `readMap`, which counts lists and ignores their names. Add a new list at
// the end, and read it behind an `atEnd` test so that existing files still load. All lists are
// written, so an older level that is saved again gains those it lacked.
void writeMap(pugi::xml_node map, const LevelFile& level) {
    const LevelLayout& layout = level.layout;
    append(map, "normalPiece", commaList(level.normalPiece));
    append(map, "pStrength", commaList(layout.pStrength));
    append(map, "panelArray", commaList(layout.panelArray));
    append(map, "pieceArray", commaList(layout.pieceArray));
    append(map, "colorArray", commaList(layout.colorArray));
    append(map, "multiPanelArray", commaList(layout.multiPanelArray));
    append(map, "colorWeightString", commaList(layout.colorWeight));
    append(map, "emptyPieceString", commaList(layout.EmptyPieceArray));
    // Two lists share one element here, joined by commas as `readMap` splits them.
    append(map, "subPanelTBString", pairs(layout.subPanelTBArray, layout.spTBStrength, ","));
    append(map, "subPanelLRString", pairs(layout.subPanelLRArray, layout.spLRStrength, ","));
    append(map, "conveyRowString", commaList(layout.conveyRowArray));
    append(map, "snowMonsterSkinString", commaList(layout.snowPanelSkinArray));
}

struct TargetWriter {
    static constexpr bool kWrites = true;
    pugi::xml_node target;

    void operator()(const char* name, const auto& field) const { write(target, name, field); }
    // The parts that older files may lack are always written.
    static bool has(const char* /*name*/) { return true; }
    bool group(const char* name, bool flag) const {
        write(target, name, flag);
        return flag;
    }
};

}  // namespace

std::string LevelMapManager::toXml(const LevelFile& level) {
    pugi::xml_document document;
    // Made by hand so that it states the encoding; pugixml adds no second declaration when the
    // document has one.
    pugi::xml_node declaration = document.append_child(pugi::node_declaration);
    declaration.append_attribute("version") = "1.0";
    declaration.append_attribute("encoding") = "utf-8";
    pugi::xml_node root = document.append_child("Level");
    writeInfo(root.append_child("infor"), level.info);
    writeMap(root.append_child("LevelMap"), level);
    visitLevelTarget(TargetWriter{root.append_child("LevelTarget")}, level.target);

    std::ostringstream xml;
    document.save(xml, "  ");
    return std::move(xml).str();
}

void LevelMapManager::CreateLevelMapXmlFile(const LevelFile& level, const std::filesystem::path& file) {
    try {
        // Runs before anything touches the disk, so a refused level leaves the existing file as it
        // was.
        check(level);
    } catch (const LevelFileError& error) {
        throw LevelFileError(file, error.what());
    }
    // Stays outside the try block because `CreateFile` already names the file in its error, which
    // would otherwise appear twice.
    CreateFile(file.parent_path(), file.filename(), toXml(level));
}

void LevelMapManager::CreateFile(const std::filesystem::path& path, const std::string& name,
                                 std::string_view change_value) {
    if (!writeFile(path / name, change_value)) throw LevelFileError(path / name, "the file cannot be written");
}

}  // namespace crumb
