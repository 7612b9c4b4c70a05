// The boosters in stock.
#pragma once

#include "player_data/holder.h"

namespace crumb {

struct PropertyData {
    // Mirrors of the save: change them through `playerData()`.
    static inline int property_num_one = 0;   ///< one cell
    static inline int property_num_nine = 0;  ///< three by three
    static inline int property_num_h = 0;     ///< a row
    static inline int property_num_v = 0;     ///< a column
    static inline int property_num_ref = 0;   ///< reshuffle

    // Preference keys: the one-time gift of that booster has been given.
    static constexpr const char* property_name_one = "pro_one";
    static constexpr const char* property_name_nine = "pro_nine";
    static constexpr const char* property_name_h = "pro_h";
    static constexpr const char* property_name_v = "pro_v";

private:
    static inline const ResetFields<property_num_one, property_num_nine, property_num_h, property_num_v,
                                    property_num_ref>
        reset_;
};

}  // namespace crumb
