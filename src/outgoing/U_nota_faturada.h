#pragma once

// The invoices of one shipping list ("Notas Faturadas"): the outgoing invoices billed
// for the shipping list being billed (RomaneioCorrente), whatever their origin but the
// manual one. Q_Nota_Fiscal is the invoice record of these invoices: the invoice
// editor (TF_Faturamento_Nota_Saida) and the volumes dialog edit the list's current
// row, so the defaults, the checks before post, the after-post step and the delete's
// steps below are the record's rules wherever such an invoice is saved.
//
// The manual-invoice list creates one instance without showing it and borrows its
// duplicate printing; the receivable titles saved while it exists link to its current
// invoice. The buttons of the list's printing, cancellation, undo, prescriptions and
// delivery order are defined with those operations (U_nota_faturada_Impressao.cpp,
// U_nota_faturada_Cancela.cpp, U_nota_faturada_Receituario.cpp), which connect them.

#include <QString>
#include <QStringList>
#include <QVariant>

#include <functional>

#include "platform/data/Query.h"
#include "platform/ui/DBCtrls.h"
#include "platform/ui/DBGrids.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/ExtCtrls.h"
#include "platform/ui/StdCtrls.h"

#include "src/forms/C_DetailGrid2.h"
#include "src/forms/C_EntryGrid2.h"
#include "src/forms/C_Filter.h"

class TF_Nota_Faturada_Volumes;

class TF_Nota_Faturada : public TF_EntryGrid2 {
public:
    explicit TF_Nota_Faturada(QWidget* owner = nullptr);

    // The invoice record: cached, live, parameter `romaneio`.
    db::Query Q_Nota_Fiscal;
    db::DataSource DS_Nota_Fiscal{&Q_Nota_Fiscal};
    db::UpdateSQL Upd_Nota_Fiscal;
    // Sum of VALOR_TOTAL of the list's invoices that are not cancelled or denied.
    db::Query Q_Total;
    db::Query Q_Peso_Romaneio;
    db::Query Q_Parametros;
    db::Query Q_Romaneio;
    db::Query Q_VerificaFreteCTRC;
    db::Query Q_VerificaMarchant;
    db::Query Q_VerificaDistribuicao;
    // Lots of the list's orders that are distributed and bound to an invoice item.
    db::Query Q_Distribuido;
    db::Query Q_ItemPedidoLote;
    db::Query Q_VerificaBExcluir;
    // Kept for the printing and export routines: the freight export and weight sums.
    db::Query Q_Exportacao_Frete_Pelcano;
    db::Query Q_Somas;
    // The invoice print query and the four duplicate data; their statements come with
    // the printing (ConsultasImpressao).
    db::Query Q_Imprime_Nota;
    db::Query Q_Impressao_Duplicata;
    db::Query Q_Impressao_Duplicata_MetodoC;
    db::Query Q_DuplicataSemTitulo;
    db::Query Q_Duplicata_Marchant;

    ui::TDBGrid* DBGrid1 = nullptr;
    ui::TPanel* Panel_Botoes = nullptr;   // the add, modify, delete and prescription buttons
    ui::TPanel* Panel_Rodape = nullptr;   // quantity, totals and legend
    ui::TLabel* Label_Quantidade = nullptr;  // "Quantidade"
    ui::TLabel* L_Quantidade = nullptr;
    ui::TLabel* Label_Valor_Total = nullptr;  // "Valor Total"
    ui::TLabel* L_Total = nullptr;
    ui::TLabel* Label_Peso_Total = nullptr;  // "Peso Total"
    ui::TLabel* L_Peso = nullptr;
    ui::TLabel* L_Gerada = nullptr;
    ui::TLabel* L_Impressa = nullptr;
    ui::TLabel* L_Cancelada = nullptr;
    ui::TLabel* L_Denegada = nullptr;

