// What an operation gives: its value, or why there is none, as a Polish sentence for the
// user. The one error convention of the program's core; the windows and kvrtool turn a
// failure into a message box or a line on standard error.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <variant>

namespace korvala {

// How a message for the window ends when a failure left the program's data as they were;
// kvrtool words the same for the command line.
inline constexpr std::string_view kProgramDataUnchanged = "Dane w programie nie zostały zmienione.";

template <typename T = void> class [[nodiscard]] Outcome {
public:
    Outcome(T value) : content_(std::move(value)) {}
    static Outcome failure(std::string message) { return Outcome(Failure{std::move(message)}); }

    bool ok() const { return std::holds_alternative<T>(content_); }
    const T& value() const { return std::get<T>(content_); }
    T& value() { return std::get<T>(content_); }
    const std::string& error() const { return std::get<Failure>(content_).message; }

private:
    struct Failure {
        std::string message;
    };
    explicit Outcome(Failure f) : content_(std::move(f)) {}
    std::variant<T, Failure> content_;
};

// An operation that gives nothing but success or the reason it failed.
template <> class [[nodiscard]] Outcome<void> {
public:
    Outcome() = default;
    static Outcome failure(std::string message) {
        Outcome outcome;
        outcome.message_ = std::move(message);
        return outcome;
    }

    bool ok() const { return !message_.has_value(); }
    const std::string& error() const { return *message_; }

private:
    std::optional<std::string> message_;
};

} // namespace korvala
