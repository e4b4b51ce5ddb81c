// The item editor's taxes: the CFOP with its default and its state rules, the ICMS
// group's parameters, the tax situations and the controls they open or clear, the
// relief, the DIFAL and its "Calcular", the IVA layout, the IPI, PIS/COFINS (typed
// under METODO_A, from the classification rules under METODO_B) and the ISS.

#include "src/outgoing/U_Nota_Avulsa_Detalhe_Item.h"

#include "platform/data/Database.h"
#include "platform/data/Errors.h"
#include "platform/ui/Dialogs.h"

#include "src/forms/C_PesquisaGlobal.h"
#include "src/frame/U_ORBEX.h"
#include "src/outgoing/NotaAvulsaValidacao.h"
#include "src/outgoing/U_Nota_Avulsa.h"
#include "src/outgoing/U_Nota_Avulsa_Detalhe.h"

namespace {

const QString kNaturezaInexistente = QStringLiteral("Natureza de Operação inexistente !");
const QString kRubroInvalido = QStringLiteral("Rubro inválido ou não cadastrado!");
const QString kSituacaoNaoCadastrada = QStringLiteral("Situação Tributária não cadastrada!");
const QString kRecalculaDifal = QStringLiteral("Deseja recalcular o DIFAL? Os valores da aba DIFAL serão atualizados.");
const QString kSemClassificacao = QStringLiteral(
    "Classificação Fiscal não informada para o produto selecionado, deve ser informada no Cadastro do produto! Verifique "
    "também se o almoxarifado padrão está preenchido!");
// Opening of the warnings in step 5.2 of ParametrosGrupoIcms. The state of the benefit row, the
// text for the first empty column and kCorrija follow it in that order, so a change in this
// wording has to fit all four endings.
const QString kCreditoPresumido =
    QStringLiteral("ATENÇÃO: Grupo de ICMS possui alíquota de Crédito Presumido informada para o estado de ");
const QString kCorrija = QStringLiteral("Por favor, corrija a parametrização ou contacte o Suporte!");

// Null reads as zero here, so a comparison such as "<= 0" or "!= 0" on the result cannot tell a
// field that was not filled from one that holds 0. Where that difference matters, the callers test
// IsNull themselves, as DBEdit25Exit does for ICMS_DIFERIDO.
double ndiValor(const db::Field& f) { return f.IsNull() ? 0.0 : f.AsFloat(); }

// One row of a tax-situation table, or an empty query when the code is unknown.
struct Situacao {
    // Tells an unknown code from a known one. The numbers below stay 0 for an unknown code, so
    // verifica_situacao, which asks for type 1, handles it as not taxed and locks the editors,
    // while the exit handlers use this flag to clear the description or refuse the code.
    bool achou = false;
    QString descricao;
    int tipoTributacao = 0;
    int tipoReducao = 0;
    int substituicao = 0;
    int diferimento = 0;
    // Filled for the IPI and PIS/COFINS tables; an ICMS situation leaves it at 0. In the same way
    // the reduction, substitution and deferral numbers are filled for ICMS and stay 0 for the
    // other taxes.
    int aliquotaZero = 0;
};

// A blank code returns before the database is asked. The code is compared as text, exactly as the
// item holds it, so leading zeros count here, unlike in ndiSituacaoNumerica.
Situacao ndiSituacaoIcms(const QString& codigo) {
    Situacao s;
    if (codigo.trimmed().isEmpty()) return s;
    db::Query q(db::Data_Base());
    q.SQL = {QStringLiteral("SELECT /*PRG# 4489*/ DESCRICAO, NVL(CODIGO_TIPO_TRIBUTACAO, 0) TT, NVL(CODIGO_TIPO_REDUCAO, 0) TR,"),
             QStringLiteral("       NVL(SUBSTITUICAO_TRIBUTARIA, 0) ST, NVL(DIFERIMENTO, 0) DF"),
             QStringLiteral("  FROM ORBEX_FIS.SITUACAO_TRIBUTARIA WHERE CODIGO_SITUACAO_TRIBUTARIA = :CODIGO")};
    q.ParamByName(QStringLiteral("CODIGO")).SetAsString(codigo);
    q.Open();
    if (q.IsEmpty()) return s;
    s.achou = true;
    s.descricao = q.FieldByName(QStringLiteral("DESCRICAO")).AsString();
    s.tipoTributacao = q.FieldByName(QStringLiteral("TT")).AsInteger();
    s.tipoReducao = q.FieldByName(QStringLiteral("TR")).AsInteger();
    s.substituicao = q.FieldByName(QStringLiteral("ST")).AsInteger();
    s.diferimento = q.FieldByName(QStringLiteral("DF")).AsInteger();
    return s;
}

// IPI and PIS/COFINS codes are numbers in their tables and texts on the item.
Situacao ndiSituacaoNumerica(const QString& tabela, const QString& chave, const QString& codigo, bool saida) {
    // The text is turned into a number before the lookup: "01" and "1" both become 1 and find the
    // same row. A blank or non-numeric code fails the conversion and returns the not-found result
    // without a query. With `saida` true the rows are limited to OPERACAO 'S', so a code that
    // exists under another operation can be found with false and not with true.
    Situacao s;
    bool numero = false;
    const double valor = codigo.trimmed().toDouble(&numero);
    if (!numero) return s;
    db::Query q(db::Data_Base());
    // The table and key come from this file's own calls, never from the user.
    q.SQL = {QStringLiteral("SELECT /*PRG# 4489*/ DESCRICAO, NVL(CODIGO_TIPO_TRIBUTACAO, 0) TT, NVL(TRIBUTADO_ALIQUOTA_ZERO, 0) AZ FROM ") +
                 tabela,
             QStringLiteral(" WHERE ") + chave + QStringLiteral(" = :CODIGO") +
                 (saida ? QStringLiteral(" AND OPERACAO = 'S'") : QString())};
    q.ParamByName(QStringLiteral("CODIGO")).SetAsFloat(valor);
    q.Open();
    if (q.IsEmpty()) return s;
    s.achou = true;
    s.descricao = q.FieldByName(QStringLiteral("DESCRICAO")).AsString();
    s.tipoTributacao = q.FieldByName(QStringLiteral("TT")).AsInteger();
    s.aliquotaZero = q.FieldByName(QStringLiteral("AZ")).AsInteger();
    return s;
}

Situacao ndiSituacaoIpi(const QString& codigo) {
    return ndiSituacaoNumerica(QStringLiteral("ORBEX_FIS.SITUACAO_TRIBUTARIA_IPI"), QStringLiteral("CODIGO_SITUACAO_IPI"), codigo, true);
}

Situacao ndiSituacaoPisCofins(const QString& codigo, bool saida) {
    return ndiSituacaoNumerica(QStringLiteral("ORBEX_FIS.SITUACAO_TRIBUTARIA_PIS_COFINS"), QStringLiteral("CODIGO_SITUACAO_PIS_COFINS"),
                               codigo, saida);
}

// Each pointer is used without a null test, so the controls of both the normal and the
// supplementary pages must exist before the first call, whichever page is shown.
void ndiHabilita(std::initializer_list<ui::TControl*> controles, bool habilita) {
    for (ui::TControl* c : controles) c->SetEnabled(habilita);
}

}  // namespace

// Maps a state to the region code that the ICMS group rows carry in DESTINO. ParametrosGrupoIcms
// filters by it, while the other group queries of this unit make the same step with a join to
// ORBEX_MAT.ESTADO.
QVariant TF_Nota_Avulsa_Detalhe_Item::Regiao(const QString& uf) const {
    return BuscaCampo(QStringLiteral("ORBEX_MAT.ESTADO"), QStringLiteral("CODIGO_REGIAO_UF"), QStringLiteral("UF"), {}, uf);
}

// ICMS group ---------------------------------------------------------------------------------

