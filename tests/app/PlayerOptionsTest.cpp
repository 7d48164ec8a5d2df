#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "app/support/HeadlessGame.h"
#include "engine/files/ReadWholeFile.h"
#include "engine/platform/PlatformBridge.h"
#include "engine/render/TextMesh.h"
#include "engine/ui/Button.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Text.h"
#include "framework/localization/Localization.h"
#include "framework/ui/MessageBoxUI.h"
#include "framework/ui/UIManager.h"
#include "framework/util/Util.h"
#include "game/core/PlayerData.h"
#include "game/core/PlayerKeys.h"
#include "game/core/ProfileTransfer.h"
#include "game/ui/profile/ExportUI.h"
#include "game/ui/profile/PlayerOptions.h"
#include "game/ui/profile/StatisticsUI.h"
#include "support/TestDirectory.h"

namespace rovane {
namespace {

using ::testing::HasSubstr;
using ::testing::StartsWith;

// Takes the place of the app's restart and keeps the entries of each import, so an empty list
// means that none got past the confirmation.
class RecordingImporter : public ProfileImportSeam {
 public:
  void RestartWith(const std::vector<SettingsStore::Entry>& entries) override { received.push_back(entries); }
  std::vector<std::vector<SettingsStore::Entry>> received;
};

class PlayerOptionsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    game.Start();
    options().exportFile = dir_ / PlayerOptions::kExportFileName;
    options().SetImporter(importer);
    game.RunFor(30.0);
  }
  ~PlayerOptionsTest() override { PlatformBridge::Reset(); }
  PlayerOptions& options() { return PlayerOptions::Instance(); }
  MessageBoxUI& box() { return *UIManager::Instance().messageBoxUI; }

  // Declared first and therefore destroyed last, so the directory is still there while the game
  // shuts down.
  TestDirectory dir_;
  HeadlessGame game;
  RecordingImporter importer;
};

TEST_F(PlayerOptionsTest, ExportSavesThenPutsTheCodeOnTheClipboardInTheFileAndInTheBox) {
  ASSERT_TRUE(options().ExportProfile());
  const std::optional<std::string> code = PlatformBridge::GetClipboardText();
  ASSERT_TRUE(code);
  EXPECT_THAT(*code, StartsWith("rovane-profile:1:"));
  EXPECT_EQ(ReadWholeFile(options().exportFile).bytes, *code + "\n");
  std::string error;
  const auto entries =
      ProfileTransfer::Read(*code, game.runtime().FindObjectOfType<RovDataManager>()->tables(), game.clock(), error);
  ASSERT_TRUE(entries) << error;
  // Saved first: the code holds the gold of this moment, not of the last save.
  const auto gold = std::find_if(entries->begin(), entries->end(),
                                 [](const SettingsStore::Entry& e) { return e.key == PlayerKeys::kGoldCount; });
  ASSERT_NE(gold, entries->end());
  EXPECT_EQ(gold->value, game.player().goldCount.ToStoredText());
  ExportUI& exportBox = *options().exportUI;
  EXPECT_TRUE(exportBox.IsShow());
  EXPECT_EQ(exportBox.codeText->text, ExportUI::Shown(*code));
  EXPECT_THAT(exportBox.statusText->text, HasSubstr(options().exportFile.string()));
}

TEST_F(PlayerOptionsTest, AnImportOfASoundCodeWaitsForTheConfirmationThenGoesToTheApp) {
  ASSERT_TRUE(options().ExportProfile());
  ASSERT_TRUE(options().ImportFromClipboard());
  EXPECT_TRUE(box().IsShow());
  EXPECT_TRUE(importer.received.empty()) << "not before the player confirms";
  game.Tap(box().okButton);
  ASSERT_EQ(importer.received.size(), 1u);
  std::string error;
  EXPECT_EQ(importer.received[0],
            ProfileTransfer::Read(*PlatformBridge::GetClipboardText(),
                                  game.runtime().FindObjectOfType<RovDataManager>()->tables(), game.clock(), error));
}

TEST_F(PlayerOptionsTest, ADamagedCodeOrAMissingFileIsRefusedWithTheReason) {
  ASSERT_TRUE(options().ExportProfile());
  std::string code = *PlatformBridge::GetClipboardText();
  code[code.size() / 2] = code[code.size() / 2] == 'A' ? 'B' : 'A';
  PlatformBridge::SetClipboardText(code);
  EXPECT_FALSE(options().ImportFromClipboard());
  EXPECT_TRUE(box().IsShow());
  EXPECT_THAT(box().contentText->text, HasSubstr("checksum does not match"));
  game.Tap(box().okButton);

  EXPECT_FALSE(options().ImportFromFile(dir_ / "no-such-file.txt"));
  EXPECT_THAT(box().contentText->text, HasSubstr("no-such-file.txt"));
  EXPECT_TRUE(importer.received.empty());
}

