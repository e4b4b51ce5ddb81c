#pragma once

// "Imprime Documentos Financeiros" of an ordinary settlement: the promissory notes,
// rural promissory notes and receipts of its payment lines, one document per 'C' line
// whose payable title exists, each in two copies on a page. Opened by the billing
// detail's "Documentos Financeiros" after the settlement's documents were validated.

#include <QDate>
#include <QString>

#include <utility>
#include <vector>

#include "platform/data/Query.h"
#include "src/billing/C_RFaturamentoEntrada.h"
#include "src/frame/Rotinas.h"
#include "src/purchase/C_RFaturamentoEntradaReciboRelatorio.h"

class TF_FaturamentoDetalhe;

class TF_RFaturamentoEntrada : public TCF_RFaturamentoEntrada {
public:
    // `detalhe` (not owned, may be null) has its settlement list reopened on show.
    TF_RFaturamentoEntrada(QWidget* owner, double idAcerto, TF_FaturamentoDetalhe* detalhe = nullptr);

    db::Query Q_Parametros;
    db::Query Q_VenParametros;
    db::Query Q_Acerto;
    db::Query Q_NotaEntrada;
    db::Query Q_ContaFormaPagamento;
    db::Query Q_Tipo_Entidade;
    db::Query Q_Entidade;
    db::Query Q_Empresa;
    db::Query Q_GrupoEspecieOC;
    db::Query Q_AcertoFormaPagamento;
    db::Query Q_Recibo;
    ui::TEdit* edtNaturezaOperacao = nullptr;
    TCF_RFaturamentoEntradaReciboRelatorio ppReportReciboRelatorio;
    report::ReportLayout ppReportNPRelatorio;
    report::ReportLayout ppReportNPRRelatorio;
    report::ReportLayout ppReportNPRModelo2;

    double valor = 0;
    double numero_nota = 0;
    int utiliza_nfe = 0;
    int tipo_ambiente = 0;
    bool v_utiliza_npr_contrato = false;

    void FormShow(ui::TObject* Sender) override;
    void HabilitaBotao(ui::TObject* Sender);
    void SpeedButton2Click(ui::TObject* Sender);
    void NumEdit1Exit(ui::TObject* Sender);
    void B_VisualizaClick(ui::TObject* Sender) override;
    void B_ImprimeClick(ui::TObject* Sender) override;

    // Opens the datasets of a printing and prepares the chosen kind's report; nullptr,
    // after its message, when the ICMS group is missing or the kind has no layout yet.
    report::ReportLayout* PreparaImpressao();

private:
    bool GrupoIcmsConfigurado(bool avisa);
    report::ReportLayout* EscolheRelatorio();
    void PosicionaCabecalhoNPR(bool exterior);
    void MontaRecibo();
    void MontaNotaPromissoria();
    void MontaNotaPromissoriaRural();
    void MontaNotaPromissoriaRuralModelo2();
    QString ContratoHtml() const;
    QString empresa(const char* campo) const;
    bool espanhol() const;
    QString extenso(double valor) const;

    double idAcerto_ = 0;
    TF_FaturamentoDetalhe* detalhe_ = nullptr;
    bool logotipoCarregado_ = false;
    std::vector<std::pair<QString, QString>> referentes_;
    QString grupoEspecie_;
    QString vencimentoContrato_;
    QString notasContrato_;
    bool logotipoCarregado2_ = false;
    double valorVencimentos_ = 0;
    std::vector<QRectF> posicoesNPR_;  // the first rural-note layout's items as drawn at home
};

namespace rfaturamento {

// A date as the documents write it: "09 de DEZEMBRO de 2026" (months in Spanish for a
// company abroad).
QString DataPorExtenso(const QDate& data, TIdioma idioma);
// Heads in words as the second rural note and its contract print them: the amount in
// words without its currency, in lower case ("trinta e oito").
QString CabecasPorExtenso(double cabecas);

}  // namespace rfaturamento