void TF_Nota_Avulsa_Detalhe_Item::ParametrosGrupoIcms() {
    // Works in numbered steps: the customer's state and flags, the state's region, one group row
    // for the item's product, then the values chosen from that row. They are written to the item
    // just when it is being inserted, and verifica_situacao runs last to open or clear the
    // controls for the situations written.
    db::Query& nota = Nota();
    const QVariant cliente = nota.FieldByName(QStringLiteral("CODIGO_CLIENTE")).Value();
    // 1, 2
    db::Query c(db::Data_Base());
    // The entity is joined with LEFT JOIN, so a customer without one still gives a row, with the
    // Simples Nacional flag at 0. If the customer itself is not found, both flags are 0 and the
    // general columns are used below.
    c.SQL = {QStringLiteral("SELECT /*PRG# 4489*/ C.UF, NVL(C.CONSUMIDOR_FINAL, 0) CF, NVL(E.SIMPLES_NACIONAL, 0) SN"),
             QStringLiteral("  FROM ORBEX_FIN.CLIENTE C LEFT JOIN ORBEX_VEN.ENTIDADE E ON E.ID_ENTIDADE = C.ID_ENTIDADE"),
             QStringLiteral(" WHERE C.CODIGO_CLIENTE = :CODIGO_CLIENTE")};
    c.ParamByName(QStringLiteral("CODIGO_CLIENTE")).SetValue(cliente);
    c.Open();
    const QString ufCliente = c.IsEmpty() ? QString() : c.FieldByName(QStringLiteral("UF")).AsString();
    const QString regiao = Regiao(ufCliente).toString();
    const int cf = c.IsEmpty() ? 0 : c.FieldByName(QStringLiteral("CF")).AsInteger();
    const int sn = c.IsEmpty() ? 0 : c.FieldByName(QStringLiteral("SN")).AsInteger();
    // 3. Of several rows (one per presumed-credit state, or several group rows), the
    // benefit of the customer's state comes first, then the lowest keys.
    db::Query g(db::Data_Base());
    // The item's product leads to its material, and from there to the product with a box quantity
    // of 1; that product supplies the ICMS group and the fiscal classification. The company and
    // 'CP' conditions sit in the ON of the benefit join: moved to the WHERE they would drop the
    // groups that have no benefit. The poverty fund rate follows the state on the invoice, while
    // the region and the order of the benefits follow the state in the customer's register.
    g.SQL = {
        QStringLiteral("SELECT /*PRG# 4489*/ IG.*, CF.CODIGO_SITUACAO_IPI, CF.ID_CLASSIFICACAO_FISCAL CLASSIFICACAO,"),
        QStringLiteral("       (SELECT AFP.PERCENTUAL_FUNDO_POBREZA FROM ORBEX_VEN.ALIQUOTA_FUNDO_POBREZA AFP"),
        QStringLiteral("         WHERE AFP.UF = :ESTADO_CLIENTE AND AFP.ID_CLASSIFICACAO_FISCAL = CF.ID_CLASSIFICACAO_FISCAL) FUNDO_UF,"),
        QStringLiteral("       B.BENEFICIO_FISCAL, B.UF UF_BENEFICIO, NVL(B.ALIQUOTA_CREDITO_PRESUMIDO, 0) B_CREDITO_PRESUMIDO,"),
        QStringLiteral("       NVL(B.ALIQUOTA_RETENCAO, 0) B_RETENCAO, B.ALIQUOTA_CUSTO_ICMS B_CUSTO_ICMS, B.CODIGO_AJUSTE B_AJUSTE,"),
        QStringLiteral("       B.CODIGO_AJUSTE_APURACAO B_AJUSTE_APURACAO, B.ID_HISTORICO_ICMS B_HISTORICO, B.OBSERVACAO B_OBSERVACAO,"),
        QStringLiteral("       NVL(B.GERAR_TITULO_PAGAR_RETENCAO, 0) B_GERA_TITULO"),
        QStringLiteral("  FROM ORBEX_VEN.PRODUTO PI"),
        QStringLiteral("  JOIN ORBEX_VEN.PRODUTO P1 ON P1.CODIGO_MATERIAL = PI.CODIGO_MATERIAL AND P1.QUANTIDADE_CAIXA = 1"),
        QStringLiteral("  LEFT JOIN ORBEX_FIS.CLASSIFICACAO_FISCAL CF ON CF.ID_CLASSIFICACAO_FISCAL = P1.ID_CLASSIFICACAO_FISCAL"),
        QStringLiteral("  JOIN ORBEX_VEN.ITEM_GRUPO_ICMS IG ON IG.SEQUENCIAL_GRUPO_ICMS = P1.SEQUENCIAL_GRUPO_ICMS"),
        QStringLiteral("  LEFT JOIN ORBEX_VEN.GRUPO_ICMS_BENEFICIO_FISCAL B ON B.SEQUENCIAL_ITEM_GRUPO_ICMS = IG.SEQUENCIAL_ITEM_GRUPO_ICMS"),
        QStringLiteral("        AND B.CODIGO_EMPRESA = :CODIGO_EMPRESA AND B.BENEFICIO_FISCAL = 'CP'"),
        QStringLiteral(" WHERE PI.CODIGO_PRODUTO = :CODIGO_PRODUTO AND IG.DESTINO = :DESTINO"),
        QStringLiteral("   AND IG.SEQUENCIAL_CATEGORIA_PEDIDO = :SEQUENCIAL_CATEGORIA_PEDIDO"),
        QStringLiteral(" ORDER BY CASE WHEN B.UF = :UF_CLIENTE THEN 0 ELSE 1 END, IG.SEQUENCIAL_ITEM_GRUPO_ICMS, P1.SEQUENCIAL_PRODUTO, B.UF"),
        QStringLiteral(" LIMIT 1")};
    g.ParamByName(QStringLiteral("ESTADO_CLIENTE")).SetValue(nota.FieldByName(QStringLiteral("ESTADO_CLIENTE")).Value());
    g.ParamByName(QStringLiteral("CODIGO_EMPRESA")).SetAsFloat(CodigoEmpresa());
    g.ParamByName(QStringLiteral("CODIGO_PRODUTO")).SetValue(Campo("CODIGO_PRODUTO").Value());
    g.ParamByName(QStringLiteral("DESTINO")).SetAsString(regiao);
    g.ParamByName(QStringLiteral("SEQUENCIAL_CATEGORIA_PEDIDO")).SetValue(nota.FieldByName(QStringLiteral("SEQUENCIAL_CATEGORIA_PEDIDO")).Value());
    g.ParamByName(QStringLiteral("UF_CLIENTE")).SetAsString(ufCliente);
    g.Open();
    // 4
    if (g.IsEmpty()) {
        // Without a group row there is nothing to take taxes from, so the user is told which
        // group, region and category did not match and the abort ends the operation. This happens
        // for an altered item too, because the test for an inserted row comes later.
        ui::MessageDlg(QStringLiteral("Verifique o Grupo de ICMS: ") + grupoIcmsProduto + QStringLiteral(". Não localizado Item para o Destino: ") +
                           regiao + QStringLiteral(" e Categoria: ") +
                           nota.FieldByName(QStringLiteral("SEQUENCIAL_CATEGORIA_PEDIDO")).AsString(),
                       ui::MsgDlgType::Warning, ui::mbOK);
        db::Abort();
    }
    auto r = [&g](const char* n) -> db::Field& { return g.FieldByName(QString::fromLatin1(n)); };
    const int exc = r("POSSUI_EXCEC_SIMPLES_NACIONAL").AsInteger();
    // The flag on the customer is not enough: the group row must also carry the exception. With
    // the flag but no exception the customer is handled by the final consumer and general rules.
    const bool simples = sn == 1 && exc == 1;
    // The Simples Nacional value, else the final consumer's (the general one when null),
    // else the general one.
    auto escolhe = [&](const char* simplesCol, const char* consumidorCol, const char* geralCol) -> QVariant {
        // A Simples Nacional column is taken as it is, even when null, and a null rate then
        // becomes 0. The final consumer column gives way instead: with 12 there and 18 in the
        // general column a final consumer gets 12, and with null there the result is 18.
        if (simples) return r(simplesCol).Value();
        if (cf == 1 && !r(consumidorCol).IsNull()) return r(consumidorCol).Value();
        return r(geralCol).Value();
    };
    const QString situacao = escolhe("CST_SIMPLES_NACIONAL", "CST_CONSUMIDOR_FINAL", "CODIGO_SITUACAO_TRIBUTARIA").toString();
    const double aliquota = escolhe("ALIQUOTA_SIMPLES_NACIONAL", "ALIQUOTA_CONSUMIDOR_FINAL", "ALIQUOTA").toDouble();
    const double reducao = escolhe("REDUCAO_SIMPLES_NACIONAL", "REDUCAO_CONSUMIDOR_FINAL", "REDUCAO").toDouble();
    // The deferral is chosen on its own because a null must end as 0. A Simples Nacional customer
    // without the exception who is also a final consumer gets the consumer's percentage, or the
    // general one when that is null; for the same customer not marked as final consumer the
    // general one applies.
    double diferido = 0;
    if (sn == 1 && exc == 1)
        diferido = ndiValor(r("ICMS_DIFERIDO_SIMPLES_NACIONAL"));
    else if (sn == 1 && cf == 0)
        diferido = ndiValor(r("ICMS_DIFERIDO"));
    else if (cf == 1)
        diferido = r("ICMS_DIFERIDO_CONSUMIDOR_FINAL").IsNull() ? ndiValor(r("ICMS_DIFERIDO")) : ndiValor(r("ICMS_DIFERIDO_CONSUMIDOR_FINAL"));
    else
        diferido = ndiValor(r("ICMS_DIFERIDO"));
    // With "G" the rate comes from the group row itself, otherwise from the table by state and
    // classification. No row in that table leaves a null, which is stored as null in
    // PERCENTUAL_COMBATE_POBREZA and not as 0.
    const QVariant fundo = r("TIPO_FUNDO_POBREZA_DIFAL").AsString() == QLatin1String("G") ? r("ALIQUOTA_FUNDO_POBREZA_DIFAL").Value()
                                                                                         : r("FUNDO_UF").Value();
    // 5: an altered item keeps its taxes when its product changes.
    if (Item().State() != db::DataSetState::Insert) return;
    // From here to the end the work is for inserted rows: the fields, the check of the benefit,
    // the values kept for later and the call of verifica_situacao. The description is looked up
    // again because the group row brings just the code.
    Campo("CODIGO_SITUACAO_TRIBUTARIA").SetAsString(situacao);
    Campo("DESCRICAO_SITUACAO_TRIBUTARIA").SetValue(ndiSituacaoIcms(situacao).descricao);
    Campo("ICMS").SetAsFloat(aliquota);
    Campo("REDUCAO_BASE_ICMS").SetAsFloat(reducao);
    Campo("SITUACAO_TRIBUTARIA_IPI").SetValue(r("CODIGO_SITUACAO_IPI").Value());
    const Situacao ipi = ndiSituacaoIpi(r("CODIGO_SITUACAO_IPI").AsString());
    Campo("DESCRICAO_SITUACAO_IPI").SetValue(ipi.achou ? QVariant(ipi.descricao) : QVariant());
    Campo("IVA_INCISO").SetValue(r("IVA_INCISO").Value());
    Campo("ALIQUOTA_DESONERACAO").SetAsFloat(ndiValor(r("ALIQUOTA_DESONERACAO_BENEFICIO")));
    Campo("ICMS_DIFERIDO").SetAsFloat(diferido);
    Campo("ALIQ_ICMS_INTERNA_UF_DESTINO").SetValue(r("ALIQUOTA_INTERNA_DEST_DIFAL").Value());
    Campo("ALIQ_INT_REDUCAO_DEST_DIFAL").SetValue(r("ALIQ_INT_REDUCAO_DEST_DIFAL").Value());
    Campo("PERCENTUAL_COMBATE_POBREZA").SetValue(fundo);
    Campo("REDUCAO_BASE_ICMS_ST").SetAsFloat(ndiValor(r("REDUCAO_SUBSTITUICAO")));
    Campo("ALIQUOTA_ICMS_ST").SetAsFloat(ndiValor(r("ICMS_INTERNO")));
    Campo("ALIQUOTA_CREDITO_PRESUMIDO").SetAsFloat(ndiValor(r("B_CREDITO_PRESUMIDO")));
    Campo("ALIQUOTA_CREDITO_PRESUMIDO_MT").SetValue(r("B_CUSTO_ICMS").Value());
    // The retention rate is written when the benefit row asks for a payable title. Otherwise the
    // field keeps what it had, unlike the other benefit fields, which are written in both cases.
    if (r("B_GERA_TITULO").AsInteger() == 1) Campo("ALIQUOTA_RETENCAO").SetAsFloat(ndiValor(r("B_RETENCAO")));
    Campo("COD_AJUSTE_CREDITO_PRESUMIDO").SetValue(r("B_AJUSTE").Value());
    Campo("ID_HISTORICO_CRED_PRESUMIDO").SetValue(r("B_HISTORICO").Value());
    Campo("COD_AJUSTE_PRESUMIDO_APURACAO").SetValue(r("B_AJUSTE_APURACAO").Value());
    // 5.2
    if (r("BENEFICIO_FISCAL").AsString() == QLatin1String("CP")) {
        // Pairs each column a presumed-credit benefit must have with the end of its warning. The
        // loop stops at the first one that is empty or just blanks, so a benefit lacking two of
        // them is reported one at a time, in this order.
        const struct {
            const char* coluna;
            const char* falta;
        } exigidos[] = {
            {"B_AJUSTE", ", porém não foi informado o Código Ajuste Doc. Fiscal da Apuração e EFD"},
            {"B_AJUSTE_APURACAO", ", porém não foi informado o Código Ajuste Apuração ICMS da Apuração e EFD "},
            {"B_HISTORICO", ", porém não foi informado o Histórico da Apuração e EFD"},
            {"B_OBSERVACAO", ", porém não foi informado a Observação da Apuração e EFD"},
        };
        for (const auto& e : exigidos)
            if (r(e.coluna).AsString().trimmed().isEmpty()) {
                ui::MessageDlg(kCreditoPresumido + r("UF_BENEFICIO").AsString() + QString::fromUtf8(e.falta) + kCorrija,
                               ui::MsgDlgType::Warning, ui::mbOK);
                db::Abort();
            }
    }
    // 5.3
    if (ndiValor(Campo("ALIQ_ICMS_INTERNA_UF_DESTINO")) > 0) Campo("PERCENTUAL_ICMS_INTER_PART").SetAsFloat(100);
    // 5.4
    vicmsDiferidoGrupoICMS = diferido;
    // Keeps the group's rate apart from the field. If the situation is not taxed,
    // verifica_situacao sets ICMS to 0 just after; with a group rate of 18 this member still holds
    // 18, and DBEdit25Exit can put it back when a situation with deferral is typed.
    V_aliquota_ICMS = aliquota;
    // These five flags are the same members that CarregaDeducoesPisCofins resets and loads, so the
    // later of the two calls decides what they hold.
    v_grupo_icms_possui_excecao_base_pis_cofins = r("POSSUI_EXCECAO_BASE_PIS_COFINS").AsInteger();
    v_grupo_icms_deduz_icms_base_pis = r("DEDUZ_ICMS_BASE_PIS").AsInteger();
    v_grupo_icms_deduz_icms_base_cofins = r("DEDUZ_ICMS_BASE_COFINS").AsInteger();
    v_grupo_icms_deduz_fecp_base_pis = r("DEDUZ_FECP_BASE_PIS").AsInteger();
    v_grupo_icms_deduz_fecp_base_cofins = r("DEDUZ_FECP_BASE_COFINS").AsInteger();
    // Has to come after the writes above, since it is given the situations just stored and may
    // zero rates that do not fit them.
    verifica_situacao(Campo("CODIGO_SITUACAO_TRIBUTARIA").AsString(), Campo("SITUACAO_TRIBUTARIA_IPI").AsString(),
                      Campo("SITUACAO_TRIBUTARIA_PIS").AsString(), Campo("SITUACAO_TRIBUTARIA_COFINS").AsString());
}

