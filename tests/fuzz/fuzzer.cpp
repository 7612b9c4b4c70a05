/*
 * Repeatedly copies a good or earlier accepted input, damages it, stores it on disk and hands it
 * to the target's reader. Accepted copies may be played and may become parents of later ones, so
 * that damage builds up over generations. The run ends at the first failure, and fails itself if
 * nothing was accepted. The environment can change the numbers or replace the whole run by one
 * given file.
 */
#include "fuzz/fuzzer.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <spdlog/spdlog.h>
#include <unistd.h>

#include "platform/system/files.h"

namespace crumb {
namespace {

constexpr int kUsualInputs = 3000;
constexpr std::size_t kMostKeptInputs = 200;

int fromEnvironment(const char* name, int usual) {
    const char* given = std::getenv(name);
    return given != nullptr ? std::stoi(given) : usual;
}

/// A file that outlives a crash, with the input that caused it.
class Evidence {
public:
    Evidence() : file_(open(path_.c_str(), O_WRONLY | O_CREAT | O_EXCL, 0600)) {
        fmt::print("The input in hand is kept in {}\n", path_.string());
        std::fflush(stdout);
    }
    // A crash never gets here, so the file stays; after a failed expectation it stays as well.
    ~Evidence() {
        close(file_);
        if (!testing::Test::HasFailure()) unlink(path_.c_str());
    }
    Evidence(const Evidence&) = delete;
    Evidence& operator=(const Evidence&) = delete;

    void keep(const std::string& input) const {
        ASSERT_EQ(pwrite(file_, input.data(), input.size(), 0), std::ssize(input));
        // Cuts off what a longer input before this one left behind the new end.
        ASSERT_EQ(ftruncate(file_, std::ssize(input)), 0);
    }

private:
    std::filesystem::path path_ =
        std::filesystem::temp_directory_path() /
        fmt::format("crumbtrail-fuzz-{}-{}", getpid(), testing::UnitTest::GetInstance()->current_test_info()->name());
    // Must follow path_, as members are initialised in this order and opening needs the path.
    int file_;
};

class FuzzRun {
public:
    explicit FuzzRun(const FuzzTarget& target) : target_(target), random_(fromEnvironment("FUZZ_SEED", 1)) {}

    void run(int inputs) {
        for (; tried_ < inputs && !testing::Test::HasFailure(); ++tried_) EXPECT_NO_THROW(tryNext());
        fmt::print("{} inputs, {} accepted, {} played\n", tried_, accepted_, played_);
        EXPECT_GT(accepted_, 0);
    }

private:
    const std::string& anyParent() {
        return kept_.empty() || random_.range(0, 2) == 0 ? random_.pick(target_.goodInputs) : random_.pick(kept_);
    }

    void tryNext() {
        std::string input = anyParent();
        // From 1 to mostChanges, leaning towards few: with 4, about half of the copies get a
        // single change.
        const int changes = random_.range(0, random_.range(0, target_.mostChanges) + 1) + 1;
        for (int change = 0; change < changes; ++change) damage(input, anyParent(), random_);
        // Stored before it is read, or a crash would leave the previous input as evidence.
        evidence_.keep(input);
        if (!target_.read(input)) return;
        ++accepted_;
        // With inputsPerPlay at 1000, the first play falls due at 500 tried and the second at
        // 1500; the next accepted input takes it.
        if (target_.play && played_ < (tried_ + target_.inputsPerPlay / 2) / target_.inputsPerPlay) {
            ++played_;
            target_.play(input);
        }
        // Or the inputs would grow, and the run slow down, from generation to generation.
        if (input.size() > random_.pick(target_.goodInputs).size() * 5 / 4) return;
        (kept_.size() < kMostKeptInputs ? kept_.emplace_back() : random_.pick(kept_)) = std::move(input);
    }

    const FuzzTarget& target_;
    Random random_;
    Evidence evidence_;
    std::vector<std::string> kept_;
    int tried_ = 0;
    int accepted_ = 0;
    int played_ = 0;
};

}  // namespace

void fuzz(const FuzzTarget& target) {
    if (const char* file = std::getenv("FUZZ_REPLAY")) {
        const std::string input = readFile(file).value();
        if (target.read(input) && target.play) target.play(input);
        return;
    }
    // Nearly every input earns a complaint.
    spdlog::set_level(spdlog::level::off);
    // A good input that is refused ends the test here, before any damage is done.
    for (const std::string& good : target.goodInputs) ASSERT_TRUE(target.read(good)) << good;
    FuzzTarget tuned = target;
    tuned.inputsPerPlay = fromEnvironment("FUZZ_INPUTS_PER_PLAY", target.inputsPerPlay);
    FuzzRun{tuned}.run(fromEnvironment("FUZZ_INPUTS", kUsualInputs) / target.inputsPerRun);
}

}  // namespace crumb
