// The program is written in Polish, its first language: every text a user reads stands in
// the code in Polish, marked where lupdate finds it (translate() below, KORVALA_NOOP in a
// table), and a front end that speaks another language installs a translator for them.
// Without one, or where it has no entry, the Polish text is what the user reads.
#pragma once

#include <functional>
#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// Marks a text of a table for translation where it stands; the code that shows it passes
// it through translate() with the same context.
#define KORVALA_NOOP(context, text) text

namespace korvala {

struct Translator {
    // The text in the user's language, or nothing when there is no translation. `n` is the
    // count of a text with plural forms (%n), -1 for a text without.
    std::function<std::optional<std::string>(const char* context, const char* source, const char* comment,
                                             int n)>
        current;
    // The text in each language the program speaks other than Polish, for reading back
    // what the program wrote in any of them (a CSV file's header, a colour's name).
    std::function<std::vector<std::string>(const char* context, const char* source)> others;
};

// The translator every later translate() asks; an empty one leaves the texts in Polish.
void installTranslator(Translator translator);

// The text in the user's language. A text with a count (n >= 0) has %n replaced by it; its
// Polish source is the form for 5, and its comment gives the forms for 1 and for 2-4:
// translate("Comparison", "%n gołębi", "%n gołąb|%n gołębie", n).
std::string translate(const char* context, const char* source, const char* comment = nullptr, int n = -1);

// Yes and no as every list, file and comparison writes them.
inline constexpr const char* kYesNoContext = "YesNo";
inline constexpr const char* kYes = KORVALA_NOOP("YesNo", "Tak");
inline constexpr const char* kNo = KORVALA_NOOP("YesNo", "Nie");
std::string yesNo(bool yes);

// The text in every language the program speaks: the Polish source first.
std::vector<std::string> everyTranslation(const char* context, const char* source);

// A text of a table with the context it translates in.
struct TableText {
    const char* context;
    const char* source;
};

// The text with %1, %2, … replaced by the arguments, in one pass (an argument's own %1
// stays as it is).
std::string withArgs(std::string_view text, std::initializer_list<std::string_view> args);

// "Kraj: PL": a label and its value as the language sets them (French puts a no-break space
// before the colon).
std::string labelled(std::string_view label, std::string_view value);

} // namespace korvala
