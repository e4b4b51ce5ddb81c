#pragma once

// "Altera Escala de Abate": the slaughter lots of one date and production line in
// their sequence, opened from the order's lots tab. It adds a lot for the order being
// edited, deletes a lot without pens, and moves the selected lot one place earlier or
// later through the lot package. A day that the slaughter-scale export has already
// taken is frozen; a company that closes its scale by weighing freezes the sequence
// as soon as one carcass of the day is weighed.

#include <QString>

#include "platform/data/Query.h"

#include "src/purchase/C_AlteraEscalaAbate.h"

class TF_OrdemCompraAlteraEscalaAbate : public TCF_AlteraEscalaAbate {
public:
    explicit TF_OrdemCompraAlteraEscalaAbate(QWidget* owner = nullptr);

    db::Query Q_Parametros;
    db::Query Q_CarcacaPesagem;
    db::Query Q_Sequencia;
    db::Query Q_Usuario;

    void FormCreate(ui::TObject* Sender) override;
    void FormShow(ui::TObject* Sender) override;
    void B_LocalizaClick(ui::TObject* Sender) override;
    void B_NovoClick(ui::TObject* Sender);
    void B_ExcluiClick(ui::TObject* Sender) override;
    void SpeedButton1Click(ui::TObject* Sender);
    void SpeedButton3Click(ui::TObject* Sender);
    void MainTableAfterOpen(db::DataSet& DataSet) override;
    void MainTableAfterInsert(db::DataSet& DataSet);
    void MainTableAfterPost(db::DataSet& DataSet) override;
    void MainTableAfterDelete(db::DataSet& DataSet) override;
    void DBGrid1TitleClick(ui::TColumn* Column);
    void DBLookupComboBox1CloseUp(ui::TObject* Sender);
    void AdrockDateTimeEdit1Change(ui::TObject* Sender);
    void Grava();
    void AtivaBotoes();
    // Moves the selected lot through the package (ADIANTA_ABATE or RETARDA_ABATE) and
    // puts the cursor back on it.
    void Reposiciona_Registro(const QString& rotina);

    // The database user of the slaughter-scale export: ORBEX_USUARIO_EXPORTACAO_ESCALA,
    // else [escala] usuario_exportacao of the installation's configuration file; empty
    // when the installation has none (the export check is then skipped).
    static QString UsuarioExportacaoEscala();

private:
    double UltimaSequenciaAbate();
    void PosicionaDataAbate();
    // True when the export user exists and its history holds the day; any failure of
    // the check reads as "not exported".
    bool DiaExportado();
    QVariant Empresa() const;
    QVariant Linha() const;

    bool listaVazia_ = true;
};

extern TF_OrdemCompraAlteraEscalaAbate* F_OrdemCompraAlteraEscalaAbate;
