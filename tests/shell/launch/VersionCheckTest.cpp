/*
 * Runs the launcher's version check against a local HTTPS service and checks that the game starts
 * whatever comes back. Check wires a launcher to the service, listens for its finish event, calls
 * Init and runs frames until the overlay is hidden. The answer is awaited off the main loop and
 * delivered through it, so waiting without frames would not end. Tests then look at the posted
 * form, the log lines, the overlay and the number of finish events. Two tests set up the launcher
 * by hand: one destroys its widget while the answer is pending, the other has no network.
 */
#include <gtest/gtest.h>
#include <httplib.h>

#include <algorithm>
#include <chrono>
#include <thread>

#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/net/Http.h"
#include "framework/event/EventManager.h"
#include "framework/util/Util.h"
#include "shell/launch/HYKBManager.h"
#include "support/LogLines.h"
#include "support/TestCertificates.h"
#include "support/TestDirectory.h"

namespace rovane {
namespace {

using DuloEvent::EventManager;

constexpr std::int64_t kTs = 1798102800;
constexpr const char* kGameId = "24680";
// Signs the form; the first test also searches the log for it.
constexpr const char* kKey = "0123456789abcdef";

// A local version-check service over HTTPS, its certificate signed by the test's own authority:
// answers each form with the handler a test gives it.
class VersionServer {
 public:
  // The route is registered and the port bound before the thread starts, so url() is complete as
  // soon as the constructor returns.
  VersionServer(const TestCertificates& certificates, httplib::Server::Handler handler)
      : server_(certificates.certificate.c_str(), certificates.key.c_str()) {
    server_.Post(HYKBManager::kCheckUpdatePath, std::move(handler));
    // Bound and listening from here: a request made before the loop runs waits in the backlog.
    port_ = server_.bind_to_any_port("127.0.0.1");
    thread_ = std::thread([this] { server_.listen_after_bind(); });
  }
  // The thread's lambda holds this, so a copy or a move would leave it serving another object.
  VersionServer(const VersionServer&) = delete;
  VersionServer& operator=(const VersionServer&) = delete;
  // stop() makes listen_after_bind return, and only then can join finish. Joining first would wait
  // forever, and destroying a thread that is still joinable would end the process.
  ~VersionServer() {
    server_.stop();
    thread_.join();
  }
  // False when the certificate or key could not be loaded; tests ask before they send anything.
  bool valid() const { return server_.is_valid(); }
  // localhost's name in the certificate, reached at the loopback address the server listens on.
  std::string url() const { return "https://localhost:" + std::to_string(port_) + HYKBManager::kCheckUpdatePath; }

 private:
  httplib::SSLServer server_;
  int port_ = 0;
  std::thread thread_;
};

// Builds a service answer in which the code, the force flag and the version are JSON strings, not
// numbers.
std::string Answer(const char* code, const char* force, const char* last) {
  return std::string(R"({"code":")") + code + R"(","result":{"msg":"ok","download_url":"","force_update":")" + force +
         R"(","tiptxt":"","last_client_version":")" + last + R"("}})";
}

// The launcher on its own, its overlay up, the answer awaited on real threads and handed to the
// main loop.
class VersionCheckTest : public ::testing::Test {
 protected:
  // Counts finish events instead of noting one, so a launcher that finishes twice is caught by the
  // expected count of 1.
  struct Finished {
    int count = 0;
    void On(const std::any& /*sender*/, DuloEvent::Event& /*e*/) { ++count; }
  };

  void SetUp() override { ASSERT_TRUE(certificates.made) << "openssl could not make the test certificates"; }

