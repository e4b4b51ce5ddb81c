// The console's CT-e cancellation: the selection check, the cancellation dialog's
// frame, the request of each CT-e at the e-doc manager with its refusals (a CT-e not
// authorised, carried by an active manifest, or with a received title), the CT-e
// issued outside the system cancelled in the database only, and the writes of an
// accepted cancellation.

#include <exception>
#include <stdexcept>

#include "platform/data/Database.h"
#include "platform/data/Errors.h"
#include "platform/data/Query.h"
#include "platform/ui/Dialogs.h"
#include "src/edoc/U_eDoc.h"
#include "src/edoc/cancel/U_eDocCancelamento.h"
#include "src/edoc/cte/U_Inutilizacao_CTe.h"
#include "src/edoc/manager/EndpointsManager.h"
#include "src/frame/U_ORBEX.h"

namespace {

// toStdString encodes as UTF-8 and the handlers read what() back with fromUtf8, so accented text
// reaches the log unchanged.
[[noreturn]] void falhaCancelamentoCTe(const QString& texto) { throw std::runtime_error(texto.toStdString()); }

}  // namespace

void TF_eDoc::cancelarFacadeCTe() {
    TCancelamentoDocumentos c;
    c.selecionar = [this]() -> db::Query& { return selecionarCTe(); };
    c.verificar = [this](db::DataSet& s) { verificaSelecaoCancelamentoCTe(s); };
    c.pergunta = QStringLiteral("Deseja realmente Cancelar esta(s) CTe(s)?");
    // The order matters because averbarSeguroCTe reads the situations again: a CT-e just changed
    // to 'C' is then sent to the insurer as a cancellation. When gerenciaCancelamentoCTe throws,
    // the endorsement step is not reached.
    c.gerenciar = [this](db::Query& s) {
        gerenciaCancelamentoCTe(s);
        // The endorsement of the cancelled CT-e is cancelled at the insurer.
        averbarSeguroCTe(s);
    };
    c.remarcar = [this](db::DataSet& s) { atualizarSelecaoCTe(s); };
    cancelarDocumentos(c);
}

void TF_eDoc::cancelarDocumentos(const TCancelamentoDocumentos& c) {
    // Both pointers start null because the handler and the cleanup below must know how far the run
    // got: without a selection there is nothing to tick again, and without a dialog nothing to
    // free.
    TF_eDocCancelamento* dialogo = nullptr;
    db::Query* selecao = nullptr;
    try {
        selecao = &c.selecionar();
        c.verificar(*selecao);
        if (ui::MessageDlg(c.pergunta, ui::MsgDlgType::Confirmation, ui::mbYesNo) == ui::mrYes) {
            if (c.antes) c.antes();
            dialogo = ui::Create<TF_eDocCancelamento>(this);
            F_eDocCancelamento = dialogo;
            RichProgresso->Clear();
            // The justification and the confirmation are fields that outlive a run. Resetting them
            // here keeps an earlier answer from being taken for this run's when the dialog is
            // closed without confirming.
            vJustificativaCancelamento.clear();
            vCancelamentoConfirmado = false;
            habilitaBotoes(false, false);
            c.gerenciar(*selecao);
        }
    } catch (const db::EAbort&) {
        // A refused check said why.
    } catch (const std::exception& e) {
        // Failures other than a refused check arrive here. selecao is still null only when
        // c.selecionar itself failed, and then there are no rows to tick again.
        if (selecao != nullptr) c.remarcar(*selecao);
        exibirLog({}, ui::clRed);
        exibirLog(QString::fromUtf8(e.what()), ui::clRed);
    }
    if (dialogo != nullptr) {
        // gerenciaCancelamentoCTe tests this field for null before it uses the dialog, so it is
        // cleared before the form it points to is destroyed.
        F_eDocCancelamento = nullptr;
        dialogo->Free();
    }
    habilitaBotoes(true, false);
}

