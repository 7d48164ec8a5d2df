#include <gtest/gtest.h>

#include <memory>

#include "engine/store/SettingsStore.h"
#include "shell/privacy/PrivacyConsent.h"

namespace rovane {
namespace {

// The consent over an in-memory store, its panel recorded and answered by the test.
class PrivacyConsentTest : public ::testing::Test {
 protected:
  PrivacyConsent Consent(EChannelType channel) {
    return PrivacyConsent(*store, channel,
                          [this](const std::string& ok, const std::string& cancel, PrivacyConsent::Answer agree,
                                 PrivacyConsent::Answer refuse) {
                            ++asked;
                            labels = ok + "/" + cancel;
                            this->agree = std::move(agree);
                            this->refuse = std::move(refuse);
                          });
  }
  void Start(EChannelType channel) {
    Consent(channel).Gate([this] { ++started; });
  }

  std::unique_ptr<SettingsStore> store = SettingsStore::OpenInMemory();
  int asked = 0;
  int started = 0;
  std::string labels;
  PrivacyConsent::Answer agree;
  PrivacyConsent::Answer refuse;
};

TEST_F(PrivacyConsentTest, TheFirstStartAsksAndAgreeingStartsTheSdksAndIsRemembered) {
  PrivacyConsent consent = Consent(EChannelType::TapTap);
  consent.Gate([this] { ++started; });
  EXPECT_EQ(asked, 1);
  EXPECT_EQ(labels, "同意/拒绝");
  EXPECT_EQ(started, 0) << "no SDK before the answer";
  agree();
  EXPECT_EQ(started, 1);
  EXPECT_EQ(store->GetInt(PrivacyConsent::kShowPrivacyKey), PrivacyConsent::kAgreed);

  Start(EChannelType::TapTap);
  EXPECT_EQ(asked, 1);
  EXPECT_EQ(started, 2);
}

TEST_F(PrivacyConsentTest, ARefusalKeepsTheSdksOffAndIsNotAskedAgain) {
  PrivacyConsent consent = Consent(EChannelType::HYKB);
  consent.Gate([this] { ++started; });
  refuse();
  EXPECT_EQ(started, 0);
  EXPECT_EQ(store->GetInt(PrivacyConsent::kShowPrivacyKey), PrivacyConsent::kRefused);

  Start(EChannelType::HYKB);
  EXPECT_EQ(asked, 1);
  EXPECT_EQ(started, 0);
}

TEST_F(PrivacyConsentTest, StoreChannelsThatAskThemselvesAreNeverAsked) {
  for (const EChannelType channel : {EChannelType::GooglePlay, EChannelType::TapIO}) {
    Start(channel);
  }
  EXPECT_EQ(asked, 0);
  EXPECT_EQ(started, 2);
  EXPECT_FALSE(store->HasKey(PrivacyConsent::kShowPrivacyKey));
}

TEST_F(PrivacyConsentTest, WithoutAPanelTheSdksStartAtOnce) {
  PrivacyConsent(*store, EChannelType::TapTap, nullptr).Gate([this] { ++started; });
  EXPECT_EQ(started, 1);
}

}  // namespace
}  // namespace rovane
