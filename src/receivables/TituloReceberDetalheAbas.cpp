// The receivable title detail: its instruction tab with the per-title editor, the
// approval request of a manual title, and the secondary tabs (negotiation, remark
// lines, comments, currency panels).

#include "src/receivables/U_Titulo_Receber_Novo_Detalhe.h"

#include "platform/data/Errors.h"
#include "platform/data/Transaction.h"
#include "platform/ui/Dialogs.h"

#include "src/forms/BaseForms.h"
#include "src/frame/U_ORBEX.h"
#include "src/receivables/InstrucaoCobranca.h"
#include "src/receivables/ReceberComum.h"
#include "src/receivables/TituloReceberDetalheRegras.h"
#include "src/receivables/U_Acompanhamento_Titulo_Receber.h"
#include "src/receivables/U_DevolucaoMercadoriaAssistente.h"
#include "src/receivables/U_Titulo_Receber_Novo.h"
#include "src/receivables/U_Titulo_Receber_Novo_Detalhe_Instrucao.h"

namespace {

const QString kInstrucaoDevolucaoFinanceira = QStringLiteral(
    "Esta instrução foi gerada através da uma devolução financeira, utilize este programa (Devolução Financeira) para efetuar a "
    "manutenção da instrução.");

void erroAbas(const QString& texto) { ui::MessageDlg(texto, ui::MsgDlgType::Error, ui::mbOK); }

}  // namespace