TEST_F(PlayerOptionsTest, TheExportBoxImportsTheFileNamedInItsField) {
  ASSERT_TRUE(options().ExportProfile());
  ExportUI& exportBox = *options().exportUI;
  EXPECT_EQ(exportBox.fileInput->text(), options().exportFile.string()) << "the export's own file to start with";
  game.Tap(exportBox.importFileBtn);
  game.Tap(box().okButton);
  EXPECT_EQ(importer.received.size(), 1u);
}

// A platform where the player keeps their own files (a browser): what the game handed them, and the
// file they pick next.
class PlayerFilesTest : public PlayerOptionsTest {
 protected:
  void SetUp() override {
    PlayerOptionsTest::SetUp();
    PlatformBridge::SetPlayerFiles(
        [this](const std::string& name, const std::string& bytes) { saved.emplace_back(name, bytes); },
        [this](std::uintmax_t maxBytes, const std::function<void(const PlatformBridge::PickedFile&)>& picked) {
          askedBytes = maxBytes;
          picked(next);
        });
  }
  std::vector<std::pair<std::string, std::string>> saved;
  PlatformBridge::PickedFile next;
  std::uintmax_t askedBytes = 0;
};

TEST_F(PlayerFilesTest, TheExportIsHandedToThePlayerAndThePickedFileIsImported) {
  ASSERT_TRUE(options().ExportProfile());
  const std::string code = *PlatformBridge::GetClipboardText();
  ASSERT_EQ(saved.size(), 1u);
  EXPECT_EQ(saved[0], std::make_pair(std::string(PlayerOptions::kExportFileName), code + "\n"));
  EXPECT_FALSE(std::filesystem::exists(options().exportFile)) << "nothing is written out of the player's sight";
  ExportUI& exportBox = *options().exportUI;
  EXPECT_THAT(exportBox.statusText->text, HasSubstr("downloaded as rovane-profile.txt"));
  EXPECT_FALSE(exportBox.fileInput->gameObject().activeInHierarchy()) << "no path to type";

  next = {"mine.txt", {code + "\n", {}}};
  game.Tap(exportBox.importFileBtn);
  EXPECT_EQ(askedBytes, PlayerOptions::kMaxPickedBytes);
  game.Tap(box().okButton);
  EXPECT_EQ(importer.received.size(), 1u);
}

TEST_F(PlayerFilesTest, ABrokenOrUnreadablePickedFileIsRefusedWithTheReason) {
  ASSERT_TRUE(options().ExportProfile());
  std::string damaged = *PlatformBridge::GetClipboardText();
  damaged[damaged.size() / 2] = damaged[damaged.size() / 2] == 'A' ? 'B' : 'A';
  const struct {
    PlatformBridge::PickedFile file;
    const char* said;
  } cases[] = {{{"damaged.txt", {damaged, {}}}, "checksum does not match"},
               {{"big.bin", {std::nullopt, FileReadError::TooLarge}}, "big.bin (too large)"}};
  for (const auto& c : cases) {
    next = c.file;
    game.Tap(options().exportUI->importFileBtn);
    EXPECT_TRUE(box().IsShow()) << c.said;
    EXPECT_THAT(box().contentText->text, HasSubstr(c.said));
    game.Tap(box().okButton);
  }
  EXPECT_TRUE(importer.received.empty());
}

TEST_F(PlayerOptionsTest, TheNotationChangesTheScreenNotTheStore) {
  // The second number counts groups of three zeros: 1.5 with 5 is 1.5 times ten to the 15th.
  // SetNotation redraws the counter, so this direct assignment shows up without a further call.
  game.player().goldCount = BigNumber(1.5, 5);
  options().SetNotation(NumberNotation::Scientific);
  EXPECT_EQ(game.mainUI().goldCountText->text, "1.5e15");
  options().SetNotation(NumberNotation::Engineering);
  EXPECT_EQ(game.mainUI().goldCountText->text, "1.5e15");
  // Tells the two notations apart: engineering keeps the exponent a multiple of three and gives
  // 12.5e15, where scientific would give 1.25e16.
  game.player().goldCount = BigNumber(12.5, 5);
  // Assigning goldCount directly does not redraw the counter, and no notation change follows to do
  // it.
  game.mainUI().UpdateGoldCount();
  EXPECT_EQ(game.mainUI().goldCountText->text, "12.5e15");
  game.player().SaveGold();
  // The stored text keeps its letter suffix whatever notation is on screen, so a saved amount
  // reads the same after the option changes.
  EXPECT_EQ(game.store().GetString(PlayerKeys::kGoldCount), "12.5a");
  game.Restart();
  EXPECT_EQ(game.player().display.notation, NumberNotation::Engineering);
  EXPECT_EQ(game.mainUI().goldCountText->text, "12.5e15");
}

