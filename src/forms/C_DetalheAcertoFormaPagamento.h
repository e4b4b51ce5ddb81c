#pragma once

// The component form of the settlement's payment-line editors: payment term with its
// search and description, due date, title species, percentage, value and budget item
// with its search and description. The editors bind it to their host's payment lines;
// what they do alike on their line (the due-date lock, the term and budget-item
// searches, the budget item's check, the unified chart switch) is done here once.

#include <QString>
#include <QVariant>

#include "platform/ui/DBCtrls.h"
#include "platform/ui/ExtCtrls.h"
#include "platform/ui/StdCtrls.h"

#include "src/forms/C_DetailGrid5.h"

namespace db {
class Query;
}

class TCF_DetalheAcertoFormaPagamento : public TF_DetailGrid5 {
public:
    explicit TCF_DetalheAcertoFormaPagamento(QWidget* owner = nullptr,
                                             const QString& name = QStringLiteral("CF_DetalheAcertoFormaPagamento"));

    ui::TPanel* Panel1;
    ui::TLabel* Label1;
    ui::TDBEdit* DBEdit1;
    ui::TSpeedButton* SpeedButton12;
    ui::TDBText* DBText1;
    ui::TLabel* Label4;
    ui::TDBDateEdit* AdrockDBDateTimeEdit1;
    ui::TLabel* Label2;
    ui::TDBLookupComboBox* DBLookupComboBox1;
    ui::TLabel* Label3;
    ui::TDBEdit* DBEdit3;
    ui::TLabel* Label7;
    ui::TLabel* Label5;
    ui::TDBEdit* DBEdit4;
    ui::TLabel* Label6;
    ui::TDBEdit* DBEdit2;
    ui::TSpeedButton* SpeedButton1;
    ui::TDBText* DBText2;

    // 1: the plant keeps a unified chart of accounts, and the budget item is an account.
    int plano_contas_unificado = 0;

    // Every data-aware control bound to a field of the line, on one source.
    void LigaFonte(db::DataSource* fonte);

protected:
    // The due date is typed only where the term leaves it to the user.
    void TravaVencimento(bool trava);
    // plano_contas_unificado from the configuration, and the budget item's caption.
    void LeContaContabil();
    // The term's search; true when one was chosen and written into the line.
    bool EscolheFormaPagamento(db::Query& linha, const QString& marca);
    // The budget item's search, limited under the unified chart to the company's (or
    // its branches') leaf accounts; true when one was chosen and written into the line.
    bool EscolheEmpenho(db::Query& linha, const QVariant& empresa, const QString& marca);
    // Leaving the budget item: its description, then the refusals of an inactive
    // item and of one not enabled for finance.
    void ConfereEmpenho(db::Query& linha);
};