void TF_Titulo_Receber_Novo_Detalhe::PreparaAbas() {
    Q_Instrucao.SQL = {
        QStringLiteral("SELECT /*PRG #4050*/ IT.SEQUENCIAL_INSTRUCAO_RECEBER, IT.SEQUENCIAL_TITULO_RECEBER, IT.CODIGO_INSTRUCAO_COBRANCA,"),
        QStringLiteral("       IT.DATA, IT.DATA_CRIACAO, IT.USUARIO, IT.COMPLEMENTO, IT.OBSERVACAO, IT.SITUACAO_APROVACAO,"),
        QStringLiteral("       IT.ID_BOLETIM_OCORRENCIA_DEV, IT.USUARIO_CRIACAO USERNAME, SUBSTR(IT.OBSERVACAO, 1, 250) OBSERVACAO_MOSTRAR,"),
        QStringLiteral("       IC.DESCRICAO, IC.NECESSITA_APROVACAO, IC.CAMPO_MODIFICACAO,"),
        QStringLiteral("       RM.NUMERO_REMESSA, RM.DATA_REMESSA, RT.SEQUENCIAL_RETORNO, RT.DATA_RETORNO,"),
        QStringLiteral("       VI.USUARIO USUARIO_VISTO, TO_CHAR(VI.DATA, 'DD/MM/YYYY HH24:MI:SS') DATA_VISTO,"),
        QStringLiteral("       AP.USUARIO USUARIO_APROVACAO, TO_CHAR(AP.DATA, 'DD/MM/YYYY HH24:MI:SS') DATA_APROVACAO"),
        QStringLiteral("  FROM ORBEX_FIN.INSTRUCAO_TITULO IT"),
        QStringLiteral("  LEFT JOIN ORBEX_FIN.INSTRUCAO_COBRANCA IC ON IC.CODIGO_INSTRUCAO_COBRANCA = IT.CODIGO_INSTRUCAO_COBRANCA"),
        QStringLiteral("  LEFT JOIN ORBEX_FIN.REMESSA RM ON RM.SEQUENCIAL_REMESSA = IT.SEQUENCIAL_REMESSA"),
        QStringLiteral("  LEFT JOIN ORBEX_FIN.RETORNO RT ON RT.SEQUENCIAL_RETORNO = IT.SEQUENCIAL_RETORNO"),
        QStringLiteral("  LEFT JOIN LATERAL (SELECT A.USUARIO, A.DATA FROM ORBEX_FIN.TITULO_PAGAR_APROVACAO A"),
        QStringLiteral("                      WHERE A.SEQUENCIAL_INSTRUCAO_RECEBER = IT.SEQUENCIAL_INSTRUCAO_RECEBER AND A.TIPO = 'V'"),
        QStringLiteral("                      ORDER BY A.DATA DESC LIMIT 1) VI ON 1 = 1"),
        QStringLiteral("  LEFT JOIN LATERAL (SELECT A.USUARIO, A.DATA FROM ORBEX_FIN.TITULO_PAGAR_APROVACAO A"),
        QStringLiteral("                      WHERE A.SEQUENCIAL_INSTRUCAO_RECEBER = IT.SEQUENCIAL_INSTRUCAO_RECEBER AND A.TIPO = 'A'"),
        QStringLiteral("                      ORDER BY A.DATA DESC LIMIT 1) AP ON 1 = 1"),
        QStringLiteral(" WHERE IT.SEQUENCIAL_TITULO_RECEBER = :CHAVE"),
        QStringLiteral(" /* Clausula ORDER BY */ ORDER BY IT.DATA_CRIACAO, IT.SEQUENCIAL_INSTRUCAO_RECEBER"),
    };
    Q_Instrucao.CachedUpdates = true;
    Q_Instrucao.UpdateObject = &Upd_Instrucao;
    Upd_Instrucao.InsertSQL = {
        QStringLiteral("INSERT INTO ORBEX_FIN.INSTRUCAO_TITULO (SEQUENCIAL_INSTRUCAO_RECEBER, CODIGO_INSTRUCAO_COBRANCA, SEQUENCIAL_TITULO_RECEBER,"),
        QStringLiteral("       DATA, USUARIO, COMPLEMENTO, OBSERVACAO, DATA_CRIACAO)"),
        QStringLiteral("VALUES (:SEQUENCIAL_INSTRUCAO_RECEBER, :CODIGO_INSTRUCAO_COBRANCA, :SEQUENCIAL_TITULO_RECEBER, :DATA, :USUARIO,"),
        QStringLiteral("        :COMPLEMENTO, :OBSERVACAO, :DATA_CRIACAO)"),
    };
    // A stored instruction keeps what the bank was or will be told: only its remark changes.
    Upd_Instrucao.ModifySQL = {QStringLiteral("UPDATE ORBEX_FIN.INSTRUCAO_TITULO SET OBSERVACAO = :OBSERVACAO"),
                               QStringLiteral(" WHERE SEQUENCIAL_INSTRUCAO_RECEBER = :OLD_SEQUENCIAL_INSTRUCAO_RECEBER")};
    Upd_Instrucao.DeleteSQL = {
        QStringLiteral("DELETE FROM ORBEX_FIN.INSTRUCAO_TITULO WHERE SEQUENCIAL_INSTRUCAO_RECEBER = :OLD_SEQUENCIAL_INSTRUCAO_RECEBER")};
    Q_Instrucao.AfterOpen = [this](db::DataSet& d) { Q_InstrucaoAfterOpen(d); };
    Q_Instrucao.AfterScroll = [this](db::DataSet& d) { Q_InstrucaoAfterScroll(d); };
    Q_Instrucao.AfterInsert = [this](db::DataSet& d) { Q_InstrucaoAfterInsert(d); };
    Q_Instrucao.BeforePost = [this](db::DataSet& d) { Q_InstrucaoBeforePost(d); };
    Q_Instrucao.AfterPost = [this](db::DataSet& d) { Q_InstrucaoAfterPost(d); };
    Q_Instrucao.BeforeDelete = [this](db::DataSet& d) { Q_InstrucaoBeforeDelete(d); };

    Q_Cotacao.SQL = {
        QStringLiteral("SELECT /*PRG #4050*/ NVL(M.LIQUIDADO, 0) VALOR_LIQUIDADO_CONVERSAO,"),
        QStringLiteral("       CASE WHEN M.QTDE = 0 THEN 0 ELSE CAST(:VALOR_TOTAL AS NUMERIC) - NVL(M.LIQUIDADO, 0) END VALOR_ABERTO_CONVERSAO,"),
        QStringLiteral("       CASE WHEN M.QTDE = 0 THEN 0 ELSE ROUND((CAST(:VALOR_TOTAL AS NUMERIC) - NVL(M.LIQUIDADO, 0)) * C.COTACAO_HOJE, 2) END VALOR_LIQUIDADO,"),
        QStringLiteral("       ROUND(NVL(CAST(:VALOR_LIQUIDO_E1 AS NUMERIC), 0) * C.COTACAO_HOJE, 2) VALOR_LIQE1_CONVERSAO,"),
        QStringLiteral("       ROUND(NVL(CAST(:VALOR_LIQUIDO_E2 AS NUMERIC), 0) * C.COTACAO_HOJE, 2) VALOR_LIQE2_CONVERSAO,"),
        QStringLiteral("       NVL(CASE WHEN CAST(:ORIGEM AS VARCHAR) = 'F' AND CAST(:VALOR AS NUMERIC) IS NOT NULL THEN CAST(:VALOR AS NUMERIC)"),
        QStringLiteral("                ELSE ORBEX_FIN.VALOR_INDICE(:CODIGO_INDICE, :HOJE) END, 0) VALOR_CAMBIO,"),
        QStringLiteral("       NVL(C.COTACAO_HOJE, 0) COTACAO_HOJE, CAST(:COTACAO_HOJE AS NUMERIC) COTACAO_TITULO"),
        QStringLiteral("  FROM (SELECT CASE WHEN NVL(ORBEX_FIN.VALOR_INDICE(:CODIGO_INDICE, :HOJE), 0) = 0"),
        QStringLiteral("                    THEN NVL(ORBEX_FIN.VALOR_INDICE(:CODIGO_INDICE, TRUNC(SYSDATE()) - INTERVAL '1 day'), 0)"),
        QStringLiteral("                    ELSE ORBEX_FIN.VALOR_INDICE(:CODIGO_INDICE, :HOJE) END COTACAO_HOJE) C"),
        QStringLiteral("  LEFT JOIN (SELECT COUNT(MC.ID_MOVIMENTO_CONTRATO_CAMBIO) QTDE, SUM(MC.VALOR) LIQUIDADO"),
        QStringLiteral("               FROM ORBEX_FIN.RECEBIMENTO_FATURA RF"),
        QStringLiteral("               JOIN ORBEX_FIN.MOVIMENTO_CONTRATO_CAMBIO MC ON MC.ID_MOVIMENTO_CONTRATO_CAMBIO = RF.ID_MOVIMENTO_CONTRATO_CAMBIO"),
        QStringLiteral("               JOIN ORBEX_FIN.CONTRATO_CAMBIO CC ON CC.ID_CONTRATO_CAMBIO = MC.ID_CONTRATO_CAMBIO"),
        QStringLiteral("              WHERE RF.SEQUENCIAL_TITULO_RECEBER = :SEQUENCIAL_TITULO_RECEBER) M ON 1 = 1"),
    };
    Q_Cotacao.BeforeOpen = [this](db::DataSet& d) { Q_CotacaoBeforeOpen(d); };
    Q_Cotacao.AfterOpen = [this](db::DataSet& d) { Q_CotacaoAfterOpen(d); };
    Q_Bordero.AfterOpen = [this](db::DataSet& d) { Q_BorderoAfterOpen(d); };
    Q_Comissao.AfterOpen = [](db::DataSet& d) {
        for (const char* c : {"Valor Base", "Comissão"}) d.FieldByName(QString::fromUtf8(c)).DisplayFormat = QStringLiteral(",0.00");
    };
    Q_HistCancelamentoBaixa.AfterOpen = [](db::DataSet& d) { d.FieldByName(QStringLiteral("VALOR")).DisplayFormat = QStringLiteral(",0.00"); };
    for (db::Query* q : {&Q_Origem, &Q_Destino})
        q->AfterOpen = [](db::DataSet& d) { d.FieldByName(QStringLiteral("VALOR")).DisplayFormat = QStringLiteral(",0.00"); };
    Q_Observacao.AfterOpen = [](db::DataSet& d) { d.FieldByName(QStringLiteral("VALOR")).DisplayFormat = QStringLiteral("##,###,##0.00"); };
}

