// Everything that is made from the content folder.
#pragma once

#include "bake/Job.h"

namespace bake {

std::vector<Job> ContentJobs(const fs::path& content);

// Passes a file on as it is.
Job CopyJob(const fs::path& file, const std::string& path);

}  // namespace bake
