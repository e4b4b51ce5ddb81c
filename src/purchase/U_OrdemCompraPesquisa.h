#pragma once

// The search dialog of the purchase-order list: the criteria (order, advisor, the
// farmer of the order or of its settlement's invoices, species, a period on one of
// four dates, situations) written as parameters of the list's browse query and of its
// totals, both reopened; the list, its calendar and its totals show the result. No
// SQL text is built: each filter is a condition of the list's queries, switched off by
// its neutral value. The list creates it, shows it without waiting and frees it.

#include "platform/data/Query.h"
#include "platform/ui/Controls.h"

#include "src/purchase/C_OrdemCompraPesquisa.h"

class TF_OrdemCompra;

class TF_OrdemCompraPesquisa : public TCF_OrdemCompraPesquisa {
public:
    explicit TF_OrdemCompraPesquisa(TF_OrdemCompra* owner);
    ~TF_OrdemCompraPesquisa() override;

    // "Pecuarista Nota": the supplier of the settlement's invoices.
    ui::TLabel* Label9;
    ui::TNumEdit* NumEdit1;
    ui::TSpeedButton* SpeedButton4;
    ui::TLabel* Label10;

    db::Query Q_Tipo_Entidade;
    db::Query Q_Entidade;
    db::Query Q_EspecieGado;
    db::DataSource DSEspecieGado{&Q_EspecieGado};

    // Entity ids of the advisor and of the farmer chosen in either farmer field.
    double assessor = 0;
    double proprietario = 0;

    void FormShow(ui::TObject* Sender);
    void SpeedButton1Click(ui::TObject* Sender);
    void SpeedButton2Click(ui::TObject* Sender);
    void SpeedButton3Click(ui::TObject* Sender);
    void SpeedButton4Click(ui::TObject* Sender);
    void NumEdit4Exit(ui::TObject* Sender);
    void NumEdit5Exit(ui::TObject* Sender);
    void NumEdit1Exit(ui::TObject* Sender);
    void NumEdit4KeyDown(ui::TObject* Sender, int& Key, ui::TShiftState Shift);
    void NumEdit5KeyDown(ui::TObject* Sender, int& Key, ui::TShiftState Shift);
    void NumEdit1KeyDown(ui::TObject* Sender, int& Key, ui::TShiftState Shift);
    void CheckBox7Click(ui::TObject* Sender);

private:
    TF_OrdemCompra& lista_;
    // The entity of the code in `edit`: its name in `nome`, its id; refuses a code
    // without the relationship `tipo` ("Assessor" or "Pecuarista").
    double LeEntidade(ui::TNumEdit* edit, ui::TLabel* nome, const char* tipo, const QString& recusa);
    void Pesquisa(ui::TNumEdit* edit, const char* tipo);
    // One farmer field filled disables the other.
    void TravaOutroPecuarista(ui::TNumEdit* outro, ui::TSpeedButton* botao, bool trava);
};

extern TF_OrdemCompraPesquisa* F_OrdemCompraPesquisa;
