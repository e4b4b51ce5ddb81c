// Closing and reopening a settlement from the billing detail, with the checks they
// run and the report of each change to the webhook service.

#include "src/billing/U_FaturamentoDetalhe.h"

#include <exception>

#include "platform/data/Errors.h"
#include "platform/ui/Dialogs.h"

#include "src/billing/AcertoPecuaristaWebhook.h"
#include "src/billing/U_FaturamentoEntrada.h"
#include "src/edoc/U_eDoc.h"
#include "src/frame/U_Conexao.h"
#include "src/frame/U_ORBEX.h"
#include "src/frame/U_ORBEX_Integracao.h"
#include "src/purchase/OrdemCompraWebhook.h"
#include "src/purchase/U_LoginOrdemCompra.h"

namespace {

QString chaveAcerto(double idAcerto) { return QString::number(idAcerto, 'f', 0); }

}  // namespace

void TF_FaturamentoDetalhe::CriaConsultasEncerramento() {
    Q_ValidacaoAdiantamentos.Name = QStringLiteral("Q_ValidacaoAdiantamentos");
    Q_ValidacaoAdiantamentos.SQL = {
        QStringLiteral("SELECT /*PRG# 3321*/ SUM(VALOR) VALOR, SUM(VALOR_UTILIZADO) VALOR_UTILIZADO"),
        QStringLiteral("  FROM (/*Adiantamentos da ordem de compra em questão*/"),
        QStringLiteral("        SELECT NVL(A.VALOR, 0)"),
        QStringLiteral("               - NVL((SELECT SUM(T.VALOR) FROM ORBEX_PEC.TEMP_ADIANTAMENTO_NOTA_ENTRADA T"),
        QStringLiteral("                       WHERE T.CODIGO_EMPENHO = A.CODIGO_EMPENHO"),
        QStringLiteral("                         AND T.ID_ORDEM_COMPRA_GADO = A.ID_ORDEM_COMPRA_GADO"),
        QStringLiteral("                         AND T.ID_ADIANTAMENTO_COMPRA_GADO = NVL(A.SEQUENCIAL_TITULO_PAGAR, A.ID_ADIANTAMENTO_COMPRA_GADO)), 0)"),
        QStringLiteral("               - NVL((SELECT SUM(AD.VALOR) FROM ORBEX_PEC.ADIANTAMENTO_NOTA_ENTRADA AD"),
        QStringLiteral("                        JOIN ORBEX_PEC.ACERTO_NOTA_FISCAL ANF ON ANF.SEQUENCIAL_NOTA_ENTRADA = AD.SEQUENCIAL_NOTA_ENTRADA"),
        QStringLiteral("                        JOIN ORBEX_PEC.ACERTO AC ON AC.ID_ACERTO = ANF.ID_ACERTO"),
        QStringLiteral("                       WHERE AC.ID_ORDEM_COMPRA_GADO = A.ID_ORDEM_COMPRA_GADO"),
        QStringLiteral("                         AND AD.CODIGO_EMPENHO = A.CODIGO_EMPENHO"),
        QStringLiteral("                         AND ((AD.ID_ADIANTAMENTO_COMPRA_GADO IS NOT NULL"),
        QStringLiteral("                               AND AD.ID_ADIANTAMENTO_COMPRA_GADO = A.ID_ADIANTAMENTO_COMPRA_GADO)"),
        QStringLiteral("                           OR (AD.ID_ADIANTAMENTO_COMPRA_GADO IS NULL"),
        QStringLiteral("                               AND AD.SEQUENCIAL_TITULO_PAGAR = A.SEQUENCIAL_TITULO_PAGAR))), 0) VALOR,"),
        QStringLiteral("               0 VALOR_UTILIZADO"),
        QStringLiteral("          FROM ORBEX_PEC.ADIANTAMENTO_COMPRA_GADO A"),
        QStringLiteral("         WHERE A.ID_ORDEM_COMPRA_GADO = :id_ordem_compra_gado"),
        QStringLiteral("        UNION ALL"),
        QStringLiteral("        SELECT 0, T.VALOR"),
        QStringLiteral("          FROM ORBEX_PEC.ADIANTAMENTO_NOTA_ENTRADA T"),
        QStringLiteral("          JOIN ORBEX_PEC.ACERTO_NOTA_FISCAL ANF ON ANF.SEQUENCIAL_NOTA_ENTRADA = T.SEQUENCIAL_NOTA_ENTRADA"),
        QStringLiteral("          JOIN ORBEX_PEC.ACERTO AC ON AC.ID_ACERTO = ANF.ID_ACERTO"),
        QStringLiteral("          JOIN ORBEX_PEC.ORDEM_COMPRA_GADO OC ON OC.ID_ORDEM_COMPRA_GADO = AC.ID_ORDEM_COMPRA_GADO"),
        QStringLiteral("          JOIN ORBEX_PEC.PARAMETROS P ON P.CODIGO_EMPRESA = OC.CODIGO_EMPRESA"),
        QStringLiteral("         WHERE AC.ID_ORDEM_COMPRA_GADO = :id_ordem_compra_gado"),
        QStringLiteral("           AND T.CODIGO_EMPENHO <> P.EMPENHO_FUNRURAL) X"),
    };
    Q_NotaDescontoTFSA.Name = QStringLiteral("Q_NotaDescontoTFSA");
    Q_NotaDescontoTFSA.SQL = {
        QStringLiteral("SELECT /*PRG# 3321*/ NVL(DESCONTO_TFSA, 0) DESCONTO_TFSA"),
        QStringLiteral("  FROM ORBEX_MAT.NOTA_ENTRADA"),
        QStringLiteral(" WHERE SEQUENCIAL_NOTA_ENTRADA = :sequencial_nota_entrada"),
    };
}

