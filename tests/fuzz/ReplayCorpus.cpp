// Runs every file of the corpus folders named on the command line through the named fuzz target
// once, in name order: the fuzz build's findings, replayed by the normal build as a plain test.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <iostream>
#include <string>
#include <vector>

#include "engine/files/ReadWholeFile.h"
#include "fuzz/FuzzTargets.h"

namespace {

constexpr int kExitFailure = 1;

std::vector<std::filesystem::path> CorpusFiles(const std::filesystem::path& folder) {
  std::vector<std::filesystem::path> files;
  for (const auto& entry : std::filesystem::directory_iterator(folder)) {
    if (entry.is_regular_file()) files.push_back(entry.path());
  }
  // Directory iteration has no specified order; sorting keeps runs repeatable.
  std::sort(files.begin(), files.end());
  return files;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 3) {
    std::cerr << "usage: " << argv[0] << " TARGET CORPUS_DIR...\n";
    return kExitFailure;
  }
  const std::string name = argv[1];
  const std::vector<rovane::FuzzTarget>& targets = rovane::FuzzTargets();
  const auto target = std::find_if(targets.begin(), targets.end(), [&](const auto& t) { return name == t.name; });
  if (target == targets.end()) {
    std::cerr << "no fuzz target " << name << "; there are:";
    for (const rovane::FuzzTarget& t : targets) std::cerr << " " << t.name;
    std::cerr << "\n";
    return kExitFailure;
  }
  for (int i = 2; i < argc; ++i) {
    const std::filesystem::path folder(argv[i]);
    std::error_code failure;
    if (!std::filesystem::is_directory(folder, failure)) {
      std::cerr << "no corpus folder " << folder << "\n";
      return kExitFailure;
    }
    const std::vector<std::filesystem::path> files = CorpusFiles(folder);
    if (files.empty()) {
      std::cerr << "empty corpus folder " << folder << "\n";
      return kExitFailure;
    }
    for (const std::filesystem::path& file : files) {
      const rovane::FileReadResult read = rovane::ReadWholeFile(file);
      if (!read.bytes) {
        std::cerr << "cannot read " << file << ": " << rovane::FileReadErrorText(read.error) << "\n";
        return kExitFailure;
      }
      const std::string& bytes = *read.bytes;
      std::cerr << "replay " << file.filename().string() << "\n";
      target->run(reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size());
    }
    std::cout << "replayed " << files.size() << " inputs from " << folder << "\n";
  }
  return 0;
}
