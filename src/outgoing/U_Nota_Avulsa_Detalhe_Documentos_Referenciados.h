#pragma once

// "Detalhes da Nota Fiscal de Saída Manual - Documentos Referenciados": adds referenced
// documents to a manual outgoing invoice, either electronic documents of the system
// picked from a list (ticked in memory, never written by the list itself) or a third
// party's document by the access key typed for it. "&Confirmar" writes every tick, or
// the key, in one transaction; a refusal writes nothing and keeps the dialog open.
// The invoice editor creates the dialog for one use, sets vSeqeuncialNotaSaida and
// shows it modally.

#include <QString>

#include <optional>

#include "platform/data/Query.h"
#include "platform/ui/DBGrids.h"
#include "platform/ui/EditCtrls.h"
#include "platform/ui/ExtCtrls.h"
#include "platform/ui/StdCtrls.h"

#include "src/forms/C_Consult_Form.h"

class TF_Nota_Avulsa_Detalhe_Documentos_Referenciados : public TF_Consult_Form {
public:
    explicit TF_Nota_Avulsa_Detalhe_Documentos_Referenciados(QWidget* owner = nullptr);

    // The candidates: the ticks live in the cache, whose update object writes nothing.
    db::Query Q_Documentos;
    db::UpdateSQL UPD_Documentos;
    db::DataSource DS_Documentos{&Q_Documentos};
    db::Query Q_InsereDocumentos;

    ui::TPanel* pnlTipo = nullptr;
    ui::TRadioButton* RBNotaEntrada = nullptr;
    ui::TRadioButton* RBNotaSaida = nullptr;
    ui::TRadioButton* rdbTerceiro = nullptr;
    ui::TPanel* pnlFiltro = nullptr;
    ui::TEdit* EdtCategora = nullptr;
    ui::TSpeedButton* BCategoria = nullptr;
    ui::TLabel* lblCategoria = nullptr;
    ui::TEdit* EdtEntidade = nullptr;
    ui::TSpeedButton* BEntidade = nullptr;
    ui::TLabel* lblEntidade = nullptr;
    ui::TDateEdit* dtpDataInicial = nullptr;
    ui::TDateEdit* dtpDataFinal = nullptr;
    ui::TPanel* pnlChaveAcesso = nullptr;
    ui::TEdit* edtChaveAcesso = nullptr;
    ui::TDBGrid* grdDocumentos = nullptr;
    ui::TSpeedButton* blocaliza = nullptr;
    ui::TSpeedButton* bConfirmar = nullptr;
    ui::TSpeedButton* bCancelar = nullptr;

    // The invoice the references are added to (SEQUENCIAL_NOTA_SAIDA).
    double vSeqeuncialNotaSaida = 0;

    void FormShow(ui::TObject* Sender) override;
    void RBNotaEntradaClick(ui::TObject* Sender);
    void RBNotaSaidaClick(ui::TObject* Sender);
    void rdbTerceiroClick(ui::TObject* Sender);
    void BCategoriaClick(ui::TObject* Sender);
    void EdtCategoraExit(ui::TObject* Sender);
    void BEntidadeClick(ui::TObject* Sender);
    void EdtEntidadeExit(ui::TObject* Sender);
    void blocalizaClick(ui::TObject* Sender);
    void bConfirmarClick(ui::TObject* Sender);
    void bCancelarClick(ui::TObject* Sender);
    // Kept for the model choice, which no control of the form offers.
    void RBModeloDocumentoNFeClick(ui::TObject* Sender);
    void RBModeloDocumentoNFCeClick(ui::TObject* Sender);
    // Key mode (true) shows the key panel alone; list mode the filter and the grid.
    void AlternaModo(bool chave);

private:
    // The type of document listed: 0 incoming, 1 outgoing, 2 a third party's (none).
    int TipoDocumento() const;
    void InsereDocumento(const QVariant& idNotaFiscal, const QVariant& chaveAcesso);
};

// A code typed in an edit of the dialog as a number: nothing when the text, trimmed,
// is not a whole number.
std::optional<qint64> CodigoDigitado(const QString& texto);
