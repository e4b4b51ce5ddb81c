#pragma once

// The records and enumerations of the console's point-of-sale routines (NFC-e, NF-e of
// a coupon and CF-e SAT), for a point-of-sale caller outside the module, and the pure
// texts of their service status and emission modes.

#include <QString>
#include <QStringList>

#include <cstdint>

namespace edoc {
struct StatusServico;
}

// Where the point-of-sale statements run: tcDBE on the point-of-sale connection
// (pdv/U_Global_Library.h), reading the settings of ORBEX_PDV.PARAMETROS; tcBDE on the
// module's shared session, reading the console's own NF-e settings.
enum class TTipoConexao { tcBDE, tcDBE };

// Where a send was started; decides whether log lines reach the coupon row.
enum class TOrigemEnvio_Log { oePDV, oeGerenciadoreDOC, oeThreadEnvio };

// The document a coupon is issued as.
enum class TTipoEnvioNFCe { teNFCE, TeNFE, TeCFE };

// One coupon's document: the coupon (ID_CUPOM), its TX2 lines (the caller's from the
// builder on), its key and situation, and the kind it is issued as.
struct TNFCe {
    double id_NFCe = 0;
    QStringList NFCe;
    QString chave_acesso;
    QString situacao;
    QString descricao_situacao;
    TTipoEnvioNFCe TipoEnvio = TTipoEnvioNFCe::teNFCE;
};

// The manager's service status as the point-of-sale routines read it. Modo: 0 normal,
// 1 FS-DA, 2 DPEC, 3 SCAN; of the NF-e parameters also 4 SVC-AN or EPEC, 5 SVC-RS.
struct TStatusNFCe {
    QString Ambiente;
    QString SitScan;
    QString SitSefaz;
    int Modo = 0;
};

namespace edoc::pdv {

// The status of the NFC-e service: the environment, the mode (the text before
// "SCAN=") and the two services' texts, each after its three-digit code and bar.
TStatusNFCe lerStatusNFCe(const QString& retorno);
// The status of the NF-e service for the points of sale: the mode words SVCAN, EPEC
// and SVCRS too, each service's text after a thirteen-character prefix.
TStatusNFCe lerStatusNFeParametros(const QString& retorno);

// The manager's NFC-e mode for a point-of-sale emission code: "1" "1", "5" "FSDA",
// "9" "10"; any other code none.
QString modoManagerNFCe(const QString& codigo);
// The manager's NF-e mode for a mode of the NF-e parameters: "FS-DA" "FSDA", any other
// text as it is.
QString modoManagerNFeParametros(const QString& modo);

// The document-kind text of the coupon queries: "NFCE" for an NFC-e, else "NFE".
QString textoTipoEnvio(TTipoEnvioNFCe tipo);

// The card brand code of a card operator's description (upper-cased first): the first
// pattern of the brand table the description contains ("%" any text), 99 without one.
QString bandeiraCartao(const QString& descricao);
// The same table as an SQL expression over `expressao` (a text column), for the
// payment rows of the coupon queries.
QString sqlBandeiraCartao(const QString& expressao);

// Whether an NFC-e batch tells the manager to ignore its mode: the coupon's stored key
// was issued in offline contingency (its 35th character "9") and the emission code
// chosen now differs from it.
bool ignorarModoNFCe(TTipoEnvioNFCe tipo, const QString& chaveArmazenada, std::int16_t codigoEmissao);

// The batch of one coupon: "Formato=tx2", "NumLote=" and the number, the document's
// lines, and "ignorarmodo=true" when ignorarModoNFCe says so.
QStringList loteCupom(double numeroLote, const QStringList& documento, bool ignorarModo);

// The e-mail lines of a coupon's document: none for an address blank after trimming;
// else the address as stored, the subject and text of an NF-e or an NFC-e, the PDF.
QStringList linhasEmailCupom(const QString& email, TTipoEnvioNFCe tipo);

// The authority's XML out of a manager's answer: a leading CDATA opening taken off
// (the first nine characters), then the first line-delimiter closing and the first
// CDATA closing.
QString limparXMLRetornoSefaz(const QString& xml);

}  // namespace edoc::pdv

namespace edoc::pdv {

// Accents of a text replaced by their plain letters, "º" and "ª" by "."; the length
// does not change.
QString ReplaceCaracteres(const QString& value);

}  // namespace edoc::pdv
