// The layout reader: any text builds widgets or fails with one line naming the source.
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "engine/core/Runtime.h"
#include "engine/resources/Resources.h"
#include "framework/ui/UiLayout.h"
#include "fuzz/FuzzCheck.h"

// Every input gets a fresh Runtime and builds its layout under a new root object, while the
// Resources are static and shared by all inputs. The checks cover only a refused text; a layout
// that builds is dropped unexamined, so on that path only a crash counts.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static rovane::Resources resources{ROVANE_DATA_DIR};
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  constexpr std::string_view kSource = "ui/fuzz.toml";
  rovane::Runtime runtime;
  rovane::GameObject& root = runtime.LoadScene("Layout").CreateObject("Root");
  std::string error;
  const std::optional<rovane::UiLayout> layout = rovane::UiLayout::Build(text, kSource, root, resources, error);
  if (!layout) {
    ROVANE_FUZZ_CHECK(error.starts_with(kSource));
    ROVANE_FUZZ_CHECK(error.find('\n') == std::string::npos);
  }
  return 0;
}
