#pragma once

// The export page "Exportação" of the manual-invoice item editor: the drawback number
// and, for the categories that export through others' purchases or from a formed lot,
// the item's export references (the incoming invoices of an indirect export, the
// shipment invoices of a lot formation), each edited and saved at once by its own
// small editor, and the check that they add up to the item's quantity.
//
// The page is built into the tab sheet the item editor hands it and works on the item
// editor's item (the current row of the invoice editor's cached item query) and on the
// invoice (the current row of the list's dataset). The item editor:
//   - creates it in its own creation, with itself as the owner of the two reference
//     editors (they live as long as the item editor), and sets GravaItem to its base
//     save (post, apply, commit; without the save button's checks);
//   - calls ConfiguraAbaExportacao at every opening;
//   - calls ValidaQuantidadeExportada first in its save button, its "new" button and
//     its closing: while the references do not add up it tells the user and raises
//     the silent abort, which stops the save, the new row or the closing there.

#include <functional>

#include <QPointer>
#include <QString>

#include "platform/data/Query.h"
#include "platform/ui/DBCtrls.h"
#include "platform/ui/DBGrids.h"
#include "platform/ui/ExtCtrls.h"
#include "platform/ui/StdCtrls.h"

class TF_Nota_Avulsa_Detalhe_item_exportacao;
class TF_NotaAvulsaDetalheItemExportacaoRemessa;

class TNotaAvulsaDetalheItemExportacao {
public:
    // `aba`: the item editor's sheet "Exportação"; `item`: the item dataset; `nota`:
    // the invoice; `owner`: the item editor (owns the two reference editors). None is
    // owned.
    TNotaAvulsaDetalheItemExportacao(ui::TTabSheet* aba, db::Query& item, db::DataSet& nota, QWidget* owner);
    // Frees the two reference editors unless their owner already did.
    ~TNotaAvulsaDetalheItemExportacao();
    TNotaAvulsaDetalheItemExportacao(const TNotaAvulsaDetalheItemExportacao&) = delete;
    TNotaAvulsaDetalheItemExportacao& operator=(const TNotaAvulsaDetalheItemExportacao&) = delete;

    db::Query Q_ItemExportacao;
    db::UpdateSQL Upd_ItemExportacao;
    db::DataSource DS_ItemExportacao{&Q_ItemExportacao};
    db::Query Q_ItemExportacaoSaida;
    db::UpdateSQL upt_ItemExportacaoSaida;
    db::DataSource DS_ItemExportacaoSaida{&Q_ItemExportacaoSaida};
    db::DataSource DS_Item;

    ui::TTabSheet* tsExportacao = nullptr;
    ui::TPanel* PanelDrawnback = nullptr;
    ui::TLabel* LabelDrawnback = nullptr;
    ui::TDBEdit* DBEditDrawnback = nullptr;
    ui::TPageControl* pgExportacao = nullptr;
    ui::TTabSheet* tsNotaEntrada = nullptr;
    ui::TPanel* PanelBotoesEntrada = nullptr;
    ui::TButton* btnIncluiNotaReferenciada = nullptr;
    ui::TButton* btnAlteraNotaReferenciada = nullptr;
    ui::TButton* btnExcluiNotaReferenciada = nullptr;
    ui::TDBGrid* DBGridExportacao = nullptr;
    ui::TTabSheet* tsNotaSaida = nullptr;
    ui::TPanel* PanelBotoesSaida = nullptr;
    ui::TButton* btnIncluiNotaRemessa = nullptr;
    ui::TButton* btnAlteraNotaRemessa = nullptr;
    ui::TButton* btnExcluiNotaRemessa = nullptr;
    ui::TDBGrid* DBGridExportacaoSaida = nullptr;

    TF_Nota_Avulsa_Detalhe_item_exportacao* EditorEntrada = nullptr;
    TF_NotaAvulsaDetalheItemExportacaoRemessa* EditorRemessa = nullptr;

    // The item editor's base save of the item (set by the item editor).
    std::function<void()> GravaItem;

    void ConfiguraAbaExportacao();
    void ValidaQuantidadeExportada();

    void pgExportacaoChange(ui::TObject* Sender);
    void btnIncluiNotaReferenciadaClick(ui::TObject* Sender);
    void btnAlteraNotaReferenciadaClick(ui::TObject* Sender);
    void btnExcluiNotaReferenciadaClick(ui::TObject* Sender);
    void btnIncluiNotaRemessaClick(ui::TObject* Sender);
    void btnAlteraNotaRemessaClick(ui::TObject* Sender);
    void btnExcluiNotaRemessaClick(ui::TObject* Sender);
    void Q_ItemExportacaoNewRecord(db::DataSet& DataSet);
    void Q_ItemExportacaoBeforePost(db::DataSet& DataSet);
    void Q_ItemExportacaoSaidaBeforePost(db::DataSet& DataSet);
    void Q_ItemExportacaoAfterOpen(db::DataSet& DataSet);
    // Inside the shipment editor's save, after its row was applied: the shipment
    // invoice locked, the lot's checks made again against what other workstations
    // saved meanwhile.
    void ConfereRemessaNaGravacao();

private:
    void CriaLista(ui::TTabSheet* aba, ui::TPanel*& painel, ui::TDBGrid*& grade, const QString& nomeGrade, db::DataSource* fonte,
                   std::initializer_list<std::pair<const char*, const char*>> colunas);
    void GravaItemEmEdicao();
    void Reabre(db::Query& lista);
    // Runs one list operation of a reference editor: the item saved first, the list
    // reopened after, however the operation ended.
    void OperacaoLista(db::Query& lista, const std::function<void()>& operacao);

    db::Query& item_;
    db::DataSet& nota_;
    QPointer<QWidget> vivoEntrada_;
    QPointer<QWidget> vivoRemessa_;
};
