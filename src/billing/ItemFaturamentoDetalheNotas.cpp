// The invoice lines and referenced producer invoices of the settlement detail: adding
// and deleting lines through the invoice-line dialog, the checks before a line is
// posted and the database's invoice generation after it, linking and unlinking the
// order's producer invoices.

#include "src/billing/U_ItemFaturamentoDetalhe.h"

#include <cmath>
#include <initializer_list>

#include "platform/data/Database.h"
#include "platform/data/Errors.h"
#include "platform/ui/Dialogs.h"

#include "src/billing/AcertoAdiantamentos.h"
#include "src/billing/AcertoFormaPagamento.h"
#include "src/billing/AcertoNotaFiscalRegras.h"
#include "src/billing/U_FaturamentoDetalhe.h"
#include "src/billing/U_FaturamentoEntrada.h"
#include "src/billing/U_ItemFaturamentoDetalheNotasFiscais.h"
#include "src/forms/BaseForms.h"
#include "src/forms/C_PesquisaGlobal5.h"
#include "src/frame/U_ORBEX.h"
#include "src/frame/U_ORBEX_Texto.h"

namespace {

const QString kAtencaoLinhas = QStringLiteral("Atenção");

void avisoLinhas(const QString& texto) { ui::MessageBox(texto, kAtencaoLinhas, ui::MB_ICONWARNING); }

void advertenciaLinhas(const QString& texto) { ui::MessageDlg(texto, ui::MsgDlgType::Warning, ui::mbOK); }

// A key the search dialog's statement carries as an integer the program formatted.
QString linhasChaveSql(const QVariant& valor) {
    return QString::number(static_cast<qint64>(std::llround(valor.toDouble())));
}

db::Field& linhaCampoNota(db::DataSet& d, const char* nome) { return d.FieldByName(QString::fromLatin1(nome)); }

void reabreItemNotas(db::Query& q, const QString& parametro, const QVariant& valor) {
    q.Close();
    q.ParamByName(parametro).SetValue(valor);
    q.Open();
}

}  // namespace

TF_FaturamentoDetalhe& TF_ItemFaturamentoDetalhe::Faturamento() const { return detalhe_; }

