#include "src/incoming/U_NotaEntradaDetalhe.h"

#include <QDate>

#include "platform/data/Database.h"
#include "platform/data/Errors.h"
#include "platform/data/Format.h"
#include "platform/ui/Dialogs.h"

#include "src/billing/U_NotaEntradaAcerto.h"
#include "src/forms/BaseForms.h"
#include "src/forms/C_PesquisaGlobal5.h"
#include "src/frame/Rotinas.h"
#include "src/frame/NumeracaoNota.h"
#include "src/frame/U_ORBEX.h"
#include "src/frame/U_ORBEX_Controles.h"
#include "src/forms/U_Preview.h"
#include "src/incoming/NotaPromissoria.h"
#include "src/incoming/U_NotaEntrada.h"
#include "src/incoming/U_NotaEntradaDetalheCompraReferente.h"
#include "src/incoming/U_NotaEntradaDetalheItem.h"
#include "src/incoming/U_NotaEntradaDetalheItemEspecie.h"
#include "src/incoming/U_NotaEntradaDetalheOutraTributacao.h"
#include "src/incoming/U_NotaEntradaDetalheTituloAdiantamento.h"
#include "src/incoming/U_NotaEntradaDetalheTributacao.h"
#include "src/payables/U_Titulo_Pagar.h"
#include "src/payables/U_Titulo_Pagar_Detalhe.h"

TF_NotaEntradaDetalhe* F_NotaEntradaDetalhe = nullptr;

namespace {

// The month in Portuguese, upper case, whatever the server's own language.
QString detalheMesExtenso(const QString& data) {
    return QStringLiteral("(ARRAY['JANEIRO','FEVEREIRO','MARÇO','ABRIL','MAIO','JUNHO','JULHO','AGOSTO','SETEMBRO','OUTUBRO',"
                          "'NOVEMBRO','DEZEMBRO'])[CAST(EXTRACT(MONTH FROM %1) AS INTEGER)]")
        .arg(data);
}

// One half of the invoice's titles: `vencimentos` the titles counted through
// ORBEX_MAT.VENCIMENTOS_NOTA (their part of the invoice), else the invoice's own.
QStringList detalheTitulosMetade(bool vencimentos) {
    const QString vencimento = QStringLiteral("T.DATA_VENCIMENTO");
    const QString emissao = QStringLiteral("T.DATA_EMISSAO");
    QStringList sql{
        QStringLiteral("SELECT /*+RULE*/ /*PRG# 3337*/ T.*, E.CODIGO_ESPECIE, E.DESCRICAO DESCRICAO_ESPECIE_TITULO,"),
        QStringLiteral("       SUBSTR(ORBEX_FIN.DESCRICAO_TITULO(T.SEQUENCIAL_TITULO_PAGAR), 1, 40) DESCRICAO_TITULO,"),
        QStringLiteral("       I.MASCARA, I.DESCRICAO DESCRICAO_INDICE, NE.NOTA_ENTRADA, NE.DATA_EMISSAO DATA_EMISSAO_NOTA,"),
        QStringLiteral("       ORBEX_FIN.VALOR_LIQUIDO_PAGAR(T.SEQUENCIAL_TITULO_PAGAR) VALOR_LIQUIDO,"),
        QStringLiteral("       CASE WHEN T.CODIGO_CLIENTE IS NOT NULL THEN CE.NOME ELSE F.RAZAO_SOCIAL END RAZAO_SOCIAL_FORNECEDOR,"),
        QStringLiteral("       NVL(T.CODIGO_CLIENTE, T.CODIGO_FORNECEDOR) CODIGO_CLIENTE_FORNECEDOR, F.CIDADE,"),
        QStringLiteral("       F.CODIGO_BANCO CODIGO_BANCO_F, F.CODIGO_AGENCIA CODIGO_AGENCIA_F, F.DIGITO_AGENCIA DIGITO_AGENCIA_F,"),
        QStringLiteral("       F.CONTA_CORRENTE_FORNECEDOR CONTA_CORRENTE_F, F.DIGITO_CONTA_CORRENTE DIGITO_CONTA_CORRENTE_F,"),
        QStringLiteral("       EM.RAZAO_SOCIAL RAZAO_SOCIAL_EMPRESA, EL.RAZAO_SOCIAL RAZAO_SOCIAL_LOCAL, B.NOME NOME_BANCO,"),
        QStringLiteral("       TO_CHAR(%1, 'DD') || ' de ' || %2 || ' de ' || TO_CHAR(%1, 'YYYY') \"Vencimento NP\",")
            .arg(vencimento, detalheMesExtenso(vencimento)),
        QStringLiteral("       TO_CHAR(%1, 'DD') || ' de ' || %2 || ' de ' || TO_CHAR(%1, 'YYYY') \"Emissão NP\",")
            .arg(emissao, detalheMesExtenso(emissao)),
        QStringLiteral("       TO_CHAR(%1, 'DD') \"Dia\", %2 || ' de ' || TO_CHAR(%1, 'YYYY') \"Mes Ano Vencimento\",")
            .arg(vencimento, detalheMesExtenso(vencimento)),
        QStringLiteral("       CASE WHEN LENGTH(REGEXP_REPLACE(NVL(CL.CGC, F.CGC), '[^0-9]', '', 'g')) <= 11"),
        QStringLiteral("            THEN SUBSTR(LPAD(REGEXP_REPLACE(NVL(CL.CGC, F.CGC), '[^0-9]', '', 'g'), 11, '0'), 1, 3) || '.' ||"),
        QStringLiteral("                 SUBSTR(LPAD(REGEXP_REPLACE(NVL(CL.CGC, F.CGC), '[^0-9]', '', 'g'), 11, '0'), 4, 3) || '.' ||"),
        QStringLiteral("                 SUBSTR(LPAD(REGEXP_REPLACE(NVL(CL.CGC, F.CGC), '[^0-9]', '', 'g'), 11, '0'), 7, 3) || '-' ||"),
        QStringLiteral("                 SUBSTR(LPAD(REGEXP_REPLACE(NVL(CL.CGC, F.CGC), '[^0-9]', '', 'g'), 11, '0'), 10, 2)"),
        QStringLiteral("            ELSE ORBEX.FORMATA_CNPJ(REGEXP_REPLACE(NVL(CL.CGC, F.CGC), '[^0-9]', '', 'g')) END CGC_FORNECEDOR,"),
    };
    sql << (vencimentos ? QStringLiteral("       V.VALOR_PAGO VALOR_TITULO") : QStringLiteral("       T.VALOR VALOR_TITULO"));
    sql << QStringList{
        QStringLiteral("  FROM ORBEX_FIN.TITULO_PAGAR T"),
    };
    if (vencimentos)
        sql << QStringLiteral("  JOIN ORBEX_MAT.VENCIMENTOS_NOTA V ON V.SEQUENCIAL_TITULO_PAGAR = T.SEQUENCIAL_TITULO_PAGAR"
                              " AND V.SEQUENCIAL_NOTA_ENTRADA = :SEQUENCIAL_NOTA_ENTRADA");
    sql << QStringList{
        QStringLiteral("  LEFT JOIN ORBEX_FIN.ESPECIE_TITULO E ON E.SEQUENCIAL_ESPECIE_TITULO = T.SEQUENCIAL_ESPECIE_TITULO"),
        QStringLiteral("  LEFT JOIN ORBEX_FIN.INDICE I ON I.CODIGO_INDICE = T.CODIGO_INDICE"),
        QStringLiteral("  LEFT JOIN ORBEX_MAT.NOTA_ENTRADA NE ON NE.SEQUENCIAL_NOTA_ENTRADA = :SEQUENCIAL_NOTA_ENTRADA"),
        QStringLiteral("  LEFT JOIN ORBEX_MAT.FORNECEDOR F ON F.CODIGO_FORNECEDOR = T.CODIGO_FORNECEDOR"),
        QStringLiteral("  LEFT JOIN ORBEX_FIN.CLIENTE CL ON CL.CODIGO_CLIENTE = T.CODIGO_CLIENTE"),
        QStringLiteral("  LEFT JOIN ORBEX_VEN.ENTIDADE CE ON CE.ID_ENTIDADE = CL.ID_ENTIDADE"),
        QStringLiteral("  LEFT JOIN ORBEX_FIS.EMPRESA EM ON EM.CODIGO_EMPRESA = T.CODIGO_EMPRESA"),
        QStringLiteral("  LEFT JOIN ORBEX_FIS.EMPRESA EL ON EL.CODIGO_EMPRESA = T.CODIGO_EMPRESA_LOCAL"),
        QStringLiteral("  LEFT JOIN ORBEX_FIN.BANCO B ON B.CODIGO_BANCO = T.CODIGO_BANCO"),
        QStringLiteral(" WHERE T.CODIGO_EMPRESA > 0"),
        QStringLiteral("   AND ORBEX.PERMISSAO_EMPRESA(T.CODIGO_EMPRESA) = 1 AND ORBEX.PERMISSAO_EMPRESA(T.CODIGO_EMPRESA_LOCAL) = 1"),
    };
    if (!vencimentos) {
        sql << QStringList{
            QStringLiteral("   AND T.SEQUENCIAL_NOTA_ENTRADA = :SEQUENCIAL_NOTA_ENTRADA"),
            QStringLiteral("   AND (:EMPRESA = 0 OR T.CODIGO_EMPRESA = :EMPRESA)"),
            QStringLiteral("   AND NOT EXISTS (SELECT 1 FROM ORBEX_MAT.VENCIMENTOS_NOTA X WHERE X.SEQUENCIAL_TITULO_PAGAR = T.SEQUENCIAL_TITULO_PAGAR)"),
        };
    }
    return sql;
}

QStringList detalheTitulosSql() {
    QStringList sql = detalheTitulosMetade(false);
    sql << QStringLiteral("UNION ALL");
    sql << detalheTitulosMetade(true);
    sql << QStringLiteral(" ORDER BY DATA_VENCIMENTO, SEQUENCIAL_TITULO_PAGAR");
    return sql;
}

// The invoice's own statements for a title row: every listed column, the dates as
// whole days, empty amounts as 0 and an empty bank title number as ".".
void detalheTitulosAtualizacao(db::UpdateSQL& atualizacao) {
    static const QStringList colunas{
        QStringLiteral("CODIGO_EMPENHO"), QStringLiteral("CODIGO_FORNECEDOR"), QStringLiteral("DATA_EMISSAO"),
        QStringLiteral("DATA_VENCIMENTO_ORIGINAL"), QStringLiteral("DATA_VENCIMENTO"), QStringLiteral("DATA_DESCONTO"),
        QStringLiteral("VALOR"), QStringLiteral("NUMERO_TITULO"), QStringLiteral("MULTA"), QStringLiteral("MORA_DIARIA"),
        QStringLiteral("DESCONTO"), QStringLiteral("SEQUENCIAL_ESPECIE_TITULO"), QStringLiteral("ORIGEM"),
        QStringLiteral("ABATIMENTO"), QStringLiteral("DESPESAS"), QStringLiteral("CODIGO_EMPRESA"), QStringLiteral("CODIGO_INDICE"),
        QStringLiteral("CODIGO_CLIENTE"), QStringLiteral("NUMERO_TITULO_BANCO"), QStringLiteral("CODIGO_OBJETO_CUSTO"),
        QStringLiteral("CODIGO_BANCO"), QStringLiteral("DESCONTO_DIARIO"), QStringLiteral("SEQUENCIAL_NOTA_ENTRADA"),
        QStringLiteral("JUROS_MULTA"), QStringLiteral("JUROS_MORA"), QStringLiteral("VALOR_JUROS"), QStringLiteral("OBSERVACAO"),
        QStringLiteral("USUARIO_CRIACAO"), QStringLiteral("CODIGO_EMPRESA_LOCAL"), QStringLiteral("MODALIDADE_PAGAMENTO"),
        QStringLiteral("CAMPO_LIVRE"), QStringLiteral("CODIGO_AGENCIA_FORNECEDOR"), QStringLiteral("DIGITO_AGENCIA_FORNECEDOR"),
        QStringLiteral("CODIGO_BANCO_FORNECEDOR"), QStringLiteral("CONTA_CORRENTE_FORNECEDOR"),
        QStringLiteral("DIGITO_CONTA_FORNECEDOR"), QStringLiteral("TIPO_DOCUMENTO"), QStringLiteral("FINALIDADE_DOC"),
        QStringLiteral("TIPO_CONTA"), QStringLiteral("INSTRUCAO"), QStringLiteral("CARTEIRA"), QStringLiteral("FATOR_VENCIMENTO"),
        QStringLiteral("DIGITO_CODIGO_BARRA"), QStringLiteral("NOSSO_NUMERO"),
    };
    static const QStringList zeros{
        QStringLiteral("MULTA"), QStringLiteral("MORA_DIARIA"), QStringLiteral("ABATIMENTO"), QStringLiteral("DESPESAS"),
        QStringLiteral("DESCONTO_DIARIO"), QStringLiteral("JUROS_MULTA"), QStringLiteral("JUROS_MORA"), QStringLiteral("VALOR_JUROS"),
    };
    auto valor = [](const QString& c) {
        const QString p = QLatin1Char(':') + c;
        if (zeros.contains(c)) return QStringLiteral("NVL(CAST(%1 AS NUMERIC), 0)").arg(p);
        if (c.startsWith(QLatin1String("DATA_"))) return QStringLiteral("TRUNC(CAST(%1 AS TIMESTAMP))").arg(p);
        if (c == QLatin1String("NUMERO_TITULO_BANCO")) return QStringLiteral("NVL(CAST(%1 AS VARCHAR), '.')").arg(p);
        return p;
    };
    QStringList nomes{QStringLiteral("SEQUENCIAL_TITULO_PAGAR")};
    QStringList valores{QStringLiteral(":SEQUENCIAL_TITULO_PAGAR")};
    QStringList alteracao;
    for (const QString& c : colunas) {
        nomes << c;
        valores << valor(c);
        alteracao << QStringLiteral("  %1 = %2").arg(c, valor(c));
    }
    nomes << QStringLiteral("CODIGO_USUARIO") << QStringLiteral("ID_CONTRATO");
    valores << QStringLiteral(":CODIGO_USUARIO") << QStringLiteral(":ID_CONTRATO");
    atualizacao.InsertSQL = {QStringLiteral("INSERT INTO /*PRG# 3337*/ ORBEX_FIN.TITULO_PAGAR (") + nomes.join(QStringLiteral(", ")) +
                                 QStringLiteral(")"),
                             QStringLiteral("VALUES (") + valores.join(QStringLiteral(", ")) + QStringLiteral(")")};
    atualizacao.ModifySQL = QStringList{QStringLiteral("UPDATE /*PRG# 3337*/ ORBEX_FIN.TITULO_PAGAR SET")} +
                            QStringList{alteracao.join(QStringLiteral(",\n"))} +
                            QStringList{QStringLiteral(" WHERE SEQUENCIAL_TITULO_PAGAR = :OLD_SEQUENCIAL_TITULO_PAGAR")};
    atualizacao.DeleteSQL = {QStringLiteral(
        "DELETE /*PRG# 3337*/ FROM ORBEX_FIN.TITULO_PAGAR WHERE SEQUENCIAL_TITULO_PAGAR = :OLD_SEQUENCIAL_TITULO_PAGAR")};
}


QString detalheTexto(const QVariant& v) { return v.isNull() ? QString() : v.toString(); }

void detalheErro(const QString& texto) {
    ui::MessageDlg(texto, ui::MsgDlgType::Error, ui::mbOK);
    db::Abort();
}

void detalheReabre(db::Query& q, const QString& parametro, const QVariant& valor) {
    q.Close();
    q.ParamByName(parametro).SetValue(valor);
    q.Open();
}

// The columns of a described line that its update object writes.
const QStringList& detalheColunasItem() {
    static const QStringList c{
        QStringLiteral("DESCRICAO"), QStringLiteral("PESO"), QStringLiteral("CODIGO_UNIDADE_MEDIDA"),
        QStringLiteral("VALOR_UNITARIO"), QStringLiteral("QUANTIDADE"), QStringLiteral("ALIQUOTA_ICMS"),
        QStringLiteral("VALOR_TOTAL_ITEM"), QStringLiteral("REDUCAO_ICMS"), QStringLiteral("ALIQUOTA_IPI"),
        QStringLiteral("VALOR_IPI"), QStringLiteral("CODIGO_SITUACAO_TRIBUTARIA"), QStringLiteral("SITUACAO_TRIBUTARIA_IPI"),
        QStringLiteral("ID_CLASSIFICACAO_FISCAL"), QStringLiteral("CODIGO_BASE_CREDITO_PISCOFINS"),
        QStringLiteral("CODIGO_TIPO_CREDITO_PISCOFINS"), QStringLiteral("SITUACAO_TRIBUTARIA_PIS"),
        QStringLiteral("SITUACAO_TRIBUTARIA_COFINS"), QStringLiteral("BASE_CALCULO_PIS"), QStringLiteral("BASE_CALCULO_COFINS"),
        QStringLiteral("ALIQUOTA_PERCENTUAL_PIS"), QStringLiteral("ALIQUOTA_PERCENTUAL_COFINS"),
        QStringLiteral("CRED_PRESUMIDO_PISCOFINS"), QStringLiteral("VALOR_PIS_NFE"), QStringLiteral("VALOR_COFINS_NFE"),
    };
    return c;
}

const QStringList& detalheColunasEspecie() {
    static const QStringList c{
        QStringLiteral("ID_ESPECIE_GADO"), QStringLiteral("QUANTIDADE"), QStringLiteral("VALOR_UNITARIO"),
        QStringLiteral("VALOR_TOTAL"), QStringLiteral("ALIQUOTA_ICMS"), QStringLiteral("CODIGO_SITUACAO_TRIBUTARIA"),
        QStringLiteral("CODIGO_UNIDADE_MEDIDA"), QStringLiteral("SITUACAO_TRIBUTARIA_IPI"), QStringLiteral("BASE_CALCULO_IPI"),
        QStringLiteral("ALIQUOTA_IPI_NFE"), QStringLiteral("VALOR_IPI_NFE"), QStringLiteral("SITUACAO_TRIBUTARIA_PIS"),
        QStringLiteral("BASE_CALCULO_PIS"), QStringLiteral("ALIQUOTA_PERCENTUAL_PIS"), QStringLiteral("VALOR_PIS_NFE"),
        QStringLiteral("SITUACAO_TRIBUTARIA_COFINS"), QStringLiteral("BASE_CALCULO_COFINS"),
        QStringLiteral("ALIQUOTA_PERCENTUAL_COFINS"), QStringLiteral("VALOR_COFINS_NFE"), QStringLiteral("REDUCAO_BASE_ICMS"),
        QStringLiteral("BASE_CALCULO_ICMS"), QStringLiteral("CODIGO_TIPO_CREDITO_PISCOFINS"),
        QStringLiteral("CODIGO_BASE_CREDITO_PISCOFINS"), QStringLiteral("CRED_PRESUMIDO_PISCOFINS"),
    };
    return c;
}

// Insert, update and delete of a line table by its key; the invoice key only on insert.
void detalheUpdate(db::UpdateSQL& upd, const QString& tabela, const QString& chave, const QStringList& colunas,
                   const QStringList& valoresUpdate = {}) {
    QStringList insere{QStringLiteral("INSERT INTO %1 (%2, SEQUENCIAL_NOTA_ENTRADA, %3)").arg(tabela, chave, colunas.join(QStringLiteral(", ")))};
    QStringList valores;
    for (const QString& c : colunas) valores << QLatin1Char(':') + c;
    insere << QStringLiteral("VALUES (:%1, :SEQUENCIAL_NOTA_ENTRADA, %2)").arg(chave, valores.join(QStringLiteral(", ")));
    QStringList sets;
    for (int i = 0; i < colunas.size(); ++i)
        sets << QStringLiteral("%1 = %2").arg(colunas[i], i < valoresUpdate.size() ? valoresUpdate[i] : QLatin1Char(':') + colunas[i]);
    upd.InsertSQL = insere;
    upd.ModifySQL = {QStringLiteral("UPDATE %1 SET %2").arg(tabela, sets.join(QStringLiteral(", "))),
                     QStringLiteral(" WHERE %1 = :OLD_%1").arg(chave)};
    upd.DeleteSQL = {QStringLiteral("DELETE FROM %1 WHERE %2 = :OLD_%2").arg(tabela, chave)};
}

}  // namespace

TF_NotaEntradaDetalhe::TF_NotaEntradaDetalhe(QWidget* owner)
    : TCF_NotaEntradaDetalhe(owner, QStringLiteral("F_NotaEntradaDetalhe")),
      Q_Parametros(db::Data_Base()),
      Q_Consulta_Acerto(db::Data_Base()),
      Q_ItemNota(db::Data_Base()),
      Upd_ItemNota(db::Data_Base()),
      Q_ItemEspecieNota(db::Data_Base()),
      Upd_ItemEspecieNota(db::Data_Base()),
      Q_Tributacao(db::Data_Base()),
      UpdateSQL2(db::Data_Base()),
      Q_Outra_Tributacao(db::Data_Base()),
      Upd_Outra_Tributacao(db::Data_Base()),
      Q_OutrosImpostos(db::Data_Base()),
      Q_Acerto(db::Data_Base()),
      Upd_Acerto(db::Data_Base()),
      Q_Adiantamento(db::Data_Base()),
      Q_UF_PropriedadeRural(db::Data_Base()),
      Q_Pecuarista(db::Data_Base()),
      Q_Item(db::Data_Base()),
      Q_NotaFiscalProdutorEspecie(db::Data_Base()),
      Q_Empresa(db::Data_Base()),
      Q_Entidade(db::Data_Base()),
      Q_Tipo_Entidade(db::Data_Base()),
      Q_Titulo_Pagar(db::Data_Base()),
      UpdateSQL1(db::Data_Base()),
      Q_Empenho(db::Data_Base()),
      Q_CST_ICMS(db::Data_Base()) {
    F_NotaEntradaDetalhe = this;
    CriaConsultas();
    LigaEventos();
    FirstTabField = DBEdit1;
}

db::Query& TF_NotaEntradaDetalhe::Nota() const { return F_NotaEntrada->MainTable; }

