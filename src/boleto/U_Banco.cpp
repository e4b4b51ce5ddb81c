/*
 * Lists the banks in a read-only grid and hands adding, changing and deleting to a separate detail
 * form that works on the same MainTable. The constructor sets the SELECT and the statements that
 * write a row back, and wires the grid and button events. FormCreate builds the detail form, which
 * the button handlers use until FormDestroy frees it. Before a row is posted, MainTableBeforePost
 * turns the typed account number into the account's key, which is what the bank's row stores.
 */
#include "src/boleto/U_Banco.h"

#include "platform/data/Database.h"
#include "platform/data/Query.h"

#include "src/boleto/U_BancoDetalhe.h"

TF_Banco* F_Banco = nullptr;


TF_Banco::TF_Banco(QWidget* owner) : TF_EntryGrid5(owner, QStringLiteral("F_Banco")) {
    F_Banco = this;
    SetCaption(QStringLiteral("Banco"));
    SetClientSize(640, 420);

    // The LEFT JOIN keeps banks that have no account, with NUMERO_CONTA and NOME_CONTA_CORRENTE
    // null. Both come from the account's table and so are absent from the INSERT and UPDATE, which
    // store SEQUENCIAL_CONTA_CORRENTE instead. The alias keeps the account's name apart from the
    // bank's NOME. TAXA, the address columns, SEQUENCIAL_CONTA_GARANTIDA, INCIDE_FLUXO and
    // SEQUENCIAL_CONTA_COBRANCA are read here but written by neither statement.
    MainTable.SQL = {
        QStringLiteral("SELECT B.CODIGO_BANCO, B.NOME, B.HOME_PAGE, B.SEQUENCIAL_CONTA_CORRENTE, B.PROCEDURE_IMPRIME_BOLETO,"),
        QStringLiteral("       B.QUANTIDADE_LINHAS, B.LARGURA, B.IMPRESSAO_OITAVOS, B.QUANTIDADE_CHEQUES,"),
        QStringLiteral("       B.LINHA_VALOR, B.COLUNA_VALOR, B.LINHA_EXTENSO1, B.COLUNA_EXTENSO1,"),
        QStringLiteral("       B.LINHA_EXTENSO2, B.COLUNA_EXTENSO2, B.LINHA_NOMINAL, B.COLUNA_NOMINAL,"),
        QStringLiteral("       B.LINHA_DATA, B.COLUNA_DATA, B.LINHA_ANO, B.COLUNA_ANO,"),
        QStringLiteral("       B.COLUNA_VALOR_CHEQUE2, B.COLUNA_EXTENSO1_CHEQUE2, B.COLUNA_EXTENSO2_CHEQUE2,"),
        QStringLiteral("       B.COLUNA_NOMINAL_CHEQUE2, B.COLUNA_DATA_CHEQUE2, B.COLUNA_ANO_CHEQUE2,"),
        QStringLiteral("       B.COLUNA_VALOR_CHEQUE3, B.COLUNA_EXTENSO1_CHEQUE3, B.COLUNA_EXTENSO2_CHEQUE3,"),
        QStringLiteral("       B.COLUNA_NOMINAL_CHEQUE3, B.COLUNA_DATA_CHEQUE3, B.COLUNA_ANO_CHEQUE3,"),
        QStringLiteral("       B.TAXA, B.ENDERECO, B.CIDADE, B.CEP, B.SEQUENCIAL_CONTA_GARANTIDA, B.INCIDE_FLUXO,"),
        QStringLiteral("       B.SEQUENCIAL_CONTA_COBRANCA,"),
        QStringLiteral("       C.NUMERO_CONTA, C.NOME NOME_CONTA_CORRENTE"),
        QStringLiteral("  FROM ORBEX_FIN.BANCO B"),
        QStringLiteral("  LEFT JOIN ORBEX_FIN.CONTA_CORRENTE C ON C.SEQUENCIAL_CONTA_CORRENTE = B.SEQUENCIAL_CONTA_CORRENTE"),
        QStringLiteral("/* Clausula WHERE */"),
        QStringLiteral("/* Clausula ORDER BY */"),
        QStringLiteral("ORDER BY B.CODIGO_BANCO"),
    };
    // An empty cheque position is stored as 0 and an empty number of cheques as 1.
    UPD_MainTable.InsertSQL = {
        QStringLiteral("INSERT INTO ORBEX_FIN.BANCO"),
        QStringLiteral("  (CODIGO_BANCO, NOME, HOME_PAGE, SEQUENCIAL_CONTA_CORRENTE, PROCEDURE_IMPRIME_BOLETO,"),
        QStringLiteral("   QUANTIDADE_LINHAS, LARGURA, IMPRESSAO_OITAVOS, QUANTIDADE_CHEQUES,"),
        QStringLiteral("   LINHA_VALOR, COLUNA_VALOR, LINHA_EXTENSO1, COLUNA_EXTENSO1, LINHA_EXTENSO2, COLUNA_EXTENSO2,"),
        QStringLiteral("   LINHA_NOMINAL, COLUNA_NOMINAL, LINHA_DATA, COLUNA_DATA, LINHA_ANO, COLUNA_ANO,"),
        QStringLiteral("   COLUNA_VALOR_CHEQUE2, COLUNA_EXTENSO1_CHEQUE2, COLUNA_EXTENSO2_CHEQUE2,"),
        QStringLiteral("   COLUNA_NOMINAL_CHEQUE2, COLUNA_DATA_CHEQUE2, COLUNA_ANO_CHEQUE2,"),
        QStringLiteral("   COLUNA_VALOR_CHEQUE3, COLUNA_EXTENSO1_CHEQUE3, COLUNA_EXTENSO2_CHEQUE3,"),
        QStringLiteral("   COLUNA_NOMINAL_CHEQUE3, COLUNA_DATA_CHEQUE3, COLUNA_ANO_CHEQUE3)"),
        QStringLiteral("VALUES"),
        QStringLiteral("  (:CODIGO_BANCO, :NOME, :HOME_PAGE, :SEQUENCIAL_CONTA_CORRENTE, :PROCEDURE_IMPRIME_BOLETO,"),
        QStringLiteral("   COALESCE(:QUANTIDADE_LINHAS, 0), COALESCE(:LARGURA, 0), COALESCE(:IMPRESSAO_OITAVOS, 0), COALESCE(:QUANTIDADE_CHEQUES, 1),"),
        QStringLiteral("   COALESCE(:LINHA_VALOR, 0), COALESCE(:COLUNA_VALOR, 0), COALESCE(:LINHA_EXTENSO1, 0), COALESCE(:COLUNA_EXTENSO1, 0),"),
        QStringLiteral("   COALESCE(:LINHA_EXTENSO2, 0), COALESCE(:COLUNA_EXTENSO2, 0), COALESCE(:LINHA_NOMINAL, 0), COALESCE(:COLUNA_NOMINAL, 0),"),
        QStringLiteral("   COALESCE(:LINHA_DATA, 0), COALESCE(:COLUNA_DATA, 0), COALESCE(:LINHA_ANO, 0), COALESCE(:COLUNA_ANO, 0),"),
        QStringLiteral("   COALESCE(:COLUNA_VALOR_CHEQUE2, 0), COALESCE(:COLUNA_EXTENSO1_CHEQUE2, 0), COALESCE(:COLUNA_EXTENSO2_CHEQUE2, 0),"),
        QStringLiteral("   COALESCE(:COLUNA_NOMINAL_CHEQUE2, 0), COALESCE(:COLUNA_DATA_CHEQUE2, 0), COALESCE(:COLUNA_ANO_CHEQUE2, 0),"),
        QStringLiteral("   COALESCE(:COLUNA_VALOR_CHEQUE3, 0), COALESCE(:COLUNA_EXTENSO1_CHEQUE3, 0), COALESCE(:COLUNA_EXTENSO2_CHEQUE3, 0),"),
        QStringLiteral("   COALESCE(:COLUNA_NOMINAL_CHEQUE3, 0), COALESCE(:COLUNA_DATA_CHEQUE3, 0), COALESCE(:COLUNA_ANO_CHEQUE3, 0))"),
    };
    // The row is found by the code it was read with, so the code itself can change.
    UPD_MainTable.ModifySQL = {
        QStringLiteral("UPDATE ORBEX_FIN.BANCO"),
        QStringLiteral("   SET CODIGO_BANCO = :CODIGO_BANCO, NOME = :NOME, HOME_PAGE = :HOME_PAGE,"),
        QStringLiteral("       SEQUENCIAL_CONTA_CORRENTE = :SEQUENCIAL_CONTA_CORRENTE,"),
        QStringLiteral("       PROCEDURE_IMPRIME_BOLETO = :PROCEDURE_IMPRIME_BOLETO,"),
        QStringLiteral("       QUANTIDADE_LINHAS = COALESCE(:QUANTIDADE_LINHAS, 0), LARGURA = COALESCE(:LARGURA, 0),"),
        QStringLiteral("       IMPRESSAO_OITAVOS = COALESCE(:IMPRESSAO_OITAVOS, 0), QUANTIDADE_CHEQUES = COALESCE(:QUANTIDADE_CHEQUES, 1),"),
        QStringLiteral("       LINHA_VALOR = COALESCE(:LINHA_VALOR, 0), COLUNA_VALOR = COALESCE(:COLUNA_VALOR, 0),"),
        QStringLiteral("       LINHA_EXTENSO1 = COALESCE(:LINHA_EXTENSO1, 0), COLUNA_EXTENSO1 = COALESCE(:COLUNA_EXTENSO1, 0),"),
        QStringLiteral("       LINHA_EXTENSO2 = COALESCE(:LINHA_EXTENSO2, 0), COLUNA_EXTENSO2 = COALESCE(:COLUNA_EXTENSO2, 0),"),
        QStringLiteral("       LINHA_NOMINAL = COALESCE(:LINHA_NOMINAL, 0), COLUNA_NOMINAL = COALESCE(:COLUNA_NOMINAL, 0),"),
        QStringLiteral("       LINHA_DATA = COALESCE(:LINHA_DATA, 0), COLUNA_DATA = COALESCE(:COLUNA_DATA, 0),"),
        QStringLiteral("       LINHA_ANO = COALESCE(:LINHA_ANO, 0), COLUNA_ANO = COALESCE(:COLUNA_ANO, 0),"),
        QStringLiteral("       COLUNA_VALOR_CHEQUE2 = COALESCE(:COLUNA_VALOR_CHEQUE2, 0),"),
        QStringLiteral("       COLUNA_EXTENSO1_CHEQUE2 = COALESCE(:COLUNA_EXTENSO1_CHEQUE2, 0),"),
        QStringLiteral("       COLUNA_EXTENSO2_CHEQUE2 = COALESCE(:COLUNA_EXTENSO2_CHEQUE2, 0),"),
        QStringLiteral("       COLUNA_NOMINAL_CHEQUE2 = COALESCE(:COLUNA_NOMINAL_CHEQUE2, 0),"),
        QStringLiteral("       COLUNA_DATA_CHEQUE2 = COALESCE(:COLUNA_DATA_CHEQUE2, 0), COLUNA_ANO_CHEQUE2 = COALESCE(:COLUNA_ANO_CHEQUE2, 0),"),
        QStringLiteral("       COLUNA_VALOR_CHEQUE3 = COALESCE(:COLUNA_VALOR_CHEQUE3, 0),"),
        QStringLiteral("       COLUNA_EXTENSO1_CHEQUE3 = COALESCE(:COLUNA_EXTENSO1_CHEQUE3, 0),"),
        QStringLiteral("       COLUNA_EXTENSO2_CHEQUE3 = COALESCE(:COLUNA_EXTENSO2_CHEQUE3, 0),"),
        QStringLiteral("       COLUNA_NOMINAL_CHEQUE3 = COALESCE(:COLUNA_NOMINAL_CHEQUE3, 0),"),
        QStringLiteral("       COLUNA_DATA_CHEQUE3 = COALESCE(:COLUNA_DATA_CHEQUE3, 0), COLUNA_ANO_CHEQUE3 = COALESCE(:COLUNA_ANO_CHEQUE3, 0)"),
        QStringLiteral(" WHERE CODIGO_BANCO = :OLD_CODIGO_BANCO"),
    };
    // Like the UPDATE, this finds the row by the code as it was read, so a code changed on screen
    // but not yet stored does not point the DELETE at another bank.
    UPD_MainTable.DeleteSQL = {QStringLiteral("DELETE FROM ORBEX_FIN.BANCO WHERE CODIGO_BANCO = :OLD_CODIGO_BANCO")};
    MainTable.BeforePost = [this](db::DataSet& d) { MainTableBeforePost(d); };

    DBGrid1 = new ui::TDBGrid(Template_Panel1, QStringLiteral("DBGrid1"));
    DBGrid1->SetAlign(ui::alClient);
    DBGrid1->SetDataSource(&DS_MainTable);
    // Cells are not edited in place; a change goes through the detail form, which a double-click
    // reaches by way of B_AlteraClick.
    DBGrid1->SetReadOnly(true);
    DBGrid1->AddColumn(QStringLiteral("CODIGO_BANCO"), QStringLiteral("Código"), 60);
    DBGrid1->AddColumn(QStringLiteral("NOME"), QStringLiteral("Nome"), 300);
    DBGrid1->AddColumn(QStringLiteral("HOME_PAGE"), QStringLiteral("Home Page"), 220);
    DBGrid1->SetPopupMenu(PopupMenu1);

    B_Filtro->SetVisible(false);

    B_Novo->OnClick = [this](ui::TObject* s) { B_NovoClick(s); };
    DBGrid1->OnDblClick = [this](ui::TObject* s) { B_AlteraClick(s); };
    DBGrid1->OnTitleClick = [this](ui::TColumn* c) { CliqueTitulo(c); };
}

