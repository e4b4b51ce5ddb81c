#include "platform/net/Http.h"

#include <gtest/gtest.h>

#include <chrono>
#include <string>

#include "tests/support/FakeHttpServer.h"

using namespace std::chrono_literals;
using testsupport::FakeHttpServer;
using testsupport::ScriptedReply;

namespace {

net::HttpRequest postTo(const std::string& url, std::string body = R"({"a":1})")
{
    net::HttpRequest request;
    request.method = "POST";
    request.url = url;
    request.headers = {{"Content-Type", "application/json"}};
    request.body = std::move(body);
    return request;
}

net::ErrorKind kindOf(const net::HttpRequest& request, int* curlCode = nullptr)
{
    try {
        net::send(request);
    } catch (const net::HttpError& e) {
        if (curlCode)
            *curlCode = e.curlCode();
        return e.kind();
    }
    ADD_FAILURE() << "the request did not fail";
    return net::ErrorKind::Other;
}

} // namespace

TEST(Http, PostReachesTheServerAndReturnsItsReply)
{
    FakeHttpServer server;
    server.setDefaultReply({201, R"({"status":"OK"})", "application/json", {{"X-Trace", "abc"}}, 0ms});

    net::HttpRequest request = postTo(server.url("/api/v1/acerto?x=1"), R"({"nome":"Ação"})");
    request.headers.emplace_back("Accept", "application/json");
    const net::HttpResponse response = net::send(request);

    EXPECT_EQ(response.status, 201);
    EXPECT_EQ(response.body, R"({"status":"OK"})");
    EXPECT_EQ(response.header("x-trace"), "abc");
    EXPECT_EQ(response.header("Content-Type"), "application/json");
    EXPECT_TRUE(response.isSuccess());

    const auto received = server.requests();
    ASSERT_EQ(received.size(), 1u);
    EXPECT_EQ(received[0].method, "POST");
    EXPECT_EQ(received[0].path, "/api/v1/acerto");
    EXPECT_EQ(received[0].target, "/api/v1/acerto?x=1");
    EXPECT_EQ(received[0].body, "{\"nome\":\"A\xC3\xA7\xC3\xA3o\"}");
    EXPECT_EQ(received[0].header("Content-Type"), "application/json");
    EXPECT_EQ(received[0].header("Accept"), "application/json");
    EXPECT_EQ(received[0].header("Content-Length"), "17");
    EXPECT_FALSE(received[0].hasHeader("Authorization"));
    EXPECT_FALSE(received[0].hasHeader("Expect"));
}

TEST(Http, EachMethodCarriesItsBody)
{
    struct Case {
        const char* method;
        const char* body;
    };
    const Case cases[] = {{"POST", "p"}, {"PUT", "u"}, {"DELETE", "d"}, {"PATCH", "x"}, {"GET", ""}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.method);
        FakeHttpServer server;
        net::HttpRequest request;
        request.method = c.method;
        request.url = server.url("/r");
        request.body = c.body;
        EXPECT_EQ(net::send(request).status, 200);
        const auto received = server.requests();
        ASSERT_EQ(received.size(), 1u);
        EXPECT_EQ(received[0].method, c.method);
        EXPECT_EQ(received[0].body, c.body);
    }
}

TEST(Http, ErrorStatusIsAResponseWithItsBodyNotAnException)
{
    struct Case {
        int status;
        const char* body;
    };
    const Case cases[] = {{400, R"({"status":"Erro","message":"campo id_acerto ausente"})"},
                          {403, ""},
                          {500, "falha interna"},
                          {503, "<html>indisponível</html>"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.status);
        FakeHttpServer server;
        server.setDefaultReply({c.status, c.body, "text/plain", {}, 0ms});
        const net::HttpResponse response = net::send(postTo(server.url("/x")));
        EXPECT_EQ(response.status, c.status);
        EXPECT_EQ(response.body, c.body);
        EXPECT_FALSE(response.isSuccess());
    }
}

