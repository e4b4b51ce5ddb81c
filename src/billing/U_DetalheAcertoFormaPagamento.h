#pragma once

// The editor of one payment line of a settlement ("Detalhes da Forma de Pagamento"):
// the payment term fills its description, due date and budget item, a percentage
// becomes a value, the budget item is checked, and the editor keeps what the lines'
// checks before post need to know of the edit (TAcertoFormaPagamento reads its state).

#include <QString>

#include "platform/data/Query.h"

#include "src/forms/C_DetalheAcertoFormaPagamento.h"

class TAcertoFormaPagamento;

class TF_DetalheAcertoFormaPagamento : public TCF_DetalheAcertoFormaPagamento {
public:
    TF_DetalheAcertoFormaPagamento(TAcertoFormaPagamento& host, QWidget* owner = nullptr);

    db::Query Q_EspecieTitulo;
    db::DataSource DS_EspecieTitulo{&Q_EspecieTitulo};

    // The line as the editor opened it, and the percentage around its edit.
    double valor_anterior = 0;
    double porcentagem_anterior = 0;
    QString Old_Porcentagem;
    QString New_Porcentagem;
    // The settlement's occurrence balance, read when the percentage is left.
    double VvalorOcorrencia = 0;
    // 1: the unified chart of accounts (the budget item is an accounting account).

    void FormShow(ui::TObject* Sender) override;
    void SpeedButton12Click(ui::TObject* Sender);
    void DBEdit1Exit(ui::TObject* Sender);
    void DBEdit1KeyDown(ui::TObject* Sender, int& Key, ui::TShiftState Shift);
    void DBEdit3Enter(ui::TObject* Sender);
    void DBEdit3Exit(ui::TObject* Sender);
    void DBEdit4Enter(ui::TObject* Sender);
    void DBEdit4Exit(ui::TObject* Sender);
    void SpeedButton1Click(ui::TObject* Sender);
    void DBEdit2Exit(ui::TObject* Sender);
    void DBEdit2KeyDown(ui::TObject* Sender, int& Key, ui::TShiftState Shift);

private:
    db::Query& Linha() const;

    TAcertoFormaPagamento& host_;
};