// ---- Instructions ------------------------------------------------------------------

void TF_Titulo_Receber_Novo_Detalhe::Q_InstrucaoAfterOpen(db::DataSet& DataSet) {
    DataSet.FieldByName(QStringLiteral("DATA")).DisplayFormat = QStringLiteral("dd/mm/yyyy hh:nn");
    HabilitaBotoesInstrucao();
}

void TF_Titulo_Receber_Novo_Detalhe::Q_InstrucaoAfterScroll(db::DataSet&) { HabilitaBotoesInstrucao(); }

void TF_Titulo_Receber_Novo_Detalhe::HabilitaBotoesInstrucao() {
    const bool linha = Q_Instrucao.Active() && !Q_Instrucao.IsEmpty();
    // An instruction the bank was sent or answered is part of the bank's record.
    const bool exclui = linha && Q_Instrucao.FieldByName(QStringLiteral("NUMERO_REMESSA")).IsNull() &&
                        Q_Instrucao.FieldByName(QStringLiteral("SEQUENCIAL_RETORNO")).IsNull() &&
                        (F_Titulo_Receber_Novo == nullptr || !F_Titulo_Receber_Novo->consulta);
    b_exclui_instrucao->SetEnabled(exclui);
    bool modifica = false;
    if (linha) {
        modifica = receivables::ConfiguracaoReceber(QStringLiteral("APROVACAO_PAGAMENTO")).toInt() == 0 ||
                   Q_Instrucao.FieldByName(QStringLiteral("NECESSITA_APROVACAO")).AsInteger() != 1 ||
                   Q_Instrucao.FieldByName(QStringLiteral("SITUACAO_APROVACAO")).AsString() != QLatin1String("A");
    }
    b_modifica_instrucao->SetEnabled(modifica);
}

void TF_Titulo_Receber_Novo_Detalhe::Q_InstrucaoAfterInsert(db::DataSet& d) {
    d.FieldByName(QStringLiteral("SEQUENCIAL_INSTRUCAO_RECEBER")).SetAsFloat(ProximaSequencia(QStringLiteral("orbex_fin.sq_instrucao_titulo")));
    d.FieldByName(QStringLiteral("SEQUENCIAL_TITULO_RECEBER")).SetValue(Titulo().FieldByName(QStringLiteral("CHAVE")).Value());
    d.FieldByName(QStringLiteral("USUARIO")).SetAsFloat(static_cast<double>(CodigoUsuarioBanco()));
    d.FieldByName(QStringLiteral("USERNAME")).SetAsString(UsuarioBanco());
    const QDateTime agora = DataHoraServidor();
    d.FieldByName(QStringLiteral("DATA")).SetAsDateTime(agora);
    d.FieldByName(QStringLiteral("DATA_CRIACAO")).SetAsDateTime(agora);
}

