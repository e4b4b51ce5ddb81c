#pragma once

// The newest global search dialog: lists the rows of a caller's statement, narrows
// them by a word typed for one of their columns, and returns one value of the row
// the user picks.

#include <utility>
#include <vector>

#include <QVariant>

#include "platform/data/Query.h"
#include "platform/ui/DBGrids.h"
#include "platform/ui/ExtCtrls.h"
#include "platform/ui/Forms.h"
#include "platform/ui/Menus.h"
#include "platform/ui/StdCtrls.h"

#include "src/forms/PesquisaSql.h"

class TF_PesquisaGlobal5 : public ui::TForm {
public:
    explicit TF_PesquisaGlobal5(QWidget* owner = nullptr);

    ui::TPanel* Panel1;
    ui::TEdit* Word_Search;
    ui::TComboBox* ComboBox1;
    ui::TComboBox* ComboBox2;
    ui::TRadioButton* RadioMaiuscula;
    ui::TRadioButton* RadioMinuscula;
    ui::TRadioButton* RadioIdentico;
    ui::TDBGrid* DBGrid1;
    ui::TPanel* Panel_ToolBar;
    ui::TToolBar* ToolBar1;
    ui::TSpeedButton* B_OK;
    ui::TSpeedButton* B_Cancela;
    ui::TSpeedButton* B_Localiza;
    ui::TSpeedButton* B_Tabela;
    db::DataSource DataSource1;
    db::Query Query;
    ui::TPopupMenu* PopupMenu1;
    ui::TMenuItem* Pesquisar1;
    ui::TMenuItem* OK1;
    ui::TMenuItem* Cancela1;
    ui::TPopupMenu* PopupMenu2;
    ui::TMenuItem* Localizar1;

    int ResultField = 0;
    bool WordSearch = false;
    ui::TForm* TableForm = nullptr;

    // The value of column ResultField (from 1) of the row chosen with OK; Null otherwise.
    QVariant Open(const QString& SQL, int ResultField, int DefaultField, int DefaultOperator, pgStyle Style,
                  const QString& OrderField = {});
    // The same over a statement with ":name" parameters, bound to these values (they
    // stay bound when the search narrows the rows).
    QVariant Open(const QString& SQL, int ResultField, int DefaultField, int DefaultOperator, pgStyle Style,
                  const QString& OrderField, const std::vector<std::pair<QString, QVariant>>& Valores);
    // The comparison after the column for one operator, and the value to bind for it.
    forms::Predicado Predicado(const QString& operador, const QString& valor);

    void B_OKClick();
    void B_CancelaClick();
    void B_LocalizaClick();
    void OK1Click();
    void Cancela1Click();
    void Pesquisar1Click();
    void Localizar1Click();
    void Word_SearchKeyDown(int& Key, ui::TShiftState Shift);
    void Word_SearchChange();
    void DBGrid1DblClick();
    void DBGrid1TitleClick(ui::TColumn* Column);
    void FormShow();
    void QueryAfterOpen();

private:
    std::vector<forms::Coluna> colunas_;
};

extern TF_PesquisaGlobal5* F_PesquisaGlobal5;
