/*
 * Performs one blocking HTTP exchange per call over a fresh libcurl handle, and builds the
 * multipart bodies and encoded values that requests carry. send() checks the header text, sets the
 * options and then waits in curl_easy_perform, during which libcurl calls back into
 * httpWriteHeader, httpWriteBody and httpWatchStall. These callbacks share one HttpTransferState
 * on the stack of send(): they fill the response through it and leave a flag there when they stop
 * the transfer themselves.
 */
#include "platform/net/Http.h"

#include <chrono>

#include <algorithm>
#include <cctype>
#include <cstring>
#include <memory>
#include <random>
#include <stdexcept>

#include <curl/curl.h>

namespace net {

namespace {

// curl_global_init is not thread-safe on every libcurl version; a function-local
// static makes the first caller run it exactly once, whatever thread it is on.
void httpEnsureCurlGlobalInit()
{
    // The result is kept for the life of the process: after a failed initialisation each later
    // call throws the same error and does not try again.
    static const CURLcode rc = curl_global_init(CURL_GLOBAL_DEFAULT);
    if (rc != CURLE_OK)
        throw HttpError(ErrorKind::Other, rc, std::string("Falha ao iniciar a biblioteca HTTP: ") +
                                                  curl_easy_strerror(rc));
}

struct HttpCurlEasyDeleter {
    void operator()(CURL* h) const { curl_easy_cleanup(h); }
};
struct HttpCurlSlistDeleter {
    void operator()(curl_slist* l) const { curl_slist_free_all(l); }
};
using HttpCurlEasyPtr = std::unique_ptr<CURL, HttpCurlEasyDeleter>;
using HttpCurlSlistPtr = std::unique_ptr<curl_slist, HttpCurlSlistDeleter>;

bool httpIEquals(std::string_view a, std::string_view b)
{
    // The size test comes first because std::equal gets no end for `b` and would read past a
    // shorter one. The casts are needed since std::tolower is undefined for negative values, which
    // UTF-8 bytes are where char is signed.
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
               return std::tolower(static_cast<unsigned char>(x)) == std::tolower(static_cast<unsigned char>(y));
           });
}

bool httpStartsWithI(std::string_view text, std::string_view prefix)
{
    return text.size() >= prefix.size() && httpIEquals(text.substr(0, prefix.size()), prefix);
}

std::string_view httpTrim(std::string_view s)
{
    while (!s.empty() && (s.front() == ' ' || s.front() == '\t'))
        s.remove_prefix(1);
    // CR and LF are stripped at the end only, where libcurl leaves the line terminator of a
    // header: " text/xml\r\n" becomes "text/xml".
    while (!s.empty() && (s.back() == ' ' || s.back() == '\t' || s.back() == '\r' || s.back() == '\n'))
        s.remove_suffix(1);
    return s;
}

void httpCheckHeaderText(std::string_view text)
{
    // The length 3 is given because the set ends in a NUL; a view made from the plain literal
    // would stop before it and let NUL through.
    if (text.find_first_of(std::string_view("\r\n\0", 3)) != std::string_view::npos)
        throw std::invalid_argument("Cabeçalho HTTP com quebra de linha ou caractere nulo.");
}

struct HttpTransferState {
    HttpResponse* response;
    std::size_t maxBytes;
    bool tooLarge = false;
    // The stall watch: the last moment a byte came in or went out.
    std::chrono::milliseconds stallTimeout{0};
    // Counting starts when send() builds the state, so time spent resolving and connecting is
    // silence too: a stall time-out shorter than the connect time-out can end a slow connect.
    std::chrono::steady_clock::time_point lastActivity = std::chrono::steady_clock::now();
    curl_off_t lastUploaded = 0;
    bool stalled = false;
};

// libcurl's own low-speed limit averages over a window of several seconds, so a
// burst followed by silence would outlive the limit by that window; the watch
// here counts the silence itself. Called about once a second when idle.
int httpWatchStall(void* user, curl_off_t, curl_off_t, curl_off_t, curl_off_t uploaded)
{
    auto* state = static_cast<HttpTransferState*>(user);
    const auto now = std::chrono::steady_clock::now();
    // `uploaded` is a running total, so a change means bytes went out since the last call.
    // Received bytes need no test here, as the two write callbacks refresh lastActivity
    // themselves. With a limit of 30 s and the last byte at second 12, the first call at or after
    // second 42 stops the transfer.
    if (uploaded != state->lastUploaded) {
        state->lastUploaded = uploaded;
        state->lastActivity = now;
        return 0;
    }
    if (now - state->lastActivity >= state->stallTimeout) {
        state->stalled = true;
        return 1; // makes libcurl stop with CURLE_ABORTED_BY_CALLBACK
    }
    return 0;
}

