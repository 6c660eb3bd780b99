#pragma once

#include <optional>
#include <string>
#include <utility>

// The one form in which an operation that may fail reports: its value (none for Result<void>),
// or one message for the person who asked, saying why there is none. Below Qt the message is a
// std::string; the window's and the exports' messages are QStrings, ready to be shown.
//
//   Result<Lesson> read = readLessonFile(path);
//   if (!read.ok())
//       return Failure{"not opened: " + read.message()};
//   use(read.value());
//
// A Result must be looked at: a failure cannot be dropped unread.

// Said: any text the result's message can be made from ("a literal", a std::string, a QString).
template <typename Said>
struct Failure {
    Said message;
};
template <typename Said>
Failure(Said) -> Failure<Said>;

template <typename T, typename Message = std::string>
class [[nodiscard]] Result {
public:
    Result(T value) : m_value(std::move(value)) {}
    template <typename Said>
    Result(Failure<Said> failure) : m_message(std::move(failure.message))
    {
    }

    bool ok() const { return m_value.has_value(); }
    // The value; asking a failure for one throws std::bad_optional_access.
    const T& value() const& { return m_value.value(); }
    T&& value() && { return std::move(m_value.value()); }
    const T* operator->() const { return &value(); }
    // Why there is no value; empty when there is one.
    const Message& message() const { return m_message; }

private:
    std::optional<T> m_value;
    Message m_message;
};

template <typename Message>
class [[nodiscard]] Result<void, Message> {
public:
    Result() = default;
    template <typename Said>
    Result(Failure<Said> failure) : m_failed(true),
                                    m_message(std::move(failure.message))
    {
    }

    bool ok() const { return !m_failed; }
    const Message& message() const { return m_message; }

private:
    bool m_failed = false;
    Message m_message;
};