void TF_ItemFaturamentoDetalhe::LigaNotasFiscais() {
    Q_AcertoNotaFiscal.CachedUpdates = true;
    Q_AcertoNotaFiscal.UpdateObject = &UPD_AcertoNotaFiscal;
    const QString colunas = QStringLiteral(
        "ID_ACERTO_NOTA_FISCAL, ID_ACERTO, TIPO_NOTA, ID_NOTA_FISCAL_PRODUTOR, NUMERO_NOTA, SERIE, ESPECIE,"
        " MODELO_DOCUMENTO_FISCAL, CHAVE_ACESSO, VALOR, BASE_ICMS, ALIQUOTA_ICMS, DATA_EMISSAO, DATA_ENTRADA,"
        " CATEGORIA_NOTA_PROPRIA, CATEGORIA_COMPLEMENTO, OBSERVACAO_NFE");
    UPD_AcertoNotaFiscal.InsertSQL = {
        QStringLiteral("insert into ORBEX_PEC.ACERTO_NOTA_FISCAL"),
        QStringLiteral("  (") + colunas + QStringLiteral(")"),
        QStringLiteral("values"),
        QStringLiteral("  (:ID_ACERTO_NOTA_FISCAL, :ID_ACERTO, :TIPO_NOTA, :ID_NOTA_FISCAL_PRODUTOR, :NUMERO_NOTA, :SERIE,"),
        QStringLiteral("   :ESPECIE, :MODELO_DOCUMENTO_FISCAL, :CHAVE_ACESSO, :VALOR, :BASE_ICMS, :ALIQUOTA_ICMS,"),
        QStringLiteral("   :DATA_EMISSAO, :DATA_ENTRADA, :CATEGORIA_NOTA_PROPRIA, :CATEGORIA_COMPLEMENTO, :OBSERVACAO_NFE)"),
    };
    UPD_AcertoNotaFiscal.ModifySQL = {
        QStringLiteral("update ORBEX_PEC.ACERTO_NOTA_FISCAL"),
        QStringLiteral("   set TIPO_NOTA = :TIPO_NOTA, ID_NOTA_FISCAL_PRODUTOR = :ID_NOTA_FISCAL_PRODUTOR,"),
        QStringLiteral("       NUMERO_NOTA = :NUMERO_NOTA, SERIE = :SERIE, ESPECIE = :ESPECIE,"),
        QStringLiteral("       MODELO_DOCUMENTO_FISCAL = :MODELO_DOCUMENTO_FISCAL, CHAVE_ACESSO = :CHAVE_ACESSO, VALOR = :VALOR,"),
        QStringLiteral("       BASE_ICMS = :BASE_ICMS, ALIQUOTA_ICMS = :ALIQUOTA_ICMS, DATA_EMISSAO = :DATA_EMISSAO,"),
        QStringLiteral("       DATA_ENTRADA = :DATA_ENTRADA, CATEGORIA_NOTA_PROPRIA = :CATEGORIA_NOTA_PROPRIA,"),
        QStringLiteral("       CATEGORIA_COMPLEMENTO = :CATEGORIA_COMPLEMENTO, OBSERVACAO_NFE = :OBSERVACAO_NFE"),
        QStringLiteral(" where ID_ACERTO_NOTA_FISCAL = :OLD_ID_ACERTO_NOTA_FISCAL"),
    };
    UPD_AcertoNotaFiscal.DeleteSQL = {
        QStringLiteral("delete from ORBEX_PEC.ACERTO_NOTA_FISCAL"),
        QStringLiteral(" where ID_ACERTO_NOTA_FISCAL = :OLD_ID_ACERTO_NOTA_FISCAL"),
    };
    Q_AcertoNotaFiscal.AfterInsert = [this](db::DataSet& d) { Q_AcertoNotaFiscalAfterInsert(d); };
    Q_AcertoNotaFiscal.BeforePost = [this](db::DataSet& d) { Q_AcertoNotaFiscalBeforePost(d); };
    Q_AcertoNotaFiscal.AfterPost = [this](db::DataSet& d) { Q_AcertoNotaFiscalAfterPost(d); };
    Q_AcertoNotaFiscal.AfterScroll = [this](db::DataSet& d) { Q_AcertoNotaFiscalAfterScroll(d); };
    Q_AcertoNotaFiscal.BeforeDelete = [this](db::DataSet& d) { Q_AcertoNotaFiscalBeforeDelete(d); };
    Q_AcertoNotaFiscal.AfterDelete = [this](db::DataSet& d) { Q_AcertoNotaFiscalAfterDelete(d); };
    Q_AcertoNotaFiscal.AfterCancel = [this](db::DataSet& d) { Q_AcertoNotaFiscalAfterDelete(d); };
    SpeedButton17->OnClick = [this](ui::TObject* s) { SpeedButton17Click(s); };
    SpeedButton19->OnClick = [this](ui::TObject* s) { SpeedButton19Click(s); };
    SpeedButton18->OnClick = [this](ui::TObject* s) { SpeedButton18Click(s); };
    SpeedButton20->OnClick = [this](ui::TObject* s) { SpeedButton20Click(s); };
    DBGrid4->OnExit = [this](ui::TObject* s) { DBGrid4Exit(s); };
}

// ---------------------------------------------------------------------------------------
// Adding and deleting lines.