size_t httpWriteBody(char* data, size_t size, size_t count, void* user)
{
    auto* state = static_cast<HttpTransferState*>(user);
    const size_t n = size * count;
    // Tested before appending, so the body never grows past maxBytes. With a limit of 10 and 8
    // bytes held, a piece of 2 is taken, while a piece of 3 is refused whole and ends the
    // transfer.
    if (state->response->body.size() + n > state->maxBytes) {
        state->tooLarge = true;
        return 0; // makes libcurl stop with CURLE_WRITE_ERROR
    }
    state->response->body.append(data, n);
    state->lastActivity = std::chrono::steady_clock::now();
    return n;
}

size_t httpWriteHeader(char* data, size_t size, size_t count, void* user)
{
    auto* state = static_cast<HttpTransferState*>(user);
    const size_t n = size * count;
    const std::string_view line(data, n);
    state->lastActivity = std::chrono::steady_clock::now();
    // Every response (a redirect, "100 Continue", the final one) starts with its
    // status line; only the last response's headers are kept.
    if (httpStartsWithI(line, "HTTP/")) {
        state->response->headers.clear();
        return n;
    }
    // Splits at the first colon, so a value may hold more of them: "X-Time: 10:30" gives "X-Time"
    // and "10:30". The blank line that closes the headers has no colon and is passed over;
    // returning n still tells libcurl that it was handled.
    const auto colon = line.find(':');
    if (colon != std::string_view::npos)
        state->response->headers.emplace_back(std::string(httpTrim(line.substr(0, colon))),
                                              std::string(httpTrim(line.substr(colon + 1))));
    return n;
}

// Codes not listed become Other. That includes CURLE_WRITE_ERROR and CURLE_ABORTED_BY_CALLBACK,
// the results of a stop by the callbacks above, so send() has to look at the state's flags before
// it relies on this mapping.
ErrorKind httpClassify(CURLcode code)
{
    switch (code) {
    case CURLE_COULDNT_CONNECT:
        return ErrorKind::CouldNotConnect;
    case CURLE_COULDNT_RESOLVE_HOST:
    case CURLE_COULDNT_RESOLVE_PROXY:
        return ErrorKind::HostNotFound;
    case CURLE_OPERATION_TIMEDOUT:
        return ErrorKind::Timeout;
    case CURLE_SSL_CONNECT_ERROR:
    case CURLE_PEER_FAILED_VERIFICATION:
    case CURLE_SSL_CACERT_BADFILE:
    case CURLE_SSL_CERTPROBLEM:
    case CURLE_SSL_CIPHER:
    case CURLE_SSL_ENGINE_NOTFOUND:
    case CURLE_SSL_ENGINE_SETFAILED:
    case CURLE_SSL_ENGINE_INITFAILED:
    case CURLE_SSL_CRL_BADFILE:
    case CURLE_SSL_ISSUER_ERROR:
    case CURLE_SSL_PINNEDPUBKEYNOTMATCH:
    case CURLE_SSL_INVALIDCERTSTATUS:
    case CURLE_SSL_SHUTDOWN_FAILED:
    case CURLE_SSL_CLIENTCERT:
    case CURLE_USE_SSL_FAILED:
        return ErrorKind::Tls;
    case CURLE_TOO_MANY_REDIRECTS:
        return ErrorKind::TooManyRedirects;
    case CURLE_URL_MALFORMAT:
    case CURLE_UNSUPPORTED_PROTOCOL:
        return ErrorKind::BadUrl;
    case CURLE_SEND_ERROR:
    case CURLE_RECV_ERROR:
    case CURLE_GOT_NOTHING:
    case CURLE_PARTIAL_FILE:
    case CURLE_WEIRD_SERVER_REPLY:
    case CURLE_HTTP2:
    case CURLE_HTTP2_STREAM:
        return ErrorKind::Transfer;
    default:
        return ErrorKind::Other;
    }
}

