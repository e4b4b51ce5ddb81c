/*
 * Registers receivable titles as boletos with a JSON web service, then fetches the PDF of a print
 * request and stores, opens or prints it. Each operation builds a client from checked settings
 * before it walks the title data set, turns rows into JSON through the column maps and acts on the
 * reply's status and body. Registration has to come first, because it saves the integration id on
 * the title, and the download and print operations pass over titles without one. The SQL text for
 * those data sets and the numbering call for a title are here too. The polling hook and the two
 * column map lists are shared by all calls.
 */
#include "src/boleto/U_PlugBoleto.h"

#include <QDate>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QRegularExpression>

#include <memory>
#include <optional>
#include <stdexcept>
#include <thread>

#include "platform/data/DataSet.h"
#include "platform/data/Errors.h"
#include "platform/data/Field.h"
#include "platform/data/Format.h"
#include "platform/data/Query.h"
#include "platform/data/Transaction.h"
#include "platform/net/Http.h"
#include "platform/report/TextPrinter.h"
#include "platform/ui/Application.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/Forms.h"
#include "platform/ui/StdCtrls.h"

#include "src/boleto/U_EdocImpressaoBoleto.h"
#include "src/boleto/UDeDadosParaJSON.h"
#include "src/frame/U_ORBEX.h"
#include "src/frame/U_ORBEX_Arquivos.h"
#include "src/frame/U_ORBEX_Texto.h"

namespace {

// The name is fixed, so a new batch replaces the previous file in the same folder.
const QString kArquivoLote = QStringLiteral("TALVENORPlugBoleto.pdf");

// Holds the replaceable wait between two polls. The function-local static is built on first use,
// and the returned reference lets setPausa write the same object that BaixarLote reads. While it
// is empty, BaixarLote really sleeps.
std::function<void(std::chrono::milliseconds)>& pausaPoll()
{
    static std::function<void(std::chrono::milliseconds)> pausa;
    return pausa;
}

// JSON and URLs hold UTF-8 in std::string, while the data sets and windows use QString; this
// function and the next one are the border between them. Passing the size keeps text whole even if
// it contains a zero byte.
QString deUtf8(const std::string& s) { return QString::fromUtf8(s.data(), static_cast<qsizetype>(s.size())); }
std::string utf8(const QString& s) { return s.toStdString(); }

// A reply that is not the JSON expected ends the operation with a message for the
// error window.
net::Json lerJson(const net::HttpResponse& resposta)
{
    try {
        return net::parseJson(resposta.body);
    } catch (const net::JsonError&) {
        throw std::runtime_error("A resposta do serviço de boletos não é um JSON válido (HTTP " +
                                 std::to_string(resposta.status) + ").");
    }
}

// Gives a null pointer both when the value is not an object and when the name is absent, so
// lookups can be chained without a type check. A member that is present with a JSON null still
// gives a valid pointer. The pointer aims into the argument and dies with it.
const net::Json* membro(const net::Json& objeto, const char* nome)
{
    if (!objeto.is_object())
        return nullptr;
    auto it = objeto.find(nome);
    return it == objeto.end() ? nullptr : &*it;
}

// For members the operation cannot go on without: absence becomes an exception that names the
// field. The reference points into the argument, so a caller that passes a temporary must copy the
// result in the same statement.
const net::Json& exigeMembro(const net::Json& objeto, const char* nome)
{
    const net::Json* valor = membro(objeto, nome);
    if (valor == nullptr)
        throw std::runtime_error(std::string("A resposta do serviço de boletos não traz o campo \"") + nome + "\".");
    return *valor;
}

// Strings come back without their quotes, null becomes empty text and any other kind is
// serialized. An id sent as "123" or as 123 therefore gives the same 123, and an object gives its
// JSON text.
QString textoJson(const net::Json& valor)
{
    if (valor.is_string())
        return deUtf8(valor.get<std::string>());
    if (valor.is_null())
        return {};
    return deUtf8(net::toJsonText(valor));
}

// The service's own text of a reply, for the user: its body as it came (at most a
// screenful).
QString textoServico(const net::HttpResponse& resposta)
{
    QString corpo = QString::fromUtf8(resposta.body.data(), static_cast<qsizetype>(resposta.body.size())).trimmed();
    // The cut adds three dots: a body of 2500 characters is shown as 2003, one of exactly 2000
    // stays whole.
    if (corpo.size() > 2000)
        corpo = corpo.left(2000) + QStringLiteral("...");
    return corpo;
}

void aviso(const QString& mensagem) { ui::MessageDlg(mensagem, ui::MsgDlgType::Warning, ui::mbOK); }

// The configured HTTP client of every request: JSON content type (GET requests too) and
// the three service headers in their order. No credentials: the service reads the
// token header.
class ClientePlugBoleto {
public:
    // The client keeps its own copy of the settings, so one operation works with the same values
    // from its first request to its last, even if the configuration changes meanwhile.
    explicit ClientePlugBoleto(plugboleto::Configuracao configuracao) : configuracao_(std::move(configuracao)) {}

    net::HttpResponse get(const std::string& url) const { return envia("GET", url, {}); }
    net::HttpResponse post(const std::string& url, const QString& corpo) const
    {
        // Bodies travel in the plant's Windows code page: a character it cannot hold
        // goes as "?".
        const QByteArray bytes = report::encodeText(corpo, report::TextEncoding::Windows1252);
        return envia("POST", url, std::string(bytes.constData(), static_cast<size_t>(bytes.size())));
    }
    // The reference is valid only while the client lives; BaixarLote holds it during its whole
    // polling loop.
    const plugboleto::Configuracao& configuracao() const { return configuracao_; }

private:
    // Both verbs pass through here, so headers, timeouts and the certificate file cannot differ
    // between them. No status is judged at this level: each caller decides what a refusal means
    // for its operation.
    net::HttpResponse envia(const char* metodo, const std::string& url, std::string corpo) const
    {
        net::HttpRequest pedido;
        pedido.method = metodo;
        pedido.url = url;
        pedido.headers = {{"Content-Type", "application/json"},
                          {"cnpj-sh", configuracao_.cnpj},
                          {"token-sh", configuracao_.token},
                          {"cnpj-cedente", configuracao_.cnpj}};
        pedido.body = std::move(corpo);
        pedido.connectTimeout = configuracao_.tempoConexao;
        pedido.totalTimeout = configuracao_.tempoTotal;
        // Read again for every request, so a change of the variable in the running process counts
        // from the next request on.
        pedido.caFile = qEnvironmentVariable("ORBEX_CA_FILE").toStdString();
        return net::send(pedido);
    }

