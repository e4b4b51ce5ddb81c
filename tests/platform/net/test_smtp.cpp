// The mail sender: the message as written (headers, MIME parts, encoded words),
// the refusals before any connection, and the conversation with a mail sink on
// 127.0.0.1 in plain SMTP, with a required STARTTLS upgrade (a certificate made
// for the test), with a server that offers no upgrade, a wrong login, an untrusted
// certificate and a server that never answers.

#include <QByteArray>
#include <QFile>
#include <QTemporaryDir>

#include <chrono>
#include <string>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <curl/curl.h>
#include <gtest/gtest.h>

#include "host/SmtpSink.h"
#include "platform/net/Smtp.h"
#include "tests/support/FakeHttpServer.h"

using namespace std::chrono_literals;

namespace {

// Baseline message that the other tests start from. It is returned by value, so each caller can
// change its own copy. The recipient has an empty name, which makes the To header a bare address.
// The body has a space before its first line break and no line break at the end, so trimming or
// normalising the text would show up in the comparisons.
net::MailMessage ordemCompra() {
    net::MailMessage m;
    m.from = {"compras@frigorifico.com.br", "Compras Frigorífico"};
    m.to = {{"joao.silva@email.com.br", ""}};
    m.subject = "Referente à Ordem de Compra 26701";
    m.body = "Prezado Fornecedor \r\n\r\nSegue";
    m.attachments = {{"ORDEM_COMPRA.PDF", "application/pdf", "%PDF-1.4\n"}};
    return m;
}

// The base64 lines of a MIME part after the headers that start with `headers`.
std::string parteDecodificada(const std::string& mensagem, const std::string& headers) {
    // The search takes the first match anywhere in the message, so a prefix of the header line is
    // enough as long as no earlier text contains it.
    const auto inicio = mensagem.find(headers);
    if (inicio == std::string::npos) return "<sem parte>";
    // The blank line is looked up from the matched header onwards, and the 4 steps over its
    // "\r\n\r\n" to the first byte of the content.
    const auto corpo = mensagem.find("\r\n\r\n", inicio) + 4;
    // The base64 alphabet has no '-', so the first "\r\n--" after the headers is the boundary line
    // and cannot belong to the content.
    const auto fim = mensagem.find("\r\n--", corpo);
    // fromBase64 skips characters outside its alphabet by default, so line breaks inside a long
    // part do not disturb the result.
    return QByteArray::fromBase64(QByteArray::fromStdString(mensagem.substr(corpo, fim - corpo))).toStdString();
}

}  // namespace

TEST(Smtp, ComposesHeadersMultipartAndEncodedWords) {
    // Boundary and date are passed in, which makes the whole message predictable byte for byte.
    // The 28 bytes of the body become 40 base64 characters ending in "==", while the 9 bytes of
    // the attachment become 12 without padding.
    const std::string esperado =
        "Date: Fri, 18 Dec 2026 04:30:00 +0000\r\n"
        "From: =?UTF-8?B?Q29tcHJhcyBGcmlnb3LDrWZpY28=?= <compras@frigorifico.com.br>\r\n"
        "To: <joao.silva@email.com.br>\r\n"
        "Subject: =?UTF-8?B?UmVmZXJlbnRlIMOgIE9yZGVtIGRlIENvbXByYSAyNjcwMQ==?=\r\n"
        "MIME-Version: 1.0\r\n"
        "Content-Type: multipart/mixed; boundary=\"XYZ\"\r\n"
        "\r\n"
        "--XYZ\r\n"
        "Content-Type: text/plain; charset=UTF-8\r\n"
        "Content-Transfer-Encoding: base64\r\n"
        "\r\n"
        "UHJlemFkbyBGb3JuZWNlZG9yIA0KDQpTZWd1ZQ==\r\n"
        "--XYZ\r\n"
        "Content-Type: application/pdf; name=\"ORDEM_COMPRA.PDF\"\r\n"
        "Content-Disposition: attachment; filename=\"ORDEM_COMPRA.PDF\"\r\n"
        "Content-Transfer-Encoding: base64\r\n"
        "\r\n"
        "JVBERi0xLjQK\r\n"
        "--XYZ--\r\n";
    EXPECT_EQ(net::composeMessage(ordemCompra(), "XYZ", "Fri, 18 Dec 2026 04:30:00 +0000"), esperado);

    // Without attachments the text is the whole body; an ASCII name is quoted.
    net::MailMessage simples = ordemCompra();
    // Without an attachment there is no multipart wrapper, so the boundary passed below appears
    // nowhere in the result.
    simples.attachments.clear();
    // The quotes inside the name must come out as \" within the quoted string, or the display name
    // would end early.
    simples.from.name = "Compras \"Central\"";
    simples.subject = "Ordem 26701";
    EXPECT_EQ(net::composeMessage(simples, "XYZ", "D"),
              "Date: D\r\nFrom: \"Compras \\\"Central\\\"\" <compras@frigorifico.com.br>\r\nTo: <joao.silva@email.com.br>\r\n"
              "Subject: Ordem 26701\r\nMIME-Version: 1.0\r\nContent-Type: text/plain; charset=UTF-8\r\n"
              "Content-Transfer-Encoding: base64\r\n\r\nUHJlemFkbyBGb3JuZWNlZG9yIA0KDQpTZWd1ZQ==\r\n");
}

