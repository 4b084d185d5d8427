// The core's texts: Polish without a translator, the translator's words with one, and the
// sentences' arguments put in their places.
#include "core/translation.h"

#include <gtest/gtest.h>

namespace korvala {
namespace {

// A translator that knows a few texts, as a front end's would.
class WithTranslator : public ::testing::Test {
protected:
    void SetUp() override {
        installTranslator(
            {[](const char* context, const char* source, const char*, int n) -> std::optional<std::string> {
                 if (std::string_view(context) != "T") return std::nullopt;
                 if (std::string_view(source) == "Tak") return "Ja";
                 if (std::string_view(source) == "%n gołębi") return n == 1 ? "%n Taube" : "%n Tauben";
                 return std::nullopt;
             },
             [](const char*, const char* source) {
                 return std::string_view(source) == "Tak" ? std::vector<std::string>{"Yes", "Ja"}
                                                          : std::vector<std::string>{};
             }});
    }
    void TearDown() override { installTranslator({}); }
};

TEST(Translation, WithoutATranslatorThePolishTextStandsWithItsPluralForms) {
    installTranslator({});
    EXPECT_EQ(translate("T", "Tak"), "Tak");
    const struct {
        int n;
        const char* text;
    } counts[] = {{0, "0 gołębi"},     {1, "1 gołąb"},      {2, "2 gołębie"},  {4, "4 gołębie"},
                  {5, "5 gołębi"},     {12, "12 gołębi"},   {14, "14 gołębi"}, {22, "22 gołębie"},
                  {112, "112 gołębi"}, {124, "124 gołębie"}};
    for (const auto& c : counts)
        EXPECT_EQ(translate("T", "%n gołębi", "%n gołąb|%n gołębie", c.n), c.text) << c.n;
    // A text with a count but no forms given keeps its one form.
    EXPECT_EQ(translate("T", "%n razy", nullptr, 3), "3 razy");
    EXPECT_EQ(everyTranslation("T", "Tak"), std::vector<std::string>{"Tak"});
}

TEST_F(WithTranslator, TheTranslatorsWordsWhereItHasThemPolishElsewhere) {
    EXPECT_EQ(translate("T", "Tak"), "Ja");
    EXPECT_EQ(translate("T", "Nie"), "Nie");
    EXPECT_EQ(translate("Other", "Tak"), "Tak");
    EXPECT_EQ(translate("T", "%n gołębi", "%n gołąb|%n gołębie", 1), "1 Taube");
    EXPECT_EQ(translate("T", "%n gołębi", "%n gołąb|%n gołębie", 3), "3 Tauben");
    // Reading back: the Polish word first, each other language's once.
    EXPECT_EQ(everyTranslation("T", "Tak"), (std::vector<std::string>{"Tak", "Yes", "Ja"}));
}

TEST(Translation, ArgumentsTakeTheirPlacesOnce) {
    const struct {
        const char* text;
        std::initializer_list<std::string_view> args;
        const char* result;
    } cases[] = {
        {"Plik %1 ma %2 bajtów", {"a.kvr", "10"}, "Plik a.kvr ma 10 bajtów"},
        {"%2, potem %1", {"a", "b"}, "b, potem a"},
        {"%1 i %1", {"x"}, "x i x"},
        {"%1", {"%2"}, "%2"},              // an argument's own marker stays
        {"100% i %3", {"a"}, "100% i %3"}, // a marker without an argument stays
        {"na końcu %", {}, "na końcu %"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(withArgs(c.text, c.args), c.result) << c.text;
}

} // namespace
} // namespace korvala