    plugboleto::Configuracao configuracao_;
};

// The client of an operation, or the refusal (before any request) when the settings
// are incomplete: the user reads why and the caller's road stops.
ClientePlugBoleto CriarClienteHttpPlugBoleto()
{
    // The settings are read anew for each operation, not kept between operations. LeConfiguracao
    // may leave the structure half filled when it refuses, so it must not be used after a false
    // result.
    plugboleto::Configuracao configuracao;
    QString erro;
    if (!plugboleto::LeConfiguracao(configuracao, erro)) {
        ui::MessageDlg(erro, ui::MsgDlgType::Error, ui::mbOK);
        // The return below counts on this call leaving by an exception. If it came back, a client
        // would be built from incomplete settings.
        db::Abort();
    }
    return ClientePlugBoleto(std::move(configuracao));
}

// Joins the ids into one query value. Each id is encoded by itself and the separating commas are
// added raw, so the service can still split the list: A1 and B2 with the parameter IdIntegracao
// end the address with ?IdIntegracao=A1,B2.
std::string urlBoletos(const ClientePlugBoleto& cliente, const char* parametro, const QStringList& ids)
{
    std::string lista;
    for (const QString& id : ids) {
        if (!lista.empty())
            lista += ',';
        lista += net::percentEncode(utf8(id));
    }
    return cliente.configuracao().urlServico + "/api/v1/boletos?" + parametro + "=" + lista;
}

void AdicionarLinhaLog(ui::TRichEdit* log, const QString& linha, ui::TColor cor)
{
    // Callers may pass on an optional log without testing it.
    if (log == nullptr)
        return;
    // Colour and style are set again for every line before it is added, so a green success line
    // does not carry on the red of the error lines above it.
    log->SetSelColor(cor);
    log->SetSelStyle(ui::fsBold);
    log->AddLine(linha);
}

QString TipoRemessaContaCorrente(const QVariant& conta)
{
    // A null account matches no row, since a comparison with NULL is not true in SQL. Null and
    // unknown accounts both end in the empty text below, not in an error.
    db::Query q(db::Data_Base());
    q.SQL = {QStringLiteral("SELECT TIPO_REMESSA FROM ORBEX_FIN.CONTA_CORRENTE WHERE SEQUENCIAL_CONTA_CORRENTE = :CONTA")};
    q.ParamByName(QStringLiteral("CONTA")).SetValue(conta);
    q.Open();
    return q.Eof() ? QString() : q.FieldByName(QStringLiteral("TIPO_REMESSA")).AsString();
}

void GravarIntegracaoTituloPlugBoleto(const QVariant& titulo, const QString& id, const QString& tipoRemessa)
{
    // Saves the link between title and service: the id written here is the one
    // BaixarPdfBoletoPlugBoleto and ImprimirLotePlugBoleto later read from the title. A title
    // registered again has its former id overwritten.
    db::Query q(db::Data_Base());
    q.SQL = {QStringLiteral("UPDATE ORBEX_FIN.TITULO_RECEBER SET ID_INTEGRACAO_PLUGBOLETO = :ID, TIPO_REMESSA = :TIPO_REMESSA"),
             QStringLiteral(" WHERE SEQUENCIAL_TITULO_RECEBER = :TITULO")};
    q.ParamByName(QStringLiteral("ID")).SetAsString(id);
    q.ParamByName(QStringLiteral("TIPO_REMESSA")).SetAsString(tipoRemessa);
    q.ParamByName(QStringLiteral("TITULO")).SetValue(titulo);
    q.ExecSQL();
}

bool TituloSemBoletoGravado(double titulo)
{
    // One row of any origin is enough to make this false. BaixarPdfBoletoPlugBoleto uses it to
    // store a boleto for the caller E-DOC only when the title has none yet.
    db::Query q(db::Data_Base());
    q.SQL = {QStringLiteral("SELECT 1 FROM ORBEX_FIN.TITULO_RECEBER_BOLETO WHERE SEQUENCIAL_TITULO_RECEBER = :TITULO")};
    q.ParamByName(QStringLiteral("TITULO")).SetAsFloat(titulo);
    q.Open();
    return q.Eof();
}

void GravarBoletoTituloReceber(const TDadosBoleto& dados, const QString& origem, const QString& justificativa)
{
    // Only the two known origins keep the justification. For another origin the row is still
    // inserted, but with empty ORIGEM and JUSTIFICATIVA.
    const bool conhecida = origem == QLatin1String("FINANCEIRO") || origem == QLatin1String("GESTAO_VENDAS");
    try {
        db::Query q(db::Data_Base());
        q.SQL = {
            QStringLiteral("INSERT INTO ORBEX_FIN.TITULO_RECEBER_BOLETO (ID_TITULO_RECEBER_BOLETO, SEQUENCIAL_TITULO_RECEBER, NOME_ARQUIVO,"),
            QStringLiteral("       BOLETO_IMPRESSO, USUARIO_CRIACAO, DATA_CRIACAO, ORIGEM, VALOR_BOLETO, JUSTIFICATIVA)"),
            QStringLiteral("VALUES (NEXTVAL('ORBEX_FIN.SQ_TITULO_RECEBER_BOLETO'), :TITULO, :NOME_ARQUIVO, :BOLETO, :USUARIO, SYSDATE(),"),
            QStringLiteral("        :ORIGEM, :VALOR, :JUSTIFICATIVA)"),
        };
        q.ParamByName(QStringLiteral("TITULO")).SetAsFloat(dados.sequencialTitulo);
        q.ParamByName(QStringLiteral("NOME_ARQUIVO")).SetAsString(dados.nomeArquivo);
        q.ParamByName(QStringLiteral("BOLETO")).SetValue(dados.arquivoBoleto);
        q.ParamByName(QStringLiteral("USUARIO")).SetAsString(UsuarioBanco());
        // FINANCEIRO is stored as M and GESTAO_VENDAS as A. The comparison is exact, so a
        // different letter case counts as an unknown origin.
        q.ParamByName(QStringLiteral("ORIGEM"))
            .SetAsString(origem == QLatin1String("FINANCEIRO") ? QStringLiteral("M")
                         : origem == QLatin1String("GESTAO_VENDAS") ? QStringLiteral("A")
                                                                    : QString());
        q.ParamByName(QStringLiteral("VALOR")).SetAsFloat(dados.valorBoleto);
        q.ParamByName(QStringLiteral("JUSTIFICATIVA")).SetAsString(conhecida ? justificativa : QString());
        q.ExecSQL();
    } catch (const db::EAbort&) {
        // An abort must keep travelling to end the whole operation. This handler stands before the
        // general one so that an abort is not shown as an ordinary error and swallowed there.
        throw;
    } catch (const std::exception& e) {
        // A failed insert is shown and goes no further, so the caller's loop continues with the
        // next title.
        ui::ShowMessage(QString::fromUtf8(e.what()));
    }
}

// A boleto the service holds in failure or rejected stays out of a print batch.
bool SituacaoImprimivel(const net::Json& boleto)
{
    // A boleto without a situation counts as printable. Blanks and letter case are levelled before
    // the comparison, so " falha " is held back just like "FALHA".
    const net::Json* situacao = membro(boleto, "situacao");
    const QString s = situacao == nullptr ? QString() : textoJson(*situacao).trimmed().toUpper();
    return s != QLatin1String("FALHA") && s != QLatin1String("REJEITADO");
}

// The merged PDF of a print protocol. The service answers 202 while the batch is being
// made: the download is polled, with the wait cursor on, until the PDF comes or the
// configured wait is over.
net::HttpResponse BaixarLote(const ClientePlugBoleto& cliente, const QString& protocolo)
{
    const plugboleto::Configuracao& c = cliente.configuracao();
    const std::string url = c.urlDownload + "/api/v1/boletos/impressao/lote/" + net::percentEncode(utf8(protocolo));
    ui::WaitCursor espera;
    // The steady clock does not jump when the system time is changed, so the limit measures real
    // waiting time.
    const auto limite = std::chrono::steady_clock::now() + c.esperaPdf;
    for (;;) {
        net::HttpResponse resposta = cliente.get(url);
        // Whatever is not 202 ends the polling, refusals included, so the caller has to test the
        // status before it treats the body as a PDF.
        if (resposta.status != 202)
            return resposta;
        // The test looks one pause ahead, so no time is spent on a wait that would end after the
        // limit. With a limit of 30 seconds and an interval of 2, a 202 at second 27 waits once
        // more (29), while one at second 29 fails at once (31).
        if (std::chrono::steady_clock::now() + c.intervaloPdf > limite)
            throw std::runtime_error("O serviço de boletos não entregou o PDF do lote " + utf8(protocolo) + " em " +
                                     std::to_string(c.esperaPdf.count() / 1000) + " segundos. Tente novamente.");
        // Lets the windows handle pending events between two requests, since the loop occupies the
        // calling thread and they would otherwise look frozen until the PDF comes.
        ui::ProcessMessages();
        if (pausaPoll())
            pausaPoll()(c.intervaloPdf);
        else
            std::this_thread::sleep_for(c.intervaloPdf);
    }
}

QString protocoloDe(const net::HttpResponse& resposta)
{
    // The parsed reply is kept in a variable because exigeMembro returns references into it. The
    // protocol leaves as a text of its own, so nothing points back into the reply.
    const net::Json json = lerJson(resposta);
    return textoJson(exigeMembro(exigeMembro(json, "_dados"), "protocolo"));
}

// The substitution of the observation's placeholders by the generation's own routines.
QString SubstituiVariaveis(const QString& observacao, db::DataSet& titulos)
{
    // A column the data set lacks counts as 0, so the same substitution works with queries that do
    // not select every value.
    auto campo = [&titulos](const char* nome) -> double {
        db::Field* f = titulos.FindField(QString::fromLatin1(nome));
        return f == nullptr ? 0 : f->AsFloat();
    };
    const double titulo = campo("SEQUENCIAL_TITULO_RECEBER");
    // Owns the form only when it is created below. The deleter calls Free instead of delete, and
    // it also runs if one of the substitutions throws.
    std::unique_ptr<TF_eDocImpressaoBoleto, void (*)(TF_eDocImpressaoBoleto*)> proprio(nullptr, [](TF_eDocImpressaoBoleto* f) {
        if (f != nullptr)
            f->Free();
    });
    // A generation form that is already open is borrowed and must not be freed here, so it never
    // goes into the owning pointer.
    TF_eDocImpressaoBoleto* geracao = F_eDocImpressaoBoleto;
    if (geracao == nullptr) {
        proprio.reset(ui::Create<TF_eDocImpressaoBoleto>(nullptr));
        geracao = proprio.get();
    }
    // Each routine receives the text left by the one before it. Passing the original observation
    // to a later step would lose the replacements already made.
    QString t = geracao->SubstituiNumeroNota(observacao, titulo);
    t = geracao->SubstituiNumeroPedido(t, titulo);
    t = geracao->SubstituiCodigoClienteAgente(t, titulo);
    t = geracao->SubstituiValorAbatimento(t, 1, campo("DESCONTO_ABATIMENTO"), 0);
    t = geracao->SubstituiValorMulta(t, campo("VALOR_MULTA"));
    t = geracao->SubstituiDiasProtesto(t, 1, campo("DIAS_PROTESTO"));
    return t;
}

// Stands in for a column the data set does not have, so the key is still sent: empty text for
// strings, false for booleans, null for dates and 0 for the three numeric kinds, which leave the
// switch by the break.
net::Json ValorPadrao(TJSONTipoCampo tipo)
{
    switch (tipo) {
    case tpString:
        return "";
    case tpBoolean:
        return false;
    case tpDate:
    case tpDateTime:
        return nullptr;
    case tpNumeric:
    case tpInteger:
    case tpMoney:
        break;
    }
    return 0;
}

// The value of a present column by its kind; no value when the kind does not take the
// column's type.
std::optional<net::Json> ValorColuna(const db::Field& f, TJSONTipoCampo tipo)
{
    switch (tipo) {
    case tpString: {
        QString s = f.AsString();
        s.replace(QStringLiteral("Á"), QStringLiteral("A"));
        return net::Json(utf8(s));
    }
    case tpNumeric:
        // A floating column travels as text and an integer column as a JSON number. Any other
        // column type gives no value, and CampoPorMapa then leaves the key out.
        if (f.DataType() == db::FieldType::Float)
            return net::Json(utf8(f.AsString()));
        if (f.DataType() == db::FieldType::Integer)
            return net::Json(f.AsInteger());
        return std::nullopt;
    case tpInteger:
        return net::Json(f.AsInteger());
    case tpBoolean:
        return net::Json(f.AsBoolean());
    case tpDate:
    case tpDateTime: {
        // A blank date becomes null before the conversion, so no text is made from a date that
        // does not exist.
        if (f.AsString().trimmed().isEmpty())
            return net::Json(nullptr);
        // 5 March 2024 at 14:07:09 becomes 05-03-2024 for tpDate and 05-03-2024T14:07:09.000 for
        // tpDateTime. The quotes in the pattern keep the T as a plain letter.
        const QDateTime quando = f.AsDateTime();
        return net::Json(utf8(quando.toString(tipo == tpDate ? QStringLiteral("dd-MM-yyyy")
                                                             : QStringLiteral("dd-MM-yyyy'T'HH:mm:ss.zzz"))));
    }
    case tpMoney: {
        // Amounts are taken only from floating columns; an integer column mapped as money gives no
        // value and its key is left out.
        if (f.DataType() != db::FieldType::Float)
            return std::nullopt;
        // The text of the field is read back as a number and then formatted with two decimals. A
        // text that cannot be read as a number, such as that of an empty field, counts as 0.
        const std::optional<double> valor = db::StrToFloat(f.AsString());
        return net::Json(utf8(db::FormatFloat(QStringLiteral("#,##0.00"), valor.value_or(0))));
    }
    }
    return std::nullopt;
}

void CampoPorMapa(net::Json& objeto, db::DataSet& dados, const TDeDadosParaJSON& item)
{
    // A map entry without a column name is treated like a missing column, which makes it a way to
    // send a constant default.
    db::Field* f = item.NomeColunaDataSet().isEmpty() ? nullptr : dados.FindField(item.NomeColunaDataSet());
    if (f == nullptr) {
        objeto[utf8(item.NomeColunaAPI())] = ValorPadrao(item.TipoDoCampoJSON());
        return;
    }
    // Absence has two outcomes: a missing column sends the default of its kind, while a present
    // column of an unsuitable type sends no key at all.
    if (std::optional<net::Json> valor = ValorColuna(*f, item.TipoDoCampoJSON()))
        objeto[utf8(item.NomeColunaAPI())] = std::move(*valor);
}

}  // namespace

