// The demo's stand-in for the outside services the module talks to over HTTP,
// started by scripts/run-demo.sh on 127.0.0.1 beside the host. Today it answers as
// the farm geo-monitoring service (SMGEO) under /smgeo/api with canned replies;
// every request it receives is written, one file each, into PASTA/smgeo. It is also
// the webhook service (POST /webhooks/...), which answers "OK" to every document sent
// with its login and writes each one, the authorization masked, into PASTA/webhooks.
//
//   orbex_demo_peers --porta N --pasta PASTA [--porta-email M]
//
// It is also the boleto registration service (PlugBoleto) under /plugboleto: a
// registration gets the id "DEMO-" and a number, every queried boleto is "EMITIDO",
// a print batch gets a protocol whose download is a one-page PDF naming the boletos;
// a request without the token of ORBEX_PLUGBOLETO_TOKEN is refused with 401. Each
// request is written into PASTA/plugboleto with the token masked.
//
// It is also the insurer's cargo-insurance endorsement service (SOAP, POST
// /averbacao/index.soap): every CT-e sent with the login of ORBEX_AVERBACAO_USUARIO and
// ORBEX_AVERBACAO_SENHA is endorsed at once; each request is written into
// PASTA/averbacao with the password masked.
//
// It is also the card acquirer's checkout service under /cielo: a token request with
// the checkout login of ORBEX_CIELO_USUARIO and ORBEX_CIELO_SENHA gets a bearer token
// drawn for the run (valid 20 minutes), an order's payment query answers it paid
// (R$ 5.000,00, ended now, card VISA) and a capture answers it captured (status 2);
// a request without the token is refused with 401; a void answers it voided (status 5);
// payment links (/cielo/api/public/v1/products) are made, changed, read and deleted, and
// a link's payments answer one order authorised for the link's price. Each request is
// written into PASTA/cielo with the credentials and the token masked.
//
// It is also the trip-monitoring service (SOAP, POST /sivirafull/Service.asmx): a trip
// sent with the login of ORBEX_MONITORAMENTO_USUARIO and ORBEX_MONITORAMENTO_SENHA is
// registered under an id of the run and can be cancelled. Its requests are written into
// PASTA/monitoramento with the password masked. (The traceability documents do not come
// here: the demo's traceability library, host/DLLSafeTrace.cpp, writes them into
// PASTA/safetrace.)
//
// It is also the postal-code service (SOAP, POST /cep/WS/ConsultaCepWS.dll/soap/ITZVCep):
// ConsultaCep and ConsultaEndereco answer from a few canned addresses of the demo's
// region; each request is written into PASTA/cep with the authentication hash masked.
//
// With --porta-email it is also the buyer's mail server (plain SMTP on 127.0.0.1:M,
// no login): each message the module sends is written whole, as received, into
// PASTA/mail as an .eml file.
//
// The login it accepts (e-mail, password, domain) comes from the environment
// (ORBEX_SMGEO_USUARIO, ORBEX_SMGEO_SENHA, ORBEX_SMGEO_DOMINIO; the webhook's
// ORBEX_WEBHOOK_USUARIO, ORBEX_WEBHOOK_SENHA), never from the command line; the
// passwords and the session token never reach the files.
//
// Canned outcome of a monitoring request, by the last digit of the farm's id at
// the service (or of the request id, for a request this run did not open): 7 the
// data are insufficient, 8 blocked, 9 alert, anything else released. A request
// is "Em Aberto" when made, "Em Análise" at its first read-back and answered at
// the second.

#include <QByteArray>
#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QHash>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QRandomGenerator>
#include <QRegularExpression>
#include <QString>
#include <QStringList>
#include <QXmlStreamWriter>

#include <httplib.h>

#include <initializer_list>
#include <memory>
#include <vector>

#include "host/SeguradoraFake.h"
#include "host/SmtpSink.h"

#include <cstdio>
#include <cstring>
#include <mutex>
#include <string>

