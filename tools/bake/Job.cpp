/*
 * Runs jobs on all cores and skips those whose inputs, tool and output files are as the last run
 * left them. What was made from what is kept in a ledger in the output folder, which is read once
 * before the workers start and written once after they end. The workers share only that old ledger
 * and a counter; conflicts, errors and leftover files are dealt with afterwards on the calling
 * thread, in the order of the jobs.
 */
#include "bake/Job.h"

#include <algorithm>
#include <atomic>
#include <map>
#include <nlohmann/json.hpp>
#include <thread>

namespace bake {
namespace {

// Holds, for each job, the fingerprint of its inputs and the files that it made from them.
constexpr const char* kLedgerName = ".baked";

struct Outcome {
    // 0 stands for a failure or for no earlier run, and makes the job run next time.
    size_t fingerprint = 0;
    std::vector<std::string> files;
    bool baked = false;
    std::string error;
};

size_t Hash(std::string_view bytes) {
    return std::hash<std::string_view>()(bytes);
}

size_t Fingerprint(const Job& job, size_t tool) {
    std::string hashes = std::to_string(tool);
    // Takes the file name without its folder, so moving the whole content folder does not bake
    // everything again.
    for (const auto& input : job.inputs) hashes += input.filename().string() + std::to_string(Hash(ReadFile(input)));
    return Hash(hashes);
}

nlohmann::json ReadLedger(const fs::path& file) {
    // A missing or unreadable ledger counts as an empty one, and everything is baked.
    auto ledger = nlohmann::json::parse(fs::exists(file) ? ReadFile(file) : "", nullptr, false);
    return ledger.is_object() ? ledger : nlohmann::json::object();
}

Outcome Run(const Job& job, const nlohmann::json& ledger, const fs::path& output, size_t tool) {
    Outcome outcome;
    size_t lastFingerprint = 0;
    // The old files are kept in the outcome even if the job then fails, so that the clean-up in
    // RunJobs() does not remove them.
    if (const auto last = ledger.find(job.name); last != ledger.end()) {
        lastFingerprint = last->value("fingerprint", size_t{0});
        outcome.files = last->value("files", std::vector<std::string>());
    }
    try {
        outcome.fingerprint = Fingerprint(job, tool);
        const auto exists = [&](const std::string& file) { return fs::exists(output / file); };
        if (outcome.fingerprint == lastFingerprint && std::ranges::all_of(outcome.files, exists)) return outcome;

        // Finishes before the first file is written, so a mistake in the sources leaves the old
        // files as they were.
        const auto made = job.run();
        outcome.files.clear();
        for (const auto& [path, bytes] : made) {
            outcome.files.push_back(path);
            WriteFile(output / path, bytes);
        }
        outcome.baked = true;
    } catch (const std::exception& error) {
        outcome.fingerprint = 0;
        outcome.error = error.what();
    }
    return outcome;
}

}  // namespace

Report RunJobs(const std::vector<Job>& jobs, const fs::path& output, std::string_view tool) {
    const auto oldLedger = ReadLedger(output / kLedgerName);
    const size_t toolHash = Hash(tool);

    // Has its full size from the start: each worker writes only to the elements of its own jobs,
    // and needs no lock.
    std::vector<Outcome> outcomes(jobs.size());
    {
        std::atomic<size_t> next = 0;
        // Joined at the end of this block, before the outcomes are read. Declared after the
        // counter, so that the counter outlives the threads.
        std::vector<std::jthread> workers;
        // The number of cores may be reported as 0 when it is unknown.
        for (unsigned i = 0; i < std::max(1u, std::thread::hardware_concurrency()); ++i) {
            workers.emplace_back([&] {
                for (size_t job; (job = next++) < jobs.size();) {
                    outcomes[job] = Run(jobs[job], oldLedger, output, toolHash);
                }
            });
        }
    }

    Report report;
    auto ledger = nlohmann::json::object();
    std::map<std::string, std::string> makers;
    for (size_t i = 0; i < jobs.size(); ++i) {
        Outcome& outcome = outcomes[i];
        for (const auto& file : outcome.files) {
            const auto [maker, isFirst] = makers.emplace(file, jobs[i].name);
            if (isFirst) continue;
            outcome.error = file + ": made by both " + maker->second + " and " + jobs[i].name;
            // Both jobs get 0 and run again next time, since the file may hold the bytes of
            // either.
            ledger[maker->second]["fingerprint"] = outcome.fingerprint = 0;
        }
        ledger[jobs[i].name] = {{"fingerprint", outcome.fingerprint}, {"files", outcome.files}};
        if (outcome.error.empty()) {
            ++(outcome.baked ? report.baked : report.unchanged);
        } else if (std::ranges::find(report.errors, outcome.error) == report.errors.end()) {
            report.errors.push_back(outcome.error);
        }
    }

    for (const auto& entry : oldLedger) {
        for (const auto& file : entry.value("files", std::vector<std::string>())) {
            if (!makers.contains(file)) fs::remove(output / file);
        }
    }
    // Comes last, so a run that breaks off earlier leaves the old fingerprints, and changed jobs
    // run again.
    WriteFile(output / kLedgerName, ledger.dump(1));
    return report;
}

}  // namespace bake