void TF_eDoc::verificaSelecaoCancelamentoCTe(db::DataSet& selecao) {
    // 1.
    vReimprimeNota = 0;
    // 2.
    QStringList fora;
    // The loop goes through the whole selection before any message, so one warning names all the
    // CT-e that are not authorised. Each EAbort below follows its own dialog, which is why
    // cancelarDocumentos logs nothing for it.
    int quantidade = 0, scan = 0;
    for (selecao.First(); !selecao.Eof(); selecao.Next()) {
        ++quantidade;
        if (selecao.FieldByName(QStringLiteral("SITUACAO")).AsString() != u"A")
            fora << selecao.FieldByName(QStringLiteral("NUMERO_DOCUMENTO")).AsString();
        if (selecao.FieldByName(QStringLiteral("FORMA_EMISSAO")).AsInteger() == 3) ++scan;
    }
    // 3.
    if (!fora.isEmpty()) {
        ui::MessageDlg(QStringLiteral("Não é permitido o cancelamento da(s) CTe(s) ") + fora.join(u',') +
                           QStringLiteral(" pois somente é permitido o cancelamento de CTe Autorizadas! "),
                       ui::MsgDlgType::Warning, ui::mbOK);
        throw db::EAbort();
    }
    // 4.
    if (quantidade == 0) {
        ui::MessageDlg(QStringLiteral("Atenção! Selecione uma CTe para prosseguir! "), ui::MsgDlgType::Warning, ui::mbOK);
        throw db::EAbort();
    }
    // 5.
    edoc::TFormaEmissao forma;
    formaEmissaoSelecionada(forma);
    // Only one direction is refused. With three CT-e selected, one of them with FORMA_EMISSAO 3,
    // and the console in mode 1, scan is 1 and the run stops; in mode 3 a selection without any
    // such CT-e still passes.
    if (forma.codigo != 3 && scan > 0) {
        ui::MessageDlg(QStringLiteral("Atenção! Para prosseguir altere o modo de emissão para SCAN, pois existe CTe selecionada "
                                      "transmitida em Contigência SCAN "),
                       ui::MsgDlgType::Warning, ui::mbOK);
        throw db::EAbort();
    }
}

void TF_eDoc::gerenciaCancelamentoCTe(db::DataSet& selecao) {
    if (F_eDocCancelamento != nullptr) {
        F_eDocCancelamento->MemoJustificativaCancelamento->Clear();
        F_eDocCancelamento->ShowModal();
    }
    // cancelarDocumentos set this to false before the dialog opened, so closing the dialog without
    // confirming ends here and no CT-e is touched.
    if (!vCancelamentoConfirmado) return;
    consultarStatusCTe();
    try {
        // cancelarCTe returns normally for a CT-e it refuses with a dialog, and throws when a
        // cancellation fails. So if the second of three is refused, the third is still tried; if
        // the second fails, the third is left as it is.
        for (selecao.First(); !selecao.Eof(); selecao.Next()) cancelarCTe(selecao.FieldByName(QStringLiteral("ID_CTE")).AsFloat());
    } catch (...) {
        atualizarSelecaoCTe(selecao);
        throw;
    }
    atualizarSelecaoCTe(selecao);
}