void TF_Titulo_Receber_Novo_Detalhe::Q_InstrucaoBeforePost(db::DataSet& d) {
    TF_Titulo_Receber_Novo_Detalhe_Instrucao* editor = F_Titulo_Receber_Novo_Detalhe_Instrucao;
    const QVariant codigo = d.FieldByName(QStringLiteral("CODIGO_INSTRUCAO_COBRANCA")).Value();
    if (codigo.isNull()) {
        erroAbas(QStringLiteral("É necessário informar uma instrução de cobrança! Por Favor verifique! ."));
        if (editor != nullptr && editor->DBEdit1->CanFocus()) editor->DBEdit1->SetFocus();
        db::Abort();
    }
    const receivables::InstrucaoCobranca tipo = receivables::LeInstrucaoCobranca(codigo);
    if (!receivables::VerificaPermissaoInstrucao(tipo)) db::Abort();
    if (tipo.campoModificacao == QLatin1String("I")) {
        // Species changes pick an account and re-rate the title: only the batch screen does that.
        ui::MessageBox(QStringLiteral("ATENÇÃO: Instrução que altera a espécie de cobrança do titulo deverá ser cadastrada a partir do "
                                      "programa específico para inclusão de instruções -> \"Cadastro de Instruções\""),
                       QStringLiteral(".:: Atenção ::."), ui::MB_ICONINFORMATION);
        db::Abort();
    }
    d.FieldByName(QStringLiteral("OBSERVACAO_MOSTRAR")).SetAsString(d.FieldByName(QStringLiteral("OBSERVACAO")).AsString().left(250));
    if (!d.FieldByName(QStringLiteral("ID_BOLETIM_OCORRENCIA_DEV")).IsNull()) {
        erroAbas(kInstrucaoDevolucaoFinanceira);
        db::Abort();
    }
    if (editor != nullptr && editor->DBEdit2->Enabled() && editor->DBEdit2->Visible() &&
        d.FieldByName(QStringLiteral("COMPLEMENTO")).AsString().trimmed().isEmpty()) {
        erroAbas(QStringLiteral("É necessário preencher o complemento para esta instrução! Por Favor verifique! ."));
        db::Abort();
    }
}

void TF_Titulo_Receber_Novo_Detalhe::Q_InstrucaoAfterPost(db::DataSet&) { HabilitaMoedaNacional(); }

void TF_Titulo_Receber_Novo_Detalhe::Q_InstrucaoBeforeDelete(db::DataSet& d) {
    const receivables::InstrucaoCobranca tipo = receivables::LeInstrucaoCobranca(d.FieldByName(QStringLiteral("CODIGO_INSTRUCAO_COBRANCA")).Value());
    if (tipo.atualizaTitulo == 1) {
        // What each such instruction did to the title is undone in the reverse order.
        db::Query ultima(db::Data_Base());
        ultima.SQL = {
            QStringLiteral("SELECT /*PRG #4050*/ MAX(IT.DATA_CRIACAO) DATA_CRIACAO FROM ORBEX_FIN.INSTRUCAO_TITULO IT"),
            QStringLiteral("  JOIN ORBEX_FIN.INSTRUCAO_COBRANCA IC ON IC.CODIGO_INSTRUCAO_COBRANCA = IT.CODIGO_INSTRUCAO_COBRANCA"),
            QStringLiteral(" WHERE IT.SEQUENCIAL_TITULO_RECEBER = :CHAVE AND IC.ATUALIZA_TITULO = 1"),
        };
        ultima.ParamByName(QStringLiteral("CHAVE")).SetValue(d.FieldByName(QStringLiteral("SEQUENCIAL_TITULO_RECEBER")).Value());
        ultima.Open();
        if (ultima.FieldByName(QStringLiteral("DATA_CRIACAO")).AsDateTime() != d.FieldByName(QStringLiteral("DATA_CRIACAO")).AsDateTime()) {
            erroAbas(QStringLiteral("Exclusão Não Permitida! As instruções que estão configuradas para atualizar dados do titulo devem ser "
                                    "excluídas de acordo com a ordem de criação das mesmas, a última criada deverá ser a primeira a ser "
                                    "excluída."));
            db::Abort();
        }
    }
    if (!d.FieldByName(QStringLiteral("ID_BOLETIM_OCORRENCIA_DEV")).IsNull()) {
        erroAbas(kInstrucaoDevolucaoFinanceira);
        db::Abort();
    }
}

void TF_Titulo_Receber_Novo_Detalhe::b_adiciona_instrucaoClick(ui::TObject*) {
    db::Query& t = Titulo();
    if (Editando()) {
        const bool devolucao = F_DevolucaoMercadoriaAssistente != nullptr && F_DevolucaoMercadoriaAssistente->titulo_devolucao;
        if (!devolucao && RegistroAlterado(&t)) TF_DetailGrid2::Grava();
        if (!Editando()) t.Edit();
    }
    TF_Titulo_Receber_Novo_Detalhe_Instrucao* editor = F_Titulo_Receber_Novo_Detalhe_Instrucao;
    editor->OnCommit = [this](bool exclusao) { RecarregaTituloReceber(exclusao); };
    editor->NovoRegistro(Q_Instrucao);
    if (t.FieldByName(QStringLiteral("VALOR_ATUALIZADO")).AsFloat() == 0) gerou_abatimento_integral = 1;
    HabilitaPorInstrucao();
    if (!Editando()) t.Edit();
}

