// The tests' JSON reader: what the trace writer writes reads back as the same values, each value
// keeps its text as written, and text that is not JSON is refused with the place named.
#include "tests/support/json.h"

#include <gtest/gtest.h>

namespace {

using testing_support::Json;
using testing_support::JsonError;

TEST(TestJson, ReadsValuesAndKeepsTheTextOfEach) {
    const Json line =
        Json::parse(R"( {"frame":3,"rng":2463534242,"game":{"eng":false,"x":-1.5e2,"sel":null},)"
                    R"("texts":[[0,"Mission \"1\" \u00e9\ud83c\udf63\/",1,[0.5,1]]],"saves":[] } )");
    EXPECT_EQ(line["frame"].integer(), 3);
    EXPECT_EQ(line["rng"].number(), 2463534242.0);
    EXPECT_FALSE(line["game"]["eng"].boolean());
    EXPECT_EQ(line["game"]["x"].number(), -150.0);
    EXPECT_TRUE(line["game"]["sel"].isNull());
    EXPECT_EQ(line["texts"][0][1].string(), "Mission \"1\" \xC3\xA9\xF0\x9F\x8D\xA3/");
    EXPECT_EQ(line["texts"][0][3][0].number(), 0.5);
    EXPECT_EQ(line["saves"].size(), 0u);
    EXPECT_EQ(line["game"].text(), R"({"eng":false,"x":-1.5e2,"sel":null})");
    EXPECT_EQ(line["saves"].text(), "[]");
    EXPECT_EQ(line.members()[0].first, "frame");

    EXPECT_TRUE(testing_support::containsItem(line["texts"][0][3], "1"));
    EXPECT_EQ(Json::parse(R"({"a":[1,{"b":true}],"c":"d"})"), Json::parse(R"({"c":"d","a":[1,{"b":true}]})"));
    EXPECT_FALSE(Json::parse("[1,2]") == Json::parse("[2,1]"));
}

TEST(TestJson, RefusesWhatIsNotJsonAndQuestionsAValueCannotAnswer) {
    for (const char* bad : {"", "{", "[1,]", "{\"a\" 1}", "\"cut", "tru", "[1] 2", "\"\\x\"", "\"\\ud800\""})
        EXPECT_THROW(Json::parse(bad), JsonError) << bad;
    const Json value = Json::parse(R"({"a":[1.5,"s"]})");
    EXPECT_THROW(value["b"], JsonError);
    EXPECT_THROW(value["a"][2], JsonError);
    EXPECT_THROW(value["a"][0].integer(), JsonError);
    EXPECT_THROW(value["a"][1].number(), JsonError);
}

}  // namespace
