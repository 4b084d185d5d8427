// What an operation gives: its value, or why there is none: a kind from a closed set, for
// the edges that choose by it (an exit code, a verdict), and a Polish sentence for the
// user. The one error convention of the program's core; the windows and kvrtool turn a
// failure into a message box or a line on standard error.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <variant>

namespace korvala {

enum class FailureKind : std::uint8_t {
    Failed,       // anything that none of the others names
    NotFound,     // no such file, folder or device
    Busy,         // held by another program, or another transfer runs
    NoPermission, // closed to this user
    DiskFull,     // no room left (or a quota, or a size limit)
    ReadOnly,     // a file or a file system that may not be written
    TimedOut,     // the clock did not answer in time
    ClockRefused, // the clock said no: rings assigned, a flight in progress
    LineLost,     // the port failed under a transfer
    BadData,      // a file or a reply that is not what it must be
    Cancelled,    // stopped by the user ("Przerwij") or by a signal
};

template <typename T = void> class [[nodiscard]] Outcome {
public:
    Outcome(T value) : content_(std::move(value)) {}
    static Outcome failure(std::string message) { return failure(FailureKind::Failed, std::move(message)); }
    static Outcome failure(FailureKind kind, std::string message) {
        return Outcome(Failure{kind, std::move(message)});
    }
    // A failure retold in other words: the kind of its cause stays.
    template <typename U> static Outcome failure(const Outcome<U>& cause, std::string message) {
        return failure(cause.kind(), std::move(message));
    }

    bool ok() const { return std::holds_alternative<T>(content_); }
    const T& value() const { return std::get<T>(content_); }
    T& value() { return std::get<T>(content_); }
    const std::string& error() const { return std::get<Failure>(content_).message; }
    FailureKind kind() const { return std::get<Failure>(content_).kind; }

private:
    struct Failure {
        FailureKind kind;
        std::string message;
    };
    explicit Outcome(Failure f) : content_(std::move(f)) {}
    std::variant<T, Failure> content_;
};

// An operation that gives nothing but success or the reason it failed.
template <> class [[nodiscard]] Outcome<void> {
public:
    Outcome() = default;
    static Outcome failure(std::string message) { return failure(FailureKind::Failed, std::move(message)); }
    static Outcome failure(FailureKind kind, std::string message) {
        Outcome outcome;
        outcome.failure_ = Failure{kind, std::move(message)};
        return outcome;
    }
    template <typename U> static Outcome failure(const Outcome<U>& cause, std::string message) {
        return failure(cause.kind(), std::move(message));
    }

    bool ok() const { return !failure_.has_value(); }
    const std::string& error() const { return failure_->message; }
    FailureKind kind() const { return failure_->kind; }

private:
    struct Failure {
        FailureKind kind;
        std::string message;
    };
    std::optional<Failure> failure_;
};

} // namespace korvala
