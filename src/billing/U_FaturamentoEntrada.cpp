#include "src/billing/U_FaturamentoEntrada.h"

TF_FaturamentoEntrada* F_FaturamentoEntrada = nullptr;

TF_FaturamentoEntrada::TF_FaturamentoEntrada(QWidget* owner)
    : TF_EntryGrid5(owner, QStringLiteral("F_FaturamentoEntrada"))
{
    // The window's own handlers, and the forms it opens while it is created, read the
    // global: it must point here before the create handler runs.
    F_FaturamentoEntrada = this;

    // Until the list of orders is built, the statement lists nothing (and needs none of
    // the purchase-order tables).
    MainTable.Name = QStringLiteral("MainTable");
    MainTable.SQL = QStringList{QStringLiteral("select /*3320*/ cast(null as numeric) \"Número Ordem Compra\""),
                                QStringLiteral("  from dual"),
                                QStringLiteral(" where 1 = 0")};

    SetCaption(QStringLiteral("Faturamento de Entrada"));
    SetPosition(ui::poScreenCenter);
    SetClientSize(790, 500);

    B_Novo->SetVisible(false);
    B_Exclui->SetVisible(false);
    B_Altera->SetCaption(QStringLiteral("&Detalhe"));
    B_Print->SetCaption(QStringLiteral("&Carcaças"));
    B_Print->SetEnabled(false);
    Novo1->SetVisible(false);
    Exclui1->SetVisible(false);
    Imprime1->SetVisible(false);

    DBGrid1 = new ui::TDBGrid(this, QStringLiteral("DBGrid1"));
    DBGrid1->SetAlign(ui::alClient);
    DBGrid1->SetReadOnly(true);
    DBGrid1->SetDataSource(&DS_MainTable);
}

void TF_FaturamentoEntrada::FormCreate(ui::TObject* Sender)
{
    TF_EntryGrid5::FormCreate(Sender);
}

void TF_FaturamentoEntrada::FormShow(ui::TObject* Sender)
{
    TF_EntryGrid5::FormShow(Sender);
    form = QStringLiteral("F");
}

void TF_FaturamentoEntrada::FormDestroy(ui::TObject* Sender)
{
    TF_EntryGrid5::FormDestroy(Sender);
    // Screens test the global before using it; it must not outlive the window.
    if (F_FaturamentoEntrada == this)
        F_FaturamentoEntrada = nullptr;
}