  // Sets up the launcher completely before Init, which starts the check. The hidden overlay is the
  // sign that the check is over, and ten seconds is the longest wait for it.
  void Check(const VersionServer& server, int curVersion, long timeoutMs = Http::kDefaultTimeoutMs) {
    ASSERT_TRUE(server.valid());
    Scene& scene = runtime.activeScene();
    overlay = &scene.CreateObject("Overlay");
    GameObject& object = scene.CreateObject("HYKBManager");
    launcher = &object.AddComponent<HYKBManager>();
    launcher->uiRoot = overlay;
    launcher->checkUpdateUrl = server.url();
    launcher->caFile = caFile.string();
    launcher->curVersion = curVersion;
    // Selects the game id through gameIds: type 18 maps to "24680", the gameid expected in the
    // form.
    launcher->gameType = 18;
    launcher->gameIds = {{18, kGameId}};
    launcher->signKey = kKey;
    launcher->timeoutMs = timeoutMs;
    launcher->http = &http;
    launcher->unixTime = [] { return kTs; };
    // Registered before Init so that a finish raised during Init itself is counted as well.
    EventManager::Instance().Register(HYKBManager::kLogicFinish,
                                      EventManager::EventHandler::Bind(finished, &Finished::On));
    launcher->Init();
    const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (overlay->activeSelf() && std::chrono::steady_clock::now() < until) {
      runtime.Frame(1.0f / 30.0f);
      std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
  }
  // Compares whole info lines, not parts of them; errors are kept in a separate list.
  bool Logged(const std::string& line) const {
    return std::find(log.infos.begin(), log.infos.end(), line) != log.infos.end();
  }

  TestDirectory dir;
  TestCertificates certificates{dir / "", "localhost"};
  // The authority handed to the launcher. A test that wants another one replaces it before calling
  // Check.
  std::filesystem::path caFile = certificates.ca;
  LogLines log;
  Runtime runtime;
  // Delivers answers through the runtime's main thread, so it is declared after the runtime and
  // destroyed before it.
  Http http{runtime.mainThread()};
  Finished finished;
  GameObject* overlay = nullptr;
  HYKBManager* launcher = nullptr;
};

TEST_F(VersionCheckTest, PostsTheSignedFormInOrder) {
  httplib::Params received;
  std::string body;
  VersionServer server(certificates, [&](const httplib::Request& request, httplib::Response& response) {
    received = request.params;
    body = request.body;
    response.set_content(Answer("100", "-1", "1.0.1"), "application/json");
  });
  Check(server, 1);
  // The token is the MD5 of "#24680&0123456789abcdef*1798102800|" written as 32 hex digits. The
  // key enters the hash but is not a field of the form.
  const std::string token = Util::GetMD5HashFromText(std::string("#") + kGameId + "&" + kKey + "*1798102800|");
  EXPECT_EQ(body, "gameid=24680&ac=readgameversion&ts=1798102800&token=" + token);
  EXPECT_EQ(token.size(), 32U);
  // No info line may contain the key, whatever else the launcher logs about the request.
  for (const std::string& line : log.infos) EXPECT_EQ(line.find(kKey), std::string::npos) << line;
}

// One answer and the build that receives it. An empty logged means that the row makes no claim
// about the log.
struct AnswerCase {
  const char* name;
  const char* force;
  const char* last;
  int curVersion;
  const char* logged;
};

class VersionAnswerTest : public VersionCheckTest, public ::testing::WithParamInterface<AnswerCase> {};

// An older build is told in the log and still starts: the overlay goes and the launcher says so.
TEST_P(VersionAnswerTest, EveryAnswerHidesTheOverlayAndLetsTheGameStart) {
  const AnswerCase& c = GetParam();
  VersionServer server(certificates, [&c](const httplib::Request&, httplib::Response& response) {
    response.set_content(Answer("100", c.force, c.last), "application/json");
  });
  Check(server, c.curVersion);
  EXPECT_FALSE(overlay->activeSelf());
  EXPECT_EQ(finished.count, 1);
  if (c.logged[0] != '\0') {
    EXPECT_TRUE(Logged(c.logged));
  }
}

INSTANTIATE_TEST_SUITE_P(Answers, VersionAnswerTest,
                         ::testing::Values(AnswerCase{"older", "0", "1.0.12", 11, "版本比较低，需要弹窗"},
                                           AnswerCase{"same", "0", "1.0.12", 12, "当前版本比较高,不需要弹窗"},
                                           AnswerCase{"not a number", "0", "1.0.x", 1, "当前版本比较高,不需要弹窗"},
                                           AnswerCase{"no update demanded", "-1", "1.0.99", 1, ""}),
                         [](const ::testing::TestParamInfo<AnswerCase>& info) {
                           std::string name = info.param.name;
                           // Test names may hold letters, digits and underscores, so "not a
                           // number" becomes "not_a_number".
                           std::replace(name.begin(), name.end(), ' ', '_');
                           return name;
                         });

// A 403 still counts as an answer: status and body go to the info log, the body then fails to
// parse, and the launcher finishes once as usual.
TEST_F(VersionCheckTest, ARefusalDoesNotParseAndTheGameStarts) {
  VersionServer server(certificates, [](const httplib::Request&, httplib::Response& response) {
    response.status = 403;
    response.set_content("forbidden", "text/plain");
  });
  Check(server, 1);
  EXPECT_TRUE(Logged("version check: status 403 body forbidden"));
  EXPECT_TRUE(Logged("解析失败"));
  EXPECT_FALSE(overlay->activeSelf());
  EXPECT_EQ(finished.count, 1);
}

TEST_F(VersionCheckTest, AnAnswerWithoutAResultSaysSo) {
  VersionServer server(certificates, [](const httplib::Request&, httplib::Response& response) {
    // Valid JSON that lacks the result object gets a log line of its own, different from the one
    // for a body that does not parse at all.
    response.set_content(R"({"code":"200"})", "application/json");
  });
  Check(server, 1);
  EXPECT_TRUE(Logged("result 解析失败"));
  EXPECT_FALSE(overlay->activeSelf());
}

TEST_F(VersionCheckTest, ATimeoutIsATransportErrorAndTheGameStarts) {
  VersionServer server(certificates, [](const httplib::Request&, httplib::Response& response) {
    std::this_thread::sleep_for(std::chrono::milliseconds(800));
    response.set_content(Answer("100", "0", "1.0.99"), "application/json");
  });
  // The service sleeps 800 ms and the launcher waits 200 ms, so the newer version it would
  // announce plays no part.
  Check(server, 1, 200);
  EXPECT_EQ(log.errors.size(), 1U);
  // at() throws on an empty list, so a missing error fails the test instead of reading past the
  // end.
  EXPECT_TRUE(log.errors.at(0).starts_with("version check: Timeout")) << log.errors.at(0);
  // A transfer without a body ends at the same parse failure as a refusal, and from there at the
  // same finish.
  EXPECT_TRUE(Logged("解析失败"));
  EXPECT_FALSE(overlay->activeSelf());
  EXPECT_EQ(finished.count, 1);
}

TEST_F(VersionCheckTest, AServiceTheCaDidNotSignIsRefusedAndTheGameStarts) {
  std::filesystem::create_directories(dir / "other");
  const TestCertificates other(dir / "other", "localhost");
  ASSERT_TRUE(other.made);
  bool asked = false;
  VersionServer server(certificates, [&asked](const httplib::Request&, httplib::Response& response) {
    asked = true;
    response.set_content(Answer("100", "0", "1.0.99"), "application/json");
  });
  // Both certificates name localhost, so the unknown signer alone decides. The handshake fails
  // before the form is sent, which is why the handler is never reached.
  caFile = other.ca;
  Check(server, 1);
  EXPECT_FALSE(asked);
  ASSERT_EQ(log.errors.size(), 1U);
  EXPECT_NE(log.errors.at(0).find("certificate"), std::string::npos) << log.errors.at(0);
  EXPECT_TRUE(Logged("解析失败"));
  EXPECT_FALSE(overlay->activeSelf());
  EXPECT_EQ(finished.count, 1);
}

// The launcher outlives its scene: an answer that comes after the game scene took over touches
// none of the launch scene's widgets, and the game is still told the launcher is done.
TEST_F(VersionCheckTest, AnAnswerAfterTheLaunchSceneWentStillFinishes) {
  VersionServer server(certificates, [](const httplib::Request&, httplib::Response& response) {
    // Holds the answer back until the caption has been destroyed and a frame has run.
    std::this_thread::sleep_for(std::chrono::milliseconds(100));
    response.set_content(Answer("100", "0", "1.0.1"), "application/json");
  });
  ASSERT_TRUE(server.valid());
  Scene& scene = runtime.activeScene();
  GameObject& caption = scene.CreateObject("Caption");
  launcher = &scene.CreateObject("HYKBManager").AddComponent<HYKBManager>();
  launcher->uiRoot = &caption;
  launcher->checkUpdateUrl = server.url();
  launcher->caFile = caFile.string();
  launcher->http = &http;
  EventManager::Instance().Register(HYKBManager::kLogicFinish,
                                    EventManager::EventHandler::Bind(finished, &Finished::On));
  launcher->Init();
  // Called while the request is pending and before the caption is destroyed, so the launcher has
  // let go of the widget by the time it disappears.
  launcher->LeaveLaunchScene();
  runtime.Destroy(caption);
  runtime.Frame(1.0f / 30.0f);
  const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(10);
  // Waits for the event itself: there is no overlay here whose disappearance could end the loop.
  while (finished.count == 0 && std::chrono::steady_clock::now() < until) {
    runtime.Frame(1.0f / 30.0f);
    std::this_thread::sleep_for(std::chrono::milliseconds(2));
  }
  EXPECT_EQ(finished.count, 1);
  EXPECT_EQ(launcher->uiRoot, nullptr);
}

TEST_F(VersionCheckTest, WithoutANetworkTheOverlayGoesAndNoRequestIsMade) {
  Scene& scene = runtime.activeScene();
  overlay = &scene.CreateObject("Overlay");
  launcher = &scene.CreateObject("HYKBManager").AddComponent<HYKBManager>();
  launcher->uiRoot = overlay;
  launcher->checkUpdateUrl = "http://127.0.0.1:9/never";
  launcher->networkReachable = [] { return false; };
  // No frame runs after this call, so the overlay is hidden and the line logged within Init
  // itself. isInit stays false on this path.
  launcher->Init();
  EXPECT_FALSE(overlay->activeSelf());
  EXPECT_FALSE(launcher->isInit);
  EXPECT_TRUE(Logged("当前设备无网络，直接进游戏"));
}

}  // namespace
}  // namespace rovane
