#pragma once

// "Receituarios": the agronomic prescriptions emitted for the invoices chosen in the
// list of a shipping list (key 1 of ORBEX.CLAUSULA_IN), with the choice of those to
// print on the pre-printed form.

#include <functional>

#include "platform/data/DataSet.h"
#include "platform/data/Query.h"
#include "platform/report/RDprint.h"
#include "platform/ui/DBGrids.h"
#include "platform/ui/Menus.h"
#include "platform/ui/StdCtrls.h"
#include "src/forms/C_Form.h"

class TF_Receituarios : public TF_Single_Form {
public:
    explicit TF_Receituarios(QWidget* owner = nullptr);

    ui::TSpeedButton* B_SelecionaTodos = nullptr;  // "&Selecionar Todos"
    ui::TSpeedButton* B_Imprimir = nullptr;        // "&Imprimir"
    ui::TMenuItem* Imprimir1 = nullptr;            // "Imprimir", Ctrl+P
    ui::TDBGrid* DBGrid1 = nullptr;
    db::Query Q_ReceituarioB;
    db::DataSource DS_ReceituarioB;

    // The printer of the pre-printed form and the print statement of the prescriptions
    // under key 0 (outgoing::Imprime_Receituario); the list shows this dialog and owns it.
    report::TRDprint RDReceituario;
    db::Query Q_Receituario;
    // The print of the prescriptions under key 0, as the list sets it.
    std::function<void()> Imprime_Receituario;

    void B_SelecionaTodosClick(ui::TObject* Sender);
    void B_ImprimirClick(ui::TObject* Sender);
    void Imprimir1Click(ui::TObject* Sender);
};

extern TF_Receituarios* F_Receituarios;
