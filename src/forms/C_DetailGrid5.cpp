#include "src/forms/C_DetailGrid5.h"

#include "platform/data/DataSet.h"
#include "platform/data/Query.h"
#include "platform/ui/DBCtrls.h"
#include "platform/ui/Dialogs.h"


TF_DetailGrid5::TF_DetailGrid5(QWidget* owner, const QString& name) : ui::TForm(owner, name) {
    SetPosition(ui::poScreenCenter);
    SetBorderStyle(ui::bsSingle);
    SetClientSize(520, 320);
    KeyPreview = true;
    Enter.enabled = true;
    Enter.memoKeepsEnter = true;

    forms::CriaMenusEditor(*this, ui::ShortCut(ui::VK_RETURN, 0));
    SetPopupMenu(PopupMenu1);

    forms::BarraFerramentas barra;
    forms::CriaPainelBarra(*this, barra);
    forms::CriaTopoBarra(barra);
    forms::CriaToolBar(barra);
    Panel_ToolBar = barra.Panel_ToolBar;
    Panel_TopToolBar = barra.Panel_TopToolBar;
    ToolBar1 = barra.ToolBar1;
    B_Novo = forms::CriaBotaoBarra(ToolBar1, QStringLiteral("B_Novo"), QStringLiteral("&Novo"),
                                   QStringLiteral("Gravar e inserir um registro"), forms::Glifo::Novo, 0);
    B_Grava = forms::CriaBotaoBarra(ToolBar1, QStringLiteral("B_Grava"), QStringLiteral("&Grava"),
                                    QStringLiteral("Gravar e fechar a tela"), forms::Glifo::Grava, 0);
    B_Sair = forms::CriaBotaoBarra(ToolBar1, QStringLiteral("B_Sair"), QStringLiteral("&Sair"),
                                   QStringLiteral("Fechar a janela"), forms::Glifo::Sair, forms::OrdemSair);
    Template_Separator2 = forms::CriaSeparadorBarra(ToolBar1, QStringLiteral("Template_Separator2"), forms::OrdemSair - 1);
    forms::CriaBevelBarra(barra);
    Bevel_Panel = barra.Bevel_Panel;
    Template_Separator1 = forms::CriaSeparadorBarra(ToolBar1, QStringLiteral("Template_Separator1"), 0, false);

    siLang_F_DetailGrid5.AddString(QStringLiteral("IDS_0"), QStringLiteral("Deseja excluir registro?"),
                                   QStringLiteral("Desea borrar el registro?"), QStringLiteral("Do you delete record?"));
    siLang_F_DetailGrid5.AddString(QStringLiteral("IDS_1"), QStringLiteral("Dados alterados. Deseja gravar o registro?"),
                                   QStringLiteral("Desea gravar el registro?"), QStringLiteral("Do you save record?"));
    siLang_F_DetailGrid5.AddString(QStringLiteral("IDS_2"), QStringLiteral("Usuário sem permissão para incluir registros."),
                                   QStringLiteral("Usuario sin permiso para incluir registros."),
                                   QStringLiteral("User has no permission to insert records."));
    siLang_F_DetailGrid5.AddString(QStringLiteral("IDS_3"), QStringLiteral("Usuário sem permissão para alterar registros."),
                                   QStringLiteral("Usuario sin permiso para modificar registros."),
                                   QStringLiteral("User has no permission to change records."));
    siLang_F_DetailGrid5.AddString(QStringLiteral("IDS_4"), QStringLiteral("Usuário sem permissão para excluir registros."),
                                   QStringLiteral("Usuario sin permiso para borrar registros."),
                                   QStringLiteral("User has no permission to delete records."));

    B_Novo->OnClick = [this](ui::TObject* s) { B_NovoClick(s); };
    B_Grava->OnClick = [this](ui::TObject* s) { B_GravaClick(s); };
    B_Sair->OnClick = [this](ui::TObject* s) { B_SairClick(s); };
    OnCreate = [this](ui::TObject* s) { FormCreate(s); };
    OnShow = [this](ui::TObject* s) { FormShow(s); };
    OnActivate = [this](ui::TObject* s) { FormActivate(s); };
    OnClose = [this](ui::TObject* s, ui::TCloseAction& a) { FormClose(s, a); };
    OnKeyPress = [this](ui::TObject* s, QChar& k) { FormKeyPress(s, k); };
}

void TF_DetailGrid5::LeDireitos() {
    forms::LeDireitos(NO_Insert, NO_Update, NO_Delete);
    DireitosLidos = true;
}

void TF_DetailGrid5::VerificaDireitoGravar() {
    if (!DireitosLidos) LeDireitos();
    forms::VerificaDireitoGravar(*MainTable, NO_Insert, NO_Update,
                                 siLang_F_DetailGrid5.GetText(QStringLiteral("IDS_2")),
                                 siLang_F_DetailGrid5.GetText(QStringLiteral("IDS_3")));
}

void TF_DetailGrid5::NovoRegistro(db::Query& MTable) {
    LeDireitos();
    if (NO_Insert) forms::RecusaSemDireito(siLang_F_DetailGrid5.GetText(QStringLiteral("IDS_2")));
    MainTable = &MTable;
    forms::RestauraSalvos(*this, SavedObjects);
    SaveObjectsNow = false;
    Novo();
    forms::ExecutaEDepois([this] { ShowModal(); }, [this] { forms::CancelaEdicao(*MainTable); });
}