void TF_Titulo_Receber_Novo_Detalhe::b_modifica_instrucaoClick(ui::TObject*) {
    db::Query& t = Titulo();
    if (Editando()) {
        TF_DetailGrid2::Grava();
        if (!Editando()) t.Edit();
    }
    TF_Titulo_Receber_Novo_Detalhe_Instrucao* editor = F_Titulo_Receber_Novo_Detalhe_Instrucao;
    editor->OnCommit = [this](bool exclusao) { RecarregaTituloReceber(exclusao); };
    editor->AlteraRegistro(Q_Instrucao);
    if (!Editando()) t.Edit();
}

void TF_Titulo_Receber_Novo_Detalhe::b_exclui_instrucaoClick(ui::TObject*) {
    if (!Q_Instrucao.Active() || Q_Instrucao.IsEmpty()) return;
    db::Query direito(db::Data_Base());
    direito.SQL = {
        QStringLiteral("SELECT /*PRG #4050*/ NVL((SELECT MAX(F.PERMITE_EXCLUIR_INSTRUCOES) FROM ORBEX_RH.FUNCIONARIO F"),
        QStringLiteral("                        WHERE F.USERNAME = :USUARIO), 0) PERMITE_EXCLUIR_INSTRUCOES,"),
        QStringLiteral("       ORBEX_FIN.PKG_INSTRUCAO_COBRANCA__PERMISSAO_USUARIO(:CODIGO) PERMISSAO"),
    };
    direito.ParamByName(QStringLiteral("USUARIO")).SetAsString(UsuarioBanco().trimmed());
    direito.ParamByName(QStringLiteral("CODIGO")).SetValue(Q_Instrucao.FieldByName(QStringLiteral("CODIGO_INSTRUCAO_COBRANCA")).Value());
    direito.Open();
    if (direito.FieldByName(QStringLiteral("PERMITE_EXCLUIR_INSTRUCOES")).AsInteger() == 0) {
        ui::MessageDlg(QStringLiteral("Usuário não possui permissão para excluir a Instrução !"), ui::MsgDlgType::Information, ui::mbOK);
        return;
    }
    if (direito.FieldByName(QStringLiteral("PERMISSAO")).AsInteger() == 0) {
        ui::MessageDlg(QStringLiteral("Operação não permitida! Usuário: \"") + UsuarioBanco() +
                           QStringLiteral("\", não tem permissão na instrução de cobrança.  Por favor, verifique!"),
                       ui::MsgDlgType::Information, ui::mbOK);
        return;
    }
    TF_Titulo_Receber_Novo_Detalhe_Instrucao* editor = F_Titulo_Receber_Novo_Detalhe_Instrucao;
    editor->OnCommit = [this](bool exclusao) { RecarregaTituloReceber(exclusao); };
    editor->ExcluiRegistro(Q_Instrucao);
    HabilitaPorInstrucao();
    if (!Editando()) Titulo().Edit();
}

// ---- Approval request --------------------------------------------------------------

