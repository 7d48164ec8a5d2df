#include "framework/localization/LocalizedText.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Text.h"
#include "framework/event/EventManager.h"
#include "framework/localization/LanguageBtn.h"
#include "framework/localization/Localization.h"

namespace rovane {

using DuloEvent::EventManager;

LocalizedText& LocalizedText::Attach(Text& text, std::string key) {
  auto& caption = text.gameObject().AddComponent<LocalizedText>();
  caption.text = &text;
  caption.key = std::move(key);
  caption.Refresh();
  return caption;
}

void LocalizedText::OnEnable() {
  EventManager::Instance().Register(LanguageBtn::kLanguageChangeEvent,
                                    EventManager::EventHandler::Bind(*this, &LocalizedText::OnLanguageChange));
  Refresh();
}

void LocalizedText::OnDisable() {
  EventManager::Instance().UnRegister(LanguageBtn::kLanguageChangeEvent,
                                      EventManager::EventHandler::Bind(*this, &LocalizedText::OnLanguageChange));
}

void LocalizedText::Refresh() {
  if (text != nullptr && !key.empty()) text->text = Localization::Instance().GetString(key);
}

void LocalizedText::OnLanguageChange(const std::any& /*sender*/, DuloEvent::Event& /*e*/) { Refresh(); }

}  // namespace rovane
