/*
 * Builds a small data-entry form whose three controls write to whatever dataset the base editor is
 * working on. The constructor binds the controls to DS_Container while that source still has no
 * dataset, and FormShow connects it to MainTable, so one form instance can serve each opening. The
 * type combo shows descriptions but stores codes, through a separate query that is reread each
 * time the form is shown.
 */
#include "src/outgoing/U_Nota_Avulsa_Detalhe_Container.h"

#include "platform/data/Database.h"

#include "src/forms/BaseForms.h"

TF_Nota_Avulsa_Detalhe_Container* F_Nota_Avulsa_Detalhe_Container = nullptr;

TF_Nota_Avulsa_Detalhe_Container::TF_Nota_Avulsa_Detalhe_Container(QWidget* owner)
    : TF_DetailGrid2(owner, QStringLiteral("F_Nota_Avulsa_Detalhe_Container")), Q_TipoContainer(db::Data_Base()) {
    F_Nota_Avulsa_Detalhe_Container = this;
    SetCaption(QStringLiteral("Detalhes Container"));
    SetClientSize(430, 180);
    // Only the text is set here; FormShow opens the query, so creating the form does not run it.
    Q_TipoContainer.SQL = {QStringLiteral("SELECT /*PRG# 4488*/ CODIGO, DESCRICAO FROM ORBEX_FIS.V_TIPO_CONTAINER ORDER BY DESCRICAO")};
    auto* p = new ui::TPanel(this, QStringLiteral("Panel1"));
    p->SetAlign(ui::alClient);
    p->SetCaption({});
    QWidget* w = p->ClientWidget();
    forms::CriaRotulo(w, QStringLiteral("LabelNumeroOS"), QStringLiteral("Número OS"), 8, 8);
    DBEditNumeroOS = forms::CriaDBEdit(w, QStringLiteral("DBEditNumeroOS"), QStringLiteral("NUMERO_OS"), 8, 24, 200);
    forms::CriaRotulo(w, QStringLiteral("LabelNumeroContainer"), QStringLiteral("Número Container"), 8, 50);
    DBEditNumeroContainer =
        forms::CriaDBEdit(w, QStringLiteral("DBEditNumeroContainer"), QStringLiteral("NUMERO_CONTAINER"), 8, 66, 200);
    forms::CriaRotulo(w, QStringLiteral("LabelTipoContainer"), QStringLiteral("Tipo Container"), 8, 92);
    DBLookupTipoContainer = new ui::TDBLookupComboBox(w, QStringLiteral("DBLookupTipoContainer"));
    DBLookupTipoContainer->SetBounds(8, 108, 300, 21);
    DBLookupTipoContainer->SetListSource(&DS_TipoContainer);
    DBLookupTipoContainer->SetKeyField(QStringLiteral("CODIGO"));
    DBLookupTipoContainer->SetListField(QStringLiteral("DESCRICAO"));
    DBLookupTipoContainer->SetDataField(QStringLiteral("TIPO_CONTAINER"));
    DBEditNumeroOS->SetDataSource(&DS_Container);
    DBEditNumeroContainer->SetDataSource(&DS_Container);
    DBLookupTipoContainer->SetDataSource(&DS_Container);
    OnDestroy = [this](ui::TObject*) {
        // The test keeps the destruction of an older instance from clearing the pointer to a newer
        // one.
        if (F_Nota_Avulsa_Detalhe_Container == this) F_Nota_Avulsa_Detalhe_Container = nullptr;
    };
}

void TF_Nota_Avulsa_Detalhe_Container::FormShow(ui::TObject* Sender) {
    DS_Container.SetDataSet(MainTable);
    // Set ahead of the base FormShow, so the base already finds it when it runs.
    FirstTabField = DBEditNumeroOS;
    TF_DetailGrid2::FormShow(Sender);
    // Closing first forces a fresh read, so types added since the last showing appear in the list.
    Q_TipoContainer.Close();
    Q_TipoContainer.Open();
}
