#pragma once

// "Inutilização": the number ranges of NF-e or NFS-e voided for the company, and the
// editor of a new range that is sent to the e-doc manager and stored with the
// protocol the manager granted. A refused range leaves nothing behind.

#include <functional>

#include "platform/data/Query.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/DBCtrls.h"
#include "platform/ui/DBGrids.h"
#include "platform/ui/StdCtrls.h"
#include "src/edoc/manager/ManagerEdoc.h"
#include "src/forms/C_DetailGrid5.h"

class TF_Inutilizacao_eDoc : public TF_DetailGrid5 {
public:
    explicit TF_Inutilizacao_eDoc(QWidget* owner = nullptr);
    ~TF_Inutilizacao_eDoc() override;

    db::Query Q_Inutilizacoes;
    db::DataSource DS_Inutilizacoes{&Q_Inutilizacoes};
    db::Query Q_inutilizacaoEdoc;
    db::DataSource DS_inutilizacaoEdoc{&Q_inutilizacaoEdoc};
    db::UpdateSQL upd_inutilizacaoEdoc;
    ui::TDBEdit* DBEditSerie;
    ui::TDBEdit* DBEditFaixaInicial;
    ui::TDBEdit* DBEditFaixaFinal;
    ui::TDBEdit* DBEditMotivo;
    ui::TComboBox* cmbOperacao;
    ui::TDBGrid* DBGridInutilizacoes;
    // The dialog's own client of the e-doc manager.
    edoc::ClienteManager IdHTTP1;

    // The company whose numbers are voided (the console's).
    double codigoEmpresa = 0;

    // 1: NFS-e; 0: NF-e.
    void setarTipoInutilizacao(double tipo);
    void FormShow(ui::TObject* Sender) override;
    void B_GravaClick(ui::TObject* Sender) override;
    void Q_inutilizacaoEdocAfterInsert(db::DataSet& DataSet);
    void cmbOperacaoKeyPress(ui::TObject* Sender, QChar& Key);
    void cmbOperacaoKeyDown(ui::TObject* Sender, int& Key, ui::TShiftState Shift);
    void inutiliza();
    void enviarInutilizacao(const QString& numeroInicial, const QString& numeroFinal, double empresa,
                            const QString& serie, const QString& motivo);
    // The reply is accepted, or its text after the second comma is raised. The CT-e
    // voiding reads its replies with it too.
    static void validaException(const QString& retorno);
    void validaRetornoInutilizacao(const QString& retorno);
    // Stores the edited voiding record `q` with the granted protocol in one
    // transaction (shared with the CT-e voiding).
    static void gravaComProtocolo(db::Query& q, const QString& protocolo);
    // Checks shared with the CT-e voiding, each refusal a message and a silent abort:
    // the range's first and last number and its series filled in; then (after the
    // dialog's own checks) the range in order and a reason of 15 characters or more.
    static void recusa(const char* texto, ui::MsgDlgType tipo);
    static void verificaCamposFaixa(db::DataSet& q);
    static void verificaFaixaEMotivo(db::DataSet& q, const QString& motivo);
    // Runs the request; a failure other than an abort is raised again under
    // "Problemas ao Inutilizar numeração!".
    static void enviaComFalhaInutilizacao(const std::function<void()>& envio);

    // The protocol and the text of the last granted voiding.
    QString protocolo() const { return protocolo_; }
    QString retornoTexto() const { return retorno_; }

private:
    double tipo_ = 0;
    QString protocolo_;
    QString retorno_;
    void reabrir();
};

extern TF_Inutilizacao_eDoc* F_Inutilizacao_eDoc;
