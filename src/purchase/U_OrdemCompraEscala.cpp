/*
 * Builds two small dialogs in code and takes each one's single button click through to the
 * database. The forecast dialog works on the line and day its caller leaves in vIdLinhaProducao
 * and vDataAbate, checks that day's orders and hands the change to previsaoEscala, which runs the
 * procedure and ends the transaction. The rescheduling dialog gets its order id in the
 * constructor, passes the dates and the order's state through ValidaReprogramacao and then updates
 * the row itself. In both, the checks and the confirmation come before any write, so a refusal
 * leaves the data as it was.
 */
#include "src/purchase/U_OrdemCompraEscala.h"

#include <QDate>

#include "platform/data/Database.h"
#include "platform/data/Errors.h"
#include "platform/data/Query.h"
#include "platform/ui/Application.h"
#include "platform/ui/Dialogs.h"

#include "src/forms/BaseForms.h"

namespace {

// Only an explicit Yes counts; every other result of the box is taken as a refusal.
bool confirmaEscala(const QString& pergunta) {
    return ui::MessageDlg(pergunta, ui::MsgDlgType::Confirmation, ui::mbYesNo) == ui::mrYes;
}

void avisoEscala(const QString& texto) { ui::MessageDlg(texto, ui::MsgDlgType::Warning, ui::mbOK); }

// The caller sets OnClick on the returned button. The top of 106 puts it under the date edits,
// which start at 74 and are 21 high.
ui::TSpeedButton* botaoEscala(TF_Single_Form5& form, const QString& nome, const QString& caption, int left) {
    auto* botao = new ui::TSpeedButton(&form, nome);
    botao->SetBounds(left, 106, 170, 26);
    botao->SetCaption(caption);
    botao->SetFontStyle(ui::fsBold);
    return botao;
}

// Runs one procedure of the slaughter-scale package for a line and a day, and commits.
void previsaoEscala(const char* rotina, double linha, const QDate& dia) {
    db::Database& base = db::Data_Base();
    // A transaction that is already open is joined, not nested, so the commit or rollback below
    // also ends whatever was done earlier in it.
    if (!base.InTransaction()) base.StartTransaction();
    try {
        // The routine becomes part of the procedure's name: "fechar_previsao_escala" runs
        // orbex_pec.pkg_escala_ordem_compra__fechar_previsao_escala. It can't be bound as a
        // parameter, so callers pass fixed literals.
        db::StoredProc proc(base, QStringLiteral("orbex_pec.pkg_escala_ordem_compra__") + QString::fromUtf8(rotina));
        proc.AddParam(QStringLiteral("p_id_linha_producao")).SetAsFloat(linha);
        proc.AddParam(QStringLiteral("p_data_abate")).SetAsDateTime(QDateTime(dia, QTime(0, 0)));
        proc.ExecProc();
        base.Commit();
    } catch (...) {
        // The failed call may already have ended the transaction, hence the test. The same
        // exception then goes on to the click handler, which shows its message and keeps the
        // dialog open.
        if (base.InTransaction()) base.Rollback();
        throw;
    }
}

}  // namespace

// ---- Closing or reopening the forecast ------------------------------------------------

TF_OrdemCompraFecharPrevisaoEscala::TF_OrdemCompraFecharPrevisaoEscala(QWidget* owner)
    : TF_Single_Form5(owner, QStringLiteral("F_OrdemCompraFecharPrevisaoEscala")) {
    SetCaption(QStringLiteral("Fechar Previsão de Abate"));
    SetPosition(ui::poScreenCenter);
    SetClientSize(380, 144);
    Label1 = new ui::TLabel(this, QStringLiteral("Label1"));
    Label1->SetBounds(12, 58, 80, 13);
    Label1->SetCaption(QStringLiteral("Data Abate"));
    edtDataAbate = new ui::TDateEdit(this, QStringLiteral("edtDataAbate"));
    edtDataAbate->SetBounds(12, 74, 120, 21);
    Label1->SetFocusControl(edtDataAbate);
    // This caption is also the mode switch: btnFecharClick compares it whole, ampersand included,
    // so the dialog starts out closing the forecast until a caller sets another caption.
    btnFechar = botaoEscala(*this, QStringLiteral("btnFechar"), QStringLiteral("&Fechar Previsão Abate"), 12);
    btnFechar->SetHint(QStringLiteral("Fechar previsão de Escala de Abate por linha"));
    btnFechar->OnClick = [this](ui::TObject* s) { btnFecharClick(s); };
    OnShow = [this](ui::TObject* s) { FormShow(s); };
}

