#include "src/incoming/U_NotaEntrada.h"

#include <QDate>
#include <QDir>
#include <QFile>
#include <QSettings>

#include <stdexcept>

#include "platform/data/Database.h"
#include "platform/data/Errors.h"
#include "platform/data/Format.h"
#include "platform/ui/Dialogs.h"

#include "src/frame/NumeracaoNota.h"
#include "src/frame/U_ORBEX.h"
#include "src/frame/U_ORBEX_Impressao.h"
#include "src/frame/U_ORBEX_Texto.h"
#include "src/incoming/ExportacaoFrete.h"
#include "src/incoming/NotaEntradaRegras.h"
#include "src/incoming/U_NFe.h"
#include "src/incoming/U_NotaEntradaDetalhe.h"

TF_NotaEntrada* F_NotaEntrada = nullptr;

namespace {

// The invoices of the company. `modelo` gives the search template: without the old
// emission-date floor and with the book date. The derived dates are whole days in both
// (the template's TO_DATE of a date was a round trip through text).
QStringList notaEntradaSql(bool modelo) {
    QStringList sql{
        QStringLiteral("SELECT /*PRG# 3336*/ * FROM ("),
        QStringLiteral("SELECT * FROM ("),
        QStringLiteral("SELECT NE.SEQUENCIAL_NOTA_ENTRADA, NE.CODIGO_EMPRESA, NE.CODIGO_FORNECEDOR, NE.NOTA_ENTRADA,"),
        QStringLiteral("       NE.SERIE, NE.ESPECIE, NE.SENHA, NE.DOCUMENTO, NE.DATA_EMISSAO, NE.DATA_ENTRADA,"),
        QStringLiteral("       TRUNC(NE.DATA_EMISSAO) EMISSAO, TRUNC(NE.DATA_ENTRADA) ENTRADA,"),
    };
    if (modelo) sql << QStringLiteral("       NE.DATA_LIVRO,");
    sql << QStringList{
        QStringLiteral("       NE.TOTAL_PRODUTOS, NE.VALOR_TOTAL, NE.DESCONTOS, NE.FRETE, NE.DESPESAS_ACESSORIAS,"),
        QStringLiteral("       NE.CUSTO_FRETE, NE.COMPLEMENTO, NE.NUMERO_COMPLEMENTO, NE.VALOR_TRANSFERIDO,"),
        QStringLiteral("       NE.BASE_ICMS, NE.ALIQUOTA_ICMS, NE.VALOR_ICMS, NE.ISENTOS_ICMS, NE.OUTRAS_ICMS,"),
        QStringLiteral("       NE.BASE_IPI, NE.ALIQUOTA_IPI, NE.VALOR_IPI, NE.ISENTOS_IPI, NE.OUTRAS_IPI, NE.IMPRESSAO_BASE_ICMS,"),
        QStringLiteral("       NE.SITUACAO, NE.ORIGEM, NE.TIPO, NE.CONFERIDA, NE.USO_INTERNO, NE.ACERTO_PESSOA_JURIDICA,"),
        QStringLiteral("       NE.SEQUENCIAL_CATEGORIA_ENTRADA, NE.CODIGO_OBJETO_CUSTO, NE.CODIGO_EMPENHO,"),
        QStringLiteral("       NE.SEQUENCIAL_TRANSPORTADORA, NE.ID_PROPRIEDADE_RURAL, NE.ID_ORDEM_COMPRA_GADO, NE.CODIGO_INDICE,"),
        QStringLiteral("       NE.SEQUENCIAL_CONDICAO_PAGAMENTO, NE.SEQUENCIAL_LANCAMENTO, NE.CODIGO_CLIENTE, NE.NOTA_SAIDA,"),
        QStringLiteral("       NE.NOTA_TRANSFERENCIA, NE.NUMERO_LOTE, NE.TIPO_FRETE, NE.PESO_BRUTO, NE.PESO_LIQUIDO,"),
        QStringLiteral("       NE.ESPECIE_VOLUMES, NE.PLACA_VEICULO, NE.UF_PLACA, NE.UF, NE.OBSERVACOES, NE.OBSERVACOES_ADICIONAIS,"),
        QStringLiteral("       NE.ANO_LIVROS, NE.NUMERO_LIVROS, NE.USUARIO, NE.USUARIO_BAIXA_DIVERGENCIA,"),
        QStringLiteral("       NE.DATA_BAIXA_DIVERGENCIA, NE.JUSTIFICATIVA_BAIXA_DIVERGEN,"),
        QStringLiteral("       T.RAZAO_SOCIAL RAZAO_SOCIAL_TRANSPORTADORA, PR.DESCRICAO \"Propriedade Rural\","),
        QStringLiteral("       EM.DESCRICAO DESCRICAO_EMPENHO, OC.DESCRICAO DESCRICAO_OBJETO_CUSTO,"),
        QStringLiteral("       F.RAZAO_SOCIAL RAZAO_SOCIAL_FORNECEDOR, F.CGC CGC_FORNECEDOR, F.CGC_MATRIZ, F.ID_ENTIDADE,"),
        QStringLiteral("       E.RAZAO_SOCIAL RAZAO_SOCIAL_EMPRESA, SUBSTR(C.DESCRICAO, 1, 40) NOME_CATEGORIA, C.FRETE EH_FRETE,"),
        QStringLiteral("       EP.NOME NOME_PECUARISTA_ORDEM_COMPRA, I.DESCRICAO DESCRICAO_INDICE,"),
        QStringLiteral("       CP.CODIGO_CONDICAO_PAGAMENTO, CP.DESCRICAO DESC_CONDICAO_PAGAMENTO,"),
        QStringLiteral("       CASE WHEN EXISTS (SELECT 1 FROM ORBEX_PEC.ITEM_ESPECIE_NOTA IE"),
        QStringLiteral("                          WHERE IE.SEQUENCIAL_NOTA_ENTRADA = NE.SEQUENCIAL_NOTA_ENTRADA)"),
        QStringLiteral("            THEN 1 ELSE 0 END AUTOMATICA"),
        QStringLiteral("  FROM ORBEX_MAT.NOTA_ENTRADA NE"),
        QStringLiteral("  JOIN ORBEX_MAT.FORNECEDOR F ON F.CODIGO_FORNECEDOR = NE.CODIGO_FORNECEDOR"),
        QStringLiteral("  JOIN ORBEX_FIS.EMPRESA E ON E.CODIGO_EMPRESA = NE.CODIGO_EMPRESA"),
        QStringLiteral("  JOIN ORBEX_MAT.CATEGORIA_NOTA_ENTRADA C ON C.SEQUENCIAL_CATEGORIA_ENTRADA = NE.SEQUENCIAL_CATEGORIA_ENTRADA"),
        QStringLiteral("  JOIN ORBEX_FIN.INDICE I ON I.CODIGO_INDICE = NE.CODIGO_INDICE"),
        QStringLiteral("  LEFT JOIN ORBEX_VEN.TRANSPORTADORA T ON T.SEQUENCIAL_TRANSPORTADORA = NE.SEQUENCIAL_TRANSPORTADORA"),
        QStringLiteral("  LEFT JOIN ORBEX_PEC.PROPRIEDADE_RURAL PR ON PR.ID_PROPRIEDADE_RURAL = NE.ID_PROPRIEDADE_RURAL"),
        QStringLiteral("  LEFT JOIN ORBEX_GER.OBJETO_CUSTO OC ON OC.CODIGO_OBJETO_CUSTO = NE.CODIGO_OBJETO_CUSTO"),
        QStringLiteral("  LEFT JOIN ORBEX_GER.EMPENHO EM ON EM.CODIGO_EMPENHO = NE.CODIGO_EMPENHO"),
        QStringLiteral("  LEFT JOIN ORBEX_PEC.ORDEM_COMPRA_GADO OCG ON OCG.ID_ORDEM_COMPRA_GADO = NE.ID_ORDEM_COMPRA_GADO"),
        QStringLiteral("  LEFT JOIN ORBEX_VEN.ENTIDADE EP ON EP.ID_ENTIDADE = OCG.ID_ENTIDADE_PROPRIETARIO"),
        QStringLiteral("  LEFT JOIN ORBEX_VEN.CONDICAO_PAGAMENTO CP ON CP.SEQUENCIAL_CONDICAO_PAGAMENTO = NE.SEQUENCIAL_CONDICAO_PAGAMENTO"),
        QStringLiteral(" WHERE NE.SEQUENCIAL_NOTA_ENTRADA > 0"),
        QStringLiteral("   AND NE.CODIGO_FORNECEDOR > 0"),
        QStringLiteral("   AND NE.ORIGEM IN ('F', 'E')"),
        QStringLiteral("   AND NE.CODIGO_EMPRESA = :CODIGO_EMPRESA"),
    };
    if (!modelo) sql << QStringLiteral("   AND NE.DATA_EMISSAO >= TO_DATE('01/01/2005', 'DD/MM/YYYY')");
    sql << QStringList{
        QStringLiteral(") A"),
        QStringLiteral("/*FILTRO*/"),
        QStringLiteral(") B"),
    };
    if (modelo) {
        sql << QStringList{
            QStringLiteral("/* Clausula WHERE */"),
            QStringLiteral("/* Clausula ORDER BY */"),
            QStringLiteral("ORDER BY ESPECIE, SERIE, NOTA_ENTRADA"),
        };
    }
    return sql;
}

// The columns the record writes, in the update object's order.
const QStringList& notaEntradaColunas() {
    static const QStringList colunas{
        QStringLiteral("CODIGO_FORNECEDOR"), QStringLiteral("CODIGO_EMPRESA"), QStringLiteral("NOTA_ENTRADA"),
        QStringLiteral("SERIE"), QStringLiteral("ESPECIE"), QStringLiteral("DATA_EMISSAO"),
        QStringLiteral("DATA_ENTRADA"), QStringLiteral("DESPESAS_ACESSORIAS"), QStringLiteral("VALOR_TOTAL"),
        QStringLiteral("DESCONTOS"), QStringLiteral("TOTAL_PRODUTOS"), QStringLiteral("NOTA_SAIDA"),
        QStringLiteral("ORIGEM"), QStringLiteral("CONFERIDA"), QStringLiteral("ALIQUOTA_ICMS"),
        QStringLiteral("ISENTOS_ICMS"), QStringLiteral("OUTRAS_ICMS"), QStringLiteral("BASE_IPI"),
        QStringLiteral("ALIQUOTA_IPI"), QStringLiteral("VALOR_IPI"), QStringLiteral("ISENTOS_IPI"),
        QStringLiteral("OUTRAS_IPI"), QStringLiteral("OBSERVACOES"), QStringLiteral("FRETE"),
        QStringLiteral("SITUACAO"), QStringLiteral("SEQUENCIAL_CATEGORIA_ENTRADA"),
        QStringLiteral("CODIGO_OBJETO_CUSTO"), QStringLiteral("CODIGO_EMPENHO"), QStringLiteral("DOCUMENTO"),
        QStringLiteral("SEQUENCIAL_TRANSPORTADORA"), QStringLiteral("ID_PROPRIEDADE_RURAL"),
        QStringLiteral("ESPECIE_VOLUMES"), QStringLiteral("PESO_BRUTO"), QStringLiteral("PESO_LIQUIDO"),
        QStringLiteral("COMPLEMENTO"), QStringLiteral("TIPO"), QStringLiteral("OBSERVACOES_ADICIONAIS"),
        QStringLiteral("IMPRESSAO_BASE_ICMS"), QStringLiteral("PLACA_VEICULO"), QStringLiteral("UF_PLACA"),
        QStringLiteral("UF"), QStringLiteral("NUMERO_COMPLEMENTO"), QStringLiteral("ID_ORDEM_COMPRA_GADO"),
        QStringLiteral("CODIGO_INDICE"), QStringLiteral("TIPO_FRETE"), QStringLiteral("NUMERO_LOTE"),
        QStringLiteral("SEQUENCIAL_CONDICAO_PAGAMENTO"), QStringLiteral("ACERTO_PESSOA_JURIDICA"),
    };
    return colunas;
}

// The value the update object writes for a column: zeros for empty money and tax
// values, 'N' and 'F' for an empty check and situation, the state trimmed, and on
// insert the dates as whole days.
QString notaEntradaValor(const QString& coluna, bool insercao) {
    static const QStringList zeros{
        QStringLiteral("VALOR_TOTAL"), QStringLiteral("DESCONTOS"), QStringLiteral("TOTAL_PRODUTOS"),
        QStringLiteral("FRETE"), QStringLiteral("ALIQUOTA_ICMS"), QStringLiteral("ISENTOS_ICMS"),
        QStringLiteral("OUTRAS_ICMS"), QStringLiteral("BASE_IPI"), QStringLiteral("ALIQUOTA_IPI"),
        QStringLiteral("VALOR_IPI"), QStringLiteral("ISENTOS_IPI"), QStringLiteral("OUTRAS_IPI"),
    };
    const QString p = QLatin1Char(':') + coluna;
    if (zeros.contains(coluna)) return QStringLiteral("NVL(CAST(%1 AS NUMERIC), 0)").arg(p);
    if (coluna == QLatin1String("CONFERIDA")) return QStringLiteral("NVL(CAST(%1 AS VARCHAR), 'N')").arg(p);
    if (coluna == QLatin1String("SITUACAO")) return QStringLiteral("NVL(CAST(%1 AS VARCHAR), 'F')").arg(p);
    if (coluna == QLatin1String("UF")) return QStringLiteral("TRIM(%1)").arg(p);
    if (insercao && coluna.startsWith(QLatin1String("DATA_"))) return QStringLiteral("TRUNC(%1)").arg(p);
    return p;
}

}  // namespace

