#pragma once

// A stand-in for the e-doc manager on a loopback address, shared by the demo's
// program (orbex_edoc_manager) and the tests, as the mail sink is. It serves on a
// thread of its own and answers as the console expects of the manager:
//   - the registration lookup (GET /ManagerAPIWeb/nfe/conscad, basic authentication)
//     from a registry of farmers;
//   - every other path under /ManagerAPIWeb/ only with the cookie line of the
//     configured group, user and password (else a manager exception);
//   - consults of the documents it keeps by access key (Filtro=chave=... or lote=...):
//     one line per document with the fields that Campos names, in that order, joined
//     by the configured delimiter, XML inside "<![CDATA[...]]>"; field names in any case;
//   - the communication check, the mode, GetConfig, the taxable-unit print flag, the
//     service status and the certificate's expiry of /modo and /status;
//   - the print requests: "ModoImpressao=Impressora" is recorded (key, printer as
//     decoded) and answered "OK"; any other answers the address of the note's PDF (a
//     small one-page PDF naming the key), served under /ManagerAPIWeb/arquivos/;
//   - the XML of a kept document (/xml?ChaveNota=), its bytes as stored;
//   - the e-mail requests (POST /email, whole-text style), answered
//     "OK,E-mail enviado para " + the address;
//   - NF-e batches (POST /nfe/envia, field "arquivo"): it reads "NumLote" and each
//     note's "ID_A03" (and its "nNF_B08" and "serie_B07") and keeps the note under
//     the batch, with the outcome the test scripted for its key (else authorised);
//     resolve and discard ("chaveNota") by key, with scripted outcomes too; CT-e batches
//     (POST /cte/envia) alike, by "idLote" and each CT-e's "id_3" ("CTe" + key), "nCT_12"
//     and "serie_11", an authorised one with a "cteProc" XML, and their resolve and discard;
//   - MDF-e batches (POST /mdfe/envia) by each manifest's "incluirenviMDFe", "id_3" ("MDFe" +
//     key), "nMDF_10" and "serie_9", answered one line per manifest: the batch, the key and
//     the text, or, for a manifest of emission form 2 ("tpEmis_15"), the key first, "999" and
//     "MDF-e registrada em Contingência" (left REGISTRADA); an authorised one with an
//     "mdfeProc" XML; the 14-field consults (closing date and protocol); the MDF-e events
//     (POST /mdfe/cancela "ChaveNota", "Justificativa", "DHEvento"; /mdfe/encerra, which
//     leaves the key ENCERRADA with a closing protocol; /mdfe/inccond, answered with a
//     protocol, "135" and the text);
//   - the NFC-e of the points of sale (/nfce/envia, resolve, descarta, cancela) as the
//     NF-e, their "ID_A03" "NFCE" + key; the print manager's requests (POST
//     /printmanager, "chave") recorded as prints of the family "printmanager"; a
//     consult filter "chave=... and situacao=WORD" also asks the situation;
//   - NF-e and CT-e cancellations (POST /nfe/cancela and /cte/cancela, "ChaveNota", "Justificativa", "CNPJ",
//     "Grupo"): a kept authorised key is answered with the event's protocol, code and
//     text joined by the delimiter and, unless the test scripted otherwise, left
//     CANCELADA with that protocol, the time and its cancellation XML;
//   - voidings (POST /nfe/inutiliza and /nfse/inutiliza, "Grupo", "CNPJ", "Ano",
//     "Serie", "NFIni", "NFFin", "Justificativa"; /cte/inutiliza, one field "arquivo"
//     of the lines "Ano", "cnpj", "Serie", "CTIni", "CTFin", "Justificativa"): a
//     protocol, "|102|" and the text, or the reply scripted for the path;
//   - NFS-e (under /nfse/): batches of RPS ("INCLUIRRPS" .. "SALVARRPS", known by
//     "idIntegracao" and their number and series) kept by a handle of the manager's,
//     one reply line per RPS: the handle, the integration id and the situation word,
//     or, for an RPS number and series it already holds, the line "EspdManNFSeJaExiste"
//     naming "rps(N)" and "série(S)"; consults by integration id, by handle and by
//     CNPJ with RPS number and series (the handle lookup too), "NENHUM registro
//     encontrado" for an unknown one; resolve ("Handle"), discard ("handle"),
//     cancellation ("IDIntegracao"), e-mail ("EmailTomador"), print by RPS and the XML
//     export, whose address serves the NFS-e's XML;
//   - scripted replies per path, and the failure modes "HTTP 500", "too slow" and
//     "refused" (it stops listening).
// Each request is recorded with its method, raw target, headers, raw body and its form
// fields (a body without "=" is one whole-text value, split into its lines).

