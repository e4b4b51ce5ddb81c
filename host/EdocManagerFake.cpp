/*
 * Runs an HTTP server on its own thread and answers the manager's requests for electronic
 * documents from memory. atende records a request, waits out the delay in force and picks an error
 * 500, a queued reply or the result of responde, which routes by path and operation. Sending a
 * batch stores documents that later requests resolve, cancel, query or print. Callers steer
 * outcomes through queues of scripts, each used once, after which default results apply. One mutex
 * guards the shared state, so the helpers that responde calls under it must not lock it again.
 */
#include "host/EdocManagerFake.h"

#include <QRegularExpression>

#include <QByteArray>
#include <QDate>
#include <QDateTime>
#include <QFile>
#include <QStringList>
#include <QTextStream>
#include <QUrl>

#include <httplib.h>

#include <cstdio>
#include <stdexcept>

namespace edocfake {

namespace {

// Compares with '0' to '9' rather than asking Unicode, so digits of other scripts are dropped as
// well. "12.345-6" becomes "123456". Both the stored registrations and the numbers looked up go
// through here, which is why punctuation doesn't matter.
QString somenteDigitos(const QString& texto) {
    QString digitos;
    for (const QChar c : texto)
        if (c >= u'0' && c <= u'9') digitos += c;
    return digitos;
}

QString escapaXml(QString texto) {
    // The ampersand has to go first; done last, it would turn the "&lt;" made for "<" into
    // "&amp;lt;". Quotes stay as they are, since the values are placed in element text and not in
    // attributes.
    texto.replace(u'&', QStringLiteral("&amp;"));
    texto.replace(u'<', QStringLiteral("&lt;"));
    texto.replace(u'>', QStringLiteral("&gt;"));
    return texto;
}

// Escapes the value itself, so callers pass plain text. Ready-made XML must be joined around it
// and not passed through it, or its own tags would be escaped.
QString tag(const char* nome, const QString& valor) {
    const QString n = QString::fromLatin1(nome);
    return u'<' + n + u'>' + escapaXml(valor) + QStringLiteral("</") + n + u'>';
}

// blocos is already XML and goes in unescaped; it is empty when the number has no registration.
QString retornoCadastro(const QString& cStat, const QString& xMotivo, const QString& uf, const QString& cnpj,
                        const QString& blocos) {
    return QStringLiteral("<?xml version=\"1.0\" encoding=\"UTF-8\"?><retConsCad versao=\"2.00\" "
                          "xmlns=\"http://www.portalfiscal.inf.br/nfe\"><infCons><verAplic>ORBEX_DEMO</verAplic>") +
           tag("cStat", cStat) + tag("xMotivo", xMotivo) + tag("UF", uf) + tag("CNPJ", cnpj) + blocos +
           QStringLiteral("</infCons></retConsCad>");
}

// The number comes from the query because the record doesn't carry it. The tax regime and the CNAE
// are the same for each registration, and the postal code is reduced to digits.
QString infCad(const QString& cnpj, const Cadastro& c) {
    return QStringLiteral("<infCad>") + tag("IE", c.ie) + tag("CNPJ", cnpj) + tag("UF", c.uf) + tag("cSit", c.cSit) +
           tag("xNome", c.nome) + tag("xFant", c.fantasia) +
           tag("xRegApur", QStringLiteral("NORMAL - REGIME PERIÓDICO DE APURAÇÃO")) + tag("CNAE", QStringLiteral("151201")) +
           QStringLiteral("<ender>") + tag("xLgr", c.logradouro) + tag("nro", c.numero) + tag("xBairro", c.bairro) +
           tag("cMun", c.cMun) + tag("xMun", c.xMun) + tag("CEP", somenteDigitos(c.cep)) +
           QStringLiteral("</ender></infCad>");
}

// "+" is a blank only in form values, not in a query's raw text.
QString decodifica(const std::string& texto, bool maisEspaco) {
    // Blanks are put in before the percent codes are decoded, so an encoded plus survives: with
    // maisEspaco, "a+b%2Bc" gives "a b+c". The other way round both would end as blanks.
    QByteArray bytes = QByteArray::fromStdString(texto);
    if (maisEspaco) bytes.replace('+', ' ');
    return QString::fromUtf8(QByteArray::fromPercentEncoding(bytes));
}

// The query of a raw target: key up to the first "=", the rest is the value
// ("Filtro=chave=..."); keys lower-cased, since the manager ignores their case.
std::multimap<QString, QString> parametros(const std::string& alvo) {
    std::multimap<QString, QString> saida;
    const auto q = alvo.find('?');
    if (q == std::string::npos) return saida;
    const QString consulta = QString::fromStdString(alvo.substr(q + 1));
    // The split comes before the decoding, so an encoded "&" stays inside its value:
    // "campos=a%26b&x=1" gives "a&b" for campos and "1" for x.
    for (const QString& par : consulta.split(u'&', Qt::SkipEmptyParts)) {
        const qsizetype igual = par.indexOf(u'=');
        const QString chave = (igual < 0 ? par : par.left(igual)).toLower();
        const QString valor = igual < 0 ? QString() : par.mid(igual + 1);
        saida.emplace(chave, decodifica(valor.toStdString(), false));
    }
    return saida;
}

// chave must be given in lower case, as parametros stores it. A missing key and a key without a
// value both give an empty text, so tem is used where the mere presence of a key counts, as in
// "?getconfig".
QString valorDe(const std::multimap<QString, QString>& p, const char* chave) {
    const auto i = p.find(QString::fromLatin1(chave));
    return i == p.end() ? QString() : i->second;
}

bool tem(const std::multimap<QString, QString>& p, const char* chave) { return p.count(QString::fromLatin1(chave)) > 0; }

// Takes a body in two shapes. With no raw "=" in it, the whole body was encoded as one text, so it
// is decoded first and then cut into lines. Otherwise it is an ordinary form, cut at "&" first and
// decoded value by value. textoInteiro tells the caller which shape it was, and is false for an
// empty body.
std::vector<std::pair<QString, QString>> camposDoCorpo(const std::string& corpo, bool& textoInteiro) {
    std::vector<std::pair<QString, QString>> campos;
    textoInteiro = !corpo.empty() && corpo.find('=') == std::string::npos;
    if (corpo.empty()) return campos;
    if (textoInteiro) {
        // "chaveNota%3D123" decodes to "chaveNota=123" and gives the field chaveNota with 123. A
        // line without "=" is kept as a name with an empty value.
        for (const QString& linha : decodifica(corpo, true).split(QStringLiteral("\r\n"))) {
            const qsizetype igual = linha.indexOf(u'=');
            campos.emplace_back(igual < 0 ? linha : linha.left(igual), igual < 0 ? QString() : linha.mid(igual + 1));
        }
        return campos;
    }
    // Only the first "=" separates, and encoded line breaks stay in the value:
    // "arquivo=NumLote%3D7%0D%0AINCLUIR" is a single field, arquivo, holding two lines.
    for (const QString& par : QString::fromStdString(corpo).split(u'&', Qt::SkipEmptyParts)) {
        const qsizetype igual = par.indexOf(u'=');
        campos.emplace_back(igual < 0 ? par : par.left(igual),
                            igual < 0 ? QString() : decodifica(par.mid(igual + 1).toStdString(), true));
    }
    return campos;
}

// The XML goes in as it is, so it must not contain the section's closing mark itself.
QString cdata(const QString& xml) { return QStringLiteral("<![CDATA[") + xml + QStringLiteral("]]>"); }

// A one-page PDF naming the key, so that a print merges and shows something.
std::string pdfDe(const QString& chave) {
    const std::string texto = "BT /F1 12 Tf 72 720 Td (DANFE " + chave.toStdString() + ") Tj ET";
    // An object's number is its place in this list plus one, and references such as "2 0 R" count
    // on it: moving an entry means renumbering them. The length in the fourth entry is computed
    // from the text, so it follows a longer key.
    std::vector<std::string> objetos = {
        "<< /Type /Catalog /Pages 2 0 R >>",
        "<< /Type /Pages /Kids [3 0 R] /Count 1 >>",
        "<< /Type /Page /Parent 2 0 R /MediaBox [0 0 595 842] /Contents 4 0 R "
        "/Resources << /Font << /F1 5 0 R >> >> >>",
        "<< /Length " + std::to_string(texto.size()) + " >>\nstream\n" + texto + "\nendstream",
        "<< /Type /Font /Subtype /Type1 /BaseFont /Helvetica >>",
    };
    std::string pdf = "%PDF-1.4\n";
    std::vector<size_t> posicoes;
    for (size_t i = 0; i < objetos.size(); ++i) {
        // The offset is noted before the object is written, because the cross-reference table
        // needs the byte where the object starts. The first one is at 9, just after the header
        // line.
        posicoes.push_back(pdf.size());
        pdf += std::to_string(i + 1) + " 0 obj\n" + objetos[i] + "\nendobj\n";
    }
    const size_t xref = pdf.size();
    // The count is one above the number of objects, since entry 0 is the head of the free list:
    // five objects give "0 6".
    pdf += "xref\n0 " + std::to_string(objetos.size() + 1) + "\n0000000000 65535 f \n";
    for (const size_t p : posicoes) {
        // A cross-reference entry must be exactly 20 bytes: ten digits of offset, a blank, five
        // digits, a blank, "n", a blank and the line feed. Offset 9 gives "0000000009 00000 n ".
        // The buffer has room for that and the terminator.
        char linha[24];
        std::snprintf(linha, sizeof linha, "%010zu 00000 n \n", p);
        pdf += linha;
    }
    pdf += "trailer\n<< /Size " + std::to_string(objetos.size() + 1) + " /Root 1 0 R >>\nstartxref\n" +
           std::to_string(xref) + "\n%%EOF\n";
    return pdf;
}

}  // namespace

// Reads a tab-separated text, one registration to a line, and throws when the file can't be
// opened. Lines that share a number gather in one list, which is how the registration query comes
// to report more than one occurrence.
QHash<QString, QList<Cadastro>> LeCadastros(const QString& arquivo) {
    QFile f(arquivo);
    if (!f.open(QIODevice::ReadOnly | QIODevice::Text))
        throw std::runtime_error("não foi possível ler " + arquivo.toStdString());
    QHash<QString, QList<Cadastro>> cadastros;
    QTextStream in(&f);
    while (!in.atEnd()) {
        const QStringList campos = in.readLine().split(u'\t');
        // Skips blank and short lines, so that the indexes up to 11 below exist. Columns after the
        // twelfth are ignored.
        if (campos.size() < 12) continue;
        // Column 0 is the key and columns 1 to 11 fill the record by position, so their order has
        // to match the order of the members of Cadastro.
        cadastros[somenteDigitos(campos[0])].append(Cadastro{campos[1], campos[2], campos[3], campos[4], campos[5],
                                                             campos[6], campos[7], campos[8], campos[9], campos[10],
                                                             campos[11]});
    }
    return cadastros;
}

// Header names are compared without regard to case, as HTTP has it. The first match wins, and a
// missing header gives the same empty text as an empty one.
std::string Pedido::cabecalho(const std::string& nome) const {
    for (const auto& [n, v] : cabecalhos)
        if (QString::fromStdString(n).compare(QString::fromStdString(nome), Qt::CaseInsensitive) == 0) return v;
    return {};
}

// Ignoring case matters here: the routes ask for "chaveNota" in one place and "ChaveNota" in
// another and find the field either way.
QString Pedido::campo(const QString& nome) const {
    for (const auto& [n, v] : campos)
        if (n.compare(nome, Qt::CaseInsensitive) == 0) return v;
    return {};
}

// Returns only when the port is bound and the server loop runs, so a caller may connect at once.
// If the bind fails it throws before the thread exists, and there is nothing to join.
FakeEdocManager::FakeEdocManager(Opcoes opcoes) : opcoes_(std::move(opcoes)), server_(std::make_unique<httplib::Server>()) {
    // Each connection serves one request and is then closed, so idle clients don't hold on to the
    // server's workers.
    server_->set_keep_alive_max_count(1);
    const auto manipula = [this](const httplib::Request& req, httplib::Response& res) { atende(req, res); };
    // The patterns take any path; the routing is done in responde, and an unknown path still
    // passes through the recording in atende.
    server_->Get(".*", manipula);
    // A batch of 50 notes is one form value far beyond the 8 KB the library reads of a
    // form body by itself: the body is read here.
    server_->Post(".*", [this](const httplib::Request& req, httplib::Response& res, const httplib::ContentReader& leitor) {
        // The request arrives as const, so the body is collected into a copy. Returning true from
        // the callback asks for the next piece; false would end the reading early.
        httplib::Request completo = req;
        leitor([&completo](const char* dados, size_t tamanho) {
            completo.body.append(dados, tamanho);
            return true;
        });
        atende(completo, res);
    });
    server_->Put(".*", manipula);
    server_->Delete(".*", manipula);
    // A fixed port gives only success or failure, so failure is turned into -1; otherwise the
    // system picks a free port and its number is returned. The check below covers both ways.
    porta_ = opcoes_.porta > 0 ? (server_->bind_to_port(opcoes_.host, opcoes_.porta) ? opcoes_.porta : -1)
                               : server_->bind_to_any_port(opcoes_.host);
    if (porta_ <= 0)
        throw std::runtime_error("o manager eDoc de testes não conseguiu escutar em " + opcoes_.host + ":" +
                                 std::to_string(opcoes_.porta));
    thread_ = std::thread([this] {
        server_->listen_after_bind();
        // Tells the waiting loop below that the server has already ended; if listening failed at
        // once, the loop would otherwise never finish.
        terminou_ = true;
    });
    // The socket already listens after the bind; waiting for the loop keeps a stop
    // that comes at once from racing its start.
    while (!server_->is_running() && !terminou_) std::this_thread::sleep_for(std::chrono::milliseconds(1));
}

FakeEdocManager::~FakeEdocManager() { para(); }

// Wakes the replies that are being held back, then stops the server and joins its thread. It can
// run twice, as when recusa is followed by the destructor, because the join is skipped the second
// time.
void FakeEdocManager::para() {
    {
        // The flag is set under the mutex, so that a handler between testing it and going to sleep
        // can't miss the notification.
        std::lock_guard lock(mutex_);
        parado_ = true;
    }
    parando_.notify_all();
    server_->stop();
    if (thread_.joinable()) thread_.join();
}

// Uses the port really bound, since the configured one may be 0.
std::string FakeEdocManager::endereco() const { return "http://" + opcoes_.host + ":" + std::to_string(porta_); }

// Blocks until the server thread ends, for a program that has nothing else to do but serve.
void FakeEdocManager::aguarda() {
    if (thread_.joinable()) thread_.join();
}

// A document with the same key is replaced as a whole.
void FakeEdocManager::guardaDocumento(const Documento& documento) {
    std::lock_guard lock(mutex_);
    documentos_[documento.chave] = documento;
}

// Hands out a copy, so later requests don't change what the caller holds; on false the output is
// left alone. It takes the mutex itself, so code that already holds it looks in documentos_
// directly.
bool FakeEdocManager::documento(const QString& chave, Documento& documento) const {
    std::lock_guard lock(mutex_);
    const auto i = documentos_.find(chave);
    if (i == documentos_.end()) return false;
    documento = i->second;
    return true;
}

void FakeEdocManager::defineModo(const QString& modo) {
    std::lock_guard lock(mutex_);
    modo_ = modo;
}

QString FakeEdocManager::modo() const {
    std::lock_guard lock(mutex_);
    return modo_;
}

// Queues the outcome of a coming send of this key. Several calls line up: the first send takes the
// first script, the next one the second, and after the last the default authorization applies.
void FakeEdocManager::roteiroEnvio(const QString& chave, Documento resultado) {
    std::lock_guard lock(mutex_);
    roteirosEnvio_[chave].push_back(std::move(resultado));
}

// Used when the document is resolved. Without a script a resolve changes nothing and reports the
// situation as it stands.
void FakeEdocManager::roteiroResolucao(const QString& chave, Documento resultado) {
    std::lock_guard lock(mutex_);
    roteirosResolucao_[chave].push_back(std::move(resultado));
}

// Decides how a cancel ends, including a refusal; without a script the document becomes
// "CANCELADA".
void FakeEdocManager::roteiroCancelamento(const QString& chave, Documento resultado) {
    std::lock_guard lock(mutex_);
    roteirosCancelamento_[chave].push_back(std::move(resultado));
}

QStringList FakeEdocManager::descartadas() const {
    std::lock_guard lock(mutex_);
    return descartadas_;
}

void FakeEdocManager::defineConfiguracao(const QString& texto) {
    std::lock_guard lock(mutex_);
    configuracao_ = texto;
}

// An empty text brings back the one textoStatus builds from the current mode.
void FakeEdocManager::defineStatus(const QString& texto) {
    std::lock_guard lock(mutex_);
    status_ = texto;
}

void FakeEdocManager::defineVencimentoCertificado(const QString& texto) {
    std::lock_guard lock(mutex_);
    vencimento_ = texto;
}

// caminho is compared exactly with the request's path, without the query. A queued reply goes out
// before any routing or credential check and leaves the stored documents unchanged.
void FakeEdocManager::enfileiraResposta(const std::string& caminho, Resposta resposta) {
    std::lock_guard lock(mutex_);
    filas_[caminho].push_back(std::move(resposta));
}

// Stays in force until it is switched off. Replies queued meanwhile aren't used up.
void FakeEdocManager::falhaComErro500(bool ligado) {
    std::lock_guard lock(mutex_);
    erro500_ = ligado;
}

// Holds back each later request by this time, in addition to any delay of the reply itself.
void FakeEdocManager::respondeDevagar(std::chrono::milliseconds atraso) {
    std::lock_guard lock(mutex_);
    atraso_ = atraso;
}

// Ends the server for good, so that new connections are refused. The recorded requests and the
// documents can still be read afterwards.
void FakeEdocManager::recusa() { para(); }

// A copy in order of arrival, including requests whose reply is still being held back.
std::vector<Pedido> FakeEdocManager::pedidos() const {
    std::lock_guard lock(mutex_);
    return pedidos_;
}

std::vector<FakeEdocManager::Impressao> FakeEdocManager::impressoes() const {
    std::lock_guard lock(mutex_);
    return impressoes_;
}

// Sleeps on the condition variable rather than the thread, so that para can cut a long delay
// short. The mutex is released during the wait and other requests go on; the caller must not hold
// it already.
void FakeEdocManager::espera(std::chrono::milliseconds atraso) {
    if (atraso.count() <= 0) return;
    std::unique_lock lock(mutex_);
    parando_.wait_for(lock, atraso, [this] { return parado_; });
}

// Accepts one cookie only, with its closing semicolon, and compares names without regard to case.
// The values are taken as sent, with no decoding. The group is compared only when one is
// configured, and the CNPJ only has to be present.
bool FakeEdocManager::cookieValido(const std::string& cookie) const {
    const QString texto = QString::fromStdString(cookie).trimmed();
    const QString prefixo = QStringLiteral("ManagerAPIWeb=");
    if (!texto.startsWith(prefixo) || !texto.endsWith(u';')) return false;
    QHash<QString, QString> valores;
    // The prefix and the last semicolon are cut off before the split:
    // "ManagerAPIWeb=cnpj=1&grupo=G;" leaves "cnpj=1" and "grupo=G".
    for (const QString& par : texto.mid(prefixo.size()).chopped(1).split(u'&')) {
        const qsizetype igual = par.indexOf(u'=');
        if (igual > 0) valores.insert(par.left(igual).toLower(), par.mid(igual + 1));
    }
    return !valores.value(QStringLiteral("cnpj")).isEmpty() && (opcoes_.grupo.isEmpty() || valores.value(QStringLiteral("grupo")) == opcoes_.grupo) &&
           valores.value(QStringLiteral("usuario")) == opcoes_.usuario &&
           valores.value(QStringLiteral("senha")) == opcoes_.senha;
}

// Server threads run this for each request. The mutex is taken in short stretches and never held
// through a wait, so a slow reply doesn't block the others or the caller's own methods.
void FakeEdocManager::atende(const httplib::Request& request, httplib::Response& response) {
    Pedido pedido;
    pedido.metodo = request.method;
    // alvo keeps the raw target with its query, caminho only the path. The query is read from the
    // raw form because the decoding depends on the parameter, as the printer's name shows.
    pedido.alvo = request.target;
    pedido.caminho = request.path;
    for (const auto& [n, v] : request.headers) pedido.cabecalhos.emplace_back(n, v);
    pedido.corpo = request.body;
    pedido.campos = camposDoCorpo(request.body, pedido.textoInteiro);
    const auto consulta = parametros(request.target);
    // Called before the mutex is taken, so the callback may use this object's own methods.
    if (opcoes_.aoReceber) opcoes_.aoReceber(pedido);

    Resposta resposta;
    std::chrono::milliseconds atraso{0};
    {
        std::lock_guard lock(mutex_);
        // Recorded before the delay, so the caller can see the request while its reply is still
        // pending.
        pedidos_.push_back(pedido);
        atraso = atraso_;
    }
    espera(atraso);
    bool roteirizada = false;
    bool erro500 = false;
    {
        // Looked up after the wait, so that an error mode or a queued reply set during the delay
        // still counts for this request.
        std::lock_guard lock(mutex_);
        erro500 = erro500_;
        auto fila = filas_.find(pedido.caminho);
        // Error 500 comes first and leaves the queue as it is; the queued reply then serves a
        // later request.
        if (!erro500 && fila != filas_.end() && !fila->second.empty()) {
            resposta = std::move(fila->second.front());
            fila->second.pop_front();
            roteirizada = true;
        }
    }
    if (erro500)
        resposta = Resposta{500, "Internal Server Error"};
    else if (!roteirizada)
        resposta = responde(pedido, consulta, request);
    // This delay is added to the first one: 200 ms in general and 300 ms on the reply make 500 ms.
    espera(resposta.atraso);
    response.status = resposta.status;
    response.set_content(resposta.corpo, resposta.contentType);
}

// The order of the routes carries the access rules: the registration query has its own
// credentials, the files need none, and the rest requires the cookie. After the cookie check the
// mutex is held until the reply is built.
Resposta FakeEdocManager::responde(const Pedido& pedido, const std::multimap<QString, QString>& consulta,
                                   const httplib::Request& request) {
    const QString caminho = QString::fromStdString(pedido.caminho);
    const QString d = opcoes_.delimitador;
    // Failures of the manager go out with HTTP status 200; a client recognises them by the text,
    // which is "EXCEPTION", the class and the message joined by the delimiter.
    const auto excecao = [&](const QString& classe, const QString& mensagem) {
        return Resposta{200, (QStringLiteral("EXCEPTION") + d + classe + d + mensagem).toStdString()};
    };

    if (caminho == u"/ManagerAPIWeb/nfe/conscad") {
        // The expected header is built and compared as a whole, so the word "Basic" has to be
        // written just so. A mismatch gives 401 with an empty body, not the exception text.
        const QByteArray autorizacao =
            "Basic " + (opcoes_.usuarioCadastro + u':' + opcoes_.senhaCadastro).toUtf8().toBase64();
        if (QByteArray::fromStdString(request.get_header_value("Authorization")) != autorizacao) return {401, ""};
        const QString cnpj = valorDe(consulta, "cnpjconscad");
        const QString uf = valorDe(consulta, "uf");
        QString corpo;
        if (cnpj.isEmpty() || uf.isEmpty()) {
            corpo = QStringLiteral("EspdManNFeException|Informe o CNPJ e a UF da consulta;");
        } else if (const auto c = opcoes_.cadastros.constFind(somenteDigitos(cnpj)); c != opcoes_.cadastros.constEnd()) {
            QString blocos;
            // One block for each registration under the number: a single one answers 111 and
            // several answer 112, while a number not on file gets 259 below. The UF asked for is
            // repeated in the reply and doesn't select among them.
            for (const Cadastro& cadastro : *c) blocos += infCad(somenteDigitos(cnpj), cadastro);
            corpo = c->size() > 1 ? retornoCadastro(QStringLiteral("112"),
                                                    QStringLiteral("Consulta cadastro com mais de uma ocorrência"), uf,
                                                    cnpj, blocos)
                                  : retornoCadastro(QStringLiteral("111"),
                                                    QStringLiteral("Consulta cadastro com uma ocorrência"), uf, cnpj,
                                                    blocos);
        } else {
            corpo = retornoCadastro(QStringLiteral("259"),
                                    QStringLiteral("Rejeição: CNPJ da consulta não cadastrado como contribuinte na UF"),
                                    uf, cnpj, {});
        }
        return {200, corpo.toStdString(), "application/xml; charset=utf-8"};
    }
    if (caminho.startsWith(QStringLiteral("/ManagerAPIWeb/arquivos/"))) {
        // 24 is the length of "/ManagerAPIWeb/arquivos/", which leaves the file name.
        const QString nome = caminho.mid(24);
        // The page is made from the name alone, so a link works even when no document has that
        // key.
        if (nome.endsWith(QStringLiteral(".pdf"))) return {200, pdfDe(nome.chopped(4)), "application/pdf"};
        // Tested before the general ".xml" case, which would look for a document whose key is
        // "nfse-12". Cutting 5 characters in front and 4 at the end turns "nfse-12.xml" into the
        // handle "12".
        if (nome.startsWith(QStringLiteral("nfse-")) && nome.endsWith(QStringLiteral(".xml"))) {
            // Locked only within this block, because documento() just below takes the mutex on its
            // own.
            std::lock_guard lock(mutex_);
            const auto i = nfses_.find(nome.mid(5).chopped(4));
            if (i != nfses_.end()) return {200, i->second.xml.toStdString(), "application/xml; charset=utf-8"};
            return {404, "Not Found"};
        }
        Documento doc;
        if (nome.endsWith(QStringLiteral(".xml")) && documento(nome.chopped(4), doc))
            return {200, doc.xml.toStdString(), "application/xml; charset=utf-8"};
        return {404, "Not Found"};
    }
    if (!caminho.startsWith(QStringLiteral("/ManagerAPIWeb/"))) return {404, "Not Found"};
    if (!cookieValido(pedido.cabecalho("Cookie")))
        return excecao(QStringLiteral("EspdManNFeException"), QStringLiteral("Usuário ou senha inválidos"));

    // 15 is the length of "/ManagerAPIWeb/", so "/ManagerAPIWeb/nfe/envia" gives "nfe" and
    // "envia". value() returns an empty text for a missing part. The operation is compared in
    // lower case, the family as written.
    const QStringList partes = caminho.mid(15).split(u'/');
    const QString operacao = partes.value(1).toLower();
    // Held until the reply is ready, so that finding a document and changing it are one step. The
    // helpers called from here on count on it and don't lock.
    std::lock_guard lock(mutex_);
    // One mode serves all families. The switches are told by the presence of their names in the
    // query; with none of them, the reply is the mode in force.
    if (operacao == u"modo") {
        if (tem(consulta, "getvencimentocertificado")) return {200, vencimento_.toStdString()};
        if (tem(consulta, "imprimirunidadetributada")) return {200, "OK"};
        if (tem(consulta, "getconfig")) return {200, configuracao_.toStdString()};
        if (tem(consulta, "modo")) {
            modo_ = valorDe(consulta, "modo");
            return {200, (QStringLiteral("OK") + d + QStringLiteral("Modo de emissão alterado para ") + modo_).toStdString()};
        }
        return {200, modo_.toStdString()};
    }
    // Service invoices live in a map of their own with other reply formats, so they branch off
    // here. inutiliza stays on the common path.
    if (partes.value(0) == u"nfse" && operacao != u"modo" && operacao != u"inutiliza")
        return respondeNFSe(pedido, operacao, consulta);
    if (operacao == u"status") return {200, (status_.isEmpty() ? textoStatus() : status_).toStdString()};
    // The NFC-e of a point of sale and the CT-e go the NF-e's way under their own family.
    const bool notaOuCupom =
        partes.value(0) == u"nfe" || partes.value(0) == u"nfce" || partes.value(0) == u"cte" || partes.value(0) == u"mdfe";
    // Recorded without a printer name and answered OK whether or not the key is stored.
    if (partes.value(0) == u"printmanager") {
        impressoes_.push_back({partes.value(0), pedido.campo(QStringLiteral("chave")), QString()});
        return {200, "OK"};
    }
    if (notaOuCupom && operacao == u"envia") return recebeLote(pedido);
    if (notaOuCupom && (operacao == u"resolve" || operacao == u"descarta")) {
        const QString chave = pedido.campo(QStringLiteral("chaveNota"));
        const auto i = documentos_.find(chave);
        if (i == documentos_.end())
            return excecao(QStringLiteral("EspdManNFeHandleNotFoundException"),
                           QStringLiteral("Documento não encontrado: ") + chave);
        if (operacao == u"descarta") {
            // The key is remembered before the document goes, so a discarded document can be told
            // from one never sent.
            descartadas_ << chave;
            documentos_.erase(i);
            return {200, "Documento descartado"};
        }
        // A script stands for the tax authority's later answer: it replaces the stored document,
        // and the reply then gives the new situation.
        const auto r = roteirosResolucao_.find(chave);
        if (r != roteirosResolucao_.end() && !r->second.empty()) {
            Documento novo = std::move(r->second.front());
            r->second.pop_front();
            novo.chave = chave;
            // Key, batch and, where the script leaves them blank, number and series are carried
            // over before the old document is overwritten; without them the later queries by batch
            // or number would lose it.
            novo.lote = i->second.lote;
            if (novo.numero.isEmpty()) novo.numero = i->second.numero;
            if (novo.serie.isEmpty()) novo.serie = i->second.serie;
            i->second = novo;
        }
        return {200, (QStringLiteral("OK") + d + i->second.situacao).toStdString()};
    }
    if (notaOuCupom && operacao == u"cancela") return cancela(pedido);
    if (partes.value(0) == u"mdfe" && (operacao == u"encerra" || operacao == u"inccond")) {
        const QString chave = pedido.campo(QStringLiteral("ChaveNota"));
        const auto i = documentos_.find(chave);
        if (i == documentos_.end())
            return excecao(QStringLiteral("EspdManNFeHandleNotFoundException"), QStringLiteral("Documento não encontrado: ") + chave);
        // Ten fixed digits and a counter padded to five places, so 7 gives "941260008800007". The
        // same counter serves the sends, cancels and range voidings, so any of them moves the next
        // number on.
        const QString protocolo = QStringLiteral("9412600088%1").arg(++protocolos_, 5, 10, QLatin1Char('0'));
        // Only the closing changes the document. "inccond" gets the same reply with a new protocol
        // and leaves the stored data as it was.
        if (operacao == u"encerra") {
            i->second.situacao = QStringLiteral("ENCERRADA");
            i->second.cstat = QStringLiteral("135");
            i->second.motivo = QStringLiteral("Evento registrado e vinculado a MDF-e");
            i->second.dtEncerramento = QDateTime::currentDateTime().toString(QStringLiteral("dd/MM/yyyy HH:mm:ss"));
            i->second.protocoloEncerramento = protocolo;
        }
        return {200, (protocolo + d + QStringLiteral("135") + d + QStringLiteral("Evento registrado e vinculado a MDF-e")).toStdString()};
    }
    if (operacao == u"inutiliza") {
        // A CT-e range comes as the lines of the field "arquivo".
        std::multimap<QString, QString> linhas;
        // Names are kept in the case they were sent, and valorDe compares exactly, so "Serie" has
        // to be written that way here, unlike in the form fields.
        for (const QString& linha : pedido.campo(QStringLiteral("arquivo")).split(QStringLiteral("\r\n"))) {
            const qsizetype igual = linha.indexOf(u'=');
            if (igual > 0) linhas.emplace(linha.left(igual), linha.mid(igual + 1));
        }
        const bool deCte = partes.value(0) == u"cte";
        // Lets the check below be written once: the first name is looked up among the form fields,
        // the second among the lines of a CT-e.
        const auto campo = [&](const char* nfe, const char* cte) {
            return deCte ? valorDe(linhas, cte) : pedido.campo(QString::fromLatin1(nfe));
        };
        const bool completo = !campo("Serie", "Serie").isEmpty() && !campo("NFIni", "CTIni").isEmpty() &&
                              !campo("NFFin", "CTFin").isEmpty();
        if (!completo)
            return excecao(QStringLiteral("EspdManNFeException"), QStringLiteral("Informe série e faixa da inutilização"));
        const QString protocolo = QStringLiteral("1352600077%1").arg(++protocolos_, 5, 10, QLatin1Char('0'));
        // The bars and the comma are written out here and don't follow the configured delimiter.
        // Nothing is stored about the voided range.
        return {200, (protocolo + QStringLiteral("|102|,Inutilização de número homologado")).toStdString()};
    }
    if (operacao == u"consulta") return {200, linhasConsulta(consulta).toStdString()};
    if (operacao == u"imprime" || operacao == u"xml") {
        const QString chave = valorDe(consulta, "chavenota");
        const auto i = documentos_.find(chave);
        if (i == documentos_.end())
            return excecao(QStringLiteral("EspdManNFeHandleNotFoundException"),
                           QStringLiteral("Documento não encontrado: ") + chave);
        if (operacao == u"xml") return {200, i->second.xml.toStdString(), "application/xml; charset=utf-8"};
        // With "impressora" the print is only recorded for impressoes(). Any other print mode
        // answers with a link, which the files route above turns into a PDF.
        if (valorDe(consulta, "modoimpressao").compare(QStringLiteral("impressora"), Qt::CaseInsensitive) == 0) {
            // The printer's name is a form value: "+" is a blank in it.
            QString impressora;
            const QString alvo = QString::fromStdString(pedido.alvo);
            // Goes back to the raw target, since parametros leaves "+" as it is:
            // "impressora=Sala+2" is recorded as "Sala 2". 11 is the length of "impressora=".
            for (const QString& par : alvo.mid(alvo.indexOf(u'?') + 1).split(u'&'))
                if (par.startsWith(QStringLiteral("impressora="), Qt::CaseInsensitive))
                    impressora = decodifica(par.mid(11).toStdString(), true);
            impressoes_.push_back({partes.value(0), chave, impressora});
            return {200, "OK"};
        }
        return {200, endereco() + "/ManagerAPIWeb/arquivos/" + chave.toStdString() + ".pdf"};
    }
    // No mail leaves here; the reply just repeats the address, and the key isn't looked up.
    if (operacao == u"email") {
        const QString destino = pedido.campo(QStringLiteral("EmailDestinatario"));
        if (destino.isEmpty())
            return excecao(QStringLiteral("EspdManNFeException"), QStringLiteral("Informe o e-mail do destinatário"));
        return {200, (QStringLiteral("OK,E-mail enviado para ") + destino).toStdString()};
    }
    // An operation outside the routes gets an exception text that names it, so a caller sees at
    // once which one was asked for.
    return excecao(QStringLiteral("EspdManNFeException"),
                   QStringLiteral("Operação não disponível neste manager: ") + partes.join(u'/'));
}

// Called with the mutex held. The manager's status text: sections of key and value,
// each service's line a three-digit code, a bar and its text.
QString FakeEdocManager::textoStatus() const {
    // Used only while defineStatus has set no text. The mode is put in at each call, so a change
    // of mode shows in the next status.
    return QStringLiteral("[Status]\r\nAMBIENTE=2 - Homologação|\r\nMODOATUAL=") + modo_ +
           QStringLiteral("|\r\nSCAN=108|Serviço Paralisado Momentaneamente|\r\nNORMAL=107|Serviço em Operação|\r\n"
                          "[Estatística]\r\nTEMPOMEDIO=1");
}

// Called with the mutex held.
Documento FakeEdocManager::proximoRoteiro(std::map<QString, std::deque<Documento>>& roteiros, const QString& chave) {
    // A script is returned just as it was queued and uses no protocol number. Without one, the
    // default gets a new protocol, the present time and a short XML; its situation, code and
    // reason stay at the defaults of Documento.
    const auto r = roteiros.find(chave);
    if (r != roteiros.end() && !r->second.empty()) {
        Documento d = std::move(r->second.front());
        r->second.pop_front();
        return d;
    }
    Documento d;
    d.protocolo = QStringLiteral("1352600000%1").arg(++protocolos_, 5, 10, QLatin1Char('0'));
    d.dtAutorizacao = QDateTime::currentDateTime().toString(QStringLiteral("dd/MM/yyyy HH:mm:ss"));
    // recebeLote recognises this default by its opening "<nfeProc" and rewrites it for the CT-e
    // and the MDF-e, so the two places have to change together.
    d.xml = QStringLiteral("<nfeProc versao=\"4.00\"><NFe><infNFe Id=\"NFe%1\"/></NFe><protNFe><infProt><nProt>%2"
                           "</nProt></infProt></protNFe></nfeProc>")
                .arg(chave, d.protocolo);
    return d;
}

// Called with the mutex held. A batch's text: "NumLote=", "Formato=tx2", then each note
// from "INCLUIR" to "SALVAR"; a note is known by its "ID_A03" ("NFe" + key).
Resposta FakeEdocManager::recebeLote(const Pedido& pedido) {
    // Works in two passes: first the whole text is read into notes, then each note gets its
    // outcome and is stored. The notes of one batch differ only by key, number, series and
    // contingency.
    const QString d = opcoes_.delimitador;
    const QStringList linhas = pedido.campo(QStringLiteral("arquivo")).split(QStringLiteral("\r\n"));
    QString lote;
    struct Nota {
        QString chave, numero, serie;
        bool contingencia = false;
    };
    std::vector<Nota> notas;
    // The path tells the family; a batch that is neither CT-e nor MDF-e is handled as NF-e, which
    // includes the NFC-e.
    const bool cte = pedido.caminho.find("/cte/") != std::string::npos;
    const bool mdfe = pedido.caminho.find("/mdfe/") != std::string::npos;
    // A note starts at its opening line, and the fields that follow go to the last one opened;
    // lines before the first only count for the batch number. "NumLote=7", "INCLUIR",
    // "ID_A03=NFe123" and "nNF_B08=45" give batch 7 with one note, key "123" and number "45". The
    // closing line isn't needed for this.
    for (const QString& linha : linhas) {
        const qsizetype igual = linha.indexOf(u'=');
        const QString nome = igual < 0 ? linha.trimmed() : linha.left(igual).trimmed();
        const QString valor = igual < 0 ? QString() : linha.mid(igual + 1).trimmed();
        // NF-e: "NumLote", "INCLUIR", "ID_A03", "nNF_B08", "serie_B07"; CT-e: "idLote",
        // "incluirCTe", "id_3", "nCT_12", "serie_11".
        if (nome.compare(QStringLiteral("NumLote"), Qt::CaseInsensitive) == 0 ||
            nome.compare(QStringLiteral("idLote"), Qt::CaseInsensitive) == 0)
            lote = valor;
        else if (nome == u"INCLUIR" || nome == u"incluirCTe" || nome == u"incluirenviMDFe") notas.push_back({});
        else if (!notas.empty() && nome == u"id_3")
            notas.back().chave = valor.startsWith(QStringLiteral("CTe"))    ? valor.mid(3)
                                 : valor.startsWith(QStringLiteral("MDFe")) ? valor.mid(4)
                                                                             : valor;
        else if (!notas.empty() && nome == u"nMDF_10") notas.back().numero = valor;
        else if (!notas.empty() && nome == u"serie_9") notas.back().serie = valor;
        else if (!notas.empty() && nome == u"tpEmis_15") notas.back().contingencia = valor == u"2";
        else if (!notas.empty() && nome == u"nCT_12") notas.back().numero = valor;
        else if (!notas.empty() && nome == u"serie_11") notas.back().serie = valor;
        else if (!notas.empty() && nome.compare(QStringLiteral("ID_A03"), Qt::CaseInsensitive) == 0)
            // "NFe", "NFE" or "NFCE" before the key.
            notas.back().chave = QString(valor).remove(QRegularExpression(QStringLiteral("^[A-Za-z]+")));
        else if (!notas.empty() && nome.compare(QStringLiteral("nNF_B08"), Qt::CaseInsensitive) == 0) notas.back().numero = valor;
        else if (!notas.empty() && nome.compare(QStringLiteral("serie_B07"), Qt::CaseInsensitive) == 0) notas.back().serie = valor;
    }
    // Both a batch number and at least one note are required; nothing has been stored at this
    // point.
    if (lote.isEmpty() || notas.empty())
        return {200, (QStringLiteral("EXCEPTION") + d + QStringLiteral("EspdManNFeException") + d +
                      QStringLiteral("Lote sem NumLote ou sem documentos"))
                         .toStdString()};
    for (const Nota& n : notas) {
        // Without a key the document could be neither found later nor matched with a script, so
        // the batch ends here; notes handled before it are already stored.
        if (n.chave.isEmpty())
            return {200, (QStringLiteral("EXCEPTION") + d + QStringLiteral("EspdManNFeException") + d +
                          QStringLiteral("Documento sem ID_A03 no lote ") + lote)
                             .toStdString()};
        Documento doc = proximoRoteiro(roteirosEnvio_, n.chave);
        // Tests the XML, so that a script with XML of another form keeps both its reason and its
        // XML.
        if (cte && doc.xml.startsWith(QStringLiteral("<nfeProc"))) {
            doc.motivo = QStringLiteral("Autorizado o uso do CT-e");
            doc.xml = QStringLiteral("<cteProc versao=\"3.00\"><CTe><infCte Id=\"CTe%1\"/></CTe><protCTe><infProt><nProt>%2"
                                     "</nProt></infProt></protCTe></cteProc>")
                          .arg(n.chave, doc.protocolo);
        }
        if (mdfe && doc.xml.startsWith(QStringLiteral("<nfeProc"))) {
            doc.motivo = n.contingencia ? QStringLiteral("MDF-e registrada em contingência") : QStringLiteral("Autorizado o uso do MDF-e");
            // A contingency MDF-e is registered but not yet authorized, so it has no protocol or
            // date. They are cleared before the XML is built, which leaves its nProt element
            // empty.
            if (n.contingencia) {
                doc.situacao = QStringLiteral("REGISTRADA");
                doc.cstat = QStringLiteral("999");
                doc.protocolo.clear();
                doc.dtAutorizacao.clear();
            }
            doc.xml = QStringLiteral("<mdfeProc versao=\"3.00\"><MDFe><infMDFe Id=\"MDFe%1\"/></MDFe><protMDFe><infProt><nProt>%2"
                                     "</nProt></infProt></protMDFe></mdfeProc>")
                          .arg(n.chave, doc.protocolo);
        }
        // The batch decides these four, over whatever the script holds, so a script needs to state
        // only the outcome.
        doc.chave = n.chave;
        doc.lote = lote;
        doc.numero = n.numero;
        doc.serie = n.serie;
        documentos_[n.chave] = doc;
    }
    // An MDF-e batch is answered with one line for each note: key, 999 and text in contingency,
    // otherwise batch number, key and text. The other families get one line with the number of
    // notes, such as "Lote 7 recebido" and 2.
    if (mdfe) {
        QStringList respostas;
        for (const Nota& n : notas)
            respostas << (n.contingencia ? n.chave + d + QStringLiteral("999") + d + QStringLiteral("MDF-e registrada em Contingência")
                                         : lote + d + n.chave + d + QStringLiteral("Arquivo recebido"));
        return {200, respostas.join(QStringLiteral("\r\n")).toStdString()};
    }
    return {200, (QStringLiteral("Lote ") + lote + QStringLiteral(" recebido") + d + QString::number(notas.size())).toStdString()};
}

// Called with the mutex held. The reply is the event's protocol, cstat and motivo.
Resposta FakeEdocManager::cancela(const Pedido& pedido) {
    // Refuses an unknown key and a short reason before anything changes. Then either a script or
    // the default cancellation is written into the stored document, and both reply in the same
    // three-part form.
    const QString d = opcoes_.delimitador;
    const QString chave = pedido.campo(QStringLiteral("ChaveNota"));
    const auto i = documentos_.find(chave);
    if (i == documentos_.end())
        return {200, (QStringLiteral("EXCEPTION") + d + QStringLiteral("EspdManNFeHandleNotFoundException") + d +
                      QStringLiteral("Documento não encontrado: ") + chave)
                         .toStdString()};
    // Trimmed before counting, so blanks don't help to reach the 15 characters.
    if (pedido.campo(QStringLiteral("Justificativa")).trimmed().size() < 15)
        return {200, (QStringLiteral("EXCEPTION") + d + QStringLiteral("EspdManNFeException") + d +
                      QStringLiteral("Justificativa deve ter no mínimo 15 caracteres"))
                         .toStdString()};
    Documento& doc = i->second;
    // Taken before the script is looked up, so a refused cancel also uses a number and returns it
    // in its reply.
    const QString protocolo = QStringLiteral("1352600099%1").arg(++protocolos_, 5, 10, QLatin1Char('0'));
    const auto r = roteirosCancelamento_.find(chave);
    if (r != roteirosCancelamento_.end() && !r->second.empty()) {
        const Documento script = std::move(r->second.front());
        r->second.pop_front();
        doc.situacao = script.situacao;
        doc.cstat = script.cstat;
        doc.motivo = script.motivo;
        // Situation, code and reason always come from the script, but the cancellation's protocol,
        // date and XML are stored only when it really ends cancelled. After a refusal those fields
        // keep what they had.
        if (doc.situacao == u"CANCELADA") {
            doc.protocoloCancelamento = protocolo;
            doc.dtCancelamento = QDateTime::currentDateTime().toString(QStringLiteral("dd/MM/yyyy HH:mm:ss"));
            doc.xmlCancelamento = script.xmlCancelamento;
        }
        return {200, (protocolo + d + doc.cstat + d + doc.motivo).toStdString()};
    }
    const bool cte = pedido.caminho.find("/cte/") != std::string::npos;
    const bool mdfe = pedido.caminho.find("/mdfe/") != std::string::npos;
    doc.situacao = QStringLiteral("CANCELADA");
    doc.cstat = QStringLiteral("135");
    // The family is taken from the path here too; it changes only the wording and the XML, not the
    // code 135.
    doc.motivo = cte    ? QStringLiteral("Evento registrado e vinculado a CT-e")
                 : mdfe ? QStringLiteral("Evento registrado e vinculado a MDF-e")
                        : QStringLiteral("Evento registrado e vinculado a NF-e");
    doc.protocoloCancelamento = protocolo;
    doc.dtCancelamento = QDateTime::currentDateTime().toString(QStringLiteral("dd/MM/yyyy HH:mm:ss"));
    doc.xmlCancelamento =
        mdfe ? QStringLiteral("<procCancMDFe versao=\"3.00\"><retEventoMDFe><infEvento><chMDFe>%1</chMDFe><nProt>%2"
                              "</nProt></infEvento></retEventoMDFe></procCancMDFe>")
                   .arg(chave, protocolo)
             : (cte ? QStringLiteral("<procEventoCTe versao=\"3.00\"><retEventoCTe><infEvento><chCTe>%1</chCTe><nProt>%2"
                              "</nProt></infEvento></retEventoCTe></procEventoCTe>")
             : QStringLiteral("<procCancNFe versao=\"1.00\"><retCancNFe><infCanc><chNFe>%1</chNFe><nProt>%2"
                              "</nProt></infCanc></retCancNFe></procCancNFe>"))
            .arg(chave, protocolo);
    return {200, (protocolo + d + doc.cstat + d + doc.motivo).toStdString()};
}

// Called with the mutex held.
QString FakeEdocManager::linhasConsulta(const std::multimap<QString, QString>& p) const {
    // "chave=KEY and situacao=WORD" also asks the document's situation.
    QString filtro = valorDe(p, "filtro").replace(QStringLiteral("+and+"), QStringLiteral(" and "), Qt::CaseInsensitive);
    QString situacaoFiltro;
    // 14 is the length of " and situacao=". "lote=7 and situacao=REJEITADA" is split into the
    // filter "lote=7" and the situation "REJEITADA", so that the split at "=" below sees a single
    // condition.
    const qsizetype e = filtro.indexOf(QStringLiteral(" and situacao="), 0, Qt::CaseInsensitive);
    if (e >= 0) {
        situacaoFiltro = filtro.mid(e + 14).trimmed();
        filtro = filtro.left(e);
    }
    const qsizetype igual = filtro.indexOf(u'=');
    const QString campoFiltro = filtro.left(igual).toLower();
    const QString valorFiltro = igual < 0 ? QString() : filtro.mid(igual + 1);
    const QStringList campos = valorDe(p, "campos").split(u',', Qt::SkipEmptyParts);
    // A missing or non-numeric limit converts to 0, which means no limit.
    const int limite = valorDe(p, "limite").toInt();
    QStringList linhas;
    for (const auto& [chave, doc] : documentos_) {
        // A query by batch also needs naConsultaDoLote, so a document can be left out of its
        // batch's result and still be found by key. Any filter name other than "lote" is compared
        // with the key.
        const bool casa = campoFiltro == u"lote" ? doc.lote == valorFiltro && doc.naConsultaDoLote : chave == valorFiltro;
        if (!casa || (!situacaoFiltro.isEmpty() && doc.situacao.compare(situacaoFiltro, Qt::CaseInsensitive) != 0))
            continue;
        QStringList valores;
        // The columns follow the order asked for. Several names lead to the same value because
        // each family names its fields its own way; an unknown name gives an empty column, so the
        // ones after it keep their places.
        for (const QString& campo : campos) {
            const QString c = campo.trimmed().toLower();
            if (c == u"nprotenvio") valores << doc.protocolo;
            else if (c == u"chave" || c == u"handle") valores << doc.chave;
            else if (c == u"cstat") valores << doc.cstat;
            else if (c == u"xmotivo" || c == u"motivo") valores << doc.motivo;
            else if (c == u"situacao") valores << doc.situacao;
            else if (c == u"envemail") valores << doc.envEmail;
            else if (c == u"email" || c == u"emailtomador") valores << doc.email;
            else if (c == u"dtcancelamento") valores << doc.dtCancelamento;
            else if (c == u"dtautorizacao") valores << doc.dtAutorizacao;
            else if (c == u"nnf" || c == u"numero" || c == u"nct" || c == u"nmdf" || c == u"nrps") valores << doc.numero;
            else if (c == u"serie") valores << doc.serie;
            else if (c == u"nprotcanc") valores << doc.protocoloCancelamento;
            else if (c == u"nlote") valores << doc.lote;
            else if (c == u"dtencerramento") valores << doc.dtEncerramento;
            else if (c == u"nprotenc") valores << doc.protocoloEncerramento;
            else if (c == u"xmldestinatario" || c == u"xmlcteautorizado" || c == u"xml") valores << cdata(doc.xml);
            else if (c == u"xmlcancdestinatario" || c == u"xmlctecancelamento") valores << cdata(doc.xmlCancelamento);
            else valores << QString();
        }
        linhas << valores.join(opcoes_.delimitador);
        if (limite > 0 && linhas.size() >= limite) break;
    }
    // No match gives an empty text here, while the service invoices answer with a sentence.
    return linhas.join(QStringLiteral("\r\n"));
}

// An empty handle gets the next number of the counter that the sends also use; a given handle is
// kept and replaces an invoice stored under it.
void FakeEdocManager::guardaNFSe(const NFSe& nfse) {
    std::lock_guard lock(mutex_);
    NFSe n = nfse;
    if (n.handle.isEmpty()) n.handle = QString::number(++handles_);
    nfses_[n.handle] = n;
}

// The map is keyed by handle, so the integration id has to be searched for. The first match is
// copied out, and on false the output is left alone.
bool FakeEdocManager::nfse(const QString& idIntegracao, NFSe& nfse) const {
    std::lock_guard lock(mutex_);
    for (const auto& [handle, n] : nfses_)
        if (n.idIntegracao == idIntegracao) {
            nfse = n;
            return true;
        }
    return false;
}

// Keyed by the RPS number, which the caller knows before sending; the handle is only given out
// during the send.
void FakeEdocManager::roteiroEnvioNFSe(const QString& rps, NFSe resultado) {
    std::lock_guard lock(mutex_);
    roteirosEnvioNFSe_[rps].push_back(std::move(resultado));
}

// Resolves and cancels are keyed by the integration id instead, because the invoice already exists
// by then.
void FakeEdocManager::roteiroResolucaoNFSe(const QString& idIntegracao, NFSe resultado) {
    std::lock_guard lock(mutex_);
    roteirosResolucaoNFSe_[idIntegracao].push_back(std::move(resultado));
}

void FakeEdocManager::roteiroCancelamentoNFSe(const QString& idIntegracao, NFSe resultado) {
    std::lock_guard lock(mutex_);
    roteirosCancelamentoNFSe_[idIntegracao].push_back(std::move(resultado));
}

QStringList FakeEdocManager::nfseDescartadas() const {
    std::lock_guard lock(mutex_);
    return nfseDescartadas_;
}

namespace {

// What a script says of an NFS-e, over what the manager keeps of it.
void aplicaRoteiro(NFSe& n, const NFSe& s) {
    // Situation and reason are always taken over, even when empty. The other three only replace
    // what is there when the script has a value, so one that sets just the situation keeps the
    // protocol, date and XML. Handle, RPS and integration id are never touched.
    n.situacao = s.situacao;
    n.motivo = s.motivo;
    if (!s.protocolo.isEmpty()) n.protocolo = s.protocolo;
    if (!s.dtAutorizacao.isEmpty()) n.dtAutorizacao = s.dtAutorizacao;
    if (!s.xml.isEmpty()) n.xml = s.xml;
}

}  // namespace

// Called with the mutex held.
Resposta FakeEdocManager::respondeNFSe(const Pedido& pedido, const QString& operacao,
                                       const std::multimap<QString, QString>& consulta) {
    // Finds an invoice by handle, integration id or RPS depending on the operation, because the
    // requests don't all name it the same way.
    const QString d = opcoes_.delimitador;
    const auto excecao = [&](const QString& mensagem) {
        return Resposta{200, (QStringLiteral("EXCEPTION") + d + QStringLiteral("EspdManNFSeException") + d + mensagem).toStdString()};
    };
    const auto agora = [] { return QDateTime::currentDateTime().toString(QStringLiteral("dd/MM/yyyy HH:mm:ss")); };
    const auto porHandle = [this](const QString& handle) { return nfses_.find(handle); };
    if (operacao == u"envia") {
        QStringList respostas;
        NFSe atual;
        bool dentro = false;
        // Fields count only between "INCLUIRRPS" and "SALVARRPS", and the closing line is what
        // stores the invoice; one left open is dropped. Each new opening starts from an empty
        // record, so nothing carries over from the one before.
        for (const QString& linha : pedido.campo(QStringLiteral("arquivo")).split(QStringLiteral("\r\n"))) {
            const qsizetype igual = linha.indexOf(u'=');
            const QString nome = (igual < 0 ? linha : linha.left(igual)).trimmed();
            const QString valor = igual < 0 ? QString() : linha.mid(igual + 1).trimmed();
            if (nome == u"INCLUIRRPS") {
                atual = NFSe{};
                dentro = true;
            } else if (dentro && (nome == u"NumeroRps" || nome == u"Numerort")) {
                atual.rps = valor;
            } else if (dentro && (nome == u"SerieRps" || nome == u"codigoseriert")) {
                atual.serie = valor;
            } else if (dentro && nome.compare(QStringLiteral("idIntegracao"), Qt::CaseInsensitive) == 0) {
                atual.idIntegracao = valor;
            } else if (nome == u"SALVARRPS") {
                dentro = false;
                bool existe = false;
                // Number and series together identify an RPS. The search covers earlier sends and
                // the ones stored a moment ago in this batch. A repeated one gets its own error
                // line, and the rest of the batch goes on.
                for (const auto& [h, n] : nfses_) existe = existe || (n.rps == atual.rps && n.serie == atual.serie);
                if (existe) {
                    respostas << QStringLiteral("EspdManNFSeJaExiste") + d + QStringLiteral("O RPS rps(") + atual.rps +
                                     QStringLiteral(") série(") + atual.serie + QStringLiteral(") já existe no Manager");
                    continue;
                }
                // The defaults are filled in first and the script is applied over them, so it can
                // change the outcome; only then is the invoice stored, under the handle given
                // here.
                atual.handle = QString::number(++handles_);
                atual.protocolo = QStringLiteral("NFSE%1").arg(++protocolos_, 6, 10, QLatin1Char('0'));
                atual.dtAutorizacao = agora();
                atual.xml = QStringLiteral("<CompNfse><Nfse><InfNfse><Numero>%1</Numero><IdIntegracao>%2</IdIntegracao>"
                                           "</InfNfse></Nfse></CompNfse>")
                                .arg(atual.rps, atual.idIntegracao);
                const auto r = roteirosEnvioNFSe_.find(atual.rps);
                if (r != roteirosEnvioNFSe_.end() && !r->second.empty()) {
                    aplicaRoteiro(atual, r->second.front());
                    r->second.pop_front();
                }
                nfses_[atual.handle] = atual;
                // One line for each RPS, in batch order: handle, integration id and situation.
                // Accepted and repeated ones can stand side by side in the same reply.
                respostas << atual.handle + d + atual.idIntegracao + d + atual.situacao;
            }
        }
        // Empty when no "SALVARRPS" was met, since each closing line adds either a result or an
        // error.
        if (respostas.isEmpty()) return excecao(QStringLiteral("Lote sem RPS"));
        return {200, respostas.join(QStringLiteral("\r\n")).toStdString()};
    }
    if (operacao == u"resolve" || operacao == u"descarta") {
        const auto i = porHandle(pedido.campo(QStringLiteral("Handle")));
        if (i == nfses_.end()) return excecao(QStringLiteral("NFS-e não encontrada: ") + pedido.campo(QStringLiteral("Handle")));
        if (operacao == u"descarta") {
            // The id is read before the erase, after which the iterator can no longer be used.
            nfseDescartadas_ << i->second.idIntegracao;
            nfses_.erase(i);
            return {200, "NFS-e descartada"};
        }
        // Applied to the stored invoice in place, so the reply below and later queries see the
        // same situation.
        const auto r = roteirosResolucaoNFSe_.find(i->second.idIntegracao);
        if (r != roteirosResolucaoNFSe_.end() && !r->second.empty()) {
            aplicaRoteiro(i->second, r->second.front());
            r->second.pop_front();
        }
        return {200, (QStringLiteral("OK") + d + i->second.situacao).toStdString()};
    }
    if (operacao == u"cancela") {
        const QString id = pedido.campo(QStringLiteral("IDIntegracao"));
        auto i = nfses_.begin();
        while (i != nfses_.end() && i->second.idIntegracao != id) ++i;
        if (i == nfses_.end()) return excecao(QStringLiteral("NFS-e não encontrada: ") + id);
        // A number is used up on each attempt, but it is kept on the invoice only if the result is
        // "CANCELADA".
        const QString protocolo = QStringLiteral("CANC%1").arg(++protocolos_, 6, 10, QLatin1Char('0'));
        const auto r = roteirosCancelamentoNFSe_.find(id);
        if (r != roteirosCancelamentoNFSe_.end() && !r->second.empty()) {
            aplicaRoteiro(i->second, r->second.front());
            r->second.pop_front();
        } else {
            i->second.situacao = QStringLiteral("CANCELADA");
            i->second.motivo = QStringLiteral("Cancelamento homologado");
        }
        if (i->second.situacao == u"CANCELADA") {
            i->second.protocoloCancelamento = protocolo;
            i->second.dtCancelamento = agora();
        }
        // The code is 100 for a refusal as well; the reason in the reply, or a query of the
        // situation, shows how the cancel ended.
        return {200, (protocolo + d + QStringLiteral("100") + d + i->second.motivo).toStdString()};
    }
    if (operacao == u"consulta") return {200, linhasConsultaNFSe(consulta).toStdString()};
    if (operacao == u"email") {
        const QString destino = pedido.campo(QStringLiteral("EmailTomador"));
        // An empty address and an unknown handle share one message.
        if (destino.isEmpty() || porHandle(pedido.campo(QStringLiteral("Handle"))) == nfses_.end())
            return excecao(QStringLiteral("Informe o e-mail do tomador e o handle da NFS-e"));
        return {200, (QStringLiteral("E-mail enviado para ") + destino).toStdString()};
    }
    if (operacao == u"imprime") {
        // Number and series must both match, because the same RPS number can exist in two series.
        auto i = nfses_.begin();
        while (i != nfses_.end() &&
               (i->second.rps != valorDe(consulta, "numrps") || i->second.serie != valorDe(consulta, "serierps")))
            ++i;
        if (i == nfses_.end()) return excecao(QStringLiteral("RPS não encontrado: ") + valorDe(consulta, "numrps"));
        if (valorDe(consulta, "modoimpressao").compare(QStringLiteral("impressora"), Qt::CaseInsensitive) == 0) {
            impressoes_.push_back({QStringLiteral("nfse"), i->second.rps, valorDe(consulta, "impressora")});
            return {200, "OK"};
        }
        // The files route builds a PDF for any name, so nothing has to be prepared for this link.
        return {200, endereco() + "/ManagerAPIWeb/arquivos/NFSe" + i->second.rps.toStdString() + ".pdf"};
    }
    if (operacao == u"exportaxml") {
        // Only the first number of the range is used, and only the type "EMISSAO" is answered. The
        // link carries the handle, not the RPS: handle 12 gives "nfse-12.xml", which the files
        // route cuts back to "12".
        const QString numero = pedido.campo(QStringLiteral("NInicial"));
        for (const auto& [h, n] : nfses_)
            if (n.rps == numero && pedido.campo(QStringLiteral("Tipo")) == u"EMISSAO")
                return {200, endereco() + "/ManagerAPIWeb/arquivos/nfse-" + h.toStdString() + ".xml"};
        return excecao(QStringLiteral("Nenhuma NFS-e no período"));
    }
    return excecao(QStringLiteral("Operação não disponível neste manager: nfse/") + operacao);
}

// Called with the mutex held. Filters: "idintegracao=N", "handle=H" and "cnpj=C and
// nrps=N and serie=S" or "cnpj=C and idintegracao=N" (the conditions joined by "and").
QString FakeEdocManager::linhasConsultaNFSe(const std::multimap<QString, QString>& p) const {
    // The conditions go into a hash by lower-case name, so their order doesn't matter and a
    // repeated one keeps its last value. All recognised ones must hold together.
    QHash<QString, QString> filtro;
    QString texto = valorDe(p, "filtro");
    // parametros leaves "+" in the query text, and the split below looks for " and " with real
    // blanks.
    texto.replace(u'+', u' ');
    for (const QString& condicao : texto.split(QStringLiteral(" and "), Qt::SkipEmptyParts, Qt::CaseInsensitive)) {
        const qsizetype igual = condicao.indexOf(u'=');
        if (igual > 0) filtro.insert(condicao.left(igual).trimmed().toLower(), condicao.mid(igual + 1).trimmed());
    }
    const QStringList campos = valorDe(p, "campos").split(u',', Qt::SkipEmptyParts);
    QStringList linhas;
    for (const auto& [handle, n] : nfses_) {
        // A condition that isn't given doesn't restrict. One that isn't known, such as "cnpj", is
        // accepted without being compared.
        if (filtro.contains(QStringLiteral("handle")) && filtro.value(QStringLiteral("handle")) != handle) continue;
        if (filtro.contains(QStringLiteral("idintegracao")) && filtro.value(QStringLiteral("idintegracao")) != n.idIntegracao)
            continue;
        if (filtro.contains(QStringLiteral("nrps")) && filtro.value(QStringLiteral("nrps")) != n.rps) continue;
        if (filtro.contains(QStringLiteral("serie")) && filtro.value(QStringLiteral("serie")) != n.serie) continue;
        // With no readable condition nothing is returned, rather than the whole map.
        if (filtro.isEmpty()) continue;
        QStringList valores;
        // As in the other query, a name that isn't known gives an empty column to keep the
        // positions. "envemail" is answered with "N" for each invoice, since nothing here records
        // a mail as sent.
        for (const QString& campo : campos) {
            const QString c = campo.trimmed().toLower();
            if (c == u"handle") valores << handle;
            else if (c == u"nprotocolo") valores << n.protocolo;
            else if (c == u"idintegracao") valores << n.idIntegracao;
            else if (c == u"motivo") valores << n.motivo;
            else if (c == u"situacao") valores << n.situacao;
            else if (c == u"envemail") valores << QStringLiteral("N");
            else if (c == u"dtcancelamento") valores << n.dtCancelamento;
            else if (c == u"dtautorizacao") valores << n.dtAutorizacao;
            else if (c == u"nrps") valores << n.rps;
            else if (c == u"serie") valores << n.serie;
            else if (c == u"nprotcanc") valores << n.protocoloCancelamento;
            else valores << QString();
        }
        linhas << valores.join(opcoes_.delimitador);
        // Any limit above 0 ends the list after the first row.
        if (valorDe(p, "limite").toInt() > 0) break;
    }
    if (linhas.isEmpty()) return QStringLiteral("NENHUM registro encontrado");
    return linhas.join(QStringLiteral("\r\n"));
}

}  // namespace edocfake