void TF_NotaEntradaDetalhe::CriaConsultas() {
    // The header controls write the list's current row.
    for (int i = 0; i < ComponentCount(); ++i) {
        ui::TComponent* c = Components(i);
        if (auto* e = dynamic_cast<ui::TDBEdit*>(c); e != nullptr && e->DataSource() == nullptr)
            e->SetDataSource(&F_NotaEntrada->DS_MainTable);
        else if (auto* t = dynamic_cast<ui::TDBText*>(c); t != nullptr && t->DataSource() == nullptr)
            t->SetDataSource(&F_NotaEntrada->DS_MainTable);
        else if (auto* b = dynamic_cast<ui::TDBCheckBox*>(c); b != nullptr)
            b->SetDataSource(&F_NotaEntrada->DS_MainTable);
        else if (auto* m = dynamic_cast<ui::TDBMemo*>(c); m != nullptr)
            m->SetDataSource(&F_NotaEntrada->DS_MainTable);
        else if (auto* d = dynamic_cast<ui::TDBDateEdit*>(c); d != nullptr)
            d->SetDataSource(&F_NotaEntrada->DS_MainTable);
    }
    cxDBRadioGroup1->SetDataSource(&F_NotaEntrada->DS_MainTable);
    DBGrid3->SetDataSource(&DS_ItemNota);
    DBGrid1->SetDataSource(&DS_ItemEspecieNota);
    DBGrid4->SetDataSource(&DS_Tributacao);
    DBGrid5->SetDataSource(&DS_Outra_Tributacao);
    DBGrid6->SetDataSource(&DS_Acerto);
    DBGrid2->SetDataSource(&DS_Titulo_Pagar);

    Q_Parametros.Name = QStringLiteral("Q_Parametros");
    Q_Parametros.SQL = {QStringLiteral("SELECT /*PRG# 3337*/ * FROM ORBEX_VEN.PARAMETROS WHERE CODIGO_EMPRESA = :EMPRESA")};
    Q_Consulta_Acerto.Name = QStringLiteral("Q_Consulta_Acerto");
    Q_Consulta_Acerto.SQL = {
        QStringLiteral("SELECT /*PRG# 3337*/ ENCERRADO FROM ORBEX_PEC.ACERTO"),
        QStringLiteral(" WHERE SEQUENCIAL_NOTA_ENTRADA = :SEQUENCIAL_NOTA_ENTRADA ORDER BY ID_ACERTO"),
    };

    Q_ItemNota.Name = QStringLiteral("Q_ItemNota");
    Q_ItemNota.CachedUpdates = true;
    Q_ItemNota.UpdateObject = &Upd_ItemNota;
    Q_ItemNota.SQL = {
        QStringLiteral("SELECT /*PRG# 3337*/ I.ID_ITEM_DESCRICAO_NOTA, I.SEQUENCIAL_NOTA_ENTRADA, I.DESCRICAO, I.PESO,"),
        QStringLiteral("       I.CODIGO_UNIDADE_MEDIDA, I.VALOR_UNITARIO, I.QUANTIDADE, I.ALIQUOTA_ICMS, I.VALOR_TOTAL_ITEM,"),
        QStringLiteral("       I.REDUCAO_ICMS, I.ALIQUOTA_IPI, I.VALOR_IPI, I.CODIGO_SITUACAO_TRIBUTARIA, I.SITUACAO_TRIBUTARIA_IPI,"),
        QStringLiteral("       I.ID_CLASSIFICACAO_FISCAL, I.CODIGO_BASE_CREDITO_PISCOFINS, I.CODIGO_TIPO_CREDITO_PISCOFINS,"),
        QStringLiteral("       I.SITUACAO_TRIBUTARIA_PIS, I.SITUACAO_TRIBUTARIA_COFINS, I.BASE_CALCULO_PIS, I.BASE_CALCULO_COFINS,"),
        QStringLiteral("       I.ALIQUOTA_PERCENTUAL_PIS, I.ALIQUOTA_PERCENTUAL_COFINS, I.CRED_PRESUMIDO_PISCOFINS,"),
        QStringLiteral("       I.VALOR_PIS_NFE, I.VALOR_COFINS_NFE,"),
        QStringLiteral("       U.DESCRICAO DESCRICAO_UNIDADE_MEDIDA, SUBSTR(I.DESCRICAO, 1, 250) DESCRICAO_ITEM,"),
        QStringLiteral("       SUM(I.QUANTIDADE) OVER () QUANTIDADE_TOTAL,"),
        QStringLiteral("       CASE WHEN I.CODIGO_UNIDADE_MEDIDA = 'KG' THEN I.VALOR_UNITARIO * I.PESO"),
        QStringLiteral("            ELSE I.VALOR_UNITARIO * I.QUANTIDADE END \"Valor Total\","),
        QStringLiteral("       ST.DESCRICAO DESCRICAO_SITUACAO_TRIBUTARIA, SI.DESCRICAO DESCRICAO_SITUACAO_IPI,"),
        QStringLiteral("       CF.CODIGO_CLASSIFICACAO CODIGO_CLASSIFICACAO_FISCAL,"),
        QStringLiteral("       SUBSTR(CF.DESCRICAO, 1, 254) DESCRICAO_CLASSIFICACAO_FISCAL,"),
        QStringLiteral("       BC.DESCRICAO DESCRICAO_BASE_CREDITO, TC.DESCRICAO DESCRICAO_TIPO_CREDITO,"),
        QStringLiteral("       SP.DESCRICAO DESCRICAO_SITUACAO_PIS_COFINS"),
        QStringLiteral("  FROM ORBEX_PEC.ITEM_DESCRICAO_NOTA I"),
        QStringLiteral("  LEFT JOIN ORBEX_MAT.UNIDADE_MEDIDA U ON U.CODIGO_UNIDADE_MEDIDA = I.CODIGO_UNIDADE_MEDIDA"),
        QStringLiteral("  LEFT JOIN ORBEX_FIS.SITUACAO_TRIBUTARIA ST ON ST.CODIGO_SITUACAO_TRIBUTARIA = I.CODIGO_SITUACAO_TRIBUTARIA"),
        QStringLiteral("  LEFT JOIN ORBEX_FIS.SITUACAO_TRIBUTARIA_IPI SI ON SI.CODIGO_SITUACAO_IPI = I.SITUACAO_TRIBUTARIA_IPI"),
        QStringLiteral("  LEFT JOIN ORBEX_FIS.CLASSIFICACAO_FISCAL CF ON CF.ID_CLASSIFICACAO_FISCAL = I.ID_CLASSIFICACAO_FISCAL"),
        QStringLiteral("  LEFT JOIN ORBEX_FIS.BASE_CREDITO_PIS_COFINS BC ON BC.CODIGO_CREDITO = I.CODIGO_BASE_CREDITO_PISCOFINS"),
        QStringLiteral("  LEFT JOIN ORBEX_FIS.TIPO_CREDITO_PIS_COFINS TC ON TC.CODIGO_CREDITO = I.CODIGO_TIPO_CREDITO_PISCOFINS"),
        QStringLiteral("  LEFT JOIN ORBEX_FIS.SITUACAO_TRIBUTARIA_PIS_COFINS SP ON SP.CODIGO_SITUACAO_PIS_COFINS = I.SITUACAO_TRIBUTARIA_PIS"),
        QStringLiteral(" WHERE I.SEQUENCIAL_NOTA_ENTRADA = :SEQUENCIAL_NOTA_ENTRADA"),
        QStringLiteral("/* Clausula WHERE */"),
        QStringLiteral("/* Clausula ORDER BY */"),
        QStringLiteral(" ORDER BY I.ID_ITEM_DESCRICAO_NOTA"),
    };
    detalheUpdate(Upd_ItemNota, QStringLiteral("ORBEX_PEC.ITEM_DESCRICAO_NOTA"), QStringLiteral("ID_ITEM_DESCRICAO_NOTA"),
                  detalheColunasItem());

    Q_ItemEspecieNota.Name = QStringLiteral("Q_ItemEspecieNota");
    Q_ItemEspecieNota.CachedUpdates = true;
    Q_ItemEspecieNota.UpdateObject = &Upd_ItemEspecieNota;
    Q_ItemEspecieNota.SQL = {
        QStringLiteral("SELECT /*PRG# 3337*/ I.*, E.DESCRICAO, I.QUANTIDADE * I.VALOR_UNITARIO \"TOTAL DOS PRODUTOS\","),
        QStringLiteral("       ST.DESCRICAO DESCRICAO_SITUACAO_TRIBUTARIA, SI.DESCRICAO DESCRICAO_SITUACAO_IPI,"),
        QStringLiteral("       U.DESCRICAO DESC_UNIDADE_MEDIDA, BC.DESCRICAO DESCRICAO_BASE_CREDITO,"),
        QStringLiteral("       TC.DESCRICAO DESCRICAO_TIPO_CREDITO, SP.DESCRICAO DESCRICAO_SITUACAO_PIS_COFINS"),
        QStringLiteral("  FROM ORBEX_PEC.ITEM_ESPECIE_NOTA I"),
        QStringLiteral("  LEFT JOIN ORBEX_PEC.ESPECIE_GADO E ON E.ID_ESPECIE_GADO = I.ID_ESPECIE_GADO"),
        QStringLiteral("  LEFT JOIN ORBEX_MAT.UNIDADE_MEDIDA U ON U.CODIGO_UNIDADE_MEDIDA = I.CODIGO_UNIDADE_MEDIDA"),
        QStringLiteral("  LEFT JOIN ORBEX_FIS.SITUACAO_TRIBUTARIA ST ON ST.CODIGO_SITUACAO_TRIBUTARIA = I.CODIGO_SITUACAO_TRIBUTARIA"),
        QStringLiteral("  LEFT JOIN ORBEX_FIS.SITUACAO_TRIBUTARIA_IPI SI ON SI.CODIGO_SITUACAO_IPI = I.SITUACAO_TRIBUTARIA_IPI"),
        QStringLiteral("  LEFT JOIN ORBEX_FIS.BASE_CREDITO_PIS_COFINS BC ON BC.CODIGO_CREDITO = I.CODIGO_BASE_CREDITO_PISCOFINS"),
        QStringLiteral("  LEFT JOIN ORBEX_FIS.TIPO_CREDITO_PIS_COFINS TC ON TC.CODIGO_CREDITO = I.CODIGO_TIPO_CREDITO_PISCOFINS"),
        QStringLiteral("  LEFT JOIN ORBEX_FIS.SITUACAO_TRIBUTARIA_PIS_COFINS SP ON SP.CODIGO_SITUACAO_PIS_COFINS = I.SITUACAO_TRIBUTARIA_PIS"),
        QStringLiteral(" WHERE I.SEQUENCIAL_NOTA_ENTRADA = :SEQUENCIAL_NOTA_ENTRADA"),
        QStringLiteral("/* Clausula WHERE */"),
        QStringLiteral("/* Clausula ORDER BY */"),
        QStringLiteral(" ORDER BY I.ID_ITEM_ESPECIE_NOTA"),
    };
    detalheUpdate(Upd_ItemEspecieNota, QStringLiteral("ORBEX_PEC.ITEM_ESPECIE_NOTA"), QStringLiteral("ID_ITEM_ESPECIE_NOTA"),
                  detalheColunasEspecie());

    Q_Tributacao.Name = QStringLiteral("Q_Tributacao");
    Q_Tributacao.CachedUpdates = true;
    Q_Tributacao.UpdateObject = &UpdateSQL2;
    Q_Tributacao.SQL = {
        QStringLiteral("SELECT /*PRG# 3337*/ V.*, CASE WHEN V.CODIGO_TIPO_IMPOSTO = 1 THEN 'ICMS' ELSE 'IPI' END TIPO_IMPOSTO"),
        QStringLiteral("  FROM ORBEX_MAT.V_TRIBUTACAO_ENTRADA V"),
        QStringLiteral(" WHERE V.SEQUENCIAL_NOTA_ENTRADA = :SEQUENCIAL_NOTA_ENTRADA"),
        QStringLiteral("   AND V.CODIGO_TIPO_IMPOSTO IN (1, 2) AND V.CODIGO_TIPO_TRIBUTACAO BETWEEN 1 AND 5"),
        QStringLiteral("/* Clausula WHERE */"),
        QStringLiteral("/* Clausula ORDER BY */"),
        QStringLiteral(" ORDER BY V.SEQUENCIAL_TRIBUTACAO_ENTRADA"),
    };
    const QStringList colunasTributacao{
        QStringLiteral("CODIGO_TIPO_IMPOSTO"), QStringLiteral("CODIGO_TIPO_TRIBUTACAO"), QStringLiteral("CODIGO_NATUREZA_OPERACAO"),
        QStringLiteral("BASE_CALCULO"), QStringLiteral("ALIQUOTA"), QStringLiteral("IMPOSTO_CREDITADO"), QStringLiteral("OBSERVACOES"),
        QStringLiteral("REDUCAO_BASE_ICMS"), QStringLiteral("ID_TRIBUTACAO_BASE"), QStringLiteral("ALIQUOTA_ICMS_CORRESP"),
    };
    detalheUpdate(UpdateSQL2, QStringLiteral("ORBEX_MAT.TRIBUTACAO_ENTRADA"), QStringLiteral("SEQUENCIAL_TRIBUTACAO_ENTRADA"),
                  colunasTributacao);
    UpdateSQL2.ModifySQL[0].replace(QStringLiteral("SET "), QStringLiteral("SET SEQUENCIAL_NOTA_ENTRADA = :SEQUENCIAL_NOTA_ENTRADA, "));

    Q_Outra_Tributacao.Name = QStringLiteral("Q_Outra_Tributacao");
    Q_Outra_Tributacao.CachedUpdates = true;
    Q_Outra_Tributacao.UpdateObject = &Upd_Outra_Tributacao;
    Q_Outra_Tributacao.SQL = {
        QStringLiteral("SELECT /*PRG# 3337*/ T.*, TI.DESCRICAO NOME_IMPOSTO, N.NOME DESCRICAO_NATUREZA_OPERACAO,"),
        QStringLiteral("       SUM(T.IMPOSTO_CREDITADO) OVER () TOTAL_IMPOSTOS"),
        QStringLiteral("  FROM ORBEX_MAT.TRIBUTACAO_ENTRADA T"),
        QStringLiteral("  JOIN ORBEX_FIS.TIPO_IMPOSTO TI ON TI.CODIGO_TIPO_IMPOSTO = T.CODIGO_TIPO_IMPOSTO"),
        QStringLiteral("  LEFT JOIN ORBEX_MAT.NATUREZA_OPERACAO N ON N.CODIGO_NATUREZA_OPERACAO = T.CODIGO_NATUREZA_OPERACAO"),
        QStringLiteral(" WHERE T.SEQUENCIAL_NOTA_ENTRADA = :SEQUENCIAL_NOTA_ENTRADA"),
        QStringLiteral("   AND T.CODIGO_TIPO_TRIBUTACAO = 1"),
        QStringLiteral("   AND (:CODIGO_PAIS <> '55' OR T.CODIGO_TIPO_IMPOSTO NOT IN (1, 2))"),
        QStringLiteral("/* Clausula WHERE */"),
        QStringLiteral("/* Clausula ORDER BY */"),
        QStringLiteral(" ORDER BY T.SEQUENCIAL_TRIBUTACAO_ENTRADA"),
    };
    Upd_Outra_Tributacao.ModifySQL = {
        QStringLiteral("UPDATE ORBEX_MAT.TRIBUTACAO_ENTRADA SET SEQUENCIAL_NOTA_ENTRADA = :SEQUENCIAL_NOTA_ENTRADA,"),
        QStringLiteral("       CODIGO_TIPO_IMPOSTO = :CODIGO_TIPO_IMPOSTO, BASE_CALCULO = NVL(CAST(:BASE_CALCULO AS NUMERIC), 0),"),
        QStringLiteral("       ALIQUOTA = NVL(CAST(:ALIQUOTA AS NUMERIC), 0), IMPOSTO_CREDITADO = NVL(CAST(:IMPOSTO_CREDITADO AS NUMERIC), 0)"),
        QStringLiteral(" WHERE SEQUENCIAL_TRIBUTACAO_ENTRADA = :OLD_SEQUENCIAL_TRIBUTACAO_ENTRADA"),
    };
    Upd_Outra_Tributacao.InsertSQL = {
        QStringLiteral("INSERT INTO ORBEX_MAT.TRIBUTACAO_ENTRADA (SEQUENCIAL_TRIBUTACAO_ENTRADA, SEQUENCIAL_NOTA_ENTRADA,"),
        QStringLiteral("       CODIGO_TIPO_IMPOSTO, BASE_CALCULO, ALIQUOTA, IMPOSTO_CREDITADO, CODIGO_TIPO_TRIBUTACAO,"),
        QStringLiteral("       CODIGO_NATUREZA_OPERACAO)"),
        QStringLiteral("VALUES (:SEQUENCIAL_TRIBUTACAO_ENTRADA, :SEQUENCIAL_NOTA_ENTRADA, :CODIGO_TIPO_IMPOSTO,"),
        QStringLiteral("        NVL(CAST(:BASE_CALCULO AS NUMERIC), 0), NVL(CAST(:ALIQUOTA AS NUMERIC), 0), NVL(CAST(:IMPOSTO_CREDITADO AS NUMERIC), 0), 1, :CODIGO_NATUREZA_OPERACAO)"),
    };
    Upd_Outra_Tributacao.DeleteSQL = {QStringLiteral(
        "DELETE FROM ORBEX_MAT.TRIBUTACAO_ENTRADA WHERE SEQUENCIAL_TRIBUTACAO_ENTRADA = :OLD_SEQUENCIAL_TRIBUTACAO_ENTRADA")};

    Q_OutrosImpostos.Name = QStringLiteral("Q_OutrosImpostos");
    Q_OutrosImpostos.SQL = {
        QStringLiteral("SELECT /*PRG# 3337*/ NVL(SUM(IMPOSTO_CREDITADO), 0) OUTROS FROM ORBEX_MAT.TRIBUTACAO_ENTRADA"),
        QStringLiteral(" WHERE SEQUENCIAL_NOTA_ENTRADA = :SEQUENCIAL_NOTA_ENTRADA AND IMPOSTO_CALCULADO = 1"),
        QStringLiteral("   AND CODIGO_TIPO_IMPOSTO IN (5, 11)"),
    };

    Q_Acerto.Name = QStringLiteral("Q_Acerto");
    Q_Acerto.CachedUpdates = true;
    Q_Acerto.UpdateObject = &Upd_Acerto;
    Q_Acerto.SQL = {
        QStringLiteral("SELECT /*PRG# 3337*/ A.ID_ACERTO, A.ID_ORDEM_COMPRA_GADO, E.CODIGO_ENTIDADE, E.NOME PROPRIETARIO,"),
        QStringLiteral("       A.DATA, A.USUARIO, A.ID_PROPRIEDADE_RURAL, PR.INSCRICAO_PRODUTOR, PR.DESCRICAO,"),
        QStringLiteral("       A.SEQUENCIAL_NOTA_ENTRADA, NE.NOTA_ENTRADA, A.VALOR_BRUTO, A.ICMS_ORIGEM, A.ALIQUOTA_FUNRURAL,"),
        QStringLiteral("       A.VALOR_ADIANTAMENTO, A.VALOR_FUNRURAL, A.VALOR_LIQUIDO, A.VALOR_DESPESAS, A.ENCERRADO,"),
        QStringLiteral("       A.VALOR_LIQUIDO \"Valor Total\", A.CANCELADO, SUBSTR(A.NOTA_FISCAL_PRODUTOR, 1, 250) NOTA_FISCAL_PRODUTOR,"),
        QStringLiteral("       A.CIDADE_ICMS, A.DATA_ICMS, A.ESPECIE_ICMS, A.SITUACAO_ACERTO"),
        QStringLiteral("  FROM ORBEX_PEC.ACERTO A"),
        QStringLiteral("  JOIN ORBEX_PEC.ORDEM_COMPRA_GADO OC ON OC.ID_ORDEM_COMPRA_GADO = A.ID_ORDEM_COMPRA_GADO"),
        QStringLiteral("  LEFT JOIN ORBEX_PEC.PROPRIEDADE_RURAL PR ON PR.ID_PROPRIEDADE_RURAL = A.ID_PROPRIEDADE_RURAL"),
        QStringLiteral("  LEFT JOIN ORBEX_VEN.ENTIDADE E ON E.ID_ENTIDADE = PR.ID_ENTIDADE"),
        QStringLiteral("  LEFT JOIN ORBEX_MAT.NOTA_ENTRADA NE ON NE.SEQUENCIAL_NOTA_ENTRADA = A.SEQUENCIAL_NOTA_ENTRADA"),
        QStringLiteral(" WHERE A.SEQUENCIAL_NOTA_ENTRADA = :SEQUENCIAL_NOTA_ENTRADA AND A.SITUACAO_ACERTO = 'C'"),
        QStringLiteral("/* Clausula WHERE */"),
        QStringLiteral("/* Clausula ORDER BY */"),
        QStringLiteral(" ORDER BY A.ID_ACERTO"),
    };
    const QStringList colunasAcerto{
        QStringLiteral("DATA"), QStringLiteral("USUARIO"), QStringLiteral("ID_PROPRIEDADE_RURAL"), QStringLiteral("VALOR_BRUTO"),
        QStringLiteral("ICMS_ORIGEM"), QStringLiteral("ALIQUOTA_FUNRURAL"), QStringLiteral("VALOR_FUNRURAL"),
        QStringLiteral("VALOR_ADIANTAMENTO"), QStringLiteral("VALOR_LIQUIDO"), QStringLiteral("VALOR_DESPESAS"),
        QStringLiteral("NOTA_FISCAL_PRODUTOR"), QStringLiteral("DATA_ICMS"), QStringLiteral("CIDADE_ICMS"), QStringLiteral("ESPECIE_ICMS"),
    };
    QStringList sets;
    for (const QString& c : colunasAcerto) sets << QStringLiteral("%1 = :%1").arg(c);
    Upd_Acerto.ModifySQL = {QStringLiteral("UPDATE ORBEX_PEC.ACERTO SET ") + sets.join(QStringLiteral(", ")),
                            QStringLiteral(" WHERE ID_ACERTO = :OLD_ID_ACERTO")};
    QStringList valoresAcerto;
    for (const QString& c : colunasAcerto) valoresAcerto << QLatin1Char(':') + c;
    Upd_Acerto.InsertSQL = {
        QStringLiteral("INSERT INTO ORBEX_PEC.ACERTO (ID_ACERTO, ID_ORDEM_COMPRA_GADO, SEQUENCIAL_NOTA_ENTRADA, SITUACAO_ACERTO, ") +
            colunasAcerto.join(QStringLiteral(", ")) + QLatin1Char(')'),
        QStringLiteral("VALUES (:ID_ACERTO, :ID_ORDEM_COMPRA_GADO, :SEQUENCIAL_NOTA_ENTRADA, :SITUACAO_ACERTO, ") +
            valoresAcerto.join(QStringLiteral(", ")) + QLatin1Char(')'),
    };
    Upd_Acerto.DeleteSQL = {QStringLiteral("DELETE FROM ORBEX_PEC.ACERTO WHERE ID_ACERTO = :OLD_ID_ACERTO")};

    Q_Adiantamento.Name = QStringLiteral("Q_Adiantamento");
    Q_Adiantamento.SQL = {
        QStringLiteral("SELECT /*PRG# 3337*/ CODIGO_EMPENHO, VALOR FROM ORBEX_PEC.ADIANTAMENTO_COMPRA_GADO"),
        QStringLiteral(" WHERE ID_ORDEM_COMPRA_GADO = :id_ordem_compra_gado ORDER BY ID_ADIANTAMENTO_COMPRA_GADO"),
    };
    Q_UF_PropriedadeRural.Name = QStringLiteral("Q_UF_PropriedadeRural");
    Q_UF_PropriedadeRural.SQL = {
        QStringLiteral("SELECT /*PRG# 3337*/ CI.UF"),
        QStringLiteral("  FROM ORBEX_PEC.PROPRIEDADE_RURAL PR"),
        QStringLiteral("  LEFT JOIN ORBEX_FIN.CEP C ON C.CEP = PR.CEP"),
        QStringLiteral("  LEFT JOIN ORBEX_FIN.CIDADE CI ON CI.CODIGO_CIDADE = C.CODIGO_CIDADE"),
        QStringLiteral(" WHERE PR.ID_PROPRIEDADE_RURAL = :id_propriedade_rural"),
    };
    Q_Pecuarista.Name = QStringLiteral("Q_Pecuarista");
    Q_Pecuarista.SQL = {
        QStringLiteral("SELECT /*PRG# 3337*/ REGIME_ESPECIAL FROM ORBEX_VEN.ENTIDADE WHERE CODIGO_ENTIDADE = :codigo_entidade")};
    Q_Item.Name = QStringLiteral("Q_Item");
    Q_Item.SQL = {
        QStringLiteral("SELECT /*PRG# 3337*/ DISTINCT ID_ESPECIE_GADO FROM ORBEX_PEC.ITEM_ESPECIE_NOTA"),
        QStringLiteral(" WHERE SEQUENCIAL_NOTA_ENTRADA = :sequencial_nota_entrada ORDER BY ID_ESPECIE_GADO"),
    };
    // One row per producer invoice with the totals over all of them: each invoice's ICMS
    // truncated to cents, and discounted by the state's price list rounded per invoice.
    Q_NotaFiscalProdutorEspecie.Name = QStringLiteral("Q_NotaFiscalProdutorEspecie");
    sqlNotaFiscalProdutorEspecie_ = {
        QStringLiteral("SELECT /*PRG# 3337*/ N.NUMERO_NOTA_FISCAL_PRODUTOR,"),
        QStringLiteral("       SUM(N.ICMS) OVER () VALOR_ICMS,"),
        QStringLiteral("       SUM(CASE WHEN NVL(N.DESCONTO_ICMS, 0) = 0 THEN N.ICMS"),
        QStringLiteral("                ELSE ROUND(N.ICMS - N.ICMS * N.DESCONTO_ICMS / 100, 2) END) OVER () VALOR_COM_DESCONTO,"),
        QStringLiteral("       SUM(N.VALOR_TOTAL) OVER () VALOR_TOTAL, TO_CHAR(N.DATA_EMISSAO, 'DD/MM/YYYY') DATA_EMISSAO"),
        QStringLiteral("  FROM (SELECT N.ID_NOTA_FISCAL_PRODUTOR, N.NUMERO_NOTA_FISCAL_PRODUTOR, N.DATA_EMISSAO, N.VALOR_TOTAL,"),
        QStringLiteral("               P.DESCONTO_ICMS, TRUNC(SUM(I.VALOR_TOTAL) * N.ALIQUOTA_ICMS / 100, 2) ICMS"),
        QStringLiteral("          FROM ORBEX_PEC.NOTA_FISCAL_PRODUTOR N"),
        QStringLiteral("          JOIN ORBEX_PEC.ITEM_NOTA_FISCAL_PRODUTOR I ON I.ID_NOTA_FISCAL_PRODUTOR = N.ID_NOTA_FISCAL_PRODUTOR"),
        QStringLiteral("          JOIN ORBEX_PEC.PAUTA_COMPRA_GADO P ON P.ID_ESPECIE_GADO = I.ID_ESPECIE_GADO AND P.UF = :UF"),
        QStringLiteral("         WHERE N.ID_ORDEM_COMPRA_GADO = :ID_ORDEM_COMPRA_GADO"),
        QStringLiteral("           AND N.ID_PROPRIEDADE_RURAL = :ID_PROPRIEDADE_RURAL"),
        QStringLiteral("           AND I.ID_ESPECIE_GADO = :ID_ESPECIE_GADO"),
        QStringLiteral("           /*FILTRO*/"),
        QStringLiteral("         GROUP BY N.ID_NOTA_FISCAL_PRODUTOR, N.NUMERO_NOTA_FISCAL_PRODUTOR, N.DATA_EMISSAO, N.VALOR_TOTAL,"),
        QStringLiteral("                  N.ALIQUOTA_ICMS, P.DESCONTO_ICMS) N"),
        QStringLiteral(" ORDER BY N.NUMERO_NOTA_FISCAL_PRODUTOR"),
    };
    Q_NotaFiscalProdutorEspecie.SQL = sqlNotaFiscalProdutorEspecie_;

    Q_Empresa.Name = QStringLiteral("Q_Empresa");
    Q_Empresa.SQL = {
        QStringLiteral("SELECT /*PRG# 3337*/ CODIGO_EMPRESA, RAZAO_SOCIAL, UF, ENDERECO || ', ' || NUMERO \"Filial\","),
        QStringLiteral("       CIDADE || '-' || CEP \"Endereço\", CIDADE || ' - ' || UF CIDADE_UF, CIDADE, FONE FAX, CGC,"),
        QStringLiteral("       INSCRICAO_ESTADUAL"),
        QStringLiteral("  FROM ORBEX_FIS.EMPRESA WHERE CODIGO_EMPRESA = :CODIGO_EMPRESA"),
    };
    Q_Entidade.Name = QStringLiteral("Q_Entidade");
    Q_Entidade.SQL = {
        QStringLiteral("SELECT /*PRG# 3337*/ ID_ENTIDADE, NOME, CPF_CNPJ, ENDERECO || ', ' || NUMERO ENDERECO"),
        QStringLiteral("  FROM ORBEX_VEN.ENTIDADE WHERE CODIGO_ENTIDADE = :CODIGO_ENTIDADE"),
    };
    Q_Tipo_Entidade.Name = QStringLiteral("Q_Tipo_Entidade");
    Q_Tipo_Entidade.SQL = {QStringLiteral(
        "SELECT /*PRG# 3337*/ ID_TIPO_ENTIDADE FROM ORBEX_VEN.TIPO_ENTIDADE WHERE CODIGO_TIPO_ENTIDADE = :CODIGO_TIPO_ENTIDADE")};

    Q_Titulo_Pagar.Name = QStringLiteral("Q_Titulo_Pagar");
    Q_Titulo_Pagar.SQL = detalheTitulosSql();
    Q_Titulo_Pagar.CachedUpdates = true;
    Q_Titulo_Pagar.UpdateObject = &UpdateSQL1;
    detalheTitulosAtualizacao(UpdateSQL1);
    Q_Empenho.Name = QStringLiteral("Q_Empenho");
    Q_Empenho.SQL = {QStringLiteral(
        "SELECT /*PRG# 3337*/ CODIGO_EMPENHO FROM ORBEX_MAT.FORNECEDOR WHERE CGC = :CGC_FORNECEDOR ORDER BY CODIGO_FORNECEDOR LIMIT 1")};
    Q_CST_ICMS.Name = QStringLiteral("Q_CST_ICMS");
    Q_CST_ICMS.SQL = {QStringLiteral(
        "SELECT /*PRG# 3337*/ CODIGO_TIPO_TRIBUTACAO FROM ORBEX_FIS.SITUACAO_TRIBUTARIA WHERE CODIGO_SITUACAO_TRIBUTARIA = :CST")};
}

