#pragma once

// "Emissão de Manifesto Carga": the plant's printed cargo manifests, the list of the
// outgoing invoices that travel under one road freight bill, listed per company and
// state ("G" generated, "I" printed, "C" cancelled). Its record editor is
// TF_ManifestoCargaDetalhe; the freight-bill list starts a manifest of its current bill
// through this screen without showing it.

#include <QVariant>

#include "platform/data/Query.h"
#include "platform/report/RDprint.h"
#include "platform/ui/DBCtrls.h"
#include "platform/ui/DBGrids.h"
#include "platform/ui/StdCtrls.h"

#include "src/forms/C_EntryGrid2.h"

class TF_ManifestoCarga : public TF_EntryGrid2 {
public:
    explicit TF_ManifestoCarga(QWidget* owner = nullptr);

    db::Query Q_ManifestoCarga;
    db::UpdateSQL UPD_ManifestoCarga;
    db::DataSource DS_ManifestoCarga{&Q_ManifestoCarga};
    db::Query Q_Empresa;
    db::DataSource DS_Empresa{&Q_Empresa};
    report::TRDprint RDprint;

    ui::TPanel* Panel1 = nullptr;
    ui::TLabel* Label1 = nullptr;
    ui::TDBLookupComboBox* DBLookupComboBox1 = nullptr;
    ui::TCheckBox* cbGeradas = nullptr;
    ui::TCheckBox* cbImpressos = nullptr;
    ui::TCheckBox* cbCancelados = nullptr;
    ui::TDBGrid* DBGrid1 = nullptr;
    ui::TSpeedButton* B_Cancelar = nullptr;
    ui::TSpeedButton* B_Liberar = nullptr;

    // 1 when the list was started from the freight-bill list; the new manifest then
    // takes that list's current bill number (`NumeroCTRCFrete`).
    int frete = 0;
    QVariant NumeroCTRCFrete;

    void FormCreate(ui::TObject* Sender) override;
    void FormShow(ui::TObject* Sender) override;
    void FormDestroy(ui::TObject* Sender) override;
    void B_NovoClick(ui::TObject* Sender);
    void B_AlteraClick(ui::TObject* Sender) override;
    void B_ExcluiClick(ui::TObject* Sender) override;
    void B_PrintClick(ui::TObject* Sender) override;
    void B_CancelarClick(ui::TObject* Sender);
    void B_LiberarClick(ui::TObject* Sender);
    void DBGrid1DblClick(ui::TObject* Sender);
    void Q_ManifestoCargaAfterInsert(db::DataSet& DataSet);
    void Q_ManifestoCargaBeforePost(db::DataSet& DataSet);
    void Q_ManifestoCargaAfterScroll(db::DataSet& DataSet);

    // Reopens the list for the selected company and the ticked states.
    void Atualizar();
    // The company selected on the list (0 when none).
    double EmpresaSelecionada() const;
    // The buttons by the current manifest's state.
    void HabilitaBotoes();

private:
    // The list's parameters from the company and the boxes.
    void ParametrosLista();
    void mudaSituacao(const QString& pergunta, const QStringList& sql);
};

extern TF_ManifestoCarga* F_ManifestoCarga;