void TF_FaturamentoDetalhe::IniciaTransacaoEncerramento() {
    Q_Transacao.Close();
    Q_Transacao.Open();
    if (!db::Data_Base().InTransaction()) db::Data_Base().StartTransaction();
}

void TF_FaturamentoDetalhe::DesfazTransacaoEncerramento() {
    if (db::Data_Base().InTransaction()) db::Data_Base().Rollback();
}

double TF_FaturamentoDetalhe::EmpresaPrincipal() const {
    const db::Query& empresa = principal_.Q_Empresa;
    if (empresa.Active() && !empresa.IsEmpty()) return empresa.FieldByName(QStringLiteral("CODIGO_EMPRESA")).AsFloat();
    return Empresa().toDouble();
}

void TF_FaturamentoDetalhe::EnviaAcertoWebhook(const QString& idAcerto, const QString& operacao) {
    if (!RecursoIntegracaoConfigurado(kWebhookApi, kWebhookRecursoAcertoPecuarista)) return;
    const QString prefixo = QStringLiteral("Erro ao comunicar com o WebHooks \r");
    try {
        TAcertoPecuarista acerto;
        const QString resultado = acerto.Post_AcertoPecuarista(idAcerto, operacao, QStringLiteral("N"));
        if (resultado != QLatin1String("OK")) throw db::ELogicError(resultado);
    } catch (const db::ELogicError& e) {
        throw db::ELogicError(prefixo + e.Message());
    } catch (const db::EDatabaseError& e) {
        throw db::ELogicError(prefixo + e.Message());
    }
}