// ---- Text routines -------------------------------------------------------------------

QString TFMXUtils::ReplaceHexToString(const QString& texto)
{
    // The optional second group takes in a following escape, because a character beyond the 16-bit
    // range is written as two escapes that only mean something together.
    static const QRegularExpression escape(QStringLiteral("\\\\u([0-9A-Fa-f]{4})(?:\\\\u([0-9A-Fa-f]{4}))?"));
    QString saida;
    qsizetype inicio = 0;
    for (QRegularExpressionMatchIterator it = escape.globalMatch(texto); it.hasNext();) {
        const QRegularExpressionMatch m = it.next();
        // An escaped backslash before "\u" makes it literal text, not an escape.
        qsizetype barras = 0;
        // Counts the backslashes directly before the match. One of them makes an odd count, so the
        // match's own backslash is the escaped half of a pair and the text stays. Two of them are
        // a complete pair, and the escape after them is real.
        for (qsizetype i = m.capturedStart() - 1; i >= 0 && texto.at(i) == QLatin1Char('\\'); --i)
            ++barras;
        // Skipping leaves inicio where it was, so the untouched text is copied along with the next
        // slice or with the tail after the loop.
        if (barras % 2 == 1)
            continue;
        const char16_t alto = static_cast<char16_t>(m.captured(1).toUInt(nullptr, 16));
        const bool par = QChar::isHighSurrogate(alto) && m.capturedLength(2) > 0 &&
                         QChar::isLowSurrogate(static_cast<char16_t>(m.captured(2).toUInt(nullptr, 16)));
        QString caractere;
        qsizetype fim = m.capturedEnd(1);
        if (par) {
            caractere = QString(QChar(alto)) + QChar(static_cast<char16_t>(m.captured(2).toUInt(nullptr, 16)));
            fim = m.capturedEnd(2);
        } else if (alto >= 0x20 && alto != u'"' && alto != u'\\' && !QChar::isSurrogate(alto)) {
            caractere = QString(QChar(alto));
        } else {
            continue;
        }
        // Copies the plain text since the last replacement and then the decoded character. Moving
        // inicio to fim afterwards drops the escape itself from the result.
        saida += texto.mid(inicio, m.capturedStart() - inicio) + caractere;
        inicio = fim;
    }
    saida += texto.mid(inicio);
    return saida;
}

QString TFMXUtils::RemoveAcento(const QString& texto) { return report::transliterate(texto); }

// Removes the double quotes and nothing else, commas included: "A1" in quotes becomes A1.
// ImprimirLotePlugBoleto uses it to clean the stored ids before they go into the address.
QString TFMXUtils::ReplaceCommaText(const QString& texto)
{
    QString s = texto;
    s.remove(QLatin1Char('"'));
    return s;
}

// ---- Settings and bodies -------------------------------------------------------------

