#pragma once

// "Inutilização CTe": the number ranges of CT-e voided for an emitting carrier, and the
// editor of a new range that is sent to the e-doc manager under the emitter's cookie and
// stored with the protocol the manager granted. A refused range leaves nothing behind.

#include "platform/data/Query.h"
#include "platform/ui/DBCtrls.h"
#include "platform/ui/DBGrids.h"
#include "platform/ui/EditCtrls.h"
#include "platform/ui/StdCtrls.h"
#include "src/edoc/manager/ManagerEdoc.h"
#include "src/forms/C_DetailGrid5.h"

class TF_Inutilizacao_CTe : public TF_DetailGrid5 {
public:
    explicit TF_Inutilizacao_CTe(QWidget* owner = nullptr);
    ~TF_Inutilizacao_CTe() override;

    db::Query Q_InutilizacoesCTe;
    db::DataSource DS_InutilizacoesCTe{&Q_InutilizacoesCTe};
    db::Query Q_inutilizacaoCTe;
    db::DataSource DS_inutilizacaoCTe{&Q_inutilizacaoCTe};
    db::UpdateSQL upd_inutilizacaoCTe;
    db::Query Q_Empresas;
    db::DataSource DS_Empresas{&Q_Empresas};
    ui::TDBLookupComboBox* DBLookupComboBox1;
    ui::TNumEdit* edtEmitente;
    ui::TSpeedButton* sbEmitente;
    ui::TLabel* lblNomeEmitente;
    ui::TDBEdit* DBEditSerie;
    ui::TDBEdit* DBEditFaixaInicial;
    ui::TDBEdit* DBEditFaixaFinal;
    ui::TDBEdit* DBEditMotivo;
    ui::TDBGrid* DBGridInutilizacoes;
    // The dialog's own client of the e-doc manager.
    edoc::ClienteManager IdHTTP1;

    // The company selected when the dialog shows (the console's); 0: the session's.
    double codigoEmpresa = 0;

    void FormShow(ui::TObject* Sender) override;
    void B_GravaClick(ui::TObject* Sender) override;
    void sbEmitenteClick(ui::TObject* Sender);
    void edtEmitenteExit(ui::TObject* Sender);
    void edtEmitenteKeyDown(ui::TObject* Sender, int& Key, ui::TShiftState Shift);
    void DBLookupComboBox1CloseUp(ui::TObject* Sender);
    void Q_inutilizacaoCTeAfterInsert(db::DataSet& DataSet);
    void Q_inutilizacaoCTeBeforePost(db::DataSet& DataSet);
    void inutiliza();
    void enviarInutilizacao(const QString& numeroInicial, const QString& numeroFinal, double empresa,
                            const QString& serie, const QString& motivo);
    void validaException(const QString& retorno);
    void validaRetornoInutilizacao(const QString& retorno);
    void setarProtocolo(const QString& protocolo) { protocolo_ = protocolo; }
    void setarRetorno(const QString& retorno) { retorno_ = retorno; }
    // The emitter's voidings with a protocol, newest first.
    void atualizaGrid();
    // The carrier entity with the selected company's CNPJ becomes the emitter.
    void setarEmitenteDefault();

    double empresaSelecionada() const { return DBLookupComboBox1->KeyValue().toDouble(); }
    double emitenteDefault() const { return emitenteDefault_; }
    QString protocolo() const { return protocolo_; }
    QString retornoTexto() const { return retorno_; }

private:
    double emitenteDefault_ = 0;
    QString protocolo_;
    QString retorno_;
    void editaRegistro();
};

extern TF_Inutilizacao_CTe* F_Inutilizacao_CTe;
