#include "game/ui/profile/ExportUI.h"

#include "engine/core/GameObject.h"
#include "engine/platform/PlatformBridge.h"
#include "engine/ui/Button.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Text.h"
#include "game/ui/PanelSupport.h"
#include "game/ui/profile/PlayerOptions.h"

namespace rovane {

void ExportUI::BtnEvent() {
  WireCloseButton(btnClose);
  WireCloseButton(bgClose);
  copyBtn->onClick.Subscribe([this] {
    PanelSupport::PlayAudio("UIClick");
    if (!code_) return;
    PlatformBridge::SetClipboardText(*code_);
    PanelSupport::FlyTip(PanelSupport::Localized("exportCopied"));
  });
  importClipboardBtn->onClick.Subscribe([] {
    PanelSupport::PlayAudio("UIClick");
    PlayerOptions::Instance().ImportFromClipboard();
  });
  importFileBtn->onClick.Subscribe([this] {
    PanelSupport::PlayAudio("UIClick");
    if (PlatformBridge::HasPlayerFiles()) {
      PlayerOptions::Instance().ImportFromPickedFile();
    } else {
      PlayerOptions::Instance().ImportFromFile(fileInput->text());
    }
  });
}

void ExportUI::Open() {
  BasePanelV2::Show();
  titleText->text = PanelSupport::Localized("exportTitle");
  // Where the player keeps their own files the button picks one, and no path is typed.
  const bool picks = PlatformBridge::HasPlayerFiles();
  hintText->text = PanelSupport::Localized(picks ? "exportImportPickHint" : "exportImportHint");
  fileInput->gameObject().SetActive(!picks);
  copyBtnText->text = PanelSupport::Localized("exportCopy");
  importClipboardText->text = PanelSupport::Localized("importClipboard");
  importFileText->text = PanelSupport::Localized("importFile");
  if (fileInput->text().empty()) fileInput->SetText(PlayerOptions::Instance().exportFile.string());
  SetAsLast();
}

void ExportUI::ShowCode(const std::string& code, const std::string& status) {
  code_ = code;
  Open();
  codeText->text = Shown(code);
  statusText->text = status;
  copyBtn->gameObject().SetActive(true);
}

void ExportUI::ShowImport() {
  code_.reset();
  Open();
  codeText->text.clear();
  statusText->text.clear();
  copyBtn->gameObject().SetActive(false);
}

std::string ExportUI::Shown(const std::string& code) {
  std::string shown;
  for (std::size_t at = 0, line = 0; at < code.size(); at += kLineLength, ++line) {
    if (line == kShownLines) return shown + "…";
    if (!shown.empty()) shown += '\n';
    shown += code.substr(at, kLineLength);
  }
  return shown;
}

}  // namespace rovane
