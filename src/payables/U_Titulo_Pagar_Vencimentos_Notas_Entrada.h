#pragma once

// The payable titles that pay one incoming invoice, read-only: its own titles when it
// has no due-date rows, and those tied to it through its due dates.

#include "platform/data/Query.h"
#include "platform/ui/DBGrids.h"

#include "src/forms/C_Form5.h"

class TF_Titulo_Pagar_Vencimentos_Notas_Entrada : public TF_Single_Form5 {
public:
    explicit TF_Titulo_Pagar_Vencimentos_Notas_Entrada(QWidget* owner = nullptr);

    db::Query Q_VencimentosNotaEntrada;
    db::DataSource DS_VencimentosNotaEntrada{&Q_VencimentosNotaEntrada};
    ui::TDBGrid* DBGrid1;
    int pb_Sequencial_Nota_Entrada = 0;

    void FormShow(ui::TObject* Sender) override;
    void Q_VencimentosNotaEntradaBeforeOpen(db::DataSet& DataSet);
    void Q_VencimentosNotaEntradaAfterOpen(db::DataSet& DataSet);
};