const char* httpDescribe(ErrorKind kind)
{
    switch (kind) {
    case ErrorKind::CouldNotConnect:
        return "Não foi possível conectar ao servidor (conexão recusada ou servidor fora do ar)";
    case ErrorKind::HostNotFound:
        return "Servidor não encontrado";
    case ErrorKind::Timeout:
        return "Tempo de espera esgotado na comunicação com o servidor";
    case ErrorKind::Tls:
        return "Falha na conexão segura com o servidor (certificado não verificado ou negociação recusada)";
    case ErrorKind::TooManyRedirects:
        return "O servidor redirecionou a requisição vezes demais";
    case ErrorKind::BadUrl:
        return "Endereço do serviço inválido";
    case ErrorKind::ResponseTooLarge:
        return "A resposta do servidor excede o tamanho permitido";
    case ErrorKind::Transfer:
        return "A comunicação com o servidor foi interrompida";
    case ErrorKind::Other:
        // Leaves the switch for the general text below. Without a default label, a compiler can
        // warn when a new ErrorKind has no case here.
        break;
    }
    return "Falha na comunicação com o servidor";
}

long httpPositiveMillis(std::chrono::milliseconds value, std::chrono::milliseconds fallback)
{
    // libcurl reads 0 in CURLOPT_TIMEOUT_MS as no limit at all, so zero must not reach it: 0 or -5
    // with a fallback of 60000 gives 60000.
    return static_cast<long>((value.count() > 0 ? value : fallback).count());
}

// curl_easy_setopt is variadic and converts nothing, so T must be exactly the type the option
// expects: long for plain numbers (hence 1L and the casts in send()), curl_off_t for the _LARGE
// ones. A refused option throws, so no request leaves with a setting missing.
template <typename T>
void httpSetOpt(CURL* h, CURLoption option, T value)
{
    const CURLcode rc = curl_easy_setopt(h, option, value);
    if (rc != CURLE_OK)
        throw HttpError(httpClassify(rc), rc, std::string(httpDescribe(httpClassify(rc))) + ": " + curl_easy_strerror(rc));
}

} // namespace

HttpError::HttpError(ErrorKind kind, int curlCode, const std::string& message)
    : std::runtime_error(message), kind_(kind), curlCode_(curlCode)
{
}

std::string HttpResponse::header(std::string_view name) const
{
    // Returns a copy of the first match. An absent header and one with an empty value look the
    // same to the caller.
    for (const auto& [key, value] : headers)
        if (httpIEquals(key, name))
            return value;
    return {};
}

