/*
 * Shows a bank's cheque as a picture made of buttons and opens the print position of the part that
 * is clicked. The constructor lays the parts out on a white panel and ties two edits below it to
 * the bank's line count and width. One data source, handed in by the caller, feeds these edits
 * and, through MostraPosicao, the position dialogs, so what is typed in a dialog and what is typed
 * here land in the same bank record. Nothing is posted here: leaving the form flushes the two
 * edits and then runs the inherited exit.
 */
#include "src/boleto/U_BancoDetalheCheque.h"

#include "src/boleto/U_BancoDetalheChequeValores.h"
#include "src/forms/BaseForms.h"

TF_BancoDetalheCheque::TF_BancoDetalheCheque(QWidget* owner, db::DataSource* banco)
    : TF_Single_Form5(owner, QStringLiteral("F_BancoDetalheCheque")), banco_(banco) {
    SetCaption(QStringLiteral("Cheque"));
    SetPosition(ui::poScreenCenter);
    SetClientSize(620, 300);

    // The cheque: every part that is printed is a button opening its position.
    Panel1 = new ui::TPanel(this, QStringLiteral("Panel1"));
    Panel1->SetBounds(8, 48, 604, 190);
    Panel1->SetCaption({});
    Panel1->SetColor(ui::clWhite);
    // Left and top count from the panel's corner, not the form's, because Panel1 is the owner
    // passed on. The same holds for the buttons made by parte.
    auto texto = [this](const QString& nome, const QString& caption, int left, int top) {
        auto* label = new ui::TLabel(Panel1, nome);
        label->SetBounds(left, top, 0, 13);
        label->SetCaption(caption);
        return label;
    };
    auto parte = [this](const QString& nome, const QString& caption, int left, int top, int width) {
        auto* botao = new ui::TButton(Panel1, nome);
        botao->SetBounds(left, top, width, 24);
        botao->SetCaption(caption);
        return botao;
    };
    B_Valor = parte(QStringLiteral("B_Valor"), QStringLiteral("&R$ 1.234,78"), 470, 10, 120);
    Label1 = texto(QStringLiteral("Label1"), QStringLiteral("Pague por este cheque"), 12, 48);
    B_Extenso1 = parte(QStringLiteral("B_Extenso1"),
                       QStringLiteral("(&Hum mil, Duzentos e trinta e quatro reais e Setenta e "), 150, 42, 440);
    B_Extenso2 = parte(QStringLiteral("B_Extenso2"),
                       QStringLiteral("&Oito Centavos)**************************************************"), 12, 72, 578);
    Label2 = texto(QStringLiteral("Label2"), QStringLiteral("Nominal a"), 12, 108);
    B_Nominal = parte(QStringLiteral("B_Nominal"), QStringLiteral("Nome da Empresa"), 80, 102, 300);
    B_Data = parte(QStringLiteral("B_Data"), QStringLiteral("Cidade, Dia de Mês "), 300, 136, 200);
    B_Ano = parte(QStringLiteral("B_Ano"), QStringLiteral("Ano"), 504, 136, 86);
    Label3 = texto(QStringLiteral("Label3"), QStringLiteral("Assinatura"), 420, 168);

    Label4 = new ui::TLabel(this, QStringLiteral("Label4"));
    Label4->SetBounds(8, 250, 0, 13);
    Label4->SetCaption(QStringLiteral("Quantidade Linhas"));
    DBEdit1 = new ui::TDBEdit(this, QStringLiteral("DBEdit1"));
    DBEdit1->SetBounds(8, 266, 80, 21);
    DBEdit1->SetDataSource(banco);
    DBEdit1->SetDataField(QStringLiteral("QUANTIDADE_LINHAS"));
    Label5 = new ui::TLabel(this, QStringLiteral("Label5"));
    Label5->SetBounds(120, 250, 0, 13);
    Label5->SetCaption(QStringLiteral("Largura"));
    DBEdit2 = new ui::TDBEdit(this, QStringLiteral("DBEdit2"));
    DBEdit2->SetBounds(120, 266, 80, 21);
    DBEdit2->SetDataSource(banco);
    DBEdit2->SetDataField(QStringLiteral("LARGURA"));

    B_Valor->OnClick = [this](ui::TObject* s) { B_ValorClick(s); };
    B_Extenso1->OnClick = [this](ui::TObject* s) { B_Extenso1Click(s); };
    B_Extenso2->OnClick = [this](ui::TObject* s) { B_Extenso2Click(s); };
    B_Nominal->OnClick = [this](ui::TObject* s) { B_NominalClick(s); };
    B_Data->OnClick = [this](ui::TObject* s) { B_DataClick(s); };
    B_Ano->OnClick = [this](ui::TObject* s) { B_AnoClick(s); };
}

// Runs one position dialog to its end. Dialogo needs a constructor taking the owner and the data
// source, as the six types used by the click handlers below have. The second lambda frees the
// dialog once ShowModal is over, so each click builds a fresh one on the same bank record.
template <class Dialogo>
void TF_BancoDetalheCheque::MostraPosicao() {
    auto* dialogo = ui::Create<Dialogo>(this, banco_);
    forms::ExecutaEDepois([&] { dialogo->ShowModal(); }, [&] { dialogo->Free(); });
}

// An edit is flushed when it loses the focus. With the cursor in DBEdit2, the first call changes
// nothing and the move to DBEdit1 flushes it; with the cursor in DBEdit1, the first call flushes
// it. Clearing the active control then leaves DBEdit1 too. The inherited exit comes last so that
// it runs with both values in the record.
void TF_BancoDetalheCheque::B_SairClick(ui::TObject* Sender) {
    // Leaving both edits writes a value still being typed into the record.
    DBEdit2->SetFocus();
    DBEdit1->SetFocus();
    SetActiveControl(nullptr);
    TF_Single_Form5::B_SairClick(Sender);
}

void TF_BancoDetalheCheque::B_ValorClick(ui::TObject*) { MostraPosicao<TF_BancoDetalheChequeValores>(); }
void TF_BancoDetalheCheque::B_Extenso1Click(ui::TObject*) { MostraPosicao<TF_BancoDetalheChequeExtenso1>(); }
void TF_BancoDetalheCheque::B_Extenso2Click(ui::TObject*) { MostraPosicao<TF_BancoDetalheChequeExtenso2>(); }
void TF_BancoDetalheCheque::B_NominalClick(ui::TObject*) { MostraPosicao<TF_BancoDetalheChequeNominal>(); }
void TF_BancoDetalheCheque::B_DataClick(ui::TObject*) { MostraPosicao<TF_BancoDetalheChequeData>(); }
void TF_BancoDetalheCheque::B_AnoClick(ui::TObject*) { MostraPosicao<TF_BancoDetalheChequeAno>(); }