void TF_Titulo_Receber_Novo_Detalhe::B_EnviarAprovacaoClick(ui::TObject*) {
    db::Query& t = Titulo();
    auto campo = [&t](const char* nome) -> db::Field& { return t.FieldByName(QString::fromLatin1(nome)); };
    if (Editando()) {
        if (RegistroAlterado(&t)) TF_DetailGrid2::Grava();
        if (!Editando()) t.Edit();
    }
    const QString kBaixado = QStringLiteral("Operação não permitida! O Título já foi baixado.");
    const QString kPendente = QStringLiteral(
        "Existem Solicitações Pendentes de Aprovação para este Título! Aguarde passar pelo processo de Aprovação para Reabrir e realizar "
        "novas alterações!.");
    if (!campo("DATA_BAIXA").IsNull()) return erroAbas(kBaixado);
    if (campo("SITUACAO_APROVACAO").AsString() == QLatin1String("N")) return erroAbas(kPendente);
    const bool envia = B_EnviarAprovacao->Caption() == QStringLiteral("Enviar Aprovação");
    const QString pergunta = campo("SITUACAO_APROVACAO").AsString() == QLatin1String("A")
                                 ? QStringLiteral("Título a Receber já Aprovado! Deseja Deseja remover a aprovação?")
                                 : QStringLiteral("Deseja ") + (envia ? QStringLiteral("Enviar para Aprovação") : QStringLiteral("Retornar para Edição")) +
                                       QStringLiteral(" o Título à Receber?");
    if (ui::MessageDlg(pergunta, ui::MsgDlgType::Confirmation, ui::mbYesNo) != ui::mrYes) return;
    const QString nova = envia ? QStringLiteral("N") : QStringLiteral("P");
    const QVariant chave = campo("CHAVE").Value();
    try {
        {
            // The row is locked and read again first: another workstation may have sent
            // or settled the title since this one read it.
            db::Transaction transacao(db::Data_Base());
            db::Query atual(db::Data_Base());
            atual.SQL = {QStringLiteral("SELECT /*PRG #4050*/ DATA_BAIXA, SITUACAO_APROVACAO FROM ORBEX_FIN.TITULO_RECEBER"),
                         QStringLiteral(" WHERE SEQUENCIAL_TITULO_RECEBER = :CHAVE FOR UPDATE")};
            atual.ParamByName(QStringLiteral("CHAVE")).SetValue(chave);
            atual.Open();
            if (!atual.IsEmpty() && !atual.FieldByName(QStringLiteral("DATA_BAIXA")).IsNull()) {
                transacao.Rollback();
                return erroAbas(kBaixado);
            }
            if (!atual.IsEmpty() && atual.FieldByName(QStringLiteral("SITUACAO_APROVACAO")).AsString() == QLatin1String("N")) {
                transacao.Rollback();
                return erroAbas(kPendente);
            }
            db::Query situacao(db::Data_Base());
            situacao.SQL = {QStringLiteral("UPDATE ORBEX_FIN.TITULO_RECEBER SET SITUACAO_APROVACAO = :SITUACAO, DATA_APROVACAO = NULL,"),
                            QStringLiteral("       USUARIO_APROVACAO = NULL WHERE SEQUENCIAL_TITULO_RECEBER = :CHAVE")};
            situacao.ParamByName(QStringLiteral("SITUACAO")).SetAsString(nova);
            situacao.ParamByName(QStringLiteral("CHAVE")).SetValue(chave);
            situacao.ExecSQL();
            transacao.Commit();
        }
        if (envia) F_Titulo_Receber_Novo->GeraRelatorio(chave, DataHoraServidor().date(), true);
        B_EnviarAprovacao->SetCaption(envia ? QStringLiteral("Retornar Edição") : QStringLiteral("Enviar Aprovação"));
        B_EnviarAprovacao->SetHint(envia ? QStringLiteral("Retornar Enviar Título Edição") : QStringLiteral("Enviar Título para Aprovação"));
        if (!Editando()) t.Edit();
        campo("SITUACAO_APROVACAO").SetAsString(nova);
        campo("DESCRICAO_SITUACAO_APROVACAO").SetAsString(envia ? QStringLiteral("Aguardando Aprovação") : QStringLiteral("Pendente"));
        campo("USUARIO_APROVA").Clear();
        campo("DATA_APROVA").Clear();
        campo("SITUACAO_APROVA").SetAsString(nova);
        AtualizaCorSituacaoAprovacao();
        HabilitaCampos(!envia);
    } catch (const db::EAbort&) {
        throw;
    } catch (const std::exception& e) {
        erroAbas(QStringLiteral("Falha ao enviar o Título à Receber para Aprovação. Erro: ") + QString::fromUtf8(e.what()));
    }
}

void TF_Titulo_Receber_Novo_Detalhe::AtualizaCorSituacaoAprovacao() {
    Label36->SetCaption(QStringLiteral("Aprovação"));
    DBText_DESCRICAO_SITUACAO->SetFontColor(ui::clWhite);
    QString situacao = Titulo().FieldByName(QStringLiteral("SITUACAO_APROVACAO")).AsString();
    if (situacao.isEmpty()) situacao = QStringLiteral("P");
    const receivables::CorSituacao cor = receivables::CorSituacaoAprovacao(situacao);
    DBText_DESCRICAO_SITUACAO->SetColor(cor.fundo);
    DBText_DESCRICAO_SITUACAO->SetFontColor(cor.fonte);
    if (situacao == QLatin1String("R")) Label36->SetCaption(QStringLiteral("Reprovação"));
}

// ---- Remark lines and comments -----------------------------------------------------

void TF_Titulo_Receber_Novo_Detalhe::b_add_pagarClick(ui::TObject*) {
    if (Titulo().State() == db::DataSetState::Insert) {
        TF_DetailGrid2::Grava();
        Titulo().Edit();
    }
    if (!Q_Observacao.Active()) {
        Q_Observacao.ParamByName(QStringLiteral("CHAVE")).SetValue(Titulo().FieldByName(QStringLiteral("CHAVE")).Value());
        Q_Observacao.Open();
    }
    Q_Observacao.Append();
    if (DBGrid3->CanFocus()) DBGrid3->SetFocus();
}

void TF_Titulo_Receber_Novo_Detalhe::b_modifica_pagarClick(ui::TObject*) {
    if (!Q_Observacao.Active() || Q_Observacao.IsEmpty()) return;
    Q_Observacao.Edit();
    if (DBGrid3->CanFocus()) DBGrid3->SetFocus();
}

void TF_Titulo_Receber_Novo_Detalhe::b_exclui_pagarClick(ui::TObject*) {
    if (!Q_Observacao.Active() || Q_Observacao.IsEmpty()) return;
    db::Transaction transacao(db::Data_Base());
    Q_Observacao.Delete();
    Q_Observacao.ApplyUpdates();
    transacao.Commit();
    Q_Observacao.CommitUpdates();
}