namespace plugboleto {

// Checks the two addresses, the token and the CNPJ in that order and stops at the first problem,
// so erro tells one thing at a time. The result is usable only when this returns true, since the
// addresses are written before the token is checked. intervaloPdf is not read here and keeps the
// value the structure came with.
bool LeConfiguracao(Configuracao& c, QString& erro)
{
    auto endereco = [&erro](const char* variavel, const char* chave, const QString& nome, std::string& destino) {
        QString valor = TextoConfigurado(variavel, QString::fromLatin1(chave));
        // The request paths are appended with their own leading slash, so trailing ones are cut to
        // avoid a double slash. A value made only of slashes becomes empty and fails the scheme
        // test below.
        while (valor.endsWith(QLatin1Char('/')))
            valor.chop(1);
        if (!valor.startsWith(QLatin1String("http://")) && !valor.startsWith(QLatin1String("https://"))) {
            // The message names both places where the value can be set. The section call takes the
            // key without its group, so plugboleto/url_download is shown as url_download.
            erro = QStringLiteral("O endereço %1 do serviço de boletos não está configurado (%2 ou [plugboleto] %3 do arquivo de "
                                  "configuração).")
                       .arg(nome, QString::fromLatin1(variavel), QString::fromLatin1(chave).section(QLatin1Char('/'), 1));
            return false;
        }
        destino = utf8(valor);
        return true;
    };
    if (!endereco("ORBEX_PLUGBOLETO_URL", "plugboleto/url", QStringLiteral("do serviço"), c.urlServico) ||
        !endereco("ORBEX_PLUGBOLETO_URL_DOWNLOAD", "plugboleto/url_download", QStringLiteral("de download"), c.urlDownload))
        return false;
    const QString token = TextoConfigurado("ORBEX_PLUGBOLETO_TOKEN", QStringLiteral("plugboleto/token"));
    static const QRegularExpression hex32(QStringLiteral("^[0-9a-f]{32}$"));
    // Upper-case hexadecimal digits are refused too. An empty token gets its own message, so the
    // user can tell a missing setting from a mistyped one.
    if (!hex32.match(token).hasMatch()) {
        erro = token.isEmpty() ? QStringLiteral("O token do serviço de boletos não está configurado (ORBEX_PLUGBOLETO_TOKEN ou "
                                                "[plugboleto] token do arquivo de configuração). Nenhum boleto foi enviado.")
                               : QStringLiteral("O token do serviço de boletos configurado é inválido: deve ter 32 dígitos "
                                                "hexadecimais minúsculos. Nenhum boleto foi enviado.");
        return false;
    }
    const QString cnpj = TextoConfigurado("ORBEX_PLUGBOLETO_CNPJ", QStringLiteral("plugboleto/cnpj"));
    static const QRegularExpression digitos14(QStringLiteral("^[0-9]{14}$"));
    if (!digitos14.match(cnpj).hasMatch()) {
        erro = QStringLiteral("O CNPJ da empresa no serviço de boletos não está configurado ou não tem 14 dígitos "
                              "(ORBEX_PLUGBOLETO_CNPJ ou [plugboleto] cnpj do arquivo de configuração).");
        return false;
    }
    c.token = utf8(token);
    c.cnpj = utf8(cnpj);
    c.tempoConexao = TempoConfigurado("ORBEX_PLUGBOLETO_TEMPO_CONEXAO", QStringLiteral("plugboleto/tempo_conexao"), std::chrono::seconds(15));
    c.tempoTotal = TempoConfigurado("ORBEX_PLUGBOLETO_TEMPO_TOTAL", QStringLiteral("plugboleto/tempo_total"), std::chrono::seconds(60));
    c.esperaPdf = TempoConfigurado("ORBEX_PLUGBOLETO_ESPERA_PDF", QStringLiteral("plugboleto/espera_pdf"), std::chrono::seconds(30));
    return true;
}

// Cuts the observation into the message lines of a boleto. The result is either empty, for a blank
// observation, or exactly eight entries, so the position of an entry is its message number. "Multa
// de 2 por cento. Protestar em 5 dias." gives those two sentences, each with its period, and six
// empty entries.
QStringList MensagensObservacao(const QString& observacao)
{
    QStringList mensagens;
    if (observacao.trimmed().isEmpty())
        return mensagens;
    QString resto = observacao;
    // Line breaks are removed without putting a blank in their place; only the period separates
    // messages.
    resto.remove(QLatin1Char('\r'));
    resto.remove(QLatin1Char('\n'));
    for (int i = 0; i < 8; ++i) {
        const qsizetype ponto = resto.indexOf(QLatin1Char('.'));
        if (ponto < 0) {
            mensagens << QString();
            continue;
        }
        // The period stays with its sentence. Blanks are trimmed before the cut to 70 characters,
        // so leading ones do not use up the room.
        mensagens << TFMXUtils::RemoveAcento(resto.left(ponto + 1).trimmed().left(70));
        resto.remove(0, ponto + 1);
    }
    return mensagens;
}

// Reads the row where Titulos stands and does not move it, so the caller controls the position.
// Mapped fields come first and the observation messages after them; a mapped key with the same
// name as a message would be overwritten.
net::Json MontarJsonBoleto(db::DataSet& Titulos, db::DataSet& ObsBanco)
{
    net::Json objeto = net::Json::object();
    if (ListaDadosBoleto != nullptr)
        for (int i = 0; i < ListaDadosBoleto->Count(); ++i)
            CampoPorMapa(objeto, Titulos, ListaDadosBoleto->Item(i));
    // Closing and opening runs the query again with the parameters it holds now. Without this, the
    // observation read for an earlier title would be reused for the next one.
    ObsBanco.Close();
    ObsBanco.Open();
    const QString observacao = ObsBanco.IsEmpty() ? QString() : ObsBanco.FieldByName(QStringLiteral("OBSERVACAO_BOLETO")).AsString();
    if (!observacao.trimmed().isEmpty()) {
        // The variables are replaced before the text is cut, so the limit of 70 characters applies
        // to the final words and not to the placeholders.
        const QStringList mensagens = MensagensObservacao(SubstituiVariaveis(observacao, Titulos));
        for (int i = 0; i < mensagens.size(); ++i)
            if (!mensagens.at(i).isEmpty())
                objeto[utf8(QStringLiteral("TituloMensagem%1").arg(i + 1, 2, 10, QLatin1Char('0')))] = utf8(mensagens.at(i));
    }
    return objeto;
}

// The mapped print options come from the row where Titulos stands, while the boletos come only
// from ids. Boletos is set last, so it wins over a mapped field of the same name.
net::Json MontarJsonImpressaoLote(db::DataSet& Titulos, const QStringList& ids)
{
    net::Json objeto = net::Json::object();
    if (ListaDadosImpressao != nullptr)
        for (int i = 0; i < ListaDadosImpressao->Count(); ++i)
            CampoPorMapa(objeto, Titulos, ListaDadosImpressao->Item(i));
    net::Json boletos = net::Json::array();
    for (const QString& id : ids)
        boletos.push_back(utf8(id));
    objeto["Boletos"] = std::move(boletos);
    return objeto;
}

// Replaces the wait between polls for every later download in the process. Passing an empty
// function brings back the real sleep.
void setPausa(std::function<void(std::chrono::milliseconds)> pausa) { pausaPoll() = std::move(pausa); }

}  // namespace plugboleto

// ---- Operations ----------------------------------------------------------------------

void IncluirBoletosPlugBoleto(db::DataSet& Titulos, db::DataSet& ObsBanco, ui::TRichEdit* Log)
{
    // Built before the first title is touched, so incomplete settings stop the operation with
    // nothing sent or saved.
    const ClientePlugBoleto cliente = CriarClienteHttpPlugBoleto();
    const std::string url = cliente.configuracao().urlServico + "/api/v1/boletos/lote";
    // The lines are gathered during the loop and written after it, which puts all errors before
    // all successes in the log.
    QStringList erros;
    QStringList sucessos;
    for (Titulos.First(); !Titulos.Eof(); Titulos.Next()) {
        const QString nossoNumero = Titulos.FieldByName(QStringLiteral("NUMERO_TITULO_BANCO")).AsString();
        // Each title goes as a batch of its own. That ties the status, the error text and the
        // returned id to one title, and lets a refused title leave the others unaffected.
        net::Json lote = net::Json::array();
        lote.push_back(plugboleto::MontarJsonBoleto(Titulos, ObsBanco));
        const net::HttpResponse resposta = cliente.post(url, deUtf8(net::toJsonText(lote)));
        if (resposta.status == 200) {
            // Kept in a variable because dados and the pointers taken from it refer into this
            // object.
            const net::Json json = lerJson(resposta);
            const net::Json& dados = exigeMembro(json, "_dados");
            const net::Json* sucesso = membro(dados, "_sucesso");
            // Status 200 only says that the batch was received; the title counts as registered
            // when _sucesso is an array with at least one entry.
            if (sucesso == nullptr || !sucesso->is_array() || sucesso->empty()) {
                QString falha;
                // Looks for the detail in _falha, first entry, _erro, erros. If any step is
                // missing, the text stays empty and the whole reply is shown instead.
                const net::Json* lista = membro(dados, "_falha");
                if (lista != nullptr && lista->is_array() && !lista->empty())
                    if (const net::Json* erro = membro(lista->front(), "_erro"))
                        if (const net::Json* detalhe = membro(*erro, "erros"))
                            falha = TFMXUtils::ReplaceHexToString(textoJson(*detalhe));
                if (falha.trimmed().isEmpty())
                    falha = textoServico(resposta);
                // The detail may be a serialized object; without its braces, {"Conta":"vazia"}
                // reads "Conta":"vazia".
                falha.remove(QLatin1Char('{'));
                falha.remove(QLatin1Char('}'));
                erros << QStringLiteral("Ocorreu um erro:") + falha;
                // Without a log the user would never learn that the boleto was not made.
                if (Log == nullptr)
                    aviso(QStringLiteral(" Boleto ") + nossoNumero + QStringLiteral(" não Gerado. Ocorreu um erro:") + falha);
                continue;
            }
            // The batch held one boleto, so the first entry belongs to the current title. If its
            // id is missing, the exception ends the operation, since the title could not be found
            // at the service later.
            const QString id = textoJson(exigeMembro(sucesso->front(), "idintegracao"));
            sucessos << QStringLiteral("Boleto com título nosso número ") + nossoNumero + QStringLiteral(" foi incluído.");
            // The title query fills this column with the title's own account or, without one, with
            // the bank's. The remittance type stored beside the id therefore belongs to the
            // account that is actually used.
            const QVariant conta = Titulos.FieldByName(QStringLiteral("SEQ_CONTA_CORRENTE_DEFAULT")).Value();
            GravarIntegracaoTituloPlugBoleto(Titulos.FieldByName(QStringLiteral("SEQUENCIAL_TITULO_RECEBER")).Value(), id,
                                             TipoRemessaContaCorrente(conta));
        } else if (resposta.isSuccess()) {
            continue;
        } else if (resposta.status == 400) {
            if (Log != nullptr) {
                erros << QStringLiteral("Boleto com o título nosso número ") + nossoNumero + QStringLiteral(" não foi incluído. ")
                      << QStringLiteral("Verifique os campos Cedente Conta Número, Cedente Código Banco e/ou Cedente Convenio Número. "
                                        "Campos Obrigatórios. ");
            } else {
                ui::ShowMessage(textoServico(resposta));
            }
            aviso(QStringLiteral(" Boleto ") + nossoNumero + QStringLiteral(" não Gerado, Verifique os campos Cedente Conta Número, ") +
                  QStringLiteral("Cedente Código Banco e/ou Cedente Convenio Número. Campos Obrigatórios."));
        } else if (resposta.status == 403) {
            if (Log != nullptr) {
                erros << QStringLiteral("Boleto com título nosso número ") + nossoNumero + QStringLiteral(" não foi incluído. ")
                      << QStringLiteral("Número do Banco, Conta e/ou Dígito Verificador Inválidos. ");
            } else {
                aviso(QStringLiteral(" Boleto ") + nossoNumero +
                      QStringLiteral(" não Gerado, Número do Banco, Conta e/ou Dígito Verificador Inválidos. "));
            }
        } else {
            // Any other refusal is told with the service's own words.
            const QString servico = textoServico(resposta);
            if (Log != nullptr)
                erros << QStringLiteral("Boleto com título nosso número ") + nossoNumero + QStringLiteral(" não foi incluído. ") +
                             QStringLiteral("Resposta do serviço (HTTP %1): ").arg(resposta.status) + servico;
            else
                aviso(QStringLiteral(" Boleto ") + nossoNumero + QStringLiteral(" não Gerado. Resposta do serviço de boletos (HTTP %1): ")
                                                                     .arg(resposta.status) +
                      servico);
        }
    }
    if (Log == nullptr)
        return;
    for (const QString& linha : erros)
        AdicionarLinhaLog(Log, linha, ui::clRed);
    for (const QString& linha : sucessos)
        AdicionarLinhaLog(Log, linha, ui::clGreen);
    // The focus is requested only when the log can take it, for instance not while it is hidden.
    if (Log->CanFocus())
        Log->SetFocus();
}

