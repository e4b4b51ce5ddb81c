/*
 * Lists prescriptions in a multi-select grid and prints the chosen ones. The choice travels
 * through key 0 of the clause-in list: B_ImprimirClick empties the key, stores the id of each
 * selected row under it and then calls Imprime_Receituario, which takes the ids from there. The
 * menu item goes through the toolbar button.
 */
#include "src/outgoing/U_Receituarios.h"

#include "platform/data/Errors.h"
#include "platform/ui/Dialogs.h"

#include "src/forms/BaseForms.h"
#include "src/frame/U_ORBEX.h"
#include "src/outgoing/Receituario.h"

TF_Receituarios* F_Receituarios = nullptr;

TF_Receituarios::TF_Receituarios(QWidget* owner) : TF_Single_Form(owner, QStringLiteral("F_Receituarios")), Q_ReceituarioB(db::Data_Base()),
      Q_Receituario(db::Data_Base()) {
    // Datasets.
    Q_ReceituarioB.Name = QStringLiteral("Q_ReceituarioB");
    Q_ReceituarioB.SQL = outgoing::SqlReceituario(true);
    DS_ReceituarioB.SetDataSet(&Q_ReceituarioB);
    Q_Receituario.Name = QStringLiteral("Q_Receituario");
    Q_Receituario.SQL = outgoing::SqlReceituario(false);

    // Components.
    SetCaption(QStringLiteral("Receituarios"));
    SetClientSize(760, 400);
    B_SelecionaTodos = forms::CriaBotaoBarra(ToolBar1, QStringLiteral("B_SelecionaTodos"), QStringLiteral("&Selecionar Todos"), {},
                                             forms::Glifo::OK, 1);
    B_Imprimir = forms::CriaBotaoBarra(ToolBar1, QStringLiteral("B_Imprimir"), QStringLiteral("&Imprimir"), {}, forms::Glifo::Imprime, 2);
    Imprimir1 = forms::CriaItemMenu(PopupMenu3, QStringLiteral("Imprimir1"), QStringLiteral("Imprimir"), ui::ShortCut('P', ui::ssCtrl),
                                    [this](ui::TObject* s) { Imprimir1Click(s); });

    DBGrid1 = new ui::TDBGrid(this, QStringLiteral("DBGrid1"));
    DBGrid1->SetBounds(8, 48, 744, 344);
    DBGrid1->SetDataSource(&DS_ReceituarioB);
    DBGrid1->SetReadOnly(true);
    // Whole rows are selected, several at a time, and the selection stays visible while the focus
    // is elsewhere.
    DBGrid1->SetOptions((ui::dgDefaultOptions & ~ui::dgEditing) | ui::dgRowSelect | ui::dgMultiSelect | ui::dgAlwaysShowSelection);
    const struct {
        const char* campo;
        const char* titulo;
        int largura;
    } colunas[] = {
        {"numero_receita", "Receita", 55},        {"NOTA", "Nota", 50},          {"PRODUTO", "Produto", 175},
        {"razao_social_cliente", "Cliente", 140}, {"nome_propriedade", "Propriedade", 125},
        {"descricao_cultura", "Cultura", 70},     {"diagnostico", "Diagnóstico", 105},
    };
    for (const auto& c : colunas) DBGrid1->AddColumn(QString::fromLatin1(c.campo), QString::fromUtf8(c.titulo), c.largura);

    // Connections.
    B_SelecionaTodos->OnClick = [this](ui::TObject* s) { B_SelecionaTodosClick(s); };
    B_Imprimir->OnClick = [this](ui::TObject* s) { B_ImprimirClick(s); };
}

void TF_Receituarios::B_SelecionaTodosClick(ui::TObject*) {
    // A closed or empty list has no row to select.
    if (!Q_ReceituarioB.Active() || Q_ReceituarioB.IsEmpty()) return;
    DBGrid1->SelectAll();
    // Puts the cursor on a selected row, which the check in B_ImprimirClick asks for.
    Q_ReceituarioB.First();
}

void TF_Receituarios::B_ImprimirClick(ui::TObject*) {
    // Cleared ahead of the check, so a refused print leaves no ids of an earlier one under key 0.
    LimpaClausulaIn(0);
    // The current row must be among the selected ones: other selected rows with the cursor on an
    // unselected one also bring the message.
    if (DBGrid1->SelectedRowsCount() == 0 || !DBGrid1->CurrentRowSelected()) {
        ui::MessageDlg(QStringLiteral("ATENÇÃO: É necessário selecionar o(s) receituario(s) !"), ui::MsgDlgType::Information, ui::mbOK);
        DBGrid1->SetFocus();
        db::Abort();
    }
    // Collecting the ids moves the dataset's cursor. The row is remembered and the controls are
    // detached meanwhile, so the grid does not follow the loop and ends where the user left it.
    const db::Bookmark atual = Q_ReceituarioB.GetBookmark();
    Q_ReceituarioB.DisableControls();
    for (const db::Bookmark marca : DBGrid1->SelectedRows()) {
        Q_ReceituarioB.GotoBookmark(marca);
        InsereClausulaIn(0, Q_ReceituarioB.FieldByName(QStringLiteral("id_emissao_receituario")).AsFloat());
    }
    Q_ReceituarioB.GotoBookmark(atual);
    Q_ReceituarioB.EnableControls();
    // Without a callback the click just fills key 0.
    if (Imprime_Receituario) Imprime_Receituario();
}

void TF_Receituarios::Imprimir1Click(ui::TObject*) { B_Imprimir->Click(); }
