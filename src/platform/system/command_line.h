// What our programs' main functions share. Only they include this: the parser is slow to compile.
#pragma once

#include <CLI/App.hpp>
#include <CLI/Config.hpp>
#include <CLI/Formatter.hpp>
#include <charconv>
#include <iostream>

namespace crumb {

/// A seed is a decimal whole number of 64 bits. Without this check the parser would quietly wrap a negative one, or
/// cut a longer one down, and so play another game than the one asked for.
inline std::string checkSeed(const std::string& text) {
    std::uint64_t seed = 0;
    const char* end = text.data() + text.size();
    const auto [stop, error] = std::from_chars(text.data(), end, seed);
    if (error == std::errc{} && stop == end) return {};
    return "\"" + text + "\" is not a whole number from 0 to 2^64 - 1";
}

inline const CLI::Validator kSeed{checkSeed, "SEED"};

/// Lets `declare` add the options and the callbacks that do the work, and runs them. Whatever goes wrong becomes one
/// line on standard error and an exit status other than 0.
template <class Declare>
int runProgram(const char* name, const char* description, int argc, char** argv, Declare declare) noexcept {
    try {
        CLI::App program{description, name};
        try {
            declare(program);
            program.parse(argc, argv);
        } catch (const CLI::Success& help) {
            return program.exit(help);
        }
        return 0;
    } catch (const std::exception& error) {
        std::cerr << name << ": " << error.what() << '\n';
        return 1;
    }
}

}  // namespace crumb