TEST(Smtp, EncodedWordsKeepWholeCharactersAndFold) {
    // Each case gives a raw header text and the exact form expected on the wire. "marcador" is
    // plain ASCII but contains "=?", which a reader would take for the start of an encoded word,
    // so it has to be encoded as well.
    struct Caso {
        const char* nome;
        std::string texto;
        // Why 45 bytes is the limit: "=?UTF-8?B?" and "?=" take 12 of the 75 characters and leave
        // 63. Base64 grows in groups of 4, so 60 are usable, and 60 characters carry 45 bytes.
        std::string esperado;
    } casos[] = {
        {"ascii", "Ordem de Compra 26701", "Ordem de Compra 26701"},
        {"acento", "à", "=?UTF-8?B?w6A=?="},
        {"marcador", "a=?b", "=?UTF-8?B?YT0/Yg==?="},
        // 44 bytes fill a word; the two bytes of "é" would pass 45 and open the next.
        {"corte", std::string(44, 'a') + "é",
         "=?UTF-8?B?YWFhYWFhYWFhYWFhYWFhYWFhYWFhYWFhYWFhYWFhYWFhYWFhYWFhYWFhYWE=?=\r\n =?UTF-8?B?w6k=?="},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        EXPECT_EQ(net::encodeHeaderText(c.texto), c.esperado);
    }
    // A subject of 300 characters is carried whole in words of at most 75.
    const std::string longo(300, 'x');
    // Plain ASCII of this length is still split into encoded words. At 45 bytes a word, 300
    // characters need seven: six full ones and a last one of 30 bytes.
    const std::string codificado = net::encodeHeaderText(longo);
    std::string devolvido;
    std::size_t inicio = 0;
    while (inicio < codificado.size()) {
        // Words are separated by a line break and one space, the folding that continues a header
        // on the next line.
        auto fim = codificado.find("\r\n ", inicio);
        if (fim == std::string::npos) fim = codificado.size();
        const std::string palavra = codificado.substr(inicio, fim - inicio);
        EXPECT_LE(palavra.size(), 75u);
        // Every word is base64 with its own padding, so each is decoded alone. The 10 skips
        // "=?UTF-8?B?", and the 12 also takes off the closing "?=".
        devolvido += QByteArray::fromBase64(QByteArray::fromStdString(palavra.substr(10, palavra.size() - 12))).toStdString();
        // The 3 steps over "\r\n ". After the last word fim is the size of the text, so inicio
        // passes the end and the loop stops.
        inicio = fim + 3;
    }
    EXPECT_EQ(devolvido, longo);
}