    // The list's buttons, by their captions.
    ui::TSpeedButton* b_adiciona = nullptr;           // "&Adiciona"
    ui::TSpeedButton* b_modifica = nullptr;           // "&Modifica"
    ui::TSpeedButton* b_exclui = nullptr;             // "&Exclui"
    ui::TSpeedButton* b_cancela = nullptr;            // "&Cancela"
    ui::TSpeedButton* b_receituario = nullptr;        // "&Receituário"
    ui::TSpeedButton* b_imprime_nota = nullptr;       // "&Nota Fiscal"
    ui::TSpeedButton* b_imprime_boleto = nullptr;     // "&Boleto"
    ui::TSpeedButton* b_imprime_duplicata = nullptr;  // "&Duplicata"
    ui::TSpeedButton* b_seleciona_todos = nullptr;    // "Selecionar &Todos"
    ui::TSpeedButton* b_volumes = nullptr;            // "&Alterar Volumes"
    ui::TSpeedButton* b_altera_obs = nullptr;         // "Alterar Obs"
    ui::TSpeedButton* b_libera_notas = nullptr;       // "Liberar Notas"
    ui::TSpeedButton* b_ctrc = nullptr;               // "Gerar CTRC" / "CTRC"
    ui::TSpeedButton* b_ordem_entrega = nullptr;      // "&Ordem Entrega"
    ui::TSpeedButton* b_desfazer = nullptr;           // "&Desfazer"

    // The list's menu entries (the base's new, alter, delete, filter and print are hidden).
    ui::TMenuItem* Adiciona1 = nullptr;        // Ins
    ui::TMenuItem* Modifica1 = nullptr;        // Enter
    ui::TMenuItem* ExcluiNota1 = nullptr;      // Ctrl+Del
    ui::TMenuItem* Cancela1 = nullptr;         // Alt+C
    ui::TMenuItem* NotaFiscal1 = nullptr;      // Alt+N
    ui::TMenuItem* Boleto1 = nullptr;          // Alt+B
    ui::TMenuItem* Duplicata1 = nullptr;       // Alt+D
    ui::TMenuItem* SelecionarTodos1 = nullptr; // Alt+T
    ui::TMenuItem* Legenda1 = nullptr;         // Alt+L, no action

    // State read by the printing routines and the manual-invoice list.
    int utiliza_nfe = 0;
    int tipo_ambiente = 0;
    int tipo_emissor = 0;
    double controla_formulario = 0;
    QString forma_faturamento;
    // 1 while an invoice is being added through the add button (the editor's close
    // sets it back to 0).
    int novo_registro = 0;
    bool Permite_Cancelar = false;
    QString clausula_in;
    QString sql_impressao;
    QString sql_impressao_duplicata;
    QString SQL_Exportacao;
    QString SQL_Somas;
    double numero_nota = 0;
    double numero_nota_inicial = 0;
    double v_numero_aux = 0;
    QString v_aux;
    bool VerificouCondEspeciais = false;
    QString sql_generico;
    QString extenso;
    QString texto1;
    QString texto2;
    QString texto3;
    double sequencial_romaneio = 0;
    QString CondEspeciais;

    void FormCreate(ui::TObject* Sender) override;
    void FormShow(ui::TObject* Sender) override;
    void FormDestroy(ui::TObject* Sender) override;

    // Reopens the list for the shipping list, back on the invoice that was current,
    // and its total.
    void Ativa_Query(double Sequencial_Romaneio);
    // Reopens the shipping list's net weight.
    void CalculaPeso();