// Returns the highest operation code among the group rows for the category and the region of the
// given invoice's state: of 5102 and 5405 it gives 5405. MAX yields one row even when nothing
// matches, and NVL makes that 0, so the result can be read without an empty test; callers get 0
// for "no default". With RestringeProduto false the rows of all groups compete, otherwise those of
// the product's own group.
double TF_Nota_Avulsa_Detalhe_Item::NaturezaOperacaoGrupoIcms(bool RestringeProduto, const QVariant& SequencialNotaSaida) {
    db::Query q(db::Data_Base());
    q.SQL = {QStringLiteral("SELECT /*PRG# 4489*/ NVL(MAX(IG.CODIGO_NATUREZA_OPERACAO), 0) CFOP FROM ORBEX_VEN.ITEM_GRUPO_ICMS IG"),
             QStringLiteral("  JOIN ORBEX_MAT.NOTA_SAIDA NS ON NS.SEQUENCIAL_NOTA_SAIDA = :SEQUENCIAL_NOTA_SAIDA"),
             QStringLiteral("  JOIN ORBEX_MAT.ESTADO E ON E.UF = NS.UF AND E.CODIGO_REGIAO_UF = IG.DESTINO"),
             QStringLiteral(" WHERE IG.SEQUENCIAL_CATEGORIA_PEDIDO = :SEQUENCIAL_CATEGORIA_PEDIDO"),
             QStringLiteral("   AND (:RESTRINGE = 0 OR IG.SEQUENCIAL_GRUPO_ICMS ="),
             QStringLiteral("        (SELECT P.SEQUENCIAL_GRUPO_ICMS FROM ORBEX_VEN.PRODUTO P WHERE P.CODIGO_PRODUTO = :CODIGO_PRODUTO))")};
    q.ParamByName(QStringLiteral("SEQUENCIAL_NOTA_SAIDA")).SetValue(SequencialNotaSaida);
    q.ParamByName(QStringLiteral("SEQUENCIAL_CATEGORIA_PEDIDO"))
        .SetValue(Nota().FieldByName(QStringLiteral("SEQUENCIAL_CATEGORIA_PEDIDO")).Value());
    q.ParamByName(QStringLiteral("RESTRINGE")).SetAsInteger(RestringeProduto ? 1 : 0);
    q.ParamByName(QStringLiteral("CODIGO_PRODUTO")).SetValue(Campo("CODIGO_PRODUTO").Value());
    q.Open();
    return q.FieldByName(QStringLiteral("CFOP")).AsFloat();
}

// CFOP ---------------------------------------------------------------------------------------

void TF_Nota_Avulsa_Detalhe_Item::DBEditCFOPEnter(ui::TObject*) { old_cfop = Campo("CODIGO_NATUREZA_OPERACAO").AsString(); }

// Checks the code, fills its description and sets the DIFAL tab, but just when the row is being
// edited and a code is present. The last step stands outside that test: any difference from the
// code noted on entry, an emptied field included, calls the METODO_B rules again, as they can vary
// by CFOP.
void TF_Nota_Avulsa_Detalhe_Item::DBEditCFOPExit(ui::TObject*) {
    ui::TDBEdit* visivel = tsImpostos->TabVisible() ? DBEditCFOP : DBEditCFOPComp;
    const bool verificou = EmEdicao() && !Campo("CODIGO_NATUREZA_OPERACAO").IsNull();
    // Common end of every refusal. The DIFAL tab is adjusted first so that it agrees with the code
    // still in the field, and since the abort raises, a refused code does not reach the lines
    // after the call.
    auto recusa = [&](const QString& mensagem) {
        ui::MessageDlg(mensagem, ui::MsgDlgType::Error, ui::mbOK);
        if (visivel->CanFocus()) visivel->SetFocus();
        ConfiguraAbaDifal();
        db::Abort();
    };
    if (verificou) {
        // 1
        db::Query& uf = F_Nota_Avulsa_Detalhe->Q_UF;
        // This query belongs to the detail form and is shared with b_cfopClick. Closing it before
        // the parameter is set makes the state be read again for the current invoice.
        uf.Close();
        uf.ParamByName(QStringLiteral("SEQUENCIAL_NOTA_SAIDA")).SetValue(Nota().FieldByName(QStringLiteral("SEQUENCIAL_NOTA_SAIDA")).Value());
        uf.Open();
        db::Query n(db::Data_Base());
        // Limited to operations marked 'S', the same filter the search in b_cfopClick uses, so a
        // code picked there is also found here.
        n.SQL = {QStringLiteral("SELECT /*PRG# 4489*/ NOME, TIPO_NATUREZA FROM ORBEX_MAT.NATUREZA_OPERACAO"),
                 QStringLiteral(" WHERE CODIGO_NATUREZA_OPERACAO = :CODIGO AND OPERACAO = 'S'")};
        n.ParamByName(QStringLiteral("CODIGO")).SetValue(Campo("CODIGO_NATUREZA_OPERACAO").Value());
        n.Open();
        if (n.IsEmpty()) recusa(kNaturezaInexistente);
        // 2
        if (F_Nota_Avulsa_Detalhe->valida_cfop == 1) {
            // The check by state depends on the detail form's valida_cfop being 1. The rule itself
            // is in RecusaNaturezaPorEstado, which answers with the text of the refusal, or with
            // an empty one when the code's type suits the two states.
            const QVariant u = BuscaCampo(QStringLiteral("ORBEX_FIS.EMPRESA"), QStringLiteral("UF"), QStringLiteral("CODIGO_EMPRESA"), {},
                                          CodigoEmpresa());
            const QString empresaUf = u.toString();
            const QString destino = uf.IsEmpty() ? QString() : uf.FieldByName(QStringLiteral("UF_CLIENTE_FORNECEDOR")).AsString();
            const QString tipo = n.FieldByName(QStringLiteral("TIPO_NATUREZA")).AsString();
            if (const QString r = outgoing::RecusaNaturezaPorEstado(empresaUf, destino, tipo); !r.isEmpty()) recusa(r);
        }
        // 3
        Campo("DESCRICAO_NATUREZA_OPERACAO").SetAsString(n.FieldByName(QStringLiteral("NOME")).AsString().toUpper());
        // 4
        ConfiguraAbaDifal();
    }
    // 5
    if (Campo("CODIGO_NATUREZA_OPERACAO").AsString() != old_cfop) parametros_pis_cofins_metodo_b();
}

void TF_Nota_Avulsa_Detalhe_Item::b_cfopClick(ui::TObject* Sender) {
    // A click on the supplementary page's button is ignored while that button is disabled; the
    // other button is not tested.
    if (Sender == b_cfop_comp->Widget() && !b_cfop_comp->Enabled()) return;
    ui::TDBEdit* visivel = tsImpostos->TabVisible() ? DBEditCFOP : DBEditCFOPComp;
    if (visivel->CanFocus()) visivel->SetFocus();
    db::Query& uf = F_Nota_Avulsa_Detalhe->Q_UF;
    uf.Close();
    uf.ParamByName(QStringLiteral("SEQUENCIAL_NOTA_SAIDA")).SetValue(Nota().FieldByName(QStringLiteral("SEQUENCIAL_NOTA_SAIDA")).Value());
    uf.Open();
    QString tipo;
    QString titulo = QStringLiteral("Descrição");
    if (F_Nota_Avulsa_Detalhe->valida_cfop == 1) {
        const QString empresaUf =
            BuscaCampo(QStringLiteral("ORBEX_FIS.EMPRESA"), QStringLiteral("UF"), QStringLiteral("CODIGO_EMPRESA"), {}, CodigoEmpresa()).toString();
        const QString destino = uf.IsEmpty() ? QString() : uf.FieldByName(QStringLiteral("UF_CLIENTE_FORNECEDOR")).AsString();
        // Picks the type of operation to offer from the company's state and the invoice's: SP with
        // SP gives "DE", SP with RJ gives "FE", and a destination "EX" gives "EI". If the state
        // query has no row, the destination is blank and the last branch applies. With valida_cfop
        // other than 1 none of this runs and no type is chosen.
        if (empresaUf == destino) {
            tipo = QStringLiteral("DE");
            titulo = QStringLiteral("Nome");
        } else if (destino == QLatin1String("EX")) {
            tipo = QStringLiteral("EI");
        } else {
            tipo = QStringLiteral("FE");
        }
    }
    F_PesquisaGlobal->Query.Close();
    F_PesquisaGlobal->Query.SQL = {
        QStringLiteral("SELECT /*PRG# 4489*/ N.CODIGO_NATUREZA_OPERACAO \"Código\", UPPER(N.NOME) \"") + titulo + QStringLiteral("\""),
        QStringLiteral("  FROM ORBEX_MAT.NATUREZA_OPERACAO N WHERE N.OPERACAO = 'S'"),
        QStringLiteral("   AND (:TIPO_NATUREZA IS NULL OR N.TIPO_NATUREZA = :TIPO_NATUREZA)"),
        QStringLiteral("   AND UPPER(N.NOME) LIKE UPPER(:wordsearch) ORDER BY N.NOME")};
    F_PesquisaGlobal->Query.ParamByName(QStringLiteral("TIPO_NATUREZA")).SetAsString(tipo);
    F_PesquisaGlobal->ResultField = 1;
    F_PesquisaGlobal->WordSearch = true;
    const QVariant codigo = F_PesquisaGlobal->Open();
    // A null answer means nothing was picked, and the item keeps its code.
    if (codigo.isNull()) return;
    Campo("CODIGO_NATUREZA_OPERACAO").SetValue(codigo);
    // Setting the field from code does not by itself run the exit checks, so they are called here:
    // a picked code goes through the same refusals, description and tax rules as a typed one.
    DBEditCFOPExit(DBEditCFOP);
}

