// The smallest parts of a recipe: words, numbers and colour letters.
#pragma once

#include <optional>
#include <string_view>
#include <vector>

namespace crumb {

using Words = std::vector<std::string_view>;

/// The non-empty stretches of `text` between any of the `separators`.
Words split(std::string_view text, std::string_view separators);

/// Throws a `RecipeError` unless the word is a whole number from `least` to `most`.
int numberIn(std::string_view word, int least, int most);

std::optional<int> colourSlotOf(char letter);

}  // namespace crumb
