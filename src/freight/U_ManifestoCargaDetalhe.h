#pragma once

// "Manifesto Carga Detalhe": the record editor of one cargo manifest on the manifest
// list's dataset: its number, date, remark and freight bill, and the bill's invoices
// added as its items (F8).

#include <QString>

#include "platform/data/Query.h"
#include "platform/ui/DBCtrls.h"
#include "platform/ui/DBGrids.h"
#include "platform/ui/StdCtrls.h"

#include "src/forms/C_DetailGrid2.h"

class TF_ManifestoCargaDetalhe : public TF_DetailGrid2 {
public:
    explicit TF_ManifestoCargaDetalhe(QWidget* owner = nullptr);

    db::Query Q_ManifestoCargaItem;
    db::UpdateSQL UPD_ManifestoCargaItem;
    db::DataSource DS_ManifestoCargaItem{&Q_ManifestoCargaItem};
    db::Query Q_Frete;
    // Follows the list's manifest (set when the editor opens).
    db::DataSource DS_ManifestoCarga;

    ui::TPanel* Panel1 = nullptr;
    ui::TDBEdit* DBEditNumero = nullptr;
    ui::TDBDateEdit* DBDateEmissao = nullptr;
    ui::TDBMemo* DBMemoObservacao = nullptr;
    ui::TDBEdit* DBEditFrete = nullptr;
    ui::TSpeedButton* B_PesquisaFrete = nullptr;
    ui::TButton* B_AdicionaNotas = nullptr;
    ui::TDBGrid* DBGrid1 = nullptr;
    ui::TButton* B_ExcluiItem = nullptr;

    // The invoice numbers of the bill last looked up (its NOTAS_MANIFESTO).
    QString notas;

    void FormShow(ui::TObject* Sender) override;
    void FormClose(ui::TObject* Sender, ui::TCloseAction& Action) override;
    void DBEditFreteExit(ui::TObject* Sender);
    void B_PesquisaFreteClick(ui::TObject* Sender);
    // F8: saves the manifest and adds the invoices of its bill.
    void B_AdicionaNotasClick(ui::TObject* Sender);
    void B_ExcluiItemClick(ui::TObject* Sender);

    // Looks the bill of the typed number up: `notas` and the manifest's ID_FRETE_CTRC
    // (0 when no bill has that number).
    void BuscaFrete();
    void AbreItens();
};

extern TF_ManifestoCargaDetalhe* F_ManifestoCargaDetalhe;

namespace freight {

// The next manifest number: one more than the highest of every company (1 for the
// first manifest).
double ProximoNumeroManifesto();

// The invoice numbers of a bill's list ("1201, 1202,1203"); blanks between commas are
// skipped. Throws std::invalid_argument naming an entry that
// is not a whole number.
std::vector<qint64> NumerosNotasManifesto(const QString& lista);

// Adds to the manifest one item per outgoing invoice whose number is in `lista`, in
// one transaction, while the manifest (locked) is generated ("G"). Gives the number
// of items added (0 when the manifest is not generated).
int AdicionaNotasManifesto(db::Database& base, double idManifesto, const QString& lista);

}  // namespace freight