void BaixarPdfBoletoPlugBoleto(db::DataSet& Titulos, const QString& Origem, const QString& Chamador, const QString& Justificativa)
{
    const ClientePlugBoleto cliente = CriarClienteHttpPlugBoleto();
    // Turns a refusal into an exception that carries the status and the service's text, which ends
    // the operation for all remaining titles.
    auto exigeSucesso = [](const net::HttpResponse& resposta) {
        if (!resposta.isSuccess())
            throw std::runtime_error(QStringLiteral("O serviço de boletos recusou o pedido (HTTP %1): %2")
                                         .arg(resposta.status)
                                         .arg(textoServico(resposta))
                                         .toStdString());
    };
    for (Titulos.First(); !Titulos.Eof(); Titulos.Next()) {
        const QString id = Titulos.FieldByName(QStringLiteral("ID_INTEGRACAO_PLUGBOLETO")).AsString();
        // Without an id the title was never registered, so there is nothing to ask the service
        // about.
        if (id.isEmpty())
            continue;
        const net::HttpResponse consulta = cliente.get(urlBoletos(cliente, "IdIntegracao", {id}));
        exigeSucesso(consulta);
        // A copy on purpose: the parsed reply is a temporary that is gone after this statement,
        // and a reference into it would dangle.
        const net::Json dados = exigeMembro(lerJson(consulta), "_dados");
        // The service returned no boleto for this id; the title is passed over in silence and the
        // next one follows.
        if (!dados.is_array() || dados.empty())
            continue;
        // A boleto the service holds in failure (told by its situation or by the print
        // request) ends the whole operation after its reason.
        auto falha = [&] {
            // Asks again for the same boleto to get its reason. If this request is refused, the
            // service's reply is shown in place of the reason.
            const net::HttpResponse motivo = cliente.get(urlBoletos(cliente, "idIntegracao", {id}));
            QString textoMotivo;
            if (motivo.isSuccess()) {
                const net::Json json = lerJson(motivo);
                const net::Json* lista = membro(json, "_dados");
                if (lista != nullptr && lista->is_array() && !lista->empty())
                    if (const net::Json* m = membro(lista->front(), "motivo"))
                        textoMotivo = textoJson(*m);
            } else {
                textoMotivo = textoServico(motivo);
            }
            aviso(QStringLiteral("Atenção! Boleto em situação de Falha, por favor, verifique os dados do título."));
            ui::MessageDlg(textoMotivo, ui::MsgDlgType::Error, ui::mbOK);
        };
        // Leaves the function, not just this turn of the loop: later titles are not tried, while
        // boletos stored for earlier ones remain.
        if (!SituacaoImprimivel(dados.front()))
            return falha();
        const net::HttpResponse pedido =
            cliente.post(cliente.configuracao().urlServico + "/api/v1/boletos/impressao/lote",
                         deUtf8(net::toJsonText(plugboleto::MontarJsonImpressaoLote(Titulos, {id}))));
        exigeSucesso(pedido);
        // Searches the raw reply for the word in capitals, whichever field it stands in. This
        // catches a failure reported under a success status, before a protocol is read from the
        // reply.
        if (pedido.body.find("FALHA") != std::string::npos)
            return falha();
        const net::HttpResponse pdf = BaixarLote(cliente, protocoloDe(pedido));
        exigeSucesso(pdf);
        const double titulo = Titulos.FieldByName(QStringLiteral("SEQUENCIAL_TITULO_RECEBER")).AsFloat();
        // TITULOS_RECEBER stores a new row on every download, so one title can have several. E-DOC
        // stores only the first one. For any other caller the PDF is fetched and checked, but not
        // recorded.
        const bool grava = Chamador == QLatin1String("TITULOS_RECEBER") ||
                           (Chamador == QLatin1String("E-DOC") && TituloSemBoletoGravado(titulo));
        if (!grava)
            continue;
        TDadosBoleto dadosBoleto;
        dadosBoleto.sequencialTitulo = titulo;
        dadosBoleto.valorBoleto = Titulos.FieldByName(QStringLiteral("VALOR")).AsFloat();
        // The bytes are copied with their explicit length, because a PDF is binary and may contain
        // zero bytes.
        dadosBoleto.arquivoBoleto = QByteArray(pdf.body.data(), static_cast<qsizetype>(pdf.body.size()));
        // The service's id decides only part of a base name: it can name no folder.
        dadosBoleto.nomeArquivo = NomeArquivoSeguro(QStringLiteral("pb_%1_%2.pdf")
                                                        .arg(QDate::currentDate().toString(QStringLiteral("dd-MM-yyyy")),
                                                             NomeArquivoValido(id)));
        GravarBoletoTituloReceber(dadosBoleto, Origem, Justificativa);
    }
}