void TF_Titulo_Receber_Novo_Detalhe::b_Mod_ComentarioClick(ui::TObject*) {
    if (!Q_Comentario.Active() || Q_Comentario.IsEmpty()) return;
    if (Q_Comentario.FieldByName(QStringLiteral("USUARIO")).AsString() != UsuarioBanco()) {
        ui::MessageBox(QStringLiteral("Não foi possível alterar o comentário. Apenas o usuário de criação poderá altera-lo!"),
                       QStringLiteral("Mensagem do Sistema"), ui::MB_ICONINFORMATION);
        return;
    }
    F_Acompanhamento->AlteraRegistro(Q_Comentario);
}

void TF_Titulo_Receber_Novo_Detalhe::DBGrid4DblClick(ui::TObject*) {
    if (Q_Comentario.Active() && !Q_Comentario.IsEmpty()) b_Mod_Comentario->Click();
}

void TF_Titulo_Receber_Novo_Detalhe::b_exclui_comentarioClick(ui::TObject*) {
    if (!Q_Comentario.Active() || Q_Comentario.IsEmpty()) return;
    db::Query regra(db::Data_Base());
    regra.SQL = {
        QStringLiteral("SELECT /*PRG #4050*/ NVL(MAX(P.BO_PERMITE_USUARIO_EXCLUIR), 0) BO_PERMITE_USUARIO_EXCLUIR,"),
        QStringLiteral("       NVL(MAX(P.BO_PERMITE_OUTROS_EXCLUIR), 0) BO_PERMITE_OUTROS_EXCLUIR,"),
        QStringLiteral("       (SELECT COUNT(*) FROM ORBEX_VEN.PARAMETROS_USUARIO_COBRANCA U"),
        QStringLiteral("         WHERE U.CODIGO_EMPRESA = :CODIGO_EMPRESA AND U.USUARIO = :USUARIO) USUARIO_COBRANCA"),
        QStringLiteral("  FROM ORBEX_VEN.PARAMETROS P WHERE P.CODIGO_EMPRESA = :CODIGO_EMPRESA"),
    };
    const QString usuario = UsuarioBanco();
    regra.ParamByName(QStringLiteral("CODIGO_EMPRESA")).SetValue(Titulo().FieldByName(QStringLiteral("CODIGO_EMPRESA")).Value());
    regra.ParamByName(QStringLiteral("USUARIO")).SetAsString(usuario);
    regra.Open();
    const bool pode = receivables::PodeExcluirComentario(regra.FieldByName(QStringLiteral("BO_PERMITE_USUARIO_EXCLUIR")).AsInteger() == 1,
                                                         regra.FieldByName(QStringLiteral("BO_PERMITE_OUTROS_EXCLUIR")).AsInteger() == 1,
                                                         Q_Comentario.FieldByName(QStringLiteral("USUARIO")).AsString() == usuario,
                                                         regra.FieldByName(QStringLiteral("USUARIO_COBRANCA")).AsInteger() > 0);
    if (!pode) {
        ui::MessageBox(QStringLiteral("Não foi possível excluir o comentário. Por favor, verifique os parametros de \"Crédito e Cobrança\" nos "
                                      "Parâmetros de Vendas!"),
                       QStringLiteral("Mensagem do Sistema"), ui::MB_ICONINFORMATION);
        return;
    }
    F_Acompanhamento->ExcluiRegistro(Q_Comentario, true, ui::mrYes);
}

// ---- Negotiation, exchange figures, currency panels, issue date ------------------

void TF_Titulo_Receber_Novo_Detalhe::Q_BorderoAfterOpen(db::DataSet& DataSet) {
    for (const char* c : {"TAXA", "CUSTO_REGISTRO", "VALOR_TAXA_BANCO", "VALOR_BRUTO", "VALOR_JUROS", "VALOR_TARIFA", "RECOMPRA", "OUTRAS_TAXAS",
                          "VALOR_LIQUIDO"})
        DataSet.FieldByName(QString::fromLatin1(c)).DisplayFormat = QStringLiteral("##,###,##0.00");
    rbBanco->SetChecked(false);
    rbFactoring->SetChecked(false);
    // A bordereau of an affiliated company is neither the bank's nor a factoring's.
    if (DataSet.IsEmpty() || !DataSet.FieldByName(QStringLiteral("CODIGO_EMPRESA_COLIGADA")).IsNull()) return;
    if (!DataSet.FieldByName(QStringLiteral("CODIGO_BANCO")).IsNull())
        rbBanco->SetChecked(true);
    else if (!DataSet.FieldByName(QStringLiteral("CODIGO_FACTORING")).IsNull())
        rbFactoring->SetChecked(true);
}

