#pragma once

// The records and enumerations of the console's point-of-sale routines (NFC-e, NF-e of
// a coupon and CF-e SAT), for a point-of-sale caller outside the module, and the pure
// texts of their service status and emission modes.

#include <QString>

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

}  // namespace edoc::pdv
