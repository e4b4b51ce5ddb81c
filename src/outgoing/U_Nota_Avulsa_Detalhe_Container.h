#pragma once

// The editor of one container of a manual outgoing invoice ("Detalhes Container"): the
// service order, the container's number and its type from the container-type list.
// The insert defaults and checks of the containers are the invoice editor's.

#include "platform/data/Query.h"
#include "platform/ui/DBCtrls.h"
#include "platform/ui/StdCtrls.h"

#include "src/forms/C_DetailGrid2.h"

class TF_Nota_Avulsa_Detalhe_Container : public TF_DetailGrid2 {
public:
    explicit TF_Nota_Avulsa_Detalhe_Container(QWidget* owner = nullptr);

    db::Query Q_TipoContainer;
    db::DataSource DS_TipoContainer{&Q_TipoContainer};
    // Follows the dataset the editor was opened on.
    db::DataSource DS_Container;
    ui::TDBEdit* DBEditNumeroOS = nullptr;
    ui::TDBEdit* DBEditNumeroContainer = nullptr;
    ui::TDBLookupComboBox* DBLookupTipoContainer = nullptr;

    void FormShow(ui::TObject* Sender) override;
};

extern TF_Nota_Avulsa_Detalhe_Container* F_Nota_Avulsa_Detalhe_Container;
