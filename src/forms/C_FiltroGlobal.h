#pragma once

// The filter builder of the older browse lists: the user composes a criteria text
// with operator buttons over the list's fields and picks sort fields; the dialog
// returns the complete new statement and the parameters it uses. Every value typed
// through the buttons, and every literal typed into the criteria text, is a bound
// parameter; names in the criteria text must be the list's own fields.

#include <vector>

#include <QVariant>

#include "platform/data/Query.h"
#include "platform/ui/ExtCtrls.h"
#include "platform/ui/Forms.h"
#include "platform/ui/StdCtrls.h"

#include "src/forms/PesquisaSql.h"

// One parameter of the returned statement: value, name and data type, bound by name.
struct TParametroFiltro {
    QVariant Valor;
    QString Nome;
    db::FieldType Tipo = db::FieldType::Unknown;
};

class TF_FiltroGlobal : public ui::TForm {
public:
    explicit TF_FiltroGlobal(QWidget* owner = nullptr);

    ui::TPageControl* PageControl1;
    ui::TTabSheet* TabSheet1;
    ui::TLabel* Label1;
    ui::TListBox* ListFieldWhere;
    ui::TLabel* Label2;
    ui::TMemo* MemoWhere;
    ui::TSpeedButton* SpeedButton1;
    ui::TSpeedButton* SpeedButton2;
    ui::TGroupBox* GroupBox1;
    ui::TSpeedButton* SpeedButton3;
    ui::TSpeedButton* SpeedButton6;
    ui::TSpeedButton* SpeedButton14;
    ui::TSpeedButton* SpeedButton16;
    ui::TSpeedButton* SpeedButton13;
    ui::TSpeedButton* SpeedButton15;
    ui::TSpeedButton* SpeedButton9;
    ui::TSpeedButton* SpeedButton8;
    ui::TSpeedButton* SpeedButton4;
    ui::TSpeedButton* SpeedButton5;
    ui::TSpeedButton* SpeedButton7;
    ui::TSpeedButton* SpeedButton11;
    ui::TSpeedButton* SpeedButton10;
    ui::TSpeedButton* SpeedButton12;
    ui::TTabSheet* TabSheet2;
    ui::TLabel* Label3;
    ui::TListBox* ListFieldOrder;
    ui::TLabel* Label4;
    ui::TListBox* ListFieldOrderSelect;
    ui::TCheckBox* ckDesc;
    ui::TSpeedButton* B_adiciona;
    ui::TSpeedButton* B_Remove;
    db::Query Query1;
    ui::TPanel* Panel_ToolBar;
    ui::TToolBar* ToolBar1;
    ui::TSpeedButton* B_OK;
    ui::TSpeedButton* B_Cancela;

    QString SQLCommand;
    QString ResultCommand;
    std::vector<TParametroFiltro> ParametersValues;
    int ParametersCount = 0;
    QString Valor;
    QString SQL_MAINTABLE;
    QString CONDICAO_EXTRA;

    // The new statement for MainTable (its current text when the user cancels). With
    // Oculto the dialog is not shown and the result is computed as OK would.
    QString Filtro(db::Query& MainTable, bool Oculto);

    void B_OKClick();
    void B_CancelaClick();
    void SpeedButton1Click();
    void SpeedButton2Click();
    void B_adicionaClick();
    void B_RemoveClick();
    void ListFieldOrderDblClick();
    void ListFieldOrderSelectDblClick();
    void SpeedButton3Click();
    void SpeedButton6Click();
    void SpeedButton14Click();
    void SpeedButton16Click();
    void SpeedButton13Click();
    void SpeedButton15Click();
    void SpeedButton9Click();
    void SpeedButton8Click();
    void SpeedButton4Click();
    void SpeedButton5Click();
    void SpeedButton7Click();
    void SpeedButton11Click();
    void SpeedButton10Click();
    void SpeedButton12Click();

    // A comparison of the selected field with a value asked in an input box.
    void Expressao(const QString& operador, const QString& titulo);
    // A LIKE comparison of the selected field with a pattern around the typed value.
    void ExpressaoLike(const QString& titulo, const QString& antes, const QString& depois);
    // The typed value as the field's type takes it; an unreadable date or number is
    // refused with a message and the silent abort.
    QVariant FormataValor(const QString& campo, const QString& valor);
    // The sort list as the ORDER BY takes it; empty when nothing is chosen.
    QString AjustaOrdenacao();

private:
    QString campoSelecionado() const;
    QString novoParametro(const QVariant& valor, db::FieldType tipo);
    void acrescenta(const QString& texto);

    db::Query* MTable = nullptr;
    QString StrWhere;
    std::vector<forms::Coluna> colunas_;
};