void TF_ItemFaturamentoDetalhe::SpeedButton17Click(ui::TObject*) {
    db::Query& a = Acerto();
    // 1.
    if (AcertoEncerradoAlterado()) db::Abort();
    // 2.
    if (!TemLotes()) {
        avisoLinhas(QStringLiteral("Atenção! Informe os Lotes Abatidos do Acerto!"));
        return;
    }
    // 3.
    DesfazFundepec();
    DesfazFundesa();
    DesfazFundeinfra();
    // 4.-5.
    auto* dialogo = ui::Create<TF_ItemFaturamentoDetalheNotasFiscais>(*this, this);
    forms::ExecutaEDepois([&] { dialogo->NovoRegistro(Q_AcertoNotaFiscal); },
                          [&] {
                              dialogo->Free();
                              CalculaFundepec();
                              CalculaFundeinfra();
                              CalculaFundesa();
                          });
    // 6.
    const QVariant linha = Q_AcertoNotaFiscal.Active() && !Q_AcertoNotaFiscal.IsEmpty()
                               ? Q_AcertoNotaFiscal.FieldByName(QStringLiteral("ID_ACERTO_NOTA_FISCAL")).Value()
                               : QVariant();
    Q_AcertoNotaFiscal.Close();
    Q_AcertoNotaFiscal.Open();
    if (!linha.isNull()) Q_AcertoNotaFiscal.Locate(QStringLiteral("ID_ACERTO_NOTA_FISCAL"), linha);
    // 7.
    if (a.FieldByName(QStringLiteral("DEVOLUCAO_FINANCEIRA")).IsNull()) {
        if (!forms::EmEdicao(a)) a.Edit();
        a.FieldByName(QStringLiteral("DEVOLUCAO_FINANCEIRA"))
            .SetValue(detalhe_.Principal().Q_ParametrosMateriais.FieldByName(QStringLiteral("DEVOLUCAO_FINANCEIRA_DEFAULT")).Value());
    }
}

void TF_ItemFaturamentoDetalhe::SpeedButton19Click(ui::TObject*) {
    db::Query& linhas = Q_AcertoNotaFiscal;
    // 1.
    if (AcertoEncerradoAlterado()) db::Abort();
    if (!linhas.Active() || linhas.IsEmpty()) return;
    if (forms::EmEdicao(linhas)) linhas.Post();
    // 2.
    const QString situacao = linhas.FieldByName(QStringLiteral("SITUACAO")).AsString();
    if (situacao == QLatin1String("Autorizada")) {
        advertenciaLinhas(QStringLiteral("Atenção! Operação não permitida a Nota Fiscal está Autorizada!"));
        db::Abort();
    }
    if (situacao == QLatin1String("Cancelada")) {
        advertenciaLinhas(QStringLiteral("Atenção! Operação não permitida a Nota Fiscal está Cancelada!"));
        db::Abort();
    }
    // 3.
    db::Database& base = db::Data_Base();
    auto reabre = [&] {
        linhas.Close();
        linhas.Open();
    };
    try {
        DesfazFundepec();
        DesfazFundesa();
        DesfazFundeinfra();
        // The titles and the line go together or not at all.
        base.StartTransaction();
        try {
            const double nota = linhas.FieldByName(QStringLiteral("SEQUENCIAL_NOTA_ENTRADA")).AsFloat();
            if (nota > 0 && PossuiTitulosNota(nota)) ExcluiTitulosNota(nota);
            linhas.Delete();
            base.Commit();
        } catch (...) {
            if (base.InTransaction()) base.Rollback();
            throw;
        }
    } catch (...) {
        forms::ExecutaEDepois(
            [&] {
                CalculaFundepec();
                CalculaFundeinfra();
                CalculaFundesa();
            },
            reabre);
        throw;
    }
    CalculaFundepec();
    CalculaFundeinfra();
    CalculaFundesa();
}

// ---------------------------------------------------------------------------------------
// The line's events.

void TF_ItemFaturamentoDetalhe::Q_AcertoNotaFiscalAfterInsert(db::DataSet& DataSet) {
    linhaCampoNota(DataSet, "ID_ACERTO_NOTA_FISCAL").SetAsFloat(ProximaSequencia(QStringLiteral("ORBEX_PEC.SQ_ACERTO_NOTA_FISCAL")));
    linhaCampoNota(DataSet, "ID_ACERTO").SetValue(Acerto().FieldByName(QStringLiteral("ID_ACERTO")).Value());
    linhaCampoNota(DataSet, "TIPO_NOTA").SetAsString(QStringLiteral("J"));
    for (const char* campo : {"NUMERO_NOTA", "BASE_ICMS", "ALIQUOTA_ICMS", "VALOR"}) linhaCampoNota(DataSet, campo).SetAsFloat(0);
    linhaCampoNota(DataSet, "SERIE").Clear();
    linhaCampoNota(DataSet, "ESPECIE").Clear();
}