// The first digit decides: 6102 and 7102 show the tab, 5102 or an empty code hides it. Just the
// DIFAL sheet of the layout now showing is changed, so this must run after the layout has been
// chosen, and again after it changes.
void TF_Nota_Avulsa_Detalhe_Item::ConfiguraAbaDifal() {
    const QString cfop = Campo("CODIGO_NATUREZA_OPERACAO").AsString();
    const bool interestadual = cfop.startsWith(QLatin1Char('6')) || cfop.startsWith(QLatin1Char('7'));
    if (tsImpostos->TabVisible()) {
        tsDifal->SetEnabled(interestadual);
        tsDifal->SetTabVisible(interestadual);
    } else if (tsComplemento->TabVisible()) {
        tsCompDifal->SetEnabled(interestadual);
        tsCompDifal->SetTabVisible(interestadual);
    }
}

// ICMS situation -----------------------------------------------------------------------------

void TF_Nota_Avulsa_Detalhe_Item::DBEdit25Exit(ui::TObject*) {
    // Handles the deferral first and leaves the rest to verifica_situacao, which reads the item's
    // fields and so must see the values already corrected. An unknown code is not refused here; it
    // clears the description and counts as having no deferral.
    const Situacao s = ndiSituacaoIcms(Campo("CODIGO_SITUACAO_TRIBUTARIA").AsString());
    Campo("DESCRICAO_SITUACAO_TRIBUTARIA").SetValue(s.achou ? QVariant(s.descricao) : QVariant());
    if (s.diferimento != 1) {
        // A null is turned into 0 as well, so that the item does not keep an undefined deferral. A
        // value that is already 0 is not written again.
        if (ndiValor(Campo("ICMS_DIFERIDO")) != 0 || Campo("ICMS_DIFERIDO").IsNull()) Campo("ICMS_DIFERIDO").SetAsFloat(0);
        DBEditIcmsDiferido->SetEnabled(false);
    } else {
        DBEditIcmsDiferido->SetEnabled(true);
        // Values are put back just where the field is empty or zero, so a percentage typed by the
        // user stays. With a group deferral of 33 and a rate of 18, an item with both at 0 gets 33
        // and 18, and one with a typed 50 keeps the 50. Both members are 0-filled or loaded from
        // the group by ParametrosGrupoIcms.
        if (ndiValor(Campo("ICMS_DIFERIDO")) == 0) Campo("ICMS_DIFERIDO").SetAsFloat(vicmsDiferidoGrupoICMS);
        if (ndiValor(Campo("ICMS")) == 0) Campo("ICMS").SetAsFloat(V_aliquota_ICMS);
    }
    if (F_Nota_Avulsa_Detalhe->NFE_transferencia_icms == 1) {
        // Comes after the deferral branch on purpose of order: a rate restored there would
        // otherwise remain on a credit-transfer invoice.
        Campo("ICMS").SetAsFloat(0);
        Campo("VALOR_ICMS_NFE").SetAsFloat(0);
    }
    verifica_situacao(Campo("CODIGO_SITUACAO_TRIBUTARIA").AsString(), Campo("SITUACAO_TRIBUTARIA_IPI").AsString(),
                      Campo("SITUACAO_TRIBUTARIA_PIS").AsString(), Campo("SITUACAO_TRIBUTARIA_COFINS").AsString());
}

void TF_Nota_Avulsa_Detalhe_Item::b_situacao_icmsClick(ui::TObject* Sender) {
    // One handler serves three buttons, told apart by the widget that sent the click. The editor
    // chosen here also decides which exit routine checks the picked code at the end: edtRubroExit
    // refuses an unknown one, DBEdit25Exit does not.
    ui::TDBEdit* edit = Sender == b_rubro->Widget()                  ? edtRubro
                        : Sender == b_situacao_icms_comp->Widget()   ? DBEdit47
                                                                     : DBEdit25;
    if (edit->CanFocus()) edit->SetFocus();
    F_PesquisaGlobal->Query.Close();
    F_PesquisaGlobal->Query.SQL = {
        QStringLiteral("SELECT /*PRG# 4489*/ S.CODIGO_SITUACAO_TRIBUTARIA \"Situação Tributária\", S.DESCRICAO \"Descrição\""),
        QStringLiteral("  FROM ORBEX_FIS.SITUACAO_TRIBUTARIA S ORDER BY S.CODIGO_SITUACAO_TRIBUTARIA")};
    F_PesquisaGlobal->ResultField = 1;
    F_PesquisaGlobal->WordSearch = false;
    const QVariant codigo = F_PesquisaGlobal->Open();
    if (codigo.isNull()) return;
    Campo("CODIGO_SITUACAO_TRIBUTARIA").SetValue(codigo);
    if (edit == edtRubro)
        edtRubroExit(edit);
    else
        DBEdit25Exit(edit);
}

void TF_Nota_Avulsa_Detalhe_Item::verifica_situacao(const QString& situacao_icms, const QString& situacao_ipi,
                                                    const QString& situacao_pis, const QString& situacao_cofins) {
    // Brings controls and amounts into line with the four situations, tax by tax, and may be
    // called at any time: on a row that is not being edited it changes controls but no field. The
    // values come from the parameters, not from the item, so callers pass the fields after having
    // written them.
    const bool complementar = v_nota_complementar == 1;
    const bool transferencia = F_Nota_Avulsa_Detalhe != nullptr && F_Nota_Avulsa_Detalhe->NFE_transferencia_icms == 1;
    const bool edicao = EmEdicao();
    // Writes just on a row in edit and just over a value other than zero. A null therefore stays
    // null, and a row that already fits its situations is not touched by a repeated call.
    auto zera = [&](std::initializer_list<const char*> campos) {
        if (!edicao) return;
        for (const char* c : campos)
            if (ndiValor(Campo(c)) != 0) Campo(c).SetAsFloat(0);
    };
    // ICMS
    const Situacao icms = ndiSituacaoIcms(situacao_icms);
    const bool tributado = icms.tipoTributacao == 1;
    if (tributado) {
        // A taxed situation without a reduction type cannot keep a base reduction, so the editor
        // is locked and the percentage cleared together; locking alone would leave a hidden value
        // in the calculation.
        const bool reduz = icms.tipoReducao != 0;
        ndiHabilita({DBEditReducaoIcms, DBEditReducaoIcmsComp}, reduz);
        if (!reduz) zera({"REDUCAO_BASE_ICMS"});
        ndiHabilita({DBEditAliquotaIcms, DBEditAliquotaIcmsComp}, true);
        if (complementar) ndiHabilita({DBEditBaseIcmsComp, DBEditValorIcmsComp}, true);
    } else {
        ndiHabilita({DBEditReducaoIcms, DBEditReducaoIcmsComp, DBEditAliquotaIcms, DBEditAliquotaIcmsComp, DBEditValorIcmsComp}, false);
        if (complementar) DBEditBaseIcmsComp->SetEnabled(true);
        // On a credit-transfer invoice an ICMS rate above 0 protects the rate and the values from
        // being cleared, even though the situation is not taxed. The same exception is repeated in
        // the IVA part below and must stay equal to this one.
        if (!(transferencia && ndiValor(Campo("ICMS")) > 0)) zera({"ICMS", "VALOR_ICMS_NFE", "REDUCAO_BASE_ICMS", "ALIQUOTA_ICMS_NFE"});
    }
    // ST
    if (icms.substituicao == 1) {
        Q_ICMSST.Close();
        Q_ICMSST.Open();
        ndiHabilita({rgModalidadeST, DBEditBaseST, DBEditAliquotaST, DBEditReducaoST, DBEditValorST, DBEditBaseSTRetido,
                     DBEditAliquotaSTRetido, DBEditReducaoSTRetido, DBEditValorSTRetido, DBLookupFormatoST},
                    true);
        // Without a positive substitution rate the other substitution figures have no basis: with
        // the rate at 0 and VALOR_ICMS_ST at 35, the 35 is cleared. The base in
        // BASE_CALCULO_ICMS_ST is not part of this list.
        if (ndiValor(Campo("ALIQUOTA_ICMS_ST")) <= 0)
            zera({"ALIQUOTA_ICMS_ST", "REDUCAO_BASE_ICMS_ST", "VALOR_ICMS_ST", "BASE_CALCULO_ICMS_ST_RETIDO", "ALIQUOTA_ICMS_ST_RETIDO",
                  "ALIQUOTA_RED_ICMS_ST_RETIDO", "VALOR_ICMS_ST_RETIDO"});
        // A modality not yet chosen starts as that of the item's own ICMS; one already stored is
        // kept.
        if (edicao && Campo("MODALIDADE_ICMS_ST").IsNull()) Campo("MODALIDADE_ICMS_ST").SetValue(Campo("MODALIDADE_ICMS").Value());
        rgModalidadeSTComp->SetEnabled(true);
        // The supplementary page is stricter than the normal one. Substitution under a situation
        // that is not taxed opens the normal page's editors above, but locks the supplementary
        // ones and clears rate, reduction and value.
        if (tributado) {
            const bool reduz = icms.tipoReducao != 0;
            DBEditReducaoSTComp->SetEnabled(reduz);
            if (!reduz) zera({"REDUCAO_BASE_ICMS_ST"});
            ndiHabilita({DBEditBaseSTComp, DBEditValorSTComp, DBEditAliquotaSTComp}, true);
        } else {
            ndiHabilita({DBEditReducaoSTComp, DBEditBaseSTComp, DBEditValorSTComp, DBEditAliquotaSTComp}, false);
            zera({"ALIQUOTA_ICMS_ST", "REDUCAO_BASE_ICMS_ST", "VALOR_ICMS_ST"});
        }
    } else {
        ndiHabilita({rgModalidadeSTComp, rgModalidadeST, DBEditBaseST, DBEditAliquotaST, DBEditReducaoST, DBEditValorST,
                     DBEditBaseSTRetido, DBEditAliquotaSTRetido, DBEditReducaoSTRetido, DBEditValorSTRetido, DBLookupFormatoST,
                     DBEditBaseSTComp, DBEditAliquotaSTComp, DBEditValorSTComp, DBEditReducaoSTComp},
                    false);
        // Without substitution the base is cleared too, unlike in the branches above, because no
        // part of the substitution applies any longer.
        zera({"BASE_CALCULO_ICMS_ST", "ALIQUOTA_ICMS_ST", "REDUCAO_BASE_ICMS_ST", "VALOR_ICMS_ST"});
    }
    // IVA
    if (tributado) {
        DBEditAliquotaIva->SetEnabled(true);
        if (complementar) ndiHabilita({DBEditBaseIva, DBEditValorIva}, true);
    } else {
        ndiHabilita({DBEditAliquotaIva, DBEditValorIva}, false);
        if (complementar) DBEditBaseIva->SetEnabled(true);
        if (!(transferencia && ndiValor(Campo("ICMS")) > 0)) zera({"ICMS", "VALOR_ICMS_NFE", "ALIQUOTA_ICMS_NFE"});
    }
    // IPI
    const Situacao ipi = ndiSituacaoIpi(situacao_ipi);
    // A taxed situation with the zero-rate mark is handled like one that is not taxed: no rate or
    // value can be typed. On a supplementary invoice the base stays open in both cases.
    if (ipi.tipoTributacao != 1 || ipi.aliquotaZero == 1) {
        ndiHabilita({DBEditAliquotaIpi, DBEditValorIpi, DBEditAliquotaIpiComp, DBEditValorIpiComp}, false);
        if (complementar) DBEditBaseIpiComp->SetEnabled(true);
        // Must be read before the fields are zeroed, as both would be 0 afterwards. It limits the
        // recalculation to the case where an IPI really went away from an ordinary invoice's item;
        // the totals need no new pass when there was none.
        const bool tinha = ndiValor(Campo("IPI")) != 0 || ndiValor(Campo("IPI_VALOR")) != 0;
        zera({"IPI", "IPI_VALOR", "VALOR_IPI_NFE", "ALIQUOTA_IPI_NFE"});
        if (edicao && tinha && v_nota_complementar == 0) Recalcula();
    } else {
        ndiHabilita({DBEditAliquotaIpi, DBEditAliquotaIpiComp, DBEditValorIpi}, true);
        if (complementar) ndiHabilita({DBEditBaseIpiComp, DBEditValorIpiComp}, true);
    }
    // PIS/COFINS
    if (metodo_pis_cofins == QLatin1String("METODO_A")) {
        const Situacao pis = ndiSituacaoPisCofins(situacao_pis, false);
        int tipoCofins = -1;
        // Three outcomes for one tax. Type 1 without the zero-rate mark opens the rate and returns
        // true. Types 2 and 3 lock it and clear rate and value, but keep the base, and return
        // true. Everything else, type 1 with the zero-rate mark included, clears the base as well
        // and returns false.
        auto regra = [&](const Situacao& s, int tipo, std::initializer_list<ui::TControl*> edits, const char* aliquota, const char* valor,
                         const char* base) {
            if (tipo == 1 && s.aliquotaZero == 0) {
                ndiHabilita(edits, true);
                return true;
            }
            ndiHabilita(edits, false);
            if (tipo == 2 || tipo == 3) {
                zera({aliquota, valor});
                return true;
            }
            zera({aliquota, valor, base});
            return false;
        };
        // An unknown PIS code counts as type 0, which falls in the last outcome of the rule.
        const int tipoPis = pis.achou ? pis.tipoTributacao : 0;
        if (!regra(pis, tipoPis, {DBEditAliquotaPis, DBEditAliquotaPisComp}, "ALIQUOTA_PERCENTUAL_PIS", "VALOR_PIS_NFE", "BASE_CALCULO_PIS"))
            tipoCofins = tipoPis;
        const Situacao cofins = ndiSituacaoPisCofins(situacao_cofins, false);
        // The -1 survives when the PIS rule returned true, and COFINS is then judged by its own
        // type. When it returned false, COFINS follows the PIS type: a PIS of type 4 makes COFINS
        // be judged as type 4 whatever its own code says. The zero-rate mark is still taken from
        // the COFINS situation.
        if (tipoCofins < 0) tipoCofins = cofins.achou ? cofins.tipoTributacao : 0;
        regra(cofins, tipoCofins, {DBEditAliquotaCofins, DBEditAliquotaCofinsComp}, "ALIQUOTA_PERCENTUAL_COFINS", "VALOR_COFINS_NFE",
              "BASE_CALCULO_COFINS");
    } else if (complementar) {
        // A supplementary invoice outside METODO_A has its situations and bases typed by hand; the
        // rate and the value open unless the situation is a zero-rate one. An unknown code has no
        // such mark, so it leaves them open.
        ndiHabilita({DBEditSituacaoPisComp, b_situacao_pis_comp, DBEditBasePisComp}, true);
        ndiHabilita({DBEditAliquotaPisComp, DBEditValorPisComp}, ndiSituacaoPisCofins(situacao_pis, false).aliquotaZero != 1);
        ndiHabilita({DBEditSituacaoCofinsComp, b_situacao_cofins_comp, DBEditBaseCofinsComp}, true);
        ndiHabilita({DBEditAliquotaCofinsComp, DBEditValorCofinsComp}, ndiSituacaoPisCofins(situacao_cofins, false).aliquotaZero != 1);
    } else {
        // On an ordinary invoice the situations and rates come from
        // parametros_pis_cofins_metodo_b, so they are locked against typing here.
        ndiHabilita({DBEditSituacaoPis, b_situacao_pis, DBEditSituacaoPisComp, b_situacao_pis_comp, DBEditSituacaoCofinsComp,
                     b_situacao_cofins_comp, DBEditAliquotaPis, DBEditAliquotaCofins, DBEditAliquotaPisComp, DBEditAliquotaCofinsComp},
                    false);
    }
    // Situation "090" of a credit-transfer invoice is typed by hand.
    if (situacao_icms == QLatin1String("090") && transferencia)
        ndiHabilita({DBEditBaseIcms, DBEditAliquotaIcms, DBEditValorIcms}, true);
}

