/*
 * Builds a small report dialog with a popup menu and a toolbar, and routes its preview and print
 * buttons through a guard. The constructor binds the buttons to virtual methods; FormCreate then
 * moves whatever is bound into two saved events and puts guarded wrappers in their place. A click
 * thus goes from the wrapper through forms::ExecutaBotaoProtegido to the saved event, with one
 * flag shared by both buttons. FormShow sets whether the two buttons can be used.
 */
#include "src/forms/C_Print_Form.h"

#include "platform/ui/Application.h"

#include "src/forms/BaseForms.h"
#include "src/frame/U_ORBEX.h"

TF_Print_Form::TF_Print_Form(QWidget* owner, const QString& name) : ui::TForm(owner, name) {
    SetCaption(QStringLiteral("Relatorio"));
    SetBorderStyle(ui::bsSingle);
    SetPosition(ui::poScreenCenter);
    SetClientSize(420, 200);
    KeyPreview = true;
    Enter.enabled = true;

    PopupMenu1 = new ui::TPopupMenu(this, QStringLiteral("PopupMenu1"));
    Visualiza1 = forms::CriaItemMenu(PopupMenu1, QStringLiteral("Visualiza1"), QStringLiteral("&Visualiza"),
                                     ui::ShortCut('L', ui::ssCtrl), {});
    Imprime1 = forms::CriaItemMenu(PopupMenu1, QStringLiteral("Imprime1"), QStringLiteral("&Imprime"),
                                   ui::ShortCut('P', ui::ssCtrl), {});
    N1 = forms::CriaSeparadorMenu(PopupMenu1, QStringLiteral("N1"));
    Sair1 = forms::CriaItemMenu(PopupMenu1, QStringLiteral("Sair1"), QStringLiteral("&Sair"),
                                ui::ShortCut(ui::VK_ESCAPE, 0), {});
    SetPopupMenu(PopupMenu1);

    const forms::BarraFerramentas barra = forms::CriaBarraFerramentas(*this);
    Panel_ToolBar = barra.Panel_ToolBar;
    Panel_TopToolBar = barra.Panel_TopToolBar;
    ToolBar1 = barra.ToolBar1;
    Bevel_Panel = barra.Bevel_Panel;
    B_Visualiza = forms::CriaBotaoBarra(ToolBar1, QStringLiteral("B_Visualiza"), QStringLiteral("&Visualiza"),
                                        QStringLiteral("Exibe o relatório no vídeo"), forms::Glifo::Detalhe, 10);
    B_Imprime = forms::CriaBotaoBarra(ToolBar1, QStringLiteral("B_Imprime"), QStringLiteral("&Imprime"),
                                      QStringLiteral("Imprime o relatório"), forms::Glifo::Imprime, 20);
    ToolButton7 = forms::CriaSeparadorBarra(ToolBar1, QStringLiteral("ToolButton7"), forms::OrdemSair - 1);
    B_Sair = forms::CriaBotaoBarra(ToolBar1, QStringLiteral("B_Sair"), QStringLiteral("&Sair"),
                                   QStringLiteral("Fecha a tela"), forms::Glifo::Sair, forms::OrdemSair);

    // The lambdas call virtual methods, so a descendant's override runs without being bound again.
    // A descendant may also assign its own OnClick, provided it does so before FormCreate saves
    // the events.
    B_Visualiza->OnClick = [this](ui::TObject* s) { B_VisualizaClick(s); };
    B_Imprime->OnClick = [this](ui::TObject* s) { B_ImprimeClick(s); };
    B_Sair->OnClick = [this](ui::TObject* s) { B_SairClick(s); };
    OnCreate = [this](ui::TObject* s) { FormCreate(s); };
    OnKeyPress = [this](ui::TObject* s, QChar& k) { FormKeyPress(s, k); };
    OnShow = [this](ui::TObject* s) { FormShow(s); };
}

TF_Print_Form::~TF_Print_Form() = default;

void TF_Print_Form::B_ConfiguraClick(ui::TObject*) { PrintDialog1.Execute(this); }

void TF_Print_Form::B_SairClick(ui::TObject*) { Close(); }

void TF_Print_Form::FormCreate(ui::TObject*) {
    ui::ProcessMessages();
    // Saving must come before replacing, and the swap must run once: on a second run the saved
    // event would be the wrapper itself, and the descendant's handler would be lost. A descendant
    // that overrides FormCreate has to call this one to get the guard.
    EventoVisualizaFilho = B_Visualiza->OnClick;
    EventoImprimeFilho = B_Imprime->OnClick;
    B_Visualiza->OnClick = [this](ui::TObject* s) { VisualizaProtegido(s); };
    B_Imprime->OnClick = [this](ui::TObject* s) { ImprimeProtegido(s); };
    BotaoClicado = false;
}

void TF_Print_Form::FormKeyPress(ui::TObject*, QChar&) {}

void TF_Print_Form::FormShow(ui::TObject*) {
    // The permission is looked up by the form's name, so the name handed to the constructor
    // decides the result. Any answer other than 1 disables both buttons.
    const bool permite = PermiteImpressao(Name()) == 1;
    B_Imprime->SetEnabled(permite);
    B_Visualiza->SetEnabled(permite);
}

void TF_Print_Form::B_VisualizaClick(ui::TObject*) {}

void TF_Print_Form::B_ImprimeClick(ui::TObject*) {}

void TF_Print_Form::VisualizaProtegido(ui::TObject* Sender) {
    // Both wrappers pass the same BotaoClicado, so a running preview holds back print as well.
    forms::ExecutaBotaoProtegido(*this, BotaoClicado, EventoVisualizaFilho, Sender);
}

void TF_Print_Form::ImprimeProtegido(ui::TObject* Sender) {
    forms::ExecutaBotaoProtegido(*this, BotaoClicado, EventoImprimeFilho, Sender);
}