bool TF_FaturamentoDetalhe::EncerraAcertoAberto(double idAcerto) {
    IniciaTransacaoEncerramento();
    bool encerrou = false;
    try {
        db::Query encerra(db::Data_Base());
        encerra.SQL = {QStringLiteral("update orbex_pec.acerto set encerrado = 1 where id_acerto = :id_acerto and encerrado = 0")};
        encerra.ParamByName(QStringLiteral("id_acerto")).SetAsFloat(idAcerto);
        encerra.ExecSQL();
        // Closed meanwhile by another user, who has already reported it.
        encerrou = encerra.RowsAffected() > 0;
        // What the service is to receive is read before the close is stored: a
        // settlement whose report cannot be made stays open, with the reason.
        if (encerrou && RecursoIntegracaoConfigurado(kWebhookApi, kWebhookRecursoAcertoPecuarista) &&
            TConexao().RecursoHabilitado(kWebhookApi, kWebhookRecursoAcertoPecuarista)) {
            QString erro;
            TAcertoPecuarista().Documento(chaveAcerto(idAcerto), QStringLiteral("I"), erro);
            if (!erro.isEmpty()) throw db::ELogicError(QStringLiteral("Erro ao comunicar com o WebHooks \r") + erro);
        }
        if (db::Data_Base().InTransaction()) db::Data_Base().Commit();
    } catch (...) {
        DesfazTransacaoEncerramento();
        throw;
    }
    // The report goes after the close's own commit, so the service never hears of a
    // close that was not stored. A send that fails does not undo the close: it stays
    // pending in the integration log, and the user is told.
    if (encerrou) {
        try {
            EnviaAcertoWebhook(chaveAcerto(idAcerto), QStringLiteral("I"));
        } catch (const db::ELogicError& e) {
            ui::MessageDlg(e.Message() + QStringLiteral("\r\rO Acerto foi encerrado; o envio ficou pendente no log de integração."),
                           ui::MsgDlgType::Warning, ui::mbOK);
        }
    }
    return encerrou;
}

void TF_FaturamentoDetalhe::B_EncerrarClick(ui::TObject*) {
    if (!Q_Acerto.Active() || Q_Acerto.IsEmpty()) return;
    const double idAcerto = Q_Acerto.FieldByName(QStringLiteral("ID_ACERTO")).AsFloat();
    if (Q_Acerto.FieldByName(QStringLiteral("ENCERRADO")).AsInteger() != 1) {
        const double nota = Q_Acerto.FieldByName(QStringLiteral("SEQUENCIAL_NOTA_ENTRADA")).AsFloat();
        EncerraAcertoAberto(idAcerto);
        CalculaTFSA(nota, EmpresaPrincipal());
        AtivaQueryAcerto();
        AtualizaBotaoEncerrar();
        return;
    }
    LiberaAcerto(idAcerto);
    AtualizaBotaoEncerrar();
}

void TF_FaturamentoDetalhe::LiberaAcerto(double idAcerto) {
    // 1.
    if (DiaAbateFechadoSIGSIF()) {
        ui::MessageDlg(QStringLiteral("Atenção! Operação não permitida, Data de Abate está fechada na Apuração do Mapa de "
                                      "Abate SIGSIF. Caso seja necessário reabra a apuração.!"),
                       ui::MsgDlgType::Warning, ui::mbOK);
        return;
    }
    // The integration's delete waits for every refusal, so that a settlement that
    // stays closed is never taken out of the ERP.
    if (VerificarNotasAutorizadas(idAcerto, true)) return;
    F_LoginOrdemCompra = ui::Create<TF_LoginOrdemCompra>(nullptr);
    auto libera = [] {
        TF_LoginOrdemCompra* login = F_LoginOrdemCompra;
        F_LoginOrdemCompra = nullptr;
        if (login != nullptr) login->Free();
    };
    try {
        F_LoginOrdemCompra->ShowModal();
        if (!F_LoginOrdemCompra->conectou) {
            libera();
            return;
        }
        db::Query permissao(db::Data_Base());
        permissao.SQL = {QStringLiteral("select /*PRG# 3321*/ nvl(liberar_acerto, 0) liberar_acerto from orbex_rh.funcionario"
                                        " where upper(username) = upper(:username)")};
        permissao.ParamByName(QStringLiteral("username")).SetAsString(F_LoginOrdemCompra->current_user);
        permissao.Open();
        if (permissao.IsEmpty() || permissao.FieldByName(QStringLiteral("LIBERAR_ACERTO")).AsInteger() != 1) {
            ui::MessageDlg(QStringLiteral("Usuário sem permissão para esta operação!"), ui::MsgDlgType::Warning, ui::mbOK);
            libera();
            return;
        }
        if (ui::MessageDlg(QStringLiteral("Deseja liberar o Acerto selecionado? "), ui::MsgDlgType::Confirmation,
                           ui::mbYes | ui::mbNo) != ui::mrYes) {
            libera();
            return;
        }
        if (IntegracaoProtheusAtiva() &&
            !ExecutaRecursoIntegracao(riACERTOPECUARISTA, chaveAcerto(idAcerto), 2)) {
            libera();
            return;
        }
        IniciaTransacaoEncerramento();
        try {
            // Only a closed settlement is reopened: of two supervisors reopening at once,
            // the second finds it open and neither writes nor reports anything.
            db::Query reabre(db::Data_Base());
            reabre.SQL = {QStringLiteral("update /*PRG# 3321*/ orbex_pec.acerto set encerrado = 0 where id_acerto = :id_acerto"
                                         " and encerrado = 1")};
            reabre.ParamByName(QStringLiteral("id_acerto")).SetAsFloat(idAcerto);
            reabre.ExecSQL();
            if (reabre.RowsAffected() == 0) {
                DesfazTransacaoEncerramento();
                ui::MessageDlg(QStringLiteral("Atenção! Este Acerto já foi liberado por outro usuário."), ui::MsgDlgType::Warning,
                               ui::mbOK);
                AtivaQueryAcerto();
                libera();
                return;
            }
            db::Query usoInterno(db::Data_Base());
            usoInterno.SQL = {QStringLiteral("update /*PRG# 3321*/ orbex_mat.nota_entrada set uso_interno = null"
                                             " where sequencial_nota_entrada = (select sequencial_nota_entrada"
                                             " from orbex_pec.acerto where id_acerto = :id_acerto)")};
            usoInterno.ParamByName(QStringLiteral("id_acerto")).SetAsFloat(idAcerto);
            usoInterno.ExecSQL();
            EnviaAcertoWebhook(chaveAcerto(idAcerto), QStringLiteral("D"));
            if (db::Data_Base().InTransaction()) db::Data_Base().Commit();
        } catch (...) {
            DesfazTransacaoEncerramento();
            throw;
        }
        ui::MessageDlg(QStringLiteral("Acerto Liberado! "), ui::MsgDlgType::Information, ui::mbOK);
        AtivaQueryAcerto();
    } catch (...) {
        libera();
        throw;
    }
    libera();
}