TEST(Smtp, RefusesWhatTheMailCannotCarryWhole) {
    // Each case spoils one field of a valid message, so the refusal can only come from that field.
    // The cases with line breaks try to smuggle in an extra header or SMTP command.
    struct Caso {
        const char* nome;
        // A plain function pointer is enough because the lambdas capture nothing.
        void (*muda)(net::MailMessage&);
        // The exact text of the refusal, or null where only its beginning is compared.
        const char* mensagem;
    } casos[] = {
        {"assunto com quebra", [](net::MailMessage& m) { m.subject = "Ordem\r\nBcc: outro@x.com"; },
         "O assunto do e-mail não pode ter quebras de linha."},
        {"destinatario com quebra", [](net::MailMessage& m) { m.to[0].address = "a@b.com\r\nRCPT TO:<c@d.com>"; },
         "O endereço de e-mail do destinatário não é válido: a@b.com\r\nRCPT TO:<c@d.com>"},
        {"destinatario sem arroba", [](net::MailMessage& m) { m.to[0].address = "joao.silva"; },
         "O endereço de e-mail do destinatário não é válido: joao.silva"},
        {"destinatario longo", [](net::MailMessage& m) { m.to[0].address = std::string(60, 'a') + "@" + std::string(250, 'b') + ".com"; },
         nullptr},
        {"remetente vazio", [](net::MailMessage& m) { m.from.address.clear(); }, "O endereço de e-mail do remetente não foi informado."},
        {"nome com quebra", [](net::MailMessage& m) { m.from.name = "Compras\nBcc: x@y.com"; },
         "O nome do remetente do e-mail não pode ter quebras de linha."},
        {"sem destinatario", [](net::MailMessage& m) { m.to.clear(); }, "O e-mail não tem destinatário."},
        {"tipo do anexo", [](net::MailMessage& m) { m.attachments[0].contentType = "application/pdf\r\nX-A: b"; },
         "Tipo de conteúdo inválido no e-mail: application/pdf\r\nX-A: b"},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        // A fresh message for every case keeps one change from leaking into the next.
        net::MailMessage m = ordemCompra();
        c.muda(m);
        try {
            net::composeMessage(m, "XYZ", "D");
            // Reached only if the message was accepted. ADD_FAILURE records the failure and lets
            // the remaining cases run.
            ADD_FAILURE() << "aceito";
        } catch (const net::MailInputError& e) {
            // The null case is the long address: 60 + 1 + 250 + 4 = 315 characters, over the limit
            // of 254. rfind with position 0 matches only at the start of the text, so a result of
            // 0 means "begins with".
            if (c.mensagem != nullptr)
                EXPECT_EQ(std::string(e.what()), c.mensagem);
            else
                EXPECT_EQ(std::string(e.what()).rfind("O endereço de e-mail do destinatário tem mais de 254 caracteres", 0), 0u) << e.what();
        }
    }
}

