/*
 * Keeps the values in memory as one JSON object, which Open loads and each setter or deletion
 * changes and then has Save write out whole. Save fills a temporary file and renames it over the
 * real one. Until Open has set a folder, `file` is empty and Save reports success without writing.
 */
#include "engine/storage/Preferences.h"

#include <fcntl.h>
#include <unistd.h>

#include <fstream>
#include <nlohmann/json.hpp>

#include "engine/base/Log.h"

namespace {

namespace fs = std::filesystem;
using Json = nlohmann::ordered_json;

fs::path file;
Json values = Json::object();

// False when the file is there but could be neither read nor set aside, so that writing would destroy it.
bool mayWrite = true;

void Require(bool succeeded) {
    if (!succeeded) throw std::system_error(errno, std::generic_category());
}

void WriteSynced(const fs::path& path, const std::string& text) {
    const std::unique_ptr<FILE, decltype(&std::fclose)> stream(std::fopen(path.c_str(), "wb"), std::fclose);
    Require(stream != nullptr);
    Require(std::fwrite(text.data(), 1, text.size(), stream.get()) == text.size());
    // fflush only hands the bytes to the system; fsync puts them on the disk before the rename
    // makes them the current file.
    Require(std::fflush(stream.get()) == 0 && fsync(fileno(stream.get())) == 0);
}

// Makes a rename inside it last through a power cut, where the file system can.
void SyncFolder(const fs::path& folder) {
    const int descriptor = open(folder.c_str(), O_RDONLY | O_DIRECTORY);
    if (descriptor < 0) return;
    fsync(descriptor);
    close(descriptor);
}

bool Save() {
    if (file.empty()) return true;
    // In the same folder as the real file, so that the rename can replace that in one step.
    const fs::path temporary = fmt::format("{}.{}.new", file.string(), getpid());
    try {
        if (!mayWrite) throw std::runtime_error("the unreadable file is still in the way");
        fs::create_directories(file.parent_path());
        // Invalid UTF-8 is replaced, since the library would otherwise throw an exception that is
        // no std::runtime_error and so passes the catch below.
        WriteSynced(temporary, values.dump(2, ' ', false, Json::error_handler_t::replace));
        fs::rename(temporary, file);
        SyncFolder(file.parent_path());
        return true;
    } catch (const std::runtime_error& error) {
        Log::Error("could not save {}: {}", file.string(), error.what());
        std::error_code ignored;
        fs::remove(temporary, ignored);
        return false;
    }
}

void SetAside() {
    std::error_code error;
    fs::path aside;
    // With damaged-1 already there the loop ends at damaged-2, so an earlier copy is not
    // overwritten.
    for (int number = 1; aside.empty() || fs::exists(aside, error); ++number) {
        aside = fmt::format("{}.damaged-{}", file.string(), number);
    }
    fs::rename(file, aside, error);
    mayWrite = !error;
    Log::Error("could not read {}; {}", file.string(), error ? error.message() : "it is kept as " + aside.string());
}

}  // namespace

bool Preferences::Has(const std::string& key) {
    return values.contains(key);
}

std::string Preferences::GetString(const std::string& key, std::string fallback) {
    // Has comes first because operator[] would insert a null under a missing key, and the next
    // Save would write it.
    return Has(key) && values[key].is_string() ? values[key].get<std::string>() : fallback;
}

int Preferences::GetInt(const std::string& key, int fallback) {
    return Has(key) && values[key].is_number_integer() ? values[key].get<int>() : fallback;
}

bool Preferences::SetString(const std::string& key, std::string value) {
    values[key] = std::move(value);
    return Save();
}

bool Preferences::SetInt(const std::string& key, int value) {
    values[key] = value;
    return Save();
}

bool Preferences::Delete(const std::string& key) {
    values.erase(key);
    return Save();
}

bool Preferences::DeleteAll() {
    values.clear();
    return Save();
}

void Preferences::Open(const fs::path& folder) {
    file = folder.empty() ? fs::path() : folder / fileName;
    values = Json::object();
    mayWrite = true;

    std::error_code error;
    if (!fs::exists(file, error)) return;
    // Broken text parses to a discarded value instead of throwing, and a folder in the file's
    // place gives null. Neither is an object, so both are set aside.
    Json stored = fs::is_regular_file(file, error) ? Json::parse(std::ifstream(file), nullptr, false) : Json();
    if (stored.is_object()) {
        values = std::move(stored);
    } else {
        SetAside();
    }
}