void TF_NotaEntradaDetalhe::LigaEventos() {
    auto liga = [this](ui::TControl* c, void (TF_NotaEntradaDetalhe::*h)(ui::TObject*)) {
        c->OnExit = [this, h](ui::TObject* s) { (this->*h)(s); };
    };
    liga(DBEdit1, &TF_NotaEntradaDetalhe::DBEdit1Exit);
    liga(DBEdit2, &TF_NotaEntradaDetalhe::DBEdit2Exit);
    liga(DBEdit3, &TF_NotaEntradaDetalhe::DBEdit3Exit);
    liga(DBEdit4, &TF_NotaEntradaDetalhe::DBEdit3Exit);
    liga(DBEdit11, &TF_NotaEntradaDetalhe::DBEdit11Exit);
    liga(DBEdit12, &TF_NotaEntradaDetalhe::DBEdit12Exit);
    liga(DBEdit25, &TF_NotaEntradaDetalhe::DBEdit25Exit);
    liga(DBEdit27, &TF_NotaEntradaDetalhe::DBEdit27Exit);
    liga(DBEdit28, &TF_NotaEntradaDetalhe::DBEdit28Exit);
    liga(DBEdit34, &TF_NotaEntradaDetalhe::DBEdit34Exit);
    liga(DBEdit35, &TF_NotaEntradaDetalhe::DBEdit35Exit);
    liga(DBEdit37, &TF_NotaEntradaDetalhe::DBEdit37Exit);
    for (ui::TDBEdit* e : {DBEdit5, DBEdit6, DBEdit7, DBEdit8}) liga(e, &TF_NotaEntradaDetalhe::Valor_Total);
    liga(Edit1, &TF_NotaEntradaDetalhe::Edit1Exit);

    auto clica = [this](ui::TControl* c, void (TF_NotaEntradaDetalhe::*h)(ui::TObject*)) {
        c->OnClick = [this, h](ui::TObject* s) { (this->*h)(s); };
    };
    clica(SpeedButton8, &TF_NotaEntradaDetalhe::SpeedButton8Click);
    clica(SpeedButton1, &TF_NotaEntradaDetalhe::SpeedButton1Click);
    clica(SpeedButton3, &TF_NotaEntradaDetalhe::SpeedButton3Click);
    clica(SpeedButton2, &TF_NotaEntradaDetalhe::SpeedButton2Click);
    clica(SpeedButton4, &TF_NotaEntradaDetalhe::SpeedButton4Click);
    clica(SpeedButton5, &TF_NotaEntradaDetalhe::SpeedButton5Click);
    clica(b_ordem_compra, &TF_NotaEntradaDetalhe::b_ordem_compraClick);
    clica(b_moeda, &TF_NotaEntradaDetalhe::b_moedaClick);
    clica(SpeedButton28, &TF_NotaEntradaDetalhe::SpeedButton28Click);
    clica(DBCheckBox2, &TF_NotaEntradaDetalhe::DBCheckBox2Click);
    clica(DBCheckBox3, &TF_NotaEntradaDetalhe::DBCheckBox2Click);
    clica(DBCheckBox5, &TF_NotaEntradaDetalhe::DBCheckBox5Click);
    for (ui::TSpeedButton* b : {SpeedButton13, SpeedButton14, SpeedButton15}) clica(b, &TF_NotaEntradaDetalhe::SpeedButton13Click);
    for (ui::TSpeedButton* b : {SpeedButton6, SpeedButton9, SpeedButton23}) clica(b, &TF_NotaEntradaDetalhe::SpeedButton6Click);
    clica(SpeedButton7, &TF_NotaEntradaDetalhe::SpeedButton7Click);
    clica(SpeedButton16, &TF_NotaEntradaDetalhe::SpeedButton16Click);
    clica(SpeedButton17, &TF_NotaEntradaDetalhe::SpeedButton17Click);
    clica(SpeedButton18, &TF_NotaEntradaDetalhe::SpeedButton18Click);
    clica(SpeedButton19, &TF_NotaEntradaDetalhe::SpeedButton19Click);
    for (ui::TSpeedButton* b : {SpeedButton20, SpeedButton21, SpeedButton22}) clica(b, &TF_NotaEntradaDetalhe::SpeedButton20Click);
    clica(SpeedButton27, &TF_NotaEntradaDetalhe::SpeedButton27Click);
    clica(SpeedButton10, &TF_NotaEntradaDetalhe::SpeedButton10Click);
    clica(SpeedButton11, &TF_NotaEntradaDetalhe::SpeedButton11Click);
    clica(SpeedButton12, &TF_NotaEntradaDetalhe::SpeedButton12Click);
    clica(SpeedButton24, &TF_NotaEntradaDetalhe::SpeedButton24Click);
    clica(SpeedButton25, &TF_NotaEntradaDetalhe::SpeedButton25Click);
    DBGrid2->OnDblClick = [this](ui::TObject* s) { SpeedButton11Click(s); };
    Q_Titulo_Pagar.AfterOpen = [this](db::DataSet& d) { Q_Titulo_PagarAfterOpen(d); };
    Q_Titulo_Pagar.AfterInsert = [this](db::DataSet& d) { Q_Titulo_PagarAfterInsert(d); };
    Q_Titulo_Pagar.BeforePost = [this](db::DataSet& d) { Q_Titulo_PagarBeforePost(d); };
    Q_Titulo_Pagar.AfterPost = [this](db::DataSet& d) { Q_Titulo_PagarAfterPost(d); };
    DS_Titulo_Pagar.OnStateChange = [this] { verifica_qryTituloPagar(); };
    DBGrid3->OnDblClick = [this](ui::TObject*) { SpeedButton14->Click(); };
    DBGrid1->OnDblClick = [this](ui::TObject*) { SpeedButton9->Click(); };
    DBGrid4->OnDblClick = [this](ui::TObject*) { SpeedButton17->Click(); };
    DBGrid5->OnDblClick = [this](ui::TObject*) {
        if (SpeedButton21->Enabled()) SpeedButton21->Click();
    };
    DBGrid4->OnCellClick = [this](ui::TObject* s) { DBGrid4CellClick(s); };
    Adiciona4->OnClick = [this](ui::TObject*) { SpeedButton13->Click(); };
    Modifica4->OnClick = [this](ui::TObject*) { SpeedButton14->Click(); };
    Exclui4->OnClick = [this](ui::TObject*) { SpeedButton15->Click(); };
    Adiciona5->OnClick = [this](ui::TObject*) { SpeedButton6->Click(); };
    Modifica5->OnClick = [this](ui::TObject*) { SpeedButton9->Click(); };
    Exclui5->OnClick = [this](ui::TObject*) { SpeedButton23->Click(); };
    Adiciona2->OnClick = [this](ui::TObject*) { SpeedButton16->Click(); };
    Modifica2->OnClick = [this](ui::TObject*) { SpeedButton17->Click(); };
    Exclui2->OnClick = [this](ui::TObject*) { SpeedButton18->Click(); };
    Executa1->OnClick = [this](ui::TObject*) { SpeedButton19->Click(); };
    Adiciona3->OnClick = [this](ui::TObject*) { SpeedButton20->Click(); };
    Modifica3->OnClick = [this](ui::TObject*) { SpeedButton21->Click(); };
    Exclui3->OnClick = [this](ui::TObject*) { SpeedButton22->Click(); };
    PageControl1->OnChange = [this](ui::TObject* s) { PageControl1Change(s); };
    for (ui::TSpeedButton* b : {SpeedButton31, SpeedButton26, SpeedButton30}) clica(b, &TF_NotaEntradaDetalhe::SpeedButton31Click);
    DBGrid6->OnDblClick = [this](ui::TObject*) { SpeedButton31Click(Modifica6); };
    Adiciona6->OnClick = [this](ui::TObject* s) { SpeedButton31Click(s); };
    Modifica6->OnClick = [this](ui::TObject* s) { SpeedButton31Click(s); };
    Exclui6->OnClick = [this](ui::TObject* s) { SpeedButton31Click(s); };
    Q_Acerto.AfterInsert = [this](db::DataSet& d) { Q_AcertoAfterInsert(d); };
    Q_Acerto.AfterPost = [this](db::DataSet& d) { Q_AcertoAfterPost(d); };
    Q_Acerto.BeforeDelete = [this](db::DataSet& d) { Q_AcertoBeforeDelete(d); };
    DBMemo1->OnKeyPress = [](ui::TObject*, QChar& k) {
        if (k == QLatin1Char('\r')) k = QChar();
    };
    DBMemo2->OnKeyPress = DBMemo1->OnKeyPress;
    auto f3 = [](ui::TControl* edit, ui::TSpeedButton* botao) {
        edit->OnKeyDown = [botao](ui::TObject*, int& key, ui::TShiftState) {
            if (key == ui::VK_F3 && botao->Enabled()) botao->Click();
        };
    };
    f3(DBEdit1, SpeedButton8);
    f3(DBEdit2, SpeedButton1);
    f3(DBEdit11, SpeedButton3);
    f3(DBEdit12, SpeedButton2);
    f3(DBEdit27, SpeedButton4);
    f3(DBEdit28, SpeedButton5);
    f3(DBEdit34, b_ordem_compra);
    f3(DBEdit35, b_moeda);
    f3(DBEdit37, SpeedButton28);
    f3(Edit1, SpeedButton7);

    Q_ItemNota.AfterInsert = [this](db::DataSet& d) { Q_ItemNotaAfterInsert(d); };
    Q_ItemNota.BeforePost = [this](db::DataSet& d) { Q_ItemNotaBeforePost(d); };
    Q_ItemNota.AfterPost = [this](db::DataSet& d) { Q_ItemNotaAfterPost(d); };
    Q_ItemNota.AfterDelete = [this](db::DataSet& d) { Q_ItensAfterDelete(d); };
    Q_ItemEspecieNota.AfterInsert = [this](db::DataSet& d) { Q_ItemEspecieNotaAfterInsert(d); };
    Q_ItemEspecieNota.BeforePost = [this](db::DataSet& d) { Q_ItemEspecieNotaBeforePost(d); };
    Q_ItemEspecieNota.AfterPost = [this](db::DataSet& d) { Q_ItemEspecieNotaAfterPost(d); };
    Q_ItemEspecieNota.AfterDelete = [this](db::DataSet& d) { Q_ItensAfterDelete(d); };
    Q_Tributacao.AfterInsert = [this](db::DataSet& d) { Q_TributacaoAfterInsert(d); };
    Q_Tributacao.BeforePost = [this](db::DataSet& d) { Q_TributacaoBeforePost(d); };
    Q_Outra_Tributacao.AfterInsert = [this](db::DataSet& d) { Q_Outra_TributacaoAfterInsert(d); };
    Q_Outra_Tributacao.BeforePost = [this](db::DataSet& d) { Q_Outra_TributacaoBeforePost(d); };
    Q_Outra_Tributacao.AfterScroll = [this](db::DataSet& d) { Q_Outra_TributacaoAfterScroll(d); };
    Q_ItemNota.AfterOpen = [](db::DataSet& d) {
        for (const char* c : {"VALOR_UNITARIO", "ALIQUOTA_ICMS", "Valor Total", "ALIQUOTA_IPI", "VALOR_IPI", "BASE_CALCULO_PIS",
                              "BASE_CALCULO_COFINS", "VALOR_PIS_NFE", "VALOR_COFINS_NFE"})
            d.FieldByName(QString::fromLatin1(c)).DisplayFormat = QStringLiteral("###,###,##0.00");
        d.FieldByName(QStringLiteral("PESO")).DisplayFormat = QStringLiteral("###,###,##0.000");
    };
    Q_ItemEspecieNota.AfterOpen = [](db::DataSet& d) {
        for (const char* c : {"VALOR_UNITARIO", "ALIQUOTA_ICMS", "VALOR_TOTAL", "ALIQUOTA_IPI_NFE", "BASE_CALCULO_PIS",
                              "BASE_CALCULO_COFINS", "VALOR_PIS_NFE", "VALOR_COFINS_NFE"})
            d.FieldByName(QString::fromLatin1(c)).DisplayFormat = QStringLiteral("###,###,##0.00");
    };
    Q_Tributacao.AfterOpen = [](db::DataSet& d) {
        d.FieldByName(QStringLiteral("BASE_CALCULO")).DisplayFormat = QStringLiteral("#,###,###,##0.00");
        d.FieldByName(QStringLiteral("IMPOSTO_CREDITADO")).DisplayFormat = QStringLiteral("#,###,###,##0.00");
        d.FieldByName(QStringLiteral("ALIQUOTA")).DisplayFormat = QStringLiteral("#,###,###,##0.0000");
        d.FieldByName(QStringLiteral("ALIQUOTA_ICMS_CORRESP")).DisplayFormat = QStringLiteral("#,###,###,##0.0000");
    };
    Q_Outra_Tributacao.AfterOpen = [](db::DataSet& d) {
        d.FieldByName(QStringLiteral("BASE_CALCULO")).DisplayFormat = QStringLiteral("##,###,##0.00");
        d.FieldByName(QStringLiteral("IMPOSTO_CREDITADO")).DisplayFormat = QStringLiteral("##,###,##0.00");
        d.FieldByName(QStringLiteral("ALIQUOTA")).DisplayFormat = QStringLiteral("##,###,##0.0000");
    };
    Q_Acerto.AfterOpen = [](db::DataSet& d) {
        for (const char* c : {"ALIQUOTA_FUNRURAL", "ICMS_ORIGEM", "VALOR_BRUTO", "VALOR_FUNRURAL", "VALOR_ADIANTAMENTO", "VALOR_LIQUIDO"})
            d.FieldByName(QString::fromLatin1(c)).DisplayFormat = QStringLiteral("#,###,###,##0.00");
    };
    DBGrid3->OnTitleClick = [this](ui::TColumn* c) { CliqueTitulo(c); };
    DBGrid1->OnTitleClick = [this](ui::TColumn* c) { CliqueTitulo(c); };
    DBGrid4->OnTitleClick = [this](ui::TColumn* c) { CliqueTitulo(c); };
    DBGrid5->OnTitleClick = [this](ui::TColumn* c) { CliqueTitulo(c); };
    DBGrid6->OnTitleClick = [this](ui::TColumn* c) { CliqueTitulo(c); };
    OnDestroy = [this](ui::TObject* s) { FormDestroy(s); };
}

void TF_NotaEntradaDetalhe::FormCreate(ui::TObject* Sender) {
    TCF_NotaEntradaDetalhe::FormCreate(Sender);
    FirstTabField = DBEdit1;
    tributacao_ = ui::Create<TF_NotaEntradaDetalheTributacao>(this);
    F_NotaEntradaDetalheTributacao = tributacao_;
}

void TF_NotaEntradaDetalhe::FormDestroy(ui::TObject*) {
    if (tributacao_ != nullptr) {
        if (F_NotaEntradaDetalheTributacao == tributacao_) F_NotaEntradaDetalheTributacao = nullptr;
        tributacao_->Free();
        tributacao_ = nullptr;
    }
    if (F_NotaEntradaDetalhe == this) F_NotaEntradaDetalhe = nullptr;
}

void TF_NotaEntradaDetalhe::ReabreFilhos() {
    const QVariant nota = Nota().FieldByName(QStringLiteral("SEQUENCIAL_NOTA_ENTRADA")).Value();
    detalheReabre(Q_Tributacao, QStringLiteral("SEQUENCIAL_NOTA_ENTRADA"), nota);
    AbreOutraTributacao();
    ReabreTitulos();
    detalheReabre(Q_ItemNota, QStringLiteral("SEQUENCIAL_NOTA_ENTRADA"), nota);
    detalheReabre(Q_ItemEspecieNota, QStringLiteral("SEQUENCIAL_NOTA_ENTRADA"), nota);
    detalheReabre(Q_Acerto, QStringLiteral("SEQUENCIAL_NOTA_ENTRADA"), nota);
}

void TF_NotaEntradaDetalhe::AbreOutraTributacao() {
    Q_Outra_Tributacao.Close();
    Q_Outra_Tributacao.ParamByName(QStringLiteral("SEQUENCIAL_NOTA_ENTRADA"))
        .SetValue(Nota().FieldByName(QStringLiteral("SEQUENCIAL_NOTA_ENTRADA")).Value());
    Q_Outra_Tributacao.ParamByName(QStringLiteral("CODIGO_PAIS")).SetAsString(codigo_pais_);
    Q_Outra_Tributacao.Open();
}

