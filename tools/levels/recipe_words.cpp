/*
 * Cuts text into words and reads numbers and colour letters; the words are views, so the text must
 * outlive them.
 */
#include "levels/recipe_words.h"

#include <fmt/format.h>

#include <charconv>

#include "levels/recipe.h"

namespace crumb {

Words split(std::string_view text, std::string_view separators) {
    Words words;
    for (auto start = text.find_first_not_of(separators); start != std::string_view::npos;) {
        // For a word that ends the text this is `npos`: `substr` then stops at the end and the
        // next search ends the loop.
        const auto end = text.find_first_of(separators, start);
        words.push_back(text.substr(start, end - start));
        start = text.find_first_not_of(separators, end);
    }
    return words;
}

int numberIn(std::string_view word, int least, int most) {
    int number = 0;
    const char* const end = word.data() + word.size();
    const auto [stop, error] = std::from_chars(word.data(), end, number);
    // `from_chars` stops at the first character that doesn't fit, so `12a` fails by `stop != end`.
    if (error != std::errc{} || stop != end || number < least || number > most) {
        throw RecipeError{fmt::format("'{}' is not a number from {} to {}", word, least, most)};
    }
    return number;
}

std::optional<int> colourSlotOf(char letter) {
    const auto slot = kColourLetters.find(letter);
    if (slot == std::string_view::npos) return std::nullopt;
    return static_cast<int>(slot);
}

}  // namespace crumb