HttpResponse send(const HttpRequest& request)
{
    httpEnsureCurlGlobalInit();

    for (const auto& [name, value] : request.headers) {
        httpCheckHeaderText(name);
        httpCheckHeaderText(value);
    }
    // The method is checked like a header because CURLOPT_CUSTOMREQUEST places it unchanged in the
    // request line.
    httpCheckHeaderText(request.method);
    if (request.bearerToken)
        httpCheckHeaderText(*request.bearerToken);

    HttpCurlEasyPtr handle(curl_easy_init());
    if (!handle)
        throw HttpError(ErrorKind::Other, CURLE_FAILED_INIT, httpDescribe(ErrorKind::Other));
    CURL* h = handle.get();

    HttpResponse response;
    HttpTransferState state{&response, request.maxResponseBytes};
    char errorBuffer[CURL_ERROR_SIZE] = {};

    httpSetOpt(h, CURLOPT_ERRORBUFFER, errorBuffer);
    // Keeps libcurl from using signals for its time-outs; signals act on the whole process and do
    // not mix with calls from several threads.
    httpSetOpt(h, CURLOPT_NOSIGNAL, 1L);
    httpSetOpt(h, CURLOPT_URL, request.url.c_str());
    httpSetOpt(h, CURLOPT_PROTOCOLS_STR, "http,https");
    httpSetOpt(h, CURLOPT_HTTP_VERSION, static_cast<long>(CURL_HTTP_VERSION_1_1));

    // A default-built request supplies the fallbacks, so the standard limits are written only in
    // HttpRequest.
    const HttpRequest defaults;
    httpSetOpt(h, CURLOPT_CONNECTTIMEOUT_MS, httpPositiveMillis(request.connectTimeout, defaults.connectTimeout));
    httpSetOpt(h, CURLOPT_TIMEOUT_MS, httpPositiveMillis(request.totalTimeout, defaults.totalTimeout));

    // Verification is on by libcurl's default already; setting it states the
    // contract and guards against a changed default.
    httpSetOpt(h, CURLOPT_SSL_VERIFYPEER, 1L);
    // The value 2 requires the certificate to match the host name; the chain check alone would
    // accept a valid certificate issued for another host.
    httpSetOpt(h, CURLOPT_SSL_VERIFYHOST, 2L);
    if (!request.caFile.empty())
        httpSetOpt(h, CURLOPT_CAINFO, request.caFile.c_str());

    if (request.maxRedirects > 0) {
        httpSetOpt(h, CURLOPT_FOLLOWLOCATION, 1L);
        httpSetOpt(h, CURLOPT_MAXREDIRS, static_cast<long>(request.maxRedirects));
        // No downgrade from a secure address to a plain one.
        httpSetOpt(h, CURLOPT_REDIR_PROTOCOLS_STR, httpStartsWithI(request.url, "https:") ? "https" : "http,https");
    } else {
        httpSetOpt(h, CURLOPT_FOLLOWLOCATION, 0L);
    }
    httpSetOpt(h, CURLOPT_UNRESTRICTED_AUTH, 0L);

    // Basic credentials win when both kinds are set, and the token is then not sent.
    if (request.basicAuth) {
        httpSetOpt(h, CURLOPT_HTTPAUTH, static_cast<long>(CURLAUTH_BASIC));
        httpSetOpt(h, CURLOPT_USERNAME, request.basicAuth->user.c_str());
        httpSetOpt(h, CURLOPT_PASSWORD, request.basicAuth->password.c_str());
    } else if (request.bearerToken) {
        httpSetOpt(h, CURLOPT_HTTPAUTH, static_cast<long>(CURLAUTH_BEARER));
        httpSetOpt(h, CURLOPT_XOAUTH2_BEARER, request.bearerToken->c_str());
    }

    const bool isGet = httpIEquals(request.method, "GET");
    const bool isHead = httpIEquals(request.method, "HEAD");
    const bool alwaysBody = httpIEquals(request.method, "POST") || httpIEquals(request.method, "PUT");
    if (isGet) {
        httpSetOpt(h, CURLOPT_HTTPGET, 1L);
    } else if (isHead) {
        httpSetOpt(h, CURLOPT_NOBODY, 1L);
    } else {
        if (alwaysBody || !request.body.empty()) {
            // The size is set explicitly because libcurl would otherwise measure the body with
            // strlen and cut it at the first NUL. CURLOPT_POSTFIELDS does not copy the data, so
            // request.body must stay unchanged until the transfer ends. It also selects POST,
            // which is why other methods, such as PUT, replace the word through
            // CURLOPT_CUSTOMREQUEST below.
            httpSetOpt(h, CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(request.body.size()));
            httpSetOpt(h, CURLOPT_POSTFIELDS, request.body.data());
        }
        if (!httpIEquals(request.method, "POST"))
            httpSetOpt(h, CURLOPT_CUSTOMREQUEST, request.method.c_str());
    }

    HttpCurlSlistPtr headerList;
    auto appendHeader = [&](const std::string& line) {
        // On failure curl_slist_append returns null and leaves the old list intact, still owned by
        // headerList and freed as the exception leaves. On success the old pointer must be
        // released before reset, which would otherwise free nodes that the new head still uses.
        curl_slist* head = curl_slist_append(headerList.get(), line.c_str());
        if (!head)
            throw std::bad_alloc();
        (void)headerList.release(); // same list, now owned through its (possibly new) head
        headerList.reset(head);
    };
    // libcurl takes "Name:" with nothing after it as an order to drop that header; "Name;" is its
    // form for sending one with an empty value.
    for (const auto& [name, value] : request.headers)
        appendHeader(value.empty() ? name + ";" : name + ": " + value);
    // "Expect: 100-continue" would stall large bodies on servers that ignore it.
    appendHeader("Expect:");
    // libcurl keeps this pointer without copying the list, so headerList must outlive the
    // transfer.
    httpSetOpt(h, CURLOPT_HTTPHEADER, headerList.get());

    httpSetOpt(h, CURLOPT_WRITEFUNCTION, &httpWriteBody);
    httpSetOpt(h, CURLOPT_WRITEDATA, &state);
    httpSetOpt(h, CURLOPT_HEADERFUNCTION, &httpWriteHeader);
    httpSetOpt(h, CURLOPT_HEADERDATA, &state);
    // The watch is installed only for a positive limit; with the state's default of zero it would
    // stop the transfer at its first idle call. NOPROGRESS must be 0, because libcurl skips the
    // progress callback by default.
    if (request.stallTimeout.count() > 0) {
        state.stallTimeout = request.stallTimeout;
        httpSetOpt(h, CURLOPT_XFERINFOFUNCTION, &httpWatchStall);
        httpSetOpt(h, CURLOPT_XFERINFODATA, &state);
        httpSetOpt(h, CURLOPT_NOPROGRESS, 0L);
    }

    const CURLcode rc = curl_easy_perform(h);
    if (rc != CURLE_OK) {
        const ErrorKind kind = state.tooLarge  ? ErrorKind::ResponseTooLarge
                               : state.stalled ? ErrorKind::Timeout
                                               : httpClassify(rc);
        // libcurl does not fill the buffer for every failure; when it is empty, the general text
        // for the code stands in.
        const std::string detail = errorBuffer[0] != '\0' ? errorBuffer : curl_easy_strerror(rc);
        throw HttpError(kind, rc, std::string(httpDescribe(kind)) + ": " + detail);
    }

    curl_easy_getinfo(h, CURLINFO_RESPONSE_CODE, &response.status);
    char* effective = nullptr;
    // The string belongs to the handle and is copied here, before the handle is freed on return.
    if (curl_easy_getinfo(h, CURLINFO_EFFECTIVE_URL, &effective) == CURLE_OK && effective)
        response.effectiveUrl = effective;
    return response;
}

