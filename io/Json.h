#pragma once

#include "io/Result.h"

#include <string>
#include <string_view>
#include <vector>

// A small, strict JSON reader for the project's own files (RFC 8259): no comments, no trailing
// commas, no duplicate keys, no NaN, no numbers beyond a double's range. Strict on
// purpose: a file that a person edited by hand and got wrong is refused with the place of the
// fault, not half read. Nesting deeper than maxDepth is refused too, so that no file can exhaust
// the stack.
struct JsonMember;

struct JsonValue {
    enum class Kind { Null, Bool, Number, String, Array, Object };

    Kind kind = Kind::Null;
    bool boolean = false;
    double number = 0;
    std::string text;
    std::vector<JsonValue> items;    // an array's
    std::vector<JsonMember> members; // an object's, in the order written

    // The member's value, or nullptr when the object has no such key (or this is no object).
    const JsonValue* find(std::string_view key) const;
};

struct JsonMember {
    std::string key;
    JsonValue value;
};

constexpr int maxJsonDepth = 64;

// The document, or the place and kind of the first fault: "line 3, column 7: expected ':'
// after a key".
Result<JsonValue> parseJson(std::string_view text);

// What a JSON text has to say for the text to read back as it was: the quotes and escapes.
void appendJsonString(std::string& out, std::string_view text);
