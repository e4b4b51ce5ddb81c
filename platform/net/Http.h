#pragma once

// A blocking HTTP client over libcurl for the module's outside services.
//
// One call, net::send(), performs one request on the calling thread and
// returns the final response. The transport is deliberately strict:
//   - connect and total time-outs are always finite (a zero or negative value
//     falls back to the default, never to "wait forever"); a stall time-out
//     may be added for services whose limit is on silence, not on length;
//   - HTTPS peers are always verified (certificate chain and host name); there
//     is no switch to turn that off, only a CA file to trust a private CA;
//   - only http and https are spoken, and a redirect from https may only lead
//     to https;
//   - redirects are not followed unless the request asks for it, and when they
//     are, Basic-auth credentials never travel to another origin (libcurl
//     drops them when host, port or scheme change; CURLOPT_UNRESTRICTED_AUTH
//     stays off);
//   - transport failures are classified by libcurl's error code, never by the
//     wording of a message.

#include <chrono>
#include <cstddef>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace net {

// Name/value pairs in the order they are sent or were received. Names compare
// case-insensitively wherever this layer looks them up.
using HeaderList = std::vector<std::pair<std::string, std::string>>;

struct BasicAuth {
    std::string user;
    std::string password;
};

struct HttpRequest {
    // Any token ("GET", "POST", "PUT", "DELETE", ...). A body is sent with
    // every method but GET and HEAD when it is not empty, and always with POST
    // and PUT.
    std::string method = "GET";
    // Absolute http:// or https:// address. Values placed in it by the caller
    // (query values, path segments from data) must go through percentEncode().
    std::string url;
    // Extra headers. A name or value holding CR, LF or NUL is refused, so no
    // header can be smuggled through data.
    HeaderList headers;
    std::string body;
    // Sent as "Authorization: Basic ..." to the origin of `url` only.
    std::optional<BasicAuth> basicAuth;
    // An OAuth 2 access token, sent as "Authorization: Bearer ..." to the origin of
    // `url` only, as the Basic credentials are. Not together with basicAuth.
    std::optional<std::string> bearerToken;

    std::chrono::milliseconds connectTimeout{std::chrono::seconds(15)};
    std::chrono::milliseconds totalTimeout{std::chrono::seconds(60)};
    // Stall time-out: the transfer fails (ErrorKind::Timeout) when no byte at
    // all arrives or leaves for this long, however long the whole exchange
    // takes; a slow but steady reply is read to its end within totalTimeout.
    // Zero or negative: no stall check beyond totalTimeout. Idle, the watch
    // looks about once a second, so a stall ends within a second past it.
    std::chrono::milliseconds stallTimeout{0};

    // PEM bundle of the CAs to trust for HTTPS; empty uses the system's store.
    std::string caFile;

    // 0: a 3xx reply is returned as it is. N > 0: follow at most N redirects.
    int maxRedirects = 0;

    // A reply body larger than this fails with ErrorKind::ResponseTooLarge.
    std::size_t maxResponseBytes = 64u * 1024u * 1024u;
};

struct HttpResponse {
    long status = 0;
    // Headers of the final response only (not of redirects or "100 Continue").
    HeaderList headers;
    std::string body;
    // The address that produced this response (differs from the request's
    // after followed redirects).
    std::string effectiveUrl;

    // First header of that name, case-insensitively; empty when absent.
    std::string header(std::string_view name) const;
    bool isSuccess() const { return status >= 200 && status <= 299; }
};

enum class ErrorKind {
    CouldNotConnect,   // CURLE_COULDNT_CONNECT: connection refused or host unreachable
    HostNotFound,      // the name did not resolve
    Timeout,           // CURLE_OPERATION_TIMEDOUT: connect, total or stall time-out elapsed
    Tls,               // handshake failed or the peer's certificate did not verify
    TooManyRedirects,
    BadUrl,            // malformed address or a scheme other than http/https
    ResponseTooLarge,
    Transfer,          // the connection broke while sending or receiving
    Other,
};

// A transport failure: no HTTP response was obtained. An HTTP error status
// (4xx, 5xx) is not an HttpError; it comes back as an HttpResponse.
class HttpError : public std::runtime_error {
public:
    HttpError(ErrorKind kind, int curlCode, const std::string& message);
    ErrorKind kind() const { return kind_; }
    // The libcurl CURLcode, for diagnostics.
    int curlCode() const { return curlCode_; }

private:
    ErrorKind kind_;
    int curlCode_;
};

// Performs the request and returns the final response, whatever its status.
// Throws HttpError on a transport failure, with a Portuguese message followed by
// libcurl's detail (which names host and port, never credentials), and
// std::invalid_argument for a header holding CR, LF or NUL.
// Thread-safe: each call uses its own libcurl handle.
HttpResponse send(const HttpRequest& request);

// One part of a multipart/form-data body: a form field, or a file when fileName
// is given.
struct FormPart {
    std::string name;
    std::string content;     // the field's value (UTF-8) or the file's bytes
    std::string fileName;    // non-empty: a file part
    std::string contentType; // of a file part; empty: application/octet-stream
};

struct MultipartBody {
    std::string contentType; // "multipart/form-data; boundary=..."
    std::string body;
};

// A multipart/form-data body (RFC 7578) with the parts in the given order. The
// boundary is random and never occurs inside a part; a quote, CR or LF in a name
// or file name is percent-encoded, so that no part's data can forge another part.
// Throws std::invalid_argument for a content type holding CR, LF or NUL.
MultipartBody multipartFormData(const std::vector<FormPart>& parts);

// RFC 3986 percent-encoding of a UTF-8 value for a query value or one path
// segment: everything but the unreserved characters A-Z a-z 0-9 - . _ ~ is
// encoded ("/" included).
std::string percentEncode(std::string_view value);

} // namespace net