void TF_ItemFaturamentoDetalhe::Q_AcertoNotaFiscalBeforePost(db::DataSet& DataSet) {
    const QString tipo = linhaCampoNota(DataSet, "TIPO_NOTA").AsString();
    const bool complementoOuPropria = tipo == QLatin1String("C") || tipo == QLatin1String("P");
    const QVariant idAcerto = linhaCampoNota(DataSet, "ID_ACERTO").Value();
    // 1.
    if (complementoOuPropria) {
        db::Query teto(db::Data_Base());
        teto.SQL = {
            QStringLiteral("SELECT /*PRG# 3331*/ SUM(ANF.VALOR) VALOR_NOTAS,"),
            QStringLiteral("       ORBEX_PEC.PKG_ACERTO__VALOR_DEVOLUCAO_ACERTO(A.ID_ACERTO) VALOR_DEVOLUCAO,"),
            QStringLiteral("       CASE WHEN NVL(P.DESTACA_FUNRURAL_NOTA, 0) = 2 THEN NVL(A.VALOR_FUNRURAL, 0) ELSE 0 END VALOR_FUNRURAL"),
            QStringLiteral("  FROM ORBEX_PEC.ACERTO_NOTA_FISCAL ANF"),
            QStringLiteral("  JOIN ORBEX_MAT.NOTA_ENTRADA NE ON NE.SEQUENCIAL_NOTA_ENTRADA = ANF.SEQUENCIAL_NOTA_ENTRADA"),
            QStringLiteral("  JOIN ORBEX_NFE.NOTA_FISCAL NF ON NF.ID_NOTA_FISCAL = NE.ID_NOTA_FISCAL"),
            QStringLiteral("  JOIN ORBEX_PEC.ACERTO A ON A.ID_ACERTO = ANF.ID_ACERTO"),
            QStringLiteral("  LEFT JOIN ORBEX_PEC.PARAMETROS P ON P.CODIGO_EMPRESA = NE.CODIGO_EMPRESA"),
            QStringLiteral(" WHERE ANF.ID_ACERTO = :ID_ACERTO"),
            QStringLiteral("   AND ANF.ID_ACERTO_NOTA_FISCAL <> :ID_ACERTO_NOTA_FISCAL"),
            QStringLiteral("   AND NF.SITUACAO NOT IN ('C', 'G')"),
            QStringLiteral(" GROUP BY A.ID_ACERTO, P.DESTACA_FUNRURAL_NOTA, A.VALOR_FUNRURAL"),
        };
        teto.ParamByName(QStringLiteral("ID_ACERTO")).SetValue(idAcerto);
        teto.ParamByName(QStringLiteral("ID_ACERTO_NOTA_FISCAL")).SetValue(linhaCampoNota(DataSet, "ID_ACERTO_NOTA_FISCAL").Value());
        teto.Open();
        if (!teto.IsEmpty() &&
            !ValorNotaCabeNoAcerto(Acerto().FieldByName(QStringLiteral("VALOR_BRUTO")).AsFloat(),
                                   teto.FieldByName(QStringLiteral("VALOR_DEVOLUCAO")).AsFloat(),
                                   teto.FieldByName(QStringLiteral("VALOR_FUNRURAL")).AsFloat(),
                                   linhaCampoNota(DataSet, "VALOR").AsFloat(), teto.FieldByName(QStringLiteral("VALOR_NOTAS")).AsFloat())) {
            avisoLinhas(QStringLiteral("Atenção! Não existe valor para ser gerado Nota de Complemento ou Nota Própria! A somatória dos "
                                       "valores das notas lançadas já atingiu o valor bruto do acerto!"));
            db::Abort();
        }
        db::Query terceiro(db::Data_Base());
        terceiro.SQL = {QStringLiteral("SELECT /*PRG# 3331*/ 1 FROM ORBEX_PEC.ACERTO_NOTA_FISCAL A"),
                        QStringLiteral(" WHERE A.ID_ACERTO = :ID_ACERTO AND A.TIPO_NOTA = 'J'")};
        terceiro.ParamByName(QStringLiteral("ID_ACERTO")).SetValue(idAcerto);
        terceiro.Open();
        if (terceiro.IsEmpty()) {
            avisoLinhas(QStringLiteral("Atenção! Não é possível lançar uma Nota de Complemento ou Nota Própria sem antes cadastrar uma "
                                       "Nota de Terceiro! "));
            db::Abort();
        }
    }
    // 2.
    if (tipo == QLatin1String("J") && linhaCampoNota(DataSet, "ID_NOTA_FISCAL_PRODUTOR").IsNull()) {
        avisoLinhas(QStringLiteral("Nota Fiscal do Produtor não informada!"));
        db::Abort();
    }
    // 3.
    const struct {
        bool falta;
        const char* texto;
    } obrigatorios[] = {
        {tipo.isEmpty(), "Informar se a nota fiscal é PJ/NFe ou Nota Complementar !"},
        {linhaCampoNota(DataSet, "NUMERO_NOTA").AsFloat() == 0, "Informar o número da Nota Fiscal!"},
        {linhaCampoNota(DataSet, "ESPECIE").AsString().isEmpty(), "Informar a Espécie da Nota Fiscal!"},
        {linhaCampoNota(DataSet, "SERIE").AsString().isEmpty(), "Informar a Série da Nota Fiscal!"},
        {linhaCampoNota(DataSet, "VALOR").AsFloat() == 0, "Informar o valor total da Nota Fiscal!"},
    };
    for (const auto& o : obrigatorios)
        if (o.falta) {
            advertenciaLinhas(QString::fromUtf8(o.texto));
            db::Abort();
        }
    // 4.
    if (complementoOuPropria && linhaCampoNota(DataSet, "ALIQUOTA_ICMS").IsNull()) linhaCampoNota(DataSet, "ALIQUOTA_ICMS").SetAsFloat(0);
    // 5.
    if ((tipo == QLatin1String("J") || tipo == QLatin1String("C")) &&
        linhaCampoNota(DataSet, "ESPECIE").AsString() == QLatin1String("NFe")) {
        const QString chave = linhaCampoNota(DataSet, "CHAVE_ACESSO").AsString();
        if (chave.isEmpty()) {
            ui::MessageDlg(QStringLiteral("A chave de acesso deve ser informada quando nota for complementar ou terceiro e espécie for NFe! "),
                           ui::MsgDlgType::Information, ui::mbOK);
            db::Abort();
        }
        db::Query cadastro(db::Data_Base());
        cadastro.SQL = {
            QStringLiteral("SELECT /*PRG# 3331*/ ES.CODIGO_ORGAO_SEFAZ,"),
            QStringLiteral("       LPAD(COALESCE(ORBEX.SO_NUMERO(PR.CNPJ_PROPRIEDADE),"),
            QStringLiteral("                     ORBEX.SO_NUMERO(CASE WHEN NVL(PC.UTILIZA_CNPJ_SEFAZ, 0) = 0 THEN PC.CPF_CNPJ ELSE PC.CNPJ END),"),
            QStringLiteral("                     ORBEX.SO_NUMERO(EN.CPF_CNPJ), ''), 14, '0') DOCUMENTO"),
            QStringLiteral("  FROM ORBEX_PEC.PROPRIEDADE_RURAL PR"),
            QStringLiteral("  LEFT JOIN ORBEX_FIN.CEP CE ON CE.CEP = PR.CEP"),
            QStringLiteral("  LEFT JOIN ORBEX_FIN.CIDADE CI ON CI.CODIGO_CIDADE = CE.CODIGO_CIDADE"),
            QStringLiteral("  LEFT JOIN ORBEX_MAT.ESTADO ES ON ES.UF = CI.UF"),
            QStringLiteral("  LEFT JOIN ORBEX_VEN.ENTIDADE EN ON EN.ID_ENTIDADE = :ID_ENTIDADE"),
            QStringLiteral("  LEFT JOIN ORBEX_PEC.PECUARISTA PC ON PC.ID_ENTIDADE = EN.ID_ENTIDADE"),
            QStringLiteral(" WHERE PR.ID_PROPRIEDADE_RURAL = :ID_PROPRIEDADE_RURAL"),
        };
        cadastro.ParamByName(QStringLiteral("ID_ENTIDADE"))
            .SetValue(Q_Entidade.Active() && !Q_Entidade.IsEmpty() ? Q_Entidade.FieldByName(QStringLiteral("ID_ENTIDADE")).Value()
                                                                   : QVariant());
        cadastro.ParamByName(QStringLiteral("ID_PROPRIEDADE_RURAL"))
            .SetValue(Acerto().FieldByName(QStringLiteral("ID_PROPRIEDADE_RURAL")).Value());
        cadastro.Open();
        const int estado = cadastro.IsEmpty() ? 0 : static_cast<int>(cadastro.FieldByName(QStringLiteral("CODIGO_ORGAO_SEFAZ")).AsInteger());
        const QString documento = cadastro.IsEmpty() ? QString() : cadastro.FieldByName(QStringLiteral("DOCUMENTO")).AsString();
        if (DocumentoDaChave(chave) != documento) {
            ui::MessageDlg(QStringLiteral("O CNPJ: ") + DocumentoDaChave(chave) +
                               QStringLiteral(" informado na chave de acesso diverge do CNPJ/CPF cadastrado na Propriedade rural ou "
                                              "Entidade: ") +
                               documento + QStringLiteral(" !"),
                           ui::MsgDlgType::Error, ui::mbOK);
            db::Abort();
        }
        QStringList mensagem;
        const db::Field& emissao = linhaCampoNota(DataSet, "DATA_EMISSAO");
        ValidaChaveAcesso(chave, estado, documento, emissao.IsNull() ? QDate() : emissao.AsDateTime().date(), 55,
                          linhaCampoNota(DataSet, "SERIE").AsString(), linhaCampoNota(DataSet, "NUMERO_NOTA").AsInteger(), QString(),
                          mensagem);
        if (!mensagem.isEmpty()) {
            ui::MessageDlg(mensagem.join(QStringLiteral("\r\n")), ui::MsgDlgType::Error, ui::mbOK);
            db::Abort();
        }
    }
    // 6.
    if (tipo == QLatin1String("C")) {
        const db::Field& categoria = linhaCampoNota(DataSet, "CATEGORIA_COMPLEMENTO");
        if (categoria.IsNull()) {
            advertenciaLinhas(QStringLiteral("Operação não permitida! Para o Tipo de Nota \"Terceiro Complemento\" é obrigatório "
                                             "informar a Categoria Entrada. Por favor verifique."));
            db::Abort();
        }
        db::Query existe(db::Data_Base());
        existe.SQL = {QStringLiteral("SELECT /*PRG# 3331*/ 1 FROM ORBEX_MAT.CATEGORIA_NOTA_ENTRADA"),
                      QStringLiteral(" WHERE SEQUENCIAL_CATEGORIA_ENTRADA = :CATEGORIA AND NOTA_COMPLEMENTO = 1 AND ATIVA = 1")};
        existe.ParamByName(QStringLiteral("CATEGORIA")).SetValue(categoria.Value());
        existe.Open();
        if (existe.IsEmpty()) {
            advertenciaLinhas(QStringLiteral("Atenção! Categoria não localizada. Verifique se a categoria está ativa e se é uma "
                                             "categoria de complemento!"));
            db::Abort();
        }
    } else {
        linhaCampoNota(DataSet, "CATEGORIA_COMPLEMENTO").Clear();
    }
}

