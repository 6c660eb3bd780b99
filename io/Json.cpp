/*
 * Turns JSON text into a tree of JsonValue, and quotes strings for JSON output. parseJson runs a
 * recursive-descent Reader over the text: value looks at one character to choose a kind, and
 * object and array call value again for what they hold. The methods share one cursor, m_at, which
 * moves on as text is accepted. A fault leaves the recursion as a thrown Fault carrying that
 * cursor, and parseJson catches it and lets place turn it into a line and column.
 */
#include "io/Json.h"

#include "compat/NumberChars.h"
#include "compat/Translation.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdint>
#include <string>
#include <system_error>
#include <unordered_set>

const JsonValue* JsonValue::find(std::string_view key) const
{
    // A linear search, so its cost grows with the number of members. A parsed object has no
    // repeated keys, so the first match is the only one; a parsed value of another kind has no
    // members and gives nullptr.
    const auto found = std::find_if(members.begin(), members.end(),
                                    [key](const JsonMember& member) { return member.key == key; });
    return found == members.end() ? nullptr : &found->value;
}

namespace {

// Thrown inside the reader only, and turned into parseJson's failure at its edge.
struct Fault {
    std::size_t at;
    std::string what;
};

class Reader {
public:
    explicit Reader(std::string_view text) : m_text(text) {}

    JsonValue document()
    {
        JsonValue value = this->value(0);
        skipSpace();
        if (m_at != m_text.size())
            fail(translate("Json", "unexpected text after the end of the document"));
        return value;
    }

private:
    // The cursor is the reported place, so a caller that has already moved past the faulty text
    // sets m_at back first.
    [[noreturn]] void fail(std::string what) const { throw Fault{m_at, std::move(what)}; }

    bool atEnd() const { return m_at == m_text.size(); }
    // The end reads as '\0', which none of the grammar's tests accept, so callers can compare
    // without a bounds check; atEnd tells the end from a real zero byte.
    char peek() const { return atEnd() ? '\0' : m_text[m_at]; }

    void skipSpace()
    {
        while (!atEnd() && (peek() == ' ' || peek() == '\t' || peek() == '\n' || peek() == '\r'))
            ++m_at;
    }

    void expect(char c, const std::string& context)
    {
        skipSpace();
        if (atEnd())
            fail(fillIn(translate("Json", "the text ends where '%1' is expected %2"),
                        {std::string(1, c), context}));
        if (peek() != c)
            fail(fillIn(translate("Json", "expected '%1' %2"), {std::string(1, c), context}));
        ++m_at;
    }

    bool consumeWord(std::string_view word)
    {
        // substr stops at the end of the text, so a cut-off word simply does not match. What
        // follows the word is not looked at: in "truex" the x is left for the caller, which
        // refuses it.
        if (m_text.substr(m_at, word.size()) != word)
            return false;
        m_at += word.size();
        return true;
    }

    JsonValue value(int depth)
    {
        skipSpace();
        if (atEnd())
            fail(translate("Json", "the text ends where a value is expected"));
        JsonValue value;
        const char c = peek();
        if (c == '{' || c == '[') {
            // depth counts the containers around this value, 0 for the document itself, so 64
            // nested brackets pass and the 65th is refused before the recursion goes deeper.
            if (depth == maxJsonDepth)
                fail(fillIn(translate("Json", "nested more than %1 deep"), {std::to_string(maxJsonDepth)}));
            c == '{' ? object(value, depth + 1) : array(value, depth + 1);
        } else if (c == '"') {
            value.kind = JsonValue::Kind::String;
            value.text = string();
        } else if (c == '-' || (c >= '0' && c <= '9')) {
            value.kind = JsonValue::Kind::Number;
            value.number = number();
        } else if (consumeWord("true") || consumeWord("false")) {
            value.kind = JsonValue::Kind::Bool;
            // The cursor is already past the word, so its first character, kept in c, tells the
            // two apart.
            value.boolean = c == 't';
        } else if (!consumeWord("null")) {
            fail(translate("Json", "expected a value"));
        }
        return value;
    }

