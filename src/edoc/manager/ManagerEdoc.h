#pragma once

// The console's road to the e-doc manager: the base address and the one cookie line
// of a company's settings, GET and the two styles of form POST, the manager's
// exception replies, the parser of a consult reply line and the description of a
// situation code. The texts (encoding, parsing) are pure functions; ClienteManager
// sends over net::send.

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <chrono>
#include <functional>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "src/edoc/nfe/XmlProcessado.h"

namespace edoc {

// One reply line of the manager, as lerRetornoManager fills it.
struct TRetornoManager {
    double id_documento = 0;
    QString protocolo;
    QString chaveAcesso;
    QString digitoChaveAcesso;
    QString formaEmissao;
    QString modeloDocumento;
    QString codigoRetorno;
    QString descricaoRetorno;
    QString situacao;
    QString descricaoSituacao;
    QString eMailEnviado;
    QString destinatariosEmail;
    QString descricaoFormaEmissao;
    QString dataCancelamento;
    QString dataAutorizacao;
    QString numero_documento;
    QString serie_documento;
    QString protocoloCancelamento;
    QString xmlDestinatario;
    QString dataEncerramento;
    QString protocoloEncerramento;
    QString retorno_completo;
    bool EPEC = false;
};

// A failure the manager reported or that reaching it gave; its text is what the
// console writes in its log or shows.
class EManagerEdoc : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// Percent-encoding of a form value: letters, digits and ! $ ' ( ) * - . @ _ stay, a
// blank becomes "+", every other character "%XX" of each of its UTF-8 bytes.
QString UrlEncodeText(const QString& texto);

// A reply holding "EXCEPTION" in any case raises the manager's class name, a blank and
// its message (the reply is "EXCEPTION" + delimiter + class + delimiter + message).
void validaException(const QString& retorno, const QString& delimitador);
bool validaExceptionSemRetornarExcecao(const QString& retorno);

// The fields of a reply line: the text up to the next delimiter, dropped with it
// (without a delimiter the token is empty and the line stays); for the last fields,
// without a delimiter the rest of the line.
QString proximoToken(QString& linha, const QString& delimitador);
QString tokenOuResto(QString& linha, const QString& delimitador);


// Splits one consult reply line into `retorno` and maps the manager's situation word to
// the console's code; `descricaoSituacao` names a code (the database's description).
// A failure raises "Atenção! O Manager eDoc encontrou problemas com este documento!
// Verifique! " with the cause on the next line; `retorno` keeps what was read by then.
void lerRetornoManager(const QString& linha, TRetornoManager& retorno, double id_documento,
                       const QString& delimitador, ContextoRetorno contexto,
                       const std::function<QString(const QString&)>& descricaoSituacao);

// The access key of a batch consult's line: its second field.
QString chaveDaLinha(const QString& linha, const QString& delimitador);
// A line of the MDF-e batch consult (which asks no status code) in the field order of
// the consult by key: an empty code after the key.
QString linhaLoteMDFe(const QString& linha, const QString& delimitador);
// The non-blank lines of a reply, in order.
QStringList linhasDoRetorno(const QString& retorno);

// The first 100 characters of the database's description of an NF-e situation code.
QString buscarDescricaoSituacao(const QString& situacao);

// "Cookie: ManagerAPIWeb=cnpj=...&grupo=...&usuario=...&senha=...;" with the values as
// stored. Carries the manager's password: never logged or shown.
QString LinhaCookie(const QString& cnpj, const QString& grupo, const QString& usuario, const QString& senha);

// The settings a company's manager cannot be reached without, in the order they are
// checked, with the message of each missing one.
struct CampoObrigatorioManager {
    const char* campo;
    const char* mensagem;
};
extern const CampoObrigatorioManager kCamposObrigatoriosManager[6];

// The base address of a company's manager: "http://host:port", or the host as written
// when it is an https address (then verified as every HTTPS peer is).
QString EnderecoManager(const QString& host, const QString& porta);

// A reply's text: by the charset its Content-Type names, else UTF-8 when the bytes
// are valid UTF-8, else Windows-1252.
QString DecodificaResposta(const QByteArray& corpo, const std::string& contentType);

// The manager's HTTP client of one console (IdHTTP1): the base address, the cookie
// line and the headers of every request, finite time-outs.
class ClienteManager {
public:
    ClienteManager();

    QString ServerURL;
    // Replaces the custom headers by the cookie line (LinhaCookie).
    void DefineCookie(const QString& linha);
    // Forgets address and cookie: later requests fail instead of reaching a manager.
    void Limpa();
    bool Configurado() const { return !ServerURL.isEmpty() && !cookie_.isEmpty(); }

    // A path ("/ManagerAPIWeb/...") goes to ServerURL; an absolute address as it is.
    QString Get(const QString& caminho);
    // The reply's bytes as the manager sent them (a signed XML is kept byte for byte).
    QByteArray GetBytes(const QString& caminho);
    // Field style: each value encoded by UrlEncodeText, lines joined by "&".
    QString PostCampos(const QString& caminho, const std::vector<std::pair<QString, QString>>& campos);
    // Whole-text style: the lines joined by CR LF, the whole text encoded once.
    QString PostTexto(const QString& caminho, const std::vector<std::pair<QString, QString>>& campos);
    // A text of its own lines (the SAT's TX2), encoded once as the form's content.
    QString PostConteudo(const QString& caminho, const QString& texto);

    // The time-outs (ORBEX_EDOC_TEMPO_CONEXAO / ORBEX_EDOC_TEMPO_TOTAL or [edoc]
    // tempo_conexao / tempo_total of the installation's file; 15 s and 60 s).
    std::chrono::milliseconds ConnectTimeout;
    std::chrono::milliseconds TotalTimeout;
    QString CaFile;

    // The last request as a log may keep it: method and address, the cookie masked.
    QString UltimaRequisicao() const { return ultima_; }

private:
    QString envia(const std::string& metodo, const QString& caminho, const std::string& corpo);
    QByteArray enviaBytes(const std::string& metodo, const QString& caminho, const std::string& corpo,
                          std::string& contentType);
    QString cookie_;
    bool formulario_ = false;
    QString ultima_;
};

// Downloads an address the manager handed out (only http or https) into the session's
// private folder under the safe base name `nome`, and returns the file's path. The
// request carries no cookie: the address may lead anywhere.
QString BaixarArquivoManager(const QString& endereco, const QString& nome, const ClienteManager& cliente);

}  // namespace edoc