bool TF_FaturamentoDetalhe::DiaAbateFechadoSIGSIF() {
    if (!Q_Acerto.Active() || Q_Acerto.IsEmpty()) return false;
    db::Query q(db::Data_Base());
    q.SQL = {
        QStringLiteral("select count(apuracao.id_lote_abate) quantidade"),
        QStringLiteral("  from orbex_pec.acerto_lote lote"),
        QStringLiteral("  join orbex_pec.lote_abate abate on abate.id_lote_abate = lote.id_lote_abate"),
        QStringLiteral("  join orbex_pcp.sigsif_apuracao_abate sigsif on sigsif.data_abate = abate.data"),
        QStringLiteral("  join orbex_pcp.sigsif_apuracao_abate_lote apuracao"),
        QStringLiteral("    on apuracao.id_sigsif_apuracao_abate = sigsif.id_sigsif_apuracao_abate"),
        QStringLiteral("   and apuracao.id_lote_abate = lote.id_lote_abate"),
        QStringLiteral(" where lote.id_acerto = :id_acerto"),
        QStringLiteral("   and sigsif.fechamento_data is not null"),
        QStringLiteral("   and nvl(sigsif.situacao, ' ') <> 'A'"),
    };
    q.ParamByName(QStringLiteral("id_acerto")).SetValue(Q_Acerto.FieldByName(QStringLiteral("ID_ACERTO")).Value());
    q.Open();
    return q.FieldByName(QStringLiteral("QUANTIDADE")).AsInteger() > 0;
}

