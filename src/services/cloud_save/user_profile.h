// The cloud record of one player's progress, as it is sent and as it comes back.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace crumb {

struct UserProfile {
    /// With the password and the placeholder account of the settings.
    UserProfile();

    std::string name = "player";
    std::string password;
    std::string email;
    std::string facebookID;
    std::string game;
    /// The highest open level.
    std::string current_level = "1";
    /// Coins and the reshuffle, one-cell, three-by-three, row and column boosters, joined by commas.
    std::string inventory;
    /// A digit for each level up to the open one: its stars.
    std::string level_score;

    /// This device's progress. The open level is given as `leastLevel` if that is higher.
    static UserProfile ofThisDevice(std::string recordName, int leastLevel);
    std::string toJson() const;
};

/// What the game reads of a record that the server holds. A member that is missing or is no text reads as empty.
struct StoredRecord {
    std::string id;
    std::string name;
    std::string current_level;
    std::string inventory;
    std::string level_score;

    /// Nothing when `current_level` is not a whole number.
    std::optional<int> level() const;

    /// Replaces this device's coins, boosters and levels, all in the frame's one transaction. False, with nothing
    /// changed, when the record is not under `ownerName`, makes no sense or would cost the player levels.
    bool restore(std::string_view ownerName) const;
};

/// The server's answer to a read.
struct ReadAnswer {
    /// The server says that there is no such record.
    bool absent = false;
    /// Also empty when the answer cannot be understood.
    std::optional<StoredRecord> record{};

    static ReadAnswer parse(std::string_view body);
};

}  // namespace crumb