    void object(JsonValue& value, int depth)
    {
        value.kind = JsonValue::Kind::Object;
        // value has only peeked at the bracket; it is consumed here.
        ++m_at;
        skipSpace();
        if (peek() == '}') {
            ++m_at;
            return;
        }
        // The keys so far, so that each new one is checked in constant time: a file may hold
        // hundreds of thousands of them, and a search of the members would take minutes.
        std::unordered_set<std::string> keys;
        for (;;) {
            skipSpace();
            if (peek() != '"')
                fail(atEnd() ? translate("Json", "the text ends inside an object")
                             : translate("Json", "expected a key in double quotes"));
            // Kept so that a duplicate is reported at its opening quote and not behind the key.
            const std::size_t keyAt = m_at;
            std::string key = string();
            // insert copies the key, which leaves it whole for the message and for the move into
            // members below.
            if (!keys.insert(key).second) {
                m_at = keyAt;
                fail(fillIn(translate("Json", "the key \"%1\" appears twice"), {key}));
            }
            expect(':', translate("Json", "after a key"));
            value.members.push_back({std::move(key), this->value(depth)});
            skipSpace();
            if (atEnd())
                fail(translate("Json", "the text ends inside an object"));
            if (peek() == '}') {
                ++m_at;
                return;
            }
            expect(',', translate("Json", "or '}' after a member"));
        }
    }

    void array(JsonValue& value, int depth)
    {
        value.kind = JsonValue::Kind::Array;
        ++m_at;
        skipSpace();
        if (peek() == ']') {
            ++m_at;
            return;
        }
        for (;;) {
            // A ']' is accepted only before the first item and after an item, so in "[1,]" the
            // bracket reaches value and is refused there.
            value.items.push_back(this->value(depth));
            skipSpace();
            if (atEnd())
                fail(translate("Json", "the text ends inside a list"));
            if (peek() == ']') {
                ++m_at;
                return;
            }
            expect(',', translate("Json", "or ']' after a list item"));
        }
    }

    void digits()
    {
        if (!std::isdigit(static_cast<unsigned char>(peek())))
            fail(translate("Json", "expected a digit"));
        while (std::isdigit(static_cast<unsigned char>(peek())))
            ++m_at;
    }

    // JSON's grammar exactly (no '+', no leading zeros, no bare '.'), then from_chars.
    double number()
    {
        const std::size_t start = m_at;
        if (peek() == '-')
            ++m_at;
        // A leading 0 ends the whole part: "012" reads as 0, and the caller then meets '1' where
        // only a separator, a closing bracket or the end may stand.
        if (peek() == '0')
            ++m_at;
        else
            digits();
        if (peek() == '.') {
            ++m_at;
            digits();
        }
        if (peek() == 'e' || peek() == 'E') {
            ++m_at;
            if (peek() == '+' || peek() == '-')
                ++m_at;
            digits();
        }
        double result = 0;
        const auto [end, error] = compat::from_chars(m_text.data() + start, m_text.data() + m_at, result);
        if (error != std::errc() || !std::isfinite(result)) {
            // Back to the number's first character, so that the message points at the number and
            // not behind it.
            m_at = start;
            fail(translate("Json", "the number is beyond the range of the program's numbers"));
        }
        return result;
    }

    unsigned hex4()
    {
        unsigned code = 0;
        // The cursor moves with each digit, so a fault points at the first character that is not
        // one. "00e9" builds up as 0, 0, 14 and 14·16 + 9 = 233.
        for (int i = 0; i < 4; ++i, ++m_at) {
            const char c = peek();
            const int digit = c >= '0' && c <= '9'   ? c - '0'
                              : c >= 'a' && c <= 'f' ? c - 'a' + 10
                              : c >= 'A' && c <= 'F' ? c - 'A' + 10
                                                     : -1;
            if (digit < 0)
                fail(translate("Json", "expected four hexadecimal digits after \\u"));
            code = code * 16 + unsigned(digit);
        }
        return code;
    }

