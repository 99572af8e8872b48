/*
 * Sends requests to a server on the same machine and checks how answers and failures reach the
 * caller, then which addresses may be opened and how text is encoded for them.
 */
#include "engine/net/web.h"

#include "engine/device/device.h"
#include "support/engine_test.h"
#include "support/loopback_server.h"

namespace umber {
namespace {

using Web = EngineTest;

TEST_F(Web, EveryRequestIsAnsweredInALaterFrame) {
    LoopbackServer server;
    struct Case {
        std::string url, body, error;
        float timeout = 20;
    };
    const Case cases[] = {
        {server.serve("/good", "hello"), "hello", ""},
        {server.serve("/broken", "oops", 500), "", "status 500"},
        {server.serve("/large", std::string(101, 'x')), "", "larger than 100"},
        {server.url("/hang"), "", "Timeout", 0.3f},
        {server.url("/to-file"), "", "Unsupported protocol"},
        {"file:///etc/hostname", "", "not an http"},
    };
    // An empty error is a substring of anything, so for the good case it is the ok() check that
    // tells. The 101-byte body is one over the limit of 100.
    for (const Case& c : cases) {
        std::optional<WebResponse> response;
        web::get(c.url, {Object::create("asker"), [&](const WebResponse& answer) { response = answer; }},
                 {.timeout = c.timeout, .maxBytes = 100});
        // Even an address that is refused outright must not be answered from inside get().
        EXPECT_FALSE(response);
        while (!response) runFrames();
        EXPECT_EQ(response->body, c.body) << c.url;
        EXPECT_EQ(response->ok(), c.error.empty()) << c.url;
        EXPECT_THAT(response->error, testing::HasSubstr(c.error));
    }
}

TEST_F(Web, OnlyPlainWebAddressesAreOpened) {
    EXPECT_TRUE(device::openUrl("https://example.org/?id=" + web::encode("a b&c/\xc3\xa9")));
    // Escaping works byte by byte, so the two UTF-8 bytes of the last letter give two escapes.
    EXPECT_EQ(web::encode("a.b &/\xc3\xa9"), "a.b%20%26%2F%C3%A9");
    for (const char* url : {"file:///etc/passwd", "--help", "http://a b", ""}) EXPECT_FALSE(device::openUrl(url));
}

}  // namespace
}  // namespace umber
