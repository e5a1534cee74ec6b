// The game keeps its managers in statics, so each test needs a process of its own. CTest starts one a test; run by
// hand with more than one test chosen, this program starts itself once for each of them, one after another, and sums
// up what failed, with what the failing ones printed.

#include <gmock/gmock.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>
#include <vector>

namespace {

constexpr const char* childMark = "SCRAPHEART_ONE_TEST";

// Runs the program with these arguments and returns its exit status; with `output`, what it prints instead.
int RunSelf(const std::vector<std::string>& arguments, std::string* output = nullptr) {
    int pipeEnds[2] = {-1, -1};
    if (output && pipe(pipeEnds) != 0) return -1;
    const pid_t child = fork();
    if (child < 0) return -1;
    if (child == 0) {
        if (output) {
            dup2(pipeEnds[1], STDOUT_FILENO);
            close(pipeEnds[0]);
            close(pipeEnds[1]);
        }
        std::vector<char*> argv;
        for (const std::string& argument : arguments) argv.push_back(const_cast<char*>(argument.c_str()));
        argv.push_back(nullptr);
        setenv(childMark, "1", 1);
        execv("/proc/self/exe", argv.data());
        _exit(127);
    }
    if (output) {
        close(pipeEnds[1]);
        char buffer[4096];
        for (ssize_t got; (got = read(pipeEnds[0], buffer, sizeof buffer)) > 0;) output->append(buffer, got);
        close(pipeEnds[0]);
    }
    int status = 0;
    waitpid(child, &status, 0);
    return WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
}

// The full names of the tests that the arguments choose, from the program's own list.
std::vector<std::string> ChosenTests(std::vector<std::string> arguments) {
    arguments.emplace_back("--gtest_list_tests");
    std::string listing;
    if (RunSelf(arguments, &listing) != 0) return {};
    std::vector<std::string> names;
    std::string suite;
    for (std::size_t at = 0; at < listing.size();) {
        std::size_t end = listing.find('\n', at);
        if (end == std::string::npos) end = listing.size();
        std::string line = listing.substr(at, end - at);
        at = end + 1;
        line = line.substr(0, line.find("  #"));  // A parameter's or type's note.
        if (line.empty()) continue;
        if (line[0] != ' ') {
            suite = line;
        } else {
            names.push_back(suite + line.substr(line.find_first_not_of(' ')));
        }
    }
    return names;
}

// What CTest passes: one test, named in full.
bool NamesOneTest(const std::vector<std::string>& arguments) {
    constexpr std::string_view flag = "--gtest_filter=";
    for (const std::string& argument : arguments) {
        if (argument.starts_with(flag) && argument.find_first_of("*?:-", flag.size()) == std::string::npos) return true;
    }
    return false;
}

}  // namespace

int main(int argc, char** argv) {
    const std::vector<std::string> arguments(argv, argv + argc);
    testing::InitGoogleMock(&argc, argv);
    if (std::getenv(childMark) || GTEST_FLAG_GET(list_tests) || NamesOneTest(arguments)) return RUN_ALL_TESTS();

    const std::vector<std::string> tests = ChosenTests(arguments);
    if (tests.size() <= 1) return RUN_ALL_TESTS();

    std::vector<std::string> failed;
    for (const std::string& test : tests) {
        std::vector<std::string> child = arguments;
        child.push_back("--gtest_filter=" + test);
        child.emplace_back("--gtest_brief=1");
        std::string output;
        if (RunSelf(child, &output) == 0) continue;
        std::fputs(output.c_str(), stdout);
        failed.push_back(test);
    }
    std::printf("%zu tests, each in a process of its own: %zu passed, %zu failed.\n", tests.size(),
                tests.size() - failed.size(), failed.size());
    for (const std::string& test : failed) std::printf("  failed: %s\n", test.c_str());
    return failed.empty() ? 0 : 1;
}