QString FiltroModoNotaEntrada(int modo) {
    switch (modo) {
    case 0:
        return QStringLiteral("WHERE AUTOMATICA = 0 AND SITUACAO NOT IN ('C','R')");
    case 1:
        return QStringLiteral("WHERE AUTOMATICA = 1 AND SITUACAO NOT IN ('C','R')");
    case 2:
        return QStringLiteral(" WHERE SITUACAO = 'C'");
    default:
        return QStringLiteral(" WHERE SITUACAO = 'R'");
    }
}

TF_NotaEntrada::TF_NotaEntrada(QWidget* owner)
    : TCF_NotaEntrada(owner, QStringLiteral("F_NotaEntrada")),
      Q_BacMainTable(db::Data_Base()),
      Q_Empresa(db::Data_Base()),
      Q_Parametros(db::Data_Base()),
      Q_ParametroVendas(db::Data_Base()),
      Q_Sequencia(db::Data_Base()),
      Q_ContaContabil(db::Data_Base()),
      Q_Tributacao(db::Data_Base()),
      Q_Acerto(db::Data_Base()),
      Q_Icm(db::Data_Base()),
      Q_Ipi(db::Data_Base()),
      Q_UFEmpresa(db::Data_Base()),
      Q_Titulo_Pagar(db::Data_Base()),
      Q_TranspAvulsa(db::Data_Base()),
      Q_ImpostoRenda(db::Data_Base()),
      Q_Exportacao_Frete_Pelcano(db::Data_Base()) {
    F_NotaEntrada = this;
    CriaConsultas();
    CriaConsultasImpressao();

    DBLookupComboBox1->SetListSource(&DS_Empresa);
    DBLookupComboBox1->SetKeyField(QStringLiteral("CODIGO_EMPRESA"));
    DBLookupComboBox1->SetListField(QStringLiteral("RAZAO_SOCIAL"));
    B_Pesquisa_Principal->SetCaption(QStringLiteral("F&rete"));
    B_Pesquisa_Principal->SetVisible(true);
    SQL_Exportacao = Q_Exportacao_Frete_Pelcano.SQL;

    MainTable.AfterInsert = [this](db::DataSet& d) { MainTableAfterInsert(d); };
    MainTable.BeforePost = [this](db::DataSet& d) { MainTableBeforePost(d); };
    MainTable.AfterScroll = [this](db::DataSet& d) { MainTableAfterScroll(d); };
    // Any failure of the update object reaches the save as the database's message.
    MainTable.OnUpdateError = nullptr;
    B_Novo->OnClick = [this](ui::TObject* s) { B_NovoClick(s); };
    B_Localiza->OnClick = [this](ui::TObject* s) { B_LocalizaClick(s); };
    SpeedButton2->OnClick = [this](ui::TObject* s) { SpeedButton2Click(s); };
    B_Pesquisa_Principal->OnClick = [this](ui::TObject* s) { B_Pesquisa_PrincipalClick(s); };
    DBLookupComboBox1->OnCloseUp = [this](ui::TObject* s) { DBLookupComboBox1CloseUp(s); };
    RadioButton1->OnClick = [this](ui::TObject* s) { RadioButton1Click(s); };
    RadioButton2->OnClick = [this](ui::TObject* s) { RadioButton2Click(s); };
    RadioButton3->OnClick = [this](ui::TObject* s) { RadioButton3Click(s); };
    RbDenegadas->OnClick = [this](ui::TObject* s) { RbDenegadasClick(s); };
    DBGrid1->OnDblClick = [this](ui::TObject* s) { B_AlteraClick(s); };
    DBGrid1->OnTitleClick = [this](ui::TColumn* c) { CliqueTitulo(c); };
    DBGrid1->OnDrawColumnCell = [this](ui::TObject* s, ui::TColumn& c, ui::TGridDrawState st, ui::TCellStyle& cs) {
        DBGrid1DrawColumnCell(s, c, st, cs);
    };
}

void TF_NotaEntrada::CriaConsultas() {
    MainTable.SQL = notaEntradaSql(false);
    MainTable.ParamByName(QStringLiteral("CODIGO_EMPRESA")).Clear();
    Q_BacMainTable.Name = QStringLiteral("Q_BacMainTable");
    Q_BacMainTable.SQL = notaEntradaSql(true);

    QStringList insercao{QStringLiteral("INSERT INTO ORBEX_MAT.NOTA_ENTRADA (SEQUENCIAL_NOTA_ENTRADA, SENHA, USO_INTERNO,")};
    QStringList valores{QStringLiteral("VALUES (:SEQUENCIAL_NOTA_ENTRADA, :SENHA, :USO_INTERNO,")};
    QStringList alteracao{QStringLiteral("UPDATE ORBEX_MAT.NOTA_ENTRADA SET")};
    const QStringList& colunas = notaEntradaColunas();
    for (int i = 0; i < colunas.size(); ++i) {
        const QString fim = i + 1 < colunas.size() ? QStringLiteral(",") : QString();
        insercao << QStringLiteral("  ") + colunas[i] + fim;
        valores << QStringLiteral("  ") + notaEntradaValor(colunas[i], true) + fim;
        alteracao << QStringLiteral("  %1 = %2").arg(colunas[i], notaEntradaValor(colunas[i], false)) + fim;
    }
    insercao << QStringLiteral(")");
    valores << QStringLiteral(")");
    alteracao << QStringLiteral(" WHERE SEQUENCIAL_NOTA_ENTRADA = :OLD_SEQUENCIAL_NOTA_ENTRADA");
    UPD_MainTable.InsertSQL = insercao + valores;
    UPD_MainTable.ModifySQL = alteracao;
    UPD_MainTable.DeleteSQL = {
        QStringLiteral("DELETE FROM ORBEX_MAT.NOTA_ENTRADA WHERE SEQUENCIAL_NOTA_ENTRADA = :OLD_SEQUENCIAL_NOTA_ENTRADA")};

    Q_Empresa.Name = QStringLiteral("Q_Empresa");
    Q_Empresa.SQL = {
        QStringLiteral("SELECT /*PRG# 3336*/ CODIGO_EMPRESA,"),
        QStringLiteral("       '(' || TRIM(TO_CHAR(CODIGO_EMPRESA, '09')) || ') ' || RAZAO_SOCIAL RAZAO_SOCIAL, UF"),
        QStringLiteral("  FROM ORBEX_FIS.EMPRESA"),
        QStringLiteral(" WHERE ORBEX.PERMISSAO_EMPRESA(CODIGO_EMPRESA) = 1"),
        QStringLiteral(" ORDER BY 2"),
    };
    Q_Parametros.Name = QStringLiteral("Q_Parametros");
    Q_Parametros.SQL = {
        QStringLiteral("SELECT /*PRG# 3336*/ P.*, RPAD(UPPER(P.DESCRICAO_FUNRURAL), 8) DESCRICAO_FUNRURAL_FORMATADA"),
        QStringLiteral("  FROM ORBEX_PEC.PARAMETROS P"),
        QStringLiteral(" WHERE P.CODIGO_EMPRESA = :CODIGO_EMPRESA"),
    };
    Q_ParametroVendas.Name = QStringLiteral("Q_ParametroVendas");
    Q_ParametroVendas.SQL = {
        QStringLiteral("SELECT /*PRG# 3336*/ * FROM ORBEX_VEN.PARAMETROS WHERE CODIGO_EMPRESA = :CODIGO_EMPRESA")};
    Q_Sequencia.Name = QStringLiteral("Q_Sequencia");
    Q_Sequencia.SQL = {
        QStringLiteral("SELECT /*PRG# 3336*/ NVL(MAX(NE.NOTA_ENTRADA), 0) + 1 NUMERO"),
        QStringLiteral("  FROM ORBEX_MAT.NOTA_ENTRADA NE"),
        QStringLiteral(" WHERE NE.CODIGO_EMPRESA = :CODIGO_EMPRESA"),
        QStringLiteral("   AND NE.ORIGEM IN ('F', 'D')"),
        QStringLiteral("   AND NE.SERIE = (SELECT P.SERIE FROM ORBEX_PEC.PARAMETROS P WHERE P.CODIGO_EMPRESA = :CODIGO_EMPRESA)"),
        QStringLiteral("   AND NE.DATA_EMISSAO = (SELECT MAX(X.DATA_EMISSAO) FROM ORBEX_MAT.NOTA_ENTRADA X"),
        QStringLiteral("                           WHERE X.CODIGO_EMPRESA = :CODIGO_EMPRESA"),
        QStringLiteral("                             AND X.ORIGEM IN ('F', 'E', 'D')"),
        QStringLiteral("                             AND X.SERIE = NE.SERIE)"),
        QStringLiteral("HAVING COUNT(*) > 0"),
    };
    Q_ContaContabil.Name = QStringLiteral("Q_ContaContabil");
    Q_ContaContabil.SQL = {
        QStringLiteral("SELECT /*PRG# 3336*/ NVL(CC.POSSUI_CENTRO_CUSTO, 0) POSSUI_CENTRO_CUSTO,"),
        QStringLiteral("       (SELECT COUNT(*) FROM ORBEX_FIS.CONTA_CONTABIL_OBJETO_CUSTO X"),
        QStringLiteral("         WHERE X.ID_CONTA_CONTABIL = CC.ID_CONTA_CONTABIL) POSSUI_OBJETO_CUSTO,"),
        QStringLiteral("       CASE WHEN (SELECT COUNT(*) FROM ORBEX_FIS.CONTA_CONTABIL_OBJETO_CUSTO X"),
        QStringLiteral("                   WHERE X.ID_CONTA_CONTABIL = CC.ID_CONTA_CONTABIL) = 1"),
        QStringLiteral("            THEN (SELECT MAX(X.CODIGO_OBJETO_CUSTO) FROM ORBEX_FIS.CONTA_CONTABIL_OBJETO_CUSTO X"),
        QStringLiteral("                   WHERE X.ID_CONTA_CONTABIL = CC.ID_CONTA_CONTABIL) END CODIGO_OBJETO_CUSTO,"),
        QStringLiteral("       CC.ID_CONTA_CONTABIL, CC.CONTA,"),
        QStringLiteral("       (SELECT O.DESCRICAO FROM ORBEX_GER.OBJETO_CUSTO O, ORBEX_FIS.CONTA_CONTABIL_OBJETO_CUSTO X"),
        QStringLiteral("         WHERE X.ID_CONTA_CONTABIL = CC.ID_CONTA_CONTABIL AND O.CODIGO_OBJETO_CUSTO = X.CODIGO_OBJETO_CUSTO"),
        QStringLiteral("         ORDER BY O.CODIGO_OBJETO_CUSTO LIMIT 1) DESCRICAO_OBJETO_CUSTO"),
        QStringLiteral("  FROM ORBEX_GER.EMPENHO EM"),
        QStringLiteral("  JOIN ORBEX_FIS.CONTA_CONTABIL CC ON CC.CONTA = EM.CODIGO_EMPENHO"),
        QStringLiteral(" WHERE EM.CODIGO_EMPENHO = :CODIGO_EMPENHO"),
        QStringLiteral("   AND (CC.CODIGO_EMPRESA = :CODIGO_EMPRESA"),
        QStringLiteral("        OR CC.CODIGO_EMPRESA IN (SELECT FI.CODIGO_EMPRESA FROM ORBEX_FIS.FILIAL FI"),
        QStringLiteral("                                  WHERE FI.CODIGO_EMPRESA_FILIAL = :CODIGO_EMPRESA))"),
        QStringLiteral(" ORDER BY CASE WHEN CC.CODIGO_EMPRESA = :CODIGO_EMPRESA THEN 0 ELSE 1 END"),
        QStringLiteral(" LIMIT 1"),
    };
}

