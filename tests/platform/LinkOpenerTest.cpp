/*
 * Feeds each address of a table to platform::openLink with a recording opener installed, and
 * compares the returned bool with the row. An accepted link must reach the opener unchanged and
 * alone. A refused one must leave the opener untouched and put a line in the engine log.
 */
#include <gtest/gtest.h>

#include <memory>
#include <ostream>
#include <string>

#include "engine/Log.h"
#include "platform/LinkOpener.h"

namespace {

struct Link {
    const char* name;
    const char* url;
    bool opened;
};

void PrintTo(const Link& link, std::ostream* out) {
    *out << link.name;
}

class LinkOpenerTest : public testing::TestWithParam<Link> {};

TEST_P(LinkOpenerTest, OpensOnlyWebAndMailLinks) {
    auto recorder = std::make_unique<platform::RecordingLinkOpener>();
    // Taken before the move, as the recorder is handed over and its links can then be read only
    // through this reference.
    platform::RecordingLinkOpener& opener = *recorder;
    platform::setLinkOpener(std::move(recorder));
    engine::log().clear();

    EXPECT_EQ(platform::openLink(GetParam().url), GetParam().opened);
    if (GetParam().opened) {
        EXPECT_EQ(opener.opened, std::vector<std::string>{GetParam().url});
    } else {
        EXPECT_TRUE(opener.opened.empty());
        // The closing quote is left out of the match, so the Empty row looks just for the word
        // refused and an opening quote.
        EXPECT_TRUE(engine::log().contains(std::string("refused \"") + GetParam().url));
    }
}

INSTANTIATE_TEST_SUITE_P(
    Schemes, LinkOpenerTest,
    testing::Values(Link{"Https", "https://brasova.example/privacy", true},
                    Link{"Http", "http://brasova.example", true},
                    Link{"Mailto", "mailto:help@brasova.example?subject=Hi%20there", true},
                    Link{"SchemeInCapitals", "HTTPS://brasova.example", true},
                    Link{"File", "file:///etc/passwd", false},
                    Link{"Javascript", "javascript:alert(1)", false},
                    Link{"SchemeThatStartsLikeHttp", "httpx://brasova.example", false},
                    Link{"NoScheme", "brasova.example/privacy", false},
                    Link{"OptionLookalike", "--help", false}, Link{"Empty", "", false}),
    testing::PrintToStringParamName());

}  // namespace