void TF_NotaEntradaDetalhe::FormShow(ui::TObject* Sender) {
    TCF_NotaEntradaDetalhe::FormShow(Sender);
    db::Query& nota = Nota();
    const QVariant empresa = nota.FieldByName(QStringLiteral("CODIGO_EMPRESA")).Value();
    detalheReabre(Q_Parametros, QStringLiteral("EMPRESA"), empresa);
    utiliza_nfe = static_cast<int>(Q_Parametros.IsEmpty() ? 0 : Q_Parametros.FieldByName(QStringLiteral("UTILIZA_NFE")).AsInteger());
    tipo_ambiente = static_cast<int>(Q_Parametros.IsEmpty() ? 0 : Q_Parametros.FieldByName(QStringLiteral("IDENTIFICACAO_AMBIENTE_NFE")).AsInteger());

    const bool nfe = utiliza_nfe == 1;
    for (ui::TSpeedButton* b : {SpeedButton16, SpeedButton17, SpeedButton18, SpeedButton19}) b->SetEnabled(!nfe);
    for (ui::TMenuItem* i : {Adiciona2, Modifica2, Exclui2, Executa1}) i->SetEnabled(!nfe);
    Panel14->SetVisible(nfe);
    GroupBox1->SetCaption(nfe ? QStringLiteral("Reservado ao Fisco") : QStringLiteral("Observação Corpo"));
    GroupBox2->SetCaption(nfe ? QStringLiteral("Informações Complementares") : QStringLiteral("Observação - Dados Adicionais"));

    const bool unificado = F_NotaEntrada->plano_contas_unificado == 1;
    Label16->SetCaption(unificado ? QStringLiteral("Conta Contábil") : QStringLiteral("Empenho"));
    Label16->SetLeft(unificado ? 60 : 83);
    if (nota.State() == db::DataSetState::Edit && unificado)
        F_NotaEntrada->verifica_conta_contabil(nota.FieldByName(QStringLiteral("CODIGO_EMPENHO")).AsFloat());

    Label28->SetCaption(F_NotaEntrada->Q_Empresa.FieldByName(QStringLiteral("RAZAO_SOCIAL")).AsString());
    serie_inicial = nota.FieldByName(QStringLiteral("SERIE")).AsString();
    especie_inicial = nota.FieldByName(QStringLiteral("ESPECIE")).AsString();
    nota_inicial = nota.FieldByName(QStringLiteral("NOTA_ENTRADA")).AsFloat();

    const bool controlada = (!Q_Parametros.IsEmpty() && Q_Parametros.FieldByName(QStringLiteral("CONTROLA_NUMERACAO_NOTA")).AsInteger() == 1) ||
                            (utiliza_nfe == 1 && tipo_ambiente == 1);
    const bool travaNumero = controlada && nota.FieldByName(QStringLiteral("ACERTO_PESSOA_JURIDICA")).AsInteger() == 0;
    for (ui::TDBEdit* e : {DBEdit3, DBEdit4, DBEdit25}) e->SetEnabled(!travaNumero);
    if (travaNumero && forms::PodeReceberFoco(*this, DBEdit1)) DBEdit1->SetFocus();
    AdrockDBDateTimeEdit1->SetEnabled(true);

    db::Query pais(db::Data_Base());
    pais.SQL = {
        QStringLiteral("SELECT P.CODIGO_PAIS FROM ORBEX_FIS.PAIS P JOIN ORBEX_FIS.EMPRESA E ON P.ID_PAIS = E.ID_PAIS"),
        QStringLiteral(" WHERE E.CODIGO_EMPRESA = :EMPRESA"),
    };
    pais.ParamByName(QStringLiteral("EMPRESA")).SetValue(empresa);
    pais.Open();
    codigo_pais_ = pais.IsEmpty() ? QString() : pais.FieldByName(QStringLiteral("CODIGO_PAIS")).AsString();
    ReabreFilhos();
    TabSheet3->SetTabVisible(codigo_pais_ == QLatin1String("55"));
    for (ui::TSpeedButton* b : {SpeedButton10, SpeedButton11, SpeedButton12, SpeedButton31, SpeedButton26, SpeedButton30}) b->SetEnabled(true);
    for (ui::TMenuItem* i : {Adiciona6, Modifica6, Exclui6}) i->SetEnabled(true);

    // A deactivated supplier ends the opening: the refusal leaves the editor unshown.
    DBEdit1Exit(DBEdit1);
    PageControl1->SetActivePage(TabSheet1);

    const bool documento = BuscaConfiguracao(QStringLiteral("DOCUMENTO_NOTA_ENTRADA")).toInt() == 1;
    DBEdit26->SetVisible(documento);
    DBEdit26->SetLeft(documento ? 216 : 315);
    Label35->SetLeft(documento ? 317 : 220);
    DBEdit33->SetLeft(documento ? 330 : 233);
    const bool complemento = BuscaConfiguracao(QStringLiteral("VISUALIZA_NUMERO_COMPLEMENTO")).toInt() == 1;
    DBEdit33->SetVisible(complemento);
    Label35->SetVisible(complemento);
    const bool objetoCusto = BuscaConfiguracao(QStringLiteral("UTILIZA_OBJETO_CUSTO_ENTRADA")).toInt() == 1;
    for (ui::TControl* c : std::initializer_list<ui::TControl*>{Label16, Label17, DBEdit11, DBEdit12, SpeedButton3, SpeedButton2, DBText5, DBText6})
        c->SetVisible(objetoCusto);

    DBEdit2Exit(DBEdit2);
    const bool insercao = nota.State() == db::DataSetState::Insert;
    for (ui::TControl* c : std::initializer_list<ui::TControl*>{DBEdit2, SpeedButton1, DBEdit35, b_moeda}) c->SetEnabled(insercao);
    DBEdit2->SetColor(insercao ? ui::clWindow : ui::clMenu);
    DBEdit35->SetColor(insercao ? ui::clWindow : ui::clMenu);

    const bool servico = F_NotaEntrada->RadioButton1->Checked();
    TabSheet2->SetTabVisible(servico);
    DBCheckBox4->SetVisible(servico);
    if (servico) {
        DBCheckBox4->SetEnabled(true);
        if (!objetoCusto) DBCheckBox4->SetTop(405);
    }
    TabSheet5->SetTabVisible(!servico);
    TabSheet6->SetTabVisible(!servico);

    detalheReabre(Q_Consulta_Acerto, QStringLiteral("SEQUENCIAL_NOTA_ENTRADA"), nota.FieldByName(QStringLiteral("SEQUENCIAL_NOTA_ENTRADA")).Value());
    if (F_NotaEntrada->RadioButton2->Checked() && nota.State() == db::DataSetState::Edit && !Q_Consulta_Acerto.IsEmpty() &&
        Q_Consulta_Acerto.FieldByName(QStringLiteral("ENCERRADO")).AsInteger() == 1)
        SomenteLeitura();

    servico_impressa = false;
    if (nota.State() == db::DataSetState::Edit) {
        db::Query estado(db::Data_Base());
        estado.SQL = {QStringLiteral("SELECT USO_INTERNO, SITUACAO FROM ORBEX_MAT.NOTA_ENTRADA WHERE SEQUENCIAL_NOTA_ENTRADA = :NOTA")};
        estado.ParamByName(QStringLiteral("NOTA")).SetValue(nota.FieldByName(QStringLiteral("SEQUENCIAL_NOTA_ENTRADA")).Value());
        estado.Open();
        const QString uso = estado.IsEmpty() ? QString() : estado.FieldByName(QStringLiteral("USO_INTERNO")).AsString();
        const QString situacao = estado.IsEmpty() ? QString() : estado.FieldByName(QStringLiteral("SITUACAO")).AsString();
        if (uso == QLatin1String("I") || situacao.startsWith(QLatin1Char('C')) || situacao.startsWith(QLatin1Char('R'))) {
            servico_impressa = true;
            SomenteLeitura();
        }
    }

    if ((utiliza_nfe == 0 || (utiliza_nfe == 1 && tipo_ambiente == 2)) &&
        BuscaConfiguracao(QStringLiteral("CALCULO_FATURAMENTO")).toString() == QLatin1String("METODO_C") && insercao)
        nota.FieldByName(QStringLiteral("NOTA_ENTRADA")).SetAsFloat(F_NotaEntrada->ProximoNumeroNF());
    DBEdit29->SetEditMask(QStringLiteral("LLL 0A00"));

    const bool mertol = BuscaConfiguracao(QStringLiteral("INTEGRACAO_MERTOL")).toInt() == 1;
    SpeedButton27->SetVisible(mertol);
    GroupBox7->SetVisible(mertol && servico);
}

void TF_NotaEntradaDetalhe::SomenteLeitura() {
    HabilitaControles(this, false);
    SpeedButton16->SetEnabled(false);
    for (ui::TPopupMenu* menu : {PopupMenu2b, PopupMenu3, PopupMenu4, PopupMenu5, PopupMenu6})
        for (int i = 0; i < menu->Count(); ++i) menu->Items(i)->SetEnabled(false);
    B_Sair->SetEnabled(true);
}

void TF_NotaEntradaDetalhe::GravaCabecalho() {
    db::Query& nota = Nota();
    if (!forms::EmEdicao(nota)) return;
    Grava();
    nota.Edit();
    serie_inicial = nota.FieldByName(QStringLiteral("SERIE")).AsString();
    especie_inicial = nota.FieldByName(QStringLiteral("ESPECIE")).AsString();
    nota_inicial = nota.FieldByName(QStringLiteral("NOTA_ENTRADA")).AsFloat();
}

void TF_NotaEntradaDetalhe::B_GravaClick(ui::TObject*) {
    if (forms::PodeReceberFoco(*this, DBEdit1)) {
        ExecutaOnExit();
        DBEdit1->SetFocus();
    }
    db::Query& nota = Nota();
    // The base's save checks the rights; this save of its own must too.
    forms::VerificaDireitoGravar(nota, NO_Insert, NO_Update, siLang_F_DetailGrid5.GetText(QStringLiteral("IDS_2")),
                                 siLang_F_DetailGrid5.GetText(QStringLiteral("IDS_3")));
    db::Database& base = nota.GetDatabase();
    try {
        if (!base.InTransaction()) base.StartTransaction();
        if (forms::EmEdicao(nota)) nota.Post();
        nota.ApplyUpdates();
        GerarTributacao(TabSheet5->TabVisible() ? 1 : 0);
        nota.Edit();
        nota.Post();
        nota.ApplyUpdates();
        OnCommit(false);
        if (base.InTransaction()) base.Commit();
    } catch (...) {
        try {
            if (base.InTransaction()) base.Rollback();
        } catch (...) {
        }
        if (!forms::EmEdicao(nota)) nota.Edit();
        throw;
    }
    nota.CommitUpdates();
    Close();
}

void TF_NotaEntradaDetalhe::B_NovoClick(ui::TObject* Sender) {
    if (forms::PodeReceberFoco(*this, DBEdit1)) DBEdit1->SetFocus();
    TCF_NotaEntradaDetalhe::B_NovoClick(Sender);
    AdrockDBDateTimeEdit1->SetEnabled(true);
    AdrockDBDateTimeEdit3->SetEnabled(true);
}

void TF_NotaEntradaDetalhe::FormClose(ui::TObject*, ui::TCloseAction&) {
    if (BuscaConfiguracao(QStringLiteral("INTEGRACAO_MERTOL")).toInt() == 1 && Q_Outra_Tributacao.Active() &&
        Q_Outra_Tributacao.IsEmpty()) {
        GeraTributacaoUruguai();
    }
}

// ---- Header ------------------------------------------------------------------------

void TF_NotaEntradaDetalhe::Pesquisa(ui::TDBEdit* edit, const QString& sql, int resultado, int coluna, int operador,
                                     bool palavra, const QString& campo,
                                     void (TF_NotaEntradaDetalhe::*saida)(ui::TObject*)) {
    if (edit->CanFocus()) edit->SetFocus();
    const QVariant valor = F_PesquisaGlobal5->Open(sql, resultado, coluna, operador, palavra ? pgWordSearch : pgSingle);
    if (valor.isNull()) return;
    db::Query& nota = Nota();
    if (!forms::EmEdicao(nota)) nota.Edit();
    nota.FieldByName(campo).SetValue(valor);
    (this->*saida)(edit);
}

namespace {

// Keys from the record enter the search statements as numbers written by the program,
// never as typed text.
QString detalheNumero(const QVariant& v) { return QString::number(v.toLongLong()); }

}  // namespace

void TF_NotaEntradaDetalhe::SpeedButton8Click(ui::TObject*) {
    if (!SpeedButton8->Enabled()) return;
    Pesquisa(DBEdit1,
             QStringLiteral("SELECT F.RAZAO_SOCIAL \"Razão Social\", F.CODIGO_FORNECEDOR \"Código\", F.CGC \"CGC\","
                            " F.NOME_FANTASIA \"Fantasia\" FROM ORBEX_MAT.FORNECEDOR F"
                            " WHERE EXISTS (SELECT 1 FROM ORBEX_VEN.V_ENTIDADE E WHERE E.ID_ENTIDADE = F.ID_ENTIDADE)"),
             2, 1, 1, true, QStringLiteral("CODIGO_FORNECEDOR"), &TF_NotaEntradaDetalhe::DBEdit1Exit);
}

void TF_NotaEntradaDetalhe::SpeedButton1Click(ui::TObject*) {
    if (!SpeedButton1->Enabled()) return;
    Pesquisa(DBEdit2,
             QStringLiteral("SELECT DESCRICAO \"Descrição\", SEQUENCIAL_CATEGORIA_ENTRADA \"Código\""
                            " FROM ORBEX_MAT.CATEGORIA_NOTA_ENTRADA WHERE ATIVA = 1"),
             2, 1, 1, false, QStringLiteral("SEQUENCIAL_CATEGORIA_ENTRADA"), &TF_NotaEntradaDetalhe::DBEdit2Exit);
}

void TF_NotaEntradaDetalhe::SpeedButton3Click(ui::TObject*) {
    if (!SpeedButton3->Enabled()) return;
    QString sql = QStringLiteral("SELECT EM.CODIGO_EMPENHO \"Código\", EM.DESCRICAO \"Descrição\" FROM ORBEX_GER.EMPENHO EM");
    if (F_NotaEntrada->plano_contas_unificado == 1) {
        const QString empresa = detalheNumero(Nota().FieldByName(QStringLiteral("CODIGO_EMPRESA")).Value());
        sql += QStringLiteral(" WHERE ORBEX_FIS.PKG_CONTA_CONTABIL__POSSUI_FILHOS(EM.CODIGO_EMPENHO) = 0"
                              " AND EXISTS (SELECT 1 FROM ORBEX_FIS.CONTA_CONTABIL CC WHERE CC.CONTA = EM.CODIGO_EMPENHO"
                              " AND (CC.CODIGO_EMPRESA = %1 OR CC.CODIGO_EMPRESA IN (SELECT FI.CODIGO_EMPRESA"
                              " FROM ORBEX_FIS.FILIAL FI WHERE FI.CODIGO_EMPRESA_FILIAL = %1)))")
                   .arg(empresa);
    }
    Pesquisa(DBEdit11, sql, 1, 1, 1, true, QStringLiteral("CODIGO_EMPENHO"), &TF_NotaEntradaDetalhe::DBEdit11Exit);
}

void TF_NotaEntradaDetalhe::SpeedButton2Click(ui::TObject*) {
    if (!SpeedButton2->Enabled()) return;
    QString sql = QStringLiteral("SELECT O.DESCRICAO \"Descrição\", O.CODIGO_OBJETO_CUSTO \"Código\""
                                 " FROM ORBEX_GER.OBJETO_CUSTO O WHERE O.ATIVO = 1");
    db::Query& conta = F_NotaEntrada->Q_ContaContabil;
    if (F_NotaEntrada->plano_contas_unificado == 1 && conta.Active() && !conta.IsEmpty() &&
        conta.FieldByName(QStringLiteral("POSSUI_OBJETO_CUSTO")).AsInteger() > 1)
        sql += QStringLiteral(" AND O.CODIGO_OBJETO_CUSTO IN (SELECT X.CODIGO_OBJETO_CUSTO FROM ORBEX_FIS.CONTA_CONTABIL_OBJETO_CUSTO X"
                              " WHERE X.ID_CONTA_CONTABIL = %1)")
                   .arg(detalheNumero(conta.FieldByName(QStringLiteral("ID_CONTA_CONTABIL")).Value()));
    Pesquisa(DBEdit12, sql, 2, 1, 1, true, QStringLiteral("CODIGO_OBJETO_CUSTO"), &TF_NotaEntradaDetalhe::DBEdit12Exit);
}

void TF_NotaEntradaDetalhe::SpeedButton4Click(ui::TObject*) {
    if (!SpeedButton4->Enabled()) return;
    Pesquisa(DBEdit27,
             QStringLiteral("SELECT T.SEQUENCIAL_TRANSPORTADORA \"Código\", T.RAZAO_SOCIAL \"Razão Social\""
                            " FROM ORBEX_VEN.TRANSPORTADORA T WHERE T.ID_ENTIDADE IS NOT NULL"),
             1, 2, 1, true, QStringLiteral("SEQUENCIAL_TRANSPORTADORA"), &TF_NotaEntradaDetalhe::DBEdit27Exit);
}

void TF_NotaEntradaDetalhe::SpeedButton5Click(ui::TObject*) {
    if (!SpeedButton5->Enabled()) return;
    const QString entidade = detalheNumero(Nota().FieldByName(QStringLiteral("ID_ENTIDADE")).Value());
    Pesquisa(DBEdit28,
             QStringLiteral("SELECT ID_PROPRIEDADE_RURAL \"Propriedade Rural\", DESCRICAO \"Descrição\","
                            " INSCRICAO_PRODUTOR \"Inscrição\", CEP \"Cep\", CNPJ_PROPRIEDADE \"CNPJ Propriedade\","
                            " ENDERECO \"Endereço\", FONE \"Telefone\" FROM ORBEX_PEC.PROPRIEDADE_RURAL WHERE ID_ENTIDADE = ") +
                 entidade,
             1, 2, 3, true, QStringLiteral("ID_PROPRIEDADE_RURAL"), &TF_NotaEntradaDetalhe::DBEdit28Exit);
}

void TF_NotaEntradaDetalhe::b_ordem_compraClick(ui::TObject*) {
    if (!b_ordem_compra->Enabled()) return;
    QString sql = QStringLiteral("SELECT OC.ID_ORDEM_COMPRA_GADO \"Ordem Compra\", E.NOME \"Pecuarista\""
                                 " FROM ORBEX_PEC.ORDEM_COMPRA_GADO OC"
                                 " LEFT JOIN ORBEX_VEN.ENTIDADE E ON E.ID_ENTIDADE = OC.ID_ENTIDADE_PROPRIETARIO"
                                 " WHERE OC.SITUACAO <> 'CA'");
    const db::Field& fornecedor = Nota().FieldByName(QStringLiteral("CODIGO_FORNECEDOR"));
    if (!fornecedor.IsNull()) sql += QStringLiteral(" AND E.CODIGO_ENTIDADE = ") + detalheNumero(fornecedor.Value());
    Pesquisa(DBEdit34, sql, 1, 1, 1, false, QStringLiteral("ID_ORDEM_COMPRA_GADO"), &TF_NotaEntradaDetalhe::DBEdit34Exit);
}

void TF_NotaEntradaDetalhe::b_moedaClick(ui::TObject*) {
    if (!b_moeda->Enabled()) return;
    Pesquisa(DBEdit35, QStringLiteral("SELECT DESCRICAO \"Descrição\", CODIGO_INDICE \"Código\" FROM ORBEX_FIN.INDICE"), 2, 1, 1,
             false, QStringLiteral("CODIGO_INDICE"), &TF_NotaEntradaDetalhe::DBEdit35Exit);
}

void TF_NotaEntradaDetalhe::SpeedButton28Click(ui::TObject*) {
    if (!SpeedButton28->Enabled()) return;
    Pesquisa(DBEdit37,
             QStringLiteral("SELECT DESCRICAO \"Descrição\", CODIGO_CONDICAO_PAGAMENTO \"Código\" FROM ORBEX_VEN.CONDICAO_PAGAMENTO"),
             2, 1, 1, false, QStringLiteral("CODIGO_CONDICAO_PAGAMENTO"), &TF_NotaEntradaDetalhe::DBEdit37Exit);
}

void TF_NotaEntradaDetalhe::DBEdit1Exit(ui::TObject*) {
    db::Query& nota = Nota();
    const db::Field& codigo = nota.FieldByName(QStringLiteral("CODIGO_FORNECEDOR"));
    auto escreve = [&](const QString& campo, const QVariant& valor) {
        if (nota.FieldByName(campo).Value() == valor) return;
        if (!forms::EmEdicao(nota)) nota.Edit();
        nota.FieldByName(campo).SetValue(valor);
    };
    if (!codigo.IsNull()) {
        const auto fornecedor = BuscaRegistro(QStringLiteral("ORBEX_MAT.FORNECEDOR"), QStringLiteral("RAZAO_SOCIAL, CGC, ID_ENTIDADE"),
                                              QStringLiteral("CODIGO_FORNECEDOR"), {}, codigo.Value());
        escreve(QStringLiteral("RAZAO_SOCIAL_FORNECEDOR"), fornecedor ? fornecedor->ParamByName(QStringLiteral("RAZAO_SOCIAL")).Value() : QVariant());
        escreve(QStringLiteral("CGC_FORNECEDOR"), fornecedor ? fornecedor->ParamByName(QStringLiteral("CGC")).Value() : QVariant());
        escreve(QStringLiteral("ID_ENTIDADE"), fornecedor ? fornecedor->ParamByName(QStringLiteral("ID_ENTIDADE")).Value() : QVariant());
    } else {
        escreve(QStringLiteral("CGC_FORNECEDOR"), QVariant());
        escreve(QStringLiteral("ID_ENTIDADE"), QVariant());
    }
    const db::Field& entidade = nota.FieldByName(QStringLiteral("ID_ENTIDADE"));
    if (!entidade.IsNull() && entidade.AsString() != QString() && EntidadeAtiva(entidade.AsFloat()) == 0)
        detalheErro(QStringLiteral("Atenção! Esse Fornecedor encontra-se inativado no Sistema. Verificar o Cadastro de Entidades! "));
}

void TF_NotaEntradaDetalhe::DBEdit2Exit(ui::TObject*) {
    db::Query& nota = Nota();
    const QVariant nome = BuscaCampo(QStringLiteral("ORBEX_MAT.CATEGORIA_NOTA_ENTRADA"), QStringLiteral("SUBSTR(DESCRICAO, 1, 40)"),
                                     QStringLiteral("SEQUENCIAL_CATEGORIA_ENTRADA"), QStringLiteral("ATIVA = 1"),
                                     nota.FieldByName(QStringLiteral("SEQUENCIAL_CATEGORIA_ENTRADA")).Value());
    if (nota.FieldByName(QStringLiteral("NOME_CATEGORIA")).Value() == nome) return;
    if (!forms::EmEdicao(nota)) nota.Edit();
    nota.FieldByName(QStringLiteral("NOME_CATEGORIA")).SetValue(nome);
}

void TF_NotaEntradaDetalhe::DBEdit3Exit(ui::TObject*) {
    if (utiliza_nfe == 0 || (utiliza_nfe == 1 && tipo_ambiente == 2)) RenumeraNota();
}

void TF_NotaEntradaDetalhe::RenumeraNota() {
    if (Q_Parametros.IsEmpty() || Q_Parametros.FieldByName(QStringLiteral("CONTROLA_NUMERACAO_NOTA")).AsInteger() != 1) return;
    db::Query& nota = Nota();
    if (!forms::EmEdicao(nota)) nota.Edit();
    const QString serie = nota.FieldByName(QStringLiteral("SERIE")).AsString();
    const QString especie = nota.FieldByName(QStringLiteral("ESPECIE")).AsString();
    if (serie == serie_inicial && especie == especie_inicial) {
        nota.FieldByName(QStringLiteral("NOTA_ENTRADA")).SetAsFloat(nota_inicial);
        return;
    }
    db::Query maior(db::Data_Base());
    maior.SQL = {
        QStringLiteral("SELECT /*PRG# 3337*/ NVL(MAX(N), 0) + 1 NUMERO FROM ("),
        QStringLiteral("  SELECT NOTA_SAIDA N FROM ORBEX_MAT.NOTA_SAIDA"),
        QStringLiteral("   WHERE CODIGO_EMPRESA = :EMPRESA AND UPPER(ESPECIE) = UPPER(:ESPECIE) AND SERIE = :SERIE"),
        QStringLiteral("  UNION ALL"),
        QStringLiteral("  SELECT NOTA_ENTRADA FROM ORBEX_MAT.NOTA_ENTRADA"),
        QStringLiteral("   WHERE CODIGO_EMPRESA = :EMPRESA AND ESPECIE = :ESPECIE AND SERIE = :SERIE"),
        QStringLiteral("     AND (:SERIE = '6' OR ORIGEM IN ('D', 'F'))) X"),
    };
    maior.ParamByName(QStringLiteral("EMPRESA")).SetValue(nota.FieldByName(QStringLiteral("CODIGO_EMPRESA")).Value());
    maior.ParamByName(QStringLiteral("ESPECIE")).SetAsString(especie);
    maior.ParamByName(QStringLiteral("SERIE")).SetAsString(serie);
    maior.Open();
    nota.FieldByName(QStringLiteral("NOTA_ENTRADA"))
        .SetAsFloat(PulaNumeroMilhao(maior.FieldByName(QStringLiteral("NUMERO")).AsFloat()));
}

void TF_NotaEntradaDetalhe::DBEdit11Exit(ui::TObject*) {
    db::Query& nota = Nota();
    if (!forms::EmEdicao(nota) || DBEdit3->Text().isEmpty()) return;
    const QVariant codigo = nota.FieldByName(QStringLiteral("CODIGO_EMPENHO")).Value();
    nota.FieldByName(QStringLiteral("DESCRICAO_EMPENHO"))
        .SetValue(BuscaCampo(QStringLiteral("ORBEX_GER.EMPENHO"), QStringLiteral("DESCRICAO"), QStringLiteral("CODIGO_EMPENHO"), {}, codigo));
    auto recusa = [this](const QString& texto) {
        ui::MessageDlg(texto, ui::MsgDlgType::Warning, ui::mbOK);
        if (DBEdit11->CanFocus()) DBEdit11->SetFocus();
        db::Abort();
    };
    if (F_NotaEntrada->plano_contas_unificado == 1) {
        F_NotaEntrada->verifica_conta_contabil(codigo.toDouble());
        db::Query ativo(db::Data_Base());
        ativo.SQL = {
            QStringLiteral("SELECT /*PRG# 3337*/ EM.ATIVO FROM ORBEX_GER.EMPENHO EM"),
            QStringLiteral(" WHERE EM.CODIGO_EMPENHO = :CODIGO AND ORBEX_FIS.PKG_CONTA_CONTABIL__POSSUI_FILHOS(EM.CODIGO_EMPENHO) = 0"),
            QStringLiteral("   AND EXISTS (SELECT 1 FROM ORBEX_FIS.CONTA_CONTABIL CC WHERE CC.CONTA = EM.CODIGO_EMPENHO"),
            QStringLiteral("                AND (CC.CODIGO_EMPRESA = :EMPRESA OR CC.CODIGO_EMPRESA IN"),
            QStringLiteral("                     (SELECT FI.CODIGO_EMPRESA FROM ORBEX_FIS.FILIAL FI WHERE FI.CODIGO_EMPRESA_FILIAL = :EMPRESA)))"),
        };
        ativo.ParamByName(QStringLiteral("CODIGO")).SetValue(codigo);
        ativo.ParamByName(QStringLiteral("EMPRESA")).SetValue(nota.FieldByName(QStringLiteral("CODIGO_EMPRESA")).Value());
        ativo.Open();
        if (ativo.IsEmpty() || ativo.FieldByName(QStringLiteral("ATIVO")).AsInteger() == 0)
            recusa(QStringLiteral("Conta Contábil Desativada!!"));
        return;
    }
    const auto empenho = BuscaRegistro(QStringLiteral("ORBEX_GER.EMPENHO"), QStringLiteral("ATIVO, TIPO_EMPENHO_FINANCEIRO"),
                                       QStringLiteral("CODIGO_EMPENHO"), {}, codigo);
    if (!empenho || empenho->ParamByName(QStringLiteral("ATIVO")).AsString() == QLatin1String("0"))
        recusa(QStringLiteral("Empenho Desativado!!"));
    if (empenho->ParamByName(QStringLiteral("TIPO_EMPENHO_FINANCEIRO")).AsString() == QLatin1String("0"))
        recusa(QStringLiteral("Empenho não ativado para Financeiro!!"));
}