// Fixture for the tests that really open a connection. GoogleTest builds a new object for each
// test, so the temporary directory and caFile are never shared between them.
class SmtpSessao : public ::testing::Test {
protected:
    // Settings for a loopback server with no login, no CA file and no demand for TLS. Tests add
    // what their case needs. The time limits keep a stuck conversation from hanging the run.
    net::SmtpServer servidor(int porta) {
        net::SmtpServer s;
        s.host = "127.0.0.1";
        s.port = porta;
        s.connectTimeout = 5s;
        s.totalTimeout = 20s;
        return s;
    }
    // The certificate of a sink with STARTTLS, trusted through a CA file.
    smtpsink::SmtpSink::Options comTls() {
        const testsupport::TestCertificatePem certificado = testsupport::makeTestCertificate();
        // The path is the same on every call, so a second call replaces the certificate in the
        // file. Finish sending to the first sink before preparing another one.
        caFile = pasta.filePath(QStringLiteral("ca.pem")).toStdString();
        QFile arquivo(QString::fromStdString(caFile));
        // EXPECT is used because ASSERT macros return without a value and do not compile in a
        // function that returns something.
        EXPECT_TRUE(arquivo.open(QIODevice::WriteOnly));
        arquivo.write(certificado.certificate.data(), static_cast<qint64>(certificado.certificate.size()));
        // Closing flushes the file, which must be complete on disk before a client is pointed at
        // it.
        arquivo.close();
        smtpsink::SmtpSink::Options o;
        o.certificatePem = certificado.certificate;
        o.keyPem = certificado.key;
        o.user = "compras@frigorifico.com.br";
        o.password = "S3nh@ Caixa";
        return o;
    }
    // Turns the outcome of a send into a number: the curl code carried by MailError, or 0
    // (CURLE_OK) if nothing was thrown. The error text is copied out only on failure; after a
    // success *texto keeps its old value.
    static int falha(const net::SmtpServer& s, std::string* texto = nullptr) {
        try {
            net::sendMail(s, ordemCompra());
        } catch (const net::MailError& e) {
            if (texto != nullptr) *texto = e.what();
            return e.curlCode();
        }
        return 0;
    }
    // Removed with its contents when the fixture is destroyed.
    QTemporaryDir pasta;
    // Empty until comTls() has run, so call that before copying this into a server's settings.
    std::string caFile;
};

TEST_F(SmtpSessao, PlainServerReceivesEnvelopeHeadersBodyAndAttachment) {
    // Default options carry no certificate, so this sink offers no STARTTLS.
    smtpsink::SmtpSink sink({});
    net::sendMail(servidor(sink.port()), ordemCompra());
    const auto mails = sink.mails();
    // The fatal check comes first because the lines below index into the list.
    ASSERT_EQ(mails.size(), 1u);
    const smtpsink::ReceivedMail& m = mails[0];
    EXPECT_EQ(m.from, "compras@frigorifico.com.br");
    EXPECT_EQ(m.to, std::vector<std::string>{"joao.silva@email.com.br"});
    EXPECT_FALSE(m.tls);
    EXPECT_EQ(m.user, "");
    // The leading line break pins the match to the start of a header line.
    EXPECT_NE(m.data.find("\r\nSubject: =?UTF-8?B?UmVmZXJlbnRlIMOgIE9yZGVtIGRlIENvbXByYSAyNjcwMQ==?=\r\n"), std::string::npos);
    EXPECT_EQ(parteDecodificada(m.data, "Content-Type: text/plain; charset=UTF-8"), "Prezado Fornecedor \r\n\r\nSegue");
    EXPECT_EQ(parteDecodificada(m.data, "Content-Type: application/pdf; name=\"ORDEM_COMPRA.PDF\""), "%PDF-1.4\n");
}

TEST_F(SmtpSessao, ALoginGoesOnlyOverTheRequiredStartTls) {
    smtpsink::SmtpSink sink(comTls());
    net::SmtpServer s = servidor(sink.port());
    // comTls() ran when the sink was built above, so caFile now names the certificate of this
    // sink.
    s.caFile = caFile;
    s.user = "compras@frigorifico.com.br";
    s.password = "S3nh@ Caixa";
    net::sendMail(s, ordemCompra());
    const auto mails = sink.mails();
    ASSERT_EQ(mails.size(), 1u);
    EXPECT_TRUE(mails[0].tls);
    EXPECT_EQ(mails[0].user, "compras@frigorifico.com.br");
    EXPECT_EQ(mails[0].password, "S3nh@ Caixa");
    EXPECT_EQ(parteDecodificada(mails[0].data, "Content-Type: application/pdf"), "%PDF-1.4\n");

    // A server marked secure gets the upgrade without a login too.
    smtpsink::SmtpSink::Options semLogin = comTls();
    // With no user the sink asks for no login, which leaves the secure flag as the only reason for
    // the upgrade.
    semLogin.user.clear();
    smtpsink::SmtpSink aberto(semLogin);
    net::SmtpServer seguro = servidor(aberto.port());
    seguro.caFile = caFile;
    seguro.secure = true;
    EXPECT_EQ(falha(seguro), 0);
    ASSERT_EQ(aberto.mails().size(), 1u);
    EXPECT_TRUE(aberto.mails()[0].tls);
    EXPECT_EQ(aberto.mails()[0].user, "");
}

