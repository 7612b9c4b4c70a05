// Every benchmark program's start: the game's log is kept out of the results.
#include <benchmark/benchmark.h>

#include "platform/system/log_setup.h"

int main(int argc, char** argv) {
    crumb::logToStandardError();
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
}