// Relief --------------------------------------------------------------------------------------

void TF_Nota_Avulsa_Detalhe_Item::ConfiguraDesoneracao() {
    // The company's setting decides whether the relief is shown on both pages. CalculaDesoneracao
    // reads the visibility of these editors to know which page counts, so this has to run before
    // it.
    const bool exige = BuscaCampo(QStringLiteral("ORBEX_FIS.EMPRESA"), QStringLiteral("EXIGE_BENEFICIO_FISCAL_ICMS"),
                                  QStringLiteral("CODIGO_EMPRESA"), {}, CodigoEmpresa())
                           .toInt() == 1;
    for (ui::TControl* c : std::initializer_list<ui::TControl*>{LabelAliquotaDesoneracao, DBEditAliquotaDesoneracao, LabelValorDesoneracao,
                                                                DBEditValorDesoneracao, LabelAliquotaDesoneracaoComp,
                                                                DBEditAliquotaDesoneracaoComp, LabelValorDesoneracaoComp,
                                                                DBEditValorDesoneracaoComp})
        c->SetVisible(exige);
}

void TF_Nota_Avulsa_Detalhe_Item::CalculaDesoneracao() {
    // The calculation gets the item and which of the two pages is active. It can answer with no
    // value, and then the amount on the item stays as it is; an answer of 0 is written.
    if (!EmEdicao()) return;
    outgoing::PaginasDesoneracao paginas;
    paginas.normalAtiva = DBEditValorDesoneracao->Visible() && DBEditValorDesoneracao->Enabled();
    paginas.complementarAtiva = DBEditAliquotaDesoneracaoComp->Visible() && DBEditValorDesoneracaoComp->Enabled();
    const std::optional<double> valor = outgoing::CalculaDesoneracao(LeItem(), paginas);
    if (valor) Campo("VALOR_DESONERACAO").SetAsFloat(*valor);
}

// DIFAL ----------------------------------------------------------------------------------------

QString TF_Nota_Avulsa_Detalhe_Item::FormaDifalGrupoIcms() {
    // Reads the group of the item's own product, for the region of the customer's state and the
    // invoice's category. Of several rows the lowest key wins, and without any row the answer is
    // "N", so CalculaDifal receives a form in every case.
    db::Query q(db::Data_Base());
    q.SQL = {QStringLiteral("SELECT /*PRG# 4489*/ NVL(IG.FORMA_DIFAL_CONSUMIDOR_FINAL, 'N') FORMA FROM ORBEX_VEN.ITEM_GRUPO_ICMS IG"),
             QStringLiteral("  JOIN ORBEX_VEN.PRODUTO P ON P.SEQUENCIAL_GRUPO_ICMS = IG.SEQUENCIAL_GRUPO_ICMS"),
             QStringLiteral("  JOIN ORBEX_FIN.CLIENTE C ON C.CODIGO_CLIENTE = :CODIGO_CLIENTE"),
             QStringLiteral("  JOIN ORBEX_MAT.ESTADO E ON E.UF = C.UF AND E.CODIGO_REGIAO_UF = IG.DESTINO"),
             QStringLiteral(" WHERE P.CODIGO_PRODUTO = :CODIGO_PRODUTO AND IG.SEQUENCIAL_CATEGORIA_PEDIDO = :SEQUENCIAL_CATEGORIA_PEDIDO"),
             QStringLiteral(" ORDER BY IG.SEQUENCIAL_ITEM_GRUPO_ICMS LIMIT 1")};
    q.ParamByName(QStringLiteral("CODIGO_CLIENTE")).SetValue(Nota().FieldByName(QStringLiteral("CODIGO_CLIENTE")).Value());
    q.ParamByName(QStringLiteral("CODIGO_PRODUTO")).SetValue(Campo("CODIGO_PRODUTO").Value());
    q.ParamByName(QStringLiteral("SEQUENCIAL_CATEGORIA_PEDIDO"))
        .SetValue(Nota().FieldByName(QStringLiteral("SEQUENCIAL_CATEGORIA_PEDIDO")).Value());
    q.Open();
    return q.IsEmpty() ? QStringLiteral("N") : q.FieldByName(QStringLiteral("FORMA")).AsString();
}

void TF_Nota_Avulsa_Detalhe_Item::CalculaDifal() {
    // Opened on first use and left open for the next calls. The context is built after it.
    if (!Q_Entidade.Active()) Q_Entidade.Open();
    outgoing::ContextoItemNota c = Contexto();
    const QString forma = FormaDifalGrupoIcms();
    // The calculation takes the form as a single character, so just the first letter of the
    // group's text counts and an empty text becomes 'N'.
    c.formaDifalGrupo = forma.isEmpty() ? 'N' : forma.at(0).toLatin1();
    AplicaResultado(outgoing::CalculaDifal(LeItem(), c));
}

void TF_Nota_Avulsa_Detalhe_Item::btnCalcularDifalClick(ui::TObject*) {
    // The question is asked when at least one of the three amounts is above 0, since the
    // calculation would replace it. With all of them null or 0 there is nothing to lose and it
    // runs at once; any answer other than yes leaves the amounts alone.
    if (ndiValor(Campo("VALOR_ICMS_INTER_UF_REM")) <= 0 && ndiValor(Campo("VALOR_ICMS_INTER_UF_DESTINO")) <= 0 &&
        ndiValor(Campo("VALOR_COMBATE_POBREZA")) <= 0) {
        CalculaDifal();
        return;
    }
    if (ui::MessageDlg(kRecalculaDifal, ui::MsgDlgType::Confirmation, ui::mbYesNo, QStringLiteral(" ")) == ui::mrYes) CalculaDifal();
}

