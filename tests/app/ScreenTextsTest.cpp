// Reads the screen as a player does: for each language and each window size, every panel is opened
// by pressing through the hit test, and every text in view is checked: no Chinese in English or
// Spanish, inside its rectangle as the font lays it out, clear of the other texts, readable in size.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <map>
#include <memory>
#include <string>
#include <variant>
#include <vector>

#include "app/support/HeadlessGame.h"
#include "engine/core/GameObject.h"
#include "engine/input/InputRouter.h"
#include "engine/render/Camera.h"
#include "engine/render/TextMesh.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/UIDrawList.h"
#include "engine/ui/UIEventSystem.h"
#include "framework/localization/Localization.h"
#include "sdl/FontLocator.h"
#include "sdl/FontSet.h"
#include "sdl/TextFit.h"

namespace rovane {
namespace {

struct Size {
  int width;
  int height;
};
constexpr Size kSizes[] = {{360, 640}, {540, 960}, {1080, 1920}};
constexpr const char* kLanguages[] = {"Chinese", "ChineseTraditional", "English", "Spanish"};
// The size the smallest-text rule is held at, and the rule.
constexpr Size kReadingSize{540, 960};
constexpr int kSmallestPixels = 12;
// A later image at least this opaque over a text's glyphs hides it (a panel's backdrop, its dim);
// a lighter one (a cell's "not yet" shade) leaves it to be read.
constexpr float kCoveringAlpha = 0.6f;
// Glyph blocks touching by a pixel or two (a line's descent, a border) are not an overlap.
constexpr float kTouch = 2.0f;
// The main screen is read this many times over this long: the payout pop-ups grow and go once a
// second, the hint's hand drags across.
constexpr int kMainReads = 12;
constexpr double kMainReadSeconds = 1.2;

// A profile with something in every panel: gold and diamonds, pieces, runes socketed and owned,
// boxes opened today, merges counted, stones for a rebirth.
void Seed(SettingsStore& store) {
  store.SetString("rovGoldCount", "12.5K");
  store.SetString("rovDiamondCount", "120");
  store.SetInt("maxid", 6);
  store.SetInt("prestigeCanGet", 7);
  store.SetInt("curPretigeCount", 12);
  store.SetString("slotEquInfo", "0-5|1-4|2-4|3-3|4-2|5-6|6-6|");
  store.SetInt("slotRunesSlotCount0", 2);
  store.SetInt("slot0index0", 3);
  store.SetInt("slot0index1", 12);
  for (const auto& [id, count] : {std::pair{1, 4}, {2, 1}, {6, 7}, {11, 2}, {14, 1}})
    store.SetInt("runesCount" + std::to_string(id), count);
  store.SetInt("todayBoxCount", 6);
  store.SetInt("hbmaxEquipId", 6);
  store.SetString("achCVMergeItems", "25");
}

// A press on the button named `name` inside every named ancestor, a tap on a board slot, or a drag
// of one slot's piece onto another's.
struct Press {
  std::vector<std::string> path;
};
struct TapSlot {
  int slot;
};
struct DragSlot {
  int from;
  int to;
};
using Step = std::variant<Press, TapSlot, DragSlot>;

Press P(std::initializer_list<std::string> path) { return Press{path}; }

const std::vector<std::pair<std::string, std::vector<Step>>>& Panels() {
  static const std::vector<std::pair<std::string, std::vector<Step>>> panels = {
      {"main", {}},
      {"upgrade", {P({"upgradeBtn"})}},
      {"level", {P({"levelBtn"})}},
      {"level_info", {P({"levelBtn"}), P({"LevelUI", "infoBtn"})}},
      {"prestige", {P({"prestigeBtn"})}},
      {"box", {P({"boxBtn"})}},
      {"open_box", {P({"boxBtn"}), P({"BoxUI", "boxSlot1", "btn"})}},
      {"slot", {TapSlot{0}}},
      {"runes", {TapSlot{0}, P({"SlotUI", "socket1"})}},
      {"runes_info", {TapSlot{0}, P({"SlotUI", "socket1"}), P({"RunesUI", "groupProfit", "item1"})}},
      {"daily_reward", {P({"dailyRewardBtn"})}},
      {"get", {P({"dailyRewardBtn"}), P({"DailyRewardUI", "cell1", "btn"})}},
      {"achievement", {P({"achBtn"})}},
      {"handbook", {P({"handBookBtn"})}},
      {"guide", {P({"guideBtn"})}},
      {"guide_runes", {P({"guideBtn"}), P({"GuideUI", "btn2"})}},
      {"new_equipment", {DragSlot{5, 6}}},
      {"setting", {P({"settingBtn"})}},
      {"statistics", {P({"settingBtn"}), P({"SettingUI", "statisticsBtn"})}},
      {"export", {P({"settingBtn"}), P({"SettingUI", "exportBtn"})}},
      {"gift_code", {P({"settingBtn"}), P({"SettingUI", "giftCodeBtn"})}},
      {"bag", {P({"bagBtn"})}},
  };
  return panels;
}

bool IsUnder(const GameObject* object, const GameObject& ancestor) {
  for (; object != nullptr; object = object->parent()) {
    if (object == &ancestor) return true;
  }
  return false;
}

// The active object named by the path's last part with each earlier part among its ancestors.
GameObject* Find(Runtime& runtime, const std::vector<std::string>& path) {
  for (const auto& owned : runtime.activeScene().objects()) {
    GameObject& object = *owned;
    if (!object.activeInHierarchy() || object.name() != path.back()) continue;
    std::size_t part = path.size() - 1;
    for (const GameObject* up = object.parent(); up != nullptr && part > 0; up = up->parent()) {
      if (up->name() == path[part - 1]) --part;
    }
    if (part == 0) return &object;
  }
  return nullptr;
}

std::string NameOf(const GameObject* object) {
  std::string name;
  for (; object != nullptr; object = object->parent()) name = object->name() + (name.empty() ? "" : "/" + name);
  return name;
}

bool HasChinese(const std::string& text) {
  for (std::size_t i = 0; i < text.size();) {
    const auto lead = static_cast<unsigned char>(text[i]);
    const std::size_t length = lead < 0x80 ? 1 : lead < 0xE0 ? 2 : lead < 0xF0 ? 3 : 4;
    if (length == 3 && i + 2 < text.size()) {
      const char32_t code = ((lead & 0x0Fu) << 12) | ((static_cast<unsigned char>(text[i + 1]) & 0x3Fu) << 6) |
                            (static_cast<unsigned char>(text[i + 2]) & 0x3Fu);
      if ((code >= 0x3000 && code <= 0x303F) || (code >= 0x3400 && code <= 0x9FFF) ||
          (code >= 0xFF00 && code <= 0xFFEF))
        return true;
    }
    i += length;
  }
  return false;
}

bool Contains(const Rect2D& outer, const Rect2D& inner) {
  return outer.xMin <= inner.xMin && outer.yMin <= inner.yMin && outer.xMax >= inner.xMax && outer.yMax >= inner.yMax;
}

bool Overlap(const Rect2D& a, const Rect2D& b) {
  return a.xMin + kTouch < b.xMax && b.xMin + kTouch < a.xMax && a.yMin + kTouch < b.yMax && b.yMin + kTouch < a.yMax;
}

std::string Describe(const Rect2D& r) {
  char text[64];
  std::snprintf(text, sizeof text, "[%.0f,%.0f %.0fx%.0f]", r.xMin, r.yMin, r.xMax - r.xMin, r.yMax - r.yMin);
  return text;
}

// The board's own texts: a slot's label, a piece's payout pop-up (over its own piece on purpose),
// the first-merge hint's caption; and the UI's texts.
enum class World { None, Label, Popup, Caption };

World WorldKind(const GameObject& object) {
  if (object.GetComponent<TextMesh>() == nullptr) return World::None;
  if (object.name() == "ResObj") return World::Popup;
  if (object.name() == "HandCaption") return World::Caption;
  return World::Label;
}

// Where a label's slot or a pop-up's piece is on screen: a piece in its slot stands on it.
Vector3 OwnerOnScreen(const GameObject& text) {
  return Camera::Main()->WorldToScreenPoint(text.parent() != nullptr ? text.parent()->position() : text.position());
}

bool SameOwner(const GameObject& a, const GameObject& b) {
  const Vector3 p = OwnerOnScreen(a);
  const Vector3 q = OwnerOnScreen(b);
  return std::abs(p.x - q.x) < 1.0f && std::abs(p.y - q.y) < 1.0f;
}

struct Shown {
  const UIDrawItem* item;
  TextFit fit;
  World world;
};

struct PanelResult {
  int texts = 0;
  // Of them, the board's labels, pop-ups and hint captions.
  std::map<World, int> world;
  std::vector<std::string> failures;
};

// A failure seen on several reads of one screen is told once.
void AddOnce(std::vector<std::string>& failures, const std::string& failure) {
  if (std::find(failures.begin(), failures.end(), failure) == failures.end()) failures.push_back(failure);
}

class ScreenReader : public ::testing::Test {
 protected:
  void SetUp() override {
    std::string error;
    const std::optional<FontFace> face = FontLocator::FindChinese(error);
    ASSERT_TRUE(face) << error;
    fonts_ = FontSet::Open(*face, error);
    ASSERT_NE(fonts_, nullptr) << error;
  }