void TF_ItemFaturamentoDetalhe::Q_AcertoNotaFiscalAfterPost(db::DataSet& DataSet) {
    Q_AcertoNotaFiscal.ApplyUpdates();
    const QVariant idAcerto = linhaCampoNota(DataSet, "ID_ACERTO").Value();
    db::Query q(db::Data_Base());
    q.SQL = {QStringLiteral("call orbex_pec.pkg_acerto__gera_acerto_nota_fiscal(:p_id_acerto, :p_id_acerto_nota_fiscal)")};
    q.ParamByName(QStringLiteral("p_id_acerto")).SetValue(idAcerto);
    q.ParamByName(QStringLiteral("p_id_acerto_nota_fiscal")).SetValue(linhaCampoNota(DataSet, "ID_ACERTO_NOTA_FISCAL").Value());
    q.ExecSQL();
    q.SQL = {QStringLiteral("call orbex_pec.pkg_acerto__rateio_funrural_tributacao(:p_id_acerto)")};
    q.ParamByName(QStringLiteral("p_id_acerto")).SetValue(idAcerto);
    q.ExecSQL();
    // Until both calls succeeded the line stays pending, so that a failed save rolled
    // back by the dialog writes it again next time.
    Q_AcertoNotaFiscal.CommitUpdates();
}

