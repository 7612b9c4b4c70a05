/*
 * Shares numbered jobs among forked children and hands their answers back in the order of the
 * jobs. With n children, child k does jobs k, k + n, k + 2n and so on, and writes a line for each
 * into its pipe; the parent reads the pipes in turn. A child that ends early costs the job it was
 * on, and a new one takes over the rest of its share.
 */
#include "playtest/workers.h"

#include <fmt/format.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <csignal>
#include <cstdio>
#include <memory>
#include <system_error>
#include <vector>

namespace crumb {
namespace {

/// A child that does every `stride`-th job and writes the answers into a pipe.
class Worker {
public:
    Worker(size_t first, size_t stride, size_t jobs, const Work& work) {
        std::array<int, 2> ends{};
        // Whatever is still buffered would be written by the child too.
        std::fflush(nullptr);
        if (pipe(ends.data()) != 0 || (child_ = fork()) < 0) {
            throw std::system_error(errno, std::generic_category(), "cannot start a worker");
        }
        // Each side closes the end it does not use. If the parent kept the writing end, a dead
        // child would not show as the end of the file and nextAnswer would wait for good.
        close(ends[child_ == 0 ? 0 : 1]);
        if (child_ == 0) serve(fdopen(ends[1], "w"), first, stride, jobs, work);
        answers_ = fdopen(ends[0], "r");
    }

    ~Worker() {
        kill(child_, SIGKILL);
        waitpid(child_, nullptr, 0);
        std::fclose(answers_);
    }

    Worker(const Worker&) = delete;
    Worker& operator=(const Worker&) = delete;

    std::optional<std::string> nextAnswer() {
        std::string line;
        for (int c = std::getc(answers_); c != '\n'; c = std::getc(answers_)) {
            if (c == EOF) return std::nullopt;
            line += static_cast<char>(c);
        }
        return line;
    }

private:
    [[noreturn]] static void serve(std::FILE* out, size_t first, size_t stride, size_t jobs, const Work& work) {
        try {
            for (size_t job = first; job < jobs; job += stride) {
                fmt::print(out, "{}\n", work(job));
                // _exit does not flush, and a crash in a later job must not take finished answers
                // with it.
                std::fflush(out);
            }
        } catch (const std::exception& error) {
            fmt::print(stderr, "{}\n", error.what());
        }
        // Never back into the caller's code, which belongs to the parent.
        _exit(0);
    }

    pid_t child_ = -1;
    std::FILE* answers_ = nullptr;
};

}  // namespace

void runInWorkers(size_t jobs, size_t workers, const Work& work, const Collect& collect) {
    // At least one child is meant, but no more than there are jobs. With no jobs the crew is empty
    // and neither loop runs.
    std::vector<std::unique_ptr<Worker>> crew(std::min(jobs, std::max<size_t>(workers, 1)));
    const auto startAt = [&](size_t job) {
        if (job < jobs) crew[job % crew.size()] = std::make_unique<Worker>(job, crew.size(), jobs, work);
    };
    for (size_t job = 0; job < crew.size(); ++job) startAt(job);
    for (size_t job = 0; job < jobs; ++job) {
        const auto answer = crew[job % crew.size()]->nextAnswer();
        // Of 5 jobs for 2 children, slot 0 has 0, 2 and 4. If job 2 gives no answer, the
        // replacement starts at 4.
        if (!answer) startAt(job + crew.size());
        collect(job, answer);
    }
}

}  // namespace crumb
