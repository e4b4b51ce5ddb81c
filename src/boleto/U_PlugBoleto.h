#pragma once

// The client of the boleto registration web service (PlugBoleto): registers receivable
// titles as boletos, fetches the printed boleto of a registered title and stores it with
// the title, and asks for the merged PDF of a batch of boletos, which it opens or
// prints. It keeps no state: each operation works through the datasets its caller hands
// it, writes what it learned into the database and frees everything before it returns.
// The shape of the bodies comes from the field map (UDeDadosParaJSON.h).
//
// The service's addresses, the API token and the company CNPJ are installation
// settings (environment, else [plugboleto] of the configuration file, see README); the
// token is never logged or shown. Every request has finite time-outs, and the merged
// print is fetched by polling its download within a bounded wait.

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <chrono>
#include <functional>
#include <string>

#include "platform/net/Json.h"

namespace db {
class DataSet;
}
namespace ui {
class TRichEdit;
}

// One downloaded boleto on its way into ORBEX_FIN.TITULO_RECEBER_BOLETO.
struct TDadosBoleto {
    double sequencialTitulo = 0;
    double valorBoleto = 0;
    QString nomeArquivo;
    QString origem;        // travels as an argument instead
    QString justificativa; // travels as an argument instead
    QByteArray arquivoBoleto;
};

// Registers one boleto per row of `Titulos` (the boleto-data query of the print
// dialog); `ObsBanco` is reopened per row for the bank's or account's observation text.
// With `Log` the outcome of each boleto is written there; without it the refusals are
// shown.
void IncluirBoletosPlugBoleto(db::DataSet& Titulos, db::DataSet& ObsBanco, ui::TRichEdit* Log = nullptr);
// Per registered title of `Titulos`: requests its printed boleto, downloads it and
// stores it (origin "FINANCEIRO" or "GESTAO_VENDAS"; caller "TITULOS_RECEBER" always
// stores, "E-DOC" only for a title without a stored boleto).
void BaixarPdfBoletoPlugBoleto(db::DataSet& Titulos, const QString& Origem, const QString& Chamador,
                               const QString& Justificativa);
// One print batch for every registered title of `Titulos`: the merged PDF is saved as
// "TALVENORPlugBoleto.pdf" in `Pasta` (the module's private folder when empty) and
// printed (mode "Print") or opened ("Open").
void ImprimirLotePlugBoleto(db::DataSet& Titulos, const QString& Modo, const QString& Pasta, ui::TRichEdit* Log = nullptr);

// The boleto-data statement of the web service (one row per open title of
// :TITULO_RECEBER, at :OPCAO_VALOR and :DATA_BASE); `somenteCobranca` adds that the
// title's charging species is of type "CO".
QStringList TextoParametrosPlugBoleto(bool somenteCobranca);
// The same statement for the titles of charging species "CO" in ORBEX.CLAUSULA_IN: the
// optional sections "CRITERIO-00" (the titles of key 10) and "CRITERIO-01" (the titles
// of the outgoing notes of key 9); it ends so that an ORDER BY on the row's columns
// (alias T) can follow.
QStringList TextoParametrosPlugBoletoClausula();
// The statement of the bank's or account's observation text (:BANCO,
// :SEQUENCIAL_CONTA_CORRENTE).
QStringList TextoObservacaoBancoPlugBoleto();
// The nosso número of one receivable title (ORBEX_FIN.PKG_TITULO_RECEBER.GERANOSSONUMERO)
// in a transaction of its own, a savepoint inside a caller's; a failure is rolled back
// and raised.
void GeraNossoNumeroTituloReceber(double sequencialTitulo);
// True for the remittance types registered at the web service.
bool RemessaPlugBoleto(const QString& tipoRemessa);

// The text routines of the client.
class TFMXUtils {
public:
    // Every \uXXXX escape (a surrogate pair as one character) becomes its character,
    // except those that would change the meaning of a JSON text (quote, backslash and
    // control characters), which stay escaped.
    static QString ReplaceHexToString(const QString& texto);
    // The text in plain ASCII: accented letters lose their accents.
    static QString RemoveAcento(const QString& texto);
    // The text with every double quote removed.
    static QString ReplaceCommaText(const QString& texto);
};

namespace plugboleto {

// The installation's settings of the service.
struct Configuracao {
    std::string urlServico;
    std::string urlDownload;
    std::string token;
    std::string cnpj;
    std::chrono::milliseconds tempoConexao{std::chrono::seconds(15)};
    std::chrono::milliseconds tempoTotal{std::chrono::seconds(60)};
    // The longest wait for a print batch's PDF, and the pause between two polls.
    std::chrono::milliseconds esperaPdf{std::chrono::seconds(30)};
    std::chrono::milliseconds intervaloPdf{std::chrono::milliseconds(500)};
};

// Reads and checks the settings. An empty return and `erro` filled (Portuguese, naming
// the setting) when one is missing or malformed; the token's value never appears.
bool LeConfiguracao(Configuracao& configuracao, QString& erro);

// The JSON object of the current row of `Titulos` by the field map, with the messages
// cut from the observation text of `ObsBanco` (reopened first).
net::Json MontarJsonBoleto(db::DataSet& Titulos, db::DataSet& ObsBanco);
// The print-batch body: "TipoImpressao" from the current row, "Boletos" the ids.
net::Json MontarJsonImpressaoLote(db::DataSet& Titulos, const QStringList& ids);
// The at most eight messages of an observation text (after its placeholders).
QStringList MensagensObservacao(const QString& observacao);

// Tests replace the pause between two polls of a download (default: sleeping).
void setPausa(std::function<void(std::chrono::milliseconds)> pausa);

}  // namespace plugboleto
