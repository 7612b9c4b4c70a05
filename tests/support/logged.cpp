/*
 * Swaps spdlog's default logger for one that writes into the object's own stream, until
 * destruction.
 */
#include "support/logged.h"

#include <spdlog/sinks/ostream_sink.h>
#include <spdlog/spdlog.h>

namespace crumb {

Logged::Logged() : before_(spdlog::default_logger()) {
    auto catcher = std::make_shared<spdlog::logger>("", std::make_shared<spdlog::sinks::ostream_sink_mt>(lines_));
    catcher->set_pattern("%v");
    spdlog::set_default_logger(std::move(catcher));
}

Logged::~Logged() {
    // Must happen before lines_ goes, since the catcher writes there.
    spdlog::set_default_logger(before_);
}

}  // namespace crumb