// vDataAbate is filled after construction, so the edit can only take it when the form shows. If
// the caller never sets it, its date is invalid.
void TF_OrdemCompraFecharPrevisaoEscala::FormShow(ui::TObject* Sender) {
    TF_Single_Form5::FormShow(Sender);
    edtDataAbate->SetDate(vDataAbate.date());
}

// One handler serves both directions. The refusals made with db::Abort stand outside the try
// blocks, so they never reach the error boxes meant for a failing procedure.
void TF_OrdemCompraFecharPrevisaoEscala::btnFecharClick(ui::TObject*) {
    const QDate dia = edtDataAbate->Date();
    if (!dia.isValid()) {
        avisoEscala(QStringLiteral("É Necessário informar a Data do Abate!"));
        db::Abort();
    }
    // The orders of the line on that day, compared by whole days.
    db::Query ordens(db::Data_Base());
    // Prepared once for both directions but opened only after the user confirms. Truncating both
    // sides lets an order stored at 14:30 match the parameter, which carries midnight of the same
    // day.
    ordens.SQL = {
        QStringLiteral("SELECT /*PRG# 3356*/ SITUACAO FROM ORBEX_PEC.ORDEM_COMPRA_GADO"),
        QStringLiteral(" WHERE ID_LINHA_PRODUCAO = :ID_LINHA_PRODUCAO"),
        QStringLiteral("   AND TRUNC(DATA_ABATE) = TRUNC(:DATA_ABATE)"),
    };
    ordens.ParamByName(QStringLiteral("ID_LINHA_PRODUCAO")).SetAsFloat(vIdLinhaProducao);
    ordens.ParamByName(QStringLiteral("DATA_ABATE")).SetAsDateTime(QDateTime(dia, QTime(0, 0)));

    // Changing the button's text in the constructor without changing it here would turn a close
    // into a reopen.
    const bool fechar = btnFechar->Caption() == QStringLiteral("&Fechar Previsão Abate");
    if (fechar) {
        if (!confirmaEscala(QStringLiteral("Deseja Fechar a Previsão da Escala de Abate?"))) return;
        ordens.Open();
        // Without this test a day with no orders would go through the loop below untouched and be
        // closed.
        if (ordens.IsEmpty()) {
            avisoEscala(QStringLiteral("Não possui ordem de compra para esta data informada!"));
            db::Abort();
        }
        // One order in any other state stops the closing: a day with FE, RE and CA goes through,
        // while FE, CA and PE stops at the PE order before the procedure is called.
        for (ordens.First(); !ordens.Eof(); ordens.Next()) {
            const QString situacao = ordens.FieldByName(QStringLiteral("SITUACAO")).AsString();
            if (situacao != QLatin1String("AP") && situacao != QLatin1String("FE") && situacao != QLatin1String("RE") &&
                situacao != QLatin1String("CA")) {
                avisoEscala(QStringLiteral("É Necessário que todas as Ordens de Compra estejam fechadas, aprovadas ou recebidas! "));
                db::Abort();
            }
        }
        try {
            previsaoEscala("fechar_previsao_escala", vIdLinhaProducao, dia);
        } catch (const std::exception& e) {
            avisoEscala(QStringLiteral("Erro ao Fechar Escala: ") + ui::ExceptionMessage(e));
            return;
        }
        // Reached only after previsaoEscala has committed; the catch above returns first and
        // leaves the dialog open.
        Close();
        return;
    }

    if (!confirmaEscala(QStringLiteral("Deseja Reabrir a Previsão da Escala de Abate?"))) return;
    // A single lot with a closing date among the orders of that line and day is enough to block
    // the reopening, so one row answers the question.
    db::Query escala(db::Data_Base());
    escala.SQL = {
        QStringLiteral("SELECT /*PRG# 3356*/ 1 FROM ORBEX_PEC.LOTE_ABATE L"),
        QStringLiteral("  JOIN ORBEX_PEC.ORDEM_COMPRA_GADO O ON O.ID_ORDEM_COMPRA_GADO = L.ID_ORDEM_COMPRA_GADO"),
        QStringLiteral(" WHERE O.ID_LINHA_PRODUCAO = :ID_LINHA_PRODUCAO"),
        QStringLiteral("   AND TRUNC(O.DATA_ABATE) = TRUNC(:DATA_ABATE)"),
        QStringLiteral("   AND L.DATA_FECHAMENTO IS NOT NULL"),
        QStringLiteral(" LIMIT 1"),
    };
    escala.ParamByName(QStringLiteral("ID_LINHA_PRODUCAO")).SetAsFloat(vIdLinhaProducao);
    escala.ParamByName(QStringLiteral("DATA_ABATE")).SetAsDateTime(QDateTime(dia, QTime(0, 0)));
    escala.Open();
    if (!escala.IsEmpty()) {
        avisoEscala(QStringLiteral("Não é permitido reabrir a previsão de abate, pois a escala já está fechada! "));
        db::Abort();
    }
    // Reopening asks only that the day has orders; unlike closing, it doesn't look at their
    // states.
    ordens.Open();
    if (ordens.IsEmpty()) {
        avisoEscala(QStringLiteral("Não possui ordem de compra para esta data informada!"));
        db::Abort();
    }
    try {
        previsaoEscala("reabrir_previsao_escala", vIdLinhaProducao, dia);
    } catch (const std::exception& e) {
        avisoEscala(QStringLiteral("Erro ao Fechar Escala: ") + ui::ExceptionMessage(e));
        return;
    }
    Close();
}