void TF_NotaEntrada::CriaConsultasImpressao() {
    Q_Tributacao.Name = QStringLiteral("Q_Tributacao");
    Q_Tributacao.SQL = {
        QStringLiteral("SELECT /*PRG# 3336*/ T.*, CASE T.CODIGO_TIPO_IMPOSTO WHEN 1 THEN 'ICMS' ELSE 'IPI' END TIPO_IMPOSTO,"),
        QStringLiteral("       TRUNC(T.CODIGO_NATUREZA_OPERACAO)::text NATUREZA"),
        QStringLiteral("  FROM ORBEX_MAT.V_TRIBUTACAO_ENTRADA T"),
        QStringLiteral(" WHERE T.SEQUENCIAL_NOTA_ENTRADA = :SEQUENCIAL_NOTA_ENTRADA"),
        QStringLiteral("   AND T.CODIGO_TIPO_IMPOSTO IN (1, 2)"),
    };
    Q_Acerto.Name = QStringLiteral("Q_Acerto");
    Q_Acerto.SQL = {
        QStringLiteral("SELECT /*PRG# 3336*/ A.*, EP.NOME PROPRIETARIO, PR.DESCRICAO PROPRIEDADE, PR.INSCRICAO_PRODUTOR"),
        QStringLiteral("  FROM ORBEX_PEC.ACERTO A"),
        QStringLiteral("  JOIN ORBEX_PEC.ORDEM_COMPRA_GADO O ON O.ID_ORDEM_COMPRA_GADO = A.ID_ORDEM_COMPRA_GADO"),
        QStringLiteral("  LEFT JOIN ORBEX_VEN.ENTIDADE EP ON EP.ID_ENTIDADE = O.ID_ENTIDADE_PROPRIETARIO"),
        QStringLiteral("  LEFT JOIN ORBEX_PEC.PROPRIEDADE_RURAL PR ON PR.ID_PROPRIEDADE_RURAL = A.ID_PROPRIEDADE_RURAL"),
        QStringLiteral(" WHERE A.SEQUENCIAL_NOTA_ENTRADA = :SEQUENCIAL_NOTA_ENTRADA AND A.SITUACAO_ACERTO = 'C'"),
    };
    const auto somaImposto = [](db::Query& q, const char* nome, const char* filtro) {
        q.Name = QString::fromLatin1(nome);
        q.SQL = {
            QStringLiteral("SELECT /*PRG# 3336*/ NVL(SUM(BASE_CALCULO), 0) BASE, NVL(SUM(IMPOSTO_CREDITADO), 0) VALOR"),
            QStringLiteral("  FROM ORBEX_MAT.TRIBUTACAO_ENTRADA"),
            QStringLiteral(" WHERE SEQUENCIAL_NOTA_ENTRADA = :SEQUENCIAL_NOTA_ENTRADA AND ") + QString::fromLatin1(filtro),
        };
    };
    somaImposto(Q_Icm, "Q_Icm", "CODIGO_TIPO_IMPOSTO = 1 AND CODIGO_TIPO_TRIBUTACAO = 1");
    somaImposto(Q_Ipi, "Q_Ipi", "CODIGO_TIPO_IMPOSTO = 2");
    Q_UFEmpresa.Name = QStringLiteral("Q_UFEmpresa");
    Q_UFEmpresa.SQL = {QStringLiteral("SELECT /*PRG# 3336*/ UF FROM ORBEX_FIS.EMPRESA WHERE CODIGO_EMPRESA = :CODIGO_EMPRESA")};
    Q_Titulo_Pagar.Name = QStringLiteral("Q_Titulo_Pagar");
    Q_Titulo_Pagar.SQL = {
        QStringLiteral("SELECT /*PRG# 3336*/ T.* FROM ORBEX_FIN.TITULO_PAGAR T"),
        QStringLiteral(" WHERE T.SEQUENCIAL_NOTA_ENTRADA = :SEQUENCIAL_NOTA_ENTRADA"),
        QStringLiteral(" ORDER BY T.SEQUENCIAL_TITULO_PAGAR"),
    };
    Q_TranspAvulsa.Name = QStringLiteral("Q_TranspAvulsa");
    Q_TranspAvulsa.SQL = {
        QStringLiteral("SELECT /*PRG# 3336*/ T.RAZAO_SOCIAL, T.CGC, T.UF, NE.PLACA_VEICULO, NE.UF_PLACA, NE.PESO_BRUTO,"),
        QStringLiteral("       NE.PESO_LIQUIDO, NE.TIPO_FRETE, NE.ESPECIE_VOLUMES,"),
        QStringLiteral("       (SELECT SUM(I.QUANTIDADE) FROM ORBEX_PEC.ITEM_ESPECIE_NOTA I"),
        QStringLiteral("         WHERE I.SEQUENCIAL_NOTA_ENTRADA = NE.SEQUENCIAL_NOTA_ENTRADA) QUANTIDADE"),
        QStringLiteral("  FROM ORBEX_MAT.NOTA_ENTRADA NE"),
        QStringLiteral("  LEFT JOIN ORBEX_VEN.TRANSPORTADORA T ON T.SEQUENCIAL_TRANSPORTADORA = NE.SEQUENCIAL_TRANSPORTADORA"),
        QStringLiteral(" WHERE NE.SEQUENCIAL_NOTA_ENTRADA = :SEQUENCIAL_NOTA_ENTRADA"),
    };
    Q_ImpostoRenda.Name = QStringLiteral("Q_ImpostoRenda");
    Q_ImpostoRenda.SQL = {
        QStringLiteral("SELECT /*PRG# 3336*/"),
        QStringLiteral("       NVL(SUM(CASE WHEN TI.DESCRICAO = 'IRRF' THEN T.IMPOSTO_CREDITADO END), 0) IRRF,"),
        QStringLiteral("       NVL(SUM(CASE WHEN TI.DESCRICAO = 'CSLL' THEN T.IMPOSTO_CREDITADO END), 0) CSLL,"),
        QStringLiteral("       NVL(SUM(CASE WHEN TI.DESCRICAO = 'FUNRURAL' THEN T.IMPOSTO_CREDITADO END), 0) FUNRURAL,"),
        QStringLiteral("       NVL(SUM(CASE WHEN TI.DESCRICAO = 'INSS' THEN T.IMPOSTO_CREDITADO END), 0) INSS,"),
        QStringLiteral("       'Retenção de IRRF e CSLL conf. MP Nº232, de 30/12/2004 conforme art. 6º.' OBSERVACAO"),
        QStringLiteral("  FROM ORBEX_MAT.TRIBUTACAO_ENTRADA T"),
        QStringLiteral("  JOIN ORBEX_FIS.TIPO_IMPOSTO TI ON TI.CODIGO_TIPO_IMPOSTO = T.CODIGO_TIPO_IMPOSTO"),
        QStringLiteral(" WHERE T.SEQUENCIAL_NOTA_ENTRADA = :SEQUENCIAL_NOTA_ENTRADA"),
    };
    Q_Exportacao_Frete_Pelcano.Name = QStringLiteral("Q_Exportacao_Frete_Pelcano");
    Q_Exportacao_Frete_Pelcano.SQL = {
        QStringLiteral("SELECT /*PRG# 3336*/ NE.CODIGO_EMPRESA, NE.NOTA_ENTRADA, TRUNC(NE.DATA_EMISSAO) DATA_EMISSAO, NE.TOTAL_PRODUTOS,"),
        QStringLiteral("       SUM(NE.VALOR_TOTAL) OVER () SOMA_VALOR_TOTAL,"),
        QStringLiteral("       (SELECT SUM(I.QUANTIDADE) FROM ORBEX_PEC.ITEM_DESCRICAO_NOTA I"),
        QStringLiteral("         WHERE I.SEQUENCIAL_NOTA_ENTRADA = NE.SEQUENCIAL_NOTA_ENTRADA) SOMA_QUANTIDADE_VOLUMES,"),
        QStringLiteral("       NE.ESPECIE_VOLUMES, CASE WHEN NE.TIPO_FRETE = 'C' THEN '1' ELSE '2' END TIPO_FRETE,"),
        QStringLiteral("       COALESCE(SUM(NE.PESO_LIQUIDO) OVER (), 0) SOMA_PESO_LIQUIDO,"),
        QStringLiteral("       F.CODIGO_FORNECEDOR, F.RAZAO_SOCIAL RAZAO_SOCIAL_FORNECEDOR,"),
        QStringLiteral("       CONCAT(EN.ENDERECO, ' ', EN.NUMERO) ENDERECO_FORNECEDOR, EN.BAIRRO BAIRRO_FORNECEDOR,"),
        QStringLiteral("       CF.DESCRICAO CIDADE_FORNECEDOR,"),
        QStringLiteral("       CASE WHEN F.UF = 'EX' THEN NULL ELSE F.CGC END CNPJ_FORNECEDOR,"),
        QStringLiteral("       CASE WHEN F.UF = 'EX' THEN NULL ELSE F.INSCRICAO_ESTADUAL END INSCRICAO_ESTADUAL_FORNECEDOR,"),
        QStringLiteral("       CASE WHEN F.UF = 'EX' THEN NULL ELSE EN.FONE END FONE_FORNECEDOR,"),
        QStringLiteral("       CASE WHEN F.UF = 'EX' THEN NULL ELSE F.UF END UF_FORNECEDOR,"),
        QStringLiteral("       T.UF UF_TRANSPORTADORA, CT.DESCRICAO CIDADE_TRANSPORTADORA, NE.PLACA_VEICULO"),
        QStringLiteral("  FROM ORBEX_MAT.NOTA_ENTRADA NE"),
        QStringLiteral("  JOIN ORBEX_MAT.FORNECEDOR F ON F.CODIGO_FORNECEDOR = NE.CODIGO_FORNECEDOR"),
        QStringLiteral("  LEFT JOIN ORBEX_VEN.ENTIDADE EN ON EN.ID_ENTIDADE = F.ID_ENTIDADE"),
        QStringLiteral("  LEFT JOIN ORBEX_FIN.CEP CPF ON CPF.CEP = EN.CEP"),
        QStringLiteral("  LEFT JOIN ORBEX_FIN.CIDADE CF ON CF.CODIGO_CIDADE = CPF.CODIGO_CIDADE"),
        QStringLiteral("  LEFT JOIN ORBEX_VEN.TRANSPORTADORA T ON T.SEQUENCIAL_TRANSPORTADORA = NE.SEQUENCIAL_TRANSPORTADORA"),
        QStringLiteral("  LEFT JOIN ORBEX_VEN.ENTIDADE ET ON ET.ID_ENTIDADE = T.ID_ENTIDADE"),
        QStringLiteral("  LEFT JOIN ORBEX_FIN.CEP CPT ON CPT.CEP = ET.CEP"),
        QStringLiteral("  LEFT JOIN ORBEX_FIN.CIDADE CT ON CT.CODIGO_CIDADE = CPT.CODIGO_CIDADE"),
    };
}

