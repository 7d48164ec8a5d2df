#pragma once

#include <functional>
#include <string>

#include "shell/ads/AdConsent.h"
#include "shell/config/EChannelType.h"

namespace rovane {

class SettingsStore;

// The player's privacy consent, asked once per install before any ad or analytics SDK starts and
// remembered under "showPrivacy": 1 agreed, -1 refused, absent not asked yet. Its `Gate` is the SDK
// managers' consent gate. A player who refuses plays on: the SDKs start with the consent refused,
// and the refusal is remembered so that the player is not asked at every start.
class PrivacyConsent {
 public:
  static constexpr const char* kShowPrivacyKey = "showPrivacy";
  static constexpr int kAgreed = 1;
  static constexpr int kRefused = -1;
  // The language keys of the two answers' labels, handed to the asker.
  static constexpr const char* kAgreeLabel = "privacyAgree";
  static constexpr const char* kRefuseLabel = "privacyRefuse";

  using Answer = std::function<void()>;
  // Shows the consent panel with the two labels; the panel calls one of the answers.
  using AskPanel = std::function<void(const std::string& ok, const std::string& cancel, Answer agree, Answer refuse)>;

  // Without `ask` (no consent panel in this build) the SDKs start at once.
  PrivacyConsent(SettingsStore& store, EChannelType channel, AskPanel ask);

  // Runs `start` now when the answer is known or not needed, else once the player answers; the
  // SDKs never start before that. On a channel whose store asks, an answer the player gave the game
  // since (the privacy choices, the ad network's own question) is the one passed on.
  void Gate(const StartSdks& start);
  // The player's privacy choices: the panel again, its answer remembered and handed to `answered`.
  // False when this build has no panel.
  bool Ask(std::function<void(AdConsent)> answered);
  // Remembers an answer given elsewhere (the ad network's own question).
  void Remember(AdConsent consent);
  // The remembered answer; Unknown when there is none.
  AdConsent Stored() const;
  // Whether this channel's players are asked by the game (the store asks on the others).
  static bool AsksOn(EChannelType channel);
  // Whether the next start on `channel` asks the player: the game asks there and `store` holds no
  // answer that `Gate` takes.
  static bool WillAsk(const SettingsStore& store, EChannelType channel);

 private:
  SettingsStore& store_;
  EChannelType channel_;
  AskPanel ask_;
};

}  // namespace rovane
