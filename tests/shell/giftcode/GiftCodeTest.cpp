#include <gtest/gtest.h>
#include <httplib.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <filesystem>
#include <string>
#include <thread>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/net/Http.h"
#include "engine/platform/WallClock.h"
#include "engine/resources/Resources.h"
#include "engine/store/SettingsStore.h"
#include "framework/localization/Localization.h"
#include "shell/compliance/HykbSDK.h"
#include "shell/giftcode/GiftCodeManager.h"
#include "shell/startup/Main.h"
#include "shell/startup/SDKManagerV2.h"
#include "shell/taptap/DuloTapSDK.h"
#include "support/GiftCodeServer.h"
#include "support/LogLines.h"
#include "support/TestCertificates.h"
#include "support/TestDirectory.h"

namespace rovane {
namespace {

// A fixed time makes the timestamp and the signature of the form predictable to the last
// character.
constexpr std::int64_t kNow = 1798102800;
constexpr const char* kClientId = "rovane-client";
constexpr const char* kNonce = "K7Q2Z";
constexpr const char* kUtid = "u-20261224";
constexpr const char* kCode = "ROVANE2026";
// The highest number the manager is told to accept; the overCap row sends 100001, one more.
constexpr std::int32_t kCap = 100000;
constexpr long kShortTimeoutMs = 400;

// Wraps the items, given as raw JSON, in an otherwise good answer. The content field holds 100
// gold whatever the items are, so a refusal of bad items also shows that content is not paid in
// their place.
std::string Success(const std::string& items) {
  return R"({"activity_id":"a1","nonce_str":"K7Q2Z","timestamp":1798102801,"content":{"name":"金币","number":100},)"
         R"("content_obj":)" +
         items + R"(,"sign":"s","c_sign":"c","error":0,"success":true})";
}

// The manager alone in a scene, its answers awaited on real threads and handed to the main loop.
class GiftCodeTest : public ::testing::Test {
 protected:
  // SDKManagerV2 and Main are singletons that outlive a test, so the client id, the player id and
  // the channel are set afresh here. With channel None the form carries utid as the character id.
  void SetUp() override {
    ASSERT_TRUE(certificates.made) << "openssl could not make the test certificates";
    SDKDataV2 data;
    data.tapClientId = kClientId;
    SDKManagerV2::Instance().SetSdkData(data);
    Main::Instance().utid = kUtid;
    Main::Instance().channelType = EChannelType::None;
    manager = &runtime.activeScene().CreateObject("GiftCodeManager").AddComponent<GiftCodeManager>();
    manager->http = &http;
    manager->nonceStr = kNonce;
    manager->caFile = certificates.ca.string();
    manager->maxNumber = kCap;
    manager->unixTime = [] { return kNow; };
    // Tips are recorded instead of being shown, so a test can count and compare them.
    manager->flyTip = [this](const std::string& tip, float /*seconds*/) { tips.push_back(tip); };
  }

  void Serve(httplib::Server::Handler handler) {
    server = std::make_unique<GiftCodeServer>(certificates, std::move(handler));
    ASSERT_TRUE(server->valid());
    manager->SetHost(server->host());
  }

  // The handler runs on a server thread, hence the atomic counter. received is a plain string that
  // the tests read after Redeem has returned. The body is moved into the handler because the
  // handler outlives this call.
  void ServeAnswer(int status, std::string body) {
    Serve([this, status, body = std::move(body)](const httplib::Request& request, httplib::Response& response) {
      ++requests;
      received = request.body;
      response.status = status;
      response.set_content(body, "application/json");
    });
  }