namespace {

const char* const kBase = "/smgeo/api";

struct Solicitacao {
    QString propriedade;
    int leituras = 0;
};

struct Estado {
    std::mutex mutex;
    QString pasta;
    QString token;
    QString inicio = QDateTime::currentDateTime().toString(QStringLiteral("yyyyMMdd-HHmmss"));
    int sequencia = 0;
    qint64 proximoId = 4401;
    QHash<QString, Solicitacao> solicitacoes;
};

QString agora()
{
    return QDateTime::currentDateTime().toString(QStringLiteral("yyyy-MM-dd HH:mm:ss"));
}

void responde(httplib::Response& res, const QJsonDocument& corpo, int status = 200)
{
    res.status = status;
    res.set_content(corpo.toJson(QJsonDocument::Compact).toStdString(), "application/json; charset=utf-8");
}

QJsonObject erro(const QString& mensagem)
{
    return QJsonObject{{QStringLiteral("error"), true}, {QStringLiteral("message"), mensagem}};
}

// One file per request: the request line, the headers that matter and the body,
// with the login's password and the session token masked.
void grava(Estado& estado, const httplib::Request& req)
{
    // The body stays as it came, member order included; only the password goes.
    static const QRegularExpression senha(QStringLiteral(R"("senha"\s*:\s*"(?:[^"\\]|\\.)*")"));
    QString corpo = QString::fromStdString(req.body);
    corpo.replace(senha, QStringLiteral(R"("senha":"********")"));
    for (const auto& [nome, parte] : req.files) {
        corpo += QString::fromStdString(nome) + u'=';
        corpo += parte.filename.empty() ? QString::fromStdString(parte.content)
                                        : QStringLiteral("[arquivo %1, %2 bytes, %3]")
                                              .arg(QString::fromStdString(parte.filename))
                                              .arg(parte.content.size())
                                              .arg(QString::fromStdString(parte.content_type));
        corpo += u'\n';
    }

    QString texto = QString::fromStdString(req.method) + u' ' + QString::fromStdString(req.target) + u'\n';
    texto += QStringLiteral("Recebido: ") + agora() + u'\n';
    for (const char* nome : {"Content-Type", "Content-Encoding"})
        if (req.has_header(nome))
            texto += QString::fromLatin1(nome) + QStringLiteral(": ") +
                     QString::fromStdString(req.get_header_value(nome)) + u'\n';
    if (req.has_header("X-Token"))
        texto += QStringLiteral("X-Token: ********\n");
    texto += u'\n' + corpo + u'\n';

    QString caminho = QString::fromStdString(req.path).mid(int(std::strlen(kBase)));
    caminho.replace(u'/', u'_');
    // Named by the time of the run and the order within it, so runs never overwrite each other.
    const QString nome = QStringLiteral("%1-%2-%3%4.txt")
                             .arg(estado.inicio)
                             .arg(++estado.sequencia, 4, 10, QChar(u'0'))
                             .arg(QString::fromStdString(req.method), caminho);
    QFile arquivo(QDir(estado.pasta).filePath(nome));
    if (arquivo.open(QIODevice::WriteOnly | QIODevice::Text))
        arquivo.write(texto.toUtf8());
}

// One file per request of a service under `base`: the request line, the headers that
// matter, the secret header masked (its scheme word kept), and the body as given.
void gravaPedido(Estado& estado, const QString& pasta, const char* base, const httplib::Request& req,
                 std::initializer_list<const char*> cabecalhos, const char* secreto, const QString& corpo)
{
    QString texto = QString::fromStdString(req.method) + u' ' + QString::fromStdString(req.target) + u'\n';
    texto += QStringLiteral("Recebido: ") + agora() + u'\n';
    for (const char* nome : cabecalhos)
        if (req.has_header(nome))
            texto += QString::fromLatin1(nome) + QStringLiteral(": ") + QString::fromStdString(req.get_header_value(nome)) + u'\n';
    if (req.has_header(secreto)) {
        const QString valor = QString::fromStdString(req.get_header_value(secreto));
        const QString esquema = valor.contains(u' ') ? valor.section(u' ', 0, 0) + u' ' : QString();
        texto += QString::fromLatin1(secreto) + QStringLiteral(": ") + esquema + QStringLiteral("********\n");
    }
    texto += u'\n' + corpo + u'\n';
    QString caminho = QString::fromStdString(req.path).mid(int(std::strlen(base)));
    caminho.replace(u'/', u'_');
    QFile arquivo(QDir(pasta).filePath(QStringLiteral("%1-%2-%3%4.txt")
                                           .arg(estado.inicio)
                                           .arg(++estado.sequencia, 4, 10, QChar(u'0'))
                                           .arg(QString::fromStdString(req.method), caminho)));
    if (arquivo.open(QIODevice::WriteOnly | QIODevice::Text))
        arquivo.write(texto.toUtf8());
}

QChar ultimoDigito(const QString& id)
{
    return id.isEmpty() ? QChar(u'0') : id.back();
}

QJsonArray monitoramento(const QString& id, const Solicitacao& s)
{
    const QChar regra = ultimoDigito(s.propriedade.isEmpty() ? id : s.propriedade);
    if (regra == u'7')
        return {};
    const QString situacao = regra == u'8' ? QStringLiteral("3") : regra == u'9' ? QStringLiteral("2") : QStringLiteral("1");
    const QString parecer = situacao == u"3"   ? QStringLiteral("Sobreposição com área embargada")
                            : situacao == u"2" ? QStringLiteral("Desmatamento em análise no entorno")
                                               : QStringLiteral("Sem restrições socioambientais");
    return {QJsonObject{
        {QStringLiteral("id"), QString::number(88000 + id.toLongLong() % 1000)},
        {QStringLiteral("situacao"), situacao},
        {QStringLiteral("biomas"), QStringLiteral("Cerrado")},
        {QStringLiteral("latitude"), QStringLiteral("-20.4697")},
        {QStringLiteral("longitude"), QStringLiteral("-54.6201")},
        {QStringLiteral("coordenadas_alteradas"), QStringLiteral("0")},
        {QStringLiteral("parecer"), parecer},
        {QStringLiteral("tipo_monitoramento"), QStringLiteral("TAC")},
        {QStringLiteral("data_monitoramento"), agora()},
        {QStringLiteral("analista"), QStringLiteral("Analista de demonstração")},
        {QStringLiteral("anotacoes"), QStringLiteral("Monitoramento de demonstração")},
        {QStringLiteral("status"), QStringLiteral("Finalizado")},
        {QStringLiteral("latitudeDecimal"), -20.4697},
        {QStringLiteral("longitudeDecimal"), -54.6201},
        {QStringLiteral("id_smba"), QStringLiteral("SMBA-") + id},
        {QStringLiteral("nao_teve_comercializacao"), QStringLiteral("N")},
        {QStringLiteral("data_cadastro_partida"), agora()},
        {QStringLiteral("user_alteracao_partida"), QStringLiteral("demo")},
        {QStringLiteral("blockChainHash"), QStringLiteral("0xdemo") + id},
        {QStringLiteral("analise_cartografica_complemento"), QStringLiteral("Sem complemento")},
        {QStringLiteral("analise_cartografica_parecer"), parecer},
        {QStringLiteral("PDF"), QStringLiteral("https:\\/\\/smgeo.demo\\/relatorios\\/") + id + QStringLiteral(".pdf")},
    }};
}

// A one-page PDF with one line of text, its cross-reference table computed.
std::string pdfDemonstracao(const QString& linha)
{
    QString texto = linha;
    texto.replace(u'\\', QStringLiteral("\\\\")).replace(u'(', QStringLiteral("\\(")).replace(u')', QStringLiteral("\\)"));
    const std::string conteudo = "BT /F1 14 Tf 60 760 Td (" + texto.toLatin1().toStdString() + ") Tj ET";
    const std::string objetos[] = {
        "<< /Type /Catalog /Pages 2 0 R >>",
        "<< /Type /Pages /Kids [3 0 R] /Count 1 >>",
        "<< /Type /Page /Parent 2 0 R /MediaBox [0 0 595 842] /Contents 4 0 R /Resources << /Font << /F1 5 0 R >> >> >>",
        "<< /Length " + std::to_string(conteudo.size()) + " >>\nstream\n" + conteudo + "\nendstream",
        "<< /Type /Font /Subtype /Type1 /BaseFont /Helvetica >>",
    };
    std::string pdf = "%PDF-1.4\n";
    std::vector<size_t> posicoes;
    int numero = 1;
    for (const std::string& objeto : objetos) {
        posicoes.push_back(pdf.size());
        pdf += std::to_string(numero++) + " 0 obj\n" + objeto + "\nendobj\n";
    }
    const size_t xref = pdf.size();
    pdf += "xref\n0 " + std::to_string(posicoes.size() + 1) + "\n0000000000 65535 f \n";
    for (size_t p : posicoes) {
        char linhaXref[32];
        std::snprintf(linhaXref, sizeof linhaXref, "%010zu 00000 n \n", p);
        pdf += linhaXref;
    }
    pdf += "trailer\n<< /Size " + std::to_string(posicoes.size() + 1) + " /Root 1 0 R >>\nstartxref\n" + std::to_string(xref) +
           "\n%EOF\n";
    return pdf;
}

// One file per SOAP request in `pasta`: the request line, its content type and action,
// and the envelope as text (read in the charset it declares), the value of the element
// `segredo` masked wherever it stands.
void gravaSoap(Estado& estado, const QString& pasta, const QString& operacao, const httplib::Request& req, const QString& segredo)
{
    const bool latin1 = QString::fromStdString(req.get_header_value("Content-Type")).contains(QLatin1String("iso-8859-1"), Qt::CaseInsensitive);
    QString recebido = latin1 ? QString::fromLatin1(req.body.data(), qsizetype(req.body.size())) : QString::fromStdString(req.body);
    const QRegularExpression elemento(QStringLiteral("(<(?:[A-Za-z_][\\w.-]*:)?%1\\b[^>]*>)[^<]*(</)").arg(segredo));
    recebido.replace(elemento, QStringLiteral("\\1********\\2"));
    QString texto = QStringLiteral("POST ") + QString::fromStdString(req.path) + QStringLiteral("\nRecebido: ") + agora() + u'\n';
    for (const char* nome : {"Content-Type", "SOAPAction"})
        if (req.has_header(nome))
            texto += QString::fromLatin1(nome) + QStringLiteral(": ") + QString::fromStdString(req.get_header_value(nome)) + u'\n';
    texto += u'\n' + recebido + u'\n';
    QFile arquivo(QDir(pasta).filePath(
        QStringLiteral("%1-%2-%3.txt").arg(estado.inicio).arg(++estado.sequencia, 4, 10, QChar(u'0')).arg(operacao)));
    if (arquivo.open(QIODevice::WriteOnly | QIODevice::Text))
        arquivo.write(texto.toUtf8());
}

// The postal-code service's canned addresses, in the order the service lists them: the
// whole-city codes of the demo's company farmers (all but Araçatuba's, which the service
// does not know), streets of Campo Grande and Rio Verde, and a city the demo plant does
// not have yet (Bonito), whose lookup adds it.
struct EnderecoCep {
    const char* codMunic;
    const char* cep;
    const char* endereco;
    const char* uf;
    const char* nomeMunic;
    const char* bairro;
};

const EnderecoCep kEnderecosCep[] = {
    {"5003306", "79400000", "", "MS", "COXIM", ""},
    {"5003207", "79300000", "", "MS", "CORUMBÁ", ""},
    {"5218805", "75900000", "", "GO", "RIO VERDE", ""},
    {"5103403", "78000000", "", "MT", "CUIABÁ", ""},
    {"5002704", "79002000", "RUA QUATORZE DE JULHO", "MS", "CAMPO GRANDE", "CENTRO"},
    {"5002704", "79002200", "AVENIDA AFONSO PENA", "MS", "CAMPO GRANDE", "CENTRO"},
    {"5002704", "79020250", "RUA DOM AQUINO", "MS", "CAMPO GRANDE", "CENTRO"},
    {"5218805", "75901000", "RUA COSTA GOMES", "GO", "RIO VERDE", "CENTRO"},
    {"5002209", "79290000", "RUA CORONEL PILAD REBUA", "MS", "BONITO", "CENTRO"},
};

// The reply of ConsultaCep or ConsultaEndereco: RPC style with SOAP encoding, the
// addresses as an encoded array of CepStruct, in UTF-8.
std::string respostaCep(const QString& operacao, const std::vector<const EnderecoCep*>& itens)
{
    const auto campo = [](const char* nome, const char* valor) {
        return QStringLiteral("<%1 xsi:type=\"xsd:string\">%2</%1>").arg(QLatin1String(nome), QString::fromUtf8(valor).toHtmlEscaped());
    };
    QString lista;
    for (const EnderecoCep* e : itens)
        lista += QStringLiteral("<item xsi:type=\"ns2:CepStruct\">") + campo("cod_munic", e->codMunic) + campo("cep", e->cep) +
                 campo("endereco", e->endereco) + campo("uf", e->uf) + campo("nome_munic", e->nomeMunic) +
                 campo("bairro", e->bairro) + QStringLiteral("</item>");
    const QString corpo =
        QStringLiteral("<?xml version=\"1.0\" encoding=\"UTF-8\"?>"
                       "<SOAP-ENV:Envelope xmlns:SOAP-ENV=\"http://schemas.xmlsoap.org/soap/envelope/\" "
                       "xmlns:xsd=\"http://www.w3.org/2001/XMLSchema\" xmlns:xsi=\"http://www.w3.org/2001/XMLSchema-instance\" "
                       "xmlns:SOAP-ENC=\"http://schemas.xmlsoap.org/soap/encoding/\">"
                       "<SOAP-ENV:Body SOAP-ENV:encodingStyle=\"http://schemas.xmlsoap.org/soap/encoding/\">"
                       "<NS1:%1Response xmlns:NS1=\"urn:U_TZV-ITZVCep\"><return xsi:type=\"SOAP-ENC:Array\" "
                       "SOAP-ENC:arrayType=\"ns2:CepStruct[%2]\" xmlns:ns2=\"urn:ActionWebService\">%3</return>"
                       "</NS1:%1Response></SOAP-ENV:Body></SOAP-ENV:Envelope>")
            .arg(operacao)
            .arg(itens.size())
            .arg(lista);
    return corpo.toStdString();
}

// The canned addresses a request asks for: ConsultaCep by the digits of its postal code;
// ConsultaEndereco by state and, where given, the parts of the street, district and
// city's name, at most `limit` of them (none: all).
std::vector<const EnderecoCep*> enderecosPedidos(const QString& operacao, const std::string& envelope)
{
    const auto contem = [](const char* valor, const QString& parte) {
        return parte.trimmed().isEmpty() || QString::fromUtf8(valor).contains(parte.trimmed(), Qt::CaseInsensitive);
    };
    std::vector<const EnderecoCep*> itens;
    if (operacao == u"ConsultaCep") {
        QString cep = seguradorafake::parametro(envelope, QStringLiteral("cep"));
        cep.remove(QRegularExpression(QStringLiteral("[^0-9]")));
        for (const EnderecoCep& e : kEnderecosCep)
            if (!cep.isEmpty() && cep == QLatin1String(e.cep)) itens.push_back(&e);
        return itens;
    }
    const QString uf = seguradorafake::parametro(envelope, QStringLiteral("uf")).trimmed();
    const int limite = seguradorafake::parametro(envelope, QStringLiteral("limit")).toInt();
    for (const EnderecoCep& e : kEnderecosCep) {
        if (limite > 0 && int(itens.size()) >= limite) break;
        if ((uf.isEmpty() || uf.compare(QLatin1String(e.uf), Qt::CaseInsensitive) == 0) &&
            contem(e.endereco, seguradorafake::parametro(envelope, QStringLiteral("endereco"))) &&
            contem(e.bairro, seguradorafake::parametro(envelope, QStringLiteral("bairro"))) &&
            contem(e.nomeMunic, seguradorafake::parametro(envelope, QStringLiteral("nome_munic"))))
            itens.push_back(&e);
    }
    return itens;
}

}  // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    const QStringList args = app.arguments();
    const auto valor = [&](const QString& nome) {
        const qsizetype i = args.indexOf(nome);
        return i >= 0 && i + 1 < args.size() ? args.at(i + 1) : QString();
    };
    const int porta = valor(QStringLiteral("--porta")).toInt();
    const QString pasta = valor(QStringLiteral("--pasta"));
    if (porta <= 0 || pasta.isEmpty()) {
        std::fprintf(stderr, "uso: orbex_demo_peers --porta N --pasta PASTA [--porta-email M]\n");
        return 2;
    }

    Estado estado;
    estado.pasta = QDir(pasta).filePath(QStringLiteral("smgeo"));
    if (!QDir().mkpath(estado.pasta)) {
        std::fprintf(stderr, "orbex_demo_peers: não foi possível criar %s\n", qPrintable(estado.pasta));
        return 1;
    }
    estado.token = QStringLiteral("demo-%1").arg(QRandomGenerator::system()->generate64(), 16, 16, QChar(u'0'));
    const QString usuario = qEnvironmentVariable("ORBEX_SMGEO_USUARIO");
    const QString senha = qEnvironmentVariable("ORBEX_SMGEO_SENHA");
    const QString dominio = qEnvironmentVariable("ORBEX_SMGEO_DOMINIO");

    httplib::Server server;
    const auto rota = [](const char* caminho) { return std::string(kBase) + caminho; };
    // Every handler runs under the state's lock: the demo is one user at a time.
    const auto autenticado = [&](const httplib::Request& req, httplib::Response& res) {
        if (QString::fromStdString(req.get_header_value("X-Token")) == estado.token)
            return true;
        responde(res, QJsonDocument(erro(QStringLiteral("Token inválido ou expirado"))), 401);
        return false;
    };
    const auto corpo = [](const httplib::Request& req) { return QJsonDocument::fromJson(req.body.c_str()).object(); };

    server.Post(rota("/autenticacao"), [&](const httplib::Request& req, httplib::Response& res) {
        std::lock_guard lock(estado.mutex);
        grava(estado, req);
        const QJsonObject login = corpo(req);
        if (login.value(QStringLiteral("email")).toString() != usuario ||
            login.value(QStringLiteral("senha")).toString() != senha ||
            login.value(QStringLiteral("dominio")).toString() != dominio) {
            responde(res, QJsonDocument(erro(QStringLiteral("Usuário, senha ou domínio inválidos"))));
            return;
        }
        responde(res, QJsonDocument(QJsonObject{{QStringLiteral("X-Token"), estado.token}}));
    });

    server.Post(rota("/solicitacao"), [&](const httplib::Request& req, httplib::Response& res) {
        std::lock_guard lock(estado.mutex);
        grava(estado, req);
        if (!autenticado(req, res))
            return;
        const QJsonObject pedido = corpo(req);
        const QString propriedade = pedido.value(QStringLiteral("propriedade")).toString();
        if (propriedade.isEmpty() || pedido.value(QStringLiteral("pecuarista")).toString().isEmpty()) {
            responde(res, QJsonDocument(erro(QStringLiteral("Propriedade e pecuarista são obrigatórios"))));
            return;
        }
        const QString id = QString::number(estado.proximoId++);
        estado.solicitacoes.insert(id, Solicitacao{propriedade, 0});
        responde(res, QJsonDocument(QJsonObject{{QStringLiteral("error"), false},
                                                {QStringLiteral("insert_id"), id.toLongLong()},
                                                {QStringLiteral("status_solicitacao"), QStringLiteral("0")},
                                                {QStringLiteral("status"), QStringLiteral("Solicitação registrada")},
                                                {QStringLiteral("data_solicitacao"), agora()},
                                                {QStringLiteral("data_conclusao"), QString()}}));
    });

    server.Get(rota(R"(/solicitacao/consulta/(\d+))"), [&](const httplib::Request& req, httplib::Response& res) {
        std::lock_guard lock(estado.mutex);
        grava(estado, req);
        if (!autenticado(req, res))
            return;
        const QString id = QString::fromStdString(req.matches[1]);
        // A request this run did not open is answered at once.
        const bool conhecida = estado.solicitacoes.contains(id);
        Solicitacao& s = estado.solicitacoes[id];
        if (!conhecida)
            s.leituras = 1;
        ++s.leituras;
        const bool respondida = s.leituras >= 2;
        const bool insuficiente = ultimoDigito(s.propriedade.isEmpty() ? id : s.propriedade) == u'7';
        QJsonObject linha{{QStringLiteral("id"), id},
                          {QStringLiteral("status_solicitacao"),
                           !respondida ? QStringLiteral("1") : insuficiente ? QStringLiteral("3") : QStringLiteral("2")},
                          {QStringLiteral("status"), respondida ? QStringLiteral("Concluída") : QStringLiteral("Em análise")},
                          {QStringLiteral("data_conclusao"), respondida ? agora() : QString()}};
        if (respondida && insuficiente)
            linha[QStringLiteral("parecer")] = QStringLiteral("CAR não localizado na base do SICAR");
        responde(res, QJsonDocument(QJsonArray{linha}));
    });

    server.Get(rota(R"(/monitoramento/(\d+))"), [&](const httplib::Request& req, httplib::Response& res) {
        std::lock_guard lock(estado.mutex);
        grava(estado, req);
        if (!autenticado(req, res))
            return;
        const QString id = QString::fromStdString(req.matches[1]);
        const Solicitacao s = estado.solicitacoes.value(id, Solicitacao{QString(), 2});
        responde(res, QJsonDocument(s.leituras >= 2 ? monitoramento(id, s) : QJsonArray{}));
    });

    server.Post(rota("/pecuarista"), [&](const httplib::Request& req, httplib::Response& res) {
        std::lock_guard lock(estado.mutex);
        grava(estado, req);
        if (!autenticado(req, res))
            return;
        QString digitos = corpo(req).value(QStringLiteral("cpf")).toString();
        digitos.remove(QRegularExpression(QStringLiteral("[^0-9]")));
        if (digitos.isEmpty()) {
            res.set_content("false", "application/json");
            return;
        }
        responde(res, QJsonDocument(QJsonArray{QJsonObject{{QStringLiteral("id"), QStringLiteral("55") + digitos.right(4)},
                                                           {QStringLiteral("status"), QStringLiteral("Ativo")}}}));
    });

    server.Post(rota("/propriedade"), [&](const httplib::Request& req, httplib::Response& res) {
        std::lock_guard lock(estado.mutex);
        grava(estado, req);
        if (!autenticado(req, res))
            return;
        const QString car = corpo(req).value(QStringLiteral("car")).toString();
        if (car.isEmpty()) {
            res.set_content("false", "application/json");
            return;
        }
        responde(res, QJsonDocument(QJsonArray{QJsonObject{{QStringLiteral("id"), QString::number(77000 + qHash(car) % 1000)},
                                                           {QStringLiteral("status"), QStringLiteral("Ativa")}}}));
    });

    // The registration resources: every insert gets a new id; alterations answer ok.
    server.Post(rota(R"(/cadastro/.*)"), [&](const httplib::Request& req, httplib::Response& res) {
        std::lock_guard lock(estado.mutex);
        grava(estado, req);
        if (!autenticado(req, res))
            return;
        QJsonObject resposta{{QStringLiteral("error"), false}, {QStringLiteral("insert_id"), estado.proximoId++}};
        if (req.is_multipart_form_data())
            resposta[QStringLiteral("url")] = QStringLiteral("https:\\/\\/smgeo.demo\\/arquivos\\/") +
                                              QString::number(estado.proximoId - 1);
        responde(res, QJsonDocument(resposta));
    });
    server.Put(rota(R"(/cadastro/.*)"), [&](const httplib::Request& req, httplib::Response& res) {
        std::lock_guard lock(estado.mutex);
        grava(estado, req);
        if (!autenticado(req, res))
            return;
        responde(res, QJsonDocument(QJsonObject{{QStringLiteral("error"), false},
                                                {QStringLiteral("message"), QStringLiteral("Registro alterado")}}));
    });
    server.Get(rota(R"(/vinculos/(\d+))"), [&](const httplib::Request& req, httplib::Response& res) {
        std::lock_guard lock(estado.mutex);
        grava(estado, req);
        if (!autenticado(req, res))
            return;
        responde(res, QJsonDocument(QJsonArray{}));
    });

    // The webhook service: Basic authentication with the configured login.
    const QString pastaWebhooks = QDir(pasta).filePath(QStringLiteral("webhooks"));
    QDir().mkpath(pastaWebhooks);
    const QByteArray basic = "Basic " + (qEnvironmentVariable("ORBEX_WEBHOOK_USUARIO") + u':' +
                                         qEnvironmentVariable("ORBEX_WEBHOOK_SENHA")).toUtf8().toBase64();
    server.Post(R"(/webhooks/(.*))", [&](const httplib::Request& req, httplib::Response& res) {
        std::lock_guard lock(estado.mutex);
        if (QByteArray::fromStdString(req.get_header_value("Authorization")) != basic) {
            responde(res, QJsonDocument(QJsonObject{{QStringLiteral("status"), QStringLiteral("Erro")},
                                                    {QStringLiteral("message"), QStringLiteral("Usuário ou senha inválidos")}}),
                     401);
            return;
        }
        const QString texto = QStringLiteral("POST %1\nRecebido: %2\nAuthorization: ********\n\n%3\n")
                                  .arg(QString::fromStdString(req.target), agora(), QString::fromStdString(req.body));
        QString nome = QString::fromStdString(req.matches[1]);
        nome.replace(u'/', u'_');
        QFile arquivo(QDir(pastaWebhooks).filePath(QStringLiteral("%1-%2-%3.txt")
                                                        .arg(estado.inicio)
                                                        .arg(++estado.sequencia, 4, 10, QChar(u'0'))
                                                        .arg(nome)));
        if (arquivo.open(QIODevice::WriteOnly | QIODevice::Text))
            arquivo.write(texto.toUtf8());
        responde(res, QJsonDocument(QJsonObject{{QStringLiteral("status"), QStringLiteral("OK")},
                                                {QStringLiteral("message"), QStringLiteral("Documento recebido")}}));
    });

    // The boleto registration service.
    const QString pastaBoletos = QDir(pasta).filePath(QStringLiteral("plugboleto"));
    QDir().mkpath(pastaBoletos);
    const std::string tokenBoletos = qEnvironmentVariable("ORBEX_PLUGBOLETO_TOKEN").toStdString();
    auto lotes = std::make_shared<QHash<QString, QStringList>>();
    auto proximoBoleto = std::make_shared<int>(1);
    const auto gravaBoleto = [&estado, pastaBoletos](const httplib::Request& req) {
        // The bodies come in the plant's Windows code page.
        gravaPedido(estado, pastaBoletos, "/plugboleto/api/v1", req, {"Content-Type", "cnpj-sh", "cnpj-cedente"}, "token-sh",
                    QString::fromLatin1(req.body.data(), qsizetype(req.body.size())));
    };
    const auto tokenValido = [tokenBoletos](const httplib::Request& req, httplib::Response& res) {
        if (!tokenBoletos.empty() && req.get_header_value("token-sh") == tokenBoletos)
            return true;
        responde(res, QJsonDocument(QJsonObject{{QStringLiteral("_status"), QStringLiteral("erro")},
                                                {QStringLiteral("_mensagem"), QStringLiteral("Token inválido")}}),
                 401);
        return false;
    };
    server.Post("/plugboleto/api/v1/boletos/lote", [&, proximoBoleto](const httplib::Request& req, httplib::Response& res) {
        std::lock_guard lock(estado.mutex);
        gravaBoleto(req);
        if (!tokenValido(req, res))
            return;
        QJsonArray sucesso;
        const QJsonArray boletos = QJsonDocument::fromJson(QByteArray::fromStdString(req.body)).array();
        for (const QJsonValue& b : boletos)
            sucesso.append(QJsonObject{{QStringLiteral("idintegracao"), QStringLiteral("DEMO-%1").arg((*proximoBoleto)++)},
                                       {QStringLiteral("situacao"), QStringLiteral("SALVO")},
                                       {QStringLiteral("TituloNossoNumero"), b.toObject().value(QStringLiteral("TituloNossoNumero"))}});
        responde(res, QJsonDocument(QJsonObject{{QStringLiteral("_status"), QStringLiteral("sucesso")},
                                                {QStringLiteral("_dados"), QJsonObject{{QStringLiteral("_sucesso"), sucesso},
                                                                                       {QStringLiteral("_falha"), QJsonArray{}}}}}));
    });
    server.Get("/plugboleto/api/v1/boletos", [&](const httplib::Request& req, httplib::Response& res) {
        std::lock_guard lock(estado.mutex);
        gravaBoleto(req);
        if (!tokenValido(req, res))
            return;
        const std::string ids = req.has_param("IdIntegracao") ? req.get_param_value("IdIntegracao") : req.get_param_value("idIntegracao");
        QJsonArray dados;
        for (const QString& id : QString::fromStdString(ids).split(u',', Qt::SkipEmptyParts))
            dados.append(QJsonObject{{QStringLiteral("idintegracao"), id}, {QStringLiteral("situacao"), QStringLiteral("EMITIDO")},
                                     {QStringLiteral("motivo"), QString()}});
        responde(res, QJsonDocument(QJsonObject{{QStringLiteral("_status"), QStringLiteral("sucesso")}, {QStringLiteral("_dados"), dados}}));
    });
    server.Post("/plugboleto/api/v1/boletos/impressao/lote", [&, lotes](const httplib::Request& req, httplib::Response& res) {
        std::lock_guard lock(estado.mutex);
        gravaBoleto(req);
        if (!tokenValido(req, res))
            return;
        QStringList ids;
        for (const QJsonValue& id : QJsonDocument::fromJson(QByteArray::fromStdString(req.body)).object().value(QStringLiteral("Boletos")).toArray())
            ids << id.toString();
        const QString protocolo = QStringLiteral("LOTE-%1").arg(lotes->size() + 1);
        lotes->insert(protocolo, ids);
        responde(res, QJsonDocument(QJsonObject{{QStringLiteral("_status"), QStringLiteral("sucesso")},
                                                {QStringLiteral("_dados"), QJsonObject{{QStringLiteral("protocolo"), protocolo}}}}));
    });
    server.Get(R"(/plugboleto/api/v1/boletos/impressao/lote/(.+))", [&, lotes](const httplib::Request& req, httplib::Response& res) {
        std::lock_guard lock(estado.mutex);
        gravaBoleto(req);
        if (!tokenValido(req, res))
            return;
        const QString protocolo = QString::fromStdString(req.matches[1]);
        if (!lotes->contains(protocolo)) {
            responde(res, QJsonDocument(QJsonObject{{QStringLiteral("_mensagem"), QStringLiteral("Protocolo não encontrado")}}), 404);
            return;
        }
        res.status = 200;
        res.set_content(pdfDemonstracao(QStringLiteral("Boletos de demonstracao: ") + lotes->value(protocolo).join(QStringLiteral(", "))),
                        "application/pdf");
    });

    // The insurer's cargo-insurance endorsement service: every CT-e sent to averbaCTe20
    // with the insurer's login is endorsed (or its endorsement cancelled) at once, with a
    // protocol of the run; another login gets the insurer's error. Each request is
    // written into PASTA/averbacao with the password masked.
    const QString pastaAverbacao = QDir(pasta).filePath(QStringLiteral("averbacao"));
    QDir().mkpath(pastaAverbacao);
    const QString usuarioSeguradora = qEnvironmentVariable("ORBEX_AVERBACAO_USUARIO");
    const QString senhaSeguradora = qEnvironmentVariable("ORBEX_AVERBACAO_SENHA");
    auto proximaAverbacao = std::make_shared<int>(0);
    server.Post("/averbacao/index.soap", [&, proximaAverbacao, pastaAverbacao, usuarioSeguradora,
                                          senhaSeguradora](const httplib::Request& req, httplib::Response& res) {
        std::lock_guard lock(estado.mutex);
        const QString senhaRecebida = seguradorafake::parametro(req.body, QStringLiteral("senha"));
        gravaSoap(estado, pastaAverbacao, QStringLiteral("averbaCTe20"), req, QStringLiteral("senha"));

        static const QRegularExpression numero(QStringLiteral("<nCT>(\\d+)</nCT>"));
        const QString xmlCte = seguradorafake::parametro(req.body, QStringLiteral("xmlCTe"));
        seguradorafake::Documento documento;
        documento.numero = numero.match(xmlCte).captured(1);
        const QDateTime instante = QDateTime::currentDateTime();
        QString resposta;
        if (seguradorafake::parametro(req.body, QStringLiteral("usuario")) != usuarioSeguradora || senhaRecebida != senhaSeguradora ||
            usuarioSeguradora.isEmpty())
            resposta = seguradorafake::xmlErro(documento, QStringLiteral("002"), QStringLiteral("Usuário ou senha inválidos"));
        else
            resposta = seguradorafake::xmlAverbado(
                documento, {instante.toString(QStringLiteral("dd/MM/yyyy")), instante.toString(QStringLiteral("HH:mm:ss")),
                            QStringLiteral("DEMO%1%2").arg(estado.inicio.left(8)).arg(++*proximaAverbacao, 6, 10, QChar(u'0'))});
        res.status = 200;
        res.set_content(seguradorafake::respostaSoap(resposta), "text/xml; charset=ISO-8859-1");
    });

    // The card acquirer's checkout service.
    const QString pastaCielo = QDir(pasta).filePath(QStringLiteral("cielo"));
    QDir().mkpath(pastaCielo);
    const QByteArray basicCielo = "Basic " + (qEnvironmentVariable("ORBEX_CIELO_USUARIO") + u':' +
                                              qEnvironmentVariable("ORBEX_CIELO_SENHA")).toUtf8().toBase64();
    const std::string tokenCielo =
        "demo-cielo-" + QString::number(QRandomGenerator::system()->generate64(), 16).toStdString();
    const auto gravaCielo = [&estado, pastaCielo](const httplib::Request& req) {
        gravaPedido(estado, pastaCielo, "/cielo/api/public/v2", req, {"Content-Type"}, "Authorization",
                    QString::fromStdString(req.body));
    };
    const auto portadorValido = [tokenCielo](const httplib::Request& req, httplib::Response& res) {
        if (req.get_header_value("Authorization") == "Bearer " + tokenCielo)
            return true;
        responde(res, QJsonDocument(QJsonObject{{QStringLiteral("message"), QStringLiteral("Token inválido")}}), 401);
        return false;
    };
    server.Post("/cielo/api/public/v2/token", [&, basicCielo, tokenCielo](const httplib::Request& req, httplib::Response& res) {
        std::lock_guard lock(estado.mutex);
        gravaCielo(req);
        if (QByteArray::fromStdString(req.get_header_value("Authorization")) != basicCielo) {
            responde(res, QJsonDocument(QJsonObject{{QStringLiteral("message"), QStringLiteral("Credenciais inválidas")}}), 401);
            return;
        }
        responde(res, QJsonDocument(QJsonObject{{QStringLiteral("access_token"), QString::fromStdString(tokenCielo)},
                                                {QStringLiteral("token_type"), QStringLiteral("Bearer")},
                                                {QStringLiteral("expires_in"), 1200}}));
    });
    server.Get(R"(/cielo/api/public/v2/orders/([^/]+))", [&, portadorValido](const httplib::Request& req, httplib::Response& res) {
        std::lock_guard lock(estado.mutex);
        gravaCielo(req);
        if (!portadorValido(req, res))
            return;
        const QString momento = QDateTime::currentDateTimeUtc().toString(Qt::ISODate);
        responde(res, QJsonDocument(QJsonObject{
                          {QStringLiteral("orderNumber"), QString::fromStdString(req.matches[1])},
                          {QStringLiteral("cart"), QJsonObject{{QStringLiteral("items"),
                                                                QJsonArray{QJsonObject{{QStringLiteral("unitPrice"), 500000}}}}}},
                          {QStringLiteral("payment"), QJsonObject{{QStringLiteral("createdDate"), momento},
                                                                  {QStringLiteral("finishedDate"), momento},
                                                                  {QStringLiteral("status"), QStringLiteral("Paid")},
                                                                  {QStringLiteral("brand"), QStringLiteral("VISA")},
                                                                  {QStringLiteral("authorizationCode"), QStringLiteral("DEMO98")}}}}));
    });
    server.Put(R"(/cielo/api/public/v2/orders/([^/]+)/capture)", [&, portadorValido](const httplib::Request& req, httplib::Response& res) {
        std::lock_guard lock(estado.mutex);
        gravaCielo(req);
        if (!portadorValido(req, res))
            return;
        responde(res, QJsonDocument(QJsonObject{{QStringLiteral("status"), 2}}));
    });
    server.Put(R"(/cielo/api/public/v2/orders/([^/]+)/void)", [&, portadorValido](const httplib::Request& req, httplib::Response& res) {
        std::lock_guard lock(estado.mutex);
        gravaCielo(req);
        if (!portadorValido(req, res))
            return;
        responde(res, QJsonDocument(QJsonObject{{QStringLiteral("status"), 5}}));
    });
    // Payment links: each link keeps the price it was made with; its payments answer
    // one order paid for that price now.
    auto linksCielo = std::make_shared<QHash<QString, QString>>();
    auto proximoLink = std::make_shared<int>(0);
    const auto gravaLink = [&estado, pastaCielo](const httplib::Request& req) {
        gravaPedido(estado, pastaCielo, "/cielo/api/public/v1", req, {"Content-Type"}, "Authorization",
                    QString::fromStdString(req.body));
    };
    const auto respondeLink = [linksCielo](httplib::Response& res, const QString& id) {
        responde(res, QJsonDocument(QJsonObject{
                          {QStringLiteral("id"), id},
                          {QStringLiteral("shortUrl"), QStringLiteral("https://cielolink.demo/") + id},
                          {QStringLiteral("price"), linksCielo->value(id, QStringLiteral("0")).toLongLong()},
                          {QStringLiteral("expirationDate"),
                           QDateTime::currentDateTimeUtc().addDays(15).toString(Qt::ISODate)}}));
    };
    const auto precoDoCorpo = [](const httplib::Request& req) {
        return QJsonDocument::fromJson(QByteArray::fromStdString(req.body)).object().value(QStringLiteral("price")).toString();
    };
    server.Post("/cielo/api/public/v1/products", [&, portadorValido, respondeLink, precoDoCorpo](const httplib::Request& req,
                                                                                              httplib::Response& res) {
        std::lock_guard lock(estado.mutex);
        gravaLink(req);
        if (!portadorValido(req, res))
            return;
        const QString id = QStringLiteral("demo-link-%1").arg(++*proximoLink);
        linksCielo->insert(id, precoDoCorpo(req));
        respondeLink(res, id);
    });
    server.Put(R"(/cielo/api/public/v1/products/([^/]+))", [&, portadorValido, respondeLink, precoDoCorpo](
                                                               const httplib::Request& req, httplib::Response& res) {
        std::lock_guard lock(estado.mutex);
        gravaLink(req);
        if (!portadorValido(req, res))
            return;
        const QString id = QString::fromStdString(req.matches[1]);
        linksCielo->insert(id, precoDoCorpo(req));
        respondeLink(res, id);
    });
    server.Get(R"(/cielo/api/public/v1/products/([^/]+))", [&, portadorValido, respondeLink](const httplib::Request& req,
                                                                                          httplib::Response& res) {
        std::lock_guard lock(estado.mutex);
        gravaLink(req);
        if (portadorValido(req, res))
            respondeLink(res, QString::fromStdString(req.matches[1]));
    });
    server.Delete(R"(/cielo/api/public/v1/products/([^/]+))", [&, portadorValido](const httplib::Request& req,
                                                                               httplib::Response& res) {
        std::lock_guard lock(estado.mutex);
        gravaLink(req);
        if (!portadorValido(req, res))
            return;
        linksCielo->remove(QString::fromStdString(req.matches[1]));
        res.status = 204;
    });
    server.Get(R"(/cielo/api/public/v1/products/([^/]+)/payments)", [&, portadorValido](const httplib::Request& req,
                                                                                     httplib::Response& res) {
        std::lock_guard lock(estado.mutex);
        gravaLink(req);
        if (!portadorValido(req, res))
            return;
        const QString id = QString::fromStdString(req.matches[1]);
        responde(res, QJsonDocument(QJsonObject{
                          {QStringLiteral("productId"), id},
                          {QStringLiteral("orders"),
                           QJsonArray{QJsonObject{
                               {QStringLiteral("orderNumber"), QStringLiteral("demo-") + id},
                               {QStringLiteral("payment"),
                                QJsonObject{{QStringLiteral("createdDate"), QDateTime::currentDateTimeUtc().toString(Qt::ISODate)},
                                            {QStringLiteral("status"), QStringLiteral("Authorized")},
                                            {QStringLiteral("price"), linksCielo->value(id, QStringLiteral("0")).toLongLong()}}}}}}}));
    });

    // The postal-code service (ITZVCep under /cep, the host ORBEX_CEP_URL names): ConsultaCep
    // and ConsultaEndereco answer from the canned addresses, a request without the
    // authentication hash gets the service's fault, any other operation a fault too. Each
    // request is written into PASTA/cep with the hash masked.
    const QString pastaCep = QDir(pasta).filePath(QStringLiteral("cep"));
    QDir().mkpath(pastaCep);
    server.Post("/cep/WS/ConsultaCepWS.dll/soap/ITZVCep", [&, pastaCep](const httplib::Request& req, httplib::Response& res) {
        std::lock_guard lock(estado.mutex);
        QString operacao = QString::fromStdString(req.get_header_value("SOAPAction"));
        operacao = operacao.mid(operacao.lastIndexOf(u'#') + 1);
        operacao.remove(u'"');
        gravaSoap(estado, pastaCep, operacao.isEmpty() ? QStringLiteral("ITZVCep") : operacao, req, QStringLiteral("pHashAut"));
        if (operacao != u"ConsultaCep" && operacao != u"ConsultaEndereco") {
            res.status = 500;
            res.set_content(seguradorafake::falhaSoap(QStringLiteral("SOAP-ENV:Client"), QStringLiteral("Operação não disponível: ") + operacao),
                            "text/xml; charset=ISO-8859-1");
            return;
        }
        if (seguradorafake::parametro(req.body, QStringLiteral("pHashAut")).trimmed().isEmpty()) {
            res.status = 500;
            res.set_content(seguradorafake::falhaSoap(QStringLiteral("SOAP-ENV:Client"), QStringLiteral("Autenticação inválida")),
                            "text/xml; charset=ISO-8859-1");
            return;
        }
        res.status = 200;
        res.set_content(respostaCep(operacao, enderecosPedidos(operacao, req.body)), "text/xml; charset=utf-8");
    });

    // The trip-monitoring service (SOAP, POST /sivirafull/Service.asmx): ImportarViagem with
    // the login of ORBEX_MONITORAMENTO_USUARIO and ORBEX_MONITORAMENTO_SENHA registers the
    // trip under an id of the run, CancelarViagem cancels it; another login gets the id 0
    // and the service's message, another operation a fault. Each request is written into
    // PASTA/monitoramento with the password masked.
    const QString pastaMonitoramento = QDir(pasta).filePath(QStringLiteral("monitoramento"));
    QDir().mkpath(pastaMonitoramento);
    const QString usuarioMonitoramento = qEnvironmentVariable("ORBEX_MONITORAMENTO_USUARIO");
    const QString senhaMonitoramento = qEnvironmentVariable("ORBEX_MONITORAMENTO_SENHA");
    auto proximaViagem = std::make_shared<int>(0);
    server.Post("/sivirafull/Service.asmx", [&, pastaMonitoramento, usuarioMonitoramento, senhaMonitoramento,
                                             proximaViagem](const httplib::Request& req, httplib::Response& res) {
        std::lock_guard lock(estado.mutex);
        QString operacao = QString::fromStdString(req.get_header_value("SOAPAction"));
        operacao.remove(u'"');
        operacao = operacao.mid(operacao.lastIndexOf(u'/') + 1);
        gravaSoap(estado, pastaMonitoramento, operacao.isEmpty() ? QStringLiteral("SiviraFull") : operacao, req,
                  QStringLiteral("Senha"));
        static const QRegularExpression espaco(QStringLiteral("<(?:ImportarViagem|CancelarViagem)\\b[^>]*xmlns=\"([^\"]+)\""));
        const QString ns = espaco.match(QString::fromStdString(req.body)).captured(1);
        if (operacao != u"ImportarViagem" && operacao != u"CancelarViagem") {
            res.status = 500;
            res.set_content(seguradorafake::falhaSoap(QStringLiteral("soap:Client"), QStringLiteral("Operação não disponível: ") + operacao),
                            "text/xml; charset=utf-8");
            return;
        }
        QString id = QStringLiteral("0");
        QString mensagem = QStringLiteral("Usuário ou senha inválidos");
        if (!usuarioMonitoramento.isEmpty() && seguradorafake::parametro(req.body, QStringLiteral("Login")) == usuarioMonitoramento &&
            seguradorafake::parametro(req.body, QStringLiteral("Senha")) == senhaMonitoramento) {
            if (operacao == u"ImportarViagem") {
                id = QString::number(880000 + ++*proximaViagem);
                mensagem = QStringLiteral("Viagem ") + seguradorafake::parametro(req.body, QStringLiteral("Identificador")) +
                           QStringLiteral(" importada");
            } else {
                id = seguradorafake::parametro(req.body, QStringLiteral("IdViagem"));
                mensagem = QStringLiteral("Viagem cancelada");
            }
        }
        QString envelope;
        QXmlStreamWriter x(&envelope);
        x.writeStartDocument();
        x.writeNamespace(QStringLiteral("http://schemas.xmlsoap.org/soap/envelope/"), QStringLiteral("soap"));
        x.writeStartElement(QStringLiteral("http://schemas.xmlsoap.org/soap/envelope/"), QStringLiteral("Envelope"));
        x.writeStartElement(QStringLiteral("http://schemas.xmlsoap.org/soap/envelope/"), QStringLiteral("Body"));
        x.writeDefaultNamespace(ns);
        x.writeStartElement(ns, operacao + QStringLiteral("Response"));
        x.writeStartElement(ns, operacao + QStringLiteral("Result"));
        x.writeTextElement(ns, QStringLiteral("Id"), id);
        x.writeTextElement(ns, QStringLiteral("Mensagem"), mensagem);
        x.writeEndDocument();
        res.status = 200;
        res.set_content(envelope.toStdString(), "text/xml; charset=utf-8");
    });

    // The mail sink writes from its own thread; the files need no lock of the state.
    std::unique_ptr<smtpsink::SmtpSink> correio;
    const int portaEmail = valor(QStringLiteral("--porta-email")).toInt();
    if (portaEmail > 0) {
        const QString pastaMail = QDir(pasta).filePath(QStringLiteral("mail"));
        QDir().mkpath(pastaMail);
        smtpsink::SmtpSink::Options opcoes;
        opcoes.port = portaEmail;
        auto sequenciaMail = std::make_shared<int>(0);
        const QString inicio = QDateTime::currentDateTime().toString(QStringLiteral("yyyyMMdd-HHmmss"));
        opcoes.onMail = [pastaMail, sequenciaMail, inicio](const smtpsink::ReceivedMail& m) {
            QFile arquivo(QDir(pastaMail).filePath(
                QStringLiteral("%1-%2.eml").arg(inicio).arg(++*sequenciaMail, 4, 10, QChar(u'0'))));
            if (!arquivo.open(QIODevice::WriteOnly)) return;
            arquivo.write(QStringLiteral("X-Envelope-From: %1\r\nX-Envelope-To: %2\r\n")
                              .arg(QString::fromStdString(m.from), QString::fromStdString(m.to.empty() ? std::string() : m.to.front()))
                              .toUtf8());
            arquivo.write(QByteArray::fromStdString(m.data));
        };
        try {
            correio = std::make_unique<smtpsink::SmtpSink>(opcoes);
        } catch (const std::exception& e) {
            std::fprintf(stderr, "orbex_demo_peers: %s\n", e.what());
            return 1;
        }
        std::fprintf(stdout, "servidor de e-mail de demonstração em 127.0.0.1:%d, mensagens em %s\n", portaEmail, qPrintable(pastaMail));
    }

    if (!server.bind_to_port("127.0.0.1", porta)) {
        std::fprintf(stderr, "orbex_demo_peers: a porta %d de 127.0.0.1 está ocupada\n", porta);
        return 1;
    }
    std::fprintf(stdout, "serviços de demonstração em 127.0.0.1 (monitoramento em http://127.0.0.1:%d%s), recebidos em %s\n",
                 porta, kBase, qPrintable(estado.pasta));
    std::fflush(stdout);
    server.listen_after_bind();
    return 0;
}