void ImprimirLotePlugBoleto(db::DataSet& Titulos, const QString& Modo, const QString& Pasta, ui::TRichEdit* Log)
{
    // Pasta must end with its separator, since the name is appended directly: "lotes/" gives
    // lotes/TALVENORPlugBoleto.pdf, while "lotes" would give lotesTALVENORPlugBoleto.pdf. An empty
    // Pasta selects the private folder.
    const QString alvo = Pasta.isEmpty() ? QDir(PastaArquivosPrivados()).filePath(kArquivoLote) : Pasta + kArquivoLote;
    // Opens the query afresh, so ids saved since it was last opened, for example by a registration
    // just before, are included.
    Titulos.Close();
    Titulos.Open();
    const ClientePlugBoleto cliente = CriarClienteHttpPlugBoleto();
    QStringList ids;
    for (Titulos.First(); !Titulos.Eof(); Titulos.Next()) {
        const QString id = Titulos.FieldByName(QStringLiteral("ID_INTEGRACAO_PLUGBOLETO")).AsString();
        if (!id.isEmpty())
            ids << TFMXUtils::ReplaceCommaText(id);
    }
    // A refusal of the service ends the print after one warning.
    auto recusado = [](const net::HttpResponse& resposta) {
        if (resposta.isSuccess())
            return false;
        QString mensagem = QStringLiteral("Ocorreu algum Erro ao Solicitar o Processo de Geração de Boletos. ");
        const long s = resposta.status;
        // The four usual refusals show the general sentence alone; any other status adds its
        // number and the service's text, for example for a 500.
        if (s != 400 && s != 401 && s != 403 && s != 404)
            mensagem += QStringLiteral("Resposta do serviço de boletos (HTTP %1): ").arg(s) + textoServico(resposta);
        aviso(mensagem);
        return true;
    };
    const net::HttpResponse consulta = cliente.get(urlBoletos(cliente, "IdIntegracao", ids));
    if (recusado(consulta))
        return;
    // Copied out of the temporary reply, as the loop below still walks through it.
    const net::Json dados = exigeMembro(lerJson(consulta), "_dados");
    if ((!dados.is_array() || dados.empty()) && Log != nullptr)
        AdicionarLinhaLog(Log, QStringLiteral("Não foi possível solicitar os Boletos"), ui::clRed);
    // The print request uses the ids the service returned, not those sent, so boletos in failure
    // or rejected and those without an id drop out here.
    QStringList lista;
    if (dados.is_array())
        for (const net::Json& boleto : dados)
            if (SituacaoImprimivel(boleto))
                if (const net::Json* id = membro(boleto, "idintegracao"))
                    lista << textoJson(*id);
    const net::HttpResponse pedido = cliente.post(cliente.configuracao().urlServico + "/api/v1/boletos/impressao/lote",
                                                  deUtf8(net::toJsonText(plugboleto::MontarJsonImpressaoLote(Titulos, lista))));
    if (recusado(pedido))
        return;
    const net::HttpResponse pdf = BaixarLote(cliente, protocoloDe(pedido));
    if (recusado(pdf))
        return;
    // Clears away the previous batch first; a file that does not exist is no problem, as the
    // result is not looked at.
    QFile::remove(alvo);
    QFile arquivo(alvo);
    // The count is compared as well as the opening, so a partly written PDF, for instance on a
    // full disk, raises an error instead of being printed.
    if (!arquivo.open(QIODevice::WriteOnly) ||
        arquivo.write(pdf.body.data(), static_cast<qint64>(pdf.body.size())) != static_cast<qint64>(pdf.body.size()))
        throw std::runtime_error(QStringLiteral("Não foi possível gravar o arquivo %1.").arg(alvo).toStdString());
    // Closing flushes what is still buffered and releases the file before another program reads it
    // for printing or viewing.
    arquivo.close();
    // With any other mode the file is only saved, and the caller finds it at the target path.
    if (Modo == QLatin1String("Print"))
        ImprimeArquivo(alvo);
    else if (Modo == QLatin1String("Open"))
        AbreArquivo(alvo);
}