void TF_NotaEntradaDetalhe::DBEdit12Exit(ui::TObject*) {
    db::Query& nota = Nota();
    const db::Field& codigo = nota.FieldByName(QStringLiteral("CODIGO_OBJETO_CUSTO"));
    if (codigo.IsNull() || codigo.AsFloat() != 0) {
        const QVariant descricao = BuscaCampo(QStringLiteral("ORBEX_GER.OBJETO_CUSTO"), QStringLiteral("DESCRICAO"),
                                              QStringLiteral("CODIGO_OBJETO_CUSTO"), {}, codigo.Value());
        if (nota.FieldByName(QStringLiteral("DESCRICAO_OBJETO_CUSTO")).Value() != descricao) {
            if (!forms::EmEdicao(nota)) nota.Edit();
            nota.FieldByName(QStringLiteral("DESCRICAO_OBJETO_CUSTO")).SetValue(descricao);
        }
    }
    if (!DBEdit12->Text().trimmed().isEmpty()) {
        const QVariant ativo = BuscaCampo(QStringLiteral("ORBEX_GER.OBJETO_CUSTO"), QStringLiteral("ATIVO"),
                                          QStringLiteral("CODIGO_OBJETO_CUSTO"), {}, codigo.Value());
        if (ativo.isNull() || ativo.toInt() == 0) {
            ui::MessageDlg(QStringLiteral("Objeto de Custo não esta Ativo!!"), ui::MsgDlgType::Warning, ui::mbOK);
            if (DBEdit12->CanFocus()) DBEdit12->SetFocus();
            db::Abort();
        }
    }
}

void TF_NotaEntradaDetalhe::DBEdit25Exit(ui::TObject*) {
    db::Query& nota = Nota();
    if (nota.State() != db::DataSetState::Insert) return;
    db::Query conta(db::Data_Base());
    conta.SQL = {
        QStringLiteral("SELECT /*PRG# 3337*/ COUNT(*) QTDE FROM ORBEX_MAT.NOTA_ENTRADA"),
        QStringLiteral(" WHERE NOTA_ENTRADA = :NOTA_ENTRADA AND CODIGO_FORNECEDOR = :CODIGO_FORNECEDOR"),
    };
    conta.ParamByName(QStringLiteral("NOTA_ENTRADA")).SetValue(nota.FieldByName(QStringLiteral("NOTA_ENTRADA")).Value());
    conta.ParamByName(QStringLiteral("CODIGO_FORNECEDOR")).SetValue(nota.FieldByName(QStringLiteral("CODIGO_FORNECEDOR")).Value());
    conta.Open();
    if (conta.FieldByName(QStringLiteral("QTDE")).AsInteger() > 0)
        detalheErro(QStringLiteral("ATENÇÃO: Esta nota já esta cadastrada no sistema, verifique !!"));
}

void TF_NotaEntradaDetalhe::DBEdit27Exit(ui::TObject*) {
    db::Query& nota = Nota();
    const db::Field& codigo = nota.FieldByName(QStringLiteral("SEQUENCIAL_TRANSPORTADORA"));
    if (codigo.IsNull() || codigo.AsFloat() == 0) return;
    const auto transportadora = BuscaRegistro(QStringLiteral("ORBEX_VEN.TRANSPORTADORA"), QStringLiteral("RAZAO_SOCIAL, ID_ENTIDADE"),
                                              QStringLiteral("SEQUENCIAL_TRANSPORTADORA"), {}, codigo.Value());
    if (!forms::EmEdicao(nota)) nota.Edit();
    nota.FieldByName(QStringLiteral("RAZAO_SOCIAL_TRANSPORTADORA"))
        .SetValue(transportadora ? transportadora->ParamByName(QStringLiteral("RAZAO_SOCIAL")).Value() : QVariant());
    if (transportadora && EntidadeAtiva(transportadora->ParamByName(QStringLiteral("ID_ENTIDADE")).AsFloat()) == 0)
        detalheErro(QStringLiteral("Atenção! Essa Transportadora encontra-se inativada no Sistema. Verificar o Cadastro de Entidades! "));
}

void TF_NotaEntradaDetalhe::DBEdit28Exit(ui::TObject*) {
    db::Query& nota = Nota();
    const db::Field& codigo = nota.FieldByName(QStringLiteral("ID_PROPRIEDADE_RURAL"));
    if (codigo.IsNull() || codigo.AsFloat() == 0) return;
    if (!forms::EmEdicao(nota)) nota.Edit();
    nota.FieldByName(QStringLiteral("Propriedade Rural"))
        .SetValue(BuscaCampo(QStringLiteral("ORBEX_PEC.PROPRIEDADE_RURAL"), QStringLiteral("DESCRICAO"),
                             QStringLiteral("ID_PROPRIEDADE_RURAL"), {}, codigo.Value()));
}

void TF_NotaEntradaDetalhe::DBEdit34Exit(ui::TObject*) {
    db::Query& nota = Nota();
    const db::Field& ordem = nota.FieldByName(QStringLiteral("ID_ORDEM_COMPRA_GADO"));
    if (ordem.IsNull()) return;
    db::Query oc(db::Data_Base());
    oc.SQL = {
        QStringLiteral("SELECT E.NOME, OC.CODIGO_INDICE, I.DESCRICAO FROM ORBEX_PEC.ORDEM_COMPRA_GADO OC"),
        QStringLiteral("  LEFT JOIN ORBEX_VEN.ENTIDADE E ON E.ID_ENTIDADE = OC.ID_ENTIDADE_PROPRIETARIO"),
        QStringLiteral("  LEFT JOIN ORBEX_FIN.INDICE I ON I.CODIGO_INDICE = OC.CODIGO_INDICE"),
        QStringLiteral(" WHERE OC.ID_ORDEM_COMPRA_GADO = :ORDEM"),
    };
    oc.ParamByName(QStringLiteral("ORDEM")).SetValue(ordem.Value());
    oc.Open();
    if (!forms::EmEdicao(nota)) nota.Edit();
    nota.FieldByName(QStringLiteral("NOME_PECUARISTA_ORDEM_COMPRA")).SetValue(oc.IsEmpty() ? QVariant() : oc.FieldByName(QStringLiteral("NOME")).Value());
    if (nota.State() == db::DataSetState::Insert && !oc.IsEmpty() && !oc.FieldByName(QStringLiteral("CODIGO_INDICE")).IsNull()) {
        nota.FieldByName(QStringLiteral("CODIGO_INDICE")).SetValue(oc.FieldByName(QStringLiteral("CODIGO_INDICE")).Value());
        nota.FieldByName(QStringLiteral("DESCRICAO_INDICE")).SetValue(oc.FieldByName(QStringLiteral("DESCRICAO")).Value());
    }
}

void TF_NotaEntradaDetalhe::DBEdit35Exit(ui::TObject*) {
    db::Query& nota = Nota();
    const QVariant descricao = BuscaCampo(QStringLiteral("ORBEX_FIN.INDICE"), QStringLiteral("DESCRICAO"), QStringLiteral("CODIGO_INDICE"),
                                          {}, nota.FieldByName(QStringLiteral("CODIGO_INDICE")).Value());
    if (nota.FieldByName(QStringLiteral("DESCRICAO_INDICE")).Value() == descricao) return;
    if (!forms::EmEdicao(nota)) nota.Edit();
    nota.FieldByName(QStringLiteral("DESCRICAO_INDICE")).SetValue(descricao);
}

void TF_NotaEntradaDetalhe::DBEdit37Exit(ui::TObject*) {
    db::Query& nota = Nota();
    const db::Field& codigo = nota.FieldByName(QStringLiteral("CODIGO_CONDICAO_PAGAMENTO"));
    QVariant sequencial;
    QVariant descricao;
    if (!codigo.IsNull()) {
        const auto condicao = BuscaRegistro(QStringLiteral("ORBEX_VEN.CONDICAO_PAGAMENTO"),
                                            QStringLiteral("SEQUENCIAL_CONDICAO_PAGAMENTO, DESCRICAO"),
                                            QStringLiteral("CODIGO_CONDICAO_PAGAMENTO"), {}, codigo.Value());
        if (condicao) {
            sequencial = condicao->ParamByName(QStringLiteral("SEQUENCIAL_CONDICAO_PAGAMENTO")).Value();
            descricao = condicao->ParamByName(QStringLiteral("DESCRICAO")).Value();
        }
    }
    if (nota.FieldByName(QStringLiteral("SEQUENCIAL_CONDICAO_PAGAMENTO")).Value() == sequencial &&
        nota.FieldByName(QStringLiteral("DESC_CONDICAO_PAGAMENTO")).Value() == descricao)
        return;
    if (!forms::EmEdicao(nota)) nota.Edit();
    nota.FieldByName(QStringLiteral("SEQUENCIAL_CONDICAO_PAGAMENTO")).SetValue(sequencial);
    nota.FieldByName(QStringLiteral("DESC_CONDICAO_PAGAMENTO")).SetValue(descricao);
}

void TF_NotaEntradaDetalhe::DBCheckBox2Click(ui::TObject*) {
    if (DBCheckBox2->Checked()) {
        DBCheckBox3->SetChecked(false);
    } else if (DBCheckBox3->Checked()) {
        DBCheckBox2->SetChecked(false);
    } else {
        DBCheckBox2->SetChecked(false);
        DBCheckBox3->SetChecked(false);
    }
}

void TF_NotaEntradaDetalhe::DBCheckBox5Click(ui::TObject*) {
    if (!Q_Parametros.Active()) return;
    db::Query& nota = Nota();
    if (!forms::EmEdicao(nota)) nota.Edit();
    const bool controlada = (!Q_Parametros.IsEmpty() && Q_Parametros.FieldByName(QStringLiteral("CONTROLA_NUMERACAO_NOTA")).AsInteger() == 1) ||
                            (utiliza_nfe == 1 && tipo_ambiente == 1);
    if (controlada && !DBCheckBox5->Checked()) {
        for (ui::TDBEdit* e : {DBEdit3, DBEdit4, DBEdit25}) e->SetEnabled(false);
        if (forms::PodeReceberFoco(*this, DBEdit1)) DBEdit1->SetFocus();
        nota.FieldByName(QStringLiteral("NOTA_ENTRADA")).SetAsFloat(F_NotaEntrada->ProximoNumeroNF());
        nota.FieldByName(QStringLiteral("ESPECIE")).SetValue(Q_Parametros.FieldByName(QStringLiteral("ESPECIE_MATERIA_PRIMA")).Value());
        nota.FieldByName(QStringLiteral("SERIE")).SetValue(Q_Parametros.FieldByName(QStringLiteral("SERIE_MATERIA_PRIMA")).Value());
    } else {
        nota.FieldByName(QStringLiteral("NOTA_ENTRADA")).Clear();
        nota.FieldByName(QStringLiteral("ESPECIE")).Clear();
        nota.FieldByName(QStringLiteral("SERIE")).Clear();
        for (ui::TDBEdit* e : {DBEdit3, DBEdit4, DBEdit25}) e->SetEnabled(true);
        if (forms::PodeReceberFoco(*this, DBEdit3)) DBEdit3->SetFocus();
    }
}

// ---- Lines and totals --------------------------------------------------------------

void TF_NotaEntradaDetalhe::Q_ItemNotaAfterInsert(db::DataSet& DataSet) {
    DataSet.FieldByName(QStringLiteral("ID_ITEM_DESCRICAO_NOTA")).SetAsFloat(ProximaSequencia(QStringLiteral("ORBEX_PEC.SQ_ITEM_DESCRICAO_NOTA")));
    DataSet.FieldByName(QStringLiteral("SEQUENCIAL_NOTA_ENTRADA")).SetValue(Nota().FieldByName(QStringLiteral("SEQUENCIAL_NOTA_ENTRADA")).Value());
    for (const char* c : {"PESO", "VALOR_UNITARIO", "QUANTIDADE", "ALIQUOTA_ICMS", "REDUCAO_ICMS", "ALIQUOTA_IPI", "VALOR_IPI"})
        DataSet.FieldByName(QString::fromLatin1(c)).SetAsFloat(0);
    DataSet.FieldByName(QStringLiteral("CODIGO_UNIDADE_MEDIDA")).SetAsString(QStringLiteral("0"));
    Q_ItemEspecieNotaAfterInsert(DataSet);
}

void TF_NotaEntradaDetalhe::Q_ItemEspecieNotaAfterInsert(db::DataSet& DataSet) {
    if (&DataSet == &Q_ItemEspecieNota) {
        DataSet.FieldByName(QStringLiteral("ID_ITEM_ESPECIE_NOTA")).SetAsFloat(ProximaSequencia(QStringLiteral("ORBEX_PEC.SQ_ITEM_ESPECIE_NOTA")));
        DataSet.FieldByName(QStringLiteral("SEQUENCIAL_NOTA_ENTRADA")).SetValue(Nota().FieldByName(QStringLiteral("SEQUENCIAL_NOTA_ENTRADA")).Value());
        for (const char* c : {"QUANTIDADE", "VALOR_UNITARIO", "VALOR_TOTAL", "ALIQUOTA_ICMS"})
            DataSet.FieldByName(QString::fromLatin1(c)).SetAsFloat(0);
    }
    // The default ICMS situation: the company's ICMS group row of the nature within or
    // out of its state, for the region of the invoice's state.
    db::Query situacao(db::Data_Base());
    situacao.SQL = {
        QStringLiteral("SELECT /*PRG# 3337*/ IG.CODIGO_SITUACAO_TRIBUTARIA, ST.DESCRICAO"),
        QStringLiteral("  FROM (SELECT E.UF UF_EMPRESA, NVL(TRIM(CI.UF), TRIM(NE.UF)) UF_NOTA, P.NATUREZA_DENTRO_ESTADO,"),
        QStringLiteral("               P.NATUREZA_FORA_ESTADO, P.SEQUENCIAL_GRUPO_ICMS"),
        QStringLiteral("          FROM ORBEX_MAT.NOTA_ENTRADA NE"),
        QStringLiteral("          JOIN ORBEX_FIS.EMPRESA E ON E.CODIGO_EMPRESA = NE.CODIGO_EMPRESA"),
        QStringLiteral("          JOIN ORBEX_PEC.PARAMETROS P ON P.CODIGO_EMPRESA = NE.CODIGO_EMPRESA"),
        QStringLiteral("          LEFT JOIN ORBEX_PEC.PROPRIEDADE_RURAL PR ON PR.ID_PROPRIEDADE_RURAL = NE.ID_PROPRIEDADE_RURAL"),
        QStringLiteral("          LEFT JOIN ORBEX_FIN.CEP CEP ON CEP.CEP = PR.CEP"),
        QStringLiteral("          LEFT JOIN ORBEX_FIN.CIDADE CI ON CI.CODIGO_CIDADE = CEP.CODIGO_CIDADE"),
        QStringLiteral("         WHERE NE.SEQUENCIAL_NOTA_ENTRADA = :NOTA) X"),
        QStringLiteral("  JOIN ORBEX_MAT.ESTADO ES ON ES.UF = X.UF_NOTA"),
        QStringLiteral("  JOIN ORBEX_VEN.ITEM_GRUPO_ICMS IG ON IG.DESTINO = ES.CODIGO_REGIAO_UF"),
        QStringLiteral("   AND IG.CODIGO_NATUREZA_OPERACAO = CASE WHEN X.UF_NOTA <> X.UF_EMPRESA"),
        QStringLiteral("                                          THEN X.NATUREZA_FORA_ESTADO ELSE X.NATUREZA_DENTRO_ESTADO END"),
        QStringLiteral("  LEFT JOIN ORBEX_FIS.SITUACAO_TRIBUTARIA ST ON ST.CODIGO_SITUACAO_TRIBUTARIA = IG.CODIGO_SITUACAO_TRIBUTARIA"),
        QStringLiteral(" ORDER BY CASE WHEN IG.SEQUENCIAL_GRUPO_ICMS = X.SEQUENCIAL_GRUPO_ICMS THEN 0 ELSE 1 END"),
        QStringLiteral(" LIMIT 1"),
    };
    situacao.ParamByName(QStringLiteral("NOTA")).SetValue(Nota().FieldByName(QStringLiteral("SEQUENCIAL_NOTA_ENTRADA")).Value());
    situacao.Open();
    if (situacao.IsEmpty()) return;
    DataSet.FieldByName(QStringLiteral("CODIGO_SITUACAO_TRIBUTARIA")).SetValue(situacao.FieldByName(QStringLiteral("CODIGO_SITUACAO_TRIBUTARIA")).Value());
    DataSet.FieldByName(QStringLiteral("DESCRICAO_SITUACAO_TRIBUTARIA")).SetValue(situacao.FieldByName(QStringLiteral("DESCRICAO")).Value());
}

void TF_NotaEntradaDetalhe::Q_ItemNotaBeforePost(db::DataSet& DataSet) {
    DataSet.FieldByName(QStringLiteral("VALOR_TOTAL_ITEM")).SetValue(DataSet.FieldByName(QStringLiteral("Valor Total")).Value());
    DataSet.FieldByName(QStringLiteral("DESCRICAO_ITEM")).SetValue(DataSet.FieldByName(QStringLiteral("DESCRICAO")).Value());
    DataSet.FieldByName(QStringLiteral("BASE_CALCULO_COFINS")).SetValue(DataSet.FieldByName(QStringLiteral("BASE_CALCULO_PIS")).Value());
    DataSet.FieldByName(QStringLiteral("SITUACAO_TRIBUTARIA_COFINS")).SetValue(DataSet.FieldByName(QStringLiteral("SITUACAO_TRIBUTARIA_PIS")).Value());
    if (F_NotaEntradaDetalheItem != nullptr) F_NotaEntradaDetalheItem->DBEdit10Exit(F_NotaEntradaDetalheItem->DBEdit10);
    DataSet.FieldByName(QStringLiteral("ID_CLASSIFICACAO_FISCAL"))
        .SetValue(BuscaCampo(QStringLiteral("ORBEX_FIS.CLASSIFICACAO_FISCAL"), QStringLiteral("ID_CLASSIFICACAO_FISCAL"),
                             QStringLiteral("CODIGO_CLASSIFICACAO"), {}, DataSet.FieldByName(QStringLiteral("CODIGO_CLASSIFICACAO_FISCAL")).Value()));
    Q_CST_ICMS.Close();
    Q_CST_ICMS.ParamByName(QStringLiteral("CST")).SetValue(DataSet.FieldByName(QStringLiteral("CODIGO_SITUACAO_TRIBUTARIA")).Value());
    Q_CST_ICMS.Open();
    if (Q_CST_ICMS.IsEmpty()) detalheErro(QStringLiteral("Código Situação Tributária de ICMS não cadastrado. Por Favor verifique!"));
    if (Q_CST_ICMS.FieldByName(QStringLiteral("CODIGO_TIPO_TRIBUTACAO")).AsInteger() == 1 &&
        DataSet.FieldByName(QStringLiteral("ALIQUOTA_ICMS")).AsFloat() <= 0)
        detalheErro(QStringLiteral("A alíquota de ICMS deve ser maior que zero. Por favor verifique!"));
    const auto pis = BuscaRegistro(QStringLiteral("ORBEX_FIS.SITUACAO_TRIBUTARIA_PIS_COFINS"),
                                   QStringLiteral("OPERACAO, CODIGO_TIPO_TRIBUTACAO, TRIBUTADO_ALIQUOTA_ZERO"),
                                   QStringLiteral("CODIGO_SITUACAO_PIS_COFINS"), {},
                                   DataSet.FieldByName(QStringLiteral("SITUACAO_TRIBUTARIA_PIS")).Value());
    if (!pis) detalheErro(QStringLiteral("Código Situação Tributária de PIS/Cofins não cadastrado. Por Favor verifique!"));
    if (pis->ParamByName(QStringLiteral("OPERACAO")).AsString() != QLatin1String("E"))
        detalheErro(QStringLiteral("Código Situação Tributária de PIS/Cofins informado não é de operações de entrada. Por Favor verifique!"));
    if (pis->ParamByName(QStringLiteral("CODIGO_TIPO_TRIBUTACAO")).AsString() == QLatin1String("1") &&
        pis->ParamByName(QStringLiteral("TRIBUTADO_ALIQUOTA_ZERO")).AsString() == QLatin1String("0")) {
        auto vazioOuZero = [&](const char* c) {
            const db::Field& f = DataSet.FieldByName(QString::fromLatin1(c));
            return f.IsNull() || f.AsFloat() <= 0;
        };
        if (vazioOuZero("ALIQUOTA_PERCENTUAL_PIS") || vazioOuZero("ALIQUOTA_PERCENTUAL_COFINS"))
            detalheErro(QStringLiteral("A alíquota de PIS/Cofins deve ser maior que zero. Por favor verifique!"));
        if (vazioOuZero("VALOR_PIS_NFE") || vazioOuZero("VALOR_COFINS_NFE"))
            detalheErro(QStringLiteral("O valor de PIS/Cofins deve ser maior que zero. Por favor verifique!"));
    }
}

void TF_NotaEntradaDetalhe::Q_ItemEspecieNotaBeforePost(db::DataSet& DataSet) {
    const auto especie = BuscaRegistro(QStringLiteral("ORBEX_PEC.ESPECIE_GADO"), QStringLiteral("CODIGO_UNIDADE_MEDIDA, DESCRICAO"),
                                       QStringLiteral("ID_ESPECIE_GADO"), {}, DataSet.FieldByName(QStringLiteral("ID_ESPECIE_GADO")).Value());
    const QString unidade = especie ? especie->ParamByName(QStringLiteral("CODIGO_UNIDADE_MEDIDA")).AsString() : QString();
    DataSet.FieldByName(QStringLiteral("CODIGO_UNIDADE_MEDIDA")).SetValue(unidade.isEmpty() ? QVariant() : QVariant(unidade));
    DataSet.FieldByName(QStringLiteral("SITUACAO_TRIBUTARIA_COFINS")).SetValue(DataSet.FieldByName(QStringLiteral("SITUACAO_TRIBUTARIA_PIS")).Value());
    if (unidade.isEmpty())
        detalheErro(QStringLiteral("É necessário cadastrar a unidade de Medida para a espécie ") +
                    (especie ? especie->ParamByName(QStringLiteral("DESCRICAO")).AsString() : QString()) +
                    QStringLiteral(" no Cadastro de Espécie de Gado! "));
    ValidaPisCofinsItem(Q_ItemEspecieNota);
}

