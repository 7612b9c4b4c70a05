#include "platform/system/log_setup.h"

#include <spdlog/sinks/rotating_file_sink.h>
#include <spdlog/sinks/stdout_sinks.h>
#include <spdlog/spdlog.h>

namespace crumb {
namespace {

constexpr std::size_t kLargestLogBytes = 1 << 20;

spdlog::sink_ptr standardError(spdlog::level::level_enum lowest) {
    auto sink = std::make_shared<spdlog::sinks::stderr_sink_mt>();
    sink->set_pattern("%l: %v");
    sink->set_level(lowest);
    return sink;
}

void logTo(spdlog::sinks_init_list sinks) {
    auto logger = std::make_shared<spdlog::logger>("", sinks);
    logger->flush_on(spdlog::level::info);
    spdlog::set_default_logger(std::move(logger));
}

}  // namespace

void logToFile(const std::filesystem::path& file) {
    try {
        logTo({std::make_shared<spdlog::sinks::rotating_file_sink_mt>(file, kLargestLogBytes, 1),
               standardError(spdlog::level::warn)});
    } catch (const spdlog::spdlog_ex& error) {
        logToStandardError();
        spdlog::warn(error.what());
    }
}

void logToStandardError() {
    logTo({standardError(spdlog::level::info)});
}

}  // namespace crumb