namespace {

// The document number a bank prints: the linked order's or invoice's number when the
// bank asks for it, else (and when there is none) the title's.
QString NumeroDocumento()
{
    // With P and order 4512 the boleto shows 4512; without a linked order NVL falls back to the
    // title's number. The casts to text are needed because all branches must share one type. The
    // expression has no alias, so the query can use it for two columns.
    return QStringLiteral("       CASE B.NUMERO_DOCUMENTO_BOLETO WHEN 'P' THEN NVL(CAST(NS.NUMERO_PEDIDO AS VARCHAR), T.NUMERO_TITULO)"
                          " WHEN 'N' THEN NVL(CAST(NS.NOTA_SAIDA AS VARCHAR), T.NUMERO_TITULO) ELSE T.NUMERO_TITULO END");
}


// The open titles with every field a boleto needs, up to their WHERE.
QStringList CorpoTitulosPlugBoleto()
{
    // NS takes the first link by LIMIT 1, so a title with several orders or invoices still gives
    // one row. :OPCAO_VALOR chooses the amount: 0 the title's VALOR, 1 the VALOR_ABERTO routine,
    // anything else VALOR_ATUALIZADO at :DATA_BASE; 2 also puts :DATA_BASE in place of the due
    // date. VENCIMENTO_JULIANO joins the day of the year and the year's last digit: 1 February
    // 2024 gives 0324. Column names are a contract with the code above and the column maps. The
    // list must end in the joins, because callers append their WHERE.
    return {
        QStringLiteral("SELECT /*PRG# 9070*/ T.SEQUENCIAL_TITULO_RECEBER, T.DATA_EMISSAO, T.NUMERO_TITULO_BANCO, T.DESCONTO, T.DATA_DESCONTO,"),
        QStringLiteral("       T.MORA_DIARIA, T.SEQ_CONTA_CORRESPONDENTE, T.BANCO_CORRESPONDENTE, T.ID_INTEGRACAO_PLUGBOLETO,"),
        QStringLiteral("       T.CODIGO_EMPRESA_LOCAL EMPRESA_LOCAL,"),
        NumeroDocumento() + QStringLiteral(" NUMERO_TITULO,"),
        NumeroDocumento() + QStringLiteral(" NUMERO_DOCUMENTO,"),
        QStringLiteral("       V.DATA_VENCIMENTO, TO_CHAR(V.VENCIMENTO, 'DDMMYY') DATA_VENCIMENTO_HSBC, V.VALOR,"),
        QStringLiteral("       ROUND(V.VALOR * T.DESCONTO / 100, 2) VALOR_DESCONTO, ROUND(T.VALOR * T.MULTA / 100, 2) VALOR_MULTA,"),
        QStringLiteral("       TO_CHAR(V.DATA_VENCIMENTO, 'DDD') || SUBSTR(TO_CHAR(V.DATA_VENCIMENTO, 'YYYY'), 4, 1) VENCIMENTO_JULIANO,"),
        QStringLiteral("       CLI.RAZAO_SOCIAL, CLI.RAZAO_SOCIAL NOME_CLIENTE, T.CODIGO_CLIENTE, CLI.TIPO_PESSOA TIPO_INSCRICAO,"),
        QStringLiteral("       TRANSLATE(CLI.CGC, './-', '') CNPJ_CLIENTE,"),
        QStringLiteral("       CONCAT(CLI.ENDERECO, ' ', CLI.NUMERO, ' - ', CLI.BAIRRO) ENDERECO_BAIRRO_CLIENTE,"),
        QStringLiteral("       CONCAT('CEP: ', CLI.CEP_COBRANCA, ' - ', CIDC.DESCRICAO) CEP_CIDADE_CLIENTE,"),
        QStringLiteral("       CASE WHEN TRIM(CLI.ENDERECO_COBRANCA) IS NOT NULL THEN CONCAT(CLI.ENDERECO_COBRANCA, ' ', CLI.NUMERO_COBRANCA)"),
        QStringLiteral("            ELSE CONCAT(CLI.ENDERECO, ' ', CLI.NUMERO) END ENDERECO,"),
        QStringLiteral("       CASE WHEN TRIM(CLI.ENDERECO_COBRANCA) IS NOT NULL THEN CLI.BAIRRO_COBRANCA ELSE CLI.BAIRRO END BAIRRO,"),
        QStringLiteral("       ORBEX.SO_NUMERO(CASE WHEN TRIM(CLI.ENDERECO_COBRANCA) IS NOT NULL THEN CLI.CEP_COBRANCA ELSE CLI.CEP END) CEP,"),
        QStringLiteral("       CID.UF, CID.DESCRICAO CIDADE,"),
        QStringLiteral("       CONCAT(T.CODIGO_CLIENTE, '/', NS.CODIGO_REPRESENTANTE) CODIGO_CLIENTE_REPRESENTANTE, NS.CODIGO_REPRESENTANTE,"),
        QStringLiteral("       NS.NOTA_SAIDA, NS.SEQUENCIAL_NOTA_SAIDA,"),
        QStringLiteral("       T.CODIGO_EMPRESA, EMP.CGC CNPJ, EMP.RAZAO_SOCIAL NOME_EMPRESA, EMP.EMAIL_FINANCEIRO,"),
        QStringLiteral("       CASE WHEN ECT.CEP IS NOT NULL THEN CONCAT(ECT.CEP, ' ', ECT.CIDADE, ' ', ECT.UF)"),
        QStringLiteral("            ELSE CONCAT(EMP.CEP, ' ', EMP.CIDADE, ' ', EMP.UF) END COMPLEMENTO_CEDENTE,"),
        QStringLiteral("       A.VALOR_MINIMO_BOLETO, A.TAXA_ADICIONAL, E.MULTA, E.ID_ESPECIE_COBRANCA, E.CODIGO_CARTEIRA CARTEIRA,"),
        QStringLiteral("       NVL(E.NAO_EMITE_BOLETO_FATURAMENTO, 0) NAO_EMITE_BOLETO_FATURAMENTO,"),
        QStringLiteral("       NVL(E.TIPO_IDENTIFICADOR_BOLETO, 4) TIPO_IDENTIFICADOR_BOLETO, NVL(E.COBRANCA_REGISTRADA, 1) COBRANCA_REGISTRADA,"),
        QStringLiteral("       E.PERCENTUAL_MORA_DIARIA / 100 MORA, ' ' INSTRUCAO, ' ' OBSERVACAO_ESPECIE, T.CODIGO_BANCO,"),
        QStringLiteral("       CASE WHEN T.SEQ_CONTA_CORRESPONDENTE IS NOT NULL THEN BTC.LOCAL_PAGAMENTO ELSE B.LOCAL_PAGAMENTO END LOCAL_PAGAMENTO,"),
        QStringLiteral("       CTR.CARTEIRA_IMPRESSAO, CTR.ESPECIE_BOLETO, CTR.DIAS_PROTESTO, NVL(CTR.TIPO_COBRANCA_CARTEIRA, 0) TIPO_COBRANCA_CARTEIRA,"),
        QStringLiteral("       A.NOME NOME_CEDENTE, A.IMPRIME_ENDERECO_CEDENTE, A.USO_BANCO_COBRANCA, A.IMPRIME_DIGITO_VERIFICADOR,"),
        QStringLiteral("       A.NOSSO_NUMERO_REGRA_PADRAO, A.ACEITE_COBRANCA, A.CODIGO_EMPRESA_BANCO, A.IDENTIFICACAO_EMPRESA_COBRANCA,"),
        QStringLiteral("       A.UTILIZA_COBREBEMX, A.LINHA_DIGITAVEL_RECIB_PAGADOR,"),
        QStringLiteral("       A.SEQUENCIAL_CONTA_CORRENTE SEQ_CONTA_CORRENTE_DEFAULT, A.NUMERO_CONTA CONTA_CORRENTE_DEFAULT,"),
        QStringLiteral("       A.DIGITO DIGITO_CONTA_CORRENTE_DEFAULT, A.ID_TIPO_CONTA TIPO_CONTA, NVL(A.CIP, '000') CIP,"),
        QStringLiteral("       CASE WHEN A.IMPRIME_ENDERECO_CEDENTE = 1"),
        QStringLiteral("            THEN CONCAT(A.ENDERECO, ',', A.NUMERO, ' - ', A.BAIRRO, ' - ', A.CIDADE, ' - ', A.UF, ' - CEP: ', A.CEP)"),
        QStringLiteral("            WHEN ECT.ENDERECO IS NOT NULL THEN CONCAT(ECT.ENDERECO, ', ', ECT.NUMERO, ' ', ECT.BAIRRO)"),
        QStringLiteral("            ELSE CONCAT(EMP.ENDERECO, ', ', EMP.NUMERO, ' ', EMP.BAIRRO) END ENDERECO_CEDENTE,"),
        QStringLiteral("       CASE WHEN B.TIPO_NUMERACAO_BOLETO = 'B' THEN B.CODIGO_EMPRESA_BANCO ELSE A.CODIGO_CEDENTE END CODIGO_CEDENTE,"),
        QStringLiteral("       CASE WHEN B.TIPO_NUMERACAO_BOLETO = 'B' THEN B.DIGITO_EMPRESA_BANCO ELSE A.DIGITO_CEDENTE END DIGITO_CEDENTE,"),
        QStringLiteral("       ORBEX_FIN.PKG_REMESSA__FORMATA_CODIGO_CEDENTE(T.CODIGO_BANCO,"),
        QStringLiteral("           CASE WHEN B.TIPO_NUMERACAO_BOLETO = 'B' THEN CONCAT(B.CODIGO_EMPRESA_BANCO, B.DIGITO_EMPRESA_BANCO)"),
        QStringLiteral("                ELSE CONCAT(A.CODIGO_CEDENTE, A.DIGITO_CEDENTE) END) CODIGO_CEDENTE_FORMATADO,"),
        QStringLiteral("       CASE WHEN CTC.SEQUENCIAL_CONTA_CORRENTE IS NOT NULL THEN CTC.IMPRIME_SACADOR_AVALISTA"
                       " ELSE A.IMPRIME_SACADOR_AVALISTA END IMPRIME_SACADOR_AVALISTA,"),
        QStringLiteral("       CASE WHEN CTC.SEQUENCIAL_CONTA_CORRENTE IS NOT NULL THEN CTC.SACADOR_AVALISTA ELSE A.SACADOR_AVALISTA END SACADOR_AVALISTA,"),
        QStringLiteral("       NVL(CASE WHEN CTC.SEQUENCIAL_CONTA_CORRENTE IS NOT NULL THEN CTC.BOLETO_RESPONSABILIDADE"
                       " ELSE A.BOLETO_RESPONSABILIDADE END, 'B') BOLETO_RESPONSABILIDADE,"),
        QStringLiteral("       NVL(CC.TIPO_IMPRESSAO_PLUGBOLETO, 0) TIPO_IMPRESSAO_PLUGBOLETO, CT.CODIGO_CONVENIO_PAGAMENTO,"),
        QStringLiteral("       CAST(NULL AS VARCHAR) COMPLEMENTO, 'Brasil' \"SacadoEnderecoPais\","),
        QStringLiteral("       CASE WHEN T.CODIGO_BANCO = 756 THEN '001' ELSE ORBEX_FIN.PARCELA(T.SEQUENCIAL_TITULO_RECEBER) END PARCELA,"),
        QStringLiteral("       NVL((SELECT SUM(CASE WHEN IC.TIPO_MODIFICACAO = 'S' THEN -1 ELSE 1 END *"),
        QStringLiteral("                       CASE WHEN REPLACE(IT.COMPLEMENTO, ' ', '') ~ '^[0-9]+([.,][0-9]+)?$'"),
        QStringLiteral("                            THEN CAST(REPLACE(REPLACE(IT.COMPLEMENTO, ' ', ''), ',', '.') AS NUMERIC) ELSE 0 END)"),
        QStringLiteral("              FROM ORBEX_FIN.INSTRUCAO_TITULO IT"),
        QStringLiteral("              JOIN ORBEX_FIN.INSTRUCAO_COBRANCA IC ON IC.CODIGO_INSTRUCAO_COBRANCA = IT.CODIGO_INSTRUCAO_COBRANCA"),
        QStringLiteral("             WHERE IT.SEQUENCIAL_TITULO_RECEBER = T.SEQUENCIAL_TITULO_RECEBER"),
        QStringLiteral("               AND IC.CAMPO_MODIFICACAO = 'A' AND IC.TIPO_COMPLEMENTO = 'N'"),
        QStringLiteral("               AND NOT EXISTS (SELECT 1 FROM ORBEX_FIN.INSTRUCAO_BANCO IB WHERE IB.CODIGO_INSTRUCAO_COBRANCA ="
                       " IT.CODIGO_INSTRUCAO_COBRANCA AND IB.CODIGO_BANCO = T.CODIGO_BANCO AND IB.NAO_ENVIAR = 1)), 0) DESCONTO_ABATIMENTO"),
        QStringLiteral("  FROM ORBEX_FIN.TITULO_RECEBER T"),
        QStringLiteral("  LEFT JOIN ORBEX_FIN.ESPECIE_COBRANCA E ON E.ID_ESPECIE_COBRANCA = T.ID_ESPECIE_COBRANCA"),
        QStringLiteral("  LEFT JOIN ORBEX_FIN.BANCO B ON B.CODIGO_BANCO = T.CODIGO_BANCO"),
        QStringLiteral("  LEFT JOIN ORBEX_FIN.CONTA_CORRENTE CC ON CC.SEQUENCIAL_CONTA_CORRENTE = B.SEQUENCIAL_CONTA_CORRENTE"),
        QStringLiteral("  LEFT JOIN ORBEX_FIN.CONTA_CORRENTE CT ON CT.SEQUENCIAL_CONTA_CORRENTE = T.SEQUENCIAL_CONTA_CORRENTE"),
        QStringLiteral("  LEFT JOIN ORBEX_FIN.CONTA_CORRENTE A"),
        QStringLiteral("         ON A.SEQUENCIAL_CONTA_CORRENTE = NVL(T.SEQUENCIAL_CONTA_CORRENTE, B.SEQUENCIAL_CONTA_CORRENTE)"),
        QStringLiteral("  LEFT JOIN ORBEX_FIN.CONTA_CORRENTE CTC ON CTC.SEQUENCIAL_CONTA_CORRENTE = T.SEQ_CONTA_CORRESPONDENTE"),
        QStringLiteral("  LEFT JOIN ORBEX_FIN.AGENCIA AGC ON AGC.SEQUENCIAL_AGENCIA = CTC.SEQUENCIAL_AGENCIA"),
        QStringLiteral("  LEFT JOIN ORBEX_FIN.BANCO BTC ON BTC.CODIGO_BANCO = AGC.CODIGO_BANCO"),
        QStringLiteral("  LEFT JOIN ORBEX_FIN.CARTEIRA CTR ON CTR.CODIGO_CARTEIRA = E.CODIGO_CARTEIRA"),
        QStringLiteral("  LEFT JOIN ORBEX_FIN.CLIENTE CLI ON CLI.CODIGO_CLIENTE = T.CODIGO_CLIENTE"),
        QStringLiteral("  LEFT JOIN ORBEX_FIN.CEP CP"),
        QStringLiteral("         ON CP.CEP = CASE WHEN TRIM(CLI.ENDERECO_COBRANCA) IS NOT NULL THEN CLI.CEP_COBRANCA ELSE CLI.CEP END"),
        QStringLiteral("  LEFT JOIN ORBEX_FIN.CIDADE CID ON CID.CODIGO_CIDADE = CP.CODIGO_CIDADE"),
        QStringLiteral("  LEFT JOIN ORBEX_FIN.CEP CPC ON CPC.CEP = CLI.CEP_COBRANCA"),
        QStringLiteral("  LEFT JOIN ORBEX_FIN.CIDADE CIDC ON CIDC.CODIGO_CIDADE = CPC.CODIGO_CIDADE"),
        QStringLiteral("  LEFT JOIN ORBEX_FIS.EMPRESA EMP ON EMP.CODIGO_EMPRESA = T.CODIGO_EMPRESA"),
        QStringLiteral("  LEFT JOIN ORBEX_FIS.EMPRESA ECT ON ECT.CODIGO_EMPRESA = CT.CODIGO_EMPRESA"),
        QStringLiteral("  LEFT JOIN LATERAL (SELECT P.NUMERO_PEDIDO, P.CODIGO_REPRESENTANTE, N.NOTA_SAIDA, N.SEQUENCIAL_NOTA_SAIDA"),
        QStringLiteral("                       FROM ORBEX_FIN.RELACIONAMENTO_TITULO_RECEBER RT"),
        QStringLiteral("                       LEFT JOIN ORBEX_VEN.PEDIDO P ON P.SEQUENCIAL_PEDIDO = RT.SEQUENCIAL_PEDIDO"),
        QStringLiteral("                       LEFT JOIN ORBEX_MAT.NOTA_SAIDA N ON N.SEQUENCIAL_NOTA_SAIDA = RT.SEQUENCIAL_NOTA_SAIDA"),
        QStringLiteral("                      WHERE RT.SEQUENCIAL_TITULO_RECEBER = T.SEQUENCIAL_TITULO_RECEBER"),
        QStringLiteral("                      ORDER BY RT.ID_RELACIONAMENTO_TITULO_RECEB LIMIT 1) NS ON TRUE"),
        QStringLiteral("  CROSS JOIN LATERAL (SELECT CASE WHEN E.IMPRESSAO_VENCIMENTO_FAT = 'O' THEN T.DATA_VENCIMENTO_ORIGINAL"),
        QStringLiteral("                                  ELSE T.DATA_VENCIMENTO END VENCIMENTO) VO"),
        QStringLiteral("  CROSS JOIN LATERAL (SELECT CASE WHEN :OPCAO_VALOR = 2 THEN CAST(:DATA_BASE AS TIMESTAMP(0)) ELSE VO.VENCIMENTO END"
                       " DATA_VENCIMENTO, VO.VENCIMENTO,"),
        QStringLiteral("                             NVL(CASE WHEN :OPCAO_VALOR = 0 THEN T.VALOR"),
        QStringLiteral("                                      WHEN :OPCAO_VALOR = 1 AND NVL(T.CODIGO_INDICE, 1) <> 1"),
        QStringLiteral("                                      THEN ORBEX_FIN.PKG_TITULO_RECEBER__VALOR_ABERTO(T.SEQUENCIAL_TITULO_RECEBER,"
                       " CAST(:DATA_BASE AS TIMESTAMP(0)))"),
        QStringLiteral("                                      WHEN :OPCAO_VALOR = 1"),
        QStringLiteral("                                      THEN ORBEX_FIN.PKG_TITULO_RECEBER__VALOR_ABERTO(T.SEQUENCIAL_TITULO_RECEBER,"
                       " LOCALTIMESTAMP(0))"),
        QStringLiteral("                                      ELSE ORBEX_FIN.PKG_TITULO_RECEBER__VALOR_ATUALIZADO(T.SEQUENCIAL_TITULO_RECEBER,"
                       " CAST(:DATA_BASE AS TIMESTAMP(0))) END, 0) VALOR) V"),
    };
}

}  // namespace