TEST_F(PlayerOptionsTest, TheStatisticsTimesReadInThePlayersLanguage) {
  StatisticsUI& panel = *options().statisticsUI;
  const auto offlineShown = [&](SystemLanguage language, int seconds) {
    Localization::Instance().SetLanguage(language);
    game.player().statistics.offlineSecondsPaid = seconds;
    options().OpenStatistics();
    return panel.values[StatisticsUI::kCountRows - 1]->text;
  };
  const struct {
    SystemLanguage language;
    int seconds;
    const char* shown;
  } cases[] = {
      {SystemLanguage::ChineseTraditional, 125, "2分 5秒"},
      {SystemLanguage::ChineseTraditional, 3725, "1小時 2分 5秒"},
      {SystemLanguage::Spanish, 59, "0 min 59 s"},
      {SystemLanguage::Spanish, 90061, "25 h 1 min 1 s"},
  };
  for (const auto& c : cases) EXPECT_EQ(offlineShown(c.language, c.seconds), c.shown) << c.seconds;
  // Chinese and English read as the time utility writes them.
  for (const int seconds : {0, 125, 3599, 3600, 90061}) {
    EXPECT_EQ(offlineShown(SystemLanguage::Chinese, seconds), Util::GetStringByTimeCN(seconds));
    EXPECT_EQ(offlineShown(SystemLanguage::English, seconds), Util::GetStringByTimeEN(seconds));
  }
}

TEST_F(PlayerOptionsTest, APiecesPayoutPopUpFollowsTheNotation) {
  game.RunFor(2.5);  // the first piece
  ASSERT_FALSE(game.board().equipmentList.empty());
  EquipmentItem& piece = *game.board().equipmentList.front();
  // A fixed output makes every payout the same amount, which is the case where the pop-up can
  // reuse its text.
  piece.outPutSpeed = BigNumber(1.5, 5);
  game.RunFor(1.0);
  EXPECT_EQ(piece.resCountText->text, BigNumber(1.5, 5).ToText());
  // The same amount paid again: its text is kept, but not across a change of notation.
  options().SetNotation(NumberNotation::Scientific);
  game.RunFor(1.0);
  EXPECT_EQ(piece.resCountText->text, "1.5e15");
}

TEST_F(PlayerOptionsTest, CalmAnimationsShowNoPayoutPopUpsWhenOff) {
  // Adds one for each piece with a visible pop-up in each frame, so one pop-up lasting ten frames
  // adds ten. Only zero or more than zero has a meaning.
  const auto popUpsSeen = [this](double seconds) {
    int seen = 0;
    for (double t = 0.0; t < seconds; t += VirtualTimeDriver::kDefaultStep) {
      game.Frame();
      for (const EquipmentItem* piece : game.board().equipmentList) seen += piece->resObject->activeSelf() ? 1 : 0;
    }
    return seen;
  };
  ASSERT_FALSE(game.board().equipmentList.empty());
  // Shows first that pop-ups do appear with the starting setting; without this the zero further
  // down could just mean that nothing paid.
  EXPECT_GT(popUpsSeen(3.0), 0);
  options().SetCalmAnimations(CalmAnimations::Off);
  game.RunFor(1.0);  // the pop-ups shown before fade
  EXPECT_EQ(popUpsSeen(3.0), 0);
  EXPECT_EQ(game.store().GetInt(DisplaySettings::kCalmAnimationsKey), static_cast<int>(CalmAnimations::Off));
}

TEST_F(PlayerOptionsTest, TheStatisticsPanelShowsTheCounts) {
  options().OpenStatistics();
  StatisticsUI& panel = *options().statisticsUI;
  EXPECT_TRUE(panel.IsShow());
  const PlayerStatistics& stats = game.player().statistics;
  const Localization& texts = Localization::Instance();
  EXPECT_EQ(panel.labels[3]->text, texts.GetString("statMerges"));
  EXPECT_EQ(panel.values[3]->text, std::to_string(stats.merges));
  EXPECT_EQ(panel.values[4]->text, std::to_string(stats.piecesForged));
  EXPECT_EQ(panel.values[StatisticsUI::kCountRows]->text,
            texts.GetFormatString("statLevel", stats.HighestPiece(EquipmentType::Weapon)));
  EXPECT_EQ(panel.labels[StatisticsUI::kCountRows]->text,
            texts.GetFormatString("statHighest", texts.GetString("equipWeapon")));
  const int forged = stats.piecesForged;
  game.RunFor(20.0);
  ASSERT_GT(stats.piecesForged, forged);
  EXPECT_EQ(panel.values[4]->text, std::to_string(stats.piecesForged)) << "kept up to date while open";
}

}  // namespace
}  // namespace rovane