QVariant TF_NotaEntrada::EmpresaSelecionada() const {
    const QVariant chave = DBLookupComboBox1->KeyValue();
    return chave.isValid() && !chave.isNull() ? chave : QVariant();
}

void TF_NotaEntrada::AbreNota(double sequencialNotaEntrada) {
    MainTable.Close();
    MainTable.SQL = notaEntradaSql(false);
    MainTable.SQL << QStringLiteral(" WHERE SEQUENCIAL_NOTA_ENTRADA = :SEQUENCIAL_NOTA_ENTRADA");
    const QVariant empresa = BuscaCampo(QStringLiteral("ORBEX_MAT.NOTA_ENTRADA"), QStringLiteral("CODIGO_EMPRESA"),
                                        QStringLiteral("SEQUENCIAL_NOTA_ENTRADA"), {}, sequencialNotaEntrada);
    MainTable.ParamByName(QStringLiteral("CODIGO_EMPRESA")).SetValue(empresa);
    MainTable.ParamByName(QStringLiteral("SEQUENCIAL_NOTA_ENTRADA")).SetAsFloat(sequencialNotaEntrada);
    MainTable.Open();
}

void TF_NotaEntrada::FormShow(ui::TObject* Sender) {
    TCF_NotaEntrada::FormShow(Sender);

    db::Query parametros(db::Data_Base());
    parametros.SQL = {
        QStringLiteral("SELECT /*PRG# 3336*/ NVL(UTILIZA_NFE, 0) UTILIZA_NFE,"),
        QStringLiteral("       NVL(IDENTIFICACAO_AMBIENTE_NFE, 0) IDENTIFICACAO_AMBIENTE_NFE, NVL(TIPO_EMISSOR, 0) TIPO_EMISSOR"),
        QStringLiteral("  FROM ORBEX_VEN.PARAMETROS WHERE CODIGO_EMPRESA = :CODIGO_EMPRESA"),
    };
    parametros.ParamByName(QStringLiteral("CODIGO_EMPRESA")).SetValue(EmpresaAtual());
    parametros.Open();
    utiliza_nfe = static_cast<int>(parametros.FieldByName(QStringLiteral("UTILIZA_NFE")).AsInteger());
    tipo_ambiente = static_cast<int>(parametros.FieldByName(QStringLiteral("IDENTIFICACAO_AMBIENTE_NFE")).AsInteger());
    tipo_emissor = static_cast<int>(parametros.FieldByName(QStringLiteral("TIPO_EMISSOR")).AsInteger());
    plano_contas_unificado = BuscaConfiguracao(QStringLiteral("PLANO_CONTAS_UNIFICADO")).toInt();

    Q_Empresa.Close();
    Q_Empresa.Open();
    DBLookupComboBox1->SetKeyValue(EmpresaAtual());
    if (DBLookupComboBox1->Text().isEmpty() && !Q_Empresa.IsEmpty())
        DBLookupComboBox1->SetKeyValue(Q_Empresa.FieldByName(QStringLiteral("CODIGO_EMPRESA")).Value());

    Q_Parametros.Close();
    Q_Parametros.ParamByName(QStringLiteral("CODIGO_EMPRESA")).SetValue(EmpresaSelecionada());
    Q_Parametros.Open();
    if (Q_Parametros.FieldByName(QStringLiteral("SEQUENCIAL_GRUPO_ICMS")).AsInteger() == 0)
        ui::MessageBox(QStringLiteral("Grupo de Icms não configurado nos parâmetros de Compra de Gado (Aba "
                                      "Faturamento) para a Empresa") +
                           EmpresaSelecionada().toString() + QStringLiteral(".\nPara continuar faça a parametrização necessária."),
                       QStringLiteral("Atenção"), ui::MB_ICONWARNING);

    B_Novo->SetEnabled(!RadioButton2->Checked());
    B_Localiza->Click();
    tipo_nota = QStringLiteral("NE");
    SpeedButton2->SetLeft(208);
    SpeedButton2->SetEnabled(MainTable.Active() && !MainTable.IsEmpty());
    HabilitaCancelamento();
}

void TF_NotaEntrada::B_LocalizaClick(ui::TObject* Sender) {
    TCF_NotaEntrada::B_LocalizaClick(Sender);
    MainTable.Close();
    MainTable.SQL = Q_BacMainTable.SQL;
    const int modo = RadioButton1->Checked() ? 0 : RadioButton2->Checked() ? 1 : RadioButton3->Checked() ? 2 : 3;
    SubstituiTextoSQL(MainTable, QStringLiteral("/*FILTRO*/"), FiltroModoNotaEntrada(modo));
    MainTable.ParamByName(QStringLiteral("CODIGO_EMPRESA")).SetValue(EmpresaSelecionada());
    MainTable.Open();
    HabilitaCancelamento();
}

void TF_NotaEntrada::HabilitaCancelamento() {
    bool podeCancelar = false;
    if (MainTable.Active() && !MainTable.IsEmpty()) {
        const QString situacao = MainTable.FieldByName(QStringLiteral("SITUACAO")).AsString();
        podeCancelar = situacao != QLatin1String("C") && situacao != QLatin1String("R");
    }
    SpeedButton2->SetEnabled(podeCancelar);
}

void TF_NotaEntrada::MainTableAfterOpen(db::DataSet& DataSet) {
    TCF_NotaEntrada::MainTableAfterOpen(DataSet);
    // The base enables "Novo" by the rights alone; settlement invoices are written by
    // the settlements only.
    if (RadioButton2->Checked()) B_Novo->SetEnabled(false);
    for (const char* campo : {"TOTAL_PRODUTOS", "DESCONTOS", "FRETE", "DESPESAS_ACESSORIAS", "VALOR_TOTAL",
                              "VALOR_IPI", "PESO_BRUTO", "PESO_LIQUIDO"})
        DataSet.FieldByName(QString::fromLatin1(campo)).DisplayFormat = QStringLiteral("###,###,##0.00");
}

void TF_NotaEntrada::MainTableAfterScroll(db::DataSet&) {
    HabilitaCancelamento();
    B_Exclui->SetEnabled(SpeedButton2->Enabled());
}