// Text for one open title. Whoever runs it has to set :TITULO_RECEBER and also :OPCAO_VALOR and
// :DATA_BASE, which come from the shared body. A settled title, one with DATA_BAIXA filled, gives
// no row.
QStringList TextoParametrosPlugBoleto(bool somenteCobranca)
{
    QStringList sql = CorpoTitulosPlugBoleto();
    sql << QStringLiteral(" WHERE T.DATA_BAIXA IS NULL AND T.SEQUENCIAL_TITULO_RECEBER = :TITULO_RECEBER");
    // The kind of collection is reached by a left join, so this condition also drops titles that
    // have none.
    if (somenteCobranca)
        sql << QStringLiteral("   AND E.TIPO = 'CO'");
    return sql;
}

// Wraps the shared body in a subquery, so the criteria added at the end see its result columns
// under the alias T, computed ones such as VALOR included. The always true condition gives those
// criteria a WHERE to continue.
QStringList TextoParametrosPlugBoletoClausula()
{
    QStringList sql = {QStringLiteral("SELECT T.* FROM (")};
    sql << CorpoTitulosPlugBoleto();
    sql << QStringLiteral(" WHERE T.DATA_BAIXA IS NULL AND E.TIPO = 'CO') T")
        << QStringLiteral(" WHERE 1 = 1") << CriteriosTitulosClausula();
    return sql;
}

void GeraNossoNumeroTituloReceber(double sequencialTitulo)
{
    db::Transaction transacao(db::Data_Base());
    // Declared after the transaction so that it is destroyed before it, also when the procedure
    // throws.
    std::optional<db::Savepoint> ponto;
    // When the transaction belongs to an outer caller, a savepoint marks off the procedure's work
    // inside it. When it is owned here, the transaction alone is enough.
    if (!transacao.Owner())
        ponto.emplace(db::Data_Base());
    db::StoredProc proc(db::Data_Base(), QStringLiteral("orbex_fin.pkg_titulo_receber__geranossonumero"));
    // Ids are carried as double in this code and the procedure takes an integer; the cast is exact
    // for whole numbers up to 2 to the power of 53.
    proc.AddParam(QStringLiteral("p_sequencial_titulo_receber")).SetAsInteger(static_cast<qint64>(sequencialTitulo));
    proc.ExecProc();
    // The savepoint is released only after the procedure has succeeded, and before the commit,
    // since it lives inside the transaction.
    if (ponto)
        ponto->Release();
    transacao.Commit();
}

QStringList TextoObservacaoBancoPlugBoleto()
{
    // The account's text is used only when its flag is 1; otherwise the bank's applies. The
    // account is matched in the join and not in the WHERE, so a null or unknown account still
    // returns the bank's row. The alias OBSERVACAO_BOLETO is the name MontarJsonBoleto reads.
    return {
        QStringLiteral("SELECT CASE WHEN C.UTILIZA_OBSERVACAO_BOLETO = 1 THEN C.OBSERVACAO_BOLETO ELSE B.OBSERVACAO_BOLETO END OBSERVACAO_BOLETO"),
        QStringLiteral("  FROM ORBEX_FIN.BANCO B"),
        QStringLiteral("  LEFT JOIN ORBEX_FIN.CONTA_CORRENTE C ON C.SEQUENCIAL_CONTA_CORRENTE = :SEQUENCIAL_CONTA_CORRENTE"),
        QStringLiteral(" WHERE B.CODIGO_BANCO = :BANCO"),
    };
}

bool RemessaPlugBoleto(const QString& tipoRemessa)
{
    // The comparison is exact: lower case, added blanks or an empty type all give false.
    return tipoRemessa == QLatin1String("PM") || tipoRemessa == QLatin1String("PA");
}