  // Opens a panel by its steps in a new game, as a player would, and reads what is on screen.
  PanelResult Read(const std::vector<Step>& steps, const std::string& language, Size size) {
    PanelResult result;
    HeadlessGame game;
    game.SetScreen(size.width, size.height);
    game.store().SetString(Localization::kSystemLanguageKey, language);
    Seed(game.store());
    game.Start();
    game.RunFor(2.0);
    game.HoldForge();
    Play(game, steps, result);
    if (!result.failures.empty()) return result;
    game.RunFor(1.0);
    if (!steps.empty()) {
      Check(game, language, size, result);
      return result;
    }
    for (int read = 0; read < kMainReads; ++read) {
      game.RunFor(kMainReadSeconds / kMainReads);
      Check(game, language, size, result);
    }
    return result;
  }

  void Play(HeadlessGame& game, const std::vector<Step>& steps, PanelResult& result) {
    for (const Step& step : steps) {
      if (const auto* press = std::get_if<Press>(&step)) {
        if (!PressThroughHitTest(game, press->path, result)) return;
      } else if (const auto* tap = std::get_if<TapSlot>(&step)) {
        const Vector3 at = Camera::Main()->WorldToScreenPoint(game.Slot(tap->slot).gameObject().position());
        Tap(game, at.x, at.y);
      } else {
        const auto& drag = std::get<DragSlot>(step);
        game.Drag(drag.from, drag.to);
      }
    }
  }

