#pragma once

// A small blocking mail sender over libcurl's SMTP.
//
// composeMessage() writes the message (RFC 5322 headers, MIME multipart/mixed
// with base64 parts when there are attachments, RFC 2047 encoded words for
// non-ASCII subjects and names, CR LF line ends); sendMail() hands it to the
// server. The transport is strict in the way the HTTP client is:
//   - connect and total time-outs are always finite;
//   - whenever a login is sent, or the server is marked secure, the session is
//     upgraded with STARTTLS and the upgrade is required (a server that does not
//     offer it is refused, nothing is sent in clear); port 465 speaks TLS from
//     the first byte instead;
//   - TLS peers are always verified (chain and host name), with an optional CA
//     file for a private CA;
//   - addresses, names and the subject are checked before anything is sent: CR,
//     LF or NUL in them, or an address the protocol cannot carry whole, is
//     refused with a Portuguese message, never cut.

#include <chrono>
#include <stdexcept>
#include <string>
#include <vector>

namespace net {

struct MailAddress {
    std::string address;  // local@domain, ASCII
    std::string name;     // UTF-8, may be empty
};

struct MailAttachment {
    std::string fileName;  // UTF-8, the name the recipient sees
    std::string contentType = "application/octet-stream";
    std::string content;   // the file's bytes
};

struct MailMessage {
    MailAddress from;
    std::vector<MailAddress> to;
    std::string subject;  // UTF-8
    std::string body;     // UTF-8 text, sent as it is (line ends included)
    std::string bodyContentType = "text/plain";
    std::vector<MailAttachment> attachments;
};

struct SmtpServer {
    std::string host;
    int port = 587;
    // STARTTLS required even without a login (a server marked secure).
    bool secure = false;
    // A login is sent only over TLS; empty user: no login.
    std::string user;
    std::string password;
    // PEM bundle of the CAs to trust; empty uses the system's store.
    std::string caFile;
    std::chrono::milliseconds connectTimeout{std::chrono::seconds(15)};
    std::chrono::milliseconds totalTimeout{std::chrono::seconds(120)};
};

// Refused input (an address, name or subject the mail cannot carry whole), before
// any connection.
class MailInputError : public std::invalid_argument {
public:
    using std::invalid_argument::invalid_argument;
};

// The server could not be reached, refused the login, the recipient or the
// message, did not offer STARTTLS, or failed the certificate check. The message is
// Portuguese followed by libcurl's detail (never the password).
class MailError : public std::runtime_error {
public:
    MailError(int curlCode, const std::string& message) : std::runtime_error(message), curlCode_(curlCode) {}
    int curlCode() const { return curlCode_; }

private:
    int curlCode_;
};

// The whole message as it goes on the wire (before SMTP's dot-stuffing, which
// libcurl does). `boundary` and `date` (RFC 5322 form) are given so that tests fix
// them; sendMail() draws a random boundary and takes the current time.
// Throws MailInputError as described above.
std::string composeMessage(const MailMessage& message, const std::string& boundary, const std::string& date);

// Sends the message to every address of `to`. Throws MailInputError before
// connecting, MailError on any failure of the conversation.
void sendMail(const SmtpServer& server, const MailMessage& message);

// RFC 2047 "B" encoded words (UTF-8) for a header text, each word at most 75
// characters and whole UTF-8 characters only, separated by CR LF and a space; a
// printable ASCII text of at most 76 characters without "=?" comes back as it is.
std::string encodeHeaderText(const std::string& utf8);

}  // namespace net