bool TF_FaturamentoDetalhe::VerificarNotasAutorizadas(double id_acerto, bool mensagem) {
    db::Query q(db::Data_Base());
    // Each part in the order the invoices were linked, so the list reads the same every time.
    q.SQL = {
        QStringLiteral("(select nf.numero_documento, nf.especie, nf.serie, nf.situacao"),
        QStringLiteral("   from orbex_pec.acerto a"),
        QStringLiteral("   join orbex_pec.acerto_nota_fiscal anf on anf.id_acerto = a.id_acerto"),
        QStringLiteral("   join orbex_mat.nota_entrada ne on ne.sequencial_nota_entrada = anf.sequencial_nota_entrada"),
        QStringLiteral("   join orbex_nfe.nota_fiscal nf on nf.id_nota_fiscal = ne.id_nota_fiscal"),
        QStringLiteral("  where a.id_acerto = :id_acerto and nvl(a.acerto_pessoa_juridica, 0) = 0"),
        QStringLiteral("  order by anf.id_acerto_nota_fiscal)"),
        QStringLiteral("union all"),
        QStringLiteral("(select nf.numero_documento, nf.especie, nf.serie, nf.situacao"),
        QStringLiteral("   from orbex_pec.acerto a"),
        QStringLiteral("   join orbex_pec.acerto_nota_fiscal anf on anf.id_acerto = a.id_acerto"),
        QStringLiteral("   join orbex_mat.nota_entrada ne on ne.sequencial_nota_entrada = anf.sequencial_nota_entrada"),
        QStringLiteral("   join orbex_nfe.nota_fiscal nf on nf.id_nota_fiscal = ne.id_nota_fiscal"),
        QStringLiteral("  where a.id_acerto = :id_acerto and a.acerto_pessoa_juridica = 1"),
        QStringLiteral("  order by anf.id_acerto_nota_fiscal)"),
        QStringLiteral("union all"),
        QStringLiteral("(select nf.numero_documento, nf.especie, nf.serie, nf.situacao"),
        QStringLiteral("   from orbex_pec.acerto a"),
        QStringLiteral("   join orbex_mat.nota_saida ns on ns.sequencial_nota_saida = a.seq_nota_saida_devolucao"),
        QStringLiteral("   join orbex_nfe.nota_fiscal nf on nf.id_nota_fiscal = ns.id_nota_fiscal"),
        QStringLiteral("  where a.id_acerto = :id_acerto and a.acerto_pessoa_juridica = 1)"),
    };
    q.ParamByName(QStringLiteral("id_acerto")).SetAsFloat(id_acerto);
    q.Open();
    bool resultado = false;
    bool listar = true;
    bool fim = true;
    QString texto;
    for (q.First(); !q.Eof(); q.Next()) {
        const QString situacao = q.FieldByName(QStringLiteral("SITUACAO")).AsString();
        if (situacao == QLatin1String("D")) {
            resultado = false;
            fim = false;
            break;
        }
        resultado = true;
        if (situacao == QLatin1String("A"))
            texto = QStringLiteral("Atenção! Operação não permitida. Para Liberar o Acerto, cancele as Notas Fiscais, pois "
                                   "as mesmas estão Autorizadas!\r\r");
        else if (situacao == QLatin1String("G"))
            texto = QStringLiteral("Atenção! Operação não permitida. Existem notas denegadas!\r\r");
        else if (situacao == QLatin1String("C"))
            texto = QStringLiteral("Atenção! Operação não permitida. Existem notas canceladas!\r\r");
        else
            listar = false;
    }
    if (fim && mensagem && listar) {
        for (q.First(); !q.Eof(); q.Next())
            texto += QStringLiteral("Numero Documento: ") + q.FieldByName(QStringLiteral("NUMERO_DOCUMENTO")).AsString() +
                     QStringLiteral(" Espécie: ") + q.FieldByName(QStringLiteral("ESPECIE")).AsString() +
                     QStringLiteral(" Série: ") + q.FieldByName(QStringLiteral("SERIE")).AsString() + QStringLiteral("\r");
    }
    if (resultado) ui::MessageBox(texto, QStringLiteral("Atenção"), ui::MB_ICONWARNING);
    return resultado;
}

