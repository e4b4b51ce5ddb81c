/*
 * Composes a MIME mail message in memory and uploads it to an SMTP server through libcurl in one
 * blocking call. sendMail() checks the server settings, lets composeMessage() check and write the
 * message, and only then creates the curl handle, so refused input never opens a connection. The
 * helpers in the unnamed namespace check addresses, names and content types and build the header
 * pieces and base64 bodies. During the transfer libcurl pulls the text through smtpRead(), which
 * keeps its position in an SmtpUpload on sendMail()'s stack. A failed transfer ends as a MailError
 * holding the curl code.
 */
#include "platform/net/Smtp.h"

#include <QByteArray>
#include <QDateTime>
#include <QLocale>
#include <QUuid>

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>

#include <curl/curl.h>

namespace net {

namespace {

// The longest address SMTP's path can carry (RFC 5321: 256 with the brackets) and
// the longest local part.
constexpr std::size_t kSmtpMaxAddress = 254;
constexpr std::size_t kSmtpMaxLocalPart = 64;
// Raw bytes per encoded word: 45 bytes give 60 base64 characters, and with
// "=?UTF-8?B?" and "?=" the word stays within RFC 2047's 75.
constexpr std::size_t kSmtpWordBytes = 45;

// Used with unique_ptr, so that the handle is released on the throwing paths of sendMail() as
// well.
struct SmtpCurlEasyDeleter {
    void operator()(CURL* h) const { curl_easy_cleanup(h); }
};
struct SmtpCurlSlistDeleter {
    void operator()(curl_slist* l) const { curl_slist_free_all(l); }
};

void smtpEnsureCurlGlobalInit()
{
    // The static is initialised once, even with several threads calling, and keeps its result:
    // after a failed start each later call throws the same error without trying again.
    static const CURLcode rc = curl_global_init(CURL_GLOBAL_DEFAULT);
    if (rc != CURLE_OK)
        throw MailError(rc, std::string("Falha ao iniciar a biblioteca de e-mail: ") + curl_easy_strerror(rc));
}

bool smtpHasLineBreakOrNul(const std::string& text)
{
    // The length 3 is needed: built from the bare literal, the string would end at the NUL and
    // only CR and LF would be searched for.
    return text.find_first_of(std::string("\r\n\0", 3)) != std::string::npos;
}

// True for bytes 0x20 to 0x7E only, so tabs, DEL and the bytes of a UTF-8 sequence fail; an empty
// text passes.
bool smtpPrintableAscii(const std::string& text)
{
    return std::all_of(text.begin(), text.end(), [](char c) {
        const auto u = static_cast<unsigned char>(c);
        return u >= 0x20 && u < 0x7F;
    });
}

// A UTF-8 sequence's length from its first byte (1 for a stray continuation byte,
// so that a broken text still moves on).
std::size_t smtpUtf8Length(unsigned char first)
{
    if (first >= 0xF0) return 4;
    if (first >= 0xE0) return 3;
    if (first >= 0xC0) return 2;
    return 1;
}

// Base64 cut into lines of at most 76 characters, MIME's limit, each ended by CR LF. 100 bytes
// give 136 characters, written as a line of 76 and one of 60; empty input gives an empty text.
std::string smtpBase64Lines(const std::string& bytes)
{
    const QByteArray encoded = QByteArray(bytes.data(), static_cast<qsizetype>(bytes.size())).toBase64();
    std::string out;
    // Two extra bytes for each full line and two for a shorter last one: 136 characters reserve
    // 136 + 2 + 2 = 140, just what is written.
    out.reserve(static_cast<std::size_t>(encoded.size()) + static_cast<std::size_t>(encoded.size()) / 76 * 2 + 2);
    for (qsizetype i = 0; i < encoded.size(); i += 76) {
        out.append(encoded.constData() + i, static_cast<std::size_t>(std::min<qsizetype>(76, encoded.size() - i)));
        out += "\r\n";
    }
    return out;
}

void smtpCheckAddress(const std::string& address, const char* role)
{
    const std::string who(role);
    if (address.empty()) throw MailInputError("O endereço de e-mail do " + who + " não foi informado.");
    if (address.size() > kSmtpMaxAddress)
        throw MailInputError("O endereço de e-mail do " + who + " tem mais de 254 caracteres e não pode ser usado: " + address);
    const auto at = address.find('@');
    // The index of the "@" is also the length of the local part, so the test asks for 1 to 64
    // characters before it, at least one after it, and no second "@".
    const bool valid = at != std::string::npos && at > 0 && at <= kSmtpMaxLocalPart && at + 1 < address.size() &&
                       address.find('@', at + 1) == std::string::npos &&
                       std::all_of(address.begin(), address.end(), [](char c) {
                           const auto u = static_cast<unsigned char>(c);
                           // The refused punctuation has a meaning of its own in address headers,
                           // and ">" would end the path that sendMail() writes between angle
                           // brackets.
                           return u > 0x20 && u < 0x7F && std::strchr("<>()[],;:\"\\", c) == nullptr;
                       });
    if (!valid) throw MailInputError("O endereço de e-mail do " + who + " não é válido: " + address);
}

// Quotes and backslashes are escaped, so that a name such as a"b stays one quoted string. Line
// breaks are not handled here; the callers refuse them first.
std::string smtpQuotedString(const std::string& text)
{
    std::string out = "\"";
    for (char c : text) {
        if (c == '"' || c == '\\') out += '\\';
        out += c;
    }
    return out + "\"";
}

// Gives the mailbox as a From or To header writes it. `role` is the Portuguese word for the
// person, used only in the error messages.
std::string smtpMailbox(const MailAddress& who, const char* role)
{
    smtpCheckAddress(who.address, role);
    if (who.name.empty()) return "<" + who.address + ">";
    if (smtpHasLineBreakOrNul(who.name))
        throw MailInputError(std::string("O nome do ") + role + " do e-mail não pode ter quebras de linha.");
    // A name holding "=?" is encoded even when it is plain ASCII, because a mail reader could
    // otherwise take part of it for an encoded word.
    const std::string name = smtpPrintableAscii(who.name) && who.name.find("=?") == std::string::npos
                                 ? smtpQuotedString(who.name)
                                 : encodeHeaderText(who.name);
    return name + " <" + who.address + ">";
}

// A MIME content type as "type/subtype" of token characters, so that nothing from
// data can add parameters or headers.
void smtpCheckContentType(const std::string& type)
{
    const auto slash = type.find('/');
    const bool valid = slash != std::string::npos && slash > 0 && slash + 1 < type.size() &&
                       type.find('/', slash + 1) == std::string::npos &&
                       std::all_of(type.begin(), type.end(), [](char c) {
                           return std::isalnum(static_cast<unsigned char>(c)) || std::strchr("/!#$&-^_.+", c) != nullptr;
                       });
    if (!valid) throw MailInputError("Tipo de conteúdo inválido no e-mail: " + type);
}

// Percent-encoding for the filename*= parameter: letters, digits and "-._~" stay, other bytes
// become % and two hex digits, a space (0x20) giving %20. The text must hold no NUL, since
// strchr() also finds its terminator; smtpAttachmentHeaders() has refused one before.
std::string smtpPercentEncodeUtf8(const std::string& text)
{
    static const char* hex = "0123456789ABCDEF";
    std::string out;
    for (char c : text) {
        const auto u = static_cast<unsigned char>(c);
        if (std::isalnum(u) || std::strchr("-._~", c) != nullptr) {
            out += c;
        } else {
            out += '%';
            out += hex[u >> 4];
            out += hex[u & 0x0F];
        }
    }
    return out;
}

// The header lines of one attachment's part, each ended by CR LF. The blank line that closes the
// headers is left to composeMessage().
std::string smtpAttachmentHeaders(const MailAttachment& a)
{
    smtpCheckContentType(a.contentType);
    if (a.fileName.empty() || smtpHasLineBreakOrNul(a.fileName))
        throw MailInputError("O nome do anexo do e-mail não é válido.");
    std::string h = "Content-Type: " + a.contentType + "; name=";
    if (smtpPrintableAscii(a.fileName)) {
        h += smtpQuotedString(a.fileName) + "\r\nContent-Disposition: attachment; filename=" + smtpQuotedString(a.fileName);
    } else {
        // Mail readers take the encoded word in the name, RFC 2231 in the disposition.
        h += "\"" + encodeHeaderText(a.fileName) + "\"\r\nContent-Disposition: attachment;\r\n filename*=UTF-8''" +
             smtpPercentEncodeUtf8(a.fileName);
    }
    return h + "\r\nContent-Transfer-Encoding: base64\r\n";
}

std::string smtpRandomBoundary()
{
    // The body and the attachments are sent in base64, whose alphabet has no "_", so no content
    // line can equal this boundary. With the 32 hex digits it has 40 characters, within MIME's
    // limit of 70.
    return "=_orbex_" + QUuid::createUuid().toString(QUuid::Id128).toStdString();
}

std::string smtpNowRfc5322()
{
    const QDateTime now = QDateTime::currentDateTime();
    // Minutes from UTC. The sign is written apart and both parts are made absolute: -210 gives
    // "-", 3 and 30, so "-0330".
    const int offset = now.offsetFromUtc() / 60;
    char zone[16];
    std::snprintf(zone, sizeof zone, "%c%02d%02d", offset < 0 ? '-' : '+', std::abs(offset) / 60, std::abs(offset) % 60);
    // The C locale keeps the day and month names in English, as the mail date format demands,
    // whatever the system's language.
    return QLocale::c().toString(now, QStringLiteral("ddd, dd MMM yyyy HH:mm:ss ")).toStdString() + zone;
}

// The upload's position in a text it does not own; the text must live until the transfer ends.
struct SmtpUpload {
    const std::string* data = nullptr;
    std::size_t offset = 0;
};

// libcurl's read callback: copies as much as fits into the buffer and moves the offset on. Once
// the text is used up it returns 0, which tells libcurl that the upload is complete.
size_t smtpRead(char* buffer, size_t size, size_t count, void* user)
{
    auto* up = static_cast<SmtpUpload*>(user);
    const std::size_t room = size * count;
    const std::size_t left = up->data->size() - up->offset;
    const std::size_t n = std::min(room, left);
    std::memcpy(buffer, up->data->data() + up->offset, n);
    up->offset += n;
    return n;
}

// The Portuguese half of the message, without a final period, because sendMail() adds a colon and
// libcurl's own detail.
std::string smtpFailureText(CURLcode code, const SmtpServer& server)
{
    const std::string where = server.host + ":" + std::to_string(server.port);
    switch (code) {
    case CURLE_USE_SSL_FAILED:
        return "O servidor de e-mail " + where + " não oferece conexão segura (STARTTLS); a mensagem não foi enviada";
    case CURLE_LOGIN_DENIED:
        return "O servidor de e-mail " + where + " recusou o usuário ou a senha";
    case CURLE_COULDNT_CONNECT:
    case CURLE_COULDNT_RESOLVE_HOST:
        return "Não foi possível conectar ao servidor de e-mail " + where;
    case CURLE_OPERATION_TIMEDOUT:
        return "O servidor de e-mail " + where + " não respondeu no prazo";
    case CURLE_PEER_FAILED_VERIFICATION:
    case CURLE_SSL_CONNECT_ERROR:
    case CURLE_SSL_CACERT_BADFILE:
    case CURLE_SSL_CERTPROBLEM:
        return "Falha na conexão segura com o servidor de e-mail " + where;
    default:
        return "Falha no envio do e-mail pelo servidor " + where;
    }
}

void smtpCheckServer(const SmtpServer& server)
{
    // The host goes into the URL as it is, so only letters, digits, dots and hyphens pass: a ":",
    // "/" or "@" would change the port, path or user that libcurl reads from it.
    const bool hostOk = !server.host.empty() && std::all_of(server.host.begin(), server.host.end(), [](char c) {
        return std::isalnum(static_cast<unsigned char>(c)) || c == '.' || c == '-';
    });
    if (!hostOk) throw MailInputError("O servidor de e-mail não é válido: " + server.host);
    if (server.port < 1 || server.port > 65535)
        throw MailInputError("A porta do servidor de e-mail não é válida: " + std::to_string(server.port));
    // Both are handed to libcurl as C strings, which a NUL would cut short.
    if (smtpHasLineBreakOrNul(server.user) || smtpHasLineBreakOrNul(server.password))
        throw MailInputError("O usuário ou a senha do e-mail não podem ter quebras de linha.");
}

}  // namespace

std::string encodeHeaderText(const std::string& utf8)
{
    // An ASCII text of 77 characters is encoded too, as words of 45 and 32 bytes, which lets the
    // header be folded.
    if (smtpPrintableAscii(utf8) && utf8.find("=?") == std::string::npos && utf8.size() <= 76) return utf8;
    std::string out;
    std::size_t i = 0;
    while (i < utf8.size()) {
        std::size_t end = i;
        while (end < utf8.size()) {
            const std::size_t len = smtpUtf8Length(static_cast<unsigned char>(utf8[end]));
            // Stopping before the character that does not fit keeps it whole: after 44 ASCII
            // letters a two-byte "é" would reach 46, so it starts the next word.
            if (end + len - i > kSmtpWordBytes) break;
            end += len;
        }
        if (end == i) end = std::min(utf8.size(), i + 1);
        // CR LF and a space fold the header; a reader drops the blank between adjacent encoded
        // words, so the text joins again without a gap.
        if (!out.empty()) out += "\r\n ";
        out += "=?UTF-8?B?" +
               QByteArray(utf8.data() + i, static_cast<qsizetype>(end - i)).toBase64().toStdString() + "?=";
        i = end;
    }
    return out;
}

// Headers come first, then either the body alone or a multipart with the body as its first part.
// The address and name checks run while the headers are written, so a refusal leaves no partial
// result.
std::string composeMessage(const MailMessage& message, const std::string& boundary, const std::string& date)
{
    if (message.to.empty()) throw MailInputError("O e-mail não tem destinatário.");
    if (smtpHasLineBreakOrNul(message.subject)) throw MailInputError("O assunto do e-mail não pode ter quebras de linha.");
    smtpCheckContentType(message.bodyContentType);

    std::string m = "Date: " + date + "\r\n";
    m += "From: " + smtpMailbox(message.from, "remetente") + "\r\n";
    m += "To: ";
    for (std::size_t i = 0; i < message.to.size(); ++i) {
        // One recipient a line: the leading space marks the line as a continuation of the To
        // header.
        if (i > 0) m += ",\r\n ";
        m += smtpMailbox(message.to[i], "destinatário");
    }
    m += "\r\nSubject: " + encodeHeaderText(message.subject) + "\r\n";
    m += "MIME-Version: 1.0\r\n";
    const std::string textHeaders = "Content-Type: " + message.bodyContentType +
                                    "; charset=UTF-8\r\nContent-Transfer-Encoding: base64\r\n";
    // Without attachments the message is a single part and `boundary` goes unused. The added CR LF
    // is the blank line between headers and body.
    if (message.attachments.empty()) {
        m += textHeaders + "\r\n" + smtpBase64Lines(message.body);
        return m;
    }
    m += "Content-Type: multipart/mixed; boundary=\"" + boundary + "\"\r\n\r\n";
    // smtpBase64Lines() ends its text with CR LF or gives nothing after the blank line, so the
    // next "--" stands at the start of a line, where MIME looks for a delimiter.
    m += "--" + boundary + "\r\n" + textHeaders + "\r\n" + smtpBase64Lines(message.body);
    for (const MailAttachment& a : message.attachments)
        m += "--" + boundary + "\r\n" + smtpAttachmentHeaders(a) + "\r\n" + smtpBase64Lines(a.content);
    // The trailing "--" marks the last delimiter; without it a reader could take the message as
    // cut off.
    m += "--" + boundary + "--\r\n";
    return m;
}

void sendMail(const SmtpServer& server, const MailMessage& message)
{
    smtpCheckServer(server);
    // Composing first also checks the addresses, which are put between angle brackets below
    // without another check.
    const std::string data = composeMessage(message, smtpRandomBoundary(), smtpNowRfc5322());
    smtpEnsureCurlGlobalInit();
    std::unique_ptr<CURL, SmtpCurlEasyDeleter> handle(curl_easy_init());
    if (!handle) throw MailError(CURLE_FAILED_INIT, "Falha ao iniciar o envio do e-mail");
    CURL* h = handle.get();

    // Port 465 is TLS from the first byte; elsewhere a login or a secure server
    // needs the STARTTLS upgrade, and the upgrade is required, not attempted.
    const bool implicitTls = server.port == 465;
    // Port 587 with no user and `secure` unset is a case where this is false and the session stays
    // unencrypted; a user name alone turns it on.
    const bool tls = implicitTls || server.secure || !server.user.empty();
    const std::string url = std::string(implicitTls ? "smtps://" : "smtp://") + server.host + ":" + std::to_string(server.port);
    std::unique_ptr<curl_slist, SmtpCurlSlistDeleter> recipients;
    // curl_slist_append() returns the list's head, the same one once the list has an entry.
    // Ownership is released first, since a reset over a head still held would free the list just
    // extended.
    for (const MailAddress& to : message.to)
        recipients.reset(curl_slist_append(recipients.release(), ("<" + to.address + ">").c_str()));
    const std::string from = "<" + message.from.address + ">";
    // libcurl keeps the pointers to this struct, the recipient list and the error buffer, not
    // copies, so they must live until curl_easy_perform() returns.
    SmtpUpload upload{&data, 0};
    char errors[CURL_ERROR_SIZE] = {0};

    curl_easy_setopt(h, CURLOPT_URL, url.c_str());
    curl_easy_setopt(h, CURLOPT_PROTOCOLS_STR, "smtp,smtps");
    curl_easy_setopt(h, CURLOPT_MAIL_FROM, from.c_str());
    curl_easy_setopt(h, CURLOPT_MAIL_RCPT, recipients.get());
    curl_easy_setopt(h, CURLOPT_READFUNCTION, smtpRead);
    curl_easy_setopt(h, CURLOPT_READDATA, &upload);
    curl_easy_setopt(h, CURLOPT_UPLOAD, 1L);
    curl_easy_setopt(h, CURLOPT_INFILESIZE_LARGE, static_cast<curl_off_t>(data.size()));
    // CURLUSESSL_ALL makes the transfer fail when the server offers no STARTTLS; the "try" level
    // would go on in clear text.
    curl_easy_setopt(h, CURLOPT_USE_SSL, tls ? static_cast<long>(CURLUSESSL_ALL) : static_cast<long>(CURLUSESSL_NONE));
    curl_easy_setopt(h, CURLOPT_SSL_VERIFYPEER, 1L);
    curl_easy_setopt(h, CURLOPT_SSL_VERIFYHOST, 2L);
    if (!server.caFile.empty()) curl_easy_setopt(h, CURLOPT_CAINFO, server.caFile.c_str());
    if (!server.user.empty()) {
        curl_easy_setopt(h, CURLOPT_USERNAME, server.user.c_str());
        curl_easy_setopt(h, CURLOPT_PASSWORD, server.password.c_str());
    }
    // A time-out of 0 does not mean "at once" to libcurl but its own default or no limit, so zero
    // and negative values give way to 15 and 120 seconds.
    const auto positive = [](std::chrono::milliseconds v, long fallback) { return v.count() > 0 ? static_cast<long>(v.count()) : fallback; };
    curl_easy_setopt(h, CURLOPT_CONNECTTIMEOUT_MS, positive(server.connectTimeout, 15000L));
    curl_easy_setopt(h, CURLOPT_TIMEOUT_MS, positive(server.totalTimeout, 120000L));
    // Keeps libcurl from using signals for its time-outs, which would disturb a program with
    // several threads.
    curl_easy_setopt(h, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(h, CURLOPT_ERRORBUFFER, errors);

    const CURLcode rc = curl_easy_perform(h);
    if (rc != CURLE_OK) {
        // Some failures leave the buffer empty; the general text of the code stands in then.
        const std::string detail = errors[0] != '\0' ? std::string(errors) : std::string(curl_easy_strerror(rc));
        throw MailError(rc, smtpFailureText(rc, server) + ": " + detail);
    }
}

}  // namespace net