#include <QHash>
#include <QString>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <utility>
#include <vector>

namespace httplib {
class Server;
struct Request;
struct Response;
}

namespace edocfake {

// One farmer of the registration lookup.
struct Cadastro {
    QString uf, ie, cSit, nome, fantasia, logradouro, numero, bairro, cMun, xMun, cep;
};

// The registry file of the demo: one registration a line, fields separated by tabs:
// CNPJ, UF, IE, cSit, name, trade name, street, number, district, IBGE city code,
// city, postal code. Several lines of one CNPJ are its several registrations, in
// the file's order. Throws std::runtime_error when the file cannot be read.
QHash<QString, QList<Cadastro>> LeCadastros(const QString& arquivo);

// A document the manager keeps, by access key.
struct Documento {
    QString chave;
    QString situacao = QStringLiteral("AUTORIZADA");  // the manager's word
    QString cstat = QStringLiteral("100");
    QString motivo = QStringLiteral("Autorizado o uso da NF-e");
    QString protocolo;
    QString dtAutorizacao;
    QString dtCancelamento;
    QString protocoloCancelamento;
    QString numero;
    QString serie;
    QString lote;
    QString envEmail = QStringLiteral("N");
    QString email;
    QString xml;
    QString xmlCancelamento;
    // An MDF-e's closing: its date ("dd/mm/yyyy hh:mm:ss") and protocol.
    QString dtEncerramento;
    QString protocoloEncerramento;
    // false: the batch consult leaves this document out (the manager still works on it).
    bool naConsultaDoLote = true;
};

// An NFS-e the manager keeps, by its handle.
struct NFSe {
    QString handle;
    QString idIntegracao;
    QString rps;
    QString serie;
    QString situacao = QStringLiteral("AUTORIZADA");  // the manager's word
    QString motivo = QStringLiteral("RPS convertido em NFS-e");
    QString protocolo;
    QString dtAutorizacao;
    QString dtCancelamento;
    QString protocoloCancelamento;
    QString xml;
};

struct Pedido {
    std::string metodo;
    std::string alvo;    // path and query as sent
    std::string caminho; // without the query
    std::vector<std::pair<std::string, std::string>> cabecalhos;
    std::string corpo;
    // The form fields, decoded; textoInteiro when the body was one whole-text value.
    std::vector<std::pair<QString, QString>> campos;
    bool textoInteiro = false;

    // First header of that name, case-insensitively; empty when absent.
    std::string cabecalho(const std::string& nome) const;
    QString campo(const QString& nome) const;
};

struct Resposta {
    int status = 200;
    std::string corpo;
    std::string contentType = "text/html; charset=utf-8";
    std::chrono::milliseconds atraso{0};
};

class FakeEdocManager {
public:
    struct Opcoes {
        std::string host = "127.0.0.1";
        int porta = 0;  // 0: a free port
        QString delimitador = QStringLiteral("|");
        // The cookie's group (empty: any), user and password that open the console's paths.
        QString grupo;
        QString usuario;
        QString senha;
        // The basic authentication of the registration lookup.
        QString usuarioCadastro;
        QString senhaCadastro;
        QHash<QString, QList<Cadastro>> cadastros;
        // Told of each request as it arrives, on the server's thread.
        std::function<void(const Pedido&)> aoReceber;
    };

    // Listens at once; throws std::runtime_error when it cannot.
    explicit FakeEdocManager(Opcoes opcoes);
    ~FakeEdocManager();
    FakeEdocManager(const FakeEdocManager&) = delete;
    FakeEdocManager& operator=(const FakeEdocManager&) = delete;

    int porta() const { return porta_; }
    std::string endereco() const;
    // Blocks until the server stops (the demo's program).
    void aguarda();

    void guardaDocumento(const Documento& documento);
    bool documento(const QString& chave, Documento& documento) const;

    // The mode word (as the manager writes it: "Normal", "FSDA", "SVCAN", "SVCRS",
    // "EPEC"), the texts of /modo?GetConfig=1 and of the certificate's expiry
    // ("dd/mm/yyyy hh:mm:ss"; empty: the manager knows none). The status text is made
    // of the environment, the current mode and the two services' lines unless
    // defineStatus fixes it.
    void defineModo(const QString& modo);
    QString modo() const;
    void defineConfiguracao(const QString& texto);
    void defineStatus(const QString& texto);
    void defineVencimentoCertificado(const QString& texto);

