#pragma once

// "Parâmetros para o Acerto": the advances of the farmer still open, of which the user
// chooses what the settlement's incoming invoice deducts, and the expense deduction.
// The choice is staged in ORBEX_PEC.TEMP_ADIANTAMENTO_NOTA_ENTRADA (private to the
// session) until the settlement's save turns it into deductions; Ok recomputes and
// saves the settlement's gross, advance, Funrural and net values. The settlement
// detail's advance button opens it.

#include <QString>

#include "platform/data/Query.h"
#include "platform/ui/DBGrids.h"
#include "platform/ui/EditCtrls.h"
#include "platform/ui/StdCtrls.h"

#include "src/forms/C_Form5.h"

class TF_ItemFaturamentoDetalhe;
class TF_FaturamentoDetalhe;

class TF_FaturamentoDetalheDesconto : public TF_Single_Form5 {
public:
    explicit TF_FaturamentoDetalheDesconto(TF_ItemFaturamentoDetalhe* owner);
    ~TF_FaturamentoDetalheDesconto() override;

    db::Query Q_Adiantamento;
    db::DataSource DS_Adiantamento{&Q_Adiantamento};
    db::Query Q_TempAdiantamentoNotaEntrada;
    db::DataSource DS_TempAdiantamentoNotaEntrada{&Q_TempAdiantamentoNotaEntrada};
    db::Query Q_Totais;
    db::Query Q_atualizaAdiantamentos;
    db::Query Q_CalculaSubTotal;
    db::Query Q_Valor_Adiantamento_Lancado;

    ui::TGroupBox* GroupBox1;
    ui::TDBGrid* DBGrid1;
    ui::TSpeedButton* SpeedButton2;
    ui::TSpeedButton* SpeedButton3;
    ui::TGroupBox* GroupBox2;
    ui::TDBGrid* DBGrid2;
    ui::TGroupBox* GroupBox3;
    ui::TLabel* Label1;
    ui::TNumEdit* NumEdit1;
    ui::TLabel* Label2;
    ui::TNumEdit* NumEdit2;
    ui::TLabel* Label3;
    ui::TNumEdit* NumEdit3;
    ui::TSpeedButton* SpeedButton1;

    // "C" for a settlement; the real settlements' path is not part of this module.
    QString situacao_lote;
    QString sql_adiantamento;
    QString Adiantamento_compra_gado;
    // Ok ran to its end.
    bool confirmado = false;

    void FormShow(ui::TObject* Sender) override;
    void FormCloseQuery(ui::TObject* Sender, bool& CanClose);
    void B_SairClick(ui::TObject* Sender) override;
    void SpeedButton2Click(ui::TObject* Sender);
    void SpeedButton3Click(ui::TObject* Sender);
    void DBGrid2Exit(ui::TObject* Sender);
    void DBGrid2ColExit(ui::TObject* Sender);
    void DBGrid2KeyPress(ui::TObject* Sender, QChar& Key);
    void Q_AdiantamentoAfterOpen(db::DataSet& DataSet);
    void Q_TempAdiantamentoNotaEntradaAfterOpen(db::DataSet& DataSet);
    void Q_TempAdiantamentoNotaEntradaBeforePost(db::DataSet& DataSet);
    void Q_TempAdiantamentoNotaEntradaAfterPost(db::DataSet& DataSet);

private:
    void CriaConsultas();
    void CriaComponentes();
    void AbreListas();
    void HabilitaBotoes();
    void PostaValorPendente();
    QVariant NotaEntradaAtual() const;

    TF_ItemFaturamentoDetalhe& item_;
    TF_FaturamentoDetalhe& detalhe_;
};