void TF_ItemFaturamentoDetalhe::Q_AcertoNotaFiscalAfterScroll(db::DataSet& DataSet) {
    if (forms::EmEdicao(Q_OcorrenciaAcerto)) Q_OcorrenciaAcerto.Post();
    Q_OcorrenciaAcerto.Close();
    Q_OcorrenciaAcerto.Open();
    AbrePagamentos();
    Q_AdiantamentosNotaEntrada.Close();
    Q_AdiantamentosNotaEntrada.ParamByName(QStringLiteral("sequencial_nota_entrada"))
        .SetValue(DataSet.Active() && !DataSet.IsEmpty() ? linhaCampoNota(DataSet, "SEQUENCIAL_NOTA_ENTRADA").Value() : QVariant());
    Q_AdiantamentosNotaEntrada.Open();
}

void TF_ItemFaturamentoDetalhe::Q_AcertoNotaFiscalBeforeDelete(db::DataSet& DataSet) {
    if (linhaCampoNota(DataSet, "TIPO_NOTA").AsString() != QLatin1String("J")) return;
    db::Query q(db::Data_Base());
    q.SQL = {
        QStringLiteral("SELECT /*PRG# 3331*/ 1 existe"),
        QStringLiteral("  FROM ORBEX_PEC.ACERTO_NOTA_FISCAL an"),
        QStringLiteral("  JOIN ORBEX_MAT.NOTA_ENTRADA ne ON ne.sequencial_nota_entrada = an.sequencial_nota_entrada"),
        QStringLiteral("  JOIN ORBEX_NFE.NOTA_FISCAL nf ON nf.id_nota_fiscal = ne.id_nota_fiscal"),
        QStringLiteral(" WHERE an.id_acerto = :id_acerto AND an.tipo_nota <> 'J'"),
        QStringLiteral("   AND nf.situacao NOT IN ('C', 'G')"),
    };
    q.ParamByName(QStringLiteral("id_acerto")).SetValue(linhaCampoNota(DataSet, "ID_ACERTO").Value());
    q.Open();
    if (q.IsEmpty()) return;
    avisoLinhas(QStringLiteral("Atenção! Operação não permitida, primeiro exclua as Notas Terceiro Complemento ou Própria!"));
    db::Abort();
}