void TF_DetailGrid5::AlteraRegistro(db::Query& MTable) {
    LeDireitos();
    MainTable = &MTable;
    // Every showing starts from the controls' own states: whatever a read-only showing
    // changed is given back when it ends, so nothing carries over to the next one.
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

void TF_DetailGrid5::ExcluiRegistro(db::Query& MTable, bool Pergunta, int Retorno) {
    LeDireitos();
    if (NO_Delete) forms::RecusaSemDireito(siLang_F_DetailGrid5.GetText(QStringLiteral("IDS_4")));
    const int resposta = Pergunta ? ui::MessageDlg(siLang_F_DetailGrid5.GetText(QStringLiteral("IDS_0")),
                                                   ui::MsgDlgType::Confirmation, ui::mbYesNo)
                                  : Retorno;
    if (resposta != ui::mrYes) return;
    MainTable = &MTable;
    forms::ExcluiEmTransacao(*MainTable, [this] { OnCommit(true); }, [this] { Cancela(); });
}

void TF_DetailGrid5::ConsultaRegistro(db::Query& MTable) {
    MainTable = &MTable;
    const bool gravaHabilitado = B_Grava->Enabled();
    const bool novoHabilitado = B_Novo->Enabled();
    const bool grava1Habilitado = Grava1->Enabled();
    const bool novo1Habilitado = Novo1->Enabled();
    B_Grava->SetEnabled(false);
    B_Novo->SetEnabled(false);
    Grava1->SetEnabled(false);
    Novo1->SetEnabled(false);
    auto devolve = [&] {
        B_Grava->SetEnabled(gravaHabilitado);
        B_Novo->SetEnabled(novoHabilitado);
        Grava1->SetEnabled(grava1Habilitado);
        Novo1->SetEnabled(novo1Habilitado);
    };
    forms::ExecutaEDepois([this] { ShowModal(); }, devolve);
}

void TF_DetailGrid5::Novo() { MainTable->Insert(); }

void TF_DetailGrid5::Altera() { MainTable->Edit(); }

void TF_DetailGrid5::Grava() {
    VerificaDireitoGravar();
    forms::GravaEmTransacao(*MainTable, [this] { OnCommit(false); }, [this] { Altera(); });
}

void TF_DetailGrid5::Cancela() { MainTable->CancelUpdates(); }

void TF_DetailGrid5::ExecutaOnExit() {
    ui::TControl* ativo = ActiveControl();
    auto* edit = dynamic_cast<ui::TDBEdit*>(ativo);
    ui::TNotifyEvent aoSair;
    if (edit != nullptr) {
        aoSair = std::move(edit->OnExit);
        edit->OnExit = nullptr;
    }
    auto devolve = [&] {
        if (edit != nullptr) edit->OnExit = aoSair;
        if (ativo != nullptr && ativo->CanFocus()) SetActiveControl(ativo);
    };
    forms::ExecutaEDepois(
        [&] {
            SetActiveControl(nullptr);
            if (aoSair) aoSair(edit->Widget());
        },
        devolve);
}

void TF_DetailGrid5::B_NovoClick(ui::TObject* Sender) {
    ExecutaOnExit();
    Grava();
    Novo();
    if (OnShow) OnShow(Sender);
}

void TF_DetailGrid5::B_GravaClick(ui::TObject*) {
    ExecutaOnExit();
    Grava();
    Close();
}

void TF_DetailGrid5::B_SairClick(ui::TObject*) { Close(); }

void TF_DetailGrid5::FormShow(ui::TObject*) {
    if (forms::PodeReceberFoco(*this, FirstTabField)) FirstTabField->SetFocus();
}

void TF_DetailGrid5::Sair1Click(ui::TObject*) { B_Sair->Click(); }

void TF_DetailGrid5::Grava1Click(ui::TObject*) { B_Grava->Click(); }

void TF_DetailGrid5::Novo1Click(ui::TObject*) { B_Novo->Click(); }

void TF_DetailGrid5::FormKeyPress(ui::TObject*, QChar&) {}

void TF_DetailGrid5::FormCreate(ui::TObject*) {
    OnCommit = [](bool) {};
    OnCancel = [] {};
    if (FirstTabField == nullptr) FirstTabField = ActiveControl();
}

void TF_DetailGrid5::CliqueTitulo(ui::TColumn* Column) {
    forms::OrdenaPorTitulo(*Column, forms::RegraWhereOrdenacao::SemMarcadorOrderBy);
}

void TF_DetailGrid5::FormClose(ui::TObject*, ui::TCloseAction& Action) {
    if (MainTable == nullptr || NO_Update) return;
    if (forms::EmEdicao(*MainTable)) ExecutaOnExit();
    const QString pergunta = siLang_F_DetailGrid5.GetText(QStringLiteral("IDS_1"));
    if (!forms::ConfirmaFechamento(*MainTable, pergunta, [this] { Grava(); }, [this] { Cancela(); })) Action = ui::caNone;
}

void TF_DetailGrid5::FormActivate(ui::TObject*) {
    forms::SalvaNaAtivacao(*this, SaveObjectsNow, SavedObjects, {B_Sair, Sair1});
}