    // What the next NF-e batches that carry this key leave of it, in order, one per
    // send (the key, batch, number and series are the batch's); a key without a script
    // is authorised at once with a protocol and its XML.
    void roteiroEnvio(const QString& chave, Documento resultado);
    // What a resolve of this key leaves (one per resolve); without a script a resolve
    // of a known key leaves it as it is, and of an unknown one answers the manager's
    // "handle not found" exception.
    void roteiroResolucao(const QString& chave, Documento resultado);
    // What a cancellation of this key leaves (one per cancellation): the document's
    // situation, cstat and motivo after the request (the reply carries that cstat and
    // motivo). Without a script a kept key is cancelled.
    void roteiroCancelamento(const QString& chave, Documento resultado);
    // The keys discarded (POST /nfe/descarta), in order; a discarded key is forgotten.
    QStringList descartadas() const;

    // Replies used once each, in order, for requests to `caminho` (without the query).
    void enfileiraResposta(const std::string& caminho, Resposta resposta);
    // Every request answered with HTTP 500, or after `atraso`.
    void falhaComErro500(bool ligado);
    void respondeDevagar(std::chrono::milliseconds atraso);
    // Stops listening: later connections are refused.
    void recusa();

    std::vector<Pedido> pedidos() const;

    // NFS-e: what a batch leaves of the RPS of that number (one per send; without a
    // script it is authorised with a protocol and its XML), what a resolve of that
    // integration id leaves, what its cancellation leaves (without a script it is
    // cancelled). The discarded ones are told by integration id.
    void guardaNFSe(const NFSe& nfse);
    bool nfse(const QString& idIntegracao, NFSe& nfse) const;
    void roteiroEnvioNFSe(const QString& rps, NFSe resultado);
    void roteiroResolucaoNFSe(const QString& idIntegracao, NFSe resultado);
    void roteiroCancelamentoNFSe(const QString& idIntegracao, NFSe resultado);
    QStringList nfseDescartadas() const;

    // One print sent to a printer of the manager.
    struct Impressao {
        QString familia;  // "nfe", "nfse", ...
        QString chave;
        QString impressora;  // empty: the manager's default printer
    };
    std::vector<Impressao> impressoes() const;

private:
    void atende(const httplib::Request& request, httplib::Response& response);
    Resposta responde(const Pedido& pedido, const std::multimap<QString, QString>& consulta,
                      const httplib::Request& request);
    QString linhasConsulta(const std::multimap<QString, QString>& parametros) const;
    QString textoStatus() const;
    Resposta recebeLote(const Pedido& pedido);
    Resposta cancela(const Pedido& pedido);
    Resposta respondeNFSe(const Pedido& pedido, const QString& operacao, const std::multimap<QString, QString>& consulta);
    QString linhasConsultaNFSe(const std::multimap<QString, QString>& parametros) const;
    Documento proximoRoteiro(std::map<QString, std::deque<Documento>>& roteiros, const QString& chave);
    bool cookieValido(const std::string& cookie) const;
    void espera(std::chrono::milliseconds atraso);
    void para();

    Opcoes opcoes_;
    int porta_ = 0;
    std::unique_ptr<httplib::Server> server_;
    std::thread thread_;
    std::atomic<bool> terminou_{false};

    mutable std::mutex mutex_;
    std::condition_variable parando_;
    bool parado_ = false;
    std::vector<Pedido> pedidos_;
    std::map<QString, Documento> documentos_;
    std::map<std::string, std::deque<Resposta>> filas_;
    QString modo_ = QStringLiteral("Normal");
    QString configuracao_;
    QString status_;
    std::map<QString, std::deque<Documento>> roteirosEnvio_;
    std::map<QString, std::deque<Documento>> roteirosResolucao_;
    std::map<QString, std::deque<Documento>> roteirosCancelamento_;
    QStringList descartadas_;
    std::map<QString, NFSe> nfses_;
    std::map<QString, std::deque<NFSe>> roteirosEnvioNFSe_;
    std::map<QString, std::deque<NFSe>> roteirosResolucaoNFSe_;
    std::map<QString, std::deque<NFSe>> roteirosCancelamentoNFSe_;
    QStringList nfseDescartadas_;
    int handles_ = 7000;
    std::vector<Impressao> impressoes_;
    int protocolos_ = 0;
    QString vencimento_;
    bool erro500_ = false;
    std::chrono::milliseconds atraso_{0};
};

}  // namespace edocfake
