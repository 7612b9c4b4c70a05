// A holder is a struct of static fields that every scene may read. This puts them back when the process is reset.
#pragma once

#include <type_traits>

#include "platform/core/process_state.h"

namespace crumb {

template <auto& Field>
ResetHook resetField() {
    if constexpr (std::is_trivially_copyable_v<std::remove_reference_t<decltype(Field)>>) {
        static const auto initial = Field;
        return ResetHook{[] { Field = initial; }};
    } else {
        return ResetHook{[] { Field = {}; }};
    }
}

/// Declared after a holder's fields. Plain values go back to what they are declared with; lists become empty.
template <auto&... Fields>
struct ResetFields {
    ResetFields() { (resetField<Fields>(), ...); }
};

}  // namespace crumb
