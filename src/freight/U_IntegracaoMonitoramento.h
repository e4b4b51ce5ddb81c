#pragma once

// Trip monitoring: a shipping list (ORBEX_VEN.ROMANEIO) registered as a trip at the
// trip-monitoring service (WSIntegracaoRavex.h), and that registration cancelled. The
// trip is built from the database (the list's orders, or those of its transshipment
// lists, with their issued invoices, grouped by delivery place), sent, and the outcome
// recorded on the list with an XML copy of what was sent and received.
//
// The company's ORBEX_VEN.PARAMETROS switch it on (UTILIZA_MONITORAMENTO_VIAGEM 1 with
// LAYOUT_INTEGRACAO "R") and give the service's address, login and password. The
// password travels in the request only: the XML copies carry an empty "Senha", and no
// message or log line ever holds it. HTTPS is always verified (ORBEX_CA_FILE may add a
// CA); the time-outs are settings (ORBEX_MONITORAMENTO_TEMPO_CONEXAO, default 15 s, and
// ORBEX_MONITORAMENTO_TEMPO_TOTAL, default 60 s, or [monitoramento] tempo_conexao and
// tempo_total).

#include <QString>

#include "platform/net/Soap.h"
#include "platform/ui/Controls.h"

namespace ui {
class TRichEdit;
}

namespace freight {

// The two operations, named as their elements in the XML copies.
enum class TServico { ImportarViagem = 0, CancelarViagem = 1 };

// Registers the shipping list as a trip. `protocolo` is the service's trip id (greater
// than 0: accepted), -1 when nothing was sent; `mensagem` the reply's id, " - " and its
// text, a parameter message, or "Falha no envio do XML. Erro: " and the failure. With
// `gravar` the outcome is written on the list, whose row is held from before the send
// until then: a list that another workstation registered meanwhile is refused with its
// message and nothing is sent. Only a failure while reading the company's parameters
// escapes as an exception.
void IntegrarMonitoramentoViagem(QString& xmlEnvio, QString& xmlRetorno, int& protocolo, double codigoEmpresa,
                                 double sequencialRomaneio, bool gravar, QString& mensagem);

// Cancels the trip `idViagem` at the service; `identificador` is the shipping list's key
// as text. `resultado` is the reply's id (-1 when nothing was sent). With `gravar` an
// accepted cancellation (id greater than 0) is written on the list; a refused one leaves
// the list as it was, still registered. The list's row is held as for the registration:
// a trip another workstation cancelled meanwhile is not cancelled again.
void CancelarMonitoramentoViagem(int idViagem, const QString& identificador, const QString& cnpj, double codigoEmpresa,
                                 QString& xmlRetorno, int& resultado, bool gravar, QString& mensagem);

// The trip of the shipping list as the service's `Viagem` record.
net::soap::Value MontaViagem(const QString& namespaceUri, double sequencialRomaneio);

// The XML copy kept with the list: in request mode the operation's element with the
// login, an empty password and the record; in reply mode the operation's response.
QString GeraXMLViagem(const net::soap::Value& objeto, const net::soap::TypeDescriptor& tipo, const QString& login,
                      TServico operacao, bool requisicao, const QString& namespaceUri);

// Appends the text as a new line in the colour (bold unless black), focuses the edit
// when it can take the focus and lets the interface repaint; returns the text.
QString AdicionarLogRichEdit(ui::TRichEdit* edit, const QString& texto, ui::TColor cor);

}  // namespace freight