void TF_Banco::FormCreate(ui::TObject* Sender) {
    TF_EntryGrid5::FormCreate(Sender);
    Grid = DBGrid1;
    // One detail form is built with the screen and reused by the new, change and delete handlers.
    // They call it without testing the pointer, so it has to exist before any of them runs.
    F_BancoDetalhe = ui::Create<TF_BancoDetalhe>(this);
}

void TF_Banco::FormDestroy(ui::TObject* Sender) {
    // The button handlers pass MainTable to the detail form, so that form goes first, while this
    // one and its table still exist. The pointer is cleared so that a later test does not find a
    // freed form.
    if (F_BancoDetalhe != nullptr) {
        F_BancoDetalhe->Free();
        F_BancoDetalhe = nullptr;
    }
    TF_EntryGrid5::FormDestroy(Sender);
    // A newer instance may have put itself in F_Banco in its constructor; its pointer is then left
    // alone.
    if (F_Banco == this) F_Banco = nullptr;
}

// Unlike the change and delete handlers, this one does not test for an empty table: a new bank
// needs no current row, and the first one is entered while the list is empty.
void TF_Banco::B_NovoClick(ui::TObject*) { F_BancoDetalhe->NovoRegistro(MainTable); }

void TF_Banco::B_AlteraClick(ui::TObject* Sender) {
    TF_EntryGrid5::B_AlteraClick(Sender);
    // The test comes after the inherited handler, so it judges the table as that handler left it.
    // B_ExcluiClick keeps the same order.
    if (MainTable.IsEmpty()) return;
    F_BancoDetalhe->AlteraRegistro(MainTable);
}

