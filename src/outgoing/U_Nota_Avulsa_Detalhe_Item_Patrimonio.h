#pragma once

// The fixed-asset page "Patrimônio" of the manual-invoice item editor, for the
// categories with fixed-asset control: the assets the item carries (each link stored
// at once when added and removed at once when deleted), the write-off type and notes
// of a write-off, and the new cost object, place and responsible person of a
// transfer (stored with the item).
//
// The page is built into the tab sheet the item editor hands it and works on the
// item editor's item (the current row of the invoice editor's cached item query) and
// on the invoice (the current row of the list's dataset). The item editor:
//   - creates it in its own creation, sets GravaItem to its base save (post, apply,
//     commit, with the item's checks), EditQuantidade to its quantity edit and
//     AbaServico to its service-tax page;
//   - calls ConfiguraAbaPatrimonio and ReabreBens at every opening;
//   - reads v_controle_patrimonial, operacao_controle_patrimonial and QuantidadeBens
//     in the item's save checks.

#include <functional>

#include <QString>

#include "platform/data/Query.h"
#include "platform/ui/DBCtrls.h"
#include "platform/ui/DBGrids.h"
#include "platform/ui/ExtCtrls.h"
#include "platform/ui/StdCtrls.h"

class TNotaAvulsaDetalheItemPatrimonio {
public:
    // `aba`: the item editor's sheet "Patrimônio"; `item`: the item dataset; `nota`:
    // the invoice. None is owned.
    TNotaAvulsaDetalheItemPatrimonio(ui::TTabSheet* aba, db::Query& item, db::DataSet& nota);
    TNotaAvulsaDetalheItemPatrimonio(const TNotaAvulsaDetalheItemPatrimonio&) = delete;
    TNotaAvulsaDetalheItemPatrimonio& operator=(const TNotaAvulsaDetalheItemPatrimonio&) = delete;

    db::Query Q_Bens;
    db::UpdateSQL UPD_Bens;
    db::DataSource DS_Bens{&Q_Bens};
    db::DataSource DS_Item;

    ui::TTabSheet* tsPatrimonio = nullptr;
    ui::TPageControl* pgPatrimonio = nullptr;
    // "Bens"
    ui::TTabSheet* tsBens = nullptr;
    ui::TDBGrid* DBGridBens = nullptr;
    ui::TPanel* PanelBotoesBens = nullptr;
    ui::TButton* btnIncluiBem = nullptr;
    ui::TButton* btnExcluiBem = nullptr;
    // "Baixa"
    ui::TTabSheet* tsBaixa = nullptr;
    ui::TLabel* LabelTipoBaixa = nullptr;
    ui::TDBEdit* DBEditTipoBaixa = nullptr;
    ui::TSpeedButton* b_tipo_baixa = nullptr;
    ui::TDBEdit* DBEditDescTipoBaixa = nullptr;
    ui::TLabel* LabelObservacaoBaixa = nullptr;
    ui::TDBMemo* DBMemoObservacaoBaixa = nullptr;
    // "Localização"
    ui::TTabSheet* tsLocalizacao = nullptr;
    ui::TLabel* LabelObjetoCusto = nullptr;
    ui::TDBEdit* DBEditObjetoCusto = nullptr;
    ui::TSpeedButton* b_objeto_custo = nullptr;
    ui::TDBEdit* DBEditDescObjetoCusto = nullptr;
    ui::TLabel* LabelLocal = nullptr;
    ui::TDBEdit* DBEditLocal = nullptr;
    ui::TSpeedButton* b_local = nullptr;
    ui::TDBEdit* DBEditDescLocal = nullptr;
    ui::TLabel* LabelResponsavel = nullptr;
    ui::TDBEdit* DBEditResponsavel = nullptr;
    ui::TSpeedButton* b_responsavel = nullptr;
    ui::TLabel* LabelObservacaoLocal = nullptr;
    ui::TDBMemo* DBMemoObservacaoLocal = nullptr;

    // 1 while the page is in use; the category's operation ("B" write-off, "T"
    // transfer, or another value), kept from an earlier opening when the category has
    // no asset control.
    int v_controle_patrimonial = 0;
    QString operacao_controle_patrimonial;

    // Set by the item editor: its base save of the item, its quantity edit, its
    // service-tax page (hidden while this page is in use).
    std::function<void()> GravaItem;
    ui::TControl* EditQuantidade = nullptr;
    ui::TTabSheet* AbaServico = nullptr;

    void ConfiguraAbaPatrimonio();
    void ReabreBens();
    int QuantidadeBens() const;

    void btnIncluiBemClick(ui::TObject* Sender);
    void btnExcluiBemClick(ui::TObject* Sender);
    void b_tipo_baixaClick(ui::TObject* Sender);
    void DBEditTipoBaixaExit(ui::TObject* Sender);
    void b_objeto_custoClick(ui::TObject* Sender);
    void DBEditObjetoCustoExit(ui::TObject* Sender);
    void b_localClick(ui::TObject* Sender);
    void DBEditLocalExit(ui::TObject* Sender);
    void b_responsavelClick(ui::TObject* Sender);

private:
    void CriaBens();
    void CriaBaixa();
    void CriaLocalizacao();
    // Runs a search of the oldest dialog and writes the chosen value into the item's
    // field (then `aoSair`, the field's exit, when given).
    void Pesquisa(ui::TDBEdit* edit, const QString& campo, const QStringList& sql, int resultado, bool palavra,
                  const std::function<void(db::Query&)>& parametros, const std::function<void()>& aoSair);

    db::Query& item_;
    db::DataSet& nota_;
};