  bool PressThroughHitTest(HeadlessGame& game, const std::vector<std::string>& path, PanelResult& result) {
    std::string wanted;
    for (const std::string& part : path) wanted += "/" + part;
    GameObject* target = Find(game.runtime(), path);
    if (target == nullptr) {
      result.failures.push_back("nothing to press at " + wanted);
      return false;
    }
    const Rect2D rect = target->GetComponent<RectTransform>()->ScreenRect();
    const float x = (rect.xMin + rect.xMax) / 2.0f;
    const float y = (rect.yMin + rect.yMax) / 2.0f;
    const Graphic* top = game.runtime().ui().HitTest(x, y);
    if (top == nullptr || !IsUnder(&top->gameObject(), *target)) {
      result.failures.push_back(wanted + " is covered by " + (top ? NameOf(&top->gameObject()) : "nothing"));
      return false;
    }
    Tap(game, x, y);
    return true;
  }

  static void Tap(HeadlessGame& game, float x, float y) {
    InputRouter input(game.runtime());
    input.Down(x, y);
    game.Frame();
    input.Up(x, y);
    game.RunFor(1.0);
  }

  void Check(HeadlessGame& game, const std::string& language, Size size, PanelResult& result) {
    const std::vector<UIDrawItem> items = BuildUIDrawList(game.runtime());
    const bool latin = language == "English" || language == "Spanish";
    std::vector<Shown> shown;
    for (std::size_t i = 0; i < items.size(); ++i) {
      const UIDrawItem& item = items[i];
      if (item.kind != UIDrawItem::Kind::Text || item.object == nullptr) continue;
      if (item.text.find_first_not_of(" \n") == std::string::npos || item.color.a < 0.05f) continue;
      const TextFit fit = TextFit::Of(item, *fonts_);
      // A later picture over the whole text hides it (a panel over the screen); over a part of it,
      // it covers what the player should read.
      bool hidden = false;
      const UIDrawItem* partly = nullptr;
      for (std::size_t j = i + 1; j < items.size() && !hidden; ++j) {
        const UIDrawItem& over = items[j];
        if (over.kind != UIDrawItem::Kind::Image || over.color.a < kCoveringAlpha) continue;
        if (Contains(over.rect, fit.drawn)) {
          hidden = true;
        } else if (partly == nullptr && Overlap(over.rect, fit.drawn)) {
          partly = &over;
        }
      }
      if (hidden) continue;
      if (partly != nullptr)
        AddOnce(result.failures, NameOf(item.object) + " \"" + item.text + "\" " + Describe(fit.drawn) +
                                     " is partly covered by " + NameOf(partly->object) + " " + Describe(partly->rect));
      shown.push_back({&item, fit, WorldKind(*item.object)});
    }
    for (std::size_t i = 0; i < shown.size(); ++i) {
      const UIDrawItem& item = *shown[i].item;
      const TextFit& fit = shown[i].fit;
      const World world = shown[i].world;
      const std::string what = NameOf(item.object) + " \"" + item.text + "\"";
      ++result.texts;
      if (world != World::None) ++result.world[world];
      if (latin && HasChinese(item.text) && !IsLanguageName(item.text))
        AddOnce(result.failures, what + ": Chinese in " + language);
      // A board text has no rectangle of its own to fit: it is drawn on one line where it stands.
      if (world == World::None && !fit.fits)
        AddOnce(result.failures, what + ": " + std::to_string(fit.width) + "x" + std::to_string(fit.height) +
                                     " px at " + std::to_string(fit.fontSize) + " px does not fit " +
                                     Describe(item.rect));
      if (size.width == kReadingSize.width && fit.fontSize < kSmallestPixels)
        AddOnce(result.failures,
                what + ": " + std::to_string(fit.fontSize) + " px, under " + std::to_string(kSmallestPixels));
      for (std::size_t j = i + 1; j < shown.size(); ++j) {
        const UIDrawItem& other = *shown[j].item;
        if (other.object == item.object || !Overlap(fit.drawn, shown[j].fit.drawn) ||
            !MayNotOverlap(shown[i], shown[j]))
          continue;
        AddOnce(result.failures, what + " " + Describe(fit.drawn) + " overlaps " + NameOf(other.object) + " \"" +
                                     other.text + "\" " + Describe(shown[j].fit.drawn));
      }
    }
  }

