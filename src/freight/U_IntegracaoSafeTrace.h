#pragma once

// Traceability: for every order of a shipping list whose client takes part in the
// traceability service (ORBEX_FIN.CLIENTE ATIVO_SAFE_TRACE 1, or a client of the same
// head office), a document of the order's shipped boxes is built, stored with the list
// (ORBEX_VEN.SAFETRACE, ORBEX_VEN.SAFETRACE_PEDIDO) and sent; a failed send leaves the
// list pending ("P") and queues an e-mail notice in the outbox.
//
// The send is an HTTPS POST of the order's document to the company's URL_SAFE_TRACE,
// with its user and password as Basic authentication (to that origin only, verified,
// the time-outs ORBEX_SAFETRACE_TEMPO_CONEXAO and ORBEX_SAFETRACE_TEMPO_TOTAL or
// [safetrace] tempo_conexao and tempo_total); a reply whose text holds "FALHA" (any
// case) is the service's refusal. The password never reaches a message or a log.
//
// The documents carry the boxes (`caixas`) and the carcass quarters they were deboned
// from (`entradas`), directly or through an intermediate product deboned again.

#include <QString>
#include <QStringList>

#include <vector>

#include "platform/ui/Controls.h"

namespace ui {
class TRichEdit;
}

namespace freight {

// One carcass quarter of an order's document.
struct TEntradaSafeTrace {
    int codigoArquivo = 1;
    QString numeroPedido;
    QString dataAbate;
    QString loteAbate;
    QString sequencialAbateLote;
    QString sexo;
    QString idBanda;
    int qtdeDentes = 0;
    QString acabamento;
    QString pesoCarcacaQuente;
    QString dataDesossa;
    QString loteDesossa;
    QString nomeQuarto;
    QString sifFrigorifico;
    QString razaosocialFrigorifico;
    qint64 cnpjFrigorifico = 0;
    QString ufFrigorifico;
    QString municipioFrigorifico;
    QString nomePropriedade;
    QString razaoSocialPropriedade;
    qint64 cnpjPropriedade = 0;
    QString ufPropriedade;
    QString nirfPropriedade;
    QString municipioPropriedade;
    QString latitudePropriedade;
    QString longitudePropriedade;
    QString CAR;
    QString codPropriedade;
    QString nfPropriedade;
    QString GTA;
    QString sifDesossa;
};

// One box of an order's document.
struct TCaixaSafeTrace {
    int codigoArquivo = 2;
    QString numeroPedido;
    qint64 codigoProduto = 0;
    QString nomeProduto;
    QString pesoLiquidoProduto;
    QString idCaixa;
    QString dataDesossa;
    QString loteDesossaInter;
    QString sifFrigorifico;
    QString numeroNota;
    QString palete;
    qint64 cnpjDestino = 0;
};

// One order's document.
struct TPedidoSafeTrace {
    QString tipoProteina;
    QString numeroPedido;
    QString emailRetorno;
    QString sifFrigorifico;
    QString siglaWebService = QStringLiteral("SAFETRACE");
    std::vector<TEntradaSafeTrace> entradas;
    std::vector<TCaixaSafeTrace> caixas;
};

// The document text of one order: the declaration on its own line, the `pedido`
// element, a line break.
QString XMLSafeTrace(const TPedidoSafeTrace& pedido);
// The document text of a shipping list: its `pedidos` element.
QString XMLSafeTrace(const std::vector<TPedidoSafeTrace>& pedidos);

// Builds, stores (with `gravar`) and sends the documents of the shipping list's
// participating orders. Returns normally when the company does not take part or every
// order was sent; raises std::runtime_error with the parameter message, or with
// "Falha no envio do XML. Erro: " and the failure after marking the list pending and
// queueing the notice. `texto` is left empty.
void IntegrarSafeTrace(QString& texto, bool gravar, double sequencialRomaneio, double codigoEmpresa);

// The same as AdicionarLogRichEdit, for the traceability log.
QString AdicionarLogSafeTrace(ui::TRichEdit* edit, const QString& texto, ui::TColor cor);

}  // namespace freight
