// Spreads jobs over child processes. A game is process-wide state, so threads cannot play two at once.
#pragma once

#include <functional>
#include <optional>
#include <string>

namespace crumb {

/// Runs in a child. Its answer is one line, without the line break.
using Work = std::function<std::string(std::size_t job)>;
/// Runs in the caller, for each job in order. There is no answer when the job killed its child.
using Collect = std::function<void(std::size_t job, const std::optional<std::string>& answer)>;

/// No game may be open in the caller.
void runInWorkers(std::size_t jobs, std::size_t workers, const Work& work, const Collect& collect);

}  // namespace crumb