void TF_NotaEntradaDetalhe::ValidaPisCofinsItem(db::Query& Q) {
    if (BuscaConfiguracao(QStringLiteral("METODO_PIS_COFINS")).toString() == QLatin1String("METODO_A")) return;
    const struct { const char* campo; const char* texto; } exigidos[] = {
        {"CODIGO_BASE_CREDITO_PISCOFINS", "a Base de Crédito"}, {"CODIGO_TIPO_CREDITO_PISCOFINS", "o Tipo de Crédito"},
        {"SITUACAO_TRIBUTARIA_PIS", "a Situação Tributária"}, {"BASE_CALCULO_PIS", "a Base de Cálculo"},
        {"ALIQUOTA_PERCENTUAL_PIS", "a Alíquota Pis"}, {"VALOR_PIS_NFE", "o Valor do PIS"},
        {"ALIQUOTA_PERCENTUAL_COFINS", "a Alíquota Cofins"}, {"VALOR_COFINS_NFE", "o Valor do Cofins"},
        {"CRED_PRESUMIDO_PISCOFINS", "o Crédito Presumido Pis/Cofins"},
    };
    for (const auto& e : exigidos) {
        if (Q.FieldByName(QString::fromLatin1(e.campo)).IsNull())
            detalheErro(QStringLiteral("É necessário informar ") + QString::fromUtf8(e.texto) +
                        QStringLiteral(" no Detalhes do Item da Nota de Entrada na Aba Pis/Cofins ! "));
    }
}

void TF_NotaEntradaDetalhe::Q_ItemNotaAfterPost(db::DataSet&) {
    HabilitarCategoria();
    ValidaPisCofinsItem(Q_ItemNota);
    Q_ItemNota.ApplyUpdates();
    SpeedButton19Click(SpeedButton19);
}

void TF_NotaEntradaDetalhe::Q_ItemEspecieNotaAfterPost(db::DataSet&) {
    HabilitarCategoria();
    CalculaValores();
    Q_ItemEspecieNota.ApplyUpdates();
    SpeedButton19Click(SpeedButton19);
}

void TF_NotaEntradaDetalhe::Q_ItensAfterDelete(db::DataSet& DataSet) {
    HabilitarCategoria();
    DataSet.ApplyUpdates();
    SpeedButton19Click(SpeedButton19);
}

void TF_NotaEntradaDetalhe::HabilitarCategoria() {
    const bool temLinhas = (Q_ItemNota.Active() && !Q_ItemNota.IsEmpty()) ||
                           (Q_ItemEspecieNota.Active() && !Q_ItemEspecieNota.IsEmpty());
    DBEdit2->SetEnabled(!temLinhas);
    SpeedButton1->SetEnabled(!temLinhas);
    DBEdit2->SetColor(temLinhas ? ui::clMenu : ui::clWhite);
}

void TF_NotaEntradaDetalhe::SpeedButton13Click(ui::TObject* Sender) {
    GravaCabecalho();
    if (SpeedButton13->Enabled()) {
        F_NotaEntradaDetalheItem = ui::Create<TF_NotaEntradaDetalheItem>(this);
        forms::ExecutaEDepois(
            [&] {
                if (Sender == SpeedButton13)
                    F_NotaEntradaDetalheItem->NovoRegistro(Q_ItemNota);
                else if (Sender == SpeedButton15)
                    F_NotaEntradaDetalheItem->ExcluiRegistro(Q_ItemNota, true, 0);
                else if (!Q_ItemNota.IsEmpty())
                    F_NotaEntradaDetalheItem->AlteraRegistro(Q_ItemNota);
            },
            [] {
                TF_NotaEntradaDetalheItem* item = F_NotaEntradaDetalheItem;
                F_NotaEntradaDetalheItem = nullptr;
                item->Free();
            });
    }
    CalculaValores();
    SpeedButton19Click(SpeedButton19);
}

void TF_NotaEntradaDetalhe::SpeedButton6Click(ui::TObject* Sender) {
    GravaCabecalho();
    if (SpeedButton6->Enabled() || SpeedButton9->Enabled()) {
        F_NotaEntradaDetalheItemEspecie = ui::Create<TF_NotaEntradaDetalheItemEspecie>(this);
        forms::ExecutaEDepois(
            [&] {
                if (Sender == SpeedButton6)
                    F_NotaEntradaDetalheItemEspecie->NovoRegistro(Q_ItemEspecieNota);
                else if (Sender == SpeedButton23)
                    F_NotaEntradaDetalheItemEspecie->ExcluiRegistro(Q_ItemEspecieNota, true, 0);
                else if (!Q_ItemEspecieNota.IsEmpty())
                    F_NotaEntradaDetalheItemEspecie->AlteraRegistro(Q_ItemEspecieNota);
            },
            [] {
                TF_NotaEntradaDetalheItemEspecie* item = F_NotaEntradaDetalheItemEspecie;
                F_NotaEntradaDetalheItemEspecie = nullptr;
                item->Free();
            });
    }
    CalculaValores();
}

incoming::EntradaTotais TF_NotaEntradaDetalhe::EntradaDosTotais() {
    incoming::EntradaTotais e;
    db::Query& nota = Nota();
    e.modoServico = F_NotaEntrada->RadioButton1->Checked();
    if (e.modoServico) {
        for (int linha = 0; linha < Q_ItemNota.RecordCount(); ++linha) {
            e.itens += Q_ItemNota.RowValue(linha, Q_ItemNota.FieldByName(QStringLiteral("Valor Total")).Index()).toDouble();
            e.peso += Q_ItemNota.RowValue(linha, Q_ItemNota.FieldByName(QStringLiteral("PESO")).Index()).toDouble();
        }
    } else {
        for (int linha = 0; linha < Q_ItemEspecieNota.RecordCount(); ++linha)
            e.itens += Q_ItemEspecieNota.RowValue(linha, Q_ItemEspecieNota.FieldByName(QStringLiteral("VALOR_TOTAL")).Index()).toDouble();
        e.temAcertos = Q_Acerto.Active() && !Q_Acerto.IsEmpty();
        for (int linha = 0; e.temAcertos && linha < Q_Acerto.RecordCount(); ++linha) {
            e.brutoAcertos += Q_Acerto.RowValue(linha, Q_Acerto.FieldByName(QStringLiteral("VALOR_BRUTO")).Index()).toDouble();
            e.icmsOrigemAcertos += Q_Acerto.RowValue(linha, Q_Acerto.FieldByName(QStringLiteral("ICMS_ORIGEM")).Index()).toDouble();
        }
    }
    detalheReabre(Q_OutrosImpostos, QStringLiteral("SEQUENCIAL_NOTA_ENTRADA"), nota.FieldByName(QStringLiteral("SEQUENCIAL_NOTA_ENTRADA")).Value());
    e.outros = Q_OutrosImpostos.FieldByName(QStringLiteral("OUTROS")).AsFloat();
    e.totalImpostos = Q_Outra_Tributacao.Active() && !Q_Outra_Tributacao.IsEmpty()
                          ? Q_Outra_Tributacao.FieldByName(QStringLiteral("TOTAL_IMPOSTOS")).AsFloat()
                          : 0;
    e.valorLiquidoTotalNota = BuscaConfiguracao(QStringLiteral("VALOR_LIQUIDO_TOTAL_NOTA")).toInt() == 1;
    e.integracaoMertol = BuscaConfiguracao(QStringLiteral("INTEGRACAO_MERTOL")).toInt() != 0;
    e.descontos = nota.FieldByName(QStringLiteral("DESCONTOS")).AsFloat();
    e.frete = nota.FieldByName(QStringLiteral("FRETE")).AsFloat();
    e.despesasAcessorias = nota.FieldByName(QStringLiteral("DESPESAS_ACESSORIAS")).AsFloat();
    e.valorIpi = nota.FieldByName(QStringLiteral("VALOR_IPI")).AsFloat();
    return e;
}

namespace {

bool detalheCalculaNoModo() {
    if (F_NotaEntrada->RadioButton1->Checked()) return true;
    if (!F_NotaEntrada->RadioButton2->Checked()) return false;
    db::Query& acerto = F_NotaEntradaDetalhe->Q_Consulta_Acerto;
    return !acerto.Active() || acerto.IsEmpty() || acerto.FieldByName(QStringLiteral("ENCERRADO")).AsInteger() == 0;
}

}  // namespace

void TF_NotaEntradaDetalhe::CalculaValores() {
    if (!detalheCalculaNoModo()) return;
    const incoming::Totais t = incoming::CalculaTotais(EntradaDosTotais());
    db::Query& nota = Nota();
    if (!forms::EmEdicao(nota)) nota.Edit();
    if (t.despesasAcessorias) nota.FieldByName(QStringLiteral("DESPESAS_ACESSORIAS")).SetAsFloat(*t.despesasAcessorias);
    if (t.totalProdutos) nota.FieldByName(QStringLiteral("TOTAL_PRODUTOS")).SetAsFloat(*t.totalProdutos);
    if (t.valorTotal) nota.FieldByName(QStringLiteral("VALOR_TOTAL")).SetAsFloat(*t.valorTotal);
    nota.FieldByName(QStringLiteral("PESO_BRUTO")).SetAsFloat(t.pesoBruto);
    nota.FieldByName(QStringLiteral("PESO_LIQUIDO")).SetAsFloat(t.pesoLiquido);
}

void TF_NotaEntradaDetalhe::Valor_Total(ui::TObject*) {
    if (!detalheCalculaNoModo()) return;
    db::Query& nota = Nota();
    const auto total = incoming::ValorTotalCabecalho(EntradaDosTotais(), nota.FieldByName(QStringLiteral("TOTAL_PRODUTOS")).AsFloat());
    if (!total) return;
    if (!forms::EmEdicao(nota)) nota.Edit();
    nota.FieldByName(QStringLiteral("VALOR_TOTAL")).SetAsFloat(*total);
}

// ---- Taxation ----------------------------------------------------------------------

void TF_NotaEntradaDetalhe::GerarTributacao(int NotaAutomatica) {
    db::Query& nota = Nota();
    db::Database& base = db::Data_Base();
    const QVariant chave = nota.FieldByName(QStringLiteral("SEQUENCIAL_NOTA_ENTRADA")).Value();
    const QVariant empresa = nota.FieldByName(QStringLiteral("CODIGO_EMPRESA")).Value();
    db::StoredProc gera(base, NotaAutomatica == 1 ? QStringLiteral("orbex_mat.pkg_tributacao_entrada__gera_tributacao_faturamento")
                                                  : QStringLiteral("orbex_mat.pkg_tributacao_entrada__gera_trib_gado_avulsa"));
    gera.AddParam(QStringLiteral("p_sequencial_nota_entrada")).SetValue(chave);
    gera.AddParam(QStringLiteral("p_codigo_empresa")).SetValue(empresa);
    if (NotaAutomatica == 1) gera.AddParam(QStringLiteral("p_automatica")).SetAsInteger(1);
    gera.ExecProc();
    // The block ends with its own commit: the header saved before it is stored too.
    if (base.InTransaction()) base.Commit();
}

void TF_NotaEntradaDetalhe::calcula_outras_tributacoes(double sequencial_nota_entrada) {
    db::Query& nota = Nota();
    if (nota.FieldByName(QStringLiteral("VALOR_TOTAL")).AsFloat() <= 0) return;
    GravaCabecalho();
    db::Database& base = db::Data_Base();
    db::StoredProc calcula(base, QStringLiteral("orbex_mat.pkg_tributacao_entrada__calcula_outros_impostos"));
    calcula.AddParam(QStringLiteral("p_sequencial_nota_entrada")).SetAsFloat(sequencial_nota_entrada);
    calcula.ExecProc();
    if (base.InTransaction()) base.Commit();
    AbreOutraTributacao();
    detalheReabre(Q_Acerto, QStringLiteral("SEQUENCIAL_NOTA_ENTRADA"), sequencial_nota_entrada);
    CalculaValores();
}

QString TF_NotaEntradaDetalhe::UFEmpresa(const QVariant& codigo_empresa) {
    return detalheTexto(BuscaCampo(QStringLiteral("ORBEX_FIS.EMPRESA"), QStringLiteral("UF"), QStringLiteral("CODIGO_EMPRESA"), {}, codigo_empresa)).trimmed();
}

QString TF_NotaEntradaDetalhe::UFFornecedor(const QVariant& id_entidade, const QVariant& id_propriedade_rural) {
    db::Query uf(db::Data_Base());
    uf.SQL = {
        QStringLiteral("SELECT /*PRG# 3337*/ NVL(TRIM(CI.UF), TRIM(F.UF)) UF"),
        QStringLiteral("  FROM ORBEX_VEN.ENTIDADE E"),
        QStringLiteral("  LEFT JOIN ORBEX_MAT.FORNECEDOR F ON F.ID_ENTIDADE = E.ID_ENTIDADE"),
        QStringLiteral("  LEFT JOIN ORBEX_PEC.PROPRIEDADE_RURAL PR ON PR.ID_ENTIDADE = E.ID_ENTIDADE"),
        QStringLiteral("   AND (NVL(CAST(:PROPRIEDADE AS NUMERIC), 0) = 0 OR PR.ID_PROPRIEDADE_RURAL = :PROPRIEDADE)"),
        QStringLiteral("  LEFT JOIN ORBEX_FIN.CEP CEP ON CEP.CEP = PR.CEP"),
        QStringLiteral("  LEFT JOIN ORBEX_FIN.CIDADE CI ON CI.CODIGO_CIDADE = CEP.CODIGO_CIDADE"),
        QStringLiteral(" WHERE E.ID_ENTIDADE = :ENTIDADE"),
        QStringLiteral(" ORDER BY PR.ID_PROPRIEDADE_RURAL LIMIT 1"),
    };
    uf.ParamByName(QStringLiteral("ENTIDADE")).SetValue(id_entidade);
    uf.ParamByName(QStringLiteral("PROPRIEDADE")).SetValue(id_propriedade_rural);
    uf.Open();
    return uf.IsEmpty() ? QString() : uf.FieldByName(QStringLiteral("UF")).AsString();
}

bool TF_NotaEntradaDetalhe::ValidaNaturezaOperacao() {
    db::Query& nota = Nota();
    bool numero = false;
    const qlonglong codigo = Edit1->Text().trimmed().toLongLong(&numero);
    std::unique_ptr<db::Params> natureza;
    if (numero)
        natureza = BuscaRegistro(QStringLiteral("ORBEX_MAT.NATUREZA_OPERACAO"), QStringLiteral("TIPO_NATUREZA"),
                                 QStringLiteral("CODIGO_NATUREZA_OPERACAO"), QStringLiteral("OPERACAO = 'E'"), codigo);
    const QString recusa = incoming::RecusaNatureza(
        natureza != nullptr, natureza ? natureza->ParamByName(QStringLiteral("TIPO_NATUREZA")).AsString() : QString(),
        UFFornecedor(nota.FieldByName(QStringLiteral("ID_ENTIDADE")).Value(), nota.FieldByName(QStringLiteral("ID_PROPRIEDADE_RURAL")).Value()),
        UFEmpresa(nota.FieldByName(QStringLiteral("CODIGO_EMPRESA")).Value()));
    if (recusa.isEmpty()) return true;
    ui::MessageDlg(recusa, ui::MsgDlgType::Error, ui::mbOK);
    return false;
}

void TF_NotaEntradaDetalhe::Edit1Exit(ui::TObject*) {
    // "0" is the combo's own word for no nature (an empty combo becomes it): leaving it
    // again is no choice of a nature to check.
    if (Edit1->Text().trimmed().isEmpty() || Edit1->Text().trimmed() == QLatin1String("0")) {
        Edit1->SetText(QStringLiteral("0"));
        Label19->SetCaption(QString());
    } else {
        if (!ValidaNaturezaOperacao()) {
            if (Edit1->CanFocus()) Edit1->SetFocus();
            db::Abort();
        }
        Label19->SetCaption(detalheTexto(BuscaCampo(QStringLiteral("ORBEX_MAT.NATUREZA_OPERACAO"), QStringLiteral("NOME"),
                                                    QStringLiteral("CODIGO_NATUREZA_OPERACAO"), {}, Edit1->Text().trimmed().toLongLong())));
    }
    db::Query& nota = Nota();
    if (Q_Tributacao.IsEmpty() || utiliza_nfe == 1) {
        if (nota.State() == db::DataSetState::Edit || utiliza_nfe == 1) {
            detalheReabre(Q_Consulta_Acerto, QStringLiteral("SEQUENCIAL_NOTA_ENTRADA"), nota.FieldByName(QStringLiteral("SEQUENCIAL_NOTA_ENTRADA")).Value());
            const bool encerrado = !Q_Consulta_Acerto.IsEmpty() && Q_Consulta_Acerto.FieldByName(QStringLiteral("ENCERRADO")).AsInteger() == 1;
            SpeedButton16->SetEnabled(!encerrado && !servico_impressa && utiliza_nfe != 1);
        } else {
            SpeedButton16->SetEnabled(true);
        }
        SpeedButton17->SetEnabled(false);
    } else {
        SpeedButton17->SetEnabled(true);
    }
    if (nota.FieldByName(QStringLiteral("TOTAL_PRODUTOS")).AsFloat() > 0 && nota.FieldByName(QStringLiteral("VALOR_TOTAL")).AsFloat() > 0)
        calcula_outras_tributacoes(nota.FieldByName(QStringLiteral("SEQUENCIAL_NOTA_ENTRADA")).AsFloat());
}

void TF_NotaEntradaDetalhe::SpeedButton7Click(ui::TObject*) {
    if (!SpeedButton7->Enabled()) return;
    db::Query& nota = Nota();
    const QString tipo = incoming::TipoNaturezaOferecida(
        UFFornecedor(nota.FieldByName(QStringLiteral("ID_ENTIDADE")).Value(), nota.FieldByName(QStringLiteral("ID_PROPRIEDADE_RURAL")).Value()),
        UFEmpresa(nota.FieldByName(QStringLiteral("CODIGO_EMPRESA")).Value()));
    QString sql = QStringLiteral("SELECT NOME \"Nome\", CODIGO_NATUREZA_OPERACAO \"Código Natureza\""
                                 " FROM ORBEX_MAT.NATUREZA_OPERACAO WHERE OPERACAO = 'E'");
    // The kind is one of three fixed words of the program.
    if (!tipo.isEmpty()) sql += QStringLiteral(" AND TIPO_NATUREZA = '%1'").arg(tipo);
    if (Edit1->CanFocus()) Edit1->SetFocus();
    const QVariant valor = F_PesquisaGlobal5->Open(sql, 2, 1, 1, pgWordSearch);
    if (valor.isNull()) return;
    Edit1->SetText(valor.toString());
    Edit1Exit(Edit1);
}

void TF_NotaEntradaDetalhe::PageControl1Change(ui::TObject*) {
    const QVariant chave = Nota().FieldByName(QStringLiteral("SEQUENCIAL_NOTA_ENTRADA")).Value();
    ui::TTabSheet* aba = PageControl1->ActivePage();
    if (aba == TabSheet2) detalheReabre(Q_ItemNota, QStringLiteral("SEQUENCIAL_NOTA_ENTRADA"), chave);
    if (aba == TabSheet5) detalheReabre(Q_ItemEspecieNota, QStringLiteral("SEQUENCIAL_NOTA_ENTRADA"), chave);
    if (aba == TabSheet6) detalheReabre(Q_Acerto, QStringLiteral("SEQUENCIAL_NOTA_ENTRADA"), chave);
    db::Query naturezas(db::Data_Base());
    naturezas.SQL = {QStringLiteral("SELECT DISTINCT CODIGO_NATUREZA_OPERACAO FROM ORBEX_MAT.TRIBUTACAO_ENTRADA"
                                    " WHERE SEQUENCIAL_NOTA_ENTRADA = :NOTA AND CODIGO_NATUREZA_OPERACAO IS NOT NULL ORDER BY 1")};
    naturezas.ParamByName(QStringLiteral("NOTA")).SetValue(chave);
    naturezas.Open();
    QStringList lista;
    for (int linha = 0; linha < naturezas.RecordCount(); ++linha) lista << naturezas.RowValue(linha, 0).toString();
    const QString texto = Edit1->Text();
    Edit1->SetItems(lista);
    Edit1->SetText(texto);
    if (aba == TabSheet3) {
        if (!Q_Tributacao.IsEmpty()) Edit1->SetText(Q_Tributacao.FieldByName(QStringLiteral("CODIGO_NATUREZA_OPERACAO")).AsString());
        Edit1Exit(Edit1);
    }
    if (aba == TabSheet4 && BuscaConfiguracao(QStringLiteral("INTEGRACAO_MERTOL")).toInt() == 1 && Q_Outra_Tributacao.IsEmpty())
        GeraTributacaoUruguai();
}

void TF_NotaEntradaDetalhe::DBGrid4CellClick(ui::TObject* Sender) {
    if (Q_Tributacao.IsEmpty()) return;
    const QString combo = Edit1->Text().trimmed().isEmpty() ? QStringLiteral("0") : Edit1->Text().trimmed();
    if (combo != Q_Tributacao.FieldByName(QStringLiteral("CODIGO_NATUREZA_OPERACAO")).AsString()) PageControl1Change(Sender);
}

void TF_NotaEntradaDetalhe::SpeedButton16Click(ui::TObject*) {
    if (!SpeedButton16->Enabled()) return;
    db::Query& nota = Nota();
    if (forms::EmEdicao(nota)) {
        Grava();
        nota.Edit();
    }
    tributacao_->setEnabled(true);
    tributacao_->NovoRegistro(Q_Tributacao);
}

void TF_NotaEntradaDetalhe::SpeedButton17Click(ui::TObject* Sender) {
    if (!SpeedButton17->Enabled() || Q_Tributacao.IsEmpty()) return;
    if (Nota().State() == db::DataSetState::Insert) GravaCabecalho();
    tributacao_->AlteraRegistro(Q_Tributacao);
    PageControl1Change(Sender);
}

void TF_NotaEntradaDetalhe::SpeedButton18Click(ui::TObject* Sender) {
    if (!SpeedButton18->Enabled() || Q_Tributacao.IsEmpty()) return;
    GravaCabecalho();
    tributacao_->ExcluiRegistro(Q_Tributacao);
    Edit1Exit(Sender);
}

void TF_NotaEntradaDetalhe::SpeedButton19Click(ui::TObject* Sender) {
    GravaCabecalho();
    GerarTributacao(TabSheet5->TabVisible() ? 1 : 0);
    detalheReabre(Q_Tributacao, QStringLiteral("SEQUENCIAL_NOTA_ENTRADA"), Nota().FieldByName(QStringLiteral("SEQUENCIAL_NOTA_ENTRADA")).Value());
    Edit1Exit(Sender);
}

void TF_NotaEntradaDetalhe::SpeedButton20Click(ui::TObject* Sender) {
    GravaCabecalho();
    if (SpeedButton20->Enabled()) {
        F_NotaEntradaDetalheOutraTributacao = ui::Create<TF_NotaEntradaDetalheOutraTributacao>(this);
        forms::ExecutaEDepois(
            [&] {
                if (Sender == SpeedButton20)
                    F_NotaEntradaDetalheOutraTributacao->NovoRegistro(Q_Outra_Tributacao);
                else if (Sender == SpeedButton22 && !Q_Outra_Tributacao.IsEmpty())
                    F_NotaEntradaDetalheOutraTributacao->ExcluiRegistro(Q_Outra_Tributacao, true, 0);
                else if (!Q_Outra_Tributacao.IsEmpty())
                    F_NotaEntradaDetalheOutraTributacao->AlteraRegistro(Q_Outra_Tributacao);
            },
            [] {
                TF_NotaEntradaDetalheOutraTributacao* editor = F_NotaEntradaDetalheOutraTributacao;
                F_NotaEntradaDetalheOutraTributacao = nullptr;
                editor->Free();
            });
    }
    AbreOutraTributacao();
}

void TF_NotaEntradaDetalhe::GeraTributacaoUruguai() {
    db::Database& base = db::Data_Base();
    db::StoredProc gera(base, QStringLiteral("orbex_mat.pkg_tributacao_entrada__gera_tributacao_uruguai"));
    gera.AddParam(QStringLiteral("p_sequencial_nota_entrada")).SetValue(Nota().FieldByName(QStringLiteral("SEQUENCIAL_NOTA_ENTRADA")).Value());
    gera.ExecProc();
    if (base.InTransaction()) base.Commit();
    AbreOutraTributacao();
    CalculaValores();
}

void TF_NotaEntradaDetalhe::SpeedButton27Click(ui::TObject*) {
    if (BuscaConfiguracao(QStringLiteral("INTEGRACAO_MERTOL")).toInt() != 1) return;
    GeraTributacaoUruguai();
}

