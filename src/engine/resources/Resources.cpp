#include "engine/resources/Resources.h"

#include <fstream>
#include <iterator>
#include <system_error>
#include <utility>

#include "engine/log/Log.h"

namespace rovane {
namespace {

// Lexical check only: assets are plain files under the root, and a symbolic link placed there on
// purpose is trusted.
bool StaysUnderRoot(const std::filesystem::path& relative) {
  if (relative.empty() || relative.has_root_name() || relative.has_root_directory()) {
    return false;
  }
  const std::filesystem::path normal = relative.lexically_normal();
  return !normal.empty() && *normal.begin() != "..";
}

}  // namespace

Resources::Resources(std::filesystem::path root) : root_(std::move(root)) {}

std::filesystem::path Resources::PathOf(std::string_view relativePath) const {
  const std::filesystem::path relative(relativePath);
  if (!StaysUnderRoot(relative)) {
    return {};
  }
  return root_ / relative.lexically_normal();
}

std::optional<std::string> Resources::LoadText(std::string_view relativePath) const {
  const std::filesystem::path path = PathOf(relativePath);
  if (path.empty()) {
    Log::Error("Resources: refused asset path outside the data root: \"" + std::string(relativePath) + "\"");
    return std::nullopt;
  }
  std::error_code error;
  if (!std::filesystem::is_regular_file(path, error)) {
    return std::nullopt;
  }
  std::ifstream in(path, std::ios::binary);
  if (!in) {
    return std::nullopt;
  }
  std::string text{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
  if (in.bad()) {
    return std::nullopt;
  }
  return text;
}

const std::filesystem::path& Resources::Root() const { return root_; }

}  // namespace rovane
