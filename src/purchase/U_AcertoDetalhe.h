#pragma once

// One closed settlement of the order ("Detalhe Acerto"): its figures and ICMS
// statement, shown read-only because the settlement belongs to the billing, and its
// payment lines, which the user adds, alters and deletes one at a time through
// TF_AcertoDetalheItem; each line is stored by the line editor's own save.

#include "platform/data/Query.h"
#include "platform/ui/DBCtrls.h"
#include "platform/ui/DBGrids.h"
#include "platform/ui/ExtCtrls.h"
#include "platform/ui/StdCtrls.h"

#include "src/forms/C_DetailGrid5.h"

class TF_AcertoDetalhe : public TF_DetailGrid5 {
public:
    explicit TF_AcertoDetalhe(QWidget* owner = nullptr);

    db::Query Q_FormaPagamento;
    db::UpdateSQL Upd_FormaPagamento;
    db::DataSource DS_FormaPagamento{&Q_FormaPagamento};
    db::DataSource DS_Acerto;

    ui::TPanel* Panel1;
    ui::TLabel* Label1;
    ui::TDBEdit* DBEdit1;       // DATA
    ui::TLabel* Label2;
    ui::TDBEdit* DBEdit2;       // CODIGO_ENTIDADE
    ui::TDBText* DBText1;       // PROPRIETARIO
    ui::TLabel* Label3;
    ui::TDBEdit* DBEdit3;       // ID_PROPRIEDADE_RURAL
    ui::TDBText* DBText2;       // DESCRICAO
    ui::TGroupBox* GroupBox1;   // "Faturamento"
    ui::TGroupBox* GroupBox2;   // "Demonstrativo de ICMS"
    ui::TDBMemo* DBMemo1;       // DOCUMENTO_ICMS
    ui::TGroupBox* GroupBox3;   // "Pagamento"
    ui::TDBGrid* DBGrid2;
    ui::TSpeedButton* SpeedButton1;  // "Inclui Forma Pagamento"
    ui::TSpeedButton* SpeedButton5;  // "Altera Forma Pagamento"
    ui::TSpeedButton* SpeedButton2;  // "Exclui Forma Pagamento"

    void FormShow(ui::TObject* Sender) override;
    // The three line buttons (and the grid's double click, as "Altera").
    void SpeedButton1Click(ui::TObject* Sender);
    void Q_FormaPagamentoBeforePost(db::DataSet& DataSet);
    void Q_FormaPagamentoAfterOpen(db::DataSet& DataSet);

    // Reopens the lines of the settlement shown.
    void AbreFormaPagamento();

private:
    ui::TDBEdit* campo(QWidget* pai, const QString& nome, const QString& rotulo, const QString& field, int left, int top,
                       int width);
};

extern TF_AcertoDetalhe* F_AcertoDetalhe;
