#pragma once

// The printed boleto: four page layouts of one A4 page (794 by 1123 pixels at 96 dpi)
// and what the title does with them (TgbTitulo::Visualizar, Imprimir, GerarPDF,
// ImagemBoleto, ImagemFichaCompensacao in gbCobranca.h).
//
// A page holds up to four bands, top to bottom: the delivery receipt (optional), the
// payer's receipt, the registration slip (optional) and the compensation slip with the
// barcode. A band that is switched off takes no room: the bands below move up, as the
// report engine stacks them. The title's fill reaches every field by its name.

#include <QDateTime>
#include <QHash>
#include <QImage>
#include <QString>
#include <QStringList>

#include <functional>
#include <memory>

#include "platform/report/ReportEngine.h"
#include "platform/report/ReportLayout.h"
#include "src/boleto/classes/gbCobranca.h"

class TBoletoForm {
public:
    virtual ~TBoletoForm() = default;
    TBoletoForm(const TBoletoForm&) = delete;
    TBoletoForm& operator=(const TBoletoForm&) = delete;

    // "TBoleto", "TBoleto104", "TBoleto021" or "TBoletoSemRegistro".
    QString NomeClasse;
    // The report's title (the print job and the PDF's title).
    QString Titulo;

    report::Band QRBandComprovanteEntrega;  // delivery receipt, visible = enabled
    report::Band QRSubDetail1;              // payer's receipt
    report::Band QRFichaRegistro;           // registration slip, visible = enabled
    report::Band bandDetalhe;               // compensation slip

    // The item of that name in any band; std::logic_error when the form has none.
    report::Item& Item(const QString& nome);
    bool TemItem(const QString& nome) const;

    // The page (or pages, when every band is on and they do not fit on one).
    report::PreparedReport Preparar();

protected:
    explicit TBoletoForm(const QString& nomeClasse);

private:
    // Where each name (in lower case) first stands, by band and item, in the order
    // Item looks: the fill asks for some hundred items a title. Built again when
    // the bands' items changed in number or a position no longer holds its name.
    struct PosicaoItem {
        int banda;
        qsizetype item;
    };
    QHash<QString, PosicaoItem> indiceItens_;
    qsizetype itensIndexados_ = -1;
    report::Band* Banda(int indice);
    void IndexaItens();
};

class TBoleto : public TBoletoForm {
public:
    TBoleto();
};

class TBoleto104 : public TBoletoForm {
public:
    TBoleto104();
};

class TBoleto021 : public TBoletoForm {
public:
    TBoleto021();
};

class TBoletoSemRegistro : public TBoletoForm {
public:
    TBoletoSemRegistro();
};

// The layout a title prints on: "399" without registration, "104", "021", any other.
std::unique_ptr<TBoletoForm> CriarFormularioBoleto(const TgbTitulo& ATitulo);

// The clock of the PDF's file name; tests pin it. An empty function restores the
// workstation's clock.
void setRelogioDataHoraBoleto(std::function<QDateTime()> relogio);
// The workstation's printers as GerarPDF looks for a PDF printer in them; tests replace
// the list. An empty function restores the print system's list.
void setImpressorasBoleto(std::function<QStringList()> impressoras);
// Where "Imprimir" and GerarPDF's "I" send the page (printer name, empty: the default
// printer); tests record the calls. An empty function restores the print system.
void setImpressaoBoleto(std::function<void(const report::PreparedReport&, const QString&)> impressao);