void TF_Titulo_Receber_Novo_Detalhe::Q_CotacaoBeforeOpen(db::DataSet&) {
    db::Query& t = Titulo();
    auto campo = [&t](const char* nome) { return t.FieldByName(QString::fromLatin1(nome)).Value(); };
    auto param = [this](const char* nome) -> db::Param& { return Q_Cotacao.ParamByName(QString::fromLatin1(nome)); };
    param("HOJE").SetValue(campo("DATA_EMISSAO"));
    param("ORIGEM").SetAsString(AdrockDBRadioGroup1->ItemIndex() >= 0 ? origens_.value(AdrockDBRadioGroup1->ItemIndex()) : QString());
    param("VALOR").SetValue(campo("VALOR"));
    param("CODIGO_INDICE").SetValue(campo("CODIGO_INDICE"));
    param("COTACAO_HOJE").SetValue(campo("COTACAO_HOJE"));
    param("SEQUENCIAL_TITULO_RECEBER").SetValue(campo("CHAVE"));
    const bool resumo = Q_Resumo.Active() && !Q_Resumo.IsEmpty();
    param("VALOR_LIQUIDO_E1").SetValue(resumo ? Q_Resumo.FieldByName(QStringLiteral("VALOR_LIQUIDO_E1")).Value() : QVariant());
    param("VALOR_LIQUIDO_E2").SetValue(resumo ? Q_Resumo.FieldByName(QStringLiteral("VALOR_LIQUIDO_E2")).Value() : QVariant());
    param("VALOR_TOTAL").SetValue(campo("VALOR_TOTAL_CONVERTIDO"));
}

void TF_Titulo_Receber_Novo_Detalhe::Q_CotacaoAfterOpen(db::DataSet& DataSet) {
    for (const char* c : {"VALOR_CAMBIO", "COTACAO_HOJE", "VALOR_LIQUIDADO_CONVERSAO", "VALOR_LIQUIDADO", "VALOR_LIQE1_CONVERSAO",
                          "VALOR_LIQE2_CONVERSAO", "VALOR_ABERTO_CONVERSAO"})
        DataSet.FieldByName(QString::fromLatin1(c)).DisplayFormat = QStringLiteral(",0.00");
}

void TF_Titulo_Receber_Novo_Detalhe::CriaPaineisMoeda() {
    QWidget* p = TabSheet1->ClientWidget();
    pnlMoedaNacional = new ui::TPanel(p, QStringLiteral("pnlMoedaNacional"));
    pnlMoedaNacional->SetBounds(185, 283, 608, 40);
    pnlMoedaNacional->SetCaption({});
    forms::CriaRotulo(pnlMoedaNacional->ClientWidget(), QStringLiteral("Label_ValorNacional"), QStringLiteral("Valor Moeda Nacional"), 6, 4);
    forms::CriaDBTexto(pnlMoedaNacional->ClientWidget(), QStringLiteral("DBText_ValorNacional"), QStringLiteral("VALOR_CONVERTIDO"), 6, 20, 150)
        ->SetDataSource(&DS_Titulo_Receber);
    pnlCotacao = new ui::TPanel(p, QStringLiteral("pnlCotacao"));
    pnlCotacao->SetBounds(602, 283, 74, 40);
    pnlCotacao->SetCaption({});
    forms::CriaRotulo(pnlCotacao->ClientWidget(), QStringLiteral("Label_Cotacao"), QStringLiteral("Cotação"), 6, 4);
    forms::CriaDBTexto(pnlCotacao->ClientWidget(), QStringLiteral("DBText_Cotacao"), QStringLiteral("COTACAO_HOJE"), 6, 20, 62)
        ->SetDataSource(&DS_Titulo_Receber);
    pnlValorConvertido = new ui::TPanel(p, QStringLiteral("pnlValorConvertido"));
    pnlValorConvertido->SetBounds(680, 283, 188, 40);
    pnlValorConvertido->SetCaption({});
    LabelCifraConvertido = forms::CriaRotulo(pnlValorConvertido->ClientWidget(), QStringLiteral("LabelCifraConvertido"), QString(), 6, 4);
    forms::CriaDBTexto(pnlValorConvertido->ClientWidget(), QStringLiteral("DBText_ValorConvertido"), QStringLiteral("VALOR_TOTAL_CONVERTIDO"), 6,
                       20, 170)
        ->SetDataSource(&DS_Titulo_Receber);
    ExibePaineisMoeda(false);
}

void TF_Titulo_Receber_Novo_Detalhe::ExibePaineisMoeda(bool exibe) {
    const receivables::PosicaoPaineisMoeda pos = receivables::PaineisMoeda(exibe);
    pnlMoedaNacional->SetVisible(true);
    pnlCotacao->SetVisible(exibe);
    pnlValorConvertido->SetVisible(exibe);
    pnlMoedaNacional->SetLeft(pos.nacionalLeft);
    pnlMoedaNacional->SetWidth(pos.nacionalWidth);
    if (!exibe) return;
    for (ui::TPanel* painel : {pnlMoedaNacional, pnlCotacao, pnlValorConvertido}) painel->raise();
    pnlCotacao->SetLeft(pos.cotacaoLeft);
    pnlValorConvertido->SetLeft(pos.estrangeiraLeft);
    LabelCifraConvertido->SetCaption(Titulo().FieldByName(QStringLiteral("CIFRA")).AsString());
}

void TF_Titulo_Receber_Novo_Detalhe::HabilitaDataEmissao() {
    const bool habilita = F_Titulo_Receber_Novo->habilitarDataEmissao(Titulo());
    AdrockDBDateTimeEdit1->SetEnabled(habilita);
    AdrockDBDateTimeEdit1->SetReadOnly(!habilita);
    AdrockDBDateTimeEdit1->SetColor(habilita ? ui::clWhite : ui::clBtnFace);
}
