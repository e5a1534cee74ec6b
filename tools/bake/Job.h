// The unit of baking: some source files in, some resource files out.
#pragma once

#include <functional>

#include "bake/Source.h"

namespace bake {

struct Output {
    std::string path;  // below the output folder
    std::string bytes;
};

// Jobs run side by side, and again only when an input has changed: `run` reads nothing but `inputs`, and reports a
// mistake by throwing SourceError.
struct Job {
    std::string name;  // unique
    std::vector<fs::path> inputs;
    std::function<std::vector<Output>()> run;
};

struct Report {
    int baked = 0;
    int unchanged = 0;
    std::vector<std::string> errors;
};

// Brings the output folder up to date, and removes from it what no job makes any longer. `tool` is any text that
// changes when the baker does.
Report RunJobs(const std::vector<Job>& jobs, const fs::path& output, std::string_view tool);

}  // namespace bake