TEST(Http, SlowServerEndsInTimeout)
{
    FakeHttpServer server;
    server.setDefaultReply({200, "{}", "application/json", {}, 5s});
    net::HttpRequest request = postTo(server.url("/lento"));
    request.totalTimeout = 300ms;

    const auto started = std::chrono::steady_clock::now();
    int code = 0;
    EXPECT_EQ(kindOf(request, &code), net::ErrorKind::Timeout);
    EXPECT_EQ(code, 28); // CURLE_OPERATION_TIMEDOUT
    EXPECT_LT(std::chrono::steady_clock::now() - started, 3s);
    EXPECT_EQ(server.requests().size(), 1u);
}

TEST(Http, NothingListeningIsCouldNotConnect)
{
    net::HttpRequest request = postTo("http://127.0.0.1:" + std::to_string(FakeHttpServer::unusedPort()) + "/x");
    int code = 0;
    EXPECT_EQ(kindOf(request, &code), net::ErrorKind::CouldNotConnect);
    EXPECT_EQ(code, 7); // CURLE_COULDNT_CONNECT

    try {
        net::send(request);
    } catch (const net::HttpError& e) {
        EXPECT_NE(std::string(e.what()).find("Não foi possível conectar ao servidor"), std::string::npos) << e.what();
    }
}

TEST(Http, BasicAuthHeaderReachesTheServer)
{
    struct Case {
        const char* user;
        const char* password;
        const char* header; // base64 of "user:password", worked out outside this code
    };
    const Case cases[] = {{"usuario", "s3nh@Forte", "Basic dXN1YXJpbzpzM25oQEZvcnRl"},
                          {"api", "a:b", "Basic YXBpOmE6Yg=="}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.user);
        FakeHttpServer server;
        net::HttpRequest request = postTo(server.url("/x"));
        request.basicAuth = net::BasicAuth{c.user, c.password};
        net::send(request);
        const auto received = server.requests();
        ASSERT_EQ(received.size(), 1u);
        EXPECT_EQ(received[0].header("Authorization"), c.header);
    }
}

// The credentials a request may carry: Basic and Bearer, with the header each sends.
struct Credencial {
    const char* nome;
    void (*aplica)(net::HttpRequest&);
    const char* header;
};
const Credencial kCredenciais[] = {
    {"basic", [](net::HttpRequest& r) { r.basicAuth = net::BasicAuth{"usuario", "s3nh@Forte"}; },
     "Basic dXN1YXJpbzpzM25oQEZvcnRl"},
    {"bearer", [](net::HttpRequest& r) { r.bearerToken = "tok.en-123"; }, "Bearer tok.en-123"},
};

// libcurl (7.83 on) treats a change of host name, port or scheme as another
// origin and drops the credentials; the same origin keeps them.
TEST(Http, RedirectToAnotherOriginDoesNotCarryCredentials)
{
    struct Case {
        const char* name;
        const char* targetHost;
        bool credentialsFollow;
    };
    const Case cases[] = {{"another address", "127.0.0.2", false}, {"another port", "127.0.0.1", false}};
    for (const Credencial& cred : kCredenciais)
        for (const Case& c : cases) {
            SCOPED_TRACE(std::string(cred.nome) + " " + c.name);
            FakeHttpServer target({c.targetHost});
            FakeHttpServer origin;
            origin.setDefaultReply({302, "", "text/plain", {{"Location", target.url("/destino")}}, 0ms});
            target.setDefaultReply({200, "chegou", "text/plain", {}, 0ms});

            net::HttpRequest request;
            request.url = origin.url("/inicio");
            cred.aplica(request);
            request.maxRedirects = 3;
            const net::HttpResponse response = net::send(request);

            EXPECT_EQ(response.status, 200);
            EXPECT_EQ(response.body, "chegou");
            EXPECT_EQ(response.effectiveUrl, target.url("/destino"));
            ASSERT_EQ(origin.requests().size(), 1u);
            EXPECT_EQ(origin.requests()[0].header("Authorization"), cred.header);
            ASSERT_EQ(target.requests().size(), 1u);
            EXPECT_FALSE(target.requests()[0].hasHeader("Authorization"));
        }
}

