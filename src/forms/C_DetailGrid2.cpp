#include "src/forms/C_DetailGrid2.h"

#include "platform/data/DataSet.h"
#include "platform/data/Errors.h"
#include "platform/data/Query.h"
#include "platform/ui/DBCtrls.h"
#include "platform/ui/Dialogs.h"


namespace {

const QString kDetailGrid2Exclui = QStringLiteral("Deseja excluir registro?");
const QString kDetailGrid2Alterados = QStringLiteral("Dados alterados. Deseja gravar o registro?");
const QString kDetailGrid2SemInclusao = QStringLiteral("Usuário sem permissão para incluir registros.");
const QString kDetailGrid2SemAlteracao = QStringLiteral("Usuário sem permissão para alterar registros.");
const QString kDetailGrid2SemExclusao = QStringLiteral("Usuário sem permissão para excluir registros.");

}  // namespace

TF_DetailGrid2::TF_DetailGrid2(QWidget* owner, const QString& name) : ui::TForm(owner, name) {
    SetPosition(ui::poScreenCenter);
    SetBorderStyle(ui::bsSizeable);
    SetClientSize(520, 320);
    KeyPreview = true;
    Enter.enabled = true;
    Enter.memoKeepsEnter = true;

    forms::CriaMenusEditor(*this, ui::ShortCut(ui::VK_RETURN, ui::ssAlt));
    SetPopupMenu(PopupMenu1);

    forms::BarraFerramentas barra;
    forms::CriaPainelBarra(*this, barra);
    forms::CriaTopoBarra(barra);
    forms::CriaToolBar(barra);
    Panel_ToolBar = barra.Panel_ToolBar;
    Panel_TopToolBar = barra.Panel_TopToolBar;
    ToolBar1 = barra.ToolBar1;
    B_Novo = forms::CriaBotaoBarra(ToolBar1, QStringLiteral("B_Novo"), QStringLiteral("&Novo"),
                                   QStringLiteral("Grava e insere um novo registro"), forms::Glifo::Novo, 0);
    B_Grava = forms::CriaBotaoBarra(ToolBar1, QStringLiteral("B_Grava"), QStringLiteral("&Grava"),
                                    QStringLiteral("Grava e fecha a tela"), forms::Glifo::Grava, 0);
    B_Sair = forms::CriaBotaoBarra(ToolBar1, QStringLiteral("B_Sair"), QStringLiteral("&Sair"),
                                   QStringLiteral("Fechar a tela"), forms::Glifo::Sair, forms::OrdemSair);
    forms::CriaBevelBarra(barra);
    Bevel_Panel = barra.Bevel_Panel;

    B_Novo->OnClick = [this](ui::TObject* s) { B_NovoClick(s); };
    B_Grava->OnClick = [this](ui::TObject* s) { B_GravaClick(s); };
    B_Sair->OnClick = [this](ui::TObject* s) { B_SairClick(s); };
    OnCreate = [this](ui::TObject* s) { FormCreate(s); };
    OnShow = [this](ui::TObject* s) { FormShow(s); };
    OnActivate = [this](ui::TObject* s) { FormActivate(s); };
    OnClose = [this](ui::TObject* s, ui::TCloseAction& a) { FormClose(s, a); };
    OnKeyPress = [this](ui::TObject* s, QChar& k) { FormKeyPress(s, k); };
}

void TF_DetailGrid2::LeDireitos() {
    forms::LeDireitos(NO_Insert, NO_Update, NO_Delete);
    DireitosLidos = true;
}

void TF_DetailGrid2::VerificaDireitoGravar() {
    if (!DireitosLidos) LeDireitos();
    forms::VerificaDireitoGravar(*MainTable, NO_Insert, NO_Update, kDetailGrid2SemInclusao, kDetailGrid2SemAlteracao);
}

void TF_DetailGrid2::NovoRegistro(db::Query& MTable) {
    LeDireitos();
    if (NO_Insert) forms::RecusaSemDireito(kDetailGrid2SemInclusao);
    MainTable = &MTable;
    forms::RestauraSalvos(*this, SavedObjects);
    SaveObjectsNow = false;
    Novo();
    forms::ExecutaEDepois([this] { ShowModal(); }, [this] { forms::CancelaEdicao(*MainTable); });
}