// ---- Moving an order to a new date ----------------------------------------------------

TF_OrdemCompraReprogramar::TF_OrdemCompraReprogramar(QWidget* AOwner, double IDOrdemCompragado)
    : TF_Single_Form5(AOwner, QStringLiteral("F_OrdemCompraReprogramar")), FIDOrdemCompraGado(IDOrdemCompragado) {
    // The order's present dates are not loaded into the edits here; ValidaReprogramacao insists on
    // both before anything is written.
    SetCaption(QStringLiteral("Reprogramar para Nova Data de Abate"));
    SetPosition(ui::poScreenCenter);
    SetClientSize(380, 144);
    Label1 = new ui::TLabel(this, QStringLiteral("Label1"));
    Label1->SetBounds(12, 58, 120, 13);
    Label1->SetCaption(QStringLiteral("Nova Data de Abate"));
    edtDataAbate = new ui::TDateEdit(this, QStringLiteral("edtDataAbate"));
    edtDataAbate->SetBounds(12, 74, 120, 21);
    Label1->SetFocusControl(edtDataAbate);
    Label2 = new ui::TLabel(this, QStringLiteral("Label2"));
    Label2->SetBounds(150, 58, 120, 13);
    Label2->SetCaption(QStringLiteral("Data Embarque"));
    edtDataEmbarque = new ui::TDateEdit(this, QStringLiteral("edtDataEmbarque"));
    edtDataEmbarque->SetBounds(150, 74, 120, 21);
    Label2->SetFocusControl(edtDataEmbarque);
    btnReprogramar = botaoEscala(*this, QStringLiteral("btnReprogramar"), QStringLiteral("&Reprogramar"), 12);
    btnReprogramar->OnClick = [this](ui::TObject* s) { btnReprogramarClick(s); };
}