TEST(Http, RedirectWithinTheSameOriginKeepsCredentials)
{
    {
        FakeHttpServer server;
        server.enqueueReply({302, "", "text/plain", {{"Location", "/destino"}}, 0ms});
        net::HttpRequest request;
        request.url = server.url("/inicio");
        request.basicAuth = net::BasicAuth{"api", "a:b"};
        request.maxRedirects = 3;
        EXPECT_EQ(net::send(request).status, 200);
        const auto received = server.requests();
        ASSERT_EQ(received.size(), 2u);
        EXPECT_EQ(received[1].path, "/destino");
        EXPECT_EQ(received[1].header("Authorization"), "Basic YXBpOmE6Yg==");
    }
    {
        const Credencial& cred = kCredenciais[1];
        FakeHttpServer server;
        server.enqueueReply({302, "", "text/plain", {{"Location", "/destino"}}, 0ms});
        net::HttpRequest request;
        request.url = server.url("/inicio");
        cred.aplica(request);
        request.maxRedirects = 3;
        EXPECT_EQ(net::send(request).status, 200);
        const auto received = server.requests();
        ASSERT_EQ(received.size(), 2u);
        EXPECT_EQ(received[0].header("Authorization"), cred.header);
        EXPECT_EQ(received[1].header("Authorization"), cred.header);
    }
}

TEST(Http, BearerTokenWithALineBreakIsRefused)
{
    FakeHttpServer server;
    net::HttpRequest request = postTo(server.url("/x"));
    request.bearerToken = "abc\r\nX-Outro: 1";
    EXPECT_THROW(net::send(request), std::invalid_argument);
    EXPECT_TRUE(server.requests().empty());
}

TEST(Http, RedirectIsNotFollowedUnlessAsked)
{
    FakeHttpServer target;
    FakeHttpServer origin;
    origin.setDefaultReply({302, "movido", "text/plain", {{"Location", target.url("/destino")}}, 0ms});
    net::HttpRequest request = postTo(origin.url("/inicio"));
    request.basicAuth = net::BasicAuth{"usuario", "s3nh@Forte"};

    const net::HttpResponse response = net::send(request);
    EXPECT_EQ(response.status, 302);
    EXPECT_EQ(response.body, "movido");
    EXPECT_EQ(response.header("Location"), target.url("/destino"));
    EXPECT_TRUE(target.requests().empty());
}

TEST(Http, RedirectLoopStopsAtTheLimit)
{
    FakeHttpServer server;
    server.setDefaultReply({302, "", "text/plain", {{"Location", "/de-novo"}}, 0ms});
    net::HttpRequest request;
    request.url = server.url("/inicio");
    request.maxRedirects = 2;
    EXPECT_EQ(kindOf(request), net::ErrorKind::TooManyRedirects);
    EXPECT_EQ(server.requests().size(), 3u);
}

TEST(Http, HttpsPeerIsVerifiedAgainstTheConfiguredCa)
{
    FakeHttpServer server({"127.0.0.1", true});
    server.setDefaultReply({200, R"({"status":"OK"})", "application/json", {}, 0ms});
    net::HttpRequest request = postTo(server.url("/seguro"));
    request.caFile = server.caFile();
    request.basicAuth = net::BasicAuth{"usuario", "s3nh@Forte"};

    const net::HttpResponse response = net::send(request);
    EXPECT_EQ(response.status, 200);
    ASSERT_EQ(server.requests().size(), 1u);
    EXPECT_EQ(server.requests()[0].header("Authorization"), "Basic dXN1YXJpbzpzM25oQEZvcnRl");
}

TEST(Http, HttpsPeerThatDoesNotVerifyIsRefusedBeforeAnythingIsSent)
{
    FakeHttpServer server({"127.0.0.1", true});
    FakeHttpServer stranger({"127.0.0.1", true});
    // Trusted CA, but the certificate names another address than the one dialled.
    FakeHttpServer misnamed({"127.0.0.1", true, "IP:127.0.0.2"});
    struct Case {
        const char* name;
        const FakeHttpServer* target;
        std::string caFile;
    };
    const Case cases[] = {
        {"system store only", &server, ""},
        {"another CA", &server, stranger.caFile()},
        {"name not in the certificate", &misnamed, misnamed.caFile()},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        net::HttpRequest request = postTo(c.target->url("/seguro"));
        request.caFile = c.caFile;
        request.basicAuth = net::BasicAuth{"usuario", "s3nh@Forte"};
        EXPECT_EQ(kindOf(request), net::ErrorKind::Tls);
        EXPECT_TRUE(c.target->requests().empty());
    }
}

