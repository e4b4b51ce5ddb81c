#pragma once

// The oldest global search dialog: the caller writes the whole statement into its
// query (with its own filter and order, and the parameter :WordSearch where a typed
// word narrows the list); the dialog shows the rows and returns the values of the
// row the user picks.

#include <vector>

#include <QVariant>

#include "platform/data/Query.h"
#include "platform/ui/DBGrids.h"
#include "platform/ui/ExtCtrls.h"
#include "platform/ui/Forms.h"
#include "platform/ui/Menus.h"
#include "platform/ui/StdCtrls.h"

class TF_PesquisaGlobal : public ui::TForm {
public:
    explicit TF_PesquisaGlobal(QWidget* owner = nullptr);

    ui::TPanel* Panel1;
    ui::TSpeedButton* B_Pesquisa;
    ui::TLabel* Label1;
    ui::TEdit* Word_Search;
    ui::TRadioButton* RadioButton1;
    ui::TRadioButton* RadioButton2;
    ui::TRadioButton* RadioButton3;
    ui::TDBGrid* DBGrid1;
    ui::TPanel* Panel_ToolBar;
    ui::TToolBar* ToolBar1;
    ui::TSpeedButton* B_OK;
    ui::TSpeedButton* B_Cancela;
    ui::TSpeedButton* B_Tabela;
    db::DataSource DataSource1;
    db::Query Query;
    ui::TPopupMenu* PopupMenu1;
    ui::TMenuItem* Pesquisar1;
    ui::TMenuItem* OK1;
    ui::TMenuItem* Cancela1;
    ui::TPopupMenu* PopupMenu2;
    ui::TMenuItem* Pesquisar2;

    int ResultField = 1;
    bool WordSearch = false;
    ui::TForm* TableForm = nullptr;

    // Shows the caller's statement; the value of column ResultField (from 1) of the
    // row chosen with OK, Null otherwise.
    QVariant Open();
    // A column (from 1) of the row chosen at the last OK.
    QVariant GetResults(int index) const;

    void B_OKClick();
    void B_CancelaClick();
    void B_PesquisaClick();
    void OK1Click();
    void Cancela1Click();
    void Pesquisar1Click();
    void Pesquisar2Click();
    void DBGrid1DblClick();
    void DBGrid1TitleClick(ui::TColumn* Column);
    void FormShow();

private:
    // The pattern of the typed word, bound to :WordSearch as the search button binds it.
    void AtribuiWordSearch();

    std::vector<QVariant> Results;
};

// Title-click sorting over the free text of the grid's query: ascending, then
// descending on the next click of the same title. A statement the server refuses
// is put back after the message "Erro no filtro!".
void CliqueTituloGrid(ui::TDBGrid*& Grid, ui::TColumn* Column);

extern TF_PesquisaGlobal* F_PesquisaGlobal;
