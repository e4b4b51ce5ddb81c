#pragma once

// The lookup dialog of the report-parameter screens: lists the rows of a caller's
// statement with a word search, can keep to the active or inactive rows by a flag
// column, can let the user tick several rows, and returns the chosen values as text.

#include <functional>
#include <optional>
#include <vector>

#include <QStringList>

#include "platform/data/Query.h"
#include "platform/ui/DBGrids.h"
#include "platform/ui/ExtCtrls.h"
#include "platform/ui/Forms.h"
#include "platform/ui/Menus.h"
#include "platform/ui/StdCtrls.h"

#include "src/forms/PesquisaSql.h"

// What the caller asks of one Open; reset to these defaults after every Open.
struct TParametrosPesquisa {
    QString Sql;
    int ResultField = 1;       // the column returned (see Open)
    int DefaultField = 2;      // preselected search column, from 1, after SEL and the flag leave the list
    int DefaultOperator = 3;   // preselected operator, from 1 (Contendo)
    QString nomeCampoAtivo;    // the flag column (1 active, 0 not); empty for none
    pgStyle Style = pgWordSearch;  // not read: the search panel always shows
    bool utilizaMultiplasSelecao = false;
};

class TF_PesquisaGlobal5Report : public ui::TForm {
public:
    explicit TF_PesquisaGlobal5Report(QWidget* owner = nullptr);

    ui::TPanel* Panel1;
    ui::TPanel* Panel3;
    ui::TRadioButton* RadioMaiuscula;
    ui::TRadioButton* RadioMinuscula;
    ui::TRadioButton* RadioIdentico;
    ui::TPanel* Panel4;
    ui::TPanel* Panel5;
    ui::TComboBox* ComboBox1;
    ui::TComboBox* ComboBox2;
    ui::TEdit* Word_Search;
    ui::TPanel* pnlAtivo;
    ui::TCheckBox* chkAtivos;
    ui::TCheckBox* chkInativos;
    ui::TPanel* Panel_ToolBar;
    ui::TToolBar* ToolBar1;
    ui::TSpeedButton* B_OK;
    ui::TSpeedButton* B_Cancela;
    ui::TSpeedButton* B_Localiza;
    ui::TSpeedButton* B_Tabela;
    ui::TPanel* pnlMultiplasSelecao;
    ui::TSpeedButton* b_SelecionarTodos;
    ui::TSpeedButton* b_DesmarcarTodos;
    ui::TSpeedButton* b_InverterSelecao;
    ui::TPanel* cxGrid1;
    ui::TDBGrid* cxGrid1DBTableView1;
    ui::TColumn* grdColunSelecionado;
    ui::TColumn* cxGrid1DBTableView1Column2;
    ui::TColumn* cxGrid1DBTableView1Column3;
    ui::TColumn* cxGrid1DBTableView1Column4;
    ui::TColumn* cxGrid1DBTableView1Column5;
    ui::TColumn* cxGrid1DBTableView1Column6;
    ui::TColumn* cxGrid1DBTableView1Column7;
    ui::TColumn* cxGrid1DBTableView1Column8;
    ui::TColumn* cxGrid1DBTableView1Column9;
    ui::TColumn* cxGrid1DBTableView1Column10;
    ui::TColumn* grdAtivo;
    db::DataSource DataSource1;
    db::Query Query;
    db::UpdateSQL UPD_Query;
    ui::TPopupMenu* PopupMenu1;
    ui::TMenuItem* Pesquisar1;
    ui::TMenuItem* OK1;
    ui::TMenuItem* Cancela1;
    ui::TPopupMenu* PopupMenu2;
    ui::TMenuItem* Localizar1;

    TParametrosPesquisa parametrosPesquisa;

    // The chosen values as text, or nullopt when the user cancels or anything fails
    // (a failure is reported through the application's exception handler).
    std::optional<QStringList> Open();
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
    void chkAtivosClick();
    void chkInativosClick();
    void cxGrid1DBTableView1DblClick();
    void cxGrid1DBTableView1CustomDrawCell(ui::TColumn& Column, ui::TGridDrawState State, ui::TCellStyle& Style);
    void b_SelecionarTodosClick();
    void b_DesmarcarTodosClick();
    void b_InverterSelecaoClick();
    void FormCreate();
    void FormShow();
    void FormCloseQuery(bool& CanClose);

private:
    void MontaSQLBase();
    void ReiniciaParametros();
    void MarcaLinhas(const std::function<double(double)>& novoValor);
    std::vector<ui::TColumn*> colunasDaGrade() const;

    std::vector<forms::Coluna> colunas_;
    bool mostrando_ = false;
};

extern TF_PesquisaGlobal5Report* F_PesquisaGlobal5Report;