  // Sends the code and pumps the main loop until the manager has finished. The short sleep gives
  // the network threads time to work, and the ten-second limit turns a lost answer into a failure
  // instead of a hang.
  void Redeem(const std::string& code = kCode) {
    manager->UseGiftCode(code, [this](const GCResponseData& answer) { paid.push_back(answer); });
    const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (manager->Busy() && std::chrono::steady_clock::now() < until) {
      runtime.Frame(1.0f / 30.0f);
      std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    ASSERT_FALSE(manager->Busy()) << "no answer within 10 s";
  }

  LogLines log;
  std::unique_ptr<SettingsStore> store = SettingsStore::OpenInMemory();
  ManualWallClock clock{LocalDateTime{2026, 12, 24, 9, 0, 0}};
  Resources resources{ROVANE_DATA_DIR};
  // Takes pointers to the store, the clock and the resources, so those are declared above it and
  // destroyed after it. Http below is built on this runtime's main-thread queue and must go first
  // for the same reason.
  Runtime runtime{RuntimeServices{store.get(), &clock, nullptr, &resources}};
  Http http{runtime.mainThread()};
  TestDirectory dir;
  // Written into dir, which therefore has to be declared earlier; the certificate is made out to
  // localhost.
  TestCertificates certificates{dir / "", "localhost"};
  std::unique_ptr<GiftCodeServer> server;
  GiftCodeManager* manager = nullptr;
  std::atomic<int> requests = 0;
  std::string received;
  std::vector<GCResponseData> paid;
  std::vector<std::string> tips;
};

TEST_F(GiftCodeTest, Sha1IsLowerCaseHexOfTheUtf8Bytes) {
  EXPECT_EQ(GiftCodeManager::CalculateSHA1("abc"), "a9993e364706816aba3e25717850c26c9cd0d89d");
  // Two characters but six UTF-8 bytes: hashing another encoding of the same text would give
  // another digest.
  EXPECT_EQ(GiftCodeManager::CalculateSHA1("金币"), "61f608b0d90ec712a6421874448dc791d3a98e3c");
}

TEST_F(GiftCodeTest, PostsTheSignedFormInOrderAndPaysTheSuccessOnce) {
  ServeAnswer(200, Success(R"([{"name":"金币","number":100},{"name":"传奇","number":1}])"));
  Redeem();
  // The signature is the SHA-1 of timestamp, nonce and client id joined without separators, here
  // "1798102800K7Q2Zrovane-client". The body is compared as a whole, so the order of the fields
  // counts too.
  const std::string sign = GiftCodeManager::CalculateSHA1(std::string("1798102800") + kNonce + kClientId);
  EXPECT_EQ(received, std::string("client_id=") + kClientId + "&gift_code=" + kCode + "&character_id=" + kUtid +
                          "&nonce_str=" + kNonce + "&timestamp=1798102800&sign=" + sign);
  ASSERT_EQ(paid.size(), 1U);
  ASSERT_EQ(paid[0].content_obj.size(), 2U);
  EXPECT_EQ(paid[0].content_obj[0].name, "金币");
  EXPECT_EQ(paid[0].content_obj[0].number, 100);
  EXPECT_EQ(paid[0].content_obj[1].name, "传奇");
  EXPECT_EQ(paid[0].activity_id, "a1");
  EXPECT_TRUE(tips.empty());
}

// An item named 传奇 is accepted with number 0, whereas gold with number 0 is refused in the table
// below. It does not disturb the 50 diamonds beside it.
TEST_F(GiftCodeTest, TheBoxPaysWhateverItsNumberAndRefusesNothingElse) {
  ServeAnswer(200, Success(R"([{"name":"钻石","number":50},{"name":"传奇","number":0}])"));
  Redeem();
  ASSERT_EQ(paid.size(), 1U);
  ASSERT_EQ(paid[0].content_obj.size(), 2U);
  EXPECT_EQ(paid[0].content_obj[0].number, 50);
  EXPECT_EQ(paid[0].content_obj[1].name, "传奇");
  EXPECT_TRUE(tips.empty());
}

TEST_F(GiftCodeTest, AnAnswerUpToTheLimitsOfEachKindIsPaidWhole) {
  std::string items =
      R"([{"name":"金币","number":60000},{"name":"金币","number":40000},{"name":"钻石","number":100000})";
  for (int box = 0; box < GiftCodeManager::kDefaultMaxBoxes; ++box) items += R"(,{"name":"传奇","number":1})";
  ServeAnswer(200, Success(items + "]"));
  Redeem();
  ASSERT_EQ(paid.size(), 1U);
  EXPECT_EQ(paid[0].content_obj.size(), 3U + GiftCodeManager::kDefaultMaxBoxes);
}

// The log never holds the answer's signatures or nonce, and says success only once the caller
// was handed a checked answer to pay.
TEST_F(GiftCodeTest, AnswersAreLoggedWithoutSignaturesAndSuccessOnlyAfterThePayment) {
  const auto successLines = [this] {
    return std::count_if(log.infos.begin(), log.infos.end(),
                         [](const std::string& line) { return line.find("兑换成功") != std::string::npos; });
  };
  const std::string signedBody =
      R"({"activity_id":"a1","nonce_str":"NONCE","content_obj":[{"name":"金币","number":5}],)"
      R"("sign":"SIGNATURE","c_sign":"CSIGNATURE","error":0,"success":true})";
  ServeAnswer(200, signedBody);
  std::ptrdiff_t successBeforePayment = -1;
  manager->UseGiftCode(kCode, [&](const GCResponseData& answer) {
    successBeforePayment = successLines();
    paid.push_back(answer);
  });
  while (manager->Busy()) {
    runtime.Frame(1.0f / 30.0f);
    std::this_thread::sleep_for(std::chrono::milliseconds(2));
  }
  ASSERT_EQ(paid.size(), 1U);
  EXPECT_EQ(successBeforePayment, 0);
  EXPECT_GT(successLines(), 0);

  server.reset();
  ServeAnswer(200, R"({"sign":"SIGNATURE","c_sign":"CSIGNATURE","nonce_str":"NONCE","success":true})");
  const auto before = successLines();
  Redeem();
  EXPECT_EQ(successLines(), before) << "a refused answer is no success";
  for (const std::vector<std::string>* lines : {&log.infos, &log.warnings, &log.errors}) {
    for (const std::string& line : *lines) {
      EXPECT_EQ(line.find("SIGNATURE"), std::string::npos) << line;
      EXPECT_EQ(line.find("NONCE"), std::string::npos) << line;
    }
  }
  EXPECT_TRUE(std::any_of(log.infos.begin(), log.infos.end(),
                          [](const std::string& line) { return line.find("activity_id") != std::string::npos; }));
}

TEST_F(GiftCodeTest, ASecondCodeWhileTheFirstIsAwaitedIsNotSent) {
  ServeAnswer(200, Success(R"([{"name":"钻石","number":5}])"));
  // No frame runs between the two calls, so the first code is still awaited when Redeem sends the
  // second. Redeem then pumps until the first answer is in, which is the one payment expected.
  manager->UseGiftCode(kCode, [this](const GCResponseData& answer) { paid.push_back(answer); });
  Redeem("ROVANE2027");
  EXPECT_EQ(requests.load(), 1);
  ASSERT_EQ(paid.size(), 1U);
  EXPECT_EQ(received.find("ROVANE2027"), std::string::npos);
}

struct AnswerCase {
  const char* name;
  int status;
  std::string body;
  // The fly tip shown; empty: the generic failure line.
  const char* tip;
};

class GiftCodeAnswerTest : public GiftCodeTest, public ::testing::WithParamInterface<AnswerCase> {};

TEST_P(GiftCodeAnswerTest, PaysNothingAndTellsThePlayer) {
  const AnswerCase& c = GetParam();
  ServeAnswer(c.status, c.body);
  Redeem();
  // A count of one also rules out a repeated request after a refused answer.
  EXPECT_EQ(requests.load(), 1);
  EXPECT_TRUE(paid.empty());
  ASSERT_EQ(tips.size(), 1U);
  const std::string generic = Localization::Instance().GetString(GiftCodeManager::kFailedTipKey);
  // Guards the comparison below: if the localized line were missing, an empty tip would pass as
  // the generic one.
  ASSERT_FALSE(generic.empty());
  EXPECT_EQ(tips[0], c.tip[0] == '\0' ? generic : std::string(c.tip));
}

// An item that is payable as it stands, so where nothing is paid the cause lies elsewhere: the
// body size, the timeout or the certificate.
const std::string kOneGold = R"([{"name":"金币","number":100}])";

std::string ManyBoxes(int boxes) {
  std::string items = "[";
  for (int i = 0; i < boxes; ++i) items += std::string(i == 0 ? "" : ",") + R"({"name":"传奇","number":1})";
  return Success(items + "]");
}

INSTANTIATE_TEST_SUITE_P(
    Answers, GiftCodeAnswerTest,
    ::testing::Values(
        AnswerCase{"refused", 400, R"({"error":"invalid_code","message":"兑换码不存在","info":{"dev_message":"d"}})",
                   "兑换码不存在"},
        AnswerCase{"refusedNotJson", 500, "<html>oops</html>", ""},
        AnswerCase{"successFalse", 200, R"({"success":false,"error":0,"content_obj":[{"name":"金币","number":1}]})",
                   ""},
        AnswerCase{"errorSet", 200, R"({"success":true,"error":7,"content_obj":[{"name":"金币","number":1}]})", ""},
        AnswerCase{"noItems", 200, R"({"success":true,"error":0})", ""},
        AnswerCase{"emptyItems", 200, Success("[]"), ""},
        AnswerCase{"zero", 200, Success(R"([{"name":"金币","number":0}])"), ""},
        AnswerCase{"negative", 200, Success(R"([{"name":"钻石","number":-5}])"), ""},
        AnswerCase{"fraction", 200, Success(R"([{"name":"金币","number":1.5}])"), ""},
        AnswerCase{"overCap", 200, Success(R"([{"name":"金币","number":100001}])"), ""},
        AnswerCase{
            "goldTotalOverCap", 200,
            Success(R"([{"name":"金币","number":60000},{"name":"钻石","number":1},{"name":"金币","number":40001}])"),
            ""},
        AnswerCase{"diamondTotalOverCap", 200,
                   Success(R"([{"name":"钻石","number":99999},{"name":"钻石","number":2}])"), ""},
        AnswerCase{"boxesOverCap", 200, ManyBoxes(GiftCodeManager::kDefaultMaxBoxes + 1), ""},
        AnswerCase{"twoHundredBoxes", 200, ManyBoxes(200), ""},
        AnswerCase{"numberAsText", 200, Success(R"([{"name":"金币","number":"100"}])"), ""},
        AnswerCase{"notJson", 200, "兑换成功", ""},
        AnswerCase{"brokenJson", 200, R"({"success":true,"error":0,"content_obj":[)", ""},
        AnswerCase{"overLimit", 200,
                   Success(kOneGold).insert(1, R"("pad":")" + std::string(GCResponseData::kMaxBodyBytes, 'x') + "\","),
                   ""}),
    [](const ::testing::TestParamInfo<AnswerCase>& info) { return std::string(info.param.name); });

TEST_F(GiftCodeTest, AServerThatNeverAnswersIsGivenUpWithinTheTimeout) {
  Serve([this](const httplib::Request& /*request*/, httplib::Response& response) {
    ++requests;
    // The server waits 1200 ms against a timeout of 400 ms, then sends a payable answer that must
    // come too late.
    std::this_thread::sleep_for(std::chrono::milliseconds(3 * kShortTimeoutMs));
    response.set_content(Success(kOneGold), "application/json");
  });
  manager->timeoutMs = kShortTimeoutMs;
  Redeem();
  EXPECT_TRUE(paid.empty());
  EXPECT_EQ(tips.size(), 1U);
  EXPECT_FALSE(log.errors.empty());
}

TEST_F(GiftCodeTest, AServerTheCaDidNotSignIsRefused) {
  std::filesystem::create_directories(dir / "other");
  // Both authorities sign for localhost, so the host name matches and the signer is the one
  // difference. The second set gets its own directory to stay apart from the first.
  const TestCertificates other(dir / "other", "localhost");
  ASSERT_TRUE(other.made);
  ServeAnswer(200, Success(kOneGold));
  // Replaces the authority that SetUp installed, before the request is made.
  manager->caFile = other.ca.string();
  Redeem();
  EXPECT_TRUE(paid.empty());
  EXPECT_EQ(tips.size(), 1U);
  ASSERT_FALSE(log.errors.empty());
  EXPECT_NE(log.errors.back().find("certificate"), std::string::npos) << log.errors.back();
}

// Most rows set both channel ids, so sending the wrong channel's id would be noticed.
struct IdentityCase {
  const char* name;
  EChannelType channel;
  const char* tapCharacterId;
  const char* kbUserId;
  const char* sent;
};

class GiftCodeIdentityTest : public GiftCodeTest, public ::testing::WithParamInterface<IdentityCase> {};

TEST_P(GiftCodeIdentityTest, SendsTheChannelsPlayerOrTheUserTimeId) {
  const IdentityCase& c = GetParam();
  Main::Instance().channelType = c.channel;
  DuloTapSDK::Instance().characterId = c.tapCharacterId;
  HykbSDK::Instance().kbUserId = c.kbUserId;
  ServeAnswer(200, Success(kOneGold));
  Redeem();
  // The ampersands on both sides make this match the whole value: "tap-7" would not be found in
  // "tap-70".
  EXPECT_NE(received.find(std::string("&character_id=") + c.sent + "&"), std::string::npos) << received;
}

// A channel whose own id is empty falls back to utid, not to the other channel's id: HYKB without
// a user sends utid although "tap-7" is set. Channel None ignores both ids.
INSTANTIATE_TEST_SUITE_P(Channels, GiftCodeIdentityTest,
                         ::testing::Values(IdentityCase{"tapTap", EChannelType::TapTap, "tap-7", "kb-1", "tap-7"},
                                           IdentityCase{"tapTapNoPlayer", EChannelType::TapTap, "", "kb-1", kUtid},
                                           IdentityCase{"hykb", EChannelType::HYKB, "tap-7", "kb-1", "kb-1"},
                                           IdentityCase{"hykbNotChecked", EChannelType::HYKB, "tap-7", "", kUtid},
                                           IdentityCase{"other", EChannelType::None, "tap-7", "kb-1", kUtid}),
                         [](const ::testing::TestParamInfo<IdentityCase>& info) {
                           return std::string(info.param.name);
                         });

}  // namespace
}  // namespace rovane
