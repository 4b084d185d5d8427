#include "core/translation.h"

#include <algorithm>
#include <string>

namespace korvala {

namespace {

Translator& installed() {
    static Translator translator;
    return translator;
}

// Polish: 1 gołąb; 2-4, 22-24, … gołębie; the rest gołębi. `forms` is "one|few".
std::string polishForm(const char* many, const char* forms, int n) {
    const std::string_view both = forms ? forms : "";
    const std::size_t bar = both.find('|');
    if (bar == std::string_view::npos) return many;
    if (n == 1) return std::string(both.substr(0, bar));
    const int tens = n % 100, units = n % 10;
    if (units >= 2 && units <= 4 && (tens < 12 || tens > 14)) return std::string(both.substr(bar + 1));
    return many;
}

std::string withCount(std::string text, int n) {
    for (std::size_t at = text.find("%n"); at != std::string::npos; at = text.find("%n", at))
        text.replace(at, 2, std::to_string(n));
    return text;
}

} // namespace

void installTranslator(Translator translator) {
    installed() = std::move(translator);
}

std::string translate(const char* context, const char* source, const char* comment, int n) {
    if (installed().current)
        if (auto text = installed().current(context, source, comment, n))
            return n >= 0 ? withCount(std::move(*text), n) : *text;
    if (n < 0) return source;
    return withCount(polishForm(source, comment, n), n);
}

std::vector<std::string> everyTranslation(const char* context, const char* source) {
    std::vector<std::string> texts{source};
    if (installed().others)
        for (std::string& text : installed().others(context, source))
            if (std::ranges::find(texts, text) == texts.end()) texts.push_back(std::move(text));
    return texts;
}

std::string withArgs(std::string_view text, std::initializer_list<std::string_view> args) {
    std::string out;
    out.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        const std::size_t number = i + 1 < text.size() ? static_cast<std::size_t>(text[i + 1] - '0') : 0;
        if (text[i] == '%' && number >= 1 && number <= 9 && number <= args.size()) {
            out += args.begin()[number - 1];
            ++i;
        } else {
            out += text[i];
        }
    }
    return out;
}

std::string yesNo(bool yes) {
    return translate(kYesNoContext, yes ? kYes : kNo);
}

std::string labelled(std::string_view label, std::string_view value) {
    return withArgs(translate("Text", "%1: %2"), {label, value});
}

} // namespace korvala