void TF_Banco::B_ExcluiClick(ui::TObject* Sender) {
    TF_EntryGrid5::B_ExcluiClick(Sender);
    if (MainTable.IsEmpty()) return;
    F_BancoDetalhe->ExcluiRegistro(MainTable, true, 0);
}

void TF_Banco::B_LocalizaClick(ui::TObject* Sender) {
    TF_EntryGrid5::B_LocalizaClick(Sender);
    // An open dataset keeps the rows it fetched, so it is closed and opened again to run the
    // SELECT anew.
    MainTable.Close();
    MainTable.Open();
}

void TF_Banco::B_PrintClick(ui::TObject* Sender) {
    // Grid is set again before the inherited handler runs, so that handler finds this screen's
    // grid whatever Grid has pointed to since FormCreate.
    Grid = DBGrid1;
    TF_EntryGrid5::B_PrintClick(Sender);
}

void TF_Banco::MainTableBeforePost(db::DataSet&) {
    // The account is typed by its number; the bank keeps the account it had when the
    // number names none (cleared, or not a number at all).
    bool numero = false;
    // Spaces around the number are dropped and leading zeros vanish in the conversion: " 00123 "
    // gives 123. Empty text or "12-3" does not convert, so numero is false and the row is posted
    // with its account key untouched.
    const double conta = MainTable.FieldByName(QStringLiteral("NUMERO_CONTA")).AsString().trimmed().toDouble(&numero);
    if (!numero) return;
    db::Query contaCorrente(db::Data_Base());
    // Account numbers are stored as text but compared as numbers, so a stored 0123 matches a typed
    // 123. The CASE lets only all-digit text reach the cast, which would fail on 12-3; other text
    // gives NULL, which equals nothing. If 0123 and 123 both exist, the ORDER BY puts the lower
    // SEQUENCIAL_CONTA_CORRENTE first, and only that row is read.
    contaCorrente.SQL = {
        QStringLiteral("SELECT SEQUENCIAL_CONTA_CORRENTE"),
        QStringLiteral("  FROM ORBEX_FIN.CONTA_CORRENTE"),
        QStringLiteral(" WHERE CASE WHEN TRIM(NUMERO_CONTA) ~ '^[0-9]+$' THEN TRIM(NUMERO_CONTA)::numeric END = :NUMERO_CONTA"),
        QStringLiteral(" ORDER BY SEQUENCIAL_CONTA_CORRENTE"),
    };
    contaCorrente.ParamByName(QStringLiteral("NUMERO_CONTA")).SetAsFloat(conta);
    contaCorrente.Open();
    if (contaCorrente.IsEmpty()) return;
    // This must happen before the row is written, because the INSERT and UPDATE take the key from
    // this field as a parameter. NOME_CONTA_CORRENTE is not touched here; it comes from the
    // SELECT.
    MainTable.FieldByName(QStringLiteral("SEQUENCIAL_CONTA_CORRENTE"))
        .SetValue(contaCorrente.FieldByName(QStringLiteral("SEQUENCIAL_CONTA_CORRENTE")).Value());
}
