// The invoice editor's "Container" tab: the service orders and containers of an invoice
// whose category asks for them, kept through the container editor on the editor's
// cached container query (each save of the container editor is one transaction).

#include "src/outgoing/U_Nota_Avulsa_Detalhe.h"

#include "platform/data/Database.h"
#include "platform/data/Errors.h"
#include "platform/ui/Dialogs.h"

#include "src/frame/U_ORBEX.h"
#include "src/outgoing/U_Nota_Avulsa_Detalhe_Container.h"

// Prepares the container query, its three write statements and the controls of the tab.
// TabContainer must already exist, and LigaContainers may run only after this, because it
// dereferences the buttons and the grid created here.
void TF_Nota_Avulsa_Detalhe::CriaContainers() {
    Q_Container.Name = QStringLiteral("Q_Container");
    // Posted rows stay in the cache until they are applied, and UPD_Container supplies the
    // statements that write them.
    Q_Container.CachedUpdates = true;
    Q_Container.UpdateObject = &UPD_Container;
    Q_Container.SQL = {QStringLiteral("SELECT /*PRG# 4488*/ C.ID_NOTA_SAIDA_ORDEM_SERVICO, C.SEQUENCIAL_NOTA_SAIDA, C.NUMERO_OS,"),
                       QStringLiteral("       C.NUMERO_CONTAINER, C.TIPO_CONTAINER FROM ORBEX_MAT.NOTA_SAIDA_ORDEM_SERVICO C"),
                       QStringLiteral(" WHERE C.SEQUENCIAL_NOTA_SAIDA = :SEQUENCIAL_NOTA_SAIDA ORDER BY C.ID_NOTA_SAIDA_ORDEM_SERVICO")};
    UPD_Container.InsertSQL = {
        QStringLiteral("INSERT INTO ORBEX_MAT.NOTA_SAIDA_ORDEM_SERVICO (ID_NOTA_SAIDA_ORDEM_SERVICO, SEQUENCIAL_NOTA_SAIDA, NUMERO_OS,"),
        QStringLiteral("  NUMERO_CONTAINER, TIPO_CONTAINER) VALUES (:ID_NOTA_SAIDA_ORDEM_SERVICO, :SEQUENCIAL_NOTA_SAIDA, :NUMERO_OS,"),
        QStringLiteral("  :NUMERO_CONTAINER, :TIPO_CONTAINER)")};
    // The row is found by the OLD_ value of its key, the one it had when read. The key and the
    // invoice link are not in the SET list, so a change can never move a container to another
    // invoice.
    UPD_Container.ModifySQL = {
        QStringLiteral("UPDATE ORBEX_MAT.NOTA_SAIDA_ORDEM_SERVICO SET NUMERO_OS = :NUMERO_OS, NUMERO_CONTAINER = :NUMERO_CONTAINER,"),
        QStringLiteral("  TIPO_CONTAINER = :TIPO_CONTAINER WHERE ID_NOTA_SAIDA_ORDEM_SERVICO = :OLD_ID_NOTA_SAIDA_ORDEM_SERVICO")};
    UPD_Container.DeleteSQL = {
        QStringLiteral("DELETE FROM ORBEX_MAT.NOTA_SAIDA_ORDEM_SERVICO WHERE ID_NOTA_SAIDA_ORDEM_SERVICO = :OLD_ID_NOTA_SAIDA_ORDEM_SERVICO")};

    QWidget* aba = TabContainer->ClientWidget();
    PanelContainer = new ui::TPanel(aba, QStringLiteral("PanelContainer"));
    PanelContainer->SetAlign(ui::alTop);
    PanelContainer->SetHeight(32);
    PanelContainer->SetCaption({});
    // Buttons are 96 wide and placed 100 apart (8, 108, 208), which leaves a gap of 4 between
    // neighbours.
    auto botao = [this](const char* nome, const char* caption, int left) {
        auto* b = new ui::TSpeedButton(PanelContainer->ClientWidget(), QString::fromLatin1(nome));
        b->SetBounds(left, 4, 96, 24);
        b->SetCaption(QString::fromUtf8(caption));
        return b;
    };
    B_Adiciona_Container = botao("B_Adiciona_Container", "&Adiciona", 8);
    B_Modifica_Container = botao("B_Modifica_Container", "&Modifica", 108);
    B_Exclui_Container = botao("B_Exclui_Container", "&Exclui", 208);
    DBGridContainer = new ui::TDBGrid(aba, QStringLiteral("DBGridContainer"));
    DBGridContainer->SetAlign(ui::alClient);
    // Rows are changed only through the container editor, so typing in the grid cannot get round
    // its save.
    DBGridContainer->SetReadOnly(true);
    DBGridContainer->SetDataSource(&DS_Container);
    DBGridContainer->AddColumn(QStringLiteral("NUMERO_OS"), QStringLiteral("Número OS"), 150);
    DBGridContainer->AddColumn(QStringLiteral("NUMERO_CONTAINER"), QStringLiteral("Número Container"), 150);
    DBGridContainer->AddColumn(QStringLiteral("TIPO_CONTAINER"), QStringLiteral("Tipo Container"), 120);
}