void TF_NotaEntrada::MainTableAfterInsert(db::DataSet& DataSet) {
    Q_ParametroVendas.Close();
    Q_ParametroVendas.ParamByName(QStringLiteral("CODIGO_EMPRESA")).SetValue(EmpresaSelecionada());
    Q_ParametroVendas.Open();
    DataSet.FieldByName(QStringLiteral("ESPECIE"))
        .SetValue(Q_ParametroVendas.FieldByName(QStringLiteral("ESPECIE_MATERIA_PRIMA")).Value());
    DataSet.FieldByName(QStringLiteral("SERIE"))
        .SetValue(Q_ParametroVendas.FieldByName(QStringLiteral("SERIE_MATERIA_PRIMA")).Value());

    num_nota = PulaNumeroMilhao(ProximoNumeroNF());
    DataSet.FieldByName(QStringLiteral("NOTA_ENTRADA")).SetAsFloat(num_nota);

    DataSet.FieldByName(QStringLiteral("SEQUENCIAL_NOTA_ENTRADA"))
        .SetAsFloat(ProximaSequencia(QStringLiteral("ORBEX_MAT.SQ_NOTA_ENTRADA")));
    DataSet.FieldByName(QStringLiteral("CODIGO_EMPRESA")).SetValue(EmpresaSelecionada());
    DataSet.FieldByName(QStringLiteral("CONFERIDA")).SetAsString(QStringLiteral("N"));
    const QDateTime hoje(QDate::currentDate(), QTime(0, 0));
    DataSet.FieldByName(QStringLiteral("DATA_ENTRADA")).SetAsDateTime(hoje);
    DataSet.FieldByName(QStringLiteral("DATA_EMISSAO")).SetAsDateTime(hoje);
    DataSet.FieldByName(QStringLiteral("ORIGEM")).SetAsString(QStringLiteral("F"));
    for (const char* campo : {"TOTAL_PRODUTOS", "DESCONTOS", "FRETE", "DESPESAS_ACESSORIAS", "VALOR_IPI",
                              "VALOR_TOTAL", "COMPLEMENTO"})
        DataSet.FieldByName(QString::fromLatin1(campo)).SetAsFloat(0);
    DataSet.FieldByName(QStringLiteral("SENHA")).SetAsFloat(ProximaSequencia(QStringLiteral("ORBEX_MAT.SQ_SENHA_NOTA")));
    DataSet.FieldByName(QStringLiteral("CODIGO_INDICE")).SetAsInteger(1);
    DataSet.FieldByName(QStringLiteral("TIPO_FRETE")).SetAsString(QStringLiteral("F"));
    DataSet.FieldByName(QStringLiteral("SEQUENCIAL_CATEGORIA_ENTRADA"))
        .SetValue(Q_Parametros.FieldByName(QStringLiteral("CATEGORIA_A_PRAZO")).Value());
    DataSet.FieldByName(QStringLiteral("OBSERVACOES"))
        .SetValue(Q_Parametros.FieldByName(QStringLiteral("OBSERVACAO_CORPO_NOTA")).Value());
    DataSet.FieldByName(QStringLiteral("OBSERVACOES_ADICIONAIS"))
        .SetValue(Q_Parametros.FieldByName(QStringLiteral("OBSERVACAO_ADICIONAL")).Value());
    DataSet.FieldByName(QStringLiteral("ACERTO_PESSOA_JURIDICA")).SetAsInteger(0);
    if (RadioButton1->Checked()) DataSet.FieldByName(QStringLiteral("IMPRESSAO_BASE_ICMS")).SetAsInteger(0);
}

double TF_NotaEntrada::ProximoNumeroNF() {
    const QVariant empresa = EmpresaSelecionada();
    Q_ParametroVendas.Close();
    Q_ParametroVendas.ParamByName(QStringLiteral("CODIGO_EMPRESA")).SetValue(empresa);
    Q_ParametroVendas.Open();

    if (utiliza_nfe == 1 && tipo_ambiente == 1) {
        db::Query numero(db::Data_Base());
        numero.SQL = {QStringLiteral("SELECT ORBEX_MAT.GERAR_NUMERO_NFE(:CODIGO_EMPRESA, NVL(CAST(:TIPO AS VARCHAR), 'NE')) NUMERO FROM DUAL")};
        numero.ParamByName(QStringLiteral("CODIGO_EMPRESA")).SetValue(empresa);
        numero.ParamByName(QStringLiteral("TIPO")).SetAsString(tipo_nota);
        numero.Open();
        return numero.FieldByName(QStringLiteral("NUMERO")).AsFloat();
    }
    if (BuscaConfiguracao(QStringLiteral("CALCULO_FATURAMENTO")).toString() != QLatin1String("METODO_C") &&
        Q_ParametroVendas.FieldByName(QStringLiteral("CONTROLA_NUMERACAO_NOTA")).AsInteger() != 0) {
        const bool devolucao = tipo_nota == QLatin1String("DEM");
        const QVariant especie = Q_ParametroVendas
                                     .FieldByName(devolucao ? QStringLiteral("ESPECIE_DEV_MATERIA_PRIMA")
                                                            : QStringLiteral("ESPECIE_MATERIA_PRIMA"))
                                     .Value();
        const QVariant serie = Q_ParametroVendas
                                   .FieldByName(devolucao ? QStringLiteral("SERIE_DEV_MATERIA_PRIMA")
                                                          : QStringLiteral("SERIE_MATERIA_PRIMA"))
                                   .Value();
        db::Query numero(db::Data_Base());
        numero.SQL = {
            QStringLiteral("SELECT /*PRG# 3336*/ NVL(MAX(N), 0) + 1 NUMERO FROM ("),
            QStringLiteral("  SELECT MAX(NOTA_SAIDA) N FROM ORBEX_MAT.NOTA_SAIDA"),
            QStringLiteral("   WHERE CODIGO_EMPRESA = :CODIGO_EMPRESA AND SERIE = :SERIE AND UPPER(ESPECIE) = UPPER(:ESPECIE)"),
            QStringLiteral("  UNION"),
            QStringLiteral("  SELECT MAX(NOTA_ENTRADA) FROM ORBEX_MAT.NOTA_ENTRADA"),
            QStringLiteral("   WHERE CODIGO_EMPRESA = :CODIGO_EMPRESA AND ORIGEM IN ('F', 'D')"),
            QStringLiteral("     AND SERIE = :SERIE AND UPPER(ESPECIE) = UPPER(:ESPECIE))"),
        };
        numero.ParamByName(QStringLiteral("CODIGO_EMPRESA")).SetValue(empresa);
        numero.ParamByName(QStringLiteral("SERIE")).SetValue(serie);
        numero.ParamByName(QStringLiteral("ESPECIE")).SetValue(especie);
        numero.Open();
        return numero.FieldByName(QStringLiteral("NUMERO")).AsFloat();
    }
    Q_Sequencia.Close();
    Q_Sequencia.ParamByName(QStringLiteral("CODIGO_EMPRESA")).SetValue(empresa);
    Q_Sequencia.Open();
    return Q_Sequencia.IsEmpty() ? 0 : Q_Sequencia.FieldByName(QStringLiteral("NUMERO")).AsFloat();
}

void TF_NotaEntrada::MainTableBeforePost(db::DataSet& DataSet) {
    const bool insercao = DataSet.State() == db::DataSetState::Insert;
    TF_NotaEntradaDetalhe* detalhe = F_NotaEntradaDetalhe;
    db::Field& tipo = DataSet.FieldByName(QStringLiteral("TIPO"));
    if (detalhe != nullptr) {
        if (detalhe->DBCheckBox2->Checked())
            tipo.SetAsString(QStringLiteral("D"));
        else if (detalhe->DBCheckBox3->Checked())
            tipo.SetAsString(QStringLiteral("C"));
        else
            tipo.Clear();
    }

    const QString calculo = BuscaConfiguracao(QStringLiteral("CALCULO_FATURAMENTO")).toString();
    const QVariant empresa = DataSet.FieldByName(QStringLiteral("CODIGO_EMPRESA")).Value();
    if (calculo == QLatin1String("METODO_C") && insercao) {
        db::Query existe(db::Data_Base());
        existe.SQL = {
            QStringLiteral("SELECT /*PRG# 3336*/ COUNT(*) QTDE FROM ORBEX_MAT.NOTA_ENTRADA"),
            QStringLiteral(" WHERE CODIGO_EMPRESA = :CODIGO_EMPRESA AND NOTA_ENTRADA = :NOTA_ENTRADA"),
            QStringLiteral("   AND ESPECIE = :ESPECIE AND SERIE = :SERIE AND ORIGEM = 'F'"),
        };
        existe.ParamByName(QStringLiteral("CODIGO_EMPRESA")).SetValue(empresa);
        existe.ParamByName(QStringLiteral("NOTA_ENTRADA")).SetValue(DataSet.FieldByName(QStringLiteral("NOTA_ENTRADA")).Value());
        existe.ParamByName(QStringLiteral("ESPECIE")).SetValue(DataSet.FieldByName(QStringLiteral("ESPECIE")).Value());
        existe.ParamByName(QStringLiteral("SERIE")).SetValue(DataSet.FieldByName(QStringLiteral("SERIE")).Value());
        existe.Open();
        if (existe.FieldByName(QStringLiteral("QTDE")).AsInteger() > 0) {
            ui::MessageDlg(QStringLiteral("Nota de Entrada já Cadastrada!!"), ui::MsgDlgType::Warning, ui::mbOK);
            db::Abort();
        }
    }

    if ((calculo == QLatin1String("METODO_C") || calculo == QLatin1String("METODO_F")) && detalhe != nullptr &&
        !detalhe->DBEdit28->Text().trimmed().isEmpty()) {
        db::Query uf(db::Data_Base());
        uf.SQL = {
            QStringLiteral("SELECT /*PRG# 3336*/ TRIM(CI.UF) UF"),
            QStringLiteral("  FROM ORBEX_PEC.PROPRIEDADE_RURAL PR"),
            QStringLiteral("  JOIN ORBEX_VEN.ENTIDADE E ON E.ID_ENTIDADE = PR.ID_ENTIDADE"),
            QStringLiteral("  LEFT JOIN ORBEX_FIN.CEP CEP ON CEP.CEP = PR.CEP"),
            QStringLiteral("  LEFT JOIN ORBEX_FIN.CIDADE CI ON CI.CODIGO_CIDADE = CEP.CODIGO_CIDADE"),
            QStringLiteral(" WHERE PR.ID_PROPRIEDADE_RURAL = :ID_PROPRIEDADE_RURAL"),
        };
        uf.ParamByName(QStringLiteral("ID_PROPRIEDADE_RURAL"))
            .SetValue(DataSet.FieldByName(QStringLiteral("ID_PROPRIEDADE_RURAL")).Value());
        uf.Open();
        DataSet.FieldByName(QStringLiteral("UF")).SetValue(uf.IsEmpty() ? QVariant() : uf.FieldByName(QStringLiteral("UF")).Value());
    }

    if (plano_contas_unificado == 1) {
        verifica_conta_contabil(DataSet.FieldByName(QStringLiteral("CODIGO_EMPENHO")).AsFloat());
        const qint64 objetos = Q_ContaContabil.IsEmpty() ? 0 : Q_ContaContabil.FieldByName(QStringLiteral("POSSUI_OBJETO_CUSTO")).AsInteger();
        const qint64 centro = Q_ContaContabil.IsEmpty() ? 0 : Q_ContaContabil.FieldByName(QStringLiteral("POSSUI_CENTRO_CUSTO")).AsInteger();
        db::Field& objeto = DataSet.FieldByName(QStringLiteral("CODIGO_OBJETO_CUSTO"));
        if (objetos >= 1) {
            db::Query permitido(db::Data_Base());
            permitido.SQL = {
                QStringLiteral("SELECT /*PRG# 3336*/ COUNT(*) QTDE FROM ORBEX_GER.OBJETO_CUSTO O"),
                QStringLiteral("  JOIN ORBEX_FIS.CONTA_CONTABIL_OBJETO_CUSTO X ON X.CODIGO_OBJETO_CUSTO = O.CODIGO_OBJETO_CUSTO"),
                QStringLiteral(" WHERE O.ATIVO = 1 AND X.ID_CONTA_CONTABIL = :ID_CONTA_CONTABIL"),
                QStringLiteral("   AND O.CODIGO_OBJETO_CUSTO = :CODIGO_OBJETO_CUSTO"),
            };
            permitido.ParamByName(QStringLiteral("ID_CONTA_CONTABIL"))
                .SetValue(Q_ContaContabil.FieldByName(QStringLiteral("ID_CONTA_CONTABIL")).Value());
            permitido.ParamByName(QStringLiteral("CODIGO_OBJETO_CUSTO")).SetValue(objeto.Value());
            permitido.Open();
            if (permitido.FieldByName(QStringLiteral("QTDE")).AsInteger() == 0) {
                ui::MessageDlg(QStringLiteral("Objeto de Custo não permitido para esta Conta Contábil! Verificar Tabela de Rateio! "),
                               ui::MsgDlgType::Error, ui::mbOK);
                db::Abort();
            }
        }
        if (centro == 0 && !objeto.IsNull()) objeto.Clear();
        const db::Field& conta = DataSet.FieldByName(QStringLiteral("CODIGO_EMPENHO"));
        if (!conta.IsNull()) {
            db::Query valida(db::Data_Base());
            valida.SQL = {
                QStringLiteral("SELECT /*PRG# 3336*/ COUNT(*) QTDE FROM ORBEX_GER.EMPENHO EM"),
                QStringLiteral(" WHERE EM.CODIGO_EMPENHO = :CODIGO_EMPENHO AND EM.ATIVO = 1 AND EM.TIPO_EMPENHO_FINANCEIRO = 1"),
                QStringLiteral("   AND EXISTS (SELECT 1 FROM ORBEX_FIS.CONTA_CONTABIL CC"),
                QStringLiteral("                WHERE CC.CONTA = EM.CODIGO_EMPENHO"),
                QStringLiteral("                  AND (CC.CODIGO_EMPRESA = :CODIGO_EMPRESA"),
                QStringLiteral("                       OR CC.CODIGO_EMPRESA IN (SELECT FI.CODIGO_EMPRESA FROM ORBEX_FIS.FILIAL FI"),
                QStringLiteral("                                                 WHERE FI.CODIGO_EMPRESA_FILIAL = :CODIGO_EMPRESA)))"),
                QStringLiteral("   AND ORBEX_FIS.PKG_CONTA_CONTABIL__POSSUI_FILHOS(EM.CODIGO_EMPENHO) = 0"),
            };
            valida.ParamByName(QStringLiteral("CODIGO_EMPENHO")).SetValue(conta.Value());
            valida.ParamByName(QStringLiteral("CODIGO_EMPRESA")).SetValue(empresa);
            valida.Open();
            if (valida.FieldByName(QStringLiteral("QTDE")).AsInteger() == 0) {
                ui::MessageDlg(QStringLiteral("Conta Contábil inválida, não pertencente á empresa ! É necessário "
                                              "configurá-la no cadastro de Plano de Contas! "),
                               ui::MsgDlgType::Error, ui::mbOK);
                db::Abort();
            }
        }
    }

    const QVariant ativa = BuscaCampo(QStringLiteral("ORBEX_MAT.CATEGORIA_NOTA_ENTRADA"), QStringLiteral("ATIVA"),
                                      QStringLiteral("SEQUENCIAL_CATEGORIA_ENTRADA"), {},
                                      DataSet.FieldByName(QStringLiteral("SEQUENCIAL_CATEGORIA_ENTRADA")).Value());
    if (ativa.isNull() || ativa.toInt() == 0) {
        ui::MessageDlg(QStringLiteral("Categoria de Entrada informada não está ativa! "), ui::MsgDlgType::Error, ui::mbOK);
        db::Abort();
    }

    if (RadioButton2->Checked()) {
        const double categoria = DataSet.FieldByName(QStringLiteral("SEQUENCIAL_CATEGORIA_ENTRADA")).AsFloat();
        if (categoria == Q_Parametros.FieldByName(QStringLiteral("CATEGORIA_A_VISTA")).AsFloat() ||
            categoria == Q_Parametros.FieldByName(QStringLiteral("CATEGORIA_A_PRAZO")).AsFloat())
            DataSet.FieldByName(QStringLiteral("SITUACAO")).SetAsString(QStringLiteral("F"));
    }

    if (insercao) ConfereNumeroNaGravacao(DataSet);

    const db::Field& entidade = DataSet.FieldByName(QStringLiteral("ID_ENTIDADE"));
    if (!entidade.IsNull() && EntidadeAtiva(entidade.AsFloat()) == 0) {
        ui::MessageDlg(QStringLiteral("Atenção! Esse Fornecedor encontra-se inativado no Sistema. Verificar o Cadastro de "
                                      "Entidades! "),
                       ui::MsgDlgType::Error, ui::mbOK);
        db::Abort();
    }
    const db::Field& transportadora = DataSet.FieldByName(QStringLiteral("SEQUENCIAL_TRANSPORTADORA"));
    if (!transportadora.IsNull() && transportadora.AsFloat() != 0) {
        const QVariant entidadeTransportadora =
            BuscaCampo(QStringLiteral("ORBEX_VEN.TRANSPORTADORA"), QStringLiteral("ID_ENTIDADE"),
                       QStringLiteral("SEQUENCIAL_TRANSPORTADORA"), {}, transportadora.Value());
        if (EntidadeAtiva(entidadeTransportadora.toDouble()) == 0) {
            ui::MessageDlg(QStringLiteral("Atenção! Essa Transportadora encontra-se inativada no Sistema. Verificar o "
                                          "Cadastro de Entidades! "),
                           ui::MsgDlgType::Error, ui::mbOK);
            db::Abort();
        }
    }
}