void TF_eDoc::cancelarCTe(double id_cte) {
    db::Database& base = db::Data_Base();
    // 1.
    if (Q_CancelamentoCTe.SQL.isEmpty())
        Q_CancelamentoCTe.SQL = {
            QStringLiteral("SELECT C.ID_CTE, C.JUSTIFICATIVA_CANCELAMENTO, C.DATA_CANCELAMENTO, C.SITUACAO, C.CHAVE_ACESSO,"),
            QStringLiteral("       ORBEX.SO_NUMERO(E.CPF_CNPJ) CNPJ,"),
            QStringLiteral("       TO_CHAR(NVL(C.DATA_CANCELAMENTO, LOCALTIMESTAMP(0)), 'DD/MM/YYYY HH24:MI:SS') DATA_CANCELAMENTO_CTE,"),
            QStringLiteral("       ES.FUSO_HORARIO FUSO"),
            QStringLiteral("  FROM ORBEX_FIS.CTE C"),
            QStringLiteral("  LEFT JOIN ORBEX_VEN.ENTIDADE E ON E.ID_ENTIDADE = C.ID_ENTIDADE_EMITENTE"),
            QStringLiteral("  LEFT JOIN ORBEX_FIS.EMPRESA EMP ON EMP.CODIGO_EMPRESA = C.CODIGO_EMPRESA"),
            QStringLiteral("  LEFT JOIN ORBEX_MAT.ESTADO ES ON ES.UF = EMP.UF"),
            QStringLiteral(" WHERE C.ID_CTE = :ID_CTE"),
        };
    // Reopened for each CT-e, so the situation tested next is the one in the database now, not the
    // one the selection showed. The row stays open for the later steps: cancelarCTeBanco reads the
    // stored justification from it, and the request takes FUSO and CNPJ.
    Q_CancelamentoCTe.Close();
    Q_CancelamentoCTe.ParamByName(QStringLiteral("ID_CTE")).SetAsFloat(id_cte);
    Q_CancelamentoCTe.Open();
    // 2.
    if (Q_CancelamentoCTe.IsEmpty() || Q_CancelamentoCTe.FieldByName(QStringLiteral("SITUACAO")).AsString() != u"A") {
        ui::MessageDlg(QStringLiteral("Atenção! Somente é permitido cancelar uma CTe na situação \"Autorizada\"!"),
                       ui::MsgDlgType::Warning, ui::mbOK);
        return;
    }
    // 3.
    if (existeMDFeAtivoDocumento(id_cte, 0)) {
        ui::MessageDlg(QStringLiteral("Atenção! O CTe não poderá ser cancelado pois está ligado a um MDFe que está com a situação \"") +
                           Q_MDFeDocumentos.FieldByName(QStringLiteral("DESCRICAO_SITUACAO")).AsString() + QStringLiteral("\"!"),
                       ui::MsgDlgType::Warning, ui::mbOK);
        return;
    }
    // 4.
    if (ctePossuiTituloRecebido(id_cte)) {
        ui::MessageDlg(QStringLiteral("Atenção! O CTe não poderá ser cancelado pois existe titulo receber baixado. Por favor "
                                      "cancele a baixa do Titulo se quiser continuar o Cancelamento!"),
                       ui::MsgDlgType::Warning, ui::mbOK);
        return;
    }
    const QString chave = Q_CancelamentoCTe.FieldByName(QStringLiteral("CHAVE_ACESSO")).AsString();
    // 5. and 6. In one transaction from the CT-e taken from authorised: a refused
    // cancellation leaves it authorised, and a second workstation is refused.
    const bool propria = !base.InTransaction();
    // A transaction that is already open belongs to the caller; in that case this method neither
    // starts nor commits one.
    if (propria) base.StartTransaction();
    bool pedido = false;
    try {
        db::Query reserva(base);
        reserva.SQL = {
            QStringLiteral("UPDATE ORBEX_FIS.CTE SET SITUACAO = 'P', USUARIO_TRANSMISSAO = TRIM(:USUARIO)"),
            QStringLiteral(" WHERE ID_CTE = :ID_CTE AND SITUACAO = 'A'"),
        };
        reserva.ParamByName(QStringLiteral("USUARIO")).SetAsString(UsuarioBanco().trimmed());
        reserva.ParamByName(QStringLiteral("ID_CTE")).SetAsFloat(id_cte);
        reserva.ExecSQL();
        // The update tests and changes the situation in one statement. If two workstations have
        // both read 'A', the first moves the CT-e to 'P' and the second's update matches no row,
        // so the second stops here before anything is sent.
        if (reserva.RowsAffected() == 0)
            falhaCancelamentoCTe(QStringLiteral("Atenção! O CTe não está mais Autorizado: ele já está sendo cancelado por outra estação."));
        vRetornoCancelamento.clear();
        exibirLog(QStringLiteral("Configurando Cancelamento..."), ui::clBlack);
        // Has to run before the request: it settles vJustificativaCancelamento, which the request
        // posts, and an error raised by the database stops the cancellation while nothing has been
        // sent yet.
        cancelarCTeBanco(id_cte, Q_CancelamentoCTe.FieldByName(QStringLiteral("DATA_CANCELAMENTO_CTE")).AsString());
        // 7.
        if (cteEmitidoForaSistema(id_cte) != 0) {
            // A CT-e issued outside the system ends here with the database writes alone: no
            // request goes out and setarSituacaoCTeCancelado is not called.
            if (propria) base.Commit();
            return;
        }
        // 8. Every value goes encoded, the justification and the time zone included.
        pedido = true;
        exibirLog(QStringLiteral("Carregando dados Cancelamento..."), ui::clBlack);
        exibirLog(QStringLiteral("Recebendo Retorno..."), ui::clBlack);
        // 9.
        const QString retorno = IdHTTP1.PostCampos(
            edoc::endpoint::cancela(edoc::endpoint::cte),
            {{QStringLiteral("ChaveNota"), chave},
             {QStringLiteral("Justificativa"), vJustificativaCancelamento},
             {QStringLiteral("fuso"), Q_CancelamentoCTe.FieldByName(QStringLiteral("FUSO")).AsString()},
             {QStringLiteral("CNPJ"), Q_CancelamentoCTe.FieldByName(QStringLiteral("CNPJ")).AsString()},
             {QStringLiteral("Grupo"), Q_Parametros.FieldByName(QStringLiteral("EDOC_GRUPO")).AsString()}});
        edoc::validaException(retorno, delimitador_);
        // Throws unless the status is 101 or 135. A refusal therefore lands in the handler below,
        // whose rollback undoes both the move to 'P' and the writes of cancelarCTeBanco.
        const QString status = validaRetornoCancelamentoCTe(retorno, id_cte);
        // 10.
        if (status == u"101" || status == u"135") {
            // When the transaction is this method's own, it is committed before
            // setarSituacaoCTeCancelado, so a failure in that later step can no longer roll back a
            // cancellation already accepted.
            if (propria) base.Commit();
            setarSituacaoCTeCancelado(id_cte, chave, QStringLiteral("N"));
        }
    } catch (const std::exception& e) {
        // 11.
        if (base.InTransaction()) base.Rollback();
        // pedido separates the two stages: the dialog sends the user to the log for failures from
        // the request on, while an earlier one, such as the CT-e already taken by another
        // workstation, is only logged by cancelarDocumentos.
        if (pedido)
            ui::MessageDlg(QStringLiteral("Ocorreu um erro durante o cancelamento da CTe.\rVerifique a mensagem destacada em "
                                          "vermelho no campo \"Progresso\" !"),
                           ui::MsgDlgType::Error, ui::mbOK);
        falhaCancelamentoCTe(QString::fromUtf8(e.what()));
    }
}

