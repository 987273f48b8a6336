// Times the library on large assemblies and long bills of material, as the host's only thread waits for it.
//
// The cases under a switch run in a second process, started with the switch and the same arguments, since the
// library reads its switches when it is loaded. That process prints a report of its own, and only to the console:
// a file of results that it wrote would take the place of the first process's.
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <iostream>
#include <iterator>
#include <string>
#include <string_view>
#include <vector>

#include "Cases.h"
#include "Scenes.h"
#include "scene/Session.h"

extern char** environ;

namespace {

/// How the process under the switch tells that it matched no case, which is no failure by itself.
constexpr int kRanNothing = 3;

/// Of this process and of the one under the switch.
long PeakMegabytes() {
    rusage self{}, children{};
    getrusage(RUSAGE_SELF, &self);
    getrusage(RUSAGE_CHILDREN, &children);
    return std::max(self.ru_maxrss, children.ru_maxrss) / 1024;
}

/// Runs this program again with the old bill of material's switch; answers whether it ran a case.
bool RunUnderOldBom(const std::vector<char*>& arguments) {
    std::vector<std::string> variables = {std::string(bench::kOldBomSwitch) + "=1"};
    for (char** variable = environ; *variable; ++variable) variables.emplace_back(*variable);
    std::vector<char*> environment;
    for (std::string& variable : variables) environment.push_back(variable.data());
    environment.push_back(nullptr);

    std::cout.flush();
    pid_t child = 0;
    bench::Require(
        posix_spawn(&child, "/proc/self/exe", nullptr, nullptr, arguments.data(), environment.data()) == 0,
        "The cases under the switch cannot be started");
    int status = 0;
    bench::Require(waitpid(child, &status, 0) == child && WIFEXITED(status), "The cases under the switch stopped");
    bench::Require(WEXITSTATUS(status) == 0 || WEXITSTATUS(status) == kRanNothing,
                   "A case under the switch failed");
    return WEXITSTATUS(status) == 0;
}

}  // namespace

int main(int argc, char** argv) {
    // Before the benchmark library takes its own arguments out.
    std::vector<char*> arguments;
    std::copy_if(argv, argv + argc, std::back_inserter(arguments),
                 [](const char* argument) { return !std::string_view(argument).starts_with("--benchmark_out"); });
    arguments.push_back(nullptr);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    const bool underOldBom = std::getenv(bench::kOldBomSwitch) != nullptr;
    try {
        scene::LoadPlugin(VELLUMOD_LIBRARY);
        if (underOldBom) {
            bench::RegisterOldBomCases();
        } else {
            bench::RegisterTreeCases();
            bench::RegisterLineCases();
        }
        const scene::Diagnostics diagnostics;
        const bool ran = benchmark::RunSpecifiedBenchmarks() > 0;
        bench::Require(diagnostics.errors.empty(), "The library logged a failed check");
        if (underOldBom) return ran ? 0 : kRanNothing;
        bench::Require(RunUnderOldBom(arguments) || ran, "Nothing was run");
    } catch (const std::exception& error) {
        std::cerr << "large_assemblies: " << error.what() << '\n';
        return 1;
    }
    std::cerr << "Peak memory: " << PeakMegabytes() << " MB\n";
    return 0;
}