void TF_ItemFaturamentoDetalhe::Q_AcertoNotaFiscalAfterDelete(db::DataSet&) {
    if (Q_AcertoNotaFiscal.UpdatesPending()) Q_AcertoNotaFiscal.ApplyUpdates();
    Q_AcertoNotaFiscal.CommitUpdates();
}

void TF_ItemFaturamentoDetalhe::DBGrid4Exit(ui::TObject*) {
    if (forms::EmEdicao(Q_OcorrenciaAcerto)) Q_OcorrenciaAcerto.Post();
}

// ---------------------------------------------------------------------------------------
// Referenced producer invoices.

void TF_ItemFaturamentoDetalhe::SpeedButton18Click(ui::TObject*) {
    db::Query& a = Acerto();
    // 1.
    if (AcertoEncerradoAlterado()) db::Abort();
    // 2.
    if (a.FieldByName(QStringLiteral("ACERTO_PESSOA_JURIDICA")).AsInteger() == 0 && TemLotes()) {
        avisoLinhas(QStringLiteral("Operação não permitida! ") + QStringLiteral("\r") +
                    QStringLiteral("Existem Lotes Abatidos para este acerto!"));
        PageControl2->SetActivePage(TabSheet5);
        db::Abort();
    }
    // 3.
    if (!Q_Estado.Active())
        reabreItemNotas(Q_Estado, QStringLiteral("ID_PROPRIEDADE_RURAL"), a.FieldByName(QStringLiteral("ID_PROPRIEDADE_RURAL")).Value());
    // 4.
    const QString sql =
        QStringLiteral("SELECT /*PRG# 3331*/ NFP.NUMERO_NOTA_FISCAL_PRODUTOR \"Nota              \", NFP.SERIE \"Série\","
                       " TRUNC(NFP.DATA_EMISSAO) \"Data Emissão\", NFP.BASE_CALCULO_ICMS \"Base ICMS\","
                       " NFP.ALIQUOTA_ICMS \"Aliquota ICMS\", NFP.VALOR_ICMS \"Valor ICMS\", NFP.VALOR_TOTAL \"valor Total\","
                       " NFP.ID_NOTA_FISCAL_PRODUTOR \"Chave\""
                       "  FROM ORBEX_PEC.NOTA_FISCAL_PRODUTOR NFP"
                       " WHERE NFP.ID_ORDEM_COMPRA_GADO = %1 AND NFP.ID_PROPRIEDADE_RURAL = %2 AND NFP.ID_ENTIDADE = %3")
            .arg(linhasChaveSql(Ordem()), linhasChaveSql(a.FieldByName(QStringLiteral("ID_PROPRIEDADE_RURAL")).Value()),
                 linhasChaveSql(Q_Entidade.Active() && !Q_Entidade.IsEmpty()
                                    ? Q_Entidade.FieldByName(QStringLiteral("ID_ENTIDADE")).Value()
                                    : QVariant(0)));
    // The search dialog outlives this form: its own handler comes back afterwards.
    db::DataSetEvent original = F_PesquisaGlobal5->Query.AfterOpen;
    F_PesquisaGlobal5->Query.AfterOpen = [this](db::DataSet& d) { QueryAfterOpenNotaProdutor(d); };
    QVariant escolhida;
    forms::ExecutaEDepois([&] { escolhida = F_PesquisaGlobal5->Open(sql, 8, 1, 1, pgWordSearch); },
                          [&] { F_PesquisaGlobal5->Query.AfterOpen = original; });
    // 5.
    if (escolhida.isNull()) return;
    VinculaNotasProdutorAcerto(a.FieldByName(QStringLiteral("ID_PROPRIEDADE_RURAL")).AsFloat(), escolhida.toDouble(),
                               a.FieldByName(QStringLiteral("ID_ACERTO")).AsFloat(), Ordem().toDouble());
}

