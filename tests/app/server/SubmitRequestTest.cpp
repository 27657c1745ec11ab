#include <gtest/gtest.h>

#include <string>

#include "app/replay/RunCodec.h"
#include "app/server/Sha256.h"
#include "app/server/SubmitRequest.h"

namespace submit_request_test {

using app::server::SubmitRequest;

const std::string kPlayer = "0123456789abcdef0123456789abcdef";

std::string Link() {
    app::replay::RecordedRun run;
    run.build = "test";
    run.mode = "daily";
    run.day = "2027-01-03";
    run.claim.state = "Lose";
    run.claim.frames = 10;
    return app::replay::RunLink(run, "https://example.invalid/");
}

TEST(SubmitRequest, AGoodRequestReadsToItsRun) {
    std::string error;
    auto request = SubmitRequest::Decode(
        R"({"player":")" + kPlayer + R"(","name":"Sunny Otter","run":")" + Link() + R"("})", error);
    ASSERT_TRUE(request) << error;
    EXPECT_EQ(request->player, kPlayer);
    EXPECT_EQ(request->name, "Sunny Otter");
    EXPECT_EQ(request->run.day, "2027-01-03");
    std::string again;
    EXPECT_EQ(app::replay::EncodeRun(*app::replay::DecodeRun(request->bytes, again)),
              request->bytes);
}

TEST(SubmitRequest, EveryMalformedRequestIsRefusedWithItsReason) {
    const std::string run = Link();
    const std::string good =
        R"("player":")" + kPlayer + R"(","name":"Sunny Otter","run":")" + run + "\"";
    struct Case {
        std::string body;
        const char* reason;
    } cases[] = {
        {"", "not JSON"},
        {"{" + good, "not JSON"},
        {"{" + good + "} {}", "not JSON"},
        {"[1,2]", "not a JSON object"},
        {"\"text\"", "not a JSON object"},
        {"{" + good + R"(,"name":"Zany Yak"})", "repeats a field"},
        {"{" + good + R"(,"points":9999})", "unknown field \"points\""},
        {"{" + good + R"(,"extra":{"a":1}})", "nested"},
        {R"({"name":"Sunny Otter","run":")" + run + "\"}", "no \"player\""},
        {R"({"player":7,"name":"Sunny Otter","run":")" + run + "\"}", "\"player\" is not a string"},
        {R"({"player":"ABC","name":"Sunny Otter","run":")" + run + "\"}", "not a player's id"},
        {R"({"player":")" + kPlayer + R"(","name":"<b>Boss</b>","run":")" + run + "\"}",
         "not a name of the game"},
        {R"({"player":")" + kPlayer + R"(","name":"sunny otter","run":")" + run + "\"}",
         "not a name of the game"},
        {R"({"player":")" + kPlayer + R"(","name":"Sunny Otter","run":"#run=AAAA"})",
         "does not read"},
        {R"({"player":")" + kPlayer + R"(","name":"Sunny Otter","run":")" +
             run.substr(0, run.size() - 3) + "\"}",
         "does not read"},
        {"{" + good + "\xff}", "not JSON"},
        {std::string(SubmitRequest::kMaxBody + 1, ' '), "too long"},
    };
    for (const Case& c : cases) {
        std::string error;
        EXPECT_FALSE(SubmitRequest::Decode(c.body, error)) << c.body.substr(0, 120);
        EXPECT_NE(error.find(c.reason), std::string::npos)
            << c.body.substr(0, 120) << " -> " << error;
    }
}

TEST(Sha256, DigestsMatchTheStandardsVectors) {
    struct Case {
        std::string text;
        const char* digest;
    } cases[] = {
        {"", "e3b0c44298fc1c149afbf4c8996fb92427ae41e4649b934ca495991b7852b855"},
        {"abc", "ba7816bf8f01cfea414140de5dae2223b00361a396177a9cb410ff61f20015ad"},
        {"abcdbcdecdefdefgefghfghighijhijkijkljklmklmnlmnomnopnopq",
         "248d6a61d20638b8e5c026930c3e6039a33ce45964ff2167f6ecedd419db06c1"},
        {std::string(1000, 'a'),
         "41edece42d63e8d9bf515a9ba6932e1c20cbc9f5a5d134645adb5db1b9737ea3"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(app::server::Sha256::Hex(c.text), c.digest) << c.text.size();
}

}  // namespace submit_request_test