void TF_FaturamentoDetalhe::CalculaTFSA(double p_sequencial_nota_entrada, double p_codigo_empresa) {
    if (!Q_Parametros.Active() || Q_Parametros.IsEmpty() ||
        Q_Parametros.FieldByName(QStringLiteral("TFSA_UTILIZA")).AsInteger() != 1)
        return;
    Q_NotaDescontoTFSA.Close();
    Q_NotaDescontoTFSA.ParamByName(QStringLiteral("sequencial_nota_entrada")).SetAsFloat(p_sequencial_nota_entrada);
    Q_NotaDescontoTFSA.Open();
    // Computed once per invoice: a levy already there stays as it is.
    if (!Q_NotaDescontoTFSA.IsEmpty() && Q_NotaDescontoTFSA.FieldByName(QStringLiteral("DESCONTO_TFSA")).AsFloat() != 0)
        return;
    db::Query calcula(db::Data_Base());
    calcula.SQL = {QStringLiteral("call orbex_pec.pkg_acerto__calcular_tfsa(:p_sequencial_nota_entrada, :p_codigo_empresa)")};
    calcula.ParamByName(QStringLiteral("p_sequencial_nota_entrada")).SetAsFloat(p_sequencial_nota_entrada);
    calcula.ParamByName(QStringLiteral("p_codigo_empresa")).SetAsFloat(p_codigo_empresa);
    calcula.ExecSQL();
    if (db::Data_Base().InTransaction()) db::Data_Base().Commit();
}

void TF_FaturamentoDetalhe::validaDocumentos() {
    if (!Q_Acerto.Active() || Q_Acerto.IsEmpty()) return;
    if (Q_Acerto.FieldByName(QStringLiteral("SITUACAO")).AsString() == QLatin1String("C")) return;
    // 1.
    Q_ValidacaoAdiantamentos.Close();
    Q_ValidacaoAdiantamentos.ParamByName(QStringLiteral("id_ordem_compra_gado")).SetValue(Ordem());
    Q_ValidacaoAdiantamentos.Open();
    if (!Q_ValidacaoAdiantamentos.IsEmpty() && Q_Parametros.Active() && !Q_Parametros.IsEmpty() &&
        Q_Parametros.FieldByName(QStringLiteral("OBRIGATORIO_DESC_ADIANTAMENTO")).AsInteger() == 1) {
        const double v = Redonda(2, Q_ValidacaoAdiantamentos.FieldByName(QStringLiteral("VALOR")).AsFloat());
        const double u = Redonda(2, Q_ValidacaoAdiantamentos.FieldByName(QStringLiteral("VALOR_UTILIZADO")).AsFloat());
        if ((u < v || v > 0) && Redonda(2, Q_Acerto.FieldByName(QStringLiteral("VALOR_LIQUIDO")).AsFloat()) > 0) {
            ui::MessageDlg(QStringLiteral("ATENÇÃO: Não é possível imprimir os documentos porque não foi descontado o valor "
                                          "total dos Adiantamentos no(s) acerto(s) desta Ordem de Compra!"),
                           ui::MsgDlgType::Error, ui::mbOK);
            db::Abort();
        }
    }
    // 2.
    if (!ValidaValorTitulosPagar(Q_Acerto.FieldByName(QStringLiteral("ID_ACERTO")).AsFloat(), 0)) db::Abort();
    // 3.
    if (!VerificarAcertoPessoaJuridica()) db::Abort();
    // 4.
    db::Query valida(db::Data_Base());
    valida.SQL = {QStringLiteral("call orbex_pec.pkg_acerto__valida_acerto(:p_id_ordem_compra_gado)")};
    valida.ParamByName(QStringLiteral("p_id_ordem_compra_gado")).SetValue(Ordem());
    valida.ExecSQL();
}

// The return invoices are written whole or not at all: their numbering locks need a
// transaction, and a half-written pair would be taken for the settlement's returns.
void TF_FaturamentoDetalhe::GeraDevolucaoNumaTransacao() {
    IniciaTransacaoEncerramento();
    DevolucaoNumaTransacao = true;
    try {
        GeraDevolucao();
        DevolucaoNumaTransacao = false;
        if (db::Data_Base().InTransaction()) db::Data_Base().Commit();
    } catch (...) {
        DevolucaoNumaTransacao = false;
        DesfazTransacaoEncerramento();
        throw;
    }
}