namespace {

// Makes text fit between the quotes of a part header: a"b becomes a%22b. A percent sign is left
// alone, so a name that already holds %22 passes unchanged.
std::string httpMultipartQuoted(std::string_view text)
{
    std::string out;
    for (const char c : text) {
        if (c == '"')
            out += "%22";
        else if (c == '\r')
            out += "%0D";
        else if (c == '\n')
            out += "%0A";
        else
            out += c;
    }
    return out;
}

std::string httpRandomBoundary()
{
    static constexpr char alphabet[] = "0123456789abcdefghijklmnopqrstuvwxyz";
    std::random_device device;
    // Both ends are included, giving the 36 characters of the alphabet and never the NUL that ends
    // the literal. The boundary has 9 + 24 = 33 characters, within the 70 that MIME allows.
    std::uniform_int_distribution<int> pick(0, 35);
    std::string boundary = "----orbex";
    for (int i = 0; i < 24; ++i)
        boundary += alphabet[pick(device)];
    return boundary;
}

} // namespace

MultipartBody multipartFormData(const std::vector<FormPart>& parts)
{
    std::string boundary;
    bool clash = true;
    // A receiver would take the boundary inside a part's content as the end of that part, so a new
    // one is drawn until no content holds it. With no parts, the first draw stands.
    while (clash) {
        boundary = httpRandomBoundary();
        clash = false;
        for (const FormPart& part : parts)
            clash = clash || part.content.find(boundary) != std::string::npos;
    }

    MultipartBody out;
    out.contentType = "multipart/form-data; boundary=" + boundary;
    for (const FormPart& part : parts) {
        out.body += "--" + boundary + "\r\n";
        out.body += "Content-Disposition: form-data; name=\"" + httpMultipartQuoted(part.name) + '"';
        if (!part.fileName.empty()) {
            // The type goes into its header line unencoded, so it is checked rather than quoted.
            // For a plain field it is neither checked nor written.
            httpCheckHeaderText(part.contentType);
            out.body += "; filename=\"" + httpMultipartQuoted(part.fileName) + '"';
            out.body += "\r\nContent-Type: " +
                        (part.contentType.empty() ? std::string("application/octet-stream") : part.contentType);
        }
        // The blank line ends the part's headers and the content follows byte for byte. The CRLF
        // after the content counts as the start of the next delimiter, not as part of the data.
        out.body += "\r\n\r\n";
        out.body += part.content;
        out.body += "\r\n";
    }
    // The trailing "--" marks the last delimiter; with no parts the body is this line alone.
    out.body += "--" + boundary + "--\r\n";
    return out;
}

std::string percentEncode(std::string_view value)
{
    static constexpr char hex[] = "0123456789ABCDEF";
    std::string out;
    // Three characters per byte is the worst case, so the string never has to grow in the loop.
    out.reserve(value.size() * 3);
    for (const char c : value) {
        const auto u = static_cast<unsigned char>(c);
        const bool unreserved = (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') ||
                                c == '-' || c == '.' || c == '_' || c == '~';
        if (unreserved) {
            out += c;
        } else {
            out += '%';
            // The unsigned copy keeps both indexes within 0 to 15, even for bytes above 127. "é"
            // is the bytes C3 A9 in UTF-8: C3 gives 12 and 3, so the result is "%C3%A9". A percent
            // sign is encoded as well, so encoding twice changes the value: "%20" becomes "%2520".
            out += hex[u >> 4];
            out += hex[u & 0x0F];
        }
    }
    return out;
}

} // namespace net
