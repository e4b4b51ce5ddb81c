#pragma once

// JSON for the module's service bodies. Members keep the order in which they
// were added (nlohmann::ordered_json), because the outside services and the
// integration log compare documents as text.

#include <stdexcept>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

namespace net {

using Json = nlohmann::ordered_json;

// A text that is not the JSON expected, or a value that cannot become JSON.
class JsonError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// Parses a whole JSON text. Throws JsonError (Portuguese message with the
// parser's position) when the text is not valid JSON.
Json parseJson(std::string_view text);

// Compact text (no blanks between tokens), non-ASCII characters written as
// UTF-8, not escaped. Throws JsonError when a string holds invalid UTF-8.
std::string toJsonText(const Json& value);

// A JSON number from decimal text ("42", "-7", "3.5"; blanks around are
// ignored): an integer when the text is an integer within 64 bits, else a
// double. Throws JsonError for anything else (empty text included), so a
// malformed number never reaches the wire.
Json jsonNumber(std::string_view text);

} // namespace net
