#include "platform/net/Json.h"

#include <gtest/gtest.h>

#include <string>

TEST(Json, MembersKeepTheOrderTheyWereAddedIn)
{
    net::Json document;
    document["documento"] = "AcertoPecuarista";
    document["operacao"] = "insert";
    document["id_integracao"] = 15;
    document["dados"] = net::Json::object({{"z", 1}, {"a", 2}});
    EXPECT_EQ(net::toJsonText(document),
              R"({"documento":"AcertoPecuarista","operacao":"insert","id_integracao":15,"dados":{"z":1,"a":2}})");
}

TEST(Json, TextIsWrittenAsUtf8WithoutEscapes)
{
    const net::Json document = {{"nome", "Jos\xC3\xA9 \"Z\xC3\xA9\""}}; // José "Zé"
    EXPECT_EQ(net::toJsonText(document), "{\"nome\":\"Jos\xC3\xA9 \\\"Z\xC3\xA9\\\"\"}");
}

TEST(Json, InvalidUtf8IsRefused)
{
    const net::Json document = {{"nome", std::string("\xC3\x28")}};
    EXPECT_THROW(net::toJsonText(document), net::JsonError);
}

TEST(Json, ParseKeepsMemberOrder)
{
    const net::Json parsed = net::parseJson(R"({"status":"OK","message":"x","a":1})");
    EXPECT_EQ(parsed.begin().key(), "status");
    EXPECT_EQ(net::toJsonText(parsed), R"({"status":"OK","message":"x","a":1})");
}

TEST(Json, ParseRefusesWhatIsNotJson)
{
    for (const char* text : {"", "<html>erro</html>", R"({"status":"OK")", "OK"}) {
        SCOPED_TRACE(text);
        EXPECT_THROW(net::parseJson(text), net::JsonError);
    }
}

TEST(Json, NumberFromText)
{
    struct Case {
        const char* text;
        const char* json; // expected text of the number, or nullptr when refused
    };
    const Case cases[] = {
        {"42", "42"},
        {" -7 ", "-7"},
        {"3.5", "3.5"},
        {"9007199254740993", "9007199254740993"}, // beyond a double's exact integers
        {"", nullptr},
        {"12a", nullptr},
        {"1,5", nullptr},
        {"1e400", nullptr},
        {"nan", nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        if (c.json) {
            EXPECT_EQ(net::toJsonText(net::jsonNumber(c.text)), c.json);
        } else {
            EXPECT_THROW(net::jsonNumber(c.text), net::JsonError);
        }
    }
}
