/*
 * Walks through the consent steps in the order a game takes them: ask for an update, load the form
 * if one is needed, show it and wait for the player's answer. The network's settings decide what
 * an update says, and the status it leaves behind decides whether a form loads and whether ads may
 * be requested. The helpers turn the callback answers into plain return values by waiting out the
 * latency.
 */
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <ostream>
#include <string>

#include "platform/ads/AdNetworkFixture.h"
#include "platform/ads/ConsentForm.h"
#include "platform/ads/ConsentInformation.h"

namespace {

using platform::ads::AdError;
using platform::ads::ConsentForm;
using platform::ads::ConsentStatus;

class ConsentTest : public testing_support::AdNetworkFixture {
protected:
    static constexpr const char* kForm = "AdNetwork/ConsentForm";

    // Asks for an update and waits for it; the error it answered, if any.
    std::optional<AdError> updated() {
        // Two layers keep two cases apart: the outer one is empty until the callback runs, the
        // inner one is empty when the update went well. A plain optional would make no answer look
        // like success.
        auto answer = std::make_shared<std::optional<std::optional<AdError>>>();
        network->consent().requestUpdate(
            {}, [answer](const std::optional<AdError>& error) { *answer = error; });
        awaitAnswer();
        EXPECT_TRUE(answer->has_value()) << "the update answered";
        // Without an answer this returns no error, so the check above is what reports the missing
        // callback.
        return answer->value_or(std::nullopt);
    }

    struct FormAnswer {
        std::shared_ptr<ConsentForm> form;
        std::optional<AdError> error;
    };
    FormAnswer loadedForm() {
        // Shared with the callback, so the answer has a valid place to land even if it came after
        // this function returned.
        auto answer = std::make_shared<FormAnswer>();
        ConsentForm::load(*network, [answer](std::shared_ptr<ConsentForm> form,
                                             const std::optional<AdError>& error) {
            *answer = {std::move(form), error};
        });
        awaitAnswer();
        return *answer;
    }
};

TEST_F(ConsentTest, StatusIsUnknownUntilTheFirstUpdate) {
    EXPECT_EQ(network->consent().status(), ConsentStatus::Unknown);
    EXPECT_EQ(platform::ads::toString(ConsentStatus::Unknown), "unknown");
    EXPECT_FALSE(network->consent().canRequestAds());
    EXPECT_FALSE(network->consent().isFormAvailable());
}

struct UpdateCase {
    std::string name;
    bool consentRequired;
    bool consentFails;
    ConsentStatus status;
    const char* statusText;
    bool formAvailable;
    bool canRequestAds;
};

void PrintTo(const UpdateCase& c, std::ostream* out) {
    *out << c.name;
}

// Takes the parameter through WithParamInterface because ConsentTest already is a testing::Test,
// and TestWithParam would bring in that base a second time.
class ConsentUpdateTest : public ConsentTest, public testing::WithParamInterface<UpdateCase> {};

TEST_P(ConsentUpdateTest, AnswersTheStatusTheSettingsGive) {
    const UpdateCase& c = GetParam();
    answers([&](auto& s) {
        s.consentRequired = c.consentRequired;
        s.consentFails = c.consentFails;
    });
    const std::optional<AdError> error = updated();
    // In the UpdateFails row consent is required as well, yet the status stays Unknown: a failed
    // update must not pass on what it would have said.
    EXPECT_EQ(error.has_value(), c.consentFails);
    EXPECT_EQ(network->consent().status(), c.status);
    EXPECT_EQ(platform::ads::toString(network->consent().status()), c.statusText);
    EXPECT_EQ(network->consent().isFormAvailable(), c.formAvailable);
    EXPECT_EQ(network->consent().canRequestAds(), c.canRequestAds);
}

INSTANTIATE_TEST_SUITE_P(
    Answers, ConsentUpdateTest,
    testing::Values(
        UpdateCase{"Required", true, false, ConsentStatus::Required, "required", true, false},
        UpdateCase{"NotRequired", false, false, ConsentStatus::NotRequired, "not required", false,
                   true},
        UpdateCase{"UpdateFails", true, true, ConsentStatus::Unknown, "unknown", false, false}),
    [](const testing::TestParamInfo<UpdateCase>& param) { return param.param.name; });

TEST_F(ConsentTest, NoFormLoadsWhileConsentIsNotRequired) {
    // The fixture's default settings require no consent, so this update ends in NotRequired and
    // the load is answered with an error instead of a form.
    updated();
    const FormAnswer answer = loadedForm();
    EXPECT_FALSE(answer.form);
    ASSERT_TRUE(answer.error);
    EXPECT_EQ(answer.error->message, "no consent form is needed");
}

TEST_F(ConsentTest, TheFormAsksOnceAndItsButtonGivesConsent) {
    answers([](auto& s) { s.consentRequired = true; });
    updated();
    FormAnswer answer = loadedForm();
    ASSERT_TRUE(answer.form) << answer.error->message;

    int dismissed = 0;
    std::optional<AdError> dismissError;
    answer.form->show([&](const std::optional<AdError>& error) {
        ++dismissed;
        dismissError = error;
    });
    EXPECT_TRUE(answer.form->isShowing());
    std::optional<AdError> secondShow;
    // The second call has its own callback, which gets the error. The first callback stays in
    // place, so dismissed is still 0 below and rises only with the tap.
    answer.form->show([&](const std::optional<AdError>& error) { secondShow = error; });
    answer.form.reset();  // the card keeps its form until the player answers
    run.frames(1);
    ASSERT_TRUE(secondShow);
    EXPECT_EQ(secondShow->message, "the consent form is on screen already");
    EXPECT_EQ(dismissed, 0);
    EXPECT_EQ(network->consent().status(), ConsentStatus::Required);

    EXPECT_TRUE(run.tap(std::string(kForm) + "/" + ConsentForm::kAgreeButton));
    EXPECT_EQ(dismissed, 1);
    EXPECT_FALSE(dismissError);
    EXPECT_EQ(network->consent().status(), ConsentStatus::Obtained);
    EXPECT_TRUE(network->consent().canRequestAds());
    EXPECT_EQ(world.find(kForm), nullptr);

    // The settings still say consent is required. An update that simply copied them would put the
    // status back to Required and ask the player again.
    updated();
    EXPECT_EQ(network->consent().status(), ConsentStatus::Obtained) << "given stays given";
}

}  // namespace
