#pragma once

// The payment receipts of the selected payable titles: the payment-date dialog that two
// layouts ask first, the receipt queries and the six layouts the configuration chooses
// between (one receipt per payee, or per title number in the default layout).

#include <vector>

#include <QString>
#include <QStringList>

#include "platform/data/Query.h"
#include "platform/report/ReportLayout.h"
#include "platform/ui/EditCtrls.h"
#include "platform/ui/StdCtrls.h"

#include "src/forms/C_Filter.h"

class TF_Titulo_Pagar_DataPagamento : public TFilter {
public:
    explicit TF_Titulo_Pagar_DataPagamento(QWidget* owner = nullptr);
    ~TF_Titulo_Pagar_DataPagamento() override;

    ui::TLabel* Label1;
    ui::TDateEdit* data_pagamento;
    db::Query Q_Empresa_Report;
    db::Query Q_Firma;
    db::Query Q_Recibo;
    db::Query Q_Recibo_layoutA;
    db::Query Q_HistoricoPagamento;
    db::Query Q_FormaPagamento;
    db::Query Q_Pagamento;
    report::ReportLayout ppReport1;
    report::ReportLayout ppReport2;
    report::ReportLayout ppReport3;
    report::ReportLayout ppReport4;
    report::ReportLayout ppReport5;
    report::ReportLayout ppRLayout_F;

    double v_valor_titulo = 0;
    QString v_lista_valor_liquidado = QStringLiteral("N");

    void FormCreate(ui::TObject* Sender);
    void B_OKClick(ui::TObject* Sender) override;
    void Q_ReciboBeforeOpen(db::DataSet& DataSet);
    void Q_FormaPagamentoBeforeOpen(db::DataSet& DataSet);

    // The receipt of the configured layout over the open receipt queries.
    report::ReportLayout& MontaRecibo(const QString& layout);
    // Q_Pagamento opened for one payee: what the payment lines add up to.
    double ValorPago(const QVariant& codigo_fornecedor);

private:
    // One receipt per copy as blocks of lines, in their order: the title with the value
    // box beside it, framed blocks, plain text and the signature under its line.
    enum class Estilo { Via, Titulo, Quadro, Texto, Assinatura };
    struct Bloco {
        Estilo estilo;
        QStringList linhas;
    };
    struct Recibo {
        std::vector<std::vector<Bloco>> vias;
        bool imprime = true;
    };
    void HistoricoPagamento(const QVariant& codigo_fornecedor, QString& frase, QStringList& formas, QStringList& observacoes,
                            bool quatro);
    Recibo ReciboFornecedor(const QString& layout);
    Recibo ReciboTitulo(const QString& numeroAnterior);
    report::ReportLayout& Monta(report::ReportLayout& relatorio, db::Query& dados, const QString& titulo, int vias);

    std::vector<Recibo> recibos_;
};

extern TF_Titulo_Pagar_DataPagamento* F_Titulo_Pagar_DataPagamento;