// IVA layout -----------------------------------------------------------------------------------

void TF_Nota_Avulsa_Detalhe_Item::ConfiguraLayoutIva(bool Ativa) {
    // Swaps the ordinary sheets for the supplementary one with the IVA page alone in it, and back.
    // Other methods take the visibility of tsImpostos as the sign of which CFOP editor and which
    // DIFAL sheet are in use. tsCompDifal is not set here; it is left to ConfiguraAbaDifal, which
    // should follow.
    tsImpostos->SetTabVisible(!Ativa);
    tsPatrimonio->SetTabVisible(!Ativa);
    tsISS->SetTabVisible(!Ativa);
    tsComplemento->SetTabVisible(Ativa);
    for (ui::TTabSheet* t : {tsCompICMS, tsCompICMSST, tsCompIPI, tsCompPIS, tsCompCOFINS, tsCompOutros}) t->SetTabVisible(!Ativa);
    // The IVA sheet keeps its tab (a sheet without one cannot show) and stands alone
    // under the flat buttons.
    tsIVA->SetTabVisible(Ativa);
    pcComplemento->SetTabStyle(Ativa ? ui::TTabStyle::FlatButtons : ui::TTabStyle::Tabs);
    // Chosen last, when the tab of the page to be shown is already visible.
    pcComplemento->SetActivePage(Ativa ? tsIVA : tsCompICMS);
}

void TF_Nota_Avulsa_Detalhe_Item::edtRubroExit(ui::TObject*) {
    const QString codigo = Campo("CODIGO_SITUACAO_TRIBUTARIA").AsString();
    // An empty code just clears the description. It returns before verifica_situacao, so the
    // controls and amounts stay as the previous code left them.
    if (codigo.trimmed().isEmpty()) {
        Campo("DESCRICAO_SITUACAO_TRIBUTARIA").Clear();
        return;
    }
    const Situacao s = ndiSituacaoIcms(codigo);
    if (!s.achou) {
        // Here an unknown code stops the user, unlike in DBEdit25Exit: the focus goes back to the
        // editor and the abort keeps what triggered the exit from going on.
        ui::MessageDlg(kRubroInvalido, ui::MsgDlgType::Warning, ui::mbOK);
        Campo("DESCRICAO_SITUACAO_TRIBUTARIA").Clear();
        if (edtRubro->CanFocus()) edtRubro->SetFocus();
        db::Abort();
    }
    Campo("DESCRICAO_SITUACAO_TRIBUTARIA").SetAsString(s.descricao);
    verifica_situacao(codigo, Campo("SITUACAO_TRIBUTARIA_IPI").AsString(), Campo("SITUACAO_TRIBUTARIA_PIS").AsString(),
                      Campo("SITUACAO_TRIBUTARIA_COFINS").AsString());
}

void TF_Nota_Avulsa_Detalhe_Item::DBEditReducaoIcmsCompExit(ui::TObject*) {
    // An ordinary item is recalculated as a whole. A supplementary one gets just its ICMS base,
    // from the total and the reduction, and keeps a typed base when the total is null or 0.
    if (EmEdicao() && v_nota_complementar == 0) Recalcula();
    if (v_nota_complementar == 1 && ndiValor(Campo("VALOR_TOTAL")) != 0)
        Campo("BASE_CALCULO_ICMS")
            .SetAsFloat(outgoing::BaseIcmsComplementar(ndiValor(Campo("VALOR_TOTAL")), ndiValor(Campo("REDUCAO_BASE_ICMS"))));
}

void TF_Nota_Avulsa_Detalhe_Item::pcComplementoChange(ui::TObject*) {
    // Moves the focus to the first editor of the page just opened. For a page not listed, such as
    // the IVA or DIFAL one, the pointer is null and the focus stays where it was.
    ui::TTabSheet* p = pcComplemento->ActivePage();
    ui::TDBEdit* primeiro = p == tsCompICMS     ? DBEdit47
                            : p == tsCompIPI    ? DBEditSituacaoIpiComp
                            : p == tsCompPIS    ? DBEditSituacaoPisComp
                            : p == tsCompCOFINS ? DBEditSituacaoCofinsComp
                            : p == tsCompICMSST ? DBEditBaseSTComp
                                                : nullptr;
    if (primeiro != nullptr && primeiro->CanFocus()) primeiro->SetFocus();
}

// IPI ------------------------------------------------------------------------------------------

void TF_Nota_Avulsa_Detalhe_Item::DBEditSituacaoIpiExit(ui::TObject*) {
    // The code is looked up among the output situations. An unknown one is not refused: its
    // description is cleared, and verifica_situacao then finds type 0, locks the rate and clears
    // the IPI.
    const Situacao s = ndiSituacaoIpi(Campo("SITUACAO_TRIBUTARIA_IPI").AsString());
    Campo("DESCRICAO_SITUACAO_IPI").SetValue(s.achou ? QVariant(s.descricao) : QVariant());
    verifica_situacao(Campo("CODIGO_SITUACAO_TRIBUTARIA").AsString(), Campo("SITUACAO_TRIBUTARIA_IPI").AsString(),
                      Campo("SITUACAO_TRIBUTARIA_PIS").AsString(), Campo("SITUACAO_TRIBUTARIA_COFINS").AsString());
}

void TF_Nota_Avulsa_Detalhe_Item::b_situacao_ipiClick(ui::TObject* Sender) {
    ui::TDBEdit* edit = Sender == b_situacao_ipi_comp->Widget() ? DBEditSituacaoIpiComp : DBEditSituacaoIpi;
    if (edit->CanFocus()) edit->SetFocus();
    F_PesquisaGlobal->Query.Close();
    F_PesquisaGlobal->Query.SQL = {
        QStringLiteral("SELECT /*PRG# 4489*/ S.CODIGO_SITUACAO_IPI \"Situação Tributária\", S.DESCRICAO \"Descrição\""),
        QStringLiteral("  FROM ORBEX_FIS.SITUACAO_TRIBUTARIA_IPI S WHERE S.OPERACAO = 'S' ORDER BY S.CODIGO_SITUACAO_IPI")};
    F_PesquisaGlobal->ResultField = 1;
    F_PesquisaGlobal->WordSearch = false;
    const QVariant codigo = F_PesquisaGlobal->Open();
    if (codigo.isNull()) return;
    Campo("SITUACAO_TRIBUTARIA_IPI").SetValue(codigo);
    // The exit routine is called directly so that the picked code gets its description and the
    // controls follow it, as after typing. It reads the field, which is why the field is set
    // first.
    DBEditSituacaoIpiExit(edit);
}

// PIS/COFINS -----------------------------------------------------------------------------------

void TF_Nota_Avulsa_Detalhe_Item::DBEditSituacaoPisExit(ui::TObject*) {
    const QString codigo = Campo("SITUACAO_TRIBUTARIA_PIS").AsString();
    // The normal page types one code for both taxes, so an accepted PIS code is copied to COFINS
    // before verifica_situacao reads the two. An empty PIS code skips the lookup and the copy, and
    // COFINS keeps what it had.
    if (!codigo.trimmed().isEmpty()) {
        const Situacao s = ndiSituacaoPisCofins(codigo, false);
        if (!s.achou) {
            // The abort comes before the copy to COFINS, so a refused code does not spread to the
            // other tax.
            ui::MessageDlg(kSituacaoNaoCadastrada, ui::MsgDlgType::Error, ui::mbOK);
            if (DBEditSituacaoPis->CanFocus()) DBEditSituacaoPis->SetFocus();
            db::Abort();
        }
        Campo("DESCRICAO_SITUACAO_PIS").SetAsString(s.descricao);
        Campo("SITUACAO_TRIBUTARIA_COFINS").SetAsString(codigo);
    }
    verifica_situacao(Campo("CODIGO_SITUACAO_TRIBUTARIA").AsString(), Campo("SITUACAO_TRIBUTARIA_IPI").AsString(),
                      Campo("SITUACAO_TRIBUTARIA_PIS").AsString(), Campo("SITUACAO_TRIBUTARIA_COFINS").AsString());
    // The rate editor may just have been locked by verifica_situacao, hence the test of its state
    // at this point and not earlier.
    if (DBEditAliquotaPis->Enabled() && DBEditAliquotaPis->CanFocus()) DBEditAliquotaPis->SetFocus();
}

void TF_Nota_Avulsa_Detalhe_Item::b_situacao_pisClick(ui::TObject* Sender) {
    // Three buttons share this handler: PIS on the normal page, PIS and COFINS on the
    // supplementary one. The COFINS button also counts as supplementary, which sets the column
    // title and leaves out the search by words.
    const bool cofins = Sender == b_situacao_cofins_comp->Widget();
    const bool complementar = cofins || Sender == b_situacao_pis_comp->Widget();
    ui::TDBEdit* edit = cofins ? DBEditSituacaoCofinsComp : complementar ? DBEditSituacaoPisComp : DBEditSituacaoPis;
    if (edit->CanFocus()) edit->SetFocus();
    F_PesquisaGlobal->Query.Close();
    F_PesquisaGlobal->Query.SQL = {
        QStringLiteral("SELECT /*PRG# 4489*/ S.CODIGO_SITUACAO_PIS_COFINS \"") +
            (complementar ? QStringLiteral("Situação Tributária") : QStringLiteral("Código")) + QStringLiteral("\", S.DESCRICAO \"Descrição\""),
        QStringLiteral("  FROM ORBEX_FIS.SITUACAO_TRIBUTARIA_PIS_COFINS S WHERE S.OPERACAO = 'S'") +
            (complementar ? QString() : QStringLiteral(" AND UPPER(S.DESCRICAO) LIKE UPPER(:wordsearch)")),
        QStringLiteral(" ORDER BY S.CODIGO_SITUACAO_PIS_COFINS")};
    F_PesquisaGlobal->ResultField = 1;
    // Has to agree with the SQL above: the :wordsearch parameter is there just for the normal
    // page.
    F_PesquisaGlobal->WordSearch = !complementar;
    const QVariant codigo = F_PesquisaGlobal->Open();
    if (codigo.isNull()) return;
    Campo(cofins ? "SITUACAO_TRIBUTARIA_COFINS" : "SITUACAO_TRIBUTARIA_PIS").SetValue(codigo);
    if (cofins)
        DBEditSituacaoCofinsCompExit(edit);
    else if (complementar)
        DBEditSituacaoPisCompExit(edit);
    else
        DBEditSituacaoPisExit(edit);
}

