#pragma once

// Traceability: for every order of a shipping list whose client takes part in the
// traceability service (ORBEX_FIN.CLIENTE ATIVO_SAFE_TRACE 1, or a client of the same
// head office), a document of the order's shipped boxes is built, stored with the list
// (ORBEX_VEN.SAFETRACE, ORBEX_VEN.SAFETRACE_PEDIDO) and sent; a failed send leaves the
// list pending ("P") and queues an e-mail notice in the outbox.
//
// The send goes through the traceability library of the installation: a shared library
// exporting `envioXML` with C linkage (address, document, user, password in, the
// service's reply out; texts in Windows-1252, the document with CRLF line ends). It is
// loaded for each order's send and unloaded after it, from the configured absolute path
// (ORBEX_SAFETRACE_BIBLIOTECA, else [safetrace] biblioteca of the installation's
// configuration file) or else libDLLSafeTrace.so in the host program's folder; never
// from the working directory or the loader's search path. A reply whose text holds
// "FALHA" (any case) is the service's refusal. The password never reaches a message or
// a log.
//
// The documents carry the boxes (`caixas`) and the carcass quarters they were deboned
// from (`entradas`), directly, in two stages, or slaughtered at another unit and read
// over that unit's database link (ORBEX.UNIDADE DBLINK).

#include <QString>
#include <QStringList>

#include <memory>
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

// The deboning lot of a box: `inter` is its slaughter date (or its raw material's).
struct TLoteDesossaSafeTrace {
    QString inter;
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
    TLoteDesossaSafeTrace loteDesossa;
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

// The document of a shipping list: its orders.
struct TRomaneioSafeTrace {
    std::vector<TPedidoSafeTrace> pedidos;
};

// The document text of one order: the declaration on its own line, the `pedido`
// element, a line break. No indentation; an empty element is always written as an
// opening and a closing tag.
QString XMLSafeTrace(const TPedidoSafeTrace& pedido);
// The document text of a shipping list: its `pedidos` element.
QString XMLSafeTrace(const TRomaneioSafeTrace& romaneio);

// The traceability library's call: the reply to one document. Throws
// std::runtime_error with the user's message when it cannot be made.
class TEnvioSafeTrace {
public:
    virtual ~TEnvioSafeTrace() = default;
    virtual QString envioXML(const QString& url, const QString& xml, const QString& usuario, const QString& senha) = 0;
};

// The installation's library (ChamaDLLSafeTrace): loaded from CaminhoDLLSafeTrace() for
// each call and unloaded after it. "DLLSafeTrace não localizada na raiz da aplicação!
// Por favor verifique." when the file is not there, the loader's text when it cannot
// be loaded, "Falha na comunicação com o WebService Safe Trace " and the failure when
// the export is missing.
class TDLLSafeTrace : public TEnvioSafeTrace {
public:
    QString envioXML(const QString& url, const QString& xml, const QString& usuario, const QString& senha) override;
};

// The library's absolute path: the configured one when it is absolute, else
// libDLLSafeTrace.so in the host program's folder. A configured relative path is
// not searched for: the call then fails as a missing library.
QString CaminhoDLLSafeTrace();

// Adds to `documento` the orders of the shipping list (the one given, or all for 0) that
// take part, each with its boxes and, when it has boxes, the quarters they were deboned
// from. Throws std::runtime_error (the database's failure, a product code or CNPJ that
// is no whole number, a unit's link that is not configured).
void MontaDadosSafeTrace(TRomaneioSafeTrace& documento, double pedido, double romaneio);

// Stores the shipping list's document and each order's (ORBEX_VEN.SAFETRACE and
// SAFETRACE_PEDIDO, updated or inserted "E"), each statement committed as it runs.
// Throws std::runtime_error with "Erro na gravação do XML de Integração Safe Trace " and
// the failure.
void GravaXMLSafeTrace(const TRomaneioSafeTrace& documento, double romaneio);

// Builds, stores (with `gravar`) and sends the documents of the shipping list's
// participating orders. Returns normally when the company does not take part or every
// order was sent; raises std::runtime_error with the parameter message, or with
// "Falha no envio do XML. Erro: " and the failure after marking the list pending and
// queueing the notice. `texto` is left empty. `envio` makes the calls (the
// installation's library when null).
void IntegrarSafeTrace(QString& texto, bool gravar, double sequencialRomaneio, double codigoEmpresa,
                       TEnvioSafeTrace* envio = nullptr);

// One line of the traceability log, written as every progress log of the plant writes
// it (ui::TRichEdit::AddLogLine: the colour, bold unless black, pending events
// processed); returns the text.
QString AdicionarLogSafeTrace(ui::TRichEdit* edit, const QString& texto, ui::TColor cor);

}  // namespace freight