  // Texts of different widgets stay clear of each other, unless the layout marks one an overlay;
  // a payout pop-up is one, over its own piece, but covers no other slot's label, and the hint's
  // caption covers no pop-up.
  static bool MayNotOverlap(const Shown& a, const Shown& b) {
    const auto pair = [&](World x, World y) {
      return (a.world == x && b.world == y) || (a.world == y && b.world == x);
    };
    if (pair(World::Popup, World::Label)) {
      const Shown& label = a.world == World::Label ? a : b;
      const Shown& popup = a.world == World::Popup ? a : b;
      return !SameOwner(*label.item->object, *popup.item->object);
    }
    if (pair(World::Popup, World::Caption)) return true;
    return !(a.item->overlay || b.item->overlay || a.world == World::Popup || b.world == World::Popup);
  }

  // The language buttons name each language in its own script, in every language.
  static bool IsLanguageName(const std::string& text) {
    for (SystemLanguage sl : {SystemLanguage::Chinese, SystemLanguage::ChineseTraditional})
      if (text == Localization::GetLanguageShowName(sl)) return true;
    return false;
  }

  std::unique_ptr<FontSet> fonts_;
};

int WorldCount(const PanelResult& result, World world) {
  const auto found = result.world.find(world);
  return found == result.world.end() ? 0 : found->second;
}

class ScreenTextsTest : public ScreenReader, public ::testing::WithParamInterface<std::pair<const char*, Size>> {};

TEST_P(ScreenTextsTest, EveryPanelReadsInTheLanguageAndEveryTextFitsClearOfTheOthers) {
  const auto& [language, size] = GetParam();
  int failures = 0;
  std::printf("%-18s %-9s %-14s %5s %6s %6s %7s %8s\n", "language", "size", "panel", "texts", "labels", "popups",
              "caption", "failures");
  for (const auto& [panel, steps] : Panels()) {
    const PanelResult result = Read(steps, language, size);
    std::printf("%-18s %4dx%-4d %-14s %5d %6d %6d %7d %8zu\n", language, size.width, size.height, panel.c_str(),
                result.texts, WorldCount(result, World::Label), WorldCount(result, World::Popup),
                WorldCount(result, World::Caption), result.failures.size());
    for (const std::string& failure : result.failures) ADD_FAILURE() << panel << ": " << failure;
    failures += static_cast<int>(result.failures.size());
    EXPECT_GT(result.texts, 0) << panel << ": no text was read";
    if (steps.empty()) {
      // The main screen's board texts were read, or their checks said nothing.
      for (World world : {World::Label, World::Popup, World::Caption})
        EXPECT_GT(WorldCount(result, world), 0) << "main: a kind of board text was never on screen";
    }
  }
  EXPECT_EQ(failures, 0);
}

// A language chosen in the settings while the game runs: what is on screen, the settings over the
// main screen, is written again in it, and so are the panels opened after.
TEST_F(ScreenReader, ALanguageChosenInTheSettingsRewritesWhatIsOnScreen) {
  HeadlessGame game;
  game.SetScreen(kReadingSize.width, kReadingSize.height);
  game.store().SetString(Localization::kSystemLanguageKey, "Chinese");
  Seed(game.store());
  game.Start();
  game.RunFor(2.0);
  game.HoldForge();
  PanelResult result;
  Play(game, {P({"settingBtn"}), P({"SettingUI", "languageBtn4"})}, result);
  ASSERT_TRUE(result.failures.empty()) << result.failures.front();
  EXPECT_EQ(game.store().GetString(Localization::kSystemLanguageKey), "Spanish");
  Check(game, "Spanish", kReadingSize, result);
  for (const std::string& failure : result.failures) ADD_FAILURE() << failure;
  EXPECT_GT(result.texts, 0);

  PanelResult later;
  Play(game, {P({"SettingUI", "btnClose"}), P({"upgradeBtn"})}, later);
  game.RunFor(1.0);
  Check(game, "Spanish", kReadingSize, later);
  for (const std::string& failure : later.failures) ADD_FAILURE() << "upgrade: " << failure;
  EXPECT_GT(later.texts, 0);
}

std::vector<std::pair<const char*, Size>> Cases() {
  std::vector<std::pair<const char*, Size>> cases;
  for (const char* language : kLanguages)
    for (const Size& size : kSizes) cases.emplace_back(language, size);
  return cases;
}

INSTANTIATE_TEST_SUITE_P(Screens, ScreenTextsTest, ::testing::ValuesIn(Cases()), [](const auto& info) {
  return std::string(info.param.first) + "_" + std::to_string(info.param.second.width) + "x" +
         std::to_string(info.param.second.height);
});

}  // namespace
}  // namespace rovane