void TF_DetailGrid2::AlteraRegistro(db::Query& MTable) {
    LeDireitos();
    MainTable = &MTable;
    // Every showing starts from the controls' own states (see TF_DetailGrid5).
    forms::RestauraSalvos(*this, SavedObjects);
    SaveObjectsNow = NO_Update;
    Altera();
    forms::ExecutaEDepois([this] { ShowModal(); },
                          [this] {
                              SaveObjectsNow = false;
                              forms::RestauraSalvos(*this, SavedObjects);
                              forms::CancelaEdicao(*MainTable);
                          });
}

void TF_DetailGrid2::ExcluiRegistro(db::Query& MTable) {
    LeDireitos();
    if (NO_Delete) forms::RecusaSemDireito(kDetailGrid2SemExclusao);
    if (ui::MessageDlg(kDetailGrid2Exclui, ui::MsgDlgType::Confirmation, ui::mbYesNo) != ui::mrYes) return;
    MainTable = &MTable;
    forms::ExcluiEmTransacao(*MainTable, [this] { OnCommit(true); }, [this] { Cancela(); });
}

void TF_DetailGrid2::ConsultaRegistro(db::Query& MTable) {
    MainTable = &MTable;
    B_Grava->SetEnabled(false);
    B_Novo->SetEnabled(false);
    Grava1->SetEnabled(false);
    Novo1->SetEnabled(false);
    // The older editor enables the four again, whatever they were before.
    auto devolve = [this] {
        B_Grava->SetEnabled(true);
        B_Novo->SetEnabled(true);
        Grava1->SetEnabled(true);
        Novo1->SetEnabled(true);
    };
    forms::ExecutaEDepois([this] { ShowModal(); }, devolve);
}

void TF_DetailGrid2::Novo() { MainTable->Insert(); }

void TF_DetailGrid2::Altera() { MainTable->Edit(); }

void TF_DetailGrid2::Grava() {
    ExecutaOnExit();
    VerificaDireitoGravar();
    forms::GravaEmTransacao(*MainTable, [this] { OnCommit(false); }, [this] { Altera(); });
}

void TF_DetailGrid2::Cancela() { MainTable->CancelUpdates(); }

void TF_DetailGrid2::ExecutaOnExit() {
    auto* edit = dynamic_cast<ui::TDBEdit*>(ActiveControl());
    if (edit == nullptr) return;
    ui::TNotifyEvent aoSair = std::move(edit->OnExit);
    edit->OnExit = nullptr;
    auto devolve = [&] {
        edit->OnExit = aoSair;
        if (edit->CanFocus()) SetActiveControl(edit);
    };
    forms::ExecutaEDepois(
        [&] {
            SetActiveControl(nullptr);
            if (aoSair) aoSair(edit->Widget());
        },
        devolve);
}

void TF_DetailGrid2::B_NovoClick(ui::TObject* Sender) {
    Grava();
    Novo();
    if (OnShow) OnShow(Sender);
}

void TF_DetailGrid2::B_GravaClick(ui::TObject*) {
    Grava();
    Close();
}

void TF_DetailGrid2::B_SairClick(ui::TObject*) { Close(); }

void TF_DetailGrid2::FormShow(ui::TObject*) {
    if (FirstTabField == nullptr) return;
    try {
        if (FirstTabField->Enabled() && forms::PodeReceberFoco(*this, FirstTabField)) FirstTabField->SetFocus();
    } catch (const db::EConnectionLost&) {
        throw;
    } catch (...) {
    }
}

void TF_DetailGrid2::Sair1Click(ui::TObject*) { B_Sair->Click(); }

void TF_DetailGrid2::Grava1Click(ui::TObject*) { B_Grava->Click(); }

void TF_DetailGrid2::Novo1Click(ui::TObject*) { B_Novo->Click(); }

void TF_DetailGrid2::FormKeyPress(ui::TObject*, QChar&) {}

void TF_DetailGrid2::FormCreate(ui::TObject*) {
    OnCommit = [](bool) {};
    OnCancel = [] {};
    SavedObjects.clear();
}

void TF_DetailGrid2::FormClose(ui::TObject*, ui::TCloseAction& Action) {
    if (MainTable == nullptr || NO_Update) return;
    if (!forms::ConfirmaFechamento(*MainTable, kDetailGrid2Alterados, [this] { Grava(); }, [this] { Cancela(); }))
        Action = ui::caNone;
}

void TF_DetailGrid2::FormActivate(ui::TObject*) {
    forms::SalvaNaAtivacao(*this, SaveObjectsNow, SavedObjects, {B_Sair, Sair1});
}
