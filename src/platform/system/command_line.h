// What our programs' main functions share. Only they include this: the parser is slow to compile.
#pragma once

#include <CLI/App.hpp>
#include <CLI/Config.hpp>
#include <CLI/Formatter.hpp>
#include <iostream>

namespace crumb {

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