void TF_NotaEntrada::ConfereNumeroNaGravacao(db::DataSet& DataSet) {
    Q_ParametroVendas.Close();
    Q_ParametroVendas.ParamByName(QStringLiteral("CODIGO_EMPRESA")).SetValue(DataSet.FieldByName(QStringLiteral("CODIGO_EMPRESA")).Value());
    Q_ParametroVendas.Open();
    const bool producao = utiliza_nfe == 1 && tipo_ambiente == 1;
    const bool numeracaoControlada =
        Q_ParametroVendas.FieldByName(QStringLiteral("CONTROLA_NUMERACAO_NOTA")).AsInteger() == 1 || producao;
    // A number typed from the supplier's own invoice is the supplier's to give.
    if (!numeracaoControlada || DataSet.FieldByName(QStringLiteral("ACERTO_PESSOA_JURIDICA")).AsInteger() != 0) return;
    // The number was proposed when the row was inserted. Under the range's lock, held
    // until the save commits or rolls back, a workstation that numbers an invoice of
    // the range meanwhile (a settlement, a return invoice, another editor) has either
    // stored it, and the number is refused, or waits for this save.
    FaixaNumeracaoNota faixa;
    faixa.empresa = DataSet.FieldByName(QStringLiteral("CODIGO_EMPRESA")).AsFloat();
    faixa.nfeProducao = producao;
    faixa.serie = DataSet.FieldByName(QStringLiteral("SERIE")).AsString();
    faixa.especie = DataSet.FieldByName(QStringLiteral("ESPECIE")).AsString();
    TravaNumeracaoNota(db::Data_Base(), faixa);
    if (NumeroNotaEmUso(db::Data_Base(), faixa, DataSet.FieldByName(QStringLiteral("NOTA_ENTRADA")).AsFloat(),
                        DataSet.FieldByName(QStringLiteral("SEQUENCIAL_NOTA_ENTRADA")).AsFloat(), 0)) {
        ui::MessageDlg(QStringLiteral("Nota de Entrada já Cadastrada!!"), ui::MsgDlgType::Warning, ui::mbOK);
        db::Abort();
    }
}

void TF_NotaEntrada::verifica_conta_contabil(double codigo_empenho) {
    Q_ContaContabil.Close();
    Q_ContaContabil.ParamByName(QStringLiteral("CODIGO_EMPENHO")).SetAsFloat(codigo_empenho);
    Q_ContaContabil.ParamByName(QStringLiteral("CODIGO_EMPRESA")).SetValue(MainTable.FieldByName(QStringLiteral("CODIGO_EMPRESA")).Value());
    Q_ContaContabil.Open();
    const bool editando = forms::EmEdicao(MainTable);
    if (!editando) MainTable.Edit();
    const qint64 centro = Q_ContaContabil.IsEmpty() ? 0 : Q_ContaContabil.FieldByName(QStringLiteral("POSSUI_CENTRO_CUSTO")).AsInteger();
    const qint64 objetos = Q_ContaContabil.IsEmpty() ? 0 : Q_ContaContabil.FieldByName(QStringLiteral("POSSUI_OBJETO_CUSTO")).AsInteger();
    TF_NotaEntradaDetalhe* detalhe = F_NotaEntradaDetalhe;
    auto campoObjeto = [&](bool habilita) {
        if (detalhe == nullptr) return;
        detalhe->SpeedButton2->SetEnabled(habilita);
        detalhe->DBEdit12->SetReadOnly(!habilita);
    };
    if (centro == 1 && objetos == 1) {
        MainTable.FieldByName(QStringLiteral("CODIGO_OBJETO_CUSTO")).SetValue(Q_ContaContabil.FieldByName(QStringLiteral("CODIGO_OBJETO_CUSTO")).Value());
        MainTable.FieldByName(QStringLiteral("DESCRICAO_OBJETO_CUSTO")).SetValue(Q_ContaContabil.FieldByName(QStringLiteral("DESCRICAO_OBJETO_CUSTO")).Value());
        campoObjeto(false);
    } else if (centro != 0) {
        campoObjeto(true);
    } else {
        MainTable.FieldByName(QStringLiteral("CODIGO_OBJETO_CUSTO")).Clear();
        MainTable.FieldByName(QStringLiteral("DESCRICAO_OBJETO_CUSTO")).Clear();
        campoObjeto(false);
    }
}

void TF_NotaEntrada::DBGrid1DrawColumnCell(ui::TObject*, ui::TColumn&, ui::TGridDrawState State, ui::TCellStyle& Style) {
    if (!MainTable.Active() || MainTable.IsEmpty()) return;
    if ((State & ui::gdSelected) != 0 && DBGrid1->Focused()) {
        Style.FontColor = ui::clWhite;
        return;
    }
    const QString situacao = MainTable.FieldByName(QStringLiteral("SITUACAO")).AsString();
    const bool ativa = situacao != QLatin1String("C") && situacao != QLatin1String("R");
    const qint64 automatica = MainTable.FieldByName(QStringLiteral("AUTOMATICA")).AsInteger();
    if (automatica == 0 && ativa)
        Style.FontColor = ui::clGreen;
    else if (automatica == 1 && ativa)
        Style.FontColor = ui::clBlue;
    else if (situacao == QLatin1String("C"))
        Style.FontColor = ui::clRed;
    else if (situacao == QLatin1String("R"))
        Style.FontColor = 10853917;
}

void TF_NotaEntrada::DBLookupComboBox1CloseUp(ui::TObject*) { B_Localiza->Click(); }

void TF_NotaEntrada::RadioButton1Click(ui::TObject*) {
    B_Novo->SetEnabled(!RadioButton2->Checked());
    B_Localiza->Click();
}

void TF_NotaEntrada::RadioButton2Click(ui::TObject* Sender) { RadioButton1Click(Sender); }