void TF_FaturamentoDetalhe::SpeedButton15Click(ui::TObject*) {
    if (!Q_Acerto.Active()) return;
    for (Q_Acerto.First(); !Q_Acerto.Eof(); Q_Acerto.Next()) {
        if (Q_Acerto.FieldByName(QStringLiteral("ENCERRADO")).AsInteger() != 0) continue;
        const double idAcerto = Q_Acerto.FieldByName(QStringLiteral("ID_ACERTO")).AsFloat();
        // 1.
        db::Query lotes(db::Data_Base());
        lotes.SQL = {QStringLiteral("select 1 from orbex_pec.acerto_lote where id_acerto = :id_acerto")};
        lotes.ParamByName(QStringLiteral("id_acerto")).SetAsFloat(idAcerto);
        lotes.Open();
        if (lotes.IsEmpty()) {
            ui::MessageBox(QStringLiteral("Atenção! Não existe Lote Abatido vinculado a este acerto. Por favor verifique!"),
                           QStringLiteral("Atenção"), ui::MB_ICONWARNING);
            AtualizaBotaoEncerrar();
            return;
        }
        // 2.
        Q_Devolucoes.Close();
        Q_Devolucoes.ParamByName(QStringLiteral("ID_ACERTO")).SetAsFloat(idAcerto);
        Q_Devolucoes.Open();
        if (!Q_Devolucoes.IsEmpty()) {
            AbreExibeNF();
            if (Q_ExibeNF.IsEmpty()) {
                GeraDevolucaoNumaTransacao();
                AbreExibeNF();
            }
            for (Q_ExibeNF.First(); !Q_ExibeNF.Eof(); Q_ExibeNF.Next()) {
                const QString situacao = Q_ExibeNF.FieldByName(QStringLiteral("SITUACAO")).AsString();
                const QString nota = Q_ExibeNF.FieldByName(QStringLiteral("ENTRADASAIDA")).AsString();
                QString texto;
                if (situacao == QLatin1String("C"))
                    texto = QStringLiteral("A NF de Devolução (") + nota +
                            QStringLiteral(") está cancelada, portanto o Acerto não pode ser encerrado");
                else if (situacao == QLatin1String("G"))
                    texto = QStringLiteral("A NF de Devolução (") + nota +
                            QStringLiteral(") está denegada, portanto o Acerto não pode ser encerrado");
                if (!texto.isEmpty()) {
                    ui::MessageBox(texto, QStringLiteral("Atenção"), ui::MB_ICONWARNING);
                    AtualizaBotaoEncerrar();
                    return;
                }
            }
        }
        // 3.
        validaDocumentos();
        // 4.
        LimpaClausulaIn(2);
        db::Query notas(db::Data_Base());
        notas.SQL = {QStringLiteral("select /*PRG# 3321*/ ne.id_nota_fiscal from orbex_mat.nota_entrada ne"
                                    " join orbex_pec.acerto_nota_fiscal anf on anf.sequencial_nota_entrada = ne.sequencial_nota_entrada"
                                    " where anf.id_acerto = :id_acerto")};
        notas.ParamByName(QStringLiteral("id_acerto")).SetAsFloat(idAcerto);
        notas.Open();
        for (notas.First(); !notas.Eof(); notas.Next())
            InsereClausulaIn(2, notas.FieldByName(QStringLiteral("ID_NOTA_FISCAL")).Value());
        // 5.
        if (IntegracaoProtheusAtiva() && !ExecutaRecursoIntegracao(riACERTOPECUARISTA, chaveAcerto(idAcerto), 0)) {
            AtualizaBotaoEncerrar();
            return;
        }
        // 6.
        const double nota = Q_Acerto.FieldByName(QStringLiteral("SEQUENCIAL_NOTA_ENTRADA")).AsFloat();
        EncerraAcertoAberto(idAcerto);
        // 7. The list is reopened on this settlement, so the loop goes on from it.
        CalculaTFSA(nota, EmpresaPrincipal());
        AtivaQueryAcerto();
    }
    F_eDoc = ui::Create<TF_eDoc>(nullptr);
    auto libera = [] {
        TF_eDoc* console = F_eDoc;
        F_eDoc = nullptr;
        if (console != nullptr) console->Free();
    };
    try {
        F_eDoc->gerenciarOrdemCompra(Ordem().toInt());
    } catch (...) {
        libera();
        throw;
    }
    libera();
    AtivaQueryAcerto();
    AbreExibeNF();
    AtualizaBotaoEncerrar();
}
