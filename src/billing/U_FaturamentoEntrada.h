#pragma once

// The incoming-billing main window that the host opens through Ex_F_Faturamento: a
// browse list of the purchase orders released for billing.
//
// For now the window is the browse-list frame alone: its list of orders, totals,
// search dialog, shortcuts panel and the entry into the billing detail arrive with
// the main window's own work. MainTable lists no rows until then.

#include <QString>

#include "platform/ui/DBGrids.h"
#include "src/forms/C_EntryGrid5.h"

class TF_FaturamentoEntrada : public TF_EntryGrid5 {
public:
    explicit TF_FaturamentoEntrada(QWidget* owner = nullptr);

    ui::TDBGrid* DBGrid1;

    // The window's mode letter: "F" (billing) once it has been shown; other screens
    // compare it.
    QString form;

    void FormCreate(ui::TObject* Sender) override;
    void FormShow(ui::TObject* Sender) override;
    void FormDestroy(ui::TObject* Sender) override;
};

// The newest main window; the settlement screens read it. Set before the window's
// create handler runs.
extern TF_FaturamentoEntrada* F_FaturamentoEntrada;