    // One handler per button.
    void b_adicionaClick(ui::TObject* Sender);
    void b_modificaClick(ui::TObject* Sender);
    void b_excluiClick(ui::TObject* Sender);
    void b_cancelaClick(ui::TObject* Sender);            // with the cancellation
    void b_receituarioClick(ui::TObject* Sender);        // with the prescriptions
    void b_imprime_notaClick(ui::TObject* Sender);       // with the printing
    void b_imprime_boletoClick(ui::TObject* Sender);     // with the printing
    void b_imprime_duplicataClick(ui::TObject* Sender);  // with the printing
    void b_seleciona_todosClick(ui::TObject* Sender);
    void b_volumesClick(ui::TObject* Sender);
    void b_altera_obsClick(ui::TObject* Sender);
    void b_libera_notasClick(ui::TObject* Sender);
    void b_ctrcClick(ui::TObject* Sender);               // with the freight generation
    void b_ordem_entregaClick(ui::TObject* Sender);      // with the prescriptions
    void b_desfazerClick(ui::TObject* Sender);           // with the cancellation
    // The statements of the invoice print and duplicate queries (with the printing).
    void ConsultasImpressao();

    void DBGrid1DblClick(ui::TObject* Sender);
    void DBGrid1DrawColumnCell(ui::TObject* Sender, ui::TColumn& Column, ui::TGridDrawState State, ui::TCellStyle& Style);

    void Q_Nota_FiscalAfterOpen(db::DataSet& DataSet);
    void Q_Nota_FiscalAfterScroll(db::DataSet& DataSet);
    void Q_Nota_FiscalAfterInsert(db::DataSet& DataSet);
    void Q_Nota_FiscalBeforePost(db::DataSet& DataSet);
    void Q_Nota_FiscalAfterPost(db::DataSet& DataSet);
    void Q_Nota_FiscalBeforeDelete(db::DataSet& DataSet);
    void Q_Nota_FiscalAfterDelete(db::DataSet& DataSet);

    // A packing company ("FRIG" or "SOAP"), of the list's first (or current) invoice,
    // else of the shipping list.
    bool EmpresaFrigorifico() const;
    QString RamoAtividade() const;
    // The button that a menu entry clicks when it is enabled.
    static void ClicaSeHabilitado(ui::TSpeedButton* botao);

    // The payment-condition code typed in the invoice editor (its titles tab), read by
    // the checks before post of a meat-dealer order's invoice.
    std::function<QString()> CodigoCondicaoDigitada;

    TF_Nota_Faturada_Volumes* F_Nota_Faturada_Volumes = nullptr;

private:
    void CriaTela();
    void RegistraNotaCorrente();
    void AbreContagens();
    void AtualizaCaptionFrete();
    QVariant PrimeiraNota(const char* campo);
    double RomaneioDoContexto() const;
    int utiliza_selo_fiscal_ = 0;
    // The number the insert computed: any other one was typed.
    double numeroCalculado_ = -1;
    mutable QVariant ramoEmpresa_;
    mutable QString ramo_;
};

extern TF_Nota_Faturada* F_Nota_Faturada;

// "Alterar Volumes Nota Fiscal Saída": the list's rows with their volumes editable,
// saved as the list's row by the base's save.
class TF_Nota_Faturada_Volumes : public TF_DetailGrid2 {
public:
    explicit TF_Nota_Faturada_Volumes(QWidget* owner = nullptr);

    ui::TDBGrid* DBGrid1 = nullptr;

    void FormShow(ui::TObject* Sender) override;
    void SetFonte(db::DataSource* fonte);
};

// "Atualizar Observação das Notas ": rewrites the body observation of the selected
// invoices that are still generated ('G').
class TF_AtualizaObservacaoNota : public TFilter {
public:
    explicit TF_AtualizaObservacaoNota(QWidget* owner = nullptr);

    ui::TLabel* Label1 = nullptr;  // "Observação Corpo"
    ui::TMemo* Memo1 = nullptr;
    ui::TRadioGroup* RadioGroup1 = nullptr;  // "Opção": "Sobrepor", "Acrescentar"

    void FormShow(ui::TObject* Sender);
    void B_OKClick(ui::TObject* Sender) override;
};

extern TF_AtualizaObservacaoNota* F_AtualizaObservacaoNota;