void TF_ItemFaturamentoDetalhe::SpeedButton20Click(ui::TObject*) {
    db::Query& a = Acerto();
    if (AcertoEncerradoAlterado()) db::Abort();
    if (a.FieldByName(QStringLiteral("ACERTO_PESSOA_JURIDICA")).AsInteger() == 0 && TemLotes()) {
        avisoLinhas(QStringLiteral("Operação não permitida! ") + QStringLiteral("\r") +
                    QStringLiteral("Existem Lotes abatidos para este acerto."));
        db::Abort();
    }
    if (!Q_NotaFiscalProdutor.Active() || Q_NotaFiscalProdutor.IsEmpty()) return;
    db::Query q(db::Data_Base());
    q.SQL = {QStringLiteral("UPDATE orbex_pec.nota_fiscal_produtor SET id_acerto = NULL"),
             QStringLiteral(" WHERE id_nota_fiscal_produtor = :id_nota_fiscal_produtor")};
    q.ParamByName(QStringLiteral("id_nota_fiscal_produtor"))
        .SetValue(Q_NotaFiscalProdutor.FieldByName(QStringLiteral("ID_NOTA_FISCAL_PRODUTOR")).Value());
    q.ExecSQL();
    reabreItemNotas(Q_NotaFiscalProdutor, QStringLiteral("id_acerto"), a.FieldByName(QStringLiteral("ID_ACERTO")).Value());
}
