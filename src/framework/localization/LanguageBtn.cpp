/*
 * Shows one language's name and selection mark, and switches to that language on a press. OnClick
 * sets the language before it pushes the event, because the handlers read the current language
 * inside PushEvent.
 */
#include "framework/localization/LanguageBtn.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/event/EventManager.h"
#include "framework/localization/Localization.h"

namespace rovane {

using DuloEvent::EventManager;

void LanguageBtn::Start() {
  languageText->text = showName.empty() ? Localization::GetLanguageShowName(curSystemLanguage) : showName;
  languageBtn->onClick.Subscribe([this] { OnClick(); });
  // Sets the first mark, as the event reports only later changes.
  RefreshSelection();
}

void LanguageBtn::OnEnable() {
  EventManager::Instance().Register(kLanguageChangeEvent,
                                    EventManager::EventHandler::Bind(*this, &LanguageBtn::OnLanguageChange));
}

void LanguageBtn::OnDisable() {
  // A newly bound handler equals the registered one, so none has to be kept.
  EventManager::Instance().UnRegister(kLanguageChangeEvent,
                                      EventManager::EventHandler::Bind(*this, &LanguageBtn::OnLanguageChange));
}

void LanguageBtn::OnClick() {
  Localization& texts = Localization::Instance();
  texts.UpdateSystemLanguage(curSystemLanguage);
  texts.SetLanguage(curSystemLanguage);
  EventManager::Instance().PushEvent(kLanguageChangeEvent);
}

void LanguageBtn::OnLanguageChange(const std::any& /*sender*/, DuloEvent::Event& /*e*/) { RefreshSelection(); }

void LanguageBtn::RefreshSelection() {
  const bool chosen = Localization::Instance().curLanguage == curSystemLanguage;
  // With selectHide true the chosen button gives true != true, so its mark is hidden.
  selectImage->gameObject().SetActive(chosen != selectHide);
}

}  // namespace rovane