TEST_F(SmtpSessao, RefusalsOfTheConversation) {
    // A server without STARTTLS never sees the login: nothing is sent.
    {
        smtpsink::SmtpSink semTls({});
        net::SmtpServer s = servidor(semTls.port());
        // The secure flag is left alone here: having a login is by itself enough to make TLS
        // mandatory.
        s.user = "compras@frigorifico.com.br";
        s.password = "segredo";
        std::string texto;
        EXPECT_EQ(falha(s, &texto), CURLE_USE_SSL_FAILED);
        EXPECT_EQ(texto.rfind("O servidor de e-mail 127.0.0.1:" + std::to_string(semTls.port()) +
                                  " não oferece conexão segura (STARTTLS); a mensagem não foi enviada",
                              0),
                  0u)
            << texto;
        // The password must not leak into a text that may be shown or logged.
        EXPECT_EQ(texto.find("segredo"), std::string::npos);
        EXPECT_TRUE(semTls.mails().empty());
    }
    // Shared by the next two cases, so the check at the end covers both of them.
    smtpsink::SmtpSink sink(comTls());
    // A wrong password.
    {
        net::SmtpServer s = servidor(sink.port());
        // The certificate is trusted here, so the conversation gets as far as the login and fails
        // there.
        s.caFile = caFile;
        s.user = "compras@frigorifico.com.br";
        s.password = "errada";
        std::string texto;
        EXPECT_EQ(falha(s, &texto), CURLE_LOGIN_DENIED);
        EXPECT_EQ(texto.rfind("O servidor de e-mail 127.0.0.1:" + std::to_string(sink.port()) + " recusou o usuário ou a senha", 0), 0u)
            << texto;
    }
    // A certificate nobody vouches for.
    {
        // caFile stays empty although the login is right, so the failure can only come from
        // verifying the certificate.
        net::SmtpServer s = servidor(sink.port());
        s.user = "compras@frigorifico.com.br";
        s.password = "S3nh@ Caixa";
        EXPECT_EQ(falha(s), CURLE_PEER_FAILED_VERIFICATION);
    }
    EXPECT_TRUE(sink.mails().empty());
}

TEST_F(SmtpSessao, AServerThatNeverAnswersEndsAtTheTimeOut) {
    // Connections wait in the backlog of a socket that never accepts: no greeting.
    const int mudo = ::socket(AF_INET, SOCK_STREAM, 0);
    // Zeroed, so the port is 0 and the system picks a free one; getsockname below reads back
    // which.
    sockaddr_in endereco{};
    endereco.sin_family = AF_INET;
    endereco.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    ASSERT_EQ(::bind(mudo, reinterpret_cast<sockaddr*>(&endereco), sizeof endereco), 0);
    // Once the socket listens, the kernel completes connections by itself. The client therefore
    // connects, and its wait is for the greeting, not for the connection.
    ASSERT_EQ(::listen(mudo, 4), 0);
    socklen_t tamanho = sizeof endereco;
    ::getsockname(mudo, reinterpret_cast<sockaddr*>(&endereco), &tamanho);
    net::SmtpServer s = servidor(ntohs(endereco.sin_port));
    // Shorter than the 5 second connect limit, so this is the limit that ends the attempt.
    s.totalTimeout = 500ms;
    const auto inicio = std::chrono::steady_clock::now();
    EXPECT_EQ(falha(s), CURLE_OPERATION_TIMEDOUT);
    // A wide margin for slow machines, yet below the fixture's 20 seconds, so ignoring the shorter
    // limit would fail here.
    EXPECT_LT(std::chrono::steady_clock::now() - inicio, 10s);
    ::close(mudo);
}
