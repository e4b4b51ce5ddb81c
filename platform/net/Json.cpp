/*
 * Wraps nlohmann::json so that the library's parse and type errors reach callers as JsonError, and
 * turns decimal text into a JSON integer or double with std::from_chars.
 */
#include "platform/net/Json.h"

#include <charconv>
#include <cmath>
#include <cstdint>

namespace net {

Json parseJson(std::string_view text)
{
    try {
        return Json::parse(text.begin(), text.end());
    } catch (const Json::parse_error& e) {
        throw JsonError("Texto não é um JSON válido (posição " + std::to_string(e.byte) + ").");
    }
}

std::string toJsonText(const Json& value)
{
    try {
        return value.dump();
    } catch (const Json::type_error&) {
        throw JsonError("Documento JSON com texto em codificação inválida (UTF-8 esperado).");
    }
}

Json jsonNumber(std::string_view text)
{
    while (!text.empty() && (text.front() == ' ' || text.front() == '\t'))
        text.remove_prefix(1);
    while (!text.empty() && (text.back() == ' ' || text.back() == '\t'))
        text.remove_suffix(1);

    const char* first = text.data();
    const char* last = text.data() + text.size();
    if (!text.empty()) {
        std::int64_t integer = 0;
        // The end == last test refuses a partial match: "3.5" stops at the point as an integer and
        // goes on to the double branch, while "12a" fails both and throws.
        if (const auto [end, ec] = std::from_chars(first, last, integer); ec == std::errc() && end == last)
            return Json(integer);
        double real = 0;
        // Digits beyond 64 bits land here as a double; isfinite() refuses "inf" and "nan", which
        // from_chars accepts and JSON cannot write.
        if (const auto [end, ec] = std::from_chars(first, last, real); ec == std::errc() && end == last &&
                                                                       std::isfinite(real))
            return Json(real);
    }
    throw JsonError("Valor numérico inválido para o JSON: \"" + std::string(text) + "\".");
}

} // namespace net