void TF_Nota_Avulsa_Detalhe_Item::DBEditSituacaoPisCompExit(ui::TObject*) {
    // Looks the code up among the output rows, where DBEditSituacaoPisExit accepts any operation.
    // It touches PIS alone and refuses nothing, which lets parametros_pis_cofins_metodo_b call it
    // after filling the fields.
    const Situacao s = ndiSituacaoPisCofins(Campo("SITUACAO_TRIBUTARIA_PIS").AsString(), true);
    Campo("DESCRICAO_SITUACAO_PIS").SetValue(s.achou ? QVariant(s.descricao) : QVariant());
    verifica_situacao(Campo("CODIGO_SITUACAO_TRIBUTARIA").AsString(), Campo("SITUACAO_TRIBUTARIA_IPI").AsString(),
                      Campo("SITUACAO_TRIBUTARIA_PIS").AsString(), Campo("SITUACAO_TRIBUTARIA_COFINS").AsString());
}

void TF_Nota_Avulsa_Detalhe_Item::DBEditSituacaoCofinsCompExit(ui::TObject*) {
    // The counterpart for COFINS: on the supplementary page the two taxes have separate codes, so
    // nothing is copied between them.
    const Situacao s = ndiSituacaoPisCofins(Campo("SITUACAO_TRIBUTARIA_COFINS").AsString(), true);
    Campo("DESCRICAO_SITUACAO_COFINS").SetValue(s.achou ? QVariant(s.descricao) : QVariant());
    verifica_situacao(Campo("CODIGO_SITUACAO_TRIBUTARIA").AsString(), Campo("SITUACAO_TRIBUTARIA_IPI").AsString(),
                      Campo("SITUACAO_TRIBUTARIA_PIS").AsString(), Campo("SITUACAO_TRIBUTARIA_COFINS").AsString());
}

void TF_Nota_Avulsa_Detalhe_Item::PisCofinsCompExit(bool Cofins) {
    // An ordinary item is recalculated first and the tax amount is then written from the base and
    // rate the recalculation left. On a supplementary item the typed base and rate are used
    // directly. Outside an edit neither part runs.
    if (EmEdicao() && v_nota_complementar == 0) Recalcula();
    if (!EmEdicao()) return;
    const char* base = Cofins ? "BASE_CALCULO_COFINS" : "BASE_CALCULO_PIS";
    const char* aliquota = Cofins ? "ALIQUOTA_PERCENTUAL_COFINS" : "ALIQUOTA_PERCENTUAL_PIS";
    // Empty figures become 0 on the item, not just in the sum below, so the row does not hold an
    // amount whose base or rate is null.
    if (Campo(base).IsNull()) Campo(base).SetAsFloat(0);
    if (Campo(aliquota).IsNull()) Campo(aliquota).SetAsFloat(0);
    // The rate is a percentage: a base of 1000 and a rate of 1.65 give 16.5. The amount is not
    // rounded here.
    Campo(Cofins ? "VALOR_COFINS_NFE" : "VALOR_PIS_NFE").SetAsFloat(ndiValor(Campo(aliquota)) * ndiValor(Campo(base)) / 100.0);
}

void TF_Nota_Avulsa_Detalhe_Item::tsPisCofinsShow(ui::TObject*) {
    // Bases and amounts on this page are results, so they are locked each time it is shown, and an
    // ordinary item in edit is recalculated so that they are current.
    ndiHabilita({DBEditBasePis, DBEditBaseCofins, DBEditValorPis, DBEditValorCofins}, false);
    if (v_nota_complementar == 0 && EmEdicao()) Recalcula();
}

void TF_Nota_Avulsa_Detalhe_Item::LimpaPisCofins() {
    // Used by both refusals of parametros_pis_cofins_metodo_b, so that an item without a valid
    // rule does not keep the situation and rates of the product or CFOP it had before.
    for (const char* c : {"SITUACAO_TRIBUTARIA_PIS", "ALIQUOTA_PERCENTUAL_PIS", "ALIQUOTA_PERCENTUAL_COFINS", "DESCRICAO_SITUACAO_PIS",
                          "ID_NATUREZA_RECEITA_PIS_COFINS", "SITUACAO_TRIBUTARIA_COFINS"})
        Campo(c).Clear();
}

void TF_Nota_Avulsa_Detalhe_Item::parametros_pis_cofins_metodo_b() {
    // Three reasons to do nothing: the other method is in use, the invoice is supplementary and
    // its taxes are typed, or the row is not being edited. Callers can therefore call this without
    // testing first.
    if (metodo_pis_cofins != QLatin1String("METODO_B") || v_nota_complementar == 1 || !EmEdicao()) return;
    db::Query& nota = Nota();
    const QVariant classificacao = Campo("ID_CLASSIFICACAO_FISCAL").Value();
    const bool produto = Campo("TIPO").AsString() != QLatin1String("S");
    // Without a classification no rule can answer: the product's register lacks it.
    if (classificacao.isNull() && produto) {
        ui::MessageDlg(kSemClassificacao, ui::MsgDlgType::Information, ui::mbOK);
        // Setting the remembered product to "0" makes it differ from the product on the item, so a
        // later comparison sees a change. Items of type "S" pass without a classification and do
        // not get this message.
        old_produto = QStringLiteral("0");
        LimpaPisCofins();
        db::Abort();
    }
    db::Query& q = Q_parametros_pis_cofins;
    q.Close();
    // Collects up to four candidates and keeps the one with the lowest number: 1 by customer, 2 by
    // CFOP for a final consumer, 3 by CFOP for the others, 4 the classification itself. CLI gives
    // 1 for a customer marked as final consumer or an entity of type 'F'. Rules 2 and 3 need a CLI
    // row; rule 4 joins it with LEFT JOIN and, without a customer, uses the columns that are not
    // for final consumers.
    q.SQL = {
        QStringLiteral("WITH CLI AS (SELECT /*PRG# 4489*/ CASE WHEN NVL(C.CONSUMIDOR_FINAL, 0) = 1 OR E.TIPO_ENTIDADE = 'F' THEN 1 ELSE 0 END CF"),
        QStringLiteral("               FROM ORBEX_FIN.CLIENTE C LEFT JOIN ORBEX_VEN.ENTIDADE E ON E.ID_ENTIDADE = C.ID_ENTIDADE"),
        QStringLiteral("              WHERE C.CODIGO_CLIENTE = :CODIGO_CLIENTE),"),
        QStringLiteral("     R AS ("),
        QStringLiteral("  SELECT 1 REGRA, X.CODIGO_SITUACAO_PIS_COFINS SITUACAO, NVL(X.ALIQUOTA_PIS, 0) ALIQUOTA_PIS,"),
        QStringLiteral("         NVL(X.ALIQUOTA_COFINS, 0) ALIQUOTA_COFINS, X.ID_NATUREZA_RECEITA_PIS_COFINS NATUREZA_RECEITA,"),
        QStringLiteral("         X.ID_OBSERVACAO_PIS_COFINS OBSERVACAO"),
        QStringLiteral("    FROM ORBEX_FIS.CLASSIFICACAO_FISCAL_CLIENTE X"),
        QStringLiteral("   WHERE X.CODIGO_CLIENTE = :CODIGO_CLIENTE AND X.ID_CLASSIFICACAO_FISCAL = :ID_CLASSIFICACAO_FISCAL"),
        QStringLiteral("  UNION ALL"),
        QStringLiteral("  SELECT 2, X.CODIGO_SITUACAO_PIS_COFINS, NVL(X.ALIQUOTA_PIS, 0), NVL(X.ALIQUOTA_COFINS, 0),"),
        QStringLiteral("         X.ID_NATUREZA_RECEITA_PIS_COFINS, X.ID_OBSERVACAO_PIS_COFINS"),
        QStringLiteral("    FROM ORBEX_FIS.CLASSIFICACAO_FISCAL_PC_FISICA X, CLI"),
        QStringLiteral("   WHERE X.CODIGO_NATUREZA_OPERACAO = :sequencial_natureza_operacao"),
        QStringLiteral("     AND X.ID_CLASSIFICACAO_FISCAL = :ID_CLASSIFICACAO_FISCAL AND CLI.CF = 1"),
        QStringLiteral("  UNION ALL"),
        QStringLiteral("  SELECT 3, X.CODIGO_SITUACAO_PIS_COFINS, NVL(X.ALIQUOTA_PIS, 0), NVL(X.ALIQUOTA_COFINS, 0),"),
        QStringLiteral("         X.ID_NATUREZA_RECEITA_PIS_COFINS, X.ID_OBSERVACAO_PIS_COFINS"),
        QStringLiteral("    FROM ORBEX_FIS.CLASSIFICACAO_FISCAL_PC X, CLI"),
        QStringLiteral("   WHERE X.CODIGO_NATUREZA_OPERACAO = :sequencial_natureza_operacao"),
        QStringLiteral("     AND X.ID_CLASSIFICACAO_FISCAL = :ID_CLASSIFICACAO_FISCAL AND CLI.CF = 0"),
        QStringLiteral("  UNION ALL"),
        QStringLiteral("  SELECT 4, CASE WHEN NVL(CLI.CF, 0) = 1 THEN X.CODIGO_SITUACAO_PC_FISICA ELSE X.CODIGO_SITUACAO_PIS_COFINS END,"),
        QStringLiteral("         NVL(CASE WHEN NVL(CLI.CF, 0) = 1 THEN X.ALIQUOTA_PIS_FISICA ELSE X.ALIQUOTA_PIS END, 0),"),
        QStringLiteral("         NVL(CASE WHEN NVL(CLI.CF, 0) = 1 THEN X.ALIQUOTA_COFINS_FISICA ELSE X.ALIQUOTA_COFINS END, 0),"),
        QStringLiteral("         CASE WHEN NVL(CLI.CF, 0) = 1 THEN X.ID_NATUREZA_RECEITA_PC_FISICA ELSE X.ID_NATUREZA_RECEITA_PIS_COFINS END,"),
        QStringLiteral("         CASE WHEN NVL(CLI.CF, 0) = 1 THEN X.ID_OBSERVACAO_PC_FISICA ELSE X.ID_OBSERVACAO_PIS_COFINS END"),
        QStringLiteral("    FROM ORBEX_FIS.CLASSIFICACAO_FISCAL X LEFT JOIN CLI ON 1 = 1"),
        QStringLiteral("   WHERE X.ID_CLASSIFICACAO_FISCAL = :ID_CLASSIFICACAO_FISCAL)"),
        QStringLiteral("SELECT R.REGRA, R.SITUACAO, R.ALIQUOTA_PIS, R.ALIQUOTA_COFINS, R.NATUREZA_RECEITA, R.OBSERVACAO,"),
        QStringLiteral("       (SELECT NVL(MAX(CLI.CF), 0) FROM CLI) CONSUMIDOR_FINAL, S.CODIGO_TIPO_TRIBUTACAO"),
        QStringLiteral("  FROM R LEFT JOIN ORBEX_FIS.SITUACAO_TRIBUTARIA_PIS_COFINS S ON S.CODIGO_SITUACAO_PIS_COFINS = R.SITUACAO"),
        QStringLiteral(" WHERE (SELECT METODO_PIS_COFINS FROM ORBEX.CONFIG_ORBEX) = 'METODO_B'"),
        QStringLiteral(" ORDER BY R.REGRA LIMIT 1")};
    q.ParamByName(QStringLiteral("CODIGO_CLIENTE")).SetValue(nota.FieldByName(QStringLiteral("CODIGO_CLIENTE")).Value());
    q.ParamByName(QStringLiteral("ID_CLASSIFICACAO_FISCAL")).SetValue(classificacao);
    q.ParamByName(QStringLiteral("sequencial_natureza_operacao")).SetValue(Campo("CODIGO_NATUREZA_OPERACAO").Value());
    q.Open();
    // No rule found, as for a service without classification, where no comparison with a null can
    // match: the item keeps its PIS/COFINS fields and the user is told nothing.
    if (q.IsEmpty()) return;
    auto r = [&q](const char* c) -> db::Field& { return q.FieldByName(QString::fromLatin1(c)); };
    // One rule gives a single situation for both taxes but a rate for each. The two exit routines
    // at the end read the codes from the item, so they come after the writes; they fill the
    // descriptions and set the controls.
    if (!r("SITUACAO").IsNull() && !classificacao.isNull()) {
        const QString situacao = r("SITUACAO").AsString();
        Campo("SITUACAO_TRIBUTARIA_PIS").SetAsString(situacao);
        Campo("SITUACAO_TRIBUTARIA_COFINS").SetAsString(situacao);
        Campo("ALIQUOTA_PERCENTUAL_PIS").SetAsFloat(r("ALIQUOTA_PIS").AsFloat());
        Campo("ALIQUOTA_PERCENTUAL_COFINS").SetAsFloat(r("ALIQUOTA_COFINS").AsFloat());
        Campo("ID_NATUREZA_RECEITA_PIS_COFINS").SetValue(r("NATUREZA_RECEITA").Value());
        Campo("ID_OBSERVACAO_PIS_COFINS").SetValue(r("OBSERVACAO").Value());
        DBEditSituacaoPisCompExit(DBEditSituacaoPisComp);
        DBEditSituacaoCofinsCompExit(DBEditSituacaoCofinsComp);
        return;
    }
    // The rule with the lowest number decides even when its situation is empty. If rule 1 exists
    // for the customer without a code and rule 4 has one, rule 4 is not used: the user is sent to
    // complete the customer's entry.
    if (r("SITUACAO").IsNull()) {
        const QString id = classificacao.toString();
        const QString cfop = Campo("CODIGO_NATUREZA_OPERACAO").AsString();
        const QString inicio = QStringLiteral("O Código da situação tributária para PIS/COFINS deve ser preenchido no cadastro classificação fiscal: ");
        const QString inicioCadastro =
            QStringLiteral("O Código da situação tributária para PIS/COFINS deve ser preenchido no cadastro de classificação fiscal: ");
        QString mensagem;
        ui::MsgDlgType tipo = ui::MsgDlgType::Warning;
        // The rule number tells where the code is missing, so each text names the place in the
        // register to be filled. The default branch is rule 4 and picks its wording by the
        // customer's final consumer flag, since that rule reads different columns for the two
        // cases.
        switch (r("REGRA").AsInteger()) {
        case 1:
            mensagem = inicio + id + QStringLiteral("na Aba \"Clientes\" para o cliente: ") + nota.FieldByName(QStringLiteral("CODIGO_CLIENTE")).AsString();
            tipo = ui::MsgDlgType::Information;
            break;
        case 2:
            mensagem = inicio + id + QStringLiteral("na Aba (PIS/COFINS - Consumidor Final/Pessoa Física) para variação por cfop: ") + cfop;
            tipo = ui::MsgDlgType::Information;
            break;
        case 3:
            mensagem = inicioCadastro + id + QStringLiteral(" para variação por cfop: ") + cfop;
            break;
        default:
            mensagem = r("CONSUMIDOR_FINAL").AsInteger() == 1
                           ? QStringLiteral("O Código da situação tributária para (PIS/COFINS - Consumidor Final/Pessoa Física) deve ser "
                                            "preenchido no cadastro de classificação fiscal: ") +
                                 id
                           : inicioCadastro + id;
            break;
        }
        ui::MessageDlg(mensagem, tipo, ui::mbOK);
        LimpaPisCofins();
        // Both remembered values become "0" so that the product and the CFOP count as changed when
        // next compared; DBEditCFOPExit then asks for the rules again even with the same code.
        // Entering the CFOP editor first replaces the value with the current code.
        old_produto = QStringLiteral("0");
        old_cfop = QStringLiteral("0");
        db::Abort();
    }
}

