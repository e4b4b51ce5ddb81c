/*
 * Lays out the window where the user enters an issuer and picks one of three documents: a
 * promissory note, a rural promissory note or a receipt. The constructor sets caption and size
 * after the base constructor has run, then builds two group boxes that own their controls. No
 * radio button is checked here, so the starting choice has to come from the code that uses the
 * form.
 */
#include "src/billing/C_RFaturamentoEntrada.h"

TCF_RFaturamentoEntrada::TCF_RFaturamentoEntrada(QWidget* owner, const QString& name) : TF_Print_Form5(owner, name) {
    SetCaption(QStringLiteral("Imprime Documentos Financeiros"));
    SetBounds(0, 0, 430, 250);

    GroupBox1 = new ui::TGroupBox(this, QStringLiteral("GroupBox1"));
    GroupBox1->SetBounds(10, 50, 410, 60);
    GroupBox1->SetCaption(QStringLiteral("Emitente"));
    Label1 = new ui::TLabel(GroupBox1, QStringLiteral("Label1"));
    Label1->SetBounds(10, 24, 45, 13);
    Label1->SetCaption(QStringLiteral("Emitente"));
    NumEdit1 = new ui::TNumEdit(GroupBox1, QStringLiteral("NumEdit1"));
    NumEdit1->SetBounds(60, 20, 70, 21);
    NumEdit1->SetDecimalPlaces(0);
    SpeedButton2 = new ui::TSpeedButton(GroupBox1, QStringLiteral("SpeedButton2"));
    SpeedButton2->SetBounds(132, 20, 23, 22);
    SpeedButton2->SetHint(QStringLiteral("Pesquisa Emitente"));
    Label2 = new ui::TLabel(GroupBox1, QStringLiteral("Label2"));
    Label2->SetBounds(160, 24, 240, 13);
    // Starts blank beside the search button and leaves 240 pixels for text set at run time.
    Label2->SetCaption({});

    GroupBox2 = new ui::TGroupBox(this, QStringLiteral("GroupBox2"));
    GroupBox2->SetBounds(10, 115, 410, 95);
    GroupBox2->SetCaption(QStringLiteral("Documento"));
    RadioButton1 = new ui::TRadioButton(GroupBox2, QStringLiteral("RadioButton1"));
    RadioButton1->SetBounds(10, 20, 180, 17);
    RadioButton1->SetCaption(QStringLiteral("Nota Promissória"));
    RadioButton2 = new ui::TRadioButton(GroupBox2, QStringLiteral("RadioButton2"));
    RadioButton2->SetBounds(10, 42, 180, 17);
    RadioButton2->SetCaption(QStringLiteral("Nota Promissória Rural"));
    RadioButton3 = new ui::TRadioButton(GroupBox2, QStringLiteral("RadioButton3"));
    RadioButton3->SetBounds(10, 64, 180, 17);
    RadioButton3->SetCaption(QStringLiteral("Recibo"));
    cbContrato = new ui::TCheckBox(GroupBox2, QStringLiteral("cbContrato"));
    // Shares top 42 with RadioButton2, so the option sits beside the rural note.
    cbContrato->SetBounds(200, 42, 200, 17);
    cbContrato->SetCaption(QStringLiteral("Gerar N.P.R. com Contrato"));
    // Hidden until a window on this base shows it.
    cbContrato->SetVisible(false);
}
