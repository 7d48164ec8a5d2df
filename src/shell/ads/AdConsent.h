#pragma once

#include <functional>

namespace rovane {

// The player's answer to the privacy consent as the ad network is told it: `Unknown` when the game
// did not ask (the store asks, or the build has no consent panel), and the network decides itself.
enum class AdConsent { Unknown, Given, Refused };

const char* AdConsentName(AdConsent consent);

// What an SDK manager's start waits on: the gate calls `start` with the answer once there is one.
using StartSdks = std::function<void(AdConsent consent)>;
using ConsentGate = std::function<void(const StartSdks& start)>;

}  // namespace rovane