void TF_Nota_Avulsa_Detalhe_Item::CarregaDeducoesPisCofins() {
    // All flags go to 0 before loading because either query may find no row, and the deductions of
    // the item handled before would otherwise remain in force.
    v_empresa_deduz_icms_pis = v_empresa_deduz_icms_cofins = v_empresa_deduz_fecp_base_pis = v_empresa_deduz_fecp_base_cofins = 0;
    v_grupo_icms_possui_excecao_base_pis_cofins = v_grupo_icms_deduz_icms_base_pis = v_grupo_icms_deduz_icms_base_cofins = 0;
    v_grupo_icms_deduz_fecp_base_pis = v_grupo_icms_deduz_fecp_base_cofins = 0;
    db::Query e(db::Data_Base());
    e.SQL = {QStringLiteral("SELECT /*PRG# 4489*/ NVL(DEDUZ_ICMS_PIS, 0) DEDUZ_ICMS_PIS, NVL(DEDUZ_ICMS_COFINS, 0) DEDUZ_ICMS_COFINS,"),
             QStringLiteral("       NVL(DEDUZ_FECP_BASE_PIS, 0) DEDUZ_FECP_BASE_PIS, NVL(DEDUZ_FECP_BASE_COFINS, 0) DEDUZ_FECP_BASE_COFINS"),
             QStringLiteral("  FROM ORBEX_FIS.EMPRESA WHERE CODIGO_EMPRESA = :CODIGO_EMPRESA")};
    e.ParamByName(QStringLiteral("CODIGO_EMPRESA")).SetAsFloat(CodigoEmpresa());
    e.Open();
    if (!e.IsEmpty()) {
        v_empresa_deduz_icms_pis = e.FieldByName(QStringLiteral("DEDUZ_ICMS_PIS")).AsInteger();
        v_empresa_deduz_icms_cofins = e.FieldByName(QStringLiteral("DEDUZ_ICMS_COFINS")).AsInteger();
        v_empresa_deduz_fecp_base_pis = e.FieldByName(QStringLiteral("DEDUZ_FECP_BASE_PIS")).AsInteger();
        v_empresa_deduz_fecp_base_cofins = e.FieldByName(QStringLiteral("DEDUZ_FECP_BASE_COFINS")).AsInteger();
    }
    // Of the group rows of the material's products, the lowest key.
    db::Query g(db::Data_Base());
    // Looks at the groups of all products of the same material, not just the one with a box
    // quantity of 1 as in ParametrosGrupoIcms. The region comes from the customer's state and the
    // category from the invoice, as in FormaDifalGrupoIcms.
    g.SQL = {QStringLiteral("SELECT /*PRG# 4489*/ NVL(IG.POSSUI_EXCECAO_BASE_PIS_COFINS, 0) POSSUI_EXCECAO_BASE_PIS_COFINS,"),
             QStringLiteral("       NVL(IG.DEDUZ_ICMS_BASE_PIS, 0) DEDUZ_ICMS_BASE_PIS, NVL(IG.DEDUZ_ICMS_BASE_COFINS, 0) DEDUZ_ICMS_BASE_COFINS,"),
             QStringLiteral("       NVL(IG.DEDUZ_FECP_BASE_PIS, 0) DEDUZ_FECP_BASE_PIS, NVL(IG.DEDUZ_FECP_BASE_COFINS, 0) DEDUZ_FECP_BASE_COFINS"),
             QStringLiteral("  FROM ORBEX_VEN.PRODUTO PI"),
             QStringLiteral("  JOIN ORBEX_VEN.PRODUTO P ON P.CODIGO_MATERIAL = PI.CODIGO_MATERIAL"),
             QStringLiteral("  JOIN ORBEX_VEN.ITEM_GRUPO_ICMS IG ON IG.SEQUENCIAL_GRUPO_ICMS = P.SEQUENCIAL_GRUPO_ICMS"),
             QStringLiteral("  JOIN ORBEX_FIN.CLIENTE C ON C.CODIGO_CLIENTE = :CODIGO_CLIENTE"),
             QStringLiteral("  JOIN ORBEX_MAT.ESTADO E ON E.UF = C.UF AND E.CODIGO_REGIAO_UF = IG.DESTINO"),
             QStringLiteral(" WHERE PI.CODIGO_PRODUTO = :CODIGO_PRODUTO AND IG.SEQUENCIAL_CATEGORIA_PEDIDO = :SEQUENCIAL_CATEGORIA_PEDIDO"),
             QStringLiteral(" ORDER BY IG.SEQUENCIAL_ITEM_GRUPO_ICMS LIMIT 1")};
    g.ParamByName(QStringLiteral("CODIGO_CLIENTE")).SetValue(Nota().FieldByName(QStringLiteral("CODIGO_CLIENTE")).Value());
    g.ParamByName(QStringLiteral("CODIGO_PRODUTO")).SetValue(Campo("CODIGO_PRODUTO").Value());
    g.ParamByName(QStringLiteral("SEQUENCIAL_CATEGORIA_PEDIDO"))
        .SetValue(Nota().FieldByName(QStringLiteral("SEQUENCIAL_CATEGORIA_PEDIDO")).Value());
    g.Open();
    // Without a group row the company's flags loaded above stand and the group's stay at 0, that
    // is, with no exception to them.
    if (g.IsEmpty()) return;
    v_grupo_icms_possui_excecao_base_pis_cofins = g.FieldByName(QStringLiteral("POSSUI_EXCECAO_BASE_PIS_COFINS")).AsInteger();
    v_grupo_icms_deduz_icms_base_pis = g.FieldByName(QStringLiteral("DEDUZ_ICMS_BASE_PIS")).AsInteger();
    v_grupo_icms_deduz_icms_base_cofins = g.FieldByName(QStringLiteral("DEDUZ_ICMS_BASE_COFINS")).AsInteger();
    v_grupo_icms_deduz_fecp_base_pis = g.FieldByName(QStringLiteral("DEDUZ_FECP_BASE_PIS")).AsInteger();
    v_grupo_icms_deduz_fecp_base_cofins = g.FieldByName(QStringLiteral("DEDUZ_FECP_BASE_COFINS")).AsInteger();
}

// ISS --------------------------------------------------------------------------------------------

void TF_Nota_Avulsa_Detalhe_Item::CalculaIss() {
    // Runs just with the electronic service invoice on and the row in edit. The calculation
    // changes the local copy of the item, and from it the base and the amount alone go back to the
    // dataset, so other changes to the copy would be lost.
    if (nota_servico_eletronica != 1 || !EmEdicao()) return;
    outgoing::ItemNotaAvulsa i = LeItem();
    outgoing::CalculaIss(i, true);
    Campo("BASE_CALCULO_ISS").SetAsFloat(i.baseCalculoIss);
    Campo("VALOR_ISS").SetAsFloat(i.valorIss);
}
