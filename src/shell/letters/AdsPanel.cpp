#include "shell/letters/AdsPanel.h"

#include "engine/core/Runtime.h"
#include "engine/platform/Random.h"
#include "engine/resources/Resources.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "framework/localization/Localization.h"
#include "framework/ui/UIManager.h"
#include "framework/util/Util.h"
#include "framework/widgets/BackgroundFitter.h"
#include "shell/links/LinkOpener.h"

namespace rovane {

void AdsPanel::Init() {
  // Entries set beforehand win. The manager is looked for first, so a scene without one leaves the
  // list empty.
  if (data.empty() && runtime().FindObjectOfType<UIManager>() != nullptr) {
    const auto& entries = UIManager::Instance().adsDataArray;
    data.assign(entries.begin(), entries.end());
  }
  BasePanelUI::Init();
}

void AdsPanel::BtnEvent() {
  BasePanelUI::BtnEvent();
  if (leftButton != nullptr) leftButton->onClick.Subscribe([this] { ShowPrevious(); });
  if (rightButton != nullptr) rightButton->onClick.Subscribe([this] { ShowNext(); });
  if (freePlayButton != nullptr) freePlayButton->onClick.Subscribe([this] { FreePlayBtnClick(); });
}

void AdsPanel::ShowAds(Random& random) {
  if (data.empty()) return;
  Show();
  // The upper bound is exclusive: 3 entries give 0 to 2.
  ShowEntry(random.Range(0, static_cast<int>(data.size())));
}

void AdsPanel::ShowNext() {
  if (data.empty()) return;
  ShowEntry((curIndex + 1) % static_cast<std::int32_t>(data.size()));
}

void AdsPanel::ShowPrevious() {
  if (data.empty()) return;
  const auto count = static_cast<std::int32_t>(data.size());
  // Adding count keeps the result from going negative: with 3 entries, index 0 gives (0 - 1 + 3) %
  // 3 = 2, the last one. A plain -1 would be ignored by ShowEntry.
  ShowEntry((curIndex - 1 + count) % count);
}

void AdsPanel::ShowEntry(std::int32_t i) {
  if (i < 0 || i >= static_cast<std::int32_t>(data.size())) return;
  const AdsPanelData& entry = data[static_cast<std::size_t>(i)];
  if (background != nullptr)
    background->SetImageSize(resources == nullptr ? nullptr : resources->LoadSprite(entry.imagePath));
  curIndex = i;
  if (freeButtonText != nullptr)
    freeButtonText->text = Localization::Instance().GetString(entry.tipType == ETipType::QUN ? kJoinGroup : kFreePlay);
}

void AdsPanel::FreePlayBtnClick() {
  // curIndex is 0 even with no entries, so it has to be checked before indexing.
  if (curIndex < 0 || curIndex >= static_cast<std::int32_t>(data.size())) return;
  const AdsPanelData& entry = data[static_cast<std::size_t>(curIndex)];
  if (entry.tipType == ETipType::APP_STORE) {
    if (entry.appID.empty()) {
      // The empty address makes LinkOpener log the missing id and tell the player.
      LinkOpener::Open("", "the promoted app's store page");
    } else {
      Util::OpenOnMarket(entry.appID);
    }
  } else {
    LinkOpener::Open(entry.url, "the promoted link");
  }
  // Hidden, not destroyed: the panel is a scene object that can be shown again.
  Hide();
}

}  // namespace rovane