void TF_NotaEntrada::RadioButton3Click(ui::TObject* Sender) { RadioButton1Click(Sender); }

void TF_NotaEntrada::RbDenegadasClick(ui::TObject* Sender) { RadioButton1Click(Sender); }

void TF_NotaEntrada::B_NovoClick(ui::TObject* Sender) { AbreRegistro(Sender); }

void TF_NotaEntrada::B_AlteraClick(ui::TObject* Sender) { AbreRegistro(Sender); }

void TF_NotaEntrada::B_ExcluiClick(ui::TObject* Sender) { AbreRegistro(Sender); }

void TF_NotaEntrada::AbreRegistro(ui::TObject* Sender) {
    F_NotaEntradaDetalhe = ui::Create<TF_NotaEntradaDetalhe>(this);
    auto libera = [] {
        TF_NotaEntradaDetalhe* detalhe = F_NotaEntradaDetalhe;
        F_NotaEntradaDetalhe = nullptr;
        detalhe->Free();
    };
    forms::ExecutaEDepois(
        [&] {
            if (Sender == B_Novo)
                F_NotaEntradaDetalhe->NovoRegistro(MainTable);
            else if (Sender == B_Exclui)
                F_NotaEntradaDetalhe->ExcluiRegistro(MainTable, true, 0);
            else
                F_NotaEntradaDetalhe->AlteraRegistro(MainTable);
        },
        libera);
}

void TF_NotaEntrada::SpeedButton2Click(ui::TObject*) {
    if (!MainTable.Active() || MainTable.IsEmpty()) return;
    const std::vector<db::Bookmark> selecionadas = DBGrid1->SelectedRows();
    std::vector<double> notas;
    {
        const db::Bookmark atual = MainTable.GetBookmark();
        MainTable.DisableControls();
        forms::ExecutaEDepois(
            [&] {
                for (const db::Bookmark& marca : selecionadas) {
                    MainTable.GotoBookmark(marca);
                    notas.push_back(MainTable.FieldByName(QStringLiteral("SEQUENCIAL_NOTA_ENTRADA")).AsFloat());
                }
            },
            [&] {
                MainTable.GotoBookmark(atual);
                MainTable.EnableControls();
            });
    }
    LimpaClausulaIn(0);
    for (double nota : notas) InsereClausulaIn(0, nota);

    db::Query emitente(db::Data_Base());
    emitente.SQL = {
        QStringLiteral("SELECT /*PRG# 3336*/ NVL(MIN(EMITENTE), 1) EMITENTE FROM ORBEX_NFE.NOTA_FISCAL"),
        QStringLiteral(" WHERE SEQUENCIAL_NOTA IN (SELECT NUMERO FROM ORBEX.CLAUSULA_IN WHERE CHAVE = 0)"),
    };
    emitente.Open();
    if (utiliza_nfe == 1 && tipo_ambiente == 1 && tipo_emissor == 1 &&
        emitente.FieldByName(QStringLiteral("EMITENTE")).AsInteger() == 0) {
        ui::MessageDlg(QStringLiteral("Para cancelar a(s) nota(s) selecionada(s) utilize o Emissor Orbex."),
                       ui::MsgDlgType::Information, ui::mbOK);
        return;
    }

    // Every selected invoice is classified: settlement invoices go through the
    // settlement's package one by one, service invoices together with their titles, and
    // one cancellation never mixes the two.
    db::Query tipos(db::Data_Base());
    tipos.SQL = {
        QStringLiteral("SELECT COUNT(CASE WHEN EXISTS (SELECT 1 FROM ORBEX_PEC.ITEM_ESPECIE_NOTA IE"),
        QStringLiteral("                                WHERE IE.SEQUENCIAL_NOTA_ENTRADA = C.NUMERO) THEN 1 END) AUTOMATICAS,"),
        QStringLiteral("       COUNT(*) TOTAL"),
        QStringLiteral("  FROM ORBEX.CLAUSULA_IN C WHERE C.CHAVE = 0"),
    };
    tipos.Open();
    const qint64 automaticas = tipos.FieldByName(QStringLiteral("AUTOMATICAS")).AsInteger();
    const qint64 total = tipos.FieldByName(QStringLiteral("TOTAL")).AsInteger();
    if (automaticas > 0 && automaticas < total) {
        ui::MessageDlg(QStringLiteral("A seleção mistura notas de acerto e notas de serviço. Cancele as notas de "
                                      "acerto e as de serviço separadamente."),
                       ui::MsgDlgType::Warning, ui::mbOK);
        db::Abort();
    }
    const QVariant atual = MainTable.FieldByName(QStringLiteral("SEQUENCIAL_NOTA_ENTRADA")).Value();
    db::Query especies(db::Data_Base());
    especies.SQL = {QStringLiteral("SELECT COUNT(*) QTDE FROM ORBEX_PEC.ITEM_ESPECIE_NOTA WHERE SEQUENCIAL_NOTA_ENTRADA = :NOTA")};
    especies.ParamByName(QStringLiteral("NOTA")).SetValue(atual);
    especies.Open();
    const bool automatico = total > 0 ? automaticas == total : especies.FieldByName(QStringLiteral("QTDE")).AsInteger() > 0;

    if (!automatico) {
        CancelaNotasManuais();
        return;
    }
    const int resposta =
        ui::MessageDlg(QStringLiteral("Gerar uma nova nota para reimpressão?"), ui::MsgDlgType::Confirmation, ui::mbYesNo);
    db::Database& base = db::Data_Base();
    if (!base.InTransaction()) base.StartTransaction();
    try {
        db::StoredProc cancela(base, QStringLiteral("orbex_pec.pkg_acerto__cancelar_nota"));
        cancela.AddParam(QStringLiteral("p_sequencial_nota_entrada")).SetValue(atual);
        cancela.AddParam(QStringLiteral("p_resposta")).SetAsInteger(resposta == ui::mrYes ? 1 : 0);
        cancela.ExecProc();
        base.Commit();
    } catch (...) {
        if (base.InTransaction()) base.Rollback();
        throw;
    }
    if (total > 1)
        ui::MessageDlg(QStringLiteral("Somente a nota corrente foi cancelada: as notas de acerto são canceladas uma "
                                      "de cada vez."),
                       ui::MsgDlgType::Information, ui::mbOK);
}

void TF_NotaEntrada::CancelaNotasManuais() {
    db::Query lista(db::Data_Base());
    lista.SQL = {QStringLiteral("SELECT COUNT(*) QTDE FROM ORBEX.CLAUSULA_IN WHERE CHAVE = 0")};
    lista.Open();
    if (lista.FieldByName(QStringLiteral("QTDE")).AsInteger() == 0)
        ui::MessageDlg(QStringLiteral("Nenhuma nota selecionada para cancelar!"), ui::MsgDlgType::Warning, ui::mbOK);
    if (DBGrid1->SelectedRowsCount() == 0) {
        ui::MessageDlg(QStringLiteral("É necessário selecionar a(s) nota(s) que deseja cancelar!"),
                       ui::MsgDlgType::Information, ui::mbOK);
        db::Abort();
    }
    // A paid title keeps its invoice: the payment would otherwise lose its document.
    db::Query pagos(db::Data_Base());
    pagos.SQL = {
        QStringLiteral("SELECT COUNT(*) QTDE FROM ORBEX_FIN.PAGAMENTO_TITULO P"),
        QStringLiteral(" WHERE NVL(P.ESTORNO, 0) = 0"),
        QStringLiteral("   AND P.SEQUENCIAL_TITULO_PAGAR IN ("),
        QStringLiteral("       SELECT T.SEQUENCIAL_TITULO_PAGAR FROM ORBEX_FIN.TITULO_PAGAR T"),
        QStringLiteral("        WHERE T.SEQUENCIAL_NOTA_ENTRADA IN (SELECT NUMERO FROM ORBEX.CLAUSULA_IN WHERE CHAVE = 0)"),
        QStringLiteral("       UNION"),
        QStringLiteral("       SELECT V.SEQUENCIAL_TITULO_PAGAR FROM ORBEX_MAT.VENCIMENTOS_NOTA V"),
        QStringLiteral("        WHERE V.SEQUENCIAL_NOTA_ENTRADA IN (SELECT NUMERO FROM ORBEX.CLAUSULA_IN WHERE CHAVE = 0))"),
    };
    pagos.Open();
    if (pagos.FieldByName(QStringLiteral("QTDE")).AsInteger() > 0) {
        ui::MessageDlg(QStringLiteral("Não é possível cancelar: há título(s) com pagamento registrado na(s) nota(s) "
                                      "selecionada(s). Estorne os pagamentos antes de cancelar."),
                       ui::MsgDlgType::Warning, ui::mbOK);
        db::Abort();
    }
    if (ui::MessageDlg(QStringLiteral("Deseja realmente cancelar a(s) nota(s) selecionada(s), e fazer a exclusão dos "
                                      "títulos relacionados à ela?"),
                       ui::MsgDlgType::Confirmation, ui::mbYesNo) != ui::mrYes)
        return;

    const QString lista0 = QStringLiteral("(SELECT NUMERO FROM ORBEX.CLAUSULA_IN WHERE CHAVE = 0)");
    // Advance and contract titles belong to other documents: they are only unlinked.
    const QStringList passos{
        QStringLiteral("UPDATE ORBEX_MAT.NOTA_ENTRADA SET SITUACAO = 'C' WHERE SEQUENCIAL_NOTA_ENTRADA IN ") + lista0,
        QStringLiteral("DELETE FROM ORBEX_MAT.VENCIMENTOS_NOTA WHERE SEQUENCIAL_NOTA_ENTRADA IN ") + lista0,
        QStringLiteral("UPDATE ORBEX_FIN.TITULO_PAGAR SET SEQUENCIAL_NOTA_ENTRADA = NULL"
                       " WHERE ORIGEM IN ('A', 'T') AND SEQUENCIAL_NOTA_ENTRADA IN ") + lista0,
        QStringLiteral("DELETE FROM ORBEX_MAT.VENCIMENTOS_NOTA WHERE SEQUENCIAL_TITULO_PAGAR IN"
                       " (SELECT SEQUENCIAL_TITULO_PAGAR FROM ORBEX_FIN.TITULO_PAGAR WHERE SEQUENCIAL_NOTA_ENTRADA IN ") +
            lista0 + QStringLiteral(")"),
        QStringLiteral("DELETE FROM ORBEX_FIN.TITULO_PAGAR WHERE SEQUENCIAL_NOTA_ENTRADA IN ") + lista0,
    };
    db::Database& base = db::Data_Base();
    if (!base.InTransaction()) base.StartTransaction();
    try {
        for (const QString& passo : passos) {
            db::Query comando(base);
            comando.SQL = {passo};
            comando.ExecSQL();
        }
        base.Commit();
    } catch (...) {
        if (base.InTransaction()) base.Rollback();
        throw;
    }
    B_Localiza->Click();
    ui::MessageDlg(QStringLiteral("Nota(s) cancelada(s) com sucesso!"), ui::MsgDlgType::Information, ui::mbOK);
}

