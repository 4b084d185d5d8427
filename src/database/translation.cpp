#include "database/translation.h"

#include <string>

namespace korvala {

namespace {

Translator& installed() {
    static Translator translator;
    return translator;
}

// Polish: 1 gołąb; 2-4, 22-24, … gołębie; the rest gołębi.
const char* polishForm(const char* many, std::initializer_list<const char*> forms, int n) {
    if (forms.size() != 2) return many;
    if (n == 1) return forms.begin()[0];
    const int tens = n % 100, units = n % 10;
    if (units >= 2 && units <= 4 && (tens < 12 || tens > 14)) return forms.begin()[1];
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

std::string translate(const char* context, const char* source, const char* /*comment*/, int n,
                      std::initializer_list<const char*> polishForms) {
    if (installed())
        if (auto text = installed()(context, source, n)) return n >= 0 ? withCount(std::move(*text), n) : *text;
    if (n < 0) return source;
    return withCount(polishForm(source, polishForms, n), n);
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

} // namespace korvala