// Connects the events to their methods. It has to run before the first opening of Q_Container,
// otherwise AfterOpen would not set the state of the buttons for that opening.
void TF_Nota_Avulsa_Detalhe::LigaContainers() {
    Q_Container.AfterOpen = [this](db::DataSet& d) { Q_ContainerAfterOpen(d); };
    Q_Container.AfterInsert = [this](db::DataSet& d) { Q_ContainerAfterInsert(d); };
    Q_Container.BeforePost = [this](db::DataSet& d) { Q_ContainerBeforePost(d); };
    B_Adiciona_Container->OnClick = [this](ui::TObject* s) { B_Adiciona_ContainerClick(s); };
    B_Modifica_Container->OnClick = [this](ui::TObject* s) { B_Modifica_ContainerClick(s); };
    B_Exclui_Container->OnClick = [this](ui::TObject* s) { B_Exclui_ContainerClick(s); };
    // A double click does not pass through the button, which is why B_Modifica_ContainerClick
    // tests the button's Enabled state itself.
    DBGridContainer->OnDblClick = [this](ui::TObject* s) { B_Modifica_ContainerClick(s); };
}

// Reads the containers of the current invoice again. The parameter is taken from the invoice at
// each call, so this also serves when the invoice has changed, and the opening runs
// Q_ContainerAfterOpen, which refreshes the buttons.
void TF_Nota_Avulsa_Detalhe::ReabreContainers() {
    Q_Container.Close();
    Q_Container.ParamByName(QStringLiteral("SEQUENCIAL_NOTA_SAIDA")).SetValue(Nota().FieldByName(QStringLiteral("SEQUENCIAL_NOTA_SAIDA")).Value());
    Q_Container.Open();
}

// Saves an invoice header that is being edited and puts it back in edit, so the container rows
// refer to a saved invoice and the user carries on where he was. If Grava raises, the calling
// command ends before any container is touched. Outside an edit it does nothing.
void TF_Nota_Avulsa_Detalhe::GravaCabecalhoEmEdicao() {
    if (!EmEdicao()) return;
    Grava();
    Nota().Edit();
}

void TF_Nota_Avulsa_Detalhe::Q_ContainerAfterOpen(db::DataSet& DataSet) {
    // A closed invoice keeps its commands as the lock left them.
    if (b_conferir_nota->Caption() == QLatin1String("&Reabrir")) return;
    // With no rows there is nothing to modify or delete. This is computed only on opening, so
    // commands that change the number of rows must reopen the query.
    const bool tem = !DataSet.IsEmpty();
    B_Modifica_Container->SetEnabled(tem);
    B_Exclui_Container->SetEnabled(tem);
}

// Fills the two columns the user never sees: the key, drawn from the sequence, and the link to the
// current invoice. An insertion that is later given up leaves a gap in the numbering.
void TF_Nota_Avulsa_Detalhe::Q_ContainerAfterInsert(db::DataSet& DataSet) {
    DataSet.FieldByName(QStringLiteral("ID_NOTA_SAIDA_ORDEM_SERVICO"))
        .SetAsFloat(ProximaSequencia(QStringLiteral("ORBEX_MAT.SQ_NOTA_SAIDA_ORDEM_SERVICO")));
    DataSet.FieldByName(QStringLiteral("SEQUENCIAL_NOTA_SAIDA")).SetValue(Nota().FieldByName(QStringLiteral("SEQUENCIAL_NOTA_SAIDA")).Value());
}

// Refuses a container that lacks any of its three fields. They are tested in the order of the
// table, and only the first one missing is reported.
void TF_Nota_Avulsa_Detalhe::Q_ContainerBeforePost(db::DataSet& DataSet) {
    const struct {
        const char* campo;
        const char* mensagem;
    } obrigatorios[] = {{"NUMERO_OS", "O Número OS deve ser informado!"},
                        {"NUMERO_CONTAINER", "O Número Container deve ser informado!"},
                        {"TIPO_CONTAINER", "O Tipo Container deve ser informado!"}};
    // Blanks count as missing: a NUMERO_OS of two spaces trims to nothing, so its message appears
    // and the other two fields are not looked at.
    for (const auto& o : obrigatorios)
        if (DataSet.FieldByName(QString::fromLatin1(o.campo)).AsString().trimmed().isEmpty()) {
            ui::MessageDlg(QString::fromUtf8(o.mensagem), ui::MsgDlgType::Information, ui::mbOK);
            // Raising here is what stops the Post; returning after the message would let the
            // incomplete row through.
            db::Abort();
        }
}

// The header is saved first because the new row carries its number; the reopening then enables the
// other two buttons if this was the first container.
void TF_Nota_Avulsa_Detalhe::B_Adiciona_ContainerClick(ui::TObject*) {
    GravaCabecalhoEmEdicao();
    F_Container->NovoRegistro(Q_Container);
    ReabreContainers();
}

// Also reached by double click on the grid, hence the Enabled test. There is no reopening, since a
// change leaves the number of rows, and so the button states, as they were.
void TF_Nota_Avulsa_Detalhe::B_Modifica_ContainerClick(ui::TObject*) {
    if (!B_Modifica_Container->Enabled()) return;
    GravaCabecalhoEmEdicao();
    if (Q_Container.Active() && !Q_Container.IsEmpty()) F_Container->AlteraRegistro(Q_Container);
}

// Reopens after the deletion so that removing the only row disables Modifica and Exclui.
void TF_Nota_Avulsa_Detalhe::B_Exclui_ContainerClick(ui::TObject*) {
    if (!B_Exclui_Container->Enabled()) return;
    GravaCabecalhoEmEdicao();
    if (Q_Container.Active() && !Q_Container.IsEmpty()) F_Container->ExcluiRegistro(Q_Container);
    ReabreContainers();
}
