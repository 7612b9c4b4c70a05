/*
 * Fills the fields of a data item from two sources: the default in `DataStore`, then the value in
 * `Prefs`, which replaces it only if it is accepted. Both pass through `take`, which converts and
 * checks a fresh value before it touches the field's own. A `SavedValue` writes to `Prefs` when a
 * different value is assigned, a `SavedList` when `save` is called.
 */
#include "platform/data_store/data_item.h"

#include <nlohmann/json.hpp>
#include <optional>

#include "platform/core/log.h"
#include "platform/data_store/data_store.h"
#include "platform/storage/prefs.h"

namespace crumb {
namespace {

using nlohmann::json;

// Stricter than the library's conversions, which would take 1.5, or 2^32, for an int.

bool convert(const json& from, int& to) {
    // Unsigned numbers are tested as such: read as a signed 64-bit value, 2^64 - 1 would become -1
    // and seem to fit.
    const bool fits = from.is_number_unsigned()
                          ? std::in_range<int>(from.get<std::uint64_t>())
                          : from.is_number_integer() && std::in_range<int>(from.get<std::int64_t>());
    if (fits) from.get_to(to);
    return fits;
}

bool convert(const json& from, bool& to) {
    // Integers are accepted because a bool is saved through `setInt`. Only 1 means true; 2 reads
    // as false.
    to = from.is_boolean() ? from.get<bool>() : from == 1;
    return from.is_boolean() || from.is_number_integer();
}

bool convert(const json& from, std::string& to) {
    if (from.is_string()) from.get_to(to);
    return from.is_string();
}

// Appends, so `to` must start empty. One bad element refuses the whole list and leaves the earlier
// ones in `to`.
template <class T>
bool convert(const json& from, std::vector<T>& to) {
    if (!from.is_array()) return false;
    for (const json& element : from) {
        T item{};
        if (!convert(element, item)) return false;
        to.push_back(std::move(item));
    }
    return true;
}

template <class T>
bool hasShapeOf(const json& value) {
    if constexpr (std::same_as<T, bool>) return value.is_boolean() || value.is_number_integer();
    // Wider than `convert` on purpose: 1.5 counts as a damaged int, not as another shape. With a
    // fallback of 0, [3, 1.5, 7] becomes [3, 0, 7], while [3, "x", 7] is refused whole.
    if constexpr (std::same_as<T, int>) return value.is_number();
    return value.is_array();
}

/// An entry of the right shape that fails its check, or does not convert, is replaced; one of another shape means
/// that the whole list is something else.
template <class T>
bool convertEntries(const json& from, const EntryFallback<T>& entry, std::vector<T>& to, std::string_view key) {
    if (!from.is_array()) return false;
    for (const json& element : from) {
        if (!hasShapeOf<T>(element)) return false;
        T item{};
        if (!convert(element, item) || !entry.check(item)) {
            logWarning("An entry of \"{}\" is damaged; it is replaced, and the others are kept", key);
            item = entry.value;
        }
        to.push_back(std::move(item));
    }
    return true;
}

// On failure `to` is left as it was, which is how a damaged saved value leaves the default
// standing.
template <class T>
bool takeChecked(const json& from, FieldCheck<T> check, T& to) {
    T value{};
    if (!convert(from, value) || (check && !check(value))) return false;
    to = std::move(value);
    return true;
}

}  // namespace

void DataItem::LoadFromDict() {
    for (SavedField* field : fields_) field->loadDefault();
    LoadFromSavedData();
}

void DataItem::LoadFromSavedData() {
    for (SavedField* field : fields_) field->loadSaved();
}

void DataItem::ResetAll() {
    for (SavedField* field : fields_) field->reset();
}

// Stops at the first fault. The fields checked so far have lost their loaded values to the
// defaults.
std::optional<std::string> DataItem::checkDefaults() {
    for (SavedField* field : fields_) {
        if (auto fault = field->checkDefault()) return fault;
    }
    return std::nullopt;
}

// The item keeps this pointer, so the field must stay at its address for as long as the item uses
// it. Item "shop" and field "coins" give the key "shop_coins".
SavedField::SavedField(DataItem& item, std::string_view name)
    : item_(item), name_(name), key_(item.key() + '_' + name_) {
    item.fields_.push_back(this);
}

void SavedField::reset() {
    // Loading a default writes nothing to `Prefs`, so the key stays absent until the next change.
    Prefs::deleteKey(key_);
    loadDefault();
}

void SavedField::loadDefault() {
    clear();
    const json* value = DataStore::defaultValue(item_.key(), name_);
    if (value && !take(*value)) logError("The default value of \"{}\" is not valid", key_);
}

std::optional<std::string> SavedField::checkDefault() {
    clear();
    const json* value = DataStore::defaultValue(item_.key(), name_);
    if (!value) return fmt::format("\"{}\" has no field \"{}\"", item_.key(), name_);
    if (!take(*value)) return fmt::format("the field \"{}\" of \"{}\" is not valid", name_, item_.key());
    return std::nullopt;
}

void SavedField::loadSaved() {
    const Prefs::Value* saved = Prefs::find(key_);
    if (!saved) return;
    // Lists are saved as JSON text. With exceptions off, broken text parses to a discarded value,
    // which `take` refuses, so it ends in the warning below.
    const json value = isList() ? json::parse(Prefs::getString(key_), nullptr, false)
                                : std::visit([](const auto& plain) { return json(plain); }, *saved);
    if (!take(value)) logWarning("The saved value of \"{}\" is damaged; its default is used", key_);
}

template <class T>
SavedValue<T>& SavedValue<T>::operator=(const T& value) {
    // An equal value is not written, so a field set to its own default may have no key in `Prefs`.
    if (value == value_) return *this;
    value_ = value;
    if constexpr (std::same_as<T, std::string>) {
        Prefs::setString(key(), value);
    } else {
        Prefs::setInt(key(), value);
    }
    return *this;
}

template <class T>
bool SavedValue<T>::take(const json& value) {
    return takeChecked(value, check_, value_);
}

template <class T>
void SavedList<T>::save() const {
    Prefs::setString(key(), json(this->items()).dump());
}

template <class T>
bool SavedList<T>::take(const json& value) {
    // Without a check for entries the list is taken or refused whole. With one, bad entries are
    // replaced first, and `check_` then judges the repaired list.
    if (!entry_.check) return takeChecked(value, check_, this->items());
    std::vector<T> entries;
    if (!convertEntries(value, entry_, entries, key()) || (check_ && !check_(entries))) return false;
    this->items() = std::move(entries);
    return true;
}

// The template members are defined in this source file, so each type of field needs its line here,
// and a `convert` that accepts it.
template class SavedValue<int>;
template class SavedValue<bool>;
template class SavedValue<std::string>;
template class SavedList<int>;
template class SavedList<bool>;
template class SavedList<std::vector<int>>;

}  // namespace crumb