bool TF_OrdemCompraReprogramar::ValidaReprogramacao() {
    // Shows the refusal and yields false, so each check below is a single return and the first one
    // that fails is the only one told.
    auto erro = [](const QString& texto) {
        ui::MessageDlg(texto, ui::MsgDlgType::Error, ui::mbOK);
        return false;
    };
    // Today is the workstation's date without a time, so moving an order to today is still
    // accepted.
    const QDate hoje = QDate::currentDate();
    const QDate abate = edtDataAbate->Date(), embarque = edtDataEmbarque->Date();
    // The test for a missing date has to precede the comparison: an invalid QDate sorts before
    // every valid one and would be reported as earlier than today.
    if (!abate.isValid()) return erro(QStringLiteral("É obrigatório informar a Nova Data de Abate!"));
    if (abate < hoje) return erro(QStringLiteral("A Nova Data de Abate não pode ser menor que HOJE!"));
    if (!embarque.isValid()) return erro(QStringLiteral("É obrigatório informar a Data Embarque!"));
    if (embarque < hoje) return erro(QStringLiteral("A Data Embarque não pode ser menor que HOJE!"));
    db::Query q(db::Data_Base());
    // One row answers all the questions about the order. The left join keeps the order when its
    // company has no parameter row, and NVL then turns the missing values into 0, or 'P' for the
    // negotiation state.
    q.SQL = {
        QStringLiteral("SELECT /*PRG# 3356*/"),
        QStringLiteral("       CASE WHEN EXISTS (SELECT 1 FROM ORBEX_PEC.REGISTRO_ABATE R"),
        QStringLiteral("                           JOIN ORBEX_PEC.LOTE_ABATE L ON L.ID_LOTE_ABATE = R.ID_LOTE_ABATE"),
        QStringLiteral("                          WHERE L.ID_ORDEM_COMPRA_GADO = O.ID_ORDEM_COMPRA_GADO)"),
        QStringLiteral("            THEN 1 ELSE 0 END ABATE_INICIADO,"),
        QStringLiteral("       NVL(P.ACEITE_NEGOCIACAO_FUTURA, 0) ACEITE_NEGOCIACAO_FUTURA,"),
        QStringLiteral("       NVL(O.NEGOCIACAO_MERCADO_FUTURO, 0) NEGOCIACAO_MERCADO_FUTURO,"),
        QStringLiteral("       NVL(O.SITUACAO_NEGOCIACAO_M_FUTURO, 'P') SITUACAO_NEGOCIACAO_M_FUTURO"),
        QStringLiteral("  FROM ORBEX_PEC.ORDEM_COMPRA_GADO O"),
        QStringLiteral("  LEFT JOIN ORBEX_PEC.PARAMETRO_ORDEM_COMPRA_GADO P ON P.CODIGO_EMPRESA = O.CODIGO_EMPRESA"),
        QStringLiteral(" WHERE O.ID_ORDEM_COMPRA_GADO = :ID_ORDEM_COMPRA_GADO"),
    };
    q.ParamByName(QStringLiteral("ID_ORDEM_COMPRA_GADO")).SetAsFloat(FIDOrdemCompraGado);
    q.Open();
    if (q.IsEmpty()) return true;
    if (q.FieldByName(QStringLiteral("ABATE_INICIADO")).AsInteger() == 1)
        return erro(QStringLiteral("Operação não permitida! O Abate da Ordem de Compra já foi iniciado!"));
    // All three conditions must hold. With 1, 1 and 'A' the move is refused; with 1, 1 and 'P', or
    // with the company's parameter at 0, it goes on.
    if (q.FieldByName(QStringLiteral("ACEITE_NEGOCIACAO_FUTURA")).AsInteger() == 1 &&
        q.FieldByName(QStringLiteral("NEGOCIACAO_MERCADO_FUTURO")).AsInteger() == 1 &&
        q.FieldByName(QStringLiteral("SITUACAO_NEGOCIACAO_M_FUTURO")).AsString() == QLatin1String("A"))
        return erro(QStringLiteral("Operação não permitida! A Negociação Mercado Futuro já foi aceita pelo produtor!"));
    return true;
}

void TF_OrdemCompraReprogramar::btnReprogramarClick(ui::TObject*) {
    if (!ValidaReprogramacao()) return;
    if (!confirmaEscala(QStringLiteral("Deseja mover a ordem de compra para nova data informada?"))) return;
    db::Database& base = db::Data_Base();
    try {
        // Starting the transaction inside the try means that a failure here is also told in the
        // dialog's own box.
        if (!base.InTransaction()) base.StartTransaction();
        // The update runs between the enable and disable calls, on the same connection and before
        // the commit. Keep the three in this order when adding statements.
        db::StoredProc liga(base, QStringLiteral("orbex.pkg_rpl__enable_replication_mode"));
        liga.ExecProc();
        db::Query altera(base);
        altera.SQL = {
            QStringLiteral("UPDATE /*PRG# 3356*/ ORBEX_PEC.ORDEM_COMPRA_GADO"),
            QStringLiteral("   SET DATA_ABATE = :DATA_ABATE, DATA_EMBARQUE = :DATA_EMBARQUE"),
            QStringLiteral(" WHERE ID_ORDEM_COMPRA_GADO = :ID_ORDEM_COMPRA_GADO"),
        };
        altera.ParamByName(QStringLiteral("DATA_ABATE")).SetAsDateTime(QDateTime(edtDataAbate->Date(), QTime(0, 0)));
        altera.ParamByName(QStringLiteral("DATA_EMBARQUE")).SetAsDateTime(QDateTime(edtDataEmbarque->Date(), QTime(0, 0)));
        altera.ParamByName(QStringLiteral("ID_ORDEM_COMPRA_GADO")).SetAsFloat(FIDOrdemCompraGado);
        altera.ExecSQL();
        db::StoredProc desliga(base, QStringLiteral("orbex.pkg_rpl__disable_replication_mode"));
        desliga.ExecProc();
        base.Commit();
    } catch (const std::exception& e) {
        // The exception may come from StartTransaction itself, when there is nothing to roll back.
        if (base.InTransaction()) base.Rollback();
        ui::MessageDlg(QStringLiteral("Falha ao Reprogramar a Ordem de Compra!\rErro: ") + ui::ExceptionMessage(e),
                       ui::MsgDlgType::Error, ui::mbOK);
        return;
    }
    // Set only after the commit, so a caller that sees mrOk knows the new dates are stored.
    SetModalResult(ui::mrOk);
}