void TF_NotaEntradaDetalhe::Q_TributacaoAfterInsert(db::DataSet& DataSet) {
    DataSet.FieldByName(QStringLiteral("SEQUENCIAL_TRIBUTACAO_ENTRADA")).SetAsFloat(ProximaSequencia(QStringLiteral("ORBEX_MAT.SQ_TRIBUTACAO_ENTRADA")));
    DataSet.FieldByName(QStringLiteral("SEQUENCIAL_NOTA_ENTRADA")).SetValue(Nota().FieldByName(QStringLiteral("SEQUENCIAL_NOTA_ENTRADA")).Value());
    for (const char* c : {"ALIQUOTA", "IMPOSTO_CREDITADO", "BASE_CALCULO", "REDUCAO_BASE_ICMS", "IMPOSTO_CALCULADO"})
        DataSet.FieldByName(QString::fromLatin1(c)).SetAsFloat(0);
}

void TF_NotaEntradaDetalhe::Q_TributacaoBeforePost(db::DataSet& DataSet) {
    if (!ValidaNaturezaOperacao()) {
        if (Edit1->CanFocus()) Edit1->SetFocus();
        db::Abort();
    }
    DataSet.FieldByName(QStringLiteral("CODIGO_NATUREZA_OPERACAO")).SetAsFloat(Edit1->Text().trimmed().toDouble());
    DataSet.FieldByName(QStringLiteral("DESCRICAO_NATUREZA_OPERACAO")).SetAsString(Label19->Caption());
    static const QStringList nomes{QStringLiteral("Tributado"), QStringLiteral("Isentas"), QStringLiteral("Outras"),
                                   QStringLiteral("Diferença"), QStringLiteral("Substituição Tributária")};
    const qint64 tipo = DataSet.FieldByName(QStringLiteral("CODIGO_TIPO_TRIBUTACAO")).AsInteger();
    if (tipo >= 1 && tipo <= 5) DataSet.FieldByName(QStringLiteral("TRIBUTACAO")).SetAsString(nomes[static_cast<int>(tipo - 1)]);
    DataSet.FieldByName(QStringLiteral("TIPO_IMPOSTO"))
        .SetAsString(DataSet.FieldByName(QStringLiteral("CODIGO_TIPO_IMPOSTO")).AsInteger() == 1 ? QStringLiteral("ICMS") : QStringLiteral("IPI"));
}

void TF_NotaEntradaDetalhe::Q_Outra_TributacaoAfterInsert(db::DataSet& DataSet) {
    DataSet.FieldByName(QStringLiteral("SEQUENCIAL_TRIBUTACAO_ENTRADA")).SetAsFloat(ProximaSequencia(QStringLiteral("ORBEX_MAT.SQ_TRIBUTACAO_ENTRADA")));
    DataSet.FieldByName(QStringLiteral("SEQUENCIAL_NOTA_ENTRADA")).SetValue(Nota().FieldByName(QStringLiteral("SEQUENCIAL_NOTA_ENTRADA")).Value());
    const QString natureza = Edit1->Text().trimmed();
    if (natureza != QLatin1String("0") && !natureza.isEmpty())
        DataSet.FieldByName(QStringLiteral("CODIGO_NATUREZA_OPERACAO")).SetAsFloat(natureza.toDouble());
}

void TF_NotaEntradaDetalhe::Q_Outra_TributacaoBeforePost(db::DataSet& DataSet) {
    const qint64 tipo = DataSet.FieldByName(QStringLiteral("CODIGO_TIPO_IMPOSTO")).AsInteger();
    if (tipo != 5 && tipo != 6)
        DataSet.FieldByName(QStringLiteral("IMPOSTO_CREDITADO"))
            .SetAsFloat(DataSet.FieldByName(QStringLiteral("ALIQUOTA")).AsFloat() / 100 * DataSet.FieldByName(QStringLiteral("BASE_CALCULO")).AsFloat());
    db::Query valido(db::Data_Base());
    valido.SQL = {
        QStringLiteral("SELECT COUNT(*) QTDE FROM ORBEX_FIS.TIPO_IMPOSTO T"),
        QStringLiteral("  JOIN ORBEX_FIS.PAIS_TIPO_IMPOSTO PT ON PT.CODIGO_TIPO_IMPOSTO = T.CODIGO_TIPO_IMPOSTO"),
        QStringLiteral("  JOIN ORBEX_FIS.EMPRESA E ON E.ID_PAIS = PT.ID_PAIS"),
        QStringLiteral(" WHERE T.ENTRADA = 1 AND T.CODIGO_TIPO_IMPOSTO = :TIPO AND E.CODIGO_EMPRESA = :EMPRESA"),
    };
    valido.ParamByName(QStringLiteral("TIPO")).SetAsInteger(tipo);
    valido.ParamByName(QStringLiteral("EMPRESA")).SetValue(Nota().FieldByName(QStringLiteral("CODIGO_EMPRESA")).Value());
    valido.Open();
    if (valido.FieldByName(QStringLiteral("QTDE")).AsInteger() == 0) detalheErro(QStringLiteral("Tipo imposto inválido !"));
}

void TF_NotaEntradaDetalhe::Q_Outra_TributacaoAfterScroll(db::DataSet& DataSet) {
    const bool travada = utiliza_nfe == 1 && !DataSet.IsEmpty() && DataSet.FieldByName(QStringLiteral("ORIGEM")).AsString() == QLatin1String("A");
    SpeedButton21->SetEnabled(!travada);
    SpeedButton22->SetEnabled(!travada);
    Modifica3->SetEnabled(!travada);
    Exclui3->SetEnabled(!travada);
}

// ---- Payable titles ------------------------------------------------------------------

void TF_NotaEntradaDetalhe::ReabreTitulos() {
    Q_Titulo_Pagar.Close();
    Q_Titulo_Pagar.ParamByName(QStringLiteral("EMPRESA")).SetValue(Nota().FieldByName(QStringLiteral("CODIGO_EMPRESA")).Value());
    Q_Titulo_Pagar.ParamByName(QStringLiteral("SEQUENCIAL_NOTA_ENTRADA"))
        .SetValue(Nota().FieldByName(QStringLiteral("SEQUENCIAL_NOTA_ENTRADA")).Value());
    Q_Titulo_Pagar.Open();
    SpeedButton24->SetEnabled(!Q_Titulo_Pagar.IsEmpty());
    verifica_qryTituloPagar();
}

void TF_NotaEntradaDetalhe::Q_Titulo_PagarAfterOpen(db::DataSet& DataSet) {
    for (const char* campo : {"VALOR", "VALOR_PAGO", "VALOR_LIQUIDO", "DESPESAS", "ABATIMENTO", "DESCONTO", "MULTA", "MORA_DIARIA",
                              "JUROS_MULTA", "JUROS_MORA", "DESCONTO_DIARIO", "VALOR_JUROS", "VALOR_TITULO"})
        DataSet.FieldByName(QString::fromLatin1(campo)).DisplayFormat = QStringLiteral("##,###,##0.00");
    SpeedButton24->SetEnabled(!DataSet.IsEmpty());
    SpeedButton25->SetEnabled(!DataSet.IsEmpty());
}

void TF_NotaEntradaDetalhe::verifica_qryTituloPagar() {
    if (!TabSheet1->TabVisible() || !Q_Titulo_Pagar.Active()) return;
    AdrockDBDateTimeEdit3->SetEnabled(Q_Titulo_Pagar.IsEmpty());
}

void TF_NotaEntradaDetalhe::SpeedButton10Click(ui::TObject*) {
    GravaCabecalho();
    db::Query& nota = Nota();
    if (nota.FieldByName(QStringLiteral("VALOR_TOTAL")).AsFloat() == 0) {
        ui::MessageDlg(QStringLiteral("É necessário informar o Valor da Nota!"), ui::MsgDlgType::Warning, ui::mbOK);
        db::Abort();
    }
    if (nota.FieldByName(QStringLiteral("DATA_ENTRADA")).IsNull()) {
        ui::MessageDlg(QStringLiteral("A Data Entrada a Nota não pode ser Nulo!"), ui::MsgDlgType::Warning, ui::mbOK);
        db::Abort();
    }
    const QVariant sequencial = nota.FieldByName(QStringLiteral("SEQUENCIAL_NOTA_ENTRADA")).Value();
    const QVariant empresa = nota.FieldByName(QStringLiteral("CODIGO_EMPRESA")).Value();
    Q_Empenho.Close();
    Q_Empenho.ParamByName(QStringLiteral("CGC_FORNECEDOR")).SetValue(nota.FieldByName(QStringLiteral("CGC_FORNECEDOR")).Value());
    Q_Empenho.Open();

    auto pago = [&sequencial](bool semTributacao) {
        db::Query soma(db::Data_Base());
        soma.SQL = {
            QStringLiteral("SELECT /*PRG# 3337*/ NVL(SUM(V.VALOR_PAGO), 0) VALOR FROM ORBEX_MAT.VENCIMENTOS_NOTA V"),
            QStringLiteral(" WHERE V.SEQUENCIAL_NOTA_ENTRADA = :SEQUENCIAL_NOTA_ENTRADA"),
        };
        if (semTributacao)
            soma.SQL << QStringLiteral("   AND EXISTS (SELECT 1 FROM ORBEX_FIN.TITULO_PAGAR T WHERE T.SEQUENCIAL_TITULO_PAGAR = V.SEQUENCIAL_TITULO_PAGAR"
                                       " AND T.SEQUENCIAL_TRIBUTACAO_ENTRADA IS NULL)");
        soma.ParamByName(QStringLiteral("SEQUENCIAL_NOTA_ENTRADA")).SetValue(sequencial);
        soma.Open();
        return soma.FieldByName(QStringLiteral("VALOR")).AsFloat();
    };
    const double total = nota.FieldByName(QStringLiteral("VALOR_TOTAL")).AsFloat();
    if (total > pago(false)) {
        auto* adiantamento = ui::Create<TF_NotaEntradaDetalheTituloAdiantamento>(this);
        forms::ExecutaEDepois(
            [&] {
                adiantamento->Q_Titulo_Adiantamento.Close();
                adiantamento->Q_Titulo_Adiantamento.ParamByName(QStringLiteral("CGC"))
                    .SetValue(nota.FieldByName(QStringLiteral("CGC_FORNECEDOR")).Value());
                adiantamento->Q_Titulo_Adiantamento.ParamByName(QStringLiteral("CODIGO_EMPRESA")).SetValue(empresa);
                adiantamento->Q_Titulo_Adiantamento.Open();
                if (!adiantamento->Q_Titulo_Adiantamento.IsEmpty()) adiantamento->ShowModal();
            },
            [adiantamento] { adiantamento->Free(); });
    }
    const double coberto = pago(true);
    if (!(total > coberto)) return;
    // What is left open, in cents: the new title holds the exact decimal.
    const qint64 aberto = Centavos(total) - Centavos(coberto);
    if (aberto > 0) {
        auto* lista = ui::Create<TF_Titulo_Pagar>(this);
        forms::ExecutaEDepois(
            [&] {
                lista->Q_Empresa.Open();
                db::Query& titulo = lista->Q_TituloPagar;
                titulo.Close();
                titulo.ParamByName(QStringLiteral("CHAVE")).SetAsInteger(1);
                titulo.ParamByName(QStringLiteral("EMPRESA")).SetAsInteger(0);
                titulo.ParamByName(QStringLiteral("USUARIO")).SetAsString(UsuarioBanco());
                titulo.Open();
                lista->titulo = true;
                titulo.Insert();
                titulo.FieldByName(QStringLiteral("SEQUENCIAL_NOTA_ENTRADA")).SetValue(sequencial);
                titulo.FieldByName(QStringLiteral("CODIGO_EMPRESA")).SetValue(empresa);
                titulo.FieldByName(QStringLiteral("CODIGO_EMPRESA_LOCAL")).SetValue(empresa);
                const QVariant fornecedor = nota.FieldByName(QStringLiteral("CODIGO_FORNECEDOR")).Value();
                titulo.FieldByName(QStringLiteral("CODIGO_FORNECEDOR")).SetValue(fornecedor);
                titulo.FieldByName(QStringLiteral("RAZAO_SOCIAL_FORNECEDOR"))
                    .SetValue(BuscaCampo(QStringLiteral("ORBEX_MAT.FORNECEDOR"), QStringLiteral("RAZAO_SOCIAL"),
                                         QStringLiteral("CODIGO_FORNECEDOR"), {}, fornecedor));
                titulo.FieldByName(QStringLiteral("DATA_EMISSAO")).SetValue(nota.FieldByName(QStringLiteral("DATA_ENTRADA")).Value());
                titulo.FieldByName(QStringLiteral("CODIGO_INDICE")).SetAsInteger(1);
                titulo.FieldByName(QStringLiteral("ORIGEM")).SetAsString(QStringLiteral("M"));
                titulo.FieldByName(QStringLiteral("NUMERO_TITULO_BANCO")).SetAsString(QStringLiteral("."));
                db::StoredProc complemento(db::Data_Base(), QStringLiteral("ORBEX_FIN.COMPLEMENTO_TITULO"));
                complemento.AddParam(QStringLiteral("P_SEQUENCIAL_NOTA_ENTRADA")).SetValue(sequencial);
                complemento.AddParam(QStringLiteral("P_COMPLEMENTO_TITULO"))
                    .SetValue(BuscaCampo(QStringLiteral("ORBEX_MAT.PARAMETRO_MATERIAIS"), QStringLiteral("COMPLEMENTO_TITULO"),
                                         QStringLiteral("CODIGO_EMPRESA"), {}, empresa));
                complemento.AddParam(QStringLiteral("P_NUMERO_COMPLEMENTO"))
                    .SetValue(nota.FieldByName(QStringLiteral("NUMERO_COMPLEMENTO")).Value());
                complemento.AddParam(QStringLiteral("P_COMPLEMENTO_TITULO_NUMERO"), db::ParamDirection::Output);
                complemento.ExecProc();
                titulo.FieldByName(QStringLiteral("NUMERO_TITULO"))
                    .SetValue(complemento.ParamByName(QStringLiteral("P_COMPLEMENTO_TITULO_NUMERO")).Value());
                titulo.FieldByName(QStringLiteral("VALOR")).SetAsFloat(CentavosValor(aberto));
                F_Titulo_Pagar_Detalhe->AtivaOuDesativa = true;
                F_Titulo_Pagar_Detalhe->RG_Origem->SetReadOnly(true);
                F_Titulo_Pagar_Detalhe->ShowModal();
            },
            [lista] { lista->Free(); });
    }
    ReabreTitulos();
}

void TF_NotaEntradaDetalhe::SpeedButton11Click(ui::TObject*) {
    if (!Q_Titulo_Pagar.Active() || Q_Titulo_Pagar.IsEmpty()) return;
    const QVariant chave = Q_Titulo_Pagar.FieldByName(QStringLiteral("SEQUENCIAL_TITULO_PAGAR")).Value();
    const QString situacao = Nota().FieldByName(QStringLiteral("SITUACAO")).AsString();
    auto* lista = ui::Create<TF_Titulo_Pagar>(this);
    forms::ExecutaEDepois(
        [&] {
            db::Query& titulo = lista->Q_TituloPagar;
            lista->SQL_INICIAL_Filtro = titulo.SQLText();
            lista->Q_Empresa.Open();
            titulo.Close();
            titulo.ParamByName(QStringLiteral("CHAVE")).SetValue(chave);
            titulo.ParamByName(QStringLiteral("EMPRESA")).SetAsInteger(0);
            titulo.ParamByName(QStringLiteral("USUARIO")).SetAsString(UsuarioBanco());
            for (const char* p : {"ABERTO", "LIQUIDADO", "VENCIDO"}) titulo.ParamByName(QString::fromLatin1(p)).SetAsString(QStringLiteral("S"));
            titulo.Open();
            if (titulo.IsEmpty()) {
                ui::MessageDlg(QStringLiteral("Usuário não possui direitos para alterar este vencimento !"), ui::MsgDlgType::Information,
                               ui::mbOK);
                return;
            }
            TF_Titulo_Pagar_Detalhe* editor = F_Titulo_Pagar_Detalhe;
            editor->B_Novo->SetEnabled(false);
            editor->Novo1->SetVisible(false);
            editor->Novo1->SetEnabled(false);
            editor->Novo1->SetShortCut({});
            editor->RG_Origem->SetReadOnly(true);
            editor->RG_Origem->SetEnabled(false);
            editor->v_nota_entrada_fechado = situacao.startsWith(QLatin1Char('C')) || situacao.startsWith(QLatin1Char('F')) ||
                                             situacao.startsWith(QLatin1Char('R'));
            lista->B_Altera->Click();
        },
        [&] {
            lista->Free();
            ReabreTitulos();
        });
}

void TF_NotaEntradaDetalhe::SpeedButton12Click(ui::TObject*) {
    if (!Q_Titulo_Pagar.Active() || Q_Titulo_Pagar.IsEmpty()) return;
    const QVariant chave = Q_Titulo_Pagar.FieldByName(QStringLiteral("SEQUENCIAL_TITULO_PAGAR")).Value();
    const QString origem = Q_Titulo_Pagar.FieldByName(QStringLiteral("ORIGEM")).AsString();
    if (origem != QLatin1String("A") && origem != QLatin1String("T")) {
        auto* lista = ui::Create<TF_Titulo_Pagar>(this);
        forms::ExecutaEDepois(
            [&] {
                db::Query& titulo = lista->Q_TituloPagar;
                lista->SQL_INICIAL_Filtro = titulo.SQLText();
                lista->Q_Empresa.Open();
                titulo.Close();
                titulo.ParamByName(QStringLiteral("CHAVE")).SetValue(chave);
                titulo.ParamByName(QStringLiteral("EMPRESA")).SetAsInteger(0);
                titulo.ParamByName(QStringLiteral("USUARIO")).SetAsString(UsuarioBanco());
                for (const char* p : {"ABERTO", "LIQUIDADO", "VENCIDO"})
                    titulo.ParamByName(QString::fromLatin1(p)).SetAsString(QStringLiteral("S"));
                titulo.Open();
                if (titulo.IsEmpty()) {
                    ui::MessageDlg(QStringLiteral("Usuário não possui direitos para excluir este vencimento !"),
                                   ui::MsgDlgType::Information, ui::mbOK);
                    return;
                }
                F_Titulo_Pagar_Detalhe->ExcluiRegistro(Q_Titulo_Pagar);
            },
            [&] {
                lista->Free();
                ReabreTitulos();
            });
        return;
    }
    db::Database& base = db::Data_Base();
    const bool propria = !base.InTransaction();
    if (propria) base.StartTransaction();
    try {
        db::Query desvincula(base);
        desvincula.SQL = {QStringLiteral(
            "UPDATE /*PRG# 3337*/ ORBEX_FIN.TITULO_PAGAR SET SEQUENCIAL_NOTA_ENTRADA = NULL WHERE SEQUENCIAL_TITULO_PAGAR = :CHAVE")};
        desvincula.ParamByName(QStringLiteral("CHAVE")).SetValue(chave);
        desvincula.ExecSQL();
        desvincula.SQL = {
            QStringLiteral("DELETE /*PRG# 3337*/ FROM ORBEX_MAT.VENCIMENTOS_NOTA WHERE SEQUENCIAL_NOTA_ENTRADA = :NOTA"),
            QStringLiteral("   AND CODIGO_FORNECEDOR = :FORNECEDOR AND SEQUENCIAL_TITULO_PAGAR = :CHAVE"),
        };
        desvincula.ParamByName(QStringLiteral("NOTA")).SetValue(Nota().FieldByName(QStringLiteral("SEQUENCIAL_NOTA_ENTRADA")).Value());
        desvincula.ParamByName(QStringLiteral("FORNECEDOR")).SetValue(Nota().FieldByName(QStringLiteral("CODIGO_FORNECEDOR")).Value());
        desvincula.ParamByName(QStringLiteral("CHAVE")).SetValue(chave);
        desvincula.ExecSQL();
        if (propria) base.Commit();
    } catch (...) {
        if (propria && base.InTransaction()) base.Rollback();
        throw;
    }
    ReabreTitulos();
}

void TF_NotaEntradaDetalhe::Q_Titulo_PagarAfterInsert(db::DataSet& DataSet) {
    db::Query& nota = Nota();
    auto campo = [&DataSet](const char* nome) -> db::Field& { return DataSet.FieldByName(QString::fromLatin1(nome)); };
    campo("SEQUENCIAL_TITULO_PAGAR").SetAsFloat(ProximaSequencia(QStringLiteral("ORBEX_FIN.SQ_TITULO_PAGAR")));
    const QVariant sequencial = nota.FieldByName(QStringLiteral("SEQUENCIAL_NOTA_ENTRADA")).Value();
    if (sequencial.toDouble() > 0) campo("SEQUENCIAL_NOTA_ENTRADA").SetValue(sequencial);
    const QVariant empresa = nota.FieldByName(QStringLiteral("CODIGO_EMPRESA")).Value();
    campo("CODIGO_EMPRESA").SetValue(empresa);
    campo("CODIGO_EMPRESA_LOCAL").SetValue(empresa);
    const QVariant razao =
        BuscaCampo(QStringLiteral("ORBEX_FIS.EMPRESA"), QStringLiteral("RAZAO_SOCIAL"), QStringLiteral("CODIGO_EMPRESA"), {}, empresa);
    campo("RAZAO_SOCIAL_EMPRESA").SetValue(razao);
    campo("RAZAO_SOCIAL_LOCAL").SetValue(razao);
    campo("CODIGO_FORNECEDOR").SetValue(nota.FieldByName(QStringLiteral("CODIGO_FORNECEDOR")).Value());
    campo("RAZAO_SOCIAL_FORNECEDOR").SetValue(nota.FieldByName(QStringLiteral("RAZAO_SOCIAL_FORNECEDOR")).Value());
    campo("DATA_EMISSAO").SetValue(nota.FieldByName(QStringLiteral("DATA_ENTRADA")).Value());
    campo("CODIGO_USUARIO").SetAsFloat(static_cast<double>(CodigoUsuarioBanco()));
    campo("USUARIO_CRIACAO").SetAsString(UsuarioBanco());
    campo("MODALIDADE_PAGAMENTO").SetAsString(QStringLiteral("00"));
    campo("CODIGO_INDICE").SetValue(nota.FieldByName(QStringLiteral("CODIGO_INDICE")).Value());
    campo("DESCRICAO_INDICE").SetValue(nota.FieldByName(QStringLiteral("DESCRICAO_INDICE")).Value());
    campo("ORIGEM").SetAsString(QStringLiteral("D"));
    const QString numero = QString::number(nota.FieldByName(QStringLiteral("NOTA_ENTRADA")).AsInteger());
    campo("NUMERO_TITULO").SetAsString(incoming::NumeroTituloNota(numero, nota.FieldByName(QStringLiteral("NUMERO_COMPLEMENTO")).AsString()));
    campo("NUMERO_TITULO_BANCO").SetAsString(numero);
    campo("NOTA_ENTRADA").SetAsString(numero);
    campo("CODIGO_EMPENHO").SetValue(Q_Empenho.Active() && !Q_Empenho.IsEmpty() ? Q_Empenho.FieldByName(QStringLiteral("CODIGO_EMPENHO")).Value()
                                                                                 : QVariant());
    db::Query especie(db::Data_Base());
    especie.SQL = {
        QStringLiteral("SELECT /*PRG# 3337*/ SEQUENCIAL_ESPECIE_TITULO, CODIGO_ESPECIE FROM ORBEX_FIN.ESPECIE_TITULO"),
        QStringLiteral(" ORDER BY CASE WHEN CODIGO_ESPECIE = :ESPECIE THEN 0 ELSE 1 END, SEQUENCIAL_ESPECIE_TITULO LIMIT 1"),
    };
    especie.ParamByName(QStringLiteral("ESPECIE")).SetAsString(nota.FieldByName(QStringLiteral("ESPECIE")).AsString());
    especie.Open();
    if (!especie.IsEmpty()) {
        campo("SEQUENCIAL_ESPECIE_TITULO").SetValue(especie.FieldByName(QStringLiteral("SEQUENCIAL_ESPECIE_TITULO")).Value());
        campo("CODIGO_ESPECIE").SetValue(especie.FieldByName(QStringLiteral("CODIGO_ESPECIE")).Value());
    }
}

