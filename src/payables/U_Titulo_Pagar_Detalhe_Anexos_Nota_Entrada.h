#pragma once

// Every attachment related to one incoming invoice, read-only: the invoice's own, those
// of its titles (of the titles of its due dates when it has due dates), and those of
// the payment lines' titles of the settlements linked to it. A click on the file name
// opens the stored file.

#include <QVariant>

#include "platform/data/Query.h"
#include "platform/ui/DBGrids.h"

#include "src/forms/C_Form.h"

class TF_Titulo_Pagar_Detalhe_Anexos_Nota_Entrada : public TF_Single_Form {
public:
    explicit TF_Titulo_Pagar_Detalhe_Anexos_Nota_Entrada(QWidget* owner = nullptr);

    db::Query Q_NotaEntradaAnexos;
    db::DataSource DS_NotaEntradaAnexos{&Q_NotaEntradaAnexos};
    ui::TDBGrid* cxGridAnexos;

    void cxGridAnexosDBTVNOME_ARQUIVOPropertiesStartClick(ui::TObject* Sender);

    // Creates the window for the invoice, shows it modally when the invoice has any
    // related attachment (else a warning) and releases it.
    static void MostraAnexosNota(const QVariant& sequencialNotaEntrada, QWidget* owner = nullptr);
};
