#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/audio/NullAudioDevice.h"
#include "engine/core/GameObject.h"
#include "engine/core/Prefab.h"
#include "engine/core/Runtime.h"
#include "engine/platform/WallClock.h"
#include "engine/resources/Resources.h"
#include "engine/store/SettingsStore.h"
#include "engine/time/VirtualTimeDriver.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "framework/sound/SoundManager.h"
#include "framework/ui/BasePanelV2.h"
#include "framework/ui/MessageBoxUI.h"
#include "framework/ui/MessageTipUI.h"
#include "framework/ui/TweenPosition.h"
#include "framework/ui/UIManager.h"

namespace rovane {

// A game panel with a close button, a backdrop that closes it and a claim button that pays and
// closes, the way the game's reward panels are wired.
class ClaimPanel : public BasePanelV2 {
 public:
  Button* claimBtn = nullptr;
  int claims = 0;

  void BtnEvent() override {
    WireCloseButton(btnClose);
    WireCloseButton(bgClose);
    claimBtn->onClick.Subscribe([this] {
      ++claims;
      Hide();
    });
  }
};

// A canvas with a UIManager, its message box, its fly-tip template and a ClaimPanel, started, on
// virtual time over an in-memory store, the shipped data and silent audio. Everything is switched
// off until shown, as in the scene.
class PanelScene {
 public:
  // How far a fly tip drifts while shown, in canvas units.
  static constexpr float kTipRise = 200.0f;
  static constexpr float kTipHeight = 30.0f;
  static constexpr double kSettle = 1e-4;

  PanelScene()
      : store_(SettingsStore::OpenInMemory()),
        resources_(ROVANE_DATA_DIR),
        audio_([this] { return runtime_->time().time(); }),
        runtime_(std::make_unique<Runtime>(RuntimeServices{store_.get(), &clock_, nullptr, &resources_, &audio_})) {
    Scene& scene = runtime_->activeScene();
    scene.CreateObject("SoundManager").AddComponent<SoundManager>();
    GameObject& root = scene.CreateObject("UIRoot");
    canvas = &root.AddComponent<Canvas>();
    root.AddComponent<RectTransform>();
    manager = &root.AddComponent<UIManager>();
    manager->canvasScaler = canvas;
    manager->rootCanvas = canvas;
    manager->messageTipUI = TipTemplate();
    manager->messageBoxUI = box = &BuildMessageBox(root);
    panel = &BuildClaimPanel(root);
    VirtualTimeDriver(*runtime_).Step();
  }

  Runtime& runtime() { return *runtime_; }
  // Game seconds since the scene started.
  double Now() const { return runtime_->time().time(); }
  // Jumps from one due event to the next, so times land exactly.
  void RunFor(double seconds) { VirtualTimeDriver(*runtime_).RunFastFor(seconds); }
  // Runs to a moment `at` seconds after `start`, a hair past it: durations are floats, so an event
  // due "at 0.3 s" is due at the float nearest 0.3.
  void RunTo(double start, double at) { RunFor(start + at + kSettle - Now()); }

  // The fly-tip widgets made so far, in the order they were made.
  std::vector<MessageTipUI*> TipWidgets() const {
    std::vector<MessageTipUI*> widgets;
    for (GameObject* child : canvas->gameObject().children()) {
      if (auto* tip = child->GetComponent<MessageTipUI>()) widgets.push_back(tip);
    }
    return widgets;
  }
  // The texts of the tips on screen, bottom to top.
  std::vector<std::string> VisibleTips() const {
    std::vector<std::string> texts;
    for (GameObject* child : canvas->gameObject().children()) {
      auto* tip = child->GetComponent<MessageTipUI>();
      if (tip != nullptr && tip->IsShow()) texts.push_back(tip->content->text);
    }
    return texts;
  }

  Canvas* canvas = nullptr;
  UIManager* manager = nullptr;
  MessageBoxUI* box = nullptr;
  ClaimPanel* panel = nullptr;

 private:
  static RectTransform& Widget(GameObject& parent, const char* name) {
    return parent.scene().CreateObject(name, &parent).AddComponent<RectTransform>();
  }
  static Button& AddButton(GameObject& parent, const char* name) {
    GameObject& object = Widget(parent, name).gameObject();
    auto& button = object.AddComponent<Button>();
    button.targetGraphic = &object.AddComponent<Image>();
    return button;
  }
  static Text& AddText(GameObject& parent, const char* name) {
    return Widget(parent, name).gameObject().AddComponent<Text>();
  }

  static Prefab TipTemplate() {
    return Prefab("MessageTip", [](GameObject& object) {
      auto& rect = object.AddComponent<RectTransform>();
      // Risen clear of the next tip's place after exactly the queue's spacing.
      rect.sizeDelta = Vector3{600.0f, kTipHeight, 0.0f};
      auto& tween = object.AddComponent<TweenPosition>();
      tween.to = Vector3{0.0f, kTipRise, 0.0f};
      auto& tip = object.AddComponent<MessageTipUI>();
      tip.rootRect = &rect;
      tip.bgImage = &Widget(object, "Bg").gameObject().AddComponent<Image>();
      tip.content = &AddText(object, "Content");
      tip.tweenPos = &tween;
    });
  }

  static MessageBoxUI& BuildMessageBox(GameObject& parent) {
    GameObject& object = Widget(parent, "MessageBox").gameObject();
    auto& box = object.AddComponent<MessageBoxUI>();
    box.rootRect = &Widget(object, "Root");
    GameObject& root = box.rootRect->gameObject();
    box.contentText = &AddText(root, "Content");
    box.okButton = &AddButton(root, "Ok");
    box.okText = &AddText(box.okButton->gameObject(), "Text");
    box.cancelButton = &AddButton(root, "Cancel");
    box.cancelText = &AddText(box.cancelButton->gameObject(), "Text");
    root.SetActive(false);
    return box;
  }

  static ClaimPanel& BuildClaimPanel(GameObject& parent) {
    GameObject& object = Widget(parent, "ClaimPanel").gameObject();
    auto& panel = object.AddComponent<ClaimPanel>();
    panel.mainRoot = &Widget(object, "Main");
    GameObject& main = panel.mainRoot->gameObject();
    panel.bgClose = &AddButton(main, "Backdrop");
    panel.aniRoot = &Widget(main, "Ani");
    panel.btnClose = &AddButton(panel.aniRoot->gameObject(), "Close");
    panel.claimBtn = &AddButton(panel.aniRoot->gameObject(), "Claim");
    main.SetActive(false);
    return panel;
  }

  std::unique_ptr<SettingsStore> store_;
  ManualWallClock clock_{{2026, 12, 24, 9, 0, 0}};
  Resources resources_;
  NullAudioDevice audio_;
  std::unique_ptr<Runtime> runtime_;
};

}  // namespace rovane