    static void appendUtf8(std::string& out, std::uint32_t code)
    {
        // The lead byte's high bits tell the length, and each later byte carries six bits of the
        // code. U+20AC takes three bytes: 0xE0 | 0x2, 0x80 | 0x02 and 0x80 | 0x2C, which is E2 82
        // AC.
        if (code < 0x80) {
            out += char(code);
        } else if (code < 0x800) {
            out += char(0xC0 | (code >> 6));
            out += char(0x80 | (code & 0x3F));
        } else if (code < 0x10000) {
            out += char(0xE0 | (code >> 12));
            out += char(0x80 | ((code >> 6) & 0x3F));
            out += char(0x80 | (code & 0x3F));
        } else {
            out += char(0xF0 | (code >> 18));
            out += char(0x80 | ((code >> 12) & 0x3F));
            out += char(0x80 | ((code >> 6) & 0x3F));
            out += char(0x80 | (code & 0x3F));
        }
    }

    // \uXXXX, joining a surrogate pair into one code point; a lone surrogate is refused.
    void unicodeEscape(std::string& out)
    {
        std::uint32_t code = hex4();
        if (code >= 0xDC00 && code <= 0xDFFF)
            fail(translate("Json", "a lone low surrogate in \\u escape"));
        if (code >= 0xD800 && code <= 0xDBFF) {
            if (!consumeWord("\\u"))
                fail(translate("Json", "a high surrogate without its low one"));
            const std::uint32_t low = hex4();
            if (low < 0xDC00 || low > 0xDFFF)
                fail(translate("Json", "a high surrogate without its low one"));
            code = 0x10000 + ((code - 0xD800) << 10) + (low - 0xDC00);
        }
        appendUtf8(out, code);
    }

    void escape(std::string& out)
    {
        // The two tables are read by the same index, so they must keep the same length and order.
        static constexpr std::string_view from = "\"\\/bfnrt";
        static constexpr std::string_view to = "\"\\/\b\f\n\r\t";
        const char c = peek();
        ++m_at;
        if (c == 'u')
            return unicodeEscape(out);
        const std::size_t which = from.find(c);
        if (c == '\0' || which == std::string_view::npos) {
            // Back to the character behind the backslash; at the end of the text this also undoes
            // a step beyond it.
            --m_at;
            fail(translate("Json", "an unknown escape in a text"));
        }
        out += to[which];
    }

    std::string string()
    {
        // Steps over the opening quote, which the caller has already seen.
        ++m_at;
        std::string out;
        for (;;) {
            if (atEnd())
                fail(translate("Json", "the text ends inside a quoted text"));
            const char c = m_text[m_at];
            if (c == '"') {
                ++m_at;
                return out;
            }
            // Without the cast, a platform with signed char would take the bytes of non-ASCII
            // UTF-8 for negative numbers and refuse them as control characters.
            if (static_cast<unsigned char>(c) < 0x20)
                fail(
                    translate("Json", "a control character inside a quoted text (write \\n for a new line)"));
            ++m_at;
            if (c == '\\')
                escape(out);
            else
                out += c;
        }
    }

    std::string_view m_text;
    std::size_t m_at = 0;
};

std::string place(std::string_view text, std::size_t at)
{
    const std::string_view before = text.substr(0, at);
    const std::size_t line = 1 + std::size_t(std::count(before.begin(), before.end(), '\n'));
    const std::size_t lineStart = before.rfind('\n');
    const std::size_t column = at - (lineStart == std::string_view::npos ? 0 : lineStart + 1) + 1;
    return fillIn(translate("Json", "line %1, column %2"), {std::to_string(line), std::to_string(column)});
}

} // namespace

Result<JsonValue> parseJson(std::string_view text)
{
    try {
        // Only Fault becomes a Failure; another exception, such as std::bad_alloc, passes through
        // to the caller.
        return Reader(text).document();
    } catch (const Fault& fault) {
        return Failure{place(text, fault.at) + ": " + fault.what};
    }
}

void appendJsonString(std::string& out, std::string_view text)
{
    static constexpr char hex[] = "0123456789abcdef";
    out += '"';
    for (const char c : text) {
        const auto byte = static_cast<unsigned char>(c);
        if (c == '"' || c == '\\') {
            out += '\\';
            out += c;
        } else if (c == '\n') {
            out += "\\n";
        } else if (c == '\t') {
            out += "\\t";
        } else if (byte < 0x20) {
            out += "\\u00";
            out += hex[byte >> 4];
            out += hex[byte & 0xF];
        } else {
            out += c;
        }
    }
    out += '"';
}
