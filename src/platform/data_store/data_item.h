// A data item is a named group of fields, each kept in the preferences under "<item>_<field>". An item class only
// lists its fields:
//
//     struct Wallet : DataItem {
//         Wallet() : DataItem("wallet") {}
//         SavedValue<int> coins{*this, "coins"};
//     };
#pragma once

#include <nlohmann/json_fwd.hpp>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/data_store/shared_list.h"

namespace crumb {

class SavedField;

class DataItem {
public:
    explicit DataItem(std::string_view key) : key_(key) {}
    DataItem(const DataItem&) = delete;
    DataItem& operator=(const DataItem&) = delete;

    const std::string& key() const { return key_; }

    /// Takes the values of the default data set, then whatever has been saved over them.
    void LoadFromDict();
    /// A field that has no usable saved value keeps the one it holds.
    void LoadFromSavedData();
    /// Deletes the saved values and goes back to the defaults.
    void ResetAll();
    /// What is wrong with the item in the default data set: a field that it lacks, or one of the wrong type or range.
    /// Takes the defaults as it goes.
    std::optional<std::string> checkDefaults();

private:
    friend class SavedField;

    std::string key_;
    std::vector<SavedField*> fields_;
};

class SavedField {
public:
    SavedField(const SavedField&) = delete;
    SavedField& operator=(const SavedField&) = delete;

    const std::string& key() const { return key_; }
    /// Deletes the saved value and goes back to the default.
    void reset();

protected:
    SavedField(DataItem& item, std::string_view name);
    ~SavedField() = default;

private:
    friend class DataItem;

    void loadDefault();
    void loadSaved();
    std::optional<std::string> checkDefault();

    virtual void clear() = 0;
    /// False, with nothing changed, for a value of the wrong type or one that fails the field's check.
    virtual bool take(const nlohmann::json& value) = 0;
    virtual bool isList() const = 0;

    const DataItem& item_;
    std::string name_;
    std::string key_;
};

/// Says whether a value read from the save makes sense. One that does not is logged and passed over.
template <class T>
using FieldCheck = bool (*)(const T&);

/// An int, bool or string that is saved whenever it changes.
template <class T>
class SavedValue final : public SavedField {
public:
    SavedValue(DataItem& item, std::string_view name, FieldCheck<T> check = nullptr)
        : SavedField(item, name), check_(check) {}

    const T& get() const { return value_; }
    operator const T&() const { return value_; }  // NOLINT(google-explicit-constructor): reads like a plain field
    SavedValue& operator=(const T& value);

private:
    void clear() override { value_ = {}; }
    bool take(const nlohmann::json& value) override;
    bool isList() const override { return false; }

    T value_{};
    FieldCheck<T> check_;
};

/// What takes the place of one damaged entry of a list, so that the others are kept.
template <class T>
struct EntryFallback {
    FieldCheck<T> check = nullptr;
    T value{};
};

/// A list of ints, bools or int lists. It is changed in place, and saved only by `save`.
template <class T>
class SavedList final : public SavedField, public SharedList<T> {
public:
    SavedList(DataItem& item, std::string_view name, FieldCheck<std::vector<T>> check = nullptr,
              EntryFallback<T> entry = {})
        : SavedField(item, name), check_(check), entry_(std::move(entry)) {}

    void save() const;

private:
    void clear() override { this->items().clear(); }
    bool take(const nlohmann::json& value) override;
    bool isList() const override { return true; }

    FieldCheck<std::vector<T>> check_;
    EntryFallback<T> entry_;
};

}  // namespace crumb
