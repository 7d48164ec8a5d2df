#pragma once

#include <optional>
#include <string>

#include "framework/ui/BasePanelV2.h"
#include "framework/ui/Widget.h"

namespace rovane {

class Button;
class InputField;
class Text;

// The export box: the profile code just exported (also on the clipboard and in a file), a button
// that copies it again, and the two ways in: from the clipboard, or from the file named in the box
// (or one the player picks, where the platform has a file picker).
class ExportUI : public BasePanelV2 {
 public:
  // A long code is shown in lines of this many characters, at most kShownLines of them.
  static constexpr std::size_t kLineLength = 44;
  static constexpr std::size_t kShownLines = 13;

  void BtnEvent() override;
  // Shows `code`, with `status` saying where it went.
  void ShowCode(const std::string& code, const std::string& status);
  // Shows the box with no code, for an import.
  void ShowImport();
  // `code` in lines of kLineLength, cut with "…" after kShownLines: the whole code is on the
  // clipboard and in the file.
  static std::string Shown(const std::string& code);

  Widget<Text> titleText{this, "titleText"};
  Widget<Text> codeText{this, "codeText"};
  Widget<Text> statusText{this, "statusText"};
  Widget<Text> hintText{this, "hintText"};
  Widget<Button> copyBtn{this, "copyBtn"};
  Widget<Text> copyBtnText{this, "copyBtnText"};
  Widget<Button> importClipboardBtn{this, "importClipboardBtn"};
  Widget<Text> importClipboardText{this, "importClipboardText"};
  Widget<Button> importFileBtn{this, "importFileBtn"};
  Widget<Text> importFileText{this, "importFileText"};
  InputField* fileInput = nullptr;

 private:
  void Open();

  std::optional<std::string> code_;
};

}  // namespace rovane