QString TF_eDoc::validaRetornoCancelamentoCTe(const QString& retorno, double id_cte) {
    // An empty delimiter is handled apart because split would then cut the reply into single
    // characters. With "|" as delimiter, "123|135|Evento|registrado" gives protocol 123, status
    // 135 and the text "Evento|registrado": the parts from the third on are joined again, so a
    // delimiter inside the message is kept. A missing part reads as empty text, so a short reply
    // ends as a refusal.
    const QStringList partes = delimitador_.isEmpty() ? QStringList{retorno} : retorno.split(delimitador_);
    const QString protocolo = partes.value(0).trimmed();
    const QString status = partes.value(1).trimmed();
    const QString texto = partes.mid(2).join(delimitador_).trimmed();
    if (status != u"101" && status != u"135") falhaCancelamentoCTe(texto);
    db::Query q(db::Data_Base());
    q.SQL = {
        QStringLiteral("UPDATE ORBEX_FIS.CTE SET NUMERO_PROTOCOLO_CANCELAMENTO = :PROTOCOLO, JUSTIFICATIVA_CANCELAMENTO = :JUSTIFICATIVA,"),
        QStringLiteral("       USUARIO_CANCELAMENTO = TRIM(:USUARIO), SITUACAO = 'C'"),
        QStringLiteral(" WHERE ID_CTE = :ID_CTE"),
    };
    q.ParamByName(QStringLiteral("PROTOCOLO")).SetAsString(protocolo);
    q.ParamByName(QStringLiteral("JUSTIFICATIVA")).SetAsString(vJustificativaCancelamento);
    q.ParamByName(QStringLiteral("USUARIO")).SetAsString(UsuarioBanco().trimmed());
    q.ParamByName(QStringLiteral("ID_CTE")).SetAsFloat(id_cte);
    q.ExecSQL();
    exibirLog({}, ui::clGreen);
    exibirLog(texto, ui::clGreen);
    return status;
}