TEST(Http, HttpsRedirectToPlainHttpIsRefused)
{
    FakeHttpServer plain;
    FakeHttpServer secure({"127.0.0.1", true});
    secure.setDefaultReply({302, "", "text/plain", {{"Location", plain.url("/aberto")}}, 0ms});
    net::HttpRequest request;
    request.url = secure.url("/inicio");
    request.caFile = secure.caFile();
    request.maxRedirects = 3;
    EXPECT_EQ(kindOf(request), net::ErrorKind::BadUrl);
    EXPECT_TRUE(plain.requests().empty());
}

TEST(Http, OnlyHttpSchemesAreSpoken)
{
    net::HttpRequest request;
    request.url = "file:///etc/passwd";
    EXPECT_EQ(kindOf(request), net::ErrorKind::BadUrl);
}

TEST(Http, HeaderWithLineBreakIsRefused)
{
    FakeHttpServer server;
    net::HttpRequest request = postTo(server.url("/x"));
    request.headers.emplace_back("X-Chave", "1\r\nX-Injetado: sim");
    EXPECT_THROW(net::send(request), std::invalid_argument);
    EXPECT_TRUE(server.requests().empty());
}

TEST(Http, OversizedReplyIsRefused)
{
    FakeHttpServer server;
    server.setDefaultReply({200, std::string(100, 'x'), "text/plain", {}, 0ms});
    net::HttpRequest request = postTo(server.url("/x"));
    request.maxResponseBytes = 10;
    EXPECT_EQ(kindOf(request), net::ErrorKind::ResponseTooLarge);
}

TEST(Http, PercentEncodeKeepsOnlyUnreservedCharacters)
{
    struct Case {
        const char* in;
        const char* out;
    };
    const Case cases[] = {
        {"AZaz09-._~", "AZaz09-._~"},
        {"a b", "a%20b"},
        {"/?&=#+%", "%2F%3F%26%3D%23%2B%25"},
        {"A\xC3\xA7\xC3\xA3o", "A%C3%A7%C3%A3o"}, // "Ação"
        {"", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.in);
        EXPECT_EQ(net::percentEncode(c.in), c.out);
    }
}

// The fields and the file arrive as separate parts in the order given, the file
// with its name and type; a quote or line break in a name cannot start a part of
// its own.
TEST(Http, MultipartBodyKeepsItsPartsAndTheirOrder)
{
    FakeHttpServer server;
    std::string bytes("PDF\0\r\n--x", 9);
    const net::MultipartBody multipart = net::multipartFormData({
        {"descricao", "Licença \"ambiental\"", {}, {}},
        {"id\"\r\nX-Injetado: 1", "7", {}, {}},
        {"file", bytes, "car 2024.pdf", "application/pdf"},
        {"tipo", "2", {}, {}},
    });
    EXPECT_EQ(multipart.contentType.rfind("multipart/form-data; boundary=", 0), 0u);

    net::HttpRequest request;
    request.method = "POST";
    request.url = server.url("/files");
    request.headers = {{"Content-Type", multipart.contentType}};
    request.body = multipart.body;
    EXPECT_EQ(net::send(request).status, 200);

    const auto received = server.requests();
    ASSERT_EQ(received.size(), 1u);
    const auto& parts = received[0].parts;
    ASSERT_EQ(parts.size(), 4u);
    EXPECT_EQ(parts[0].name, "descricao");
    EXPECT_EQ(parts[0].content, "Licen\xC3\xA7\x61 \"ambiental\"");
    EXPECT_EQ(parts[0].fileName, "");
    EXPECT_EQ(parts[1].name, "id%22%0D%0AX-Injetado: 1");
    EXPECT_EQ(parts[1].content, "7");
    EXPECT_EQ(parts[2].name, "file");
    EXPECT_EQ(parts[2].fileName, "car 2024.pdf");
    EXPECT_EQ(parts[2].contentType, "application/pdf");
    EXPECT_EQ(parts[2].content, bytes);
    EXPECT_EQ(parts[3].name, "tipo");
    EXPECT_EQ(parts[3].content, "2");
}