void TF_NotaEntradaDetalhe::Q_Titulo_PagarBeforePost(db::DataSet& DataSet) {
    auto campo = [&DataSet](const char* nome) -> db::Field& { return DataSet.FieldByName(QString::fromLatin1(nome)); };
    db::Field& empresa = campo("CODIGO_EMPRESA");
    if (BuscaCampo(QStringLiteral("ORBEX.EMPRESAS_PERMITIDAS"), QStringLiteral("CODIGO_EMPRESA"), QStringLiteral("CODIGO_EMPRESA"), {},
                   empresa.Value())
            .isNull())
        empresa.Clear();
    campo("SEQUENCIAL_ESPECIE_TITULO")
        .SetValue(BuscaCampo(QStringLiteral("ORBEX_FIN.ESPECIE_TITULO"), QStringLiteral("SEQUENCIAL_ESPECIE_TITULO"),
                             QStringLiteral("CODIGO_ESPECIE"), {}, campo("CODIGO_ESPECIE").AsString()));
    if (campo("CODIGO_BANCO_FORNECEDOR").AsInteger() == 237 && campo("MODALIDADE_PAGAMENTO").AsString() == QLatin1String("31")) {
        campo("DIGITO_AGENCIA_FORNECEDOR").SetAsString(DigitoVerificador7(campo("CODIGO_AGENCIA_FORNECEDOR").AsString().trimmed()));
        campo("DIGITO_CONTA_FORNECEDOR").SetAsString(DigitoVerificador7(campo("CONTA_CORRENTE_FORNECEDOR").AsString().trimmed()));
    }
}

void TF_NotaEntradaDetalhe::Q_Titulo_PagarAfterPost(db::DataSet& DataSet) {
    verifica_qryTituloPagar();
    auto campo = [&DataSet](const char* nome) { return DataSet.FieldByName(QString::fromLatin1(nome)).AsString().trimmed(); };
    const QVariant fornecedor = DataSet.FieldByName(QStringLiteral("CODIGO_FORNECEDOR")).Value();
    std::unique_ptr<db::Params> registro =
        BuscaRegistro(QStringLiteral("ORBEX_MAT.FORNECEDOR"), QStringLiteral("CODIGO_BANCO, CODIGO_AGENCIA, CONTA_CORRENTE_FORNECEDOR"),
                      QStringLiteral("CODIGO_FORNECEDOR"), {}, fornecedor);
    if (!registro) return;
    auto registrado = [&registro](const char* nome) { return registro->ParamByName(QString::fromLatin1(nome)).AsString().trimmed(); };
    db::Query atualiza(db::Data_Base());
    auto executa = [&](const QString& sets, const QVariantList& valores, const QStringList& nomes) {
        atualiza.SQL = {QStringLiteral("UPDATE /*PRG# 3337*/ ORBEX_MAT.FORNECEDOR SET ") + sets +
                        QStringLiteral(" WHERE CODIGO_FORNECEDOR = :CODIGO_FORNECEDOR")};
        for (int i = 0; i < nomes.size(); ++i) atualiza.ParamByName(nomes[i]).SetValue(valores[i]);
        atualiza.ParamByName(QStringLiteral("CODIGO_FORNECEDOR")).SetValue(fornecedor);
        atualiza.ExecSQL();
    };
    const QString banco = campo("CODIGO_BANCO_FORNECEDOR");
    if (!banco.isEmpty() && (banco != registrado("CODIGO_BANCO") || registrado("CODIGO_BANCO").isEmpty()))
        executa(QStringLiteral("CODIGO_BANCO = :BANCO"), {banco}, {QStringLiteral("BANCO")});
    const QString agencia = campo("CODIGO_AGENCIA_FORNECEDOR");
    if (!agencia.isEmpty() && (agencia != registrado("CODIGO_AGENCIA") || registrado("CODIGO_AGENCIA").isEmpty()))
        executa(QStringLiteral("CODIGO_AGENCIA = :AGENCIA, DIGITO_AGENCIA = :DIGITO"), {agencia, campo("DIGITO_AGENCIA_FORNECEDOR")},
                {QStringLiteral("AGENCIA"), QStringLiteral("DIGITO")});
    const QString conta = campo("CONTA_CORRENTE_FORNECEDOR");
    if (!conta.isEmpty() && (conta != registrado("CONTA_CORRENTE_FORNECEDOR") || registrado("CONTA_CORRENTE_FORNECEDOR").isEmpty()))
        executa(QStringLiteral("CONTA_CORRENTE_FORNECEDOR = :CONTA, DIGITO_CONTA_CORRENTE = :DIGITO"),
                {conta, campo("DIGITO_CONTA_FORNECEDOR")}, {QStringLiteral("CONTA"), QStringLiteral("DIGITO")});
}

// ---- Settlements of the invoice ------------------------------------------------------

void TF_NotaEntradaDetalhe::SpeedButton31Click(ui::TObject* Sender) {
    GravaCabecalho();
    if (SpeedButton31->Enabled()) {
        F_NotaEntradaAcerto = ui::Create<TF_NotaEntradaAcerto>(this, DS_Acerto);
        F_NotaEntradaAcerto->descricao_funrural =
            F_NotaEntrada->Q_Parametros.Active() && !F_NotaEntrada->Q_Parametros.IsEmpty()
                ? F_NotaEntrada->Q_Parametros.FieldByName(QStringLiteral("DESCRICAO_FUNRURAL")).AsString()
                : QString();
        forms::ExecutaEDepois(
            [&] {
                if (Sender == SpeedButton31 || Sender == Adiciona6) {
                    novo_acerto = true;
                    F_NotaEntradaAcerto->NovoRegistro(Q_Acerto);
                } else if (Sender == SpeedButton30 || Sender == Exclui6) {
                    if (!Q_Acerto.IsEmpty()) F_NotaEntradaAcerto->ExcluiRegistro(Q_Acerto, true, 0);
                } else if (!Q_Acerto.IsEmpty()) {
                    novo_acerto = false;
                    F_NotaEntradaAcerto->AlteraRegistro(Q_Acerto);
                }
            },
            [] {
                TF_NotaEntradaAcerto* editor = F_NotaEntradaAcerto;
                F_NotaEntradaAcerto = nullptr;
                editor->Free();
            });
    }
    detalheReabre(Q_Acerto, QStringLiteral("SEQUENCIAL_NOTA_ENTRADA"), Nota().FieldByName(QStringLiteral("SEQUENCIAL_NOTA_ENTRADA")).Value());
}

void TF_NotaEntradaDetalhe::Q_AcertoAfterInsert(db::DataSet& DataSet) {
    db::Query& nota = Nota();
    DataSet.FieldByName(QStringLiteral("ID_ACERTO")).SetAsFloat(ProximaSequencia(QStringLiteral("ORBEX_PEC.SQ_ACERTO")));
    DataSet.FieldByName(QStringLiteral("DATA")).SetValue(QDate::currentDate());
    DataSet.FieldByName(QStringLiteral("USUARIO")).SetAsString(UsuarioBanco());
    DataSet.FieldByName(QStringLiteral("SEQUENCIAL_NOTA_ENTRADA")).SetValue(nota.FieldByName(QStringLiteral("SEQUENCIAL_NOTA_ENTRADA")).Value());
    DataSet.FieldByName(QStringLiteral("SITUACAO_ACERTO")).SetAsString(QStringLiteral("C"));
    DataSet.FieldByName(QStringLiteral("VALOR_DESPESAS")).SetAsFloat(0);
    DataSet.FieldByName(QStringLiteral("ALIQUOTA_FUNRURAL")).SetAsFloat(0);
    DataSet.FieldByName(QStringLiteral("ID_PROPRIEDADE_RURAL")).SetValue(nota.FieldByName(QStringLiteral("ID_PROPRIEDADE_RURAL")).Value());
    DataSet.FieldByName(QStringLiteral("DESCRICAO")).SetValue(nota.FieldByName(QStringLiteral("Propriedade Rural")).Value());
}

// The advance rows of one settlement: one per advance of its order, or the whole
// advance on the parameters' advance account when the order lists none; the Funrural
// deduction on its own account.
void TF_NotaEntradaDetalhe::InsereAdiantamentosAcerto(const QVariant& ordem, double adiantamento, double funrural) {
    const QVariant nota = Nota().FieldByName(QStringLiteral("SEQUENCIAL_NOTA_ENTRADA")).Value();
    db::Query& parametros = F_NotaEntrada->Q_Parametros;
    auto insere = [&nota](const QVariant& empenho, const QVariant& valor) {
        db::Query q(db::Data_Base());
        q.SQL = {
            QStringLiteral("INSERT /*PRG# 3337*/ INTO ORBEX_PEC.ADIANTAMENTO_NOTA_ENTRADA"),
            QStringLiteral("  (ID_ADIANTAMENTO_NOTA_ENTRADA, SEQUENCIAL_NOTA_ENTRADA, CODIGO_EMPENHO, VALOR)"),
            QStringLiteral("VALUES (nextval('orbex_pec.sq_adiantamento_nota_entrada'), :sequencial_nota_entrada, :codigo_empenho, :valor)"),
        };
        q.ParamByName(QStringLiteral("sequencial_nota_entrada")).SetValue(nota);
        q.ParamByName(QStringLiteral("codigo_empenho")).SetValue(empenho);
        q.ParamByName(QStringLiteral("valor")).SetValue(valor);
        q.ExecSQL();
    };
    detalheReabre(Q_Adiantamento, QStringLiteral("id_ordem_compra_gado"), ordem);
    if (adiantamento > 0) {
        if (!Q_Adiantamento.IsEmpty()) {
            for (int linha = 0; linha < Q_Adiantamento.RecordCount(); ++linha)
                insere(Q_Adiantamento.RowValue(linha, 0), Q_Adiantamento.RowValue(linha, 1));
        } else {
            insere(parametros.FieldByName(QStringLiteral("EMPENHO_ADIANTAMENTO")).Value(), adiantamento);
        }
    }
    if (funrural > 0) insere(parametros.FieldByName(QStringLiteral("EMPENHO_FUNRURAL")).Value(), funrural);
}

double TF_NotaEntradaDetalhe::IcmsOrigemAcerto(db::DataSet& acerto) {
    db::Query& nota = Nota();
    double icms = 0;
    detalheReabre(Q_UF_PropriedadeRural, QStringLiteral("id_propriedade_rural"), nota.FieldByName(QStringLiteral("ID_PROPRIEDADE_RURAL")).Value());
    detalheReabre(Q_Pecuarista, QStringLiteral("codigo_entidade"), acerto.FieldByName(QStringLiteral("CODIGO_ENTIDADE")).Value());
    detalheReabre(Q_Item, QStringLiteral("sequencial_nota_entrada"), nota.FieldByName(QStringLiteral("SEQUENCIAL_NOTA_ENTRADA")).Value());
    const bool regimeEspecial = !Q_Pecuarista.IsEmpty() && Q_Pecuarista.FieldByName(QStringLiteral("REGIME_ESPECIAL")).AsInteger() != 0;
    const QString uf = Q_UF_PropriedadeRural.IsEmpty() ? QString() : Q_UF_PropriedadeRural.FieldByName(QStringLiteral("UF")).AsString();
    // The typed list is split into numbers, each bound: a word that is no number can
    // name no producer invoice, and none reaches the statement's text.
    std::vector<qlonglong> numeros;
    for (const QString& parte : acerto.FieldByName(QStringLiteral("NOTA_FISCAL_PRODUTOR")).AsString().split(QLatin1Char(','), Qt::SkipEmptyParts)) {
        bool ok = false;
        const qlonglong n = parte.trimmed().toLongLong(&ok);
        if (ok) numeros.push_back(n);
    }
    const bool filtrado = !acerto.FieldByName(QStringLiteral("NOTA_FISCAL_PRODUTOR")).AsString().trimmed().isEmpty();
    for (int linha = 0; linha < Q_Item.RecordCount(); ++linha) {
        Q_NotaFiscalProdutorEspecie.Close();
        QStringList sql = sqlNotaFiscalProdutorEspecie_;
        if (filtrado) {
            QStringList marcas;
            for (size_t i = 0; i < numeros.size(); ++i) marcas << QStringLiteral(":NFP%1").arg(i);
            const QString filtro = marcas.isEmpty() ? QStringLiteral("AND 1 = 0")
                                                    : QStringLiteral("AND N.NUMERO_NOTA_FISCAL_PRODUTOR IN (%1)").arg(marcas.join(QStringLiteral(", ")));
            sql.replaceInStrings(QStringLiteral("/*FILTRO*/"), filtro);
        }
        Q_NotaFiscalProdutorEspecie.SQL = sql;
        if (filtrado)
            for (size_t i = 0; i < numeros.size(); ++i)
                Q_NotaFiscalProdutorEspecie.ParamByName(QStringLiteral("NFP%1").arg(i)).SetAsFloat(static_cast<double>(numeros[i]));
        Q_NotaFiscalProdutorEspecie.ParamByName(QStringLiteral("ID_ORDEM_COMPRA_GADO")).SetValue(acerto.FieldByName(QStringLiteral("ID_ORDEM_COMPRA_GADO")).Value());
        Q_NotaFiscalProdutorEspecie.ParamByName(QStringLiteral("ID_PROPRIEDADE_RURAL")).SetValue(acerto.FieldByName(QStringLiteral("ID_PROPRIEDADE_RURAL")).Value());
        Q_NotaFiscalProdutorEspecie.ParamByName(QStringLiteral("ID_ESPECIE_GADO")).SetValue(Q_Item.RowValue(linha, 0));
        Q_NotaFiscalProdutorEspecie.ParamByName(QStringLiteral("UF")).SetAsString(uf);
        Q_NotaFiscalProdutorEspecie.Open();
        if (Q_NotaFiscalProdutorEspecie.IsEmpty()) continue;
        icms += Q_NotaFiscalProdutorEspecie.FieldByName(regimeEspecial ? QStringLiteral("VALOR_ICMS") : QStringLiteral("VALOR_COM_DESCONTO")).AsFloat();
    }
    Q_NotaFiscalProdutorEspecie.Close();
    Q_NotaFiscalProdutorEspecie.SQL = sqlNotaFiscalProdutorEspecie_;
    return icms;
}

void TF_NotaEntradaDetalhe::Q_AcertoAfterPost(db::DataSet& DataSet) {
    // A new settlement writes its advance rows once: saving it again from the batch
    // page is already an alteration, whose row is no longer an unsaved insert.
    if (novo_acerto && DataSet.RowUpdateStatus() == db::UpdateStatus::Inserted)
        InsereAdiantamentosAcerto(DataSet.FieldByName(QStringLiteral("ID_ORDEM_COMPRA_GADO")).Value(),
                                  DataSet.FieldByName(QStringLiteral("VALOR_ADIANTAMENTO")).AsFloat(),
                                  DataSet.FieldByName(QStringLiteral("VALOR_FUNRURAL")).AsFloat());
    db::Query grava(db::Data_Base());
    grava.SQL = {
        QStringLiteral("UPDATE /*PRG# 3337*/ ORBEX_MAT.NOTA_ENTRADA SET ICMS_REC_ORIGEM = :icms_rec_origem"),
        QStringLiteral(" WHERE SEQUENCIAL_NOTA_ENTRADA = :sequencial_nota_entrada"),
    };
    grava.ParamByName(QStringLiteral("icms_rec_origem")).SetAsFloat(IcmsOrigemAcerto(DataSet));
    grava.ParamByName(QStringLiteral("sequencial_nota_entrada")).SetValue(Nota().FieldByName(QStringLiteral("SEQUENCIAL_NOTA_ENTRADA")).Value());
    grava.ExecSQL();
}

// The invoice's advance rows are rebuilt from the settlements that stay on it, each
// by the new-settlement rule, so deleting one settlement does not take the others'.
void TF_NotaEntradaDetalhe::Q_AcertoBeforeDelete(db::DataSet& DataSet) {
    const QVariant nota = Nota().FieldByName(QStringLiteral("SEQUENCIAL_NOTA_ENTRADA")).Value();
    db::Query exclui(db::Data_Base());
    exclui.SQL = {QStringLiteral("DELETE /*PRG# 3337*/ FROM ORBEX_PEC.ADIANTAMENTO_NOTA_ENTRADA WHERE SEQUENCIAL_NOTA_ENTRADA = :sequencial_nota_entrada")};
    exclui.ParamByName(QStringLiteral("sequencial_nota_entrada")).SetValue(nota);
    exclui.ExecSQL();
    db::Query restantes(db::Data_Base());
    restantes.SQL = {
        QStringLiteral("SELECT /*PRG# 3337*/ ID_ORDEM_COMPRA_GADO, VALOR_ADIANTAMENTO, VALOR_FUNRURAL FROM ORBEX_PEC.ACERTO"),
        QStringLiteral(" WHERE SEQUENCIAL_NOTA_ENTRADA = :sequencial_nota_entrada AND SITUACAO_ACERTO = 'C' AND ID_ACERTO <> :id_acerto"),
        QStringLiteral(" ORDER BY ID_ACERTO"),
    };
    restantes.ParamByName(QStringLiteral("sequencial_nota_entrada")).SetValue(nota);
    restantes.ParamByName(QStringLiteral("id_acerto")).SetValue(DataSet.FieldByName(QStringLiteral("ID_ACERTO")).Value());
    restantes.Open();
    for (int linha = 0; linha < restantes.RecordCount(); ++linha)
        InsereAdiantamentosAcerto(restantes.RowValue(linha, 0), restantes.RowValue(linha, 1).toDouble(), restantes.RowValue(linha, 2).toDouble());
}

// ---- Promissory notes -------------------------------------------------------------------

namespace {

incoming::EmpresaNP detalheEmpresaNP(db::Query& empresa) {
    incoming::EmpresaNP e;
    if (empresa.IsEmpty()) return e;
    e.razaoSocial = empresa.FieldByName(QStringLiteral("RAZAO_SOCIAL")).AsString();
    e.filial = empresa.FieldByName(QStringLiteral("Filial")).AsString();
    e.endereco = empresa.FieldByName(QStringLiteral("Endereço")).AsString();
    e.cidadeUf = empresa.FieldByName(QStringLiteral("CIDADE_UF")).AsString();
    e.cidade = empresa.FieldByName(QStringLiteral("CIDADE")).AsString();
    e.fone = empresa.FieldByName(QStringLiteral("FAX")).AsString();
    e.inscricaoEstadual = empresa.FieldByName(QStringLiteral("INSCRICAO_ESTADUAL")).AsString();
    e.cgc = empresa.FieldByName(QStringLiteral("CGC")).AsString();
    // A logo that cannot be loaded leaves the note without one.
    try {
        e.logotipo = LogotipoEmpresa();
    } catch (const std::exception&) {
        e.logotipo = QImage();
    }
    return e;
}

incoming::TituloNP detalheTituloNP(db::Query& titulo) {
    incoming::TituloNP t;
    t.dia = static_cast<int>(titulo.FieldByName(QStringLiteral("Dia")).AsString().toInt());
    t.mesAnoVencimento = titulo.FieldByName(QStringLiteral("Mes Ano Vencimento")).AsString();
    t.fornecedor = titulo.FieldByName(QStringLiteral("RAZAO_SOCIAL_FORNECEDOR")).AsString();
    t.cgcFornecedor = titulo.FieldByName(QStringLiteral("CGC_FORNECEDOR")).AsString();
    t.notaEntrada = titulo.FieldByName(QStringLiteral("NOTA_ENTRADA")).AsString();
    t.emissao = titulo.FieldByName(QStringLiteral("Emissão NP")).AsString();
    t.vencimento = titulo.FieldByName(QStringLiteral("Vencimento NP")).AsString();
    t.valor = titulo.FieldByName(QStringLiteral("VALOR")).AsFloat();
    return t;
}

}  // namespace

void TF_NotaEntradaDetalhe::AbreEmpresaNP() {
    detalheReabre(Q_Empresa, QStringLiteral("CODIGO_EMPRESA"), Nota().FieldByName(QStringLiteral("CODIGO_EMPRESA")).Value());
}

void TF_NotaEntradaDetalhe::VisualizaNP(report::ReportLayout& relatorio) {
    auto* preview = ui::Create<TF_Preview>(this);
    forms::ExecutaEDepois([&] { preview->Execute(relatorio); }, [&] { preview->Free(); });
}

void TF_NotaEntradaDetalhe::SpeedButton25Click(ui::TObject*) {
    if (Q_Titulo_Pagar.IsEmpty()) return;
    compra_ref.clear();
    const QVariant nota = Nota().FieldByName(QStringLiteral("SEQUENCIAL_NOTA_ENTRADA")).Value();
    detalheReabre(Q_ItemNota, QStringLiteral("SEQUENCIAL_NOTA_ENTRADA"), nota);
    AbreEmpresaNP();
    QString quantidade;
    if (!Q_ItemNota.IsEmpty()) {
        quantidade = db::FormatFloat(QStringLiteral("#,##0.###"), Q_ItemNota.FieldByName(QStringLiteral("QUANTIDADE_TOTAL")).AsFloat()) +
                     QLatin1Char(' ') + Q_ItemNota.FieldByName(QStringLiteral("CODIGO_UNIDADE_MEDIDA")).AsString();
    } else {
        db::Query cabecas(db::Data_Base());
        cabecas.SQL = {QStringLiteral("SELECT /*PRG# 3337*/ NVL(SUM(QUANTIDADE), 0) CABECAS FROM ORBEX_PEC.ITEM_ESPECIE_NOTA"
                                      " WHERE SEQUENCIAL_NOTA_ENTRADA = :SEQUENCIAL_NOTA_ENTRADA")};
        cabecas.ParamByName(QStringLiteral("SEQUENCIAL_NOTA_ENTRADA")).SetValue(nota);
        cabecas.Open();
        quantidade = db::FormatFloat(QStringLiteral("#,##0.###"), cabecas.FieldByName(QStringLiteral("CABECAS")).AsFloat()) +
                     QStringLiteral(" Cabeça(s)");
    }
    auto* compra = ui::Create<TF_NotaEntradaDetalheCompraReferente>(this);
    forms::ExecutaEDepois([&] { compra->ShowModal(); }, [&] { compra->Free(); });
    ppReportNPR = incoming::NotaPromissoriaRural(detalheEmpresaNP(Q_Empresa), detalheTituloNP(Q_Titulo_Pagar), quantidade, compra_ref);
    VisualizaNP(ppReportNPR);
}

void TF_NotaEntradaDetalhe::SpeedButton24Click(ui::TObject*) {
    if (Q_Titulo_Pagar.IsEmpty()) return;
    detalheReabre(Q_Tipo_Entidade, QStringLiteral("CODIGO_TIPO_ENTIDADE"), 7);
    const qlonglong tipo = Q_Tipo_Entidade.IsEmpty() ? 0 : Q_Tipo_Entidade.FieldByName(QStringLiteral("ID_TIPO_ENTIDADE")).Value().toLongLong();
    // The search takes its statement whole: the type's key is written from a number.
    const QVariant entidade = F_PesquisaGlobal5->Open(
        QStringLiteral("SELECT E.CODIGO_ENTIDADE \"Entidade\", E.NOME \"Nome\", E.CPF_CNPJ FROM ORBEX_VEN.ENTIDADE E"
                       " JOIN ORBEX_VEN.RELACIONAMENTO_ENTIDADE R ON R.ID_ENTIDADE = E.ID_ENTIDADE WHERE R.ID_TIPO_ENTIDADE = %1")
            .arg(tipo),
        1, 2, 3, pgWordSearch);
    if (entidade.isNull()) return;
    detalheReabre(Q_Entidade, QStringLiteral("CODIGO_ENTIDADE"), entidade);
    AbreEmpresaNP();
    const bool achou = !Q_Entidade.IsEmpty();
    ppReportNPNotaServico = incoming::NotaPromissoriaServico(
        detalheEmpresaNP(Q_Empresa), detalheTituloNP(Q_Titulo_Pagar), achou ? Q_Entidade.FieldByName(QStringLiteral("NOME")).AsString() : QString(),
        achou ? Q_Entidade.FieldByName(QStringLiteral("CPF_CNPJ")).AsString() : QString(),
        achou ? Q_Entidade.FieldByName(QStringLiteral("ENDERECO")).AsString() : QString());
    VisualizaNP(ppReportNPNotaServico);
}
