#include "writers/sendable_address.hpp"

#include <gtest/gtest.h>

#include <stdexcept>

namespace vellumark {
namespace {

TEST(SendableAddress, EncodesWhatCannotBeSentAndKeepsTheRest) {
    const struct {
        const char* found;
        const char* sent;
    } cases[] = {
        // Nothing to do.
        {"http://example.com/a.png", "http://example.com/a.png"},
        {"https://example.com", "https://example.com"},
        // Blanks, controls and non-ASCII bytes of path and query, upper-case hex; "%" stays.
        {"http://example.com/my photo.png", "http://example.com/my%20photo.png"},
        {"http://example.com/caf\xC3\xA9.png?size=\xE2\x82\xAC 5",
         "http://example.com/caf%C3%A9.png?size=%E2%82%AC%205"},
        {"http://example.com/a\tb\x7F.png", "http://example.com/a%09b%7F.png"},
        {"http://example.com/100%25/%zz.png", "http://example.com/100%25/%zz.png"},
        {"http://example.com?q=a b", "http://example.com?q=a%20b"},
        // The fragment is never sent.
        {"http://example.com/a.png#top part", "http://example.com/a.png"},
        // Host names: IDNA for non-ASCII ones, with user information and port as found.
        {"http://b\xC3\xBC"
         "cher.example/a.png",
         "http://xn--bcher-kva.example/a.png"},
        {"http://B\xC3\x9C"
         "CHER.example:8080/a.png",
         "http://xn--bcher-kva.example:8080/a.png"},
        {"http://us er:pw@\xE4\xBE\x8B\xE3\x81\x88.jp/x", "http://us er:pw@xn--r8jz45g.jp/x"},
        {"http://EXAMPLE.com:80/x", "http://EXAMPLE.com:80/x"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(sendable_address(c.found), c.sent) << c.found;
    }
}

TEST(SendableAddress, AHostWithoutIdnaFormCannotBeSent) {
    EXPECT_THROW(sendable_address("http://\xCC\x81"
                                  "a.example/a.png"),
                 std::runtime_error);
}

}  // namespace
}  // namespace vellumark
