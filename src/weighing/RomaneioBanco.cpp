#include "src/weighing/RomaneioBanco.h"

#include "platform/data/Database.h"
#include "platform/data/Field.h"
#include "platform/data/Format.h"
#include "src/frame/U_ORBEX.h"

namespace weighing {

namespace {

// The weighings of the lot, of the species (0: all) and inside the range.
const QString kFiltroPesagens = QStringLiteral(
    " C.ID_LOTE_ABATE = :ID_LOTE_ABATE"
    " AND C.ID_ESPECIE_GADO = CASE WHEN :ID_ESPECIE_GADO = 0 THEN C.ID_ESPECIE_GADO ELSE :ID_ESPECIE_GADO END"
    " AND C.ID_CARCACA_PESAGEM BETWEEN :PRIMEIRA_CABECA AND :ULTIMA_CABECA");
const QString kFiltroSanitario = QStringLiteral(
    " A.ID_LOTE_ABATE = :ID_LOTE_ABATE"
    " AND A.ID_ESPECIE_GADO = CASE WHEN :ID_ESPECIE_GADO = 0 THEN A.ID_ESPECIE_GADO ELSE :ID_ESPECIE_GADO END");

QStringList sqlPrincipal(bool layoutI) {
    QStringList sql;
    sql << QStringLiteral("SELECT ROW_NUMBER() OVER (ORDER BY C.ID_CARCACA_PESAGEM) \"Item\", E.DESCRICAO \"Espécie\",")
        << QStringLiteral("       C.CARCACA1 \"Número Carcaça1\", C.PESO1 \"Peso\", C.CARCACA2 \"Número Carcaça2\",")
        << QStringLiteral("       C.PESO2 \"Peso2\", C.PESO1 + C.PESO2 \"Total\", ROUND((C.PESO1 + C.PESO2) / 15, 2) \"Peso@\",")
        << QStringLiteral("       T.SIGLA, T.DESCRICAO \"Tipificação\", Q.DESCRICAO \"Qualidade\", CL.DESCRICAO \"Classificação\",")
        << QStringLiteral("       C.ID_CARCACA_PESAGEM, C.ID_CLASSIFICACAO_PESAGEM, C.ID_QUALIDADE_CARCACA,")
        << QStringLiteral("       C.ID_TIPIFICACAO_GADO, C.ID_LOTE_ABATE, C.ID_ESPECIE_GADO, E.PESAGEM PESAGEM_UNICA,");
    if (layoutI)
        sql << QStringLiteral("       RA.SEQUENCIA_ABATE \"Sequência Abate\", 0 SEQUENCIA_ABATE_REGISTRO");
    else
        sql << QStringLiteral("       0 \"Sequência Abate\", RA.SEQUENCIA_ABATE SEQUENCIA_ABATE_REGISTRO");
    sql << QStringLiteral("  FROM ORBEX_PEC.CARCACA_PESAGEM C")
        << QStringLiteral("  JOIN ORBEX_PEC.ESPECIE_GADO E ON E.ID_ESPECIE_GADO = C.ID_ESPECIE_GADO")
        << QStringLiteral("  JOIN ORBEX_PEC.CLASSIFICACAO_PESAGEM CL ON CL.ID_CLASSIFICACAO_PESAGEM = C.ID_CLASSIFICACAO_PESAGEM")
        << QStringLiteral("  JOIN ORBEX_PEC.QUALIDADE_CARCACA Q ON Q.ID_QUALIDADE_CARCACA = C.ID_QUALIDADE_CARCACA")
        << QStringLiteral("  JOIN ORBEX_PEC.TIPIFICACAO_GADO T ON T.ID_TIPIFICACAO_GADO = C.ID_TIPIFICACAO_GADO")
        << (layoutI ? QStringLiteral("  JOIN ORBEX_PEC.REGISTRO_ABATE RA ON RA.ID_CARCACA_PESAGEM = C.ID_CARCACA_PESAGEM")
                    : QStringLiteral("  LEFT JOIN ORBEX_PEC.REGISTRO_ABATE RA ON RA.ID_CARCACA_PESAGEM = C.ID_CARCACA_PESAGEM"))
        << QStringLiteral(" WHERE C.ID_LOTE_ABATE = :ID_LOTE_ABATE")
        << QStringLiteral(" ORDER BY C.ID_CARCACA_PESAGEM");
    return sql;
}

double num(const db::DataSet& q, const char* campo) { return q.FieldByName(QString::fromUtf8(campo)).AsFloat(); }
QString txt(const db::DataSet& q, const char* campo) { return q.FieldByName(QString::fromUtf8(campo)).AsString(); }

}  // namespace

TRomaneioDados::TRomaneioDados(db::Database& database, bool porCabeca)
    : Q_PesagemCarcaca(database),
      Q_Principal(database),
      Q_Totalizacao(database),
      Q_TotalEspecie(database),
      Q_CalcTotalClassif(database),
      Q_TotalTipificacao(database),
      Q_TotalQualidade(database),
      Q_TotalLayout_D(database),
      database_(database),
      porCabeca_(porCabeca) {
    Q_PesagemCarcaca.SQL = {
        QStringLiteral("SELECT DISTINCT L.ID_LOTE_ABATE \"Lote\", L.ID_ORDEM_COMPRA_GADO \"Ordem Compra\", L.OBSERVACOES,"),
        QStringLiteral("       D.SIGLA || ' - ' || D.DESCRICAO DESCRICAO_DESTINO, P.CODIGO_ENTIDADE \"Código Pecuarista\","),
        QStringLiteral("       R.ID_PROPRIEDADE_RURAL, PR.DESCRICAO \"Propriedade Rural\", CI.DESCRICAO \"Cidade\", CI.UF,"),
        QStringLiteral("       P.NOME \"Pecuarista\", TO_CHAR(L.DATA_INICIO, 'HH24:MI') HORA_INICIO,"),
        QStringLiteral("       TO_CHAR(L.DATA_FIM, 'HH24:MI') HORA_FIM, TO_CHAR(L.DATA_INICIO, 'DD/MM/YYYY') DATA_INICIO,"),
        QStringLiteral("       TO_CHAR(L.DATA_FIM, 'DD/MM/YYYY') DATA_FIM,"),
        QStringLiteral("       SUBSTR(ORBEX_PEC.PKG_ESPECIE_GADO__ESPECIE_GADO(L.ID_ORDEM_COMPRA_GADO, R.ID_PROPRIEDADE_RURAL,"),
        QStringLiteral("              L.ID_LOTE_ABATE), 1, 200) \"Espécie\","),
        QStringLiteral("       (SELECT SUM(I2.QUANTIDADE) FROM ORBEX_PEC.ITEM_RECEBIMENTO_GADO I2"),
        QStringLiteral("          JOIN ORBEX_PEC.RECEBIMENTO_GADO R2 ON R2.ID_RECEBIMENTO_GADO = I2.ID_RECEBIMENTO_GADO"),
        QStringLiteral("         WHERE R2.ID_ORDEM_COMPRA_GADO = L.ID_ORDEM_COMPRA_GADO"),
        QStringLiteral("           AND R2.ID_PROPRIEDADE_RURAL = R.ID_PROPRIEDADE_RURAL"),
        QStringLiteral("           AND I2.ID_ITEM_RECEBIMENTO_GADO IN (SELECT LC2.ID_ITEM_RECEBIMENTO_GADO"),
        QStringLiteral("                 FROM ORBEX_PEC.LOTE_ABATE_CURRAL LC2 WHERE LC2.ID_LOTE_ABATE = L.ID_LOTE_ABATE)) \"Cabeças\","),
        QStringLiteral("       L.SEQUENCIA \"Sequência\", L.SEQUENCIA, O.DATA_ABATE,"),
        QStringLiteral("       (SELECT COUNT(DISTINCT CP.ID_CARCACA_PESAGEM) FROM ORBEX_PEC.CARCACA_PESAGEM CP"),
        QStringLiteral("         WHERE CP.ID_LOTE_ABATE = L.ID_LOTE_ABATE) \"Pesadas\", L.NUMERO_LOTE"),
        QStringLiteral("  FROM ORBEX_PEC.LOTE_ABATE L"),
        QStringLiteral("  LEFT JOIN ORBEX_PEC.LOTE_ABATE_CURRAL LC ON LC.ID_LOTE_ABATE = L.ID_LOTE_ABATE"),
        QStringLiteral("  JOIN ORBEX_PEC.ITEM_RECEBIMENTO_GADO I ON I.ID_ITEM_RECEBIMENTO_GADO = LC.ID_ITEM_RECEBIMENTO_GADO"),
        QStringLiteral("  JOIN ORBEX_PEC.RECEBIMENTO_GADO R ON R.ID_RECEBIMENTO_GADO = I.ID_RECEBIMENTO_GADO"),
        QStringLiteral("  JOIN ORBEX_PEC.ORDEM_COMPRA_GADO O ON O.ID_ORDEM_COMPRA_GADO = L.ID_ORDEM_COMPRA_GADO"),
        QStringLiteral("  LEFT JOIN ORBEX_PEC.DESTINO_ABATE D ON D.ID_DESTINO_ABATE = L.ID_DESTINO_ABATE"),
        QStringLiteral("  JOIN ORBEX_PEC.ESPECIE_GADO E ON E.ID_ESPECIE_GADO = I.ID_ESPECIE_GADO"),
        QStringLiteral("  LEFT JOIN ORBEX_PEC.ACERTO_LOTE AL ON AL.ID_LOTE_ABATE = L.ID_LOTE_ABATE"),
        QStringLiteral("  LEFT JOIN ORBEX_PEC.ACERTO A ON A.ID_ACERTO = AL.ID_ACERTO"),
        QStringLiteral("  LEFT JOIN ORBEX_PEC.ACERTO_NOTA_FISCAL ANF ON ANF.ID_ACERTO = A.ID_ACERTO"),
        QStringLiteral("  LEFT JOIN ORBEX_MAT.NOTA_ENTRADA NE ON NE.SEQUENCIAL_NOTA_ENTRADA = ANF.SEQUENCIAL_NOTA_ENTRADA"),
        QStringLiteral("  LEFT JOIN ORBEX_MAT.FORNECEDOR F ON F.CODIGO_FORNECEDOR = NE.CODIGO_FORNECEDOR"),
        QStringLiteral("  JOIN ORBEX_VEN.ENTIDADE P ON P.ID_ENTIDADE = COALESCE(F.ID_ENTIDADE, R.ID_ENTIDADE_PROPRIETARIO)"),
        QStringLiteral("  JOIN ORBEX_PEC.PROPRIEDADE_RURAL PR ON PR.ID_PROPRIEDADE_RURAL = COALESCE(A.ID_PROPRIEDADE_RURAL, R.ID_PROPRIEDADE_RURAL)"),
        QStringLiteral("  LEFT JOIN ORBEX_FIN.CEP CEP ON CEP.CEP = PR.CEP"),
        QStringLiteral("  LEFT JOIN ORBEX_FIN.CIDADE CI ON CI.CODIGO_CIDADE = CEP.CODIGO_CIDADE"),
        QStringLiteral(" WHERE L.ID_LOTE_ABATE = :ID_LOTE_ABATE"),
        QStringLiteral("   AND COALESCE(ANF.TIPO_NOTA, 'X') <> 'C' AND COALESCE(NE.SITUACAO, 'A') <> 'C'"),
        QStringLiteral(" ORDER BY \"Ordem Compra\""),
    };

    Q_Totalizacao.SQL = {
        QStringLiteral("SELECT COALESCE(SUM(X.PESO1 + X.PESO2), 0) \"Total Final\", COUNT(X.ID) \"Qtde Cabeças\","),
        QStringLiteral("       ROUND(SUM(X.PESO1 + X.PESO2) / COUNT(X.ID), 2) \"Média\","),
        QStringLiteral("       ROUND(SUM(X.PESO1 + X.PESO2) / COUNT(X.ID) / 15, 2) \"Média Arroba\","),
        QStringLiteral("       SUM(X.PECAS) QTDE_CABECAS_ITENS,"),
        QStringLiteral("       COALESCE(SUM(CASE WHEN X.PECAS = 1 THEN X.PESO1 + X.PESO2 END), 0) TOTAL_FINAL_ITENS,"),
        QStringLiteral("       ROUND(COALESCE(SUM(CASE WHEN X.PECAS = 1 THEN X.PESO1 + X.PESO2 END), 0)"),
        QStringLiteral("             / GREATEST(SUM(X.PECAS), 1), 2) MEDIA_ITENS,"),
        QStringLiteral("       ROUND(COALESCE(SUM(CASE WHEN X.PECAS = 1 THEN X.PESO1 + X.PESO2 END), 0)"),
        QStringLiteral("             / GREATEST(SUM(X.PECAS), 1) / 15, 2) MEDIA_ARROBA_ITEM,"),
        QStringLiteral("       TRUNC(COALESCE(SUM(X.PESO1 + X.PESO2), 0) / 15, 2) \"TOTAL@\""),
        QStringLiteral("  FROM (SELECT C.PESO1, C.PESO2, C.ID_CARCACA_PESAGEM ID, 1 PECAS FROM ORBEX_PEC.CARCACA_PESAGEM C"),
        QStringLiteral("         WHERE") + QString(kFiltroPesagens).replace(QLatin1String(":ID_LOTE_ABATE"), QLatin1String(":LOTE_ABATE")),
        QStringLiteral("        UNION ALL"),
        QStringLiteral("        SELECT A.PESO_MEDIO, 0, 1, 0 FROM ORBEX_PEC.ABATE_SANITARIO A"),
        QStringLiteral("         WHERE") + QString(kFiltroSanitario).replace(QLatin1String(":ID_LOTE_ABATE"), QLatin1String(":LOTE_ABATE")) +
            QStringLiteral(") X"),
    };

    Q_TotalEspecie.SQL = {
        QStringLiteral("SELECT E.ID_ESPECIE_GADO, E.DESCRICAO FROM ORBEX_PEC.ESPECIE_GADO E"),
        QStringLiteral(" WHERE E.ID_ESPECIE_GADO IN (SELECT C.ID_ESPECIE_GADO FROM ORBEX_PEC.CARCACA_PESAGEM C"),
        QStringLiteral("         WHERE C.ID_LOTE_ABATE = :ID_LOTE_ABATE"),
        QStringLiteral("           AND C.ID_CARCACA_PESAGEM BETWEEN :PRIMEIRA_CABECA AND :ULTIMA_CABECA"),
        QStringLiteral("        UNION SELECT A.ID_ESPECIE_GADO FROM ORBEX_PEC.ABATE_SANITARIO A"),
        QStringLiteral("         WHERE A.ID_LOTE_ABATE = :ID_LOTE_ABATE)"),
        QStringLiteral(" ORDER BY E.ID_ESPECIE_GADO"),
    };

    Q_CalcTotalClassif.SQL = {
        QStringLiteral("SELECT CL.DESCRICAO, COUNT(*) \"Quantidade\", SUM(C.PESO1 + C.PESO2) \"Peso\","),
        QStringLiteral("       ROUND(SUM(C.PESO1 + C.PESO2) / COUNT(*), 2) \"Média\""),
        QStringLiteral("  FROM ORBEX_PEC.CARCACA_PESAGEM C"),
        QStringLiteral("  JOIN ORBEX_PEC.CLASSIFICACAO_PESAGEM CL ON CL.ID_CLASSIFICACAO_PESAGEM = C.ID_CLASSIFICACAO_PESAGEM"),
        QStringLiteral(" WHERE") + kFiltroPesagens,
        QStringLiteral(" GROUP BY CL.DESCRICAO ORDER BY CL.DESCRICAO DESC"),
    };

    // Each carcass as two halves of half a head (the second under its own
    // typification and quality when it has them), or per head for the e-mail;
    // a sanitary slaughter is one head.
    const QString metades = porCabeca_
        ? QStringLiteral("SELECT C.ID_TIPIFICACAO_GADO TIP, C.ID_QUALIDADE_CARCACA QUA, C.PESO1 + C.PESO2 PESO, 1 QTD,"
                         " C.ID_ESPECIE_GADO ESP, C.ID_CLASSIFICACAO_PESAGEM CLA"
                         " FROM ORBEX_PEC.CARCACA_PESAGEM C WHERE") + kFiltroPesagens
        : QStringLiteral("SELECT C.ID_TIPIFICACAO_GADO TIP, C.ID_QUALIDADE_CARCACA QUA, C.PESO1 PESO, 0.5 QTD,"
                         " C.ID_ESPECIE_GADO ESP, C.ID_CLASSIFICACAO_PESAGEM CLA"
                         " FROM ORBEX_PEC.CARCACA_PESAGEM C WHERE") + kFiltroPesagens +
              QStringLiteral(" UNION ALL SELECT CASE WHEN COALESCE(C.ID_TIPIFICACAO_GADO_B, 0) <> 0"
                             " THEN C.ID_TIPIFICACAO_GADO_B ELSE C.ID_TIPIFICACAO_GADO END,"
                             " COALESCE(C.ID_QUALIDADE_CARCACA_B, C.ID_QUALIDADE_CARCACA), C.PESO2, 0.5,"
                             " C.ID_ESPECIE_GADO, C.ID_CLASSIFICACAO_PESAGEM"
                             " FROM ORBEX_PEC.CARCACA_PESAGEM C WHERE") + kFiltroPesagens;
    const QString pecas = metades +
        QStringLiteral(" UNION ALL SELECT A.ID_TIPIFICACAO_GADO, A.ID_QUALIDADE_CARCACA, A.PESO_MEDIO, 1, A.ID_ESPECIE_GADO,"
                       " NULL FROM ORBEX_PEC.ABATE_SANITARIO A WHERE") + kFiltroSanitario;

    Q_TotalTipificacao.SQL = {
        QStringLiteral("SELECT T.ID_TIPIFICACAO_GADO, T.DESCRICAO, SUM(X.PESO) \"Peso\", SUM(X.QTD) \"Quantidade\", 0 \"Média\""),
        QStringLiteral("  FROM (") + pecas + QStringLiteral(") X"),
        QStringLiteral("  JOIN ORBEX_PEC.TIPIFICACAO_GADO T ON T.ID_TIPIFICACAO_GADO = X.TIP"),
        QStringLiteral(" GROUP BY T.ID_TIPIFICACAO_GADO, T.DESCRICAO ORDER BY T.DESCRICAO"),
    };
    Q_TotalQualidade.SQL = {
        QStringLiteral("SELECT Q.DESCRICAO, SUM(X.QTD) \"Quantidade\", SUM(X.PESO) \"Peso\","),
        QStringLiteral("       ROUND(SUM(X.PESO) / SUM(X.QTD), 2) \"Média\""),
        QStringLiteral("  FROM (") + pecas + QStringLiteral(") X"),
        QStringLiteral("  JOIN ORBEX_PEC.QUALIDADE_CARCACA Q ON Q.ID_QUALIDADE_CARCACA = X.QUA"),
        QStringLiteral(" GROUP BY Q.DESCRICAO ORDER BY Q.DESCRICAO"),
    };
    Q_TotalLayout_D.SQL = {
        QStringLiteral("SELECT E.DESCRICAO \"Espécie\", CL.DESCRICAO \"Classificação\", T.DESCRICAO \"Tipificação\","),
        QStringLiteral("       Q.DESCRICAO \"Qualidade\", SUM(X.QTD) \"Quantidade\", SUM(X.PESO) \"Peso\","),
        porCabeca_ ? QStringLiteral("       ROUND(SUM(X.PESO) / SUM(X.QTD), 2) \"Média\"")
                   : QStringLiteral("       ROUND(SUM(X.PESO) / CASE WHEN SUM(X.QTD) = 0.5 THEN 1 ELSE SUM(X.QTD) END, 2) \"Média\""),
        QStringLiteral("  FROM (") + pecas + QStringLiteral(") X"),
        QStringLiteral("  JOIN ORBEX_PEC.ESPECIE_GADO E ON E.ID_ESPECIE_GADO = X.ESP"),
        QStringLiteral("  LEFT JOIN ORBEX_PEC.CLASSIFICACAO_PESAGEM CL ON CL.ID_CLASSIFICACAO_PESAGEM = X.CLA"),
        QStringLiteral("  LEFT JOIN ORBEX_PEC.TIPIFICACAO_GADO T ON T.ID_TIPIFICACAO_GADO = X.TIP"),
        QStringLiteral("  LEFT JOIN ORBEX_PEC.QUALIDADE_CARCACA Q ON Q.ID_QUALIDADE_CARCACA = X.QUA"),
        QStringLiteral(" GROUP BY E.DESCRICAO, CL.DESCRICAO, T.DESCRICAO, Q.DESCRICAO"),
        QStringLiteral(" ORDER BY E.DESCRICAO, CL.DESCRICAO, T.DESCRICAO, Q.DESCRICAO"),
    };
    Q_PrincipalBeforeOpen(QString());
}

TRomaneioDados::~TRomaneioDados() = default;

void TRomaneioDados::ReabrePesagemCarcaca(double idLoteAbate) {
    lote_ = idLoteAbate;
    Q_PesagemCarcaca.Close();
    Q_PesagemCarcaca.ParamByName(QStringLiteral("ID_LOTE_ABATE")).SetAsFloat(idLoteAbate);
    Q_PesagemCarcaca.Open();
}

void TRomaneioDados::Q_PrincipalBeforeOpen(const QString& layoutRomaneio) {
    Q_Principal.SQL = sqlPrincipal(layoutRomaneio.toUpper() == QLatin1String("LAYOUT_I"));
    Q_Principal.ParamByName(QStringLiteral("ID_LOTE_ABATE")).SetAsFloat(lote_);
}

void TRomaneioDados::ReabrePrincipal(const QString& layoutRomaneio) {
    Q_Principal.Close();
    Q_PrincipalBeforeOpen(layoutRomaneio);
    Q_Principal.Open();
}

void TRomaneioDados::parametros(db::Query& q, double especie, const FaixaPesagens& faixa, const char* lote) {
    q.Close();
    q.ParamByName(QString::fromLatin1(lote)).SetAsFloat(lote_);
    if (q.SQLText().contains(QLatin1String(":ID_ESPECIE_GADO")))
        q.ParamByName(QStringLiteral("ID_ESPECIE_GADO")).SetAsFloat(especie);
    q.ParamByName(QStringLiteral("PRIMEIRA_CABECA")).SetAsFloat(faixa.primeira);
    q.ParamByName(QStringLiteral("ULTIMA_CABECA")).SetAsFloat(faixa.ultima);
    q.Open();
}

QString TRomaneioDados::nomeEmpresa() {
    db::Query q(database_);
    q.SQL = {QStringLiteral("SELECT SUBSTR(RAZAO_SOCIAL, 1, 30) NOME FROM ORBEX_FIS.EMPRESA WHERE CODIGO_EMPRESA = :CODIGO")};
    q.ParamByName(QStringLiteral("CODIGO")).SetAsFloat(CodigoEmpresa);
    q.Open();
    return q.IsEmpty() ? QString() : txt(q, "NOME");
}

QString TRomaneioDados::layoutCarcaca() {
    if (!LayoutCarcacaLido) {
        LayoutCarcaca = BuscaConfiguracao(QStringLiteral("layout_pesagem_carcaca")).toString();
        LayoutCarcacaLido = true;
    }
    return LayoutCarcaca;
}

CabecalhoLote TRomaneioDados::cabecalho() {
    CabecalhoLote c;
    if (!Q_PesagemCarcaca.Active() || Q_PesagemCarcaca.IsEmpty()) return c;
    const db::Query& q = Q_PesagemCarcaca;
    c.lote = num(q, "Lote");
    c.numeroLote = txt(q, "NUMERO_LOTE");
    c.sequencia = txt(q, "SEQUENCIA");
    c.ordemCompra = txt(q, "Ordem Compra");
    c.pecuarista = txt(q, "Pecuarista");
    c.propriedade = txt(q, "Propriedade Rural");
    c.cidade = txt(q, "Cidade");
    c.uf = txt(q, "UF");
    c.cabecas = txt(q, "Cabeças");
    c.especie = txt(q, "Espécie");
    c.destino = txt(q, "DESCRICAO_DESTINO");
    c.observacoes = txt(q, "OBSERVACOES");
    c.dataInicio = txt(q, "DATA_INICIO");
    c.horaInicio = txt(q, "HORA_INICIO");
    c.dataAbate = q.FieldByName(QStringLiteral("DATA_ABATE")).AsDateTime().date();
    return c;
}

std::vector<PesagemLinha> TRomaneioDados::pesagens() {
    if (!Q_Principal.Active()) Q_Principal.Open();
    std::vector<PesagemLinha> linhas;
    linhas.reserve(static_cast<size_t>(Q_Principal.RecordCount()));
    // The fields looked up once: a lot has thousands of weighings.
    const db::Query& q = Q_Principal;
    auto campo = [&q](const char* nome) -> const db::Field& { return q.FieldByName(QString::fromUtf8(nome)); };
    const db::Field& id = campo("ID_CARCACA_PESAGEM");
    const db::Field& especie = campo("Espécie");
    const db::Field& carcaca1 = campo("Número Carcaça1");
    const db::Field& peso1 = campo("Peso");
    const db::Field& carcaca2 = campo("Número Carcaça2");
    const db::Field& peso2 = campo("Peso2");
    const db::Field& total = campo("Total");
    const db::Field& tipificacao = campo("ID_TIPIFICACAO_GADO");
    const db::Field& unica = campo("PESAGEM_UNICA");
    const db::Field& sequencia = campo("SEQUENCIA_ABATE_REGISTRO");
    const db::Field& item = campo("Item");
    const db::Field& arroba = campo("Peso@");
    for (Q_Principal.First(); !Q_Principal.Eof(); Q_Principal.Next()) {
        PesagemLinha p;
        p.idCarcacaPesagem = id.AsFloat();
        p.especie = especie.AsString();
        p.carcaca1 = carcaca1.AsFloat();
        p.peso1 = peso1.AsFloat();
        p.carcaca2 = carcaca2.AsFloat();
        p.peso2 = peso2.AsFloat();
        p.total = total.AsFloat();
        p.idTipificacaoGado = tipificacao.AsFloat();
        p.pesagemUnica = unica.AsString();
        p.sequenciaAbateRegistro = sequencia.AsFloat();
        p.item = item.AsFloat();
        p.pesoArroba = arroba.AsFloat();
        linhas.push_back(std::move(p));
    }
    return linhas;
}

Totalizacao TRomaneioDados::totalizacao(double especie, const FaixaPesagens& faixa) {
    parametros(Q_Totalizacao, especie, faixa, "LOTE_ABATE");
    const db::Query& q = Q_Totalizacao;
    Totalizacao t;
    t.totalFinal = num(q, "Total Final");
    t.qtdeCabecas = num(q, "Qtde Cabeças");
    t.media = num(q, "Média");
    t.mediaArroba = num(q, "Média Arroba");
    t.qtdeCabecasItens = num(q, "QTDE_CABECAS_ITENS");
    t.totalFinalItens = num(q, "TOTAL_FINAL_ITENS");
    t.mediaItens = num(q, "MEDIA_ITENS");
    t.mediaArrobaItem = num(q, "MEDIA_ARROBA_ITEM");
    t.totalArroba = num(q, "TOTAL@");
    return t;
}

std::vector<EspecieTotal> TRomaneioDados::totalEspecie(const FaixaPesagens& faixa) {
    parametros(Q_TotalEspecie, 0, faixa);
    std::vector<EspecieTotal> out;
    for (Q_TotalEspecie.First(); !Q_TotalEspecie.Eof(); Q_TotalEspecie.Next())
        out.push_back({num(Q_TotalEspecie, "ID_ESPECIE_GADO"), txt(Q_TotalEspecie, "DESCRICAO")});
    return out;
}

std::vector<LinhaResumo> TRomaneioDados::resumo(db::Query& q) {
    std::vector<LinhaResumo> out;
    for (q.First(); !q.Eof(); q.Next())
        out.push_back({txt(q, "DESCRICAO"), num(q, "Quantidade"), num(q, "Peso"), num(q, "Média")});
    return out;
}

std::vector<LinhaResumo> TRomaneioDados::totalClassificacao(double especie, const FaixaPesagens& faixa) {
    parametros(Q_CalcTotalClassif, especie, faixa);
    return resumo(Q_CalcTotalClassif);
}

std::vector<LinhaResumo> TRomaneioDados::totalTipificacao(double especie, const FaixaPesagens& faixa) {
    parametros(Q_TotalTipificacao, especie, faixa);
    return resumo(Q_TotalTipificacao);
}

std::vector<LinhaResumo> TRomaneioDados::totalQualidade(double especie, const FaixaPesagens& faixa) {
    parametros(Q_TotalQualidade, especie, faixa);
    return resumo(Q_TotalQualidade);
}

std::vector<LinhaLayoutD> TRomaneioDados::totalLayoutD(const FaixaPesagens& faixa) {
    parametros(Q_TotalLayout_D, 0, faixa);
    std::vector<LinhaLayoutD> out;
    db::Query& q = Q_TotalLayout_D;
    for (q.First(); !q.Eof(); q.Next())
        out.push_back({txt(q, "Espécie"), txt(q, "Classificação"), txt(q, "Tipificação"), txt(q, "Qualidade"),
                       num(q, "Quantidade"), num(q, "Peso"), num(q, "Média")});
    return out;
}

std::optional<QString> TRomaneioDados::siglaTipificacao(double idTipificacao) {
    // One look-up per typification and print: the answer does not change meanwhile.
    const auto it = siglas_.find(idTipificacao);
    if (it != siglas_.end()) return it->second;
    db::Query q(database_);
    q.SQL = {QStringLiteral("SELECT SIGLA FROM ORBEX_PEC.TIPIFICACAO_GADO WHERE ID_TIPIFICACAO_GADO = :ID")};
    q.ParamByName(QStringLiteral("ID")).SetAsFloat(idTipificacao);
    q.Open();
    std::optional<QString> sigla;
    if (!q.IsEmpty()) sigla = txt(q, "SIGLA");
    siglas_[idTipificacao] = sigla;
    return sigla;
}

int TRomaneioDados::quantidadeEspecies(const FaixaPesagens& faixa) {
    db::Query q(database_);
    q.SQL = {QStringLiteral("SELECT COUNT(DISTINCT ID_ESPECIE_GADO) QTDE FROM ORBEX_PEC.CARCACA_PESAGEM"
                            " WHERE ID_LOTE_ABATE = :ID_LOTE_ABATE"
                            " AND ID_CARCACA_PESAGEM BETWEEN :PRIMEIRA_CABECA AND :ULTIMA_CABECA")};
    parametros(q, 0, faixa);
    return static_cast<int>(num(q, "QTDE"));
}

std::vector<LinhaPrecoClassificacao> TRomaneioDados::precosClassificacao(double especie, const FaixaPesagens& faixa) {
    db::Query q(database_);
    q.SQL = {
        QStringLiteral("SELECT CL.DESCRICAO, COUNT(*) \"Quantidade\", SUM(C.PESO1 + C.PESO2) \"Peso\","),
        QStringLiteral("       TRUNC(SUM(C.PESO1 + C.PESO2) / 15, 3) \"Total@\","),
        QStringLiteral("       ROUND(SUM(C.PESO1 + C.PESO2) / COUNT(*), 2) \"Média\","),
        QStringLiteral("       TRUNC(SUM(C.PESO1 + C.PESO2) / 15 / COUNT(*), 3) \"Média@\", LP.VALOR_UNITARIO \"Valor@\""),
        QStringLiteral("  FROM ORBEX_PEC.CARCACA_PESAGEM C"),
        QStringLiteral("  JOIN ORBEX_PEC.CLASSIFICACAO_PESAGEM CL ON CL.ID_CLASSIFICACAO_PESAGEM = C.ID_CLASSIFICACAO_PESAGEM"),
        QStringLiteral("  JOIN ORBEX_PEC.LOTE_ABATE_PRECO LP ON LP.ID_CLASSIFICACAO_PESAGEM = C.ID_CLASSIFICACAO_PESAGEM"),
        QStringLiteral("   AND LP.ID_LOTE_ABATE = :ID_LOTE_ABATE"),
        QStringLiteral(" WHERE") + kFiltroPesagens,
        QStringLiteral(" GROUP BY CL.DESCRICAO, LP.VALOR_UNITARIO ORDER BY CL.DESCRICAO"),
    };
    parametros(q, especie, faixa);
    std::vector<LinhaPrecoClassificacao> out;
    for (q.First(); !q.Eof(); q.Next())
        out.push_back({txt(q, "DESCRICAO"), num(q, "Quantidade"), num(q, "Peso"), num(q, "Média"), num(q, "Média@"),
                       num(q, "Valor@")});
    return out;
}

}  // namespace weighing