void TF_eDoc::cancelarCTeBanco(double id_cte, const QString& data_cancelamento) {
    // 1.
    if (vJustificativaCancelamento.trimmed().isEmpty()) {
        // A typed justification wins; a blank one gives way to the text stored with the CT-e, and
        // the fixed text serves when that is blank too. The result goes into the field because the
        // request and validaRetornoCancelamentoCTe read it afterwards.
        const QString guardada = Q_CancelamentoCTe.Active() && !Q_CancelamentoCTe.IsEmpty()
                                     ? Q_CancelamentoCTe.FieldByName(QStringLiteral("JUSTIFICATIVA_CANCELAMENTO")).AsString()
                                     : QString();
        vJustificativaCancelamento = guardada.trimmed().isEmpty() ? QStringLiteral("Erro na Digitação da Nota Fiscal") : guardada;
    }
    // 2. and 3.
    db::StoredProc proc(db::Data_Base(), QStringLiteral("orbex_fis.pkg_cte__cancelar_cte"));
    proc.AddParam(QStringLiteral("p_id_cte")).SetAsFloat(id_cte);
    // The format has to match the TO_CHAR mask of Q_CancelamentoCTe, day first and a 24-hour
    // clock. A text that does not match gives an invalid QDateTime, not an error.
    proc.AddParam(QStringLiteral("p_data")).SetAsDateTime(QDateTime::fromString(data_cancelamento, QStringLiteral("dd/MM/yyyy HH:mm:ss")));
    proc.AddParam(QStringLiteral("p_situacao")).SetAsString(QStringLiteral("C"));
    proc.ExecProc();
}

bool TF_eDoc::ctePossuiTituloRecebido(double id_cte) {
    db::Query q(db::Data_Base());
    // Counts the titles with something received instead of comparing totals: for titles with 0, 0
    // and 50 received, QUANTIDADE is 1 and the cancellation is refused, so a partial receipt is
    // enough.
    q.SQL = {
        QStringLiteral("SELECT COUNT(*) QUANTIDADE FROM ORBEX_FIS.CTE_TITULO_RECEBER T"),
        QStringLiteral(" WHERE T.ID_CTE = :ID_CTE"),
        QStringLiteral("   AND ORBEX_FIN.PKG_TITULO_RECEBER__VALOR_RECEBIDO_TODOS(T.SEQUENCIAL_TITULO_RECEBER) > 0"),
    };
    q.ParamByName(QStringLiteral("ID_CTE")).SetAsFloat(id_cte);
    q.Open();
    return q.FieldByName(QStringLiteral("QUANTIDADE")).AsInteger() > 0;
}

int TF_eDoc::cteEmitidoForaSistema(double id_cte) {
    db::Query q(db::Data_Base());
    q.SQL = {
        QStringLiteral("SELECT NVL(CAT.DOCUMENTO_EMITIDO_FORA_SISTEMA, 0) FORA FROM ORBEX_FIS.CTE C"),
        QStringLiteral("  LEFT JOIN ORBEX_FIS.CATEGORIA_CTE CAT ON CAT.ID_CATEGORIA_CTE = C.ID_CATEGORIA_CTE"),
        QStringLiteral(" WHERE C.ID_CTE = :ID_CTE"),
    };
    q.ParamByName(QStringLiteral("ID_CTE")).SetAsFloat(id_cte);
    q.Open();
    // A CT-e without a category, or whose category has a null flag, gives 0 through the left join
    // and NVL, and so does an id that is not found. cancelarCTe then goes on to the request.
    return q.IsEmpty() ? 0 : static_cast<int>(q.FieldByName(QStringLiteral("FORA")).AsInteger());
}

void TF_eDoc::inutilizarNumeracaoCTe() {
    auto* dialogo = ui::Create<TF_Inutilizacao_CTe>(this);
    F_Inutilizacao_CTe = dialogo;
    try {
        dialogo->codigoEmpresa = Q_Parametros.Active() && !Q_Parametros.IsEmpty()
                                     ? Q_Parametros.FieldByName(QStringLiteral("CODIGO_EMPRESA")).AsFloat()
                                     : EmpresaAtual().toDouble();
        dialogo->ShowModal();
    } catch (...) {
        dialogo->Free();
        throw;
    }
    dialogo->Free();
}