void TF_NotaEntrada::AbreConsultasImpressao(double sequencialNotaEntrada) {
    for (db::Query* q : {&Q_Acerto, &Q_Icm, &Q_Ipi, &Q_Titulo_Pagar, &Q_TranspAvulsa, &Q_ImpostoRenda}) {
        q->Close();
        q->ParamByName(QStringLiteral("SEQUENCIAL_NOTA_ENTRADA")).SetAsFloat(sequencialNotaEntrada);
        q->Open();
    }
    Q_UFEmpresa.Close();
    Q_UFEmpresa.ParamByName(QStringLiteral("CODIGO_EMPRESA")).SetValue(EmpresaSelecionada());
    Q_UFEmpresa.Open();
}

QString PastaExportacaoFrete() {
    const QString ambiente = qEnvironmentVariable("ORBEX_PASTA_FRETE");
    if (!ambiente.trimmed().isEmpty()) return ambiente.trimmed();
    const QSettings configuracao(ArquivoConfiguracaoInstalacao(), QSettings::IniFormat);
    return configuracao.value(QStringLiteral("frete/pasta")).toString().trimmed();
}

void TF_NotaEntrada::B_PrintClick(ui::TObject*) {
    Q_Parametros.Close();
    Q_Parametros.ParamByName(QStringLiteral("CODIGO_EMPRESA")).SetValue(EmpresaSelecionada());
    Q_Parametros.Open();
    if (Q_Parametros.FieldByName(QStringLiteral("SEQUENCIAL_GRUPO_ICMS")).AsInteger() == 0) {
        ui::MessageBox(QStringLiteral("Grupo de Icms não configurado nos parâmetros de Compra de Gado (Aba "
                                      "Faturamento) para a Empresa") +
                           EmpresaSelecionada().toString() + QStringLiteral(".\nPara continuar faça a parametrização necessária."),
                       QStringLiteral("Atenção"), ui::MB_ICONWARNING);
        db::Abort();
    }

    db::Query brasil(db::Data_Base());
    brasil.SQL = {
        QStringLiteral("SELECT /*PRG# 3336*/ COUNT(*) QTDE FROM ORBEX_FIS.EMPRESA E"),
        QStringLiteral("  JOIN ORBEX_FIS.PAIS P ON P.ID_PAIS = E.ID_PAIS"),
        QStringLiteral(" WHERE E.CODIGO_EMPRESA = :CODIGO_EMPRESA AND P.CODIGO_PAIS = '55'"),
    };
    brasil.ParamByName(QStringLiteral("CODIGO_EMPRESA")).SetValue(MainTable.Active() && !MainTable.IsEmpty()
                                                                       ? MainTable.FieldByName(QStringLiteral("CODIGO_EMPRESA")).Value()
                                                                       : EmpresaSelecionada());
    brasil.Open();
    const bool empresaBrasileira = brasil.FieldByName(QStringLiteral("QTDE")).AsInteger() > 0;

    if (!MainTable.Active() || DBGrid1->SelectedRowsCount() == 0) {
        ui::MessageDlg(QStringLiteral("ATENÇÃO: É necessário selecionar a(s) nota(s) !"), ui::MsgDlgType::Information, ui::mbOK);
        db::Abort();
    }

    const QString rotina = BuscaConfiguracao(QStringLiteral("imprime_nota_servico_gado")).toString().trimmed();
    for (const db::Bookmark& marca : DBGrid1->SelectedRows()) {
        MainTable.GotoBookmark(marca);
        numero_nota = MainTable.FieldByName(QStringLiteral("NOTA_ENTRADA")).AsFloat();
        const double chave = MainTable.FieldByName(QStringLiteral("SEQUENCIAL_NOTA_ENTRADA")).AsFloat();
        const int pessoaJuridica = static_cast<int>(MainTable.FieldByName(QStringLiteral("ACERTO_PESSOA_JURIDICA")).AsInteger());

        if (empresaBrasileira) {
            Q_Tributacao.Close();
            Q_Tributacao.ParamByName(QStringLiteral("SEQUENCIAL_NOTA_ENTRADA")).SetAsFloat(chave);
            Q_Tributacao.Open();
            if (Q_Tributacao.IsEmpty()) {
                ui::MessageDlg(QStringLiteral("Não foi incluído a Tributação de ICMS/IPI para a nota ") +
                                   db::FloatToStr(numero_nota) + QStringLiteral(". Verifique!"),
                               ui::MsgDlgType::Information, ui::mbOK);
                db::Abort();
            }
        }

        AbreConsultasImpressao(chave);

        if (pessoaJuridica == 0 && utiliza_nfe == 1 && (tipo_ambiente == 1 || tipo_ambiente == 2)) {
            TF_NFe* nfe = ui::Create<TF_NFe>(this);
            forms::ExecutaEDepois(
                [&] {
                    nfe->Show();
                    TNronf chaves{chave};
                    nfe->gerarNFe(chaves, 1, QStringLiteral("FE"), -1.0, 1);
                },
                [&] { nfe->Free(); });
        }

        if (utiliza_nfe == 0 || (utiliza_nfe == 1 && tipo_ambiente == 2) || pessoaJuridica == 1) {
            TF_NotaEntrada* lista = F_NotaEntrada;
            ExecutaImpressaoPorNome<void(TF_NotaEntrada*&, double)>(
                rotina, QStringLiteral("Não foi possível executar a impressão da(s) nota(s)!"), lista, chave);
        }
    }
}

void TF_NotaEntrada::B_Pesquisa_PrincipalClick(ui::TObject*) {
    if (!MainTable.Active() || DBGrid1->SelectedRowsCount() == 0) {
        ui::MessageDlg(QStringLiteral("ATENÇÃO: É necessário selecionar a(s) nota(s) !"), ui::MsgDlgType::Information, ui::mbOK);
        db::Abort();
    }
    const std::vector<db::Bookmark> selecionadas = DBGrid1->SelectedRows();
    std::vector<double> notas;
    {
        const db::Bookmark atual = MainTable.GetBookmark();
        forms::ExecutaEDepois(
            [&] {
                for (const db::Bookmark& marca : selecionadas) {
                    MainTable.GotoBookmark(marca);
                    notas.push_back(MainTable.FieldByName(QStringLiteral("SEQUENCIAL_NOTA_ENTRADA")).AsFloat());
                }
            },
            [&] { MainTable.GotoBookmark(atual); });
    }
    LimpaClausulaIn(0);
    for (double nota : notas) InsereClausulaIn(0, nota);

    const QString pasta = PastaExportacaoFrete();
    if (pasta.isEmpty())
        throw std::runtime_error(
            "A pasta do arquivo de frete não está configurada (ORBEX_PASTA_FRETE ou [frete] pasta do arquivo de configuração).");
    const QDir destino(pasta);
    const QString arquivoTexto = destino.filePath(QStringLiteral("FRETENFE.TXT"));
    const QString arquivoAnterior = destino.filePath(QStringLiteral("FRETENFE.OLD"));
    if (QFile::exists(arquivoTexto)) {
        if (QFile::exists(arquivoAnterior) && !QFile::remove(arquivoAnterior))
            throw std::runtime_error(QStringLiteral("Não foi possível apagar %1.").arg(arquivoAnterior).toStdString());
        if (!QFile::rename(arquivoTexto, arquivoAnterior))
            throw std::runtime_error(QStringLiteral("Não foi possível renomear %1.").arg(arquivoTexto).toStdString());
    }

    Q_Exportacao_Frete_Pelcano.Close();
    Q_Exportacao_Frete_Pelcano.SQL = SQL_Exportacao;
    Q_Exportacao_Frete_Pelcano.SQL << QStringLiteral(" WHERE NE.SEQUENCIAL_NOTA_ENTRADA IN (SELECT NUMERO FROM ORBEX.CLAUSULA_IN WHERE CHAVE = 0)")
                                   << QStringLiteral(" ORDER BY NE.NOTA_ENTRADA");
    Q_Exportacao_Frete_Pelcano.Open();
    if (Q_Exportacao_Frete_Pelcano.IsEmpty()) {
        ui::MessageDlg(QStringLiteral("Não há dados Suficientes para a geração do Arquivo!!!"), ui::MsgDlgType::Error, ui::mbOK);
        db::Abort();
    }

    const auto texto = [this](const char* campo) {
        return Q_Exportacao_Frete_Pelcano.FieldByName(QString::fromLatin1(campo)).AsString();
    };
    const auto numero = [this](const char* campo) -> std::optional<double> {
        const db::Field& f = Q_Exportacao_Frete_Pelcano.FieldByName(QString::fromLatin1(campo));
        if (f.IsNull()) return std::nullopt;
        return f.AsFloat();
    };
    FreightExportData dados;
    dados.CODIGO_EMPRESA = texto("CODIGO_EMPRESA");
    dados.NOTA_ENTRADA = texto("NOTA_ENTRADA");
    dados.RAZAO_SOCIAL_FORNECEDOR = texto("RAZAO_SOCIAL_FORNECEDOR");
    dados.ENDERECO_FORNECEDOR = texto("ENDERECO_FORNECEDOR");
    dados.CIDADE_FORNECEDOR = texto("CIDADE_FORNECEDOR");
    dados.INSCRICAO_ESTADUAL_FORNECEDOR = texto("INSCRICAO_ESTADUAL_FORNECEDOR");
    dados.CNPJ_FORNECEDOR = texto("CNPJ_FORNECEDOR");
    dados.PLACA_VEICULO = texto("PLACA_VEICULO");
    dados.UF_FORNECEDOR = texto("UF_FORNECEDOR");
    dados.ESPECIE_VOLUMES = texto("ESPECIE_VOLUMES");
    dados.TIPO_FRETE = texto("TIPO_FRETE");
    dados.UF_TRANSPORTADORA = texto("UF_TRANSPORTADORA");
    dados.CIDADE_TRANSPORTADORA = texto("CIDADE_TRANSPORTADORA");
    dados.DATA_EMISSAO = Q_Exportacao_Frete_Pelcano.FieldByName(QStringLiteral("DATA_EMISSAO")).AsDateTime().date();
    dados.SOMA_QUANTIDADE_VOLUMES = numero("SOMA_QUANTIDADE_VOLUMES");
    dados.SOMA_PESO_LIQUIDO = numero("SOMA_PESO_LIQUIDO");
    dados.SOMA_VALOR_TOTAL = numero("SOMA_VALOR_TOTAL");
    dados.invoiceCount = static_cast<int>(notas.size());

    // The freight system reads the file as the workstation's code page.
    const QByteArray linha = freightExportLine(dados).toLatin1();
    QFile arquivo(arquivoTexto);
    if (!arquivo.open(QIODevice::WriteOnly | QIODevice::Truncate) || arquivo.write(linha) != linha.size() || !arquivo.flush())
        throw std::runtime_error(
            QStringLiteral("Não foi possível gravar %1: %2").arg(arquivoTexto, arquivo.errorString()).toStdString());
    arquivo.close();
    ui::ShowMessage(QStringLiteral("Arquivo Gerado com Sucesso!!!"));
}
