#pragma once

// The search panel of the incoming-billing main window: holds the criteria of the list
// of orders and rebuilds and runs the window's three statements (the list and its two
// totals) from their templates. The main window creates it, runs its search when it is
// shown, when the company changes and when "Visualizar Todos" is switched, and shows it
// beside itself without waiting.

#include "platform/data/Query.h"
#include "platform/ui/Controls.h"

#include "src/purchase/C_OrdemCompraPesquisa.h"

class TF_FaturamentoEntrada;

class TF_FaturamentoPesquisa : public TCF_OrdemCompraPesquisa {
public:
    // The main window whose list this panel searches; it owns the panel.
    explicit TF_FaturamentoPesquisa(TF_FaturamentoEntrada* owner);
    ~TF_FaturamentoPesquisa() override;

    db::Query Q_EspecieGado;
    db::DataSource DSEspecieGado{&Q_EspecieGado};
    db::Query Q_Entidade;
    db::Query Q_Tipo_Entidade;

    // Entity ids of the advisor and the farmer chosen (0 at first).
    double assessor = 0;
    double proprietario = 0;

    void FormCreate(ui::TObject* Sender);
    void FormShow(ui::TObject* Sender);
    void SpeedButton1Click(ui::TObject* Sender);
    void SpeedButton2Click(ui::TObject* Sender);
    void SpeedButton3Click(ui::TObject* Sender);
    void NumEdit4Exit(ui::TObject* Sender);
    void NumEdit5Exit(ui::TObject* Sender);
    void NumEdit4KeyDown(ui::TObject* Sender, int& Key, ui::TShiftState Shift);
    void NumEdit5KeyDown(ui::TObject* Sender, int& Key, ui::TShiftState Shift);
    void CheckBox7Click(ui::TObject* Sender);

private:
    TF_FaturamentoEntrada& principal_;
};

// The panel of the newest main window.
extern TF_FaturamentoPesquisa* F_FaturamentoPesquisa;
