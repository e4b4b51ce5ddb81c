#pragma once

// "Reclassificação Pesagens": the carcass weighings of the order editor's current lot,
// whose species, typification and quality (per band when the company declassifies by
// band) the user corrects in the grid. "&Confirmar Alterações" writes each weighing
// in a transaction of its own, with the weight class of the corrected species for
// the carcass's total weight, and the slaughter registry follows. "&Encerrar Lote"
// closes the lot's weighing (after the dead-animals dialog where the company records
// dead animals).

#include "platform/data/Query.h"
#include "platform/ui/DBGrids.h"
#include "platform/ui/ExtCtrls.h"

#include "src/forms/C_Form5.h"

class TF_ReclassificacaoPesagens : public TF_Single_Form5 {
public:
    explicit TF_ReclassificacaoPesagens(QWidget* owner = nullptr);

    db::Query Q_Pesagens;
    db::UpdateSQL Upd_Pesagens;
    db::DataSource DS_Pesagens{&Q_Pesagens};
    db::Query Q_Especie;
    db::Query Q_Tipificacao;
    db::Query Q_TipificacaoB;
    db::Query Q_Qualidade;
    db::Query Q_QualidadeB;
    db::Query Q_Classificacao;
    db::Query Q_ClassifPesagem;
    db::Query Q_Reclassifica;
    db::Query Q_AtualizaRegistro;

    ui::TSpeedButton* B_Confirma;
    ui::TSpeedButton* btnEncerrarLote;
    ui::TDBGrid* CXG_PesagensDBTV;
    ui::TColumn* CXG_PesagensDBTVEspecie;
    ui::TColumn* CXG_PesagensDBTVTipificacao;
    ui::TColumn* CXG_PesagensDBTVQualidade;
    ui::TColumn* CXG_PesagensDBTVTipificacao_B;
    ui::TColumn* CXG_PesagensDBTVQualidade_B;
    ui::TColumn* CXG_PesagensDBTVClassificacao;

    void FormShow(ui::TObject* Sender) override;
    void FormCloseQuery(ui::TObject* Sender, bool& CanClose);
    void ConfiguraColunasBanda();
    void AbrePesagens();
    void Q_PesagensAfterOpen(db::DataSet& DataSet);
    void B_ConfirmaClick(ui::TObject* Sender);
    void btnEncerrarLoteClick(ui::TObject* Sender);
    void ConfirmaReclassificacao();

    // The lot of the order editor's price rows (its current lot when it has none).
    static QVariant LoteAtual();

private:
    // A choice column: refuses an empty choice with its message, focusing the column.
    void ValidaEscolha(ui::TColumn& coluna, const QVariant& valor, const QString& mensagem);
    // Runs a write between the replication switches, which are turned back also when
    // the write fails.
    void ComReplicacao(db::Query& escrita);
    bool BandaVisivel() const;
};

extern TF_ReclassificacaoPesagens* F_ReclassificacaoPesagens;
