/*
 * Asks for the line and the column at which one part of a cheque is printed. A shared base builds
 * the form, wires its events and binds its two edits to two columns of the bank record; the
 * derived dialogs add no behaviour and just hand the base a form name, a caption and their pair of
 * columns. Values go through the data source into the record while the dialog is open, so closing
 * it has nothing left to copy.
 */
#include "src/boleto/U_BancoDetalheChequeValores.h"

// The two column names are the whole difference between one position and another. Both must be
// columns of the dataset behind banco, and the caller must keep that data source alive while the
// dialog is open, since the edits hold on to it.
TCF_BancoDetalheChequeValores::TCF_BancoDetalheChequeValores(QWidget* owner, const QString& name, db::DataSource* banco,
                                                             const QString& caption, const QString& colunaLinha,
                                                             const QString& colunaColuna)
    : ui::TForm(owner, name) {
    SetCaption(caption);
    SetPosition(ui::poScreenCenter);
    SetBorderStyle(ui::bsDialog);
    SetClientSize(220, 110);

    Label1 = new ui::TLabel(this, QStringLiteral("Label1"));
    Label1->SetBounds(12, 12, 0, 13);
    Label1->SetCaption(QStringLiteral("Linha"));
    DBEdit1 = new ui::TDBEdit(this, QStringLiteral("DBEdit1"));
    DBEdit1->SetBounds(12, 30, 60, 21);
    DBEdit1->SetDataSource(banco);
    DBEdit1->SetDataField(colunaLinha);
    Label2 = new ui::TLabel(this, QStringLiteral("Label2"));
    Label2->SetBounds(100, 12, 0, 13);
    Label2->SetCaption(QStringLiteral("Coluna"));
    DBEdit2 = new ui::TDBEdit(this, QStringLiteral("DBEdit2"));
    DBEdit2->SetBounds(100, 30, 60, 21);
    DBEdit2->SetDataSource(banco);
    DBEdit2->SetDataField(colunaColuna);
    B_Ok = new ui::TButton(this, QStringLiteral("B_Ok"));
    B_Ok->SetBounds(12, 70, 90, 28);
    B_Ok->SetCaption(QStringLiteral("&Ok"));
    B_Cancela = new ui::TButton(this, QStringLiteral("B_Cancela"));
    B_Cancela->SetBounds(112, 70, 90, 28);
    B_Cancela->SetCaption(QStringLiteral("&Cancela"));

    // The handlers capture this, which is sound because the form owns both buttons and its own
    // OnShow.
    OnShow = [this](ui::TObject* s) { FormShow(s); };
    B_Ok->OnClick = [this](ui::TObject* s) { B_OkClick(s); };
    B_Cancela->OnClick = [this](ui::TObject* s) { B_CancelaClick(s); };
}

// The focus is set on show rather than in the constructor, when the window is not yet on screen;
// the user can type the line number at once.
void TCF_BancoDetalheChequeValores::FormShow(ui::TObject*) { DBEdit1->SetFocus(); }

// Both only close: the values already typed stay in the bank record being edited.
void TCF_BancoDetalheChequeValores::B_OkClick(ui::TObject*) { Close(); }

void TCF_BancoDetalheChequeValores::B_CancelaClick(ui::TObject*) { Close(); }

// Position of the amount in figures. A further part of the cheque needs a class like this one,
// with its own form name and a LINHA_ and COLUNA_ pair, plus a button that opens it.
TF_BancoDetalheChequeValores::TF_BancoDetalheChequeValores(QWidget* owner, db::DataSource* banco)
    : TCF_BancoDetalheChequeValores(owner, QStringLiteral("F_BancoDetalheChequeValores"), banco,
                                    QStringLiteral("Informe os valores..."), QStringLiteral("LINHA_VALOR"),
                                    QStringLiteral("COLUNA_VALOR")) {}

TF_BancoDetalheChequeExtenso1::TF_BancoDetalheChequeExtenso1(QWidget* owner, db::DataSource* banco)
    : TCF_BancoDetalheChequeValores(owner, QStringLiteral("F_BancoDetalheChequeExtenso1"), banco,
                                    QStringLiteral("Informe os Valores..."), QStringLiteral("LINHA_EXTENSO1"),
                                    QStringLiteral("COLUNA_EXTENSO1")) {}

// The amount in words takes two printed lines, and this second one has a position of its own,
// independent of the first.
TF_BancoDetalheChequeExtenso2::TF_BancoDetalheChequeExtenso2(QWidget* owner, db::DataSource* banco)
    : TCF_BancoDetalheChequeValores(owner, QStringLiteral("F_BancoDetalheChequeExtenso2"), banco,
                                    QStringLiteral("Informe os Valores..."), QStringLiteral("LINHA_EXTENSO2"),
                                    QStringLiteral("COLUNA_EXTENSO2")) {}

TF_BancoDetalheChequeNominal::TF_BancoDetalheChequeNominal(QWidget* owner, db::DataSource* banco)
    : TCF_BancoDetalheChequeValores(owner, QStringLiteral("F_BancoDetalheChequeNominal"), banco,
                                    QStringLiteral("Informe o Valor..."), QStringLiteral("LINHA_NOMINAL"),
                                    QStringLiteral("COLUNA_NOMINAL")) {}

TF_BancoDetalheChequeData::TF_BancoDetalheChequeData(QWidget* owner, db::DataSource* banco)
    : TCF_BancoDetalheChequeValores(owner, QStringLiteral("F_BancoDetalheChequeData"), banco,
                                    QStringLiteral("Informe os Valores..."), QStringLiteral("LINHA_DATA"),
                                    QStringLiteral("COLUNA_DATA")) {}

TF_BancoDetalheChequeAno::TF_BancoDetalheChequeAno(QWidget* owner, db::DataSource* banco)
    : TCF_BancoDetalheChequeValores(owner, QStringLiteral("F_BancoDetalheChequeAno"), banco,
                                    QStringLiteral("Informe os Valores..."), QStringLiteral("LINHA_ANO"),
                                    QStringLiteral("COLUNA_ANO")) {}
