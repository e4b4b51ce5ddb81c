// The return invoices of a settlement, kept by the billing detail in step with the
// settlement's returns: the incoming return invoice (individual settlements), the
// outgoing one (every settlement with returns), their numbering and tax data, and
// their deletion or unlinking when the returns are gone.

#include "src/billing/U_FaturamentoDetalhe.h"

#include <initializer_list>
#include <optional>
#include <utility>

#include "platform/data/Database.h"
#include "platform/ui/Dialogs.h"

#include "src/billing/AcertoDevolucoesRegras.h"
#include "src/billing/U_FaturamentoEntrada.h"
#include "src/frame/U_ORBEX.h"

namespace {

// Runs one statement on the shared connection, so it joins the transaction open there and ends
// none itself. Values are bound by name, which lets a name that occurs twice in the text, such as
// :VALOR_TOTAL in the header updates, take a single entry in the list. Nothing is caught here: a
// database error goes up to the writer's own handler.
void executaDevolucao(const QStringList& sql, std::initializer_list<std::pair<const char*, QVariant>> parametros) {
    db::Query q(db::Data_Base());
    q.SQL = sql;
    for (const auto& [nome, valor] : parametros) q.ParamByName(QString::fromLatin1(nome)).SetValue(valor);
    q.ExecSQL();
}

// Calls a stored routine with its parameters added in list order; an empty list calls it without
// any, as the replication switches need. No result is read back, so a routine can report failure
// to the callers only by raising a database error.
void chamaDevolucao(const QString& rotina, std::initializer_list<std::pair<const char*, QVariant>> parametros) {
    db::StoredProc p(db::Data_Base(), rotina);
    for (const auto& [nome, valor] : parametros) p.AddParam(QString::fromLatin1(nome)).SetValue(valor);
    p.ExecProc();
}

// Reads a field of the current row as text, giving an empty string when the data set is closed or
// has no row. Callers can therefore test an absent invoice without a guard of their own:
// ExcluiNotaDevolucaoSaida gets an empty situation when none is linked, which matches none of its
// codes.
QString textoDevolucao(const db::DataSet& d, const char* campo) {
    return d.Active() && !d.IsEmpty() ? d.FieldByName(QString::fromLatin1(campo)).AsString() : QString();
}

// The same tolerance for numbers, with 0 for a closed or empty data set. A missing row and a
// stored 0 look alike to the callers: a category of 0 is written as null, and a total of 0 sends
// GeraDevolucao down the deletion path.
double valorDevolucao(const db::DataSet& d, const char* campo) {
    return d.Active() && !d.IsEmpty() ? d.FieldByName(QString::fromLatin1(campo)).AsFloat() : 0;
}

}  // namespace

// Gives the four return queries their names and SQL without opening any of them. It has to run
// before the other return methods, which only close a query, bind the settlement id and open it
// again.
void TF_FaturamentoDetalhe::CriaConsultasDevolucao() {
    Q_Devolucoes.Name = QStringLiteral("Q_Devolucoes");
    // Type 'C' is priced as quantity times unit price, the other types by their stored total, and
    // type 'V' adds nothing to the counted quantity. Returns of type C with 10 at 250.00 and type
    // V with a total of 300.00 give TOTAL_DEVOLUCAO 2800.00 and TOTAL_QUANTIDADE 10. The window
    // sums repeat on each row, so the totals can be read wherever the cursor stands on a row. The
    // ordering by id settles which return First and Last reach in GeraNotaSaidaDevolucao.
    Q_Devolucoes.SQL = {
        QStringLiteral("SELECT /*PRG# 3321*/ X.*, SUM(X.TOTAL) OVER () TOTAL_DEVOLUCAO,"),
        QStringLiteral("       SUM(X.QUANTIDADE_CONTADA) OVER () TOTAL_QUANTIDADE"),
        QStringLiteral("  FROM (SELECT D.ID_ACERTO_DEVOLUCAO, D.ID_ACERTO, D.ID_ESPECIE_GADO, D.TIPO, D.QUANTIDADE,"),
        QStringLiteral("               D.VALOR_UNITARIO, D.VALOR_TOTAL, EG.DESCRICAO DESCRICAO_ESPECIE,"),
        QStringLiteral("               CASE WHEN D.TIPO = 'C' THEN D.QUANTIDADE * D.VALOR_UNITARIO ELSE D.VALOR_TOTAL END TOTAL,"),
        QStringLiteral("               CASE WHEN D.TIPO = 'V' THEN 0 ELSE D.QUANTIDADE END QUANTIDADE_CONTADA"),
        QStringLiteral("          FROM ORBEX_PEC.ACERTO_DEVOLUCAO D"),
        QStringLiteral("          LEFT JOIN ORBEX_PEC.ESPECIE_GADO EG ON EG.ID_ESPECIE_GADO = D.ID_ESPECIE_GADO"),
        QStringLiteral("         WHERE D.ID_ACERTO = :ID_ACERTO) X"),
        QStringLiteral(" ORDER BY X.ID_ACERTO_DEVOLUCAO"),
    };
    // The incoming invoice reads as printed by its internal use, cancelled or denied by
    // its own situation.
    Q_NotaEntradaDevolucao.Name = QStringLiteral("Q_NotaEntradaDevolucao");
    // The inner join goes through the link kept in the settlement, so an unlinked settlement gives
    // no row. GeraNotaEntradaDevolucao takes that emptiness as the sign to insert an invoice
    // instead of updating one. An invoice with SITUACAO 'F' and USO_INTERNO 'I' reads as 'I',
    // while one with SITUACAO 'C' reads as 'C' whatever its internal use.
    Q_NotaEntradaDevolucao.SQL = {
        QStringLiteral("SELECT /*PRG# 3321*/ NE.SEQUENCIAL_NOTA_ENTRADA, NE.NOTA_ENTRADA, NE.SERIE, NE.ESPECIE,"),
        QStringLiteral("       CASE WHEN NE.SITUACAO IN ('C', 'R') THEN NE.SITUACAO ELSE NE.USO_INTERNO END SITUACAO"),
        QStringLiteral("  FROM ORBEX_PEC.ACERTO A"),
        QStringLiteral("  JOIN ORBEX_MAT.NOTA_ENTRADA NE ON NE.SEQUENCIAL_NOTA_ENTRADA = A.SEQ_NOTA_ENTRADA_DEVOLUCAO"),
        QStringLiteral(" WHERE A.ID_ACERTO = :id_acerto"),
    };
    Q_NotaSaidaDevolucao.Name = QStringLiteral("Q_NotaSaidaDevolucao");
    // Here SITUACAO is the invoice's own column, untranslated: the deletion compares it directly
    // with 'I', 'C' and 'R'. As with the incoming query, no row means that no invoice is linked.
    Q_NotaSaidaDevolucao.SQL = {
        QStringLiteral("SELECT /*PRG# 3321*/ NS.*"),
        QStringLiteral("  FROM ORBEX_PEC.ACERTO A"),
        QStringLiteral("  JOIN ORBEX_MAT.NOTA_SAIDA NS ON NS.SEQUENCIAL_NOTA_SAIDA = A.SEQ_NOTA_SAIDA_DEVOLUCAO"),
        QStringLiteral(" WHERE A.ID_ACERTO = :id_acerto"),
    };
    // The situations the returns' checks and the deletion read: the outgoing one as the
    // invoice list shows it; the incoming one from its NF-e, else printed ('A') only
    // when its internal use says so, denied ('G') when refused.
    Q_SituacaoNotasDevolucao.Name = QStringLiteral("Q_SituacaoNotasDevolucao");
    // The situation of a linked NF-e wins over the invoice's own. Without one, an outgoing invoice
    // in 'I' reads as 'A', one in 'R' as 'G' and one in 'C' as 'D'. UNION ALL keeps both invoices
    // even when number and situation happen to be equal, where a plain UNION would merge them into
    // one row. The parameter occurs in both halves and is bound once.
    Q_SituacaoNotasDevolucao.SQL = {
        QStringLiteral("SELECT /*PRG# 3321*/ NS.NOTA_SAIDA NOTA,"),
        QStringLiteral("       COALESCE(NFE.SITUACAO, CASE NS.SITUACAO WHEN 'I' THEN 'A' WHEN 'R' THEN 'G' ELSE 'D' END) SITUACAO"),
        QStringLiteral("  FROM ORBEX_PEC.ACERTO A"),
        QStringLiteral("  JOIN ORBEX_MAT.NOTA_SAIDA NS ON NS.SEQUENCIAL_NOTA_SAIDA = A.SEQ_NOTA_SAIDA_DEVOLUCAO"),
        QStringLiteral("  LEFT JOIN ORBEX_NFE.NOTA_FISCAL NFE ON NFE.ID_NOTA_FISCAL = NS.ID_NOTA_FISCAL"),
        QStringLiteral(" WHERE A.ID_ACERTO = :id_acerto"),
        QStringLiteral("UNION ALL"),
        QStringLiteral("SELECT NE.NOTA_ENTRADA NOTA,"),
        QStringLiteral("       COALESCE(NFE.SITUACAO, CASE WHEN NE.SITUACAO = 'R' THEN 'G'"),
        QStringLiteral("                                   WHEN NE.USO_INTERNO = 'I' THEN 'A' ELSE 'D' END) SITUACAO"),
        QStringLiteral("  FROM ORBEX_PEC.ACERTO A"),
        QStringLiteral("  JOIN ORBEX_MAT.NOTA_ENTRADA NE ON NE.SEQUENCIAL_NOTA_ENTRADA = A.SEQ_NOTA_ENTRADA_DEVOLUCAO"),
        QStringLiteral("  LEFT JOIN ORBEX_NFE.NOTA_FISCAL NFE ON NFE.ID_NOTA_FISCAL = NE.ID_NOTA_FISCAL"),
        QStringLiteral(" WHERE A.ID_ACERTO = :id_acerto"),
    };
}

// A block of the original that ends with "COMMIT;": everything the session did so far
// is committed. The plant's server went on in a new transaction that the caller ends,
// so the steps after it stay together here too. While a return is being posted or
// deleted its whole change is one transaction, which the return's handler commits or
// rolls back: a failure then leaves the returns and their invoices as they were.
void TF_FaturamentoDetalhe::ComitaBlocoDevolucao() {
    db::Database& base = db::Data_Base();
    // With no transaction open there is nothing to commit, and starting one here would leave it to
    // a caller that never opened it.
    if (!base.InTransaction() || DevolucaoNumaTransacao) return;
    base.Commit();
    base.StartTransaction();
}

// Gives the id on the current row of Q_Acerto, or 0 when that query is closed or empty. The return
// methods bind this value to find the settlement and to set or clear its invoice links. A double
// holds whole numbers exactly up to 2^53, so the id loses nothing on the way.
double TF_FaturamentoDetalhe::IdAcertoDevolucao() const {
    return Q_Acerto.Active() && !Q_Acerto.IsEmpty() ? Q_Acerto.FieldByName(QStringLiteral("ID_ACERTO")).AsFloat() : 0;
}

// True only when the parameter is 1 and the settlement is an individual's: parameter 1 with
// ACERTO_PESSOA_JURIDICA 1 still gives false. The settlement is read only when the parameter is
// on. GeraNotaEntradaDevolucao writes no invoice when this is true, and GeraNotaSaidaDevolucao
// asks the same question to choose its header row, so the two must keep using one answer.
bool TF_FaturamentoDetalhe::SomarQuantidadeDevolvidaNotaEntrada() {
    const bool soma = Q_Parametros.Active() && !Q_Parametros.IsEmpty() &&
                      Q_Parametros.FieldByName(QStringLiteral("SOMA_DEVOLUCAO_NOTA_ENTRADA")).AsInteger() == 1;
    return soma && Q_Acerto.FieldByName(QStringLiteral("ACERTO_PESSOA_JURIDICA")).AsInteger() == 0;
}

// Lists the number and translated situation of each linked return invoice, and nothing when none
// is linked. The query is reopened on each call, so links written earlier in the same transaction
// are seen. It has no ORDER BY, so callers should not depend on which invoice comes first.
std::vector<SituacaoNotaDevolucao> TF_FaturamentoDetalhe::SituacoesNotasDevolucao(double idAcerto) {
    Q_SituacaoNotasDevolucao.Close();
    Q_SituacaoNotasDevolucao.ParamByName(QStringLiteral("id_acerto")).SetAsFloat(idAcerto);
    Q_SituacaoNotasDevolucao.Open();
    std::vector<SituacaoNotaDevolucao> notas;
    for (Q_SituacaoNotasDevolucao.First(); !Q_SituacaoNotasDevolucao.Eof(); Q_SituacaoNotasDevolucao.Next())
        notas.push_back({Q_SituacaoNotasDevolucao.FieldByName(QStringLiteral("NOTA")).AsString(),
                         Q_SituacaoNotasDevolucao.FieldByName(QStringLiteral("SITUACAO")).AsString()});
    return notas;
}

// Brings the return invoices into line with the returns now stored. It reloads the company
// parameters and the returns, then either removes the invoices or has the writers create or
// refresh them. It can be repeated after each change of the returns, because both writers look for
// a linked invoice first and update that one instead of adding another.
void TF_FaturamentoDetalhe::GeraDevolucao() {
    // 1.
    Q_VenParametros.Close();
    Q_VenParametros.ParamByName(QStringLiteral("codigo_empresa")).SetValue(Empresa());
    Q_VenParametros.Open();
    // The query stays open after this method's own test, since both writers take their totals and
    // their items from it. Closed, it would make valorDevolucao report a total of 0.
    Q_Devolucoes.Close();
    Q_Devolucoes.ParamByName(QStringLiteral("ID_ACERTO")).SetAsFloat(IdAcertoDevolucao());
    Q_Devolucoes.Open();
    // 2.
    if (Q_Devolucoes.IsEmpty() || valorDevolucao(Q_Devolucoes, "TOTAL_DEVOLUCAO") == 0) {
        // Returns without value count as no returns. A single return of type C with quantity 5 at
        // unit price 0 totals 0 and ends here, just as an empty list does.
        ExcluiNotaDevolucao();
        return;
    }
    // 3. / 4.
    if (Q_Acerto.FieldByName(QStringLiteral("ACERTO_PESSOA_JURIDICA")).AsInteger() == 0) GeraNotaEntradaDevolucao();
    // Written for both kinds of settlement, and after the incoming invoice. When this step fails,
    // its handler calls ExcluiNotaDevolucao, which also takes away the incoming invoice just
    // written.
    GeraNotaSaidaDevolucao();
}

// Creates or refreshes the incoming return invoice from Q_Devolucoes, which GeraDevolucao must
// have opened. The header comes first, then the items are deleted and rebuilt, so changed or
// removed returns leave no old lines, and last the tax routine runs. A database error removes the
// invoice with its link and is thrown again with a prefix for the user.
void TF_FaturamentoDetalhe::GeraNotaEntradaDevolucao() {
    if (SomarQuantidadeDevolvidaNotaEntrada()) return;
    db::Database& base = db::Data_Base();
    const double idAcerto = IdAcertoDevolucao();
    const double total = valorDevolucao(Q_Devolucoes, "TOTAL_DEVOLUCAO");
    // Declared outside the try block so that the handler knows which invoice to remove. It stays 0
    // until an invoice is found or a sequence is drawn, and 0 makes the handler skip the clean-up.
    double sequencial = 0;
    try {
        // A block that commits ends the guard's transaction: a new guard covers the rest.
        std::optional<db::Savepoint> ponto;
        ponto.emplace(base);
        // Closes the current guard, ends the block and opens the next guard. The release has to
        // come first, because a commit discards the transaction's savepoints and the guard would
        // then refer to one that no longer exists. When ComitaBlocoDevolucao decides not to
        // commit, the new guard simply starts later in the same transaction.
        auto comita = [&] {
            ponto->Release();
            ComitaBlocoDevolucao();
            ponto.emplace(base);
        };
        // 1.
        Q_NotaEntradaDevolucao.Close();
        Q_NotaEntradaDevolucao.ParamByName(QStringLiteral("id_acerto")).SetAsFloat(idAcerto);
        Q_NotaEntradaDevolucao.Open();
        if (!Q_NotaEntradaDevolucao.IsEmpty()) {
            // 2.
            sequencial = Q_NotaEntradaDevolucao.FieldByName(QStringLiteral("SEQUENCIAL_NOTA_ENTRADA")).AsFloat();
            // Only the two totals of an existing invoice change, both from the one bound value.
            // Its number, series, dates and category stay as they were first written.
            executaDevolucao({QStringLiteral("UPDATE /*PRG# 3321*/ ORBEX_MAT.NOTA_ENTRADA SET VALOR_TOTAL = :VALOR_TOTAL,"),
                              QStringLiteral("       TOTAL_PRODUTOS = :VALOR_TOTAL"),
                              QStringLiteral(" WHERE SEQUENCIAL_NOTA_ENTRADA = :OLD_SEQUENCIAL_NOTA_ENTRADA")},
                             {{"VALOR_TOTAL", total}, {"OLD_SEQUENCIAL_NOTA_ENTRADA", sequencial}});
        } else {
            // 3.
            sequencial = ProximaSequencia(QStringLiteral("ORBEX_MAT.SQ_NOTA_ENTRADA"));
            const QString serieParametros = textoDevolucao(Q_Parametros, "SERIE");
            // The rule settles two separate things: whether the number comes from ProximoNumeroNF
            // or repeats the sequence just drawn, and which parameters supply series and species.
            // With proximoNumero false and sequence 8123, the invoice number is 8123 as well.
            const NumeracaoNotaEntradaDevolucao regra = EscolheNumeracaoNotaEntradaDevolucao(
                BuscaConfiguracao(QStringLiteral("CALCULO_FATURAMENTO")).toString(), utiliza_nfe, tipo_ambiente,
                static_cast<int>(valorDevolucao(Q_VenParametros, "CONTROLA_NUMERACAO_NOTA")), serieParametros);
            // ProximoNumeroNF takes the numbering lock, held with the insert until the
            // transaction ends; the invoice table's unique index is the last guard.
            const double numero = regra.proximoNumero ? ProximoNumeroNF() : sequencial;
            // Series and species switch together on the same flag. With materiaPrima set both come
            // from the sales parameters that GeraDevolucao reloaded; otherwise the series is that
            // of Q_Parametros and the species is the fixed 'NF'.
            const QString serie = regra.materiaPrima ? textoDevolucao(Q_VenParametros, "SERIE_MATERIA_PRIMA") : serieParametros;
            const QString especie =
                regra.materiaPrima ? textoDevolucao(Q_VenParametros, "ESPECIE_MATERIA_PRIMA") : QStringLiteral("NF");
            const double categoria = valorDevolucao(Q_Parametros, "CATEGORIA_DEVOLUCAO_ENTRADA");
            QString formaPgto, descricaoPgto;
            // Fills both payment texts through its reference arguments, so it has to run before
            // they are bound to the insert.
            BuscaPgtoSefazCategoria(formaPgto, descricaoPgto, categoria);
            db::Query insere(base);
            insere.SQL = {
                QStringLiteral("INSERT /*PRG# 3321*/ INTO ORBEX_MAT.NOTA_ENTRADA"),
                QStringLiteral("  (SEQUENCIAL_NOTA_ENTRADA, SENHA, CODIGO_EMPRESA, CODIGO_FORNECEDOR, ESPECIE, SERIE, NOTA_ENTRADA,"),
                QStringLiteral("   ID_PROPRIEDADE_RURAL, SEQUENCIAL_CATEGORIA_ENTRADA, DATA_ENTRADA, DATA_EMISSAO, DATA_LIVRO,"),
                QStringLiteral("   TOTAL_PRODUTOS, DESCONTOS, FRETE, VALOR_TOTAL, TIPO_FRETE, PESO_BRUTO, PESO_LIQUIDO,"),
                QStringLiteral("   DESPESAS_ACESSORIAS, CONFERIDA, BASE_ICMS, ALIQUOTA_ICMS, VALOR_ICMS, ISENTOS_ICMS, OUTRAS_ICMS,"),
                QStringLiteral("   BASE_IPI, ALIQUOTA_IPI, VALOR_IPI, OUTRAS_IPI, SITUACAO, ORIGEM, TIPO, OBSERVACOES_ADICIONAIS,"),
                QStringLiteral("   FORMA_PGTO_SEFAZ, DESC_MEIO_PAGAMENTO_SEFAZ)"),
                QStringLiteral("VALUES"),
                QStringLiteral("  (:SEQUENCIAL_NOTA_ENTRADA, NEXTVAL('ORBEX_MAT.SQ_SENHA_NOTA'), :CODIGO_EMPRESA, :CODIGO_FORNECEDOR,"),
                QStringLiteral("   :ESPECIE, :SERIE, :NOTA_ENTRADA, :ID_PROPRIEDADE_RURAL, :SEQUENCIAL_CATEGORIA_ENTRADA,"),
                QStringLiteral("   TRUNC(CAST(:DATA_ENTRADA AS TIMESTAMP)), TRUNC(CAST(:DATA_EMISSAO AS TIMESTAMP)),"),
                QStringLiteral("   TRUNC(CAST(:DATA_EMISSAO AS TIMESTAMP)), :VALOR_TOTAL, 0, 0, :VALOR_TOTAL, :TIPO_FRETE, 0, 0,"),
                QStringLiteral("   0, 'N', 0, 0, 0, 0, 0, 0, 0, 0, 0, 'F', 'F', 'D', :OBSERVACOES_ADICIONAIS,"),
                QStringLiteral("   :FORMA_PGTO_SEFAZ, :DESC_MEIO_PAGAMENTO_SEFAZ)"),
            };
            auto par = [&](const char* nome) -> db::Param& { return insere.ParamByName(QString::fromLatin1(nome)); };
            par("SEQUENCIAL_NOTA_ENTRADA").SetAsFloat(sequencial);
            par("CODIGO_EMPRESA").SetValue(Empresa());
            par("CODIGO_FORNECEDOR").SetValue(Q_Acerto.FieldByName(QStringLiteral("CODIGO_FORNECEDOR")).Value());
            par("ESPECIE").SetAsString(especie);
            par("SERIE").SetAsString(serie);
            par("NOTA_ENTRADA").SetAsFloat(numero);
            par("ID_PROPRIEDADE_RURAL").SetValue(Q_Acerto.FieldByName(QStringLiteral("ID_PROPRIEDADE_RURAL")).Value());
            // A category that is missing or 0 is stored as null, so the invoice never refers to a
            // category 0.
            par("SEQUENCIAL_CATEGORIA_ENTRADA").SetValue(categoria > 0 ? QVariant(categoria) : QVariant());
            // An empty date edit is stored as null. From a filled one the statement's TRUNC drops
            // the time of day, and the emission date is also used for DATA_LIVRO.
            par("DATA_ENTRADA").SetValue(cxDateEdit2->IsEmpty() ? QVariant() : QVariant(cxDateEdit2->DateTime()));
            par("DATA_EMISSAO").SetValue(cxDateEdit1->IsEmpty() ? QVariant() : QVariant(cxDateEdit1->DateTime()));
            par("VALOR_TOTAL").SetAsFloat(total);
            par("TIPO_FRETE").SetValue(principal_.MainTable.FieldByName(QStringLiteral("TIPO_FRETE")).Value());
            par("OBSERVACOES_ADICIONAIS").SetAsString(textoDevolucao(Q_Parametros, "OBSERVACAO_ADICIONAL"));
            par("FORMA_PGTO_SEFAZ").SetAsString(formaPgto);
            par("DESC_MEIO_PAGAMENTO_SEFAZ").SetAsString(descricaoPgto);
            insere.ExecSQL();
            // The link is set after the insert, when the row it names exists, and before the block
            // ends. If the header were committed without it, Q_NotaEntradaDevolucao would not find
            // the invoice and the next run would create a second one.
            executaDevolucao({QStringLiteral("UPDATE /*PRG# 3321*/ orbex_pec.acerto SET seq_nota_entrada_devolucao = :seq"),
                              QStringLiteral(" WHERE id_acerto = :id_acerto")},
                             {{"seq", sequencial}, {"id_acerto", idAcerto}});
            // Outside the single-transaction mode the header and its link are permanent from here
            // on. A later failure is undone only back to the new guard, which is why the handler
            // deletes the invoice explicitly.
            comita();
        }
        // 4.
        executaDevolucao({QStringLiteral("DELETE /*PRG# 3321*/ FROM orbex_pec.item_descricao_nota"),
                          QStringLiteral(" WHERE SEQUENCIAL_NOTA_ENTRADA = :OLD_SEQUENCIAL_NOTA_ENTRADA")},
                         {{"OLD_SEQUENCIAL_NOTA_ENTRADA", sequencial}});
        // 5.
        DadosTributacaoDevolucao t;
        // One set of tax data serves all items of the invoice. It is filled with nulls when the
        // settlement has no source item, and the items are then written without those codes.
        BuscaDadosTributacaoDevolucao(idAcerto, t);
        // Decides whether the PIS and COFINS columns of each item are filled. With another method
        // they are all written as null, bases and values included.
        const bool metodoB = vMetodoPisCofins == QLatin1String("METODO_B");
        const QVariant unidade = Q_Parametros.IsEmpty() ? QVariant()
                                                        : Q_Parametros.FieldByName(QStringLiteral("UNIDADE_MEDIDA_NOTA_ENTRADA")).Value();
        // Leaves the shared cursor past the last return. GeraNotaSaidaDevolucao therefore
        // positions it again before it reads a row.
        for (Q_Devolucoes.First(); !Q_Devolucoes.Eof(); Q_Devolucoes.Next()) {
            const double quantidade = Q_Devolucoes.FieldByName(QStringLiteral("QUANTIDADE")).AsFloat();
            const double unitario = Q_Devolucoes.FieldByName(QStringLiteral("VALOR_UNITARIO")).AsFloat();
            const double item = quantidade * unitario;
            db::Query insere(base);
            insere.SQL = {
                QStringLiteral("INSERT /*PRG# 3321*/ INTO orbex_pec.item_descricao_nota"),
                QStringLiteral("  (ID_ITEM_DESCRICAO_NOTA, SEQUENCIAL_NOTA_ENTRADA, QUANTIDADE, DESCRICAO, VALOR_UNITARIO, ALIQUOTA_ICMS,"),
                QStringLiteral("   VALOR_TOTAL_ITEM, CODIGO_UNIDADE_MEDIDA, CODIGO_SITUACAO_TRIBUTARIA, SITUACAO_TRIBUTARIA_ICMS,"),
                QStringLiteral("   SITUACAO_TRIBUTARIA_IPI, CODIGO_NATUREZA_OPERACAO, id_classificacao_fiscal, situacao_tributaria_pis,"),
                QStringLiteral("   situacao_tributaria_cofins, aliquota_percentual_pis, aliquota_percentual_cofins, base_calculo_pis,"),
                QStringLiteral("   base_calculo_cofins, valor_pis_nfe, valor_cofins_nfe, codigo_tipo_credito_piscofins,"),
                QStringLiteral("   codigo_base_credito_piscofins, cred_presumido_piscofins, aliquota_ipi, aliquota_ipi_nfe,"),
                QStringLiteral("   id_especie_gado, icms_diferido)"),
                QStringLiteral("VALUES"),
                QStringLiteral("  (NEXTVAL('ORBEX_PEC.SQ_ITEM_DESCRICAO_NOTA'), :SEQUENCIAL_NOTA_ENTRADA, :QUANTIDADE, :DESCRICAO,"),
                QStringLiteral("   :VALOR_UNITARIO, :ALIQUOTA_ICMS, :VALOR_TOTAL_ITEM, :CODIGO_UNIDADE_MEDIDA, :CODIGO_SITUACAO_TRIBUTARIA,"),
                QStringLiteral("   :SITUACAO_TRIBUTARIA_ICMS, :SITUACAO_TRIBUTARIA_IPI, :CODIGO_NATUREZA_OPERACAO, :id_classificacao_fiscal,"),
                QStringLiteral("   :situacao_tributaria_pis, :situacao_tributaria_cofins, :aliquota_percentual_pis,"),
                QStringLiteral("   :aliquota_percentual_cofins, :base_calculo_pis, :base_calculo_cofins, :valor_pis_nfe, :valor_cofins_nfe,"),
                QStringLiteral("   :codigo_tipo_credito_piscofins, :codigo_base_credito_piscofins, :cred_presumido_piscofins, 0, 0,"),
                QStringLiteral("   :id_especie_gado, :icms_diferido)"),
            };
            auto par = [&](const char* nome) -> db::Param& { return insere.ParamByName(QString::fromLatin1(nome)); };
            par("SEQUENCIAL_NOTA_ENTRADA").SetAsFloat(sequencial);
            par("QUANTIDADE").SetAsFloat(quantidade);
            par("DESCRICAO").SetAsString(Q_Devolucoes.FieldByName(QStringLiteral("DESCRICAO_ESPECIE")).AsString());
            par("VALOR_UNITARIO").SetAsFloat(unitario);
            par("ALIQUOTA_ICMS").SetValue(t.vAliquotaIcms);
            par("VALOR_TOTAL_ITEM").SetAsFloat(item);
            // A return of type 'V' is always measured in 'UN'. The other types take the configured
            // unit, or null when there is no parameter row.
            par("CODIGO_UNIDADE_MEDIDA").SetValue(Q_Devolucoes.FieldByName(QStringLiteral("TIPO")).AsString() == QLatin1String("V")
                                                      ? QVariant(QStringLiteral("UN"))
                                                      : unidade);
            par("CODIGO_SITUACAO_TRIBUTARIA").SetValue(t.vCodigoSituacaoTributaria);
            par("SITUACAO_TRIBUTARIA_ICMS").SetValue(t.vSituacaoTributariaIcms);
            par("SITUACAO_TRIBUTARIA_IPI").SetValue(t.vSituacaoTributariaIpi);
            par("CODIGO_NATUREZA_OPERACAO").SetValue(t.vCodigoNaturezaOperacao);
            par("id_classificacao_fiscal").SetValue(t.vIdClassificacaoFiscal);
            par("icms_diferido").SetValue(t.V_IcmsDiferido);
            par("id_especie_gado").SetValue(Q_Devolucoes.FieldByName(QStringLiteral("ID_ESPECIE_GADO")).Value());
            // A named null QVariant gives both sides of the conditional expressions below the same
            // type.
            const QVariant nulo;
            par("situacao_tributaria_pis").SetValue(metodoB ? t.vSituacaoTributariaPis : nulo);
            par("situacao_tributaria_cofins").SetValue(metodoB ? t.vSituacaoTributariaCofins : nulo);
            par("aliquota_percentual_pis").SetValue(metodoB ? t.vAliquotaPercentualPis : nulo);
            par("aliquota_percentual_cofins").SetValue(metodoB ? t.vAliquotaPercentualCofins : nulo);
            par("codigo_tipo_credito_piscofins").SetValue(metodoB ? t.vCodigoTipoCreditoPisCofins : nulo);
            par("codigo_base_credito_piscofins").SetValue(metodoB ? t.vCodigoBaseCreditoPisCofins : nulo);
            par("cred_presumido_piscofins").SetValue(metodoB ? t.vCredPresumidoPisCofins : nulo);
            par("base_calculo_pis").SetValue(metodoB ? QVariant(item) : nulo);
            par("base_calculo_cofins").SetValue(metodoB ? QVariant(item) : nulo);
            // The rates are percentages, hence the division by 100: an item of 2000.00 at a rate
            // of 1.65 gives 33.00. A null rate converts to 0, so under METODO_B the value becomes
            // 0 and not null.
            par("valor_pis_nfe").SetValue(metodoB ? QVariant(item * t.vAliquotaPercentualPis.toDouble() / 100) : nulo);
            par("valor_cofins_nfe").SetValue(metodoB ? QVariant(item * t.vAliquotaPercentualCofins.toDouble() / 100) : nulo);
            insere.ExecSQL();
        }
        // 6.
        chamaDevolucao(QStringLiteral("orbex_mat.pkg_tributacao_entrada.gera_trib_gado_avulsa"),
                       {{"p_sequencial_nota_entrada", sequencial}, {"p_codigo_empresa", Empresa()}});
        // Ends the block that holds the rebuilt items and the tax routine's work. Until this point
        // a failure undoes them together.
        comita();
        // The helper has just opened one more guard. Releasing it leaves nothing to be undone when
        // the scope ends.
        ponto->Release();
    } catch (const db::EAbort&) {
        // An abort passes through as it is, without the clean-up below and without being turned
        // into a database error that would show the user a second message.
        throw;
    } catch (const db::EDatabaseError& e) {
        // The failed step was undone back to the guard; the clean-up runs in the same
        // transaction, and the invoice goes even when it existed before.
        if (sequencial > 0) {
            // The settlement lets go of the invoice before the invoice is deleted. In the other
            // order a foreign key on the link, where there is one, would refuse the delete.
            executaDevolucao({QStringLiteral("UPDATE /*PRG# 3321*/ orbex_pec.acerto SET seq_nota_entrada_devolucao = NULL"),
                              QStringLiteral(" WHERE id_acerto = :id_acerto")},
                             {{"id_acerto", idAcerto}});
            // Tax rows and items go before the header they belong to. A table name cannot be bound
            // as a parameter, so it is put into the text, and it comes only from this fixed list.
            for (const char* tabela : {"orbex_mat.tributacao_entrada", "orbex_pec.item_descricao_nota", "orbex_mat.nota_entrada"})
                executaDevolucao({QStringLiteral("DELETE /*PRG# 3321*/ FROM %1 WHERE sequencial_nota_entrada = :seq")
                                      .arg(QString::fromLatin1(tabela))},
                                 {{"seq", sequencial}});
            // Makes the clean-up permanent before the error is thrown. If the caller then rolled
            // back, it would otherwise bring back the header that an earlier block had committed.
            // In the single-transaction mode nothing is committed here and the return's handler
            // decides.
            ComitaBlocoDevolucao();
        }
        // The new error adds the prefix and keeps the SQL state and the statement, so a caller can
        // still tell what kind of failure it was.
        throw db::EDatabaseError(QStringLiteral("Erro ao gerar a Nota de Entrada (Devolução) \r") + e.Message(), e.SqlState(),
                                 e.Statement());
    }
}

// Creates or refreshes the outgoing return invoice from the open Q_Devolucoes, rebuilds its items,
// runs the item and tax routines and, for an individual's settlement, stores the total as a
// deduction on the payment. One guard covers all of it and nothing is committed on the way, unlike
// in the incoming writer. On a database error the whole step is undone, and then both return
// invoices are removed.
void TF_FaturamentoDetalhe::GeraNotaSaidaDevolucao() {
    db::Database& base = db::Data_Base();
    const double idAcerto = IdAcertoDevolucao();
    const double total = valorDevolucao(Q_Devolucoes, "TOTAL_DEVOLUCAO");
    const QString unidade = textoDevolucao(Q_Parametros, "UNIDADE_MEDIDA_NOTA_ENTRADA");
    // The configured unit decides where quantities go: with KG the items carry them as weight and
    // the header gets no volume count, otherwise they are counted as pieces.
    const bool kg = unidade == QLatin1String("KG");
    const bool pj = Q_Acerto.FieldByName(QStringLiteral("ACERTO_PESSOA_JURIDICA")).AsInteger() == 1;
    try {
        db::Savepoint ponto(base);
        // The return the header follows: the last one when the incoming writer has just
        // gone through them, else the first.
        if (!pj && !SomarQuantidadeDevolvidaNotaEntrada()) Q_Devolucoes.Last();
        else Q_Devolucoes.First();
        // Looks at the chosen row alone, which matters when types are mixed. With a C return
        // followed by a V return, the last row makes a new header a value return with 0 volumes,
        // while the first row makes it a quantity return. An existing header is not affected.
        const bool tipoValor = Q_Devolucoes.FieldByName(QStringLiteral("TIPO")).AsString() == QLatin1String("V");
        // 1.
        Q_NotaSaidaDevolucao.Close();
        Q_NotaSaidaDevolucao.ParamByName(QStringLiteral("id_acerto")).SetAsFloat(idAcerto);
        Q_NotaSaidaDevolucao.Open();
        // ROW SHARE lets other sessions go on reading and changing rows. It holds off only those
        // that ask for the table exclusively, until the transaction ends or is rolled back past
        // this point.
        executaDevolucao({QStringLiteral("LOCK TABLE orbex_mat.nota_entrada IN ROW SHARE MODE")}, {});
        double sequencial = 0;
        if (!Q_NotaSaidaDevolucao.IsEmpty()) {
            // 2.
            sequencial = Q_NotaSaidaDevolucao.FieldByName(QStringLiteral("SEQUENCIAL_NOTA_SAIDA")).AsFloat();
            // With KG the stored volume count is kept; otherwise it becomes the counted quantity,
            // so C with 10 and V with 3 give 10. The flag is passed as 1 or 0 and compared inside
            // the statement. Number, series and dates of the existing invoice do not change.
            executaDevolucao(
                {QStringLiteral("UPDATE /*PRG# 3321*/ ORBEX_MAT.NOTA_SAIDA SET TOTAL_PRODUTOS = :VALOR_TOTAL, VALOR_TOTAL = :VALOR_TOTAL,"),
                 QStringLiteral("       QUANTIDADE_VOLUMES = CASE WHEN :KG = 1 THEN QUANTIDADE_VOLUMES ELSE :QUANTIDADE_VOLUMES END"),
                 QStringLiteral(" WHERE SEQUENCIAL_NOTA_SAIDA = :OLD_SEQUENCIAL_NOTA_SAIDA")},
                {{"VALOR_TOTAL", total}, {"KG", kg ? 1 : 0},
                 {"QUANTIDADE_VOLUMES", valorDevolucao(Q_Devolucoes, "TOTAL_QUANTIDADE")},
                 {"OLD_SEQUENCIAL_NOTA_SAIDA", sequencial}});
        } else {
            // 3.
            sequencial = ProximaSequencia(QStringLiteral("ORBEX_MAT.SQ_NOTA_SAIDA"));
            QString especie, serie;
            double numero = 0;
            // Fills species, series and number through its reference arguments. It takes the
            // sequence as input, so that has to be drawn first.
            ProximoNumeroNFSaida(especie, serie, numero, sequencial);
            // The volume count ends in one of three ways: 0 for a value return, the counted
            // quantity for pieces, and null when the unit is KG. The emission purpose is set only
            // for a value return and stays null otherwise.
            QVariant volumes;
            QVariant finalidade;
            QString observacaoCorpo;
            if (tipoValor) {
                volumes = 0;
                const QVariant f = Q_Parametros.IsEmpty() ? QVariant()
                                                          : Q_Parametros.FieldByName(QStringLiteral("FINALIDADE_EMISSAO_DEV_VALOR")).Value();
                finalidade = f;
                // The producer's invoice is the one typed in the settlement detail. Without that
                // window a default note is used, so the lines below need no pointer check.
                const NotaTerceirosDigitada nota = DetalheAcerto != nullptr ? DetalheAcerto->NotaTerceiros() : NotaTerceirosDigitada{};
                db::Query produtor(base);
                produtor.SQL = {
                    QStringLiteral("SELECT /*PRG# 3321*/ NFP.NUMERO_NOTA_FISCAL_PRODUTOR, NFP.DATA_EMISSAO"),
                    QStringLiteral("  FROM ORBEX_PEC.NOTA_FISCAL_PRODUTOR NFP"),
                    QStringLiteral(" WHERE NFP.ID_PROPRIEDADE_RURAL = :ID_PROPRIEDADE_RURAL"),
                    QStringLiteral("   AND NFP.NUMERO_NOTA_FISCAL_PRODUTOR = :NUMERO AND NFP.SERIE = :SERIE"),
                };
                produtor.ParamByName(QStringLiteral("ID_PROPRIEDADE_RURAL"))
                    .SetValue(Q_Acerto.FieldByName(QStringLiteral("ID_PROPRIEDADE_RURAL")).Value());
                // Blanks around the typed number and series are removed, because the query
                // compares them for equality.
                produtor.ParamByName(QStringLiteral("NUMERO")).SetAsString(nota.numero.trimmed());
                produtor.ParamByName(QStringLiteral("SERIE")).SetAsString(nota.serie.trimmed());
                produtor.Open();
                // The body text is written only when this farm has a producer invoice with that
                // number and series. Otherwise it stays empty and the invoice is still created.
                if (!produtor.IsEmpty())
                    observacaoCorpo = ObservacaoDevolucaoValor(
                        produtor.FieldByName(QStringLiteral("NUMERO_NOTA_FISCAL_PRODUTOR")).AsString(),
                        produtor.FieldByName(QStringLiteral("DATA_EMISSAO")).AsDateTime().date());
            } else if (!kg) {
                volumes = valorDevolucao(Q_Devolucoes, "TOTAL_QUANTIDADE");
            }
            // Only a company's settlement with the parameter at 'P' leaves the farm out of the
            // header. An individual's settlement keeps it whatever the parameter says.
            const bool semFazenda = pj && textoDevolucao(Q_Parametros, "DESTINATARIO_NF_DEVOLUCAO_PJ") == QLatin1String("P");
            const double categoria = valorDevolucao(Q_Parametros, "CATEGORIA_DEVOLUCAO_SAIDA");
            // The header is inserted with a null SITUACAO. Step 6 sets it to 'G' once the items
            // exist, since the volume species of the same update is looked up through those items.
            db::Query insere(base);
            insere.SQL = {
                QStringLiteral("INSERT /*PRG# 3321*/ INTO ORBEX_MAT.NOTA_SAIDA"),
                QStringLiteral("  (SEQUENCIAL_NOTA_SAIDA, NOTA_SAIDA, CODIGO_EMPRESA, ESPECIE, SERIE, DATA_SAIDA, DATA_EMISSAO,"),
                QStringLiteral("   TOTAL_PRODUTOS, VALOR_TOTAL, OBSERVACOES_CORPO, QUANTIDADE_VOLUMES, SITUACAO, TIPO_FRETE,"),
                QStringLiteral("   CODIGO_CLIENTE, SEQUENCIAL_CATEGORIA_PEDIDO, PESO_BRUTO, PESO_LIQUIDO, ORIGEM, ID_PROPRIEDADE_RURAL,"),
                QStringLiteral("   NOTA_MANUAL, VALOR_IPI, ALIQUOTA_FRETE, CODIGO_INDICE, FINALIDADE_EMISSAO)"),
                QStringLiteral("VALUES"),
                QStringLiteral("  (:SEQUENCIAL_NOTA_SAIDA, :NOTA_SAIDA, :CODIGO_EMPRESA, :ESPECIE, :SERIE,"),
                QStringLiteral("   TRUNC(CAST(:DATA_SAIDA AS TIMESTAMP)), TRUNC(CAST(:DATA_EMISSAO AS TIMESTAMP)), :VALOR_TOTAL,"),
                QStringLiteral("   :VALOR_TOTAL, :OBSERVACOES_CORPO, :QUANTIDADE_VOLUMES, NULL, :TIPO_FRETE, :CODIGO_CLIENTE,"),
                QStringLiteral("   :SEQUENCIAL_CATEGORIA_PEDIDO, 0, 0, 'M', :ID_PROPRIEDADE_RURAL, 0, 0, 0, :CODIGO_INDICE,"),
                QStringLiteral("   :FINALIDADE_EMISSAO)"),
            };
            auto par = [&](const char* nome) -> db::Param& { return insere.ParamByName(QString::fromLatin1(nome)); };
            par("SEQUENCIAL_NOTA_SAIDA").SetAsFloat(sequencial);
            par("NOTA_SAIDA").SetAsFloat(numero);
            par("CODIGO_EMPRESA").SetValue(Empresa());
            par("ESPECIE").SetAsString(especie);
            par("SERIE").SetAsString(serie);
            par("DATA_SAIDA").SetValue(cxDateEdit2->IsEmpty() ? QVariant() : QVariant(cxDateEdit2->DateTime()));
            par("DATA_EMISSAO").SetValue(cxDateEdit1->IsEmpty() ? QVariant() : QVariant(cxDateEdit1->DateTime()));
            par("VALOR_TOTAL").SetAsFloat(total);
            par("OBSERVACOES_CORPO").SetAsString(observacaoCorpo);
            par("QUANTIDADE_VOLUMES").SetValue(volumes);
            par("TIPO_FRETE").SetValue(principal_.MainTable.FieldByName(QStringLiteral("TIPO_FRETE")).Value());
            // The customer is the settlement's CODIGO_ENTIDADE, whereas the incoming invoice
            // identifies the same settlement's party by CODIGO_FORNECEDOR.
            par("CODIGO_CLIENTE").SetValue(Q_Acerto.FieldByName(QStringLiteral("CODIGO_ENTIDADE")).Value());
            // As on the incoming invoice, a category of 0 or a missing one becomes null.
            par("SEQUENCIAL_CATEGORIA_PEDIDO").SetValue(categoria > 0 ? QVariant(categoria) : QVariant());
            par("ID_PROPRIEDADE_RURAL").SetValue(semFazenda ? QVariant() : Q_Acerto.FieldByName(QStringLiteral("ID_PROPRIEDADE_RURAL")).Value());
            par("CODIGO_INDICE").SetValue(BuscaConfiguracao(QStringLiteral("MOEDA_NACIONAL")));
            par("FINALIDADE_EMISSAO").SetValue(finalidade);
            insere.ExecSQL();
            // Stored under the same guard as the insert, so invoice and link appear or vanish
            // together. Later runs find the invoice through this link and update it.
            executaDevolucao({QStringLiteral("UPDATE /*PRG# 3321*/ orbex_pec.acerto SET seq_nota_saida_devolucao = :seq"),
                              QStringLiteral(" WHERE id_acerto = :id_acerto")},
                             {{"seq", sequencial}, {"id_acerto", idAcerto}});
        }
        // 4.
        executaDevolucao({QStringLiteral("delete /*PRG# 3321*/ from orbex_mat.item_nota_servico"),
                          QStringLiteral(" where SEQUENCIAL_NOTA_SAIDA = :SEQUENCIAL_NOTA_SAIDA")},
                         {{"SEQUENCIAL_NOTA_SAIDA", sequencial}});
        Q_UF_PropriedadeRural.Close();
        Q_UF_PropriedadeRural.ParamByName(QStringLiteral("id_propriedade_rural"))
            .SetValue(principal_.MainTable.FieldByName(QStringLiteral("ID_PROPRIEDADE_RURAL")).Value());
        Q_UF_PropriedadeRural.Open();
        // A farm in the company's own state selects the in-state operation nature, another state
        // the out-of-state one: SP with SP reads NATUREZA_DEV_DENTRO_ESTADO, MG with SP reads
        // NATUREZA_DEV_FORA_ESTADO. The farm is that of the main table's current row.
        const bool dentroEstado = textoDevolucao(Q_UF_PropriedadeRural, "UF") ==
                                  principal_.Q_Empresa.FieldByName(QStringLiteral("UF")).AsString();
        const QVariant natureza =
            Q_Parametros.IsEmpty() ? QVariant()
                                   : Q_Parametros.FieldByName(dentroEstado ? QStringLiteral("NATUREZA_DEV_DENTRO_ESTADO")
                                                                           : QStringLiteral("NATUREZA_DEV_FORA_ESTADO"))
                                         .Value();
        DadosTributacaoDevolucao t;
        // Supplies the tax codes of the items, except the operation nature: the outgoing items use
        // the one chosen above from the parameters.
        BuscaDadosTributacaoDevolucao(idAcerto, t);
        const bool metodoB = vMetodoPisCofins == QLatin1String("METODO_B");
        // 5.
        for (Q_Devolucoes.First(); !Q_Devolucoes.Eof(); Q_Devolucoes.Next()) {
            const QString tipo = Q_Devolucoes.FieldByName(QStringLiteral("TIPO")).AsString();
            const double quantidade = Q_Devolucoes.FieldByName(QStringLiteral("QUANTIDADE")).AsFloat();
            const double unitario = Q_Devolucoes.FieldByName(QStringLiteral("VALOR_UNITARIO")).AsFloat();
            // A species id of 0 is written as null, so the item does not refer to a species 0.
            const QVariant especie = Q_Devolucoes.FieldByName(QStringLiteral("ID_ESPECIE_GADO")).AsFloat() == 0
                                         ? QVariant()
                                         : Q_Devolucoes.FieldByName(QStringLiteral("ID_ESPECIE_GADO")).Value();
            db::Query insere(base);
            insere.SQL = {
                QStringLiteral("INSERT /*PRG# 3321*/ INTO ORBEX_MAT.ITEM_NOTA_SERVICO"),
                QStringLiteral("  (SEQUENCIAL_ITEM_NOTA_SERVICO, SEQUENCIAL_NOTA_SAIDA, DESCRICAO, QUANTIDADE, VALOR_UNITARIO, VALOR_TOTAL,"),
                QStringLiteral("   INSS, IRRF, IPI, ICMS, PESO, CODIGO_UNIDADE_MEDIDA, CODIGO_SITUACAO_TRIBUTARIA, REDUCAO_BASE_ICMS,"),
                QStringLiteral("   DESCONTO_PERCENTUAL, DESCONTO_VALOR, IPI_VALOR, ISS, CSLL, TIPO, CODIGO_NATUREZA_OPERACAO,"),
                QStringLiteral("   SITUACAO_TRIBUTARIA_ICMS, SITUACAO_TRIBUTARIA_IPI, situacao_tributaria_pis, situacao_tributaria_cofins,"),
                QStringLiteral("   aliquota_percentual_pis, aliquota_percentual_cofins, codigo_tipo_credito_piscofins,"),
                QStringLiteral("   codigo_base_credito_piscofins, cred_presumido_piscofins, id_especie_gado, codigo_ncm, TIPO_DEVOLUCAO,"),
                QStringLiteral("   icms_diferido)"),
                QStringLiteral("VALUES"),
                QStringLiteral("  (NEXTVAL('ORBEX_MAT.SQ_ITEM_NOTA_SERVICO'), :SEQUENCIAL_NOTA_SAIDA, :DESCRICAO, :QUANTIDADE,"),
                QStringLiteral("   :VALOR_UNITARIO, :VALOR_TOTAL, 0, 0, 0, :ICMS, :PESO, :CODIGO_UNIDADE_MEDIDA,"),
                QStringLiteral("   :CODIGO_SITUACAO_TRIBUTARIA, 0, 0, 0, 0, 0, 0, 'P', :CODIGO_NATUREZA_OPERACAO,"),
                QStringLiteral("   :SITUACAO_TRIBUTARIA_ICMS, :SITUACAO_TRIBUTARIA_IPI, :situacao_tributaria_pis,"),
                QStringLiteral("   :situacao_tributaria_cofins, :aliquota_percentual_pis, :aliquota_percentual_cofins,"),
                QStringLiteral("   :codigo_tipo_credito_piscofins, :codigo_base_credito_piscofins, :cred_presumido_piscofins,"),
                QStringLiteral("   :id_especie_gado, NULL, :TIPO_DEVOLUCAO, :icms_diferido)"),
            };
            auto par = [&](const char* nome) -> db::Param& { return insere.ParamByName(QString::fromLatin1(nome)); };
            par("SEQUENCIAL_NOTA_SAIDA").SetAsFloat(sequencial);
            par("DESCRICAO").SetAsString(Q_Devolucoes.FieldByName(QStringLiteral("DESCRICAO_ESPECIE")).AsString());
            // Quantity and weight exclude each other. A return of 120 under KG is stored as
            // QUANTIDADE 0 and PESO 120; under another unit it is QUANTIDADE 120 and PESO 0.
            par("QUANTIDADE").SetAsFloat(kg ? 0 : quantidade);
            par("PESO").SetAsFloat(kg ? quantidade : 0);
            par("VALOR_UNITARIO").SetAsFloat(unitario);
            // Follows the same rule as TOTAL in Q_Devolucoes, so the items add up to the header: C
            // with 10 at 250.00 gives 2500.00, V with a stored total of 300.00 gives 300.00, and
            // the header holds 2800.00. A change to one of the two formulas has to be made in the
            // other as well.
            par("VALOR_TOTAL").SetAsFloat(tipo == QLatin1String("C") ? quantidade * unitario
                                                                      : Q_Devolucoes.FieldByName(QStringLiteral("VALOR_TOTAL")).AsFloat());
            par("CODIGO_UNIDADE_MEDIDA").SetValue(tipo == QLatin1String("V") ? QVariant(QStringLiteral("UN"))
                                                  : unidade.isEmpty()        ? QVariant()
                                                                             : QVariant(unidade));
            par("CODIGO_NATUREZA_OPERACAO").SetValue(natureza);
            par("CODIGO_SITUACAO_TRIBUTARIA").SetValue(t.vCodigoSituacaoTributaria);
            par("SITUACAO_TRIBUTARIA_ICMS").SetValue(t.vSituacaoTributariaIcms);
            par("SITUACAO_TRIBUTARIA_IPI").SetValue(t.vSituacaoTributariaIpi);
            // A missing ICMS rate is written as 0, while the other missing tax codes stay null.
            par("ICMS").SetValue(t.vAliquotaIcms.isNull() ? QVariant(0) : t.vAliquotaIcms);
            par("icms_diferido").SetValue(t.V_IcmsDiferido);
            par("TIPO_DEVOLUCAO").SetAsString(tipo);
            par("id_especie_gado").SetValue(especie);
            const QVariant nulo;
            // The situation of both contributions is a fixed code here, where the incoming item
            // copies it from the source item. The rates and credit codes below still come from the
            // source item, and all of them are null outside METODO_B.
            par("situacao_tributaria_pis").SetValue(metodoB ? QVariant(QStringLiteral("49")) : nulo);
            par("situacao_tributaria_cofins").SetValue(metodoB ? QVariant(QStringLiteral("49")) : nulo);
            par("aliquota_percentual_pis").SetValue(metodoB ? t.vAliquotaPercentualPis : nulo);
            par("aliquota_percentual_cofins").SetValue(metodoB ? t.vAliquotaPercentualCofins : nulo);
            par("codigo_tipo_credito_piscofins").SetValue(metodoB ? t.vCodigoTipoCreditoPisCofins : nulo);
            par("codigo_base_credito_piscofins").SetValue(metodoB ? t.vCodigoBaseCreditoPisCofins : nulo);
            par("cred_presumido_piscofins").SetValue(metodoB ? t.vCredPresumidoPisCofins : nulo);
            insere.ExecSQL();
        }
        // 6.
        executaDevolucao(
            {QStringLiteral("UPDATE /*PRG# 3321*/ ORBEX_MAT.NOTA_SAIDA SET SITUACAO = 'G',"),
             QStringLiteral("       ESPECIE_VOLUMES = CASE WHEN :KG = 1 THEN NULL ELSE"),
             QStringLiteral("         (SELECT MAX(GE.DESCRICAO) FROM ORBEX_MAT.ITEM_NOTA_SERVICO I"),
             QStringLiteral("            JOIN ORBEX_PEC.ESPECIE_GADO EG ON EG.ID_ESPECIE_GADO = I.ID_ESPECIE_GADO"),
             QStringLiteral("            JOIN ORBEX_PEC.GRUPO_ESPECIE GE ON GE.ID_GRUPO_ESPECIE = EG.ID_GRUPO_ESPECIE"),
             QStringLiteral("           WHERE I.SEQUENCIAL_NOTA_SAIDA = :OLD_SEQUENCIAL_NOTA_SAIDA) END"),
             QStringLiteral(" WHERE SEQUENCIAL_NOTA_SAIDA = :OLD_SEQUENCIAL_NOTA_SAIDA")},
            {{"KG", kg ? 1 : 0}, {"OLD_SEQUENCIAL_NOTA_SAIDA", sequencial}});
        // 7. / 8.
        chamaDevolucao(QStringLiteral("orbex_mat.pkg_nota_saida.atualizar_item_nota_servico"),
                       {{"p_tipo", 1}, {"p_sequencial_nota_saida", sequencial}});
        // Called after the items are written and atualizar_item_nota_servico has run, so it
        // receives the invoice with its items complete. Moved up, it would work on items that are
        // not there yet.
        if (sequencial > 0)
            chamaDevolucao(QStringLiteral("orbex_fis.pkg_tributacao_saida.gera_tributacao_devolucao_gado"),
                           {{"p_sequencial_nota_saida", sequencial}});
        // 9.
        if (!pj) {
            // Only an individual's settlement stores the deduction. The two replication calls
            // enclose the update and have to stay in this order around it. The total is set and
            // not added, so running the writer again does not pile up deductions.
            chamaDevolucao(QStringLiteral("ORBEX.PKG_RPL.ENABLE_REPLICATION_MODE"), {});
            executaDevolucao({QStringLiteral("UPDATE /*PRG# 3321*/ orbex_pec.acerto_forma_pagamento"),
                              QStringLiteral("   SET valor_abatimento_dev = :valor WHERE id_acerto = :id_acerto")},
                             {{"valor", total}, {"id_acerto", idAcerto}});
            chamaDevolucao(QStringLiteral("ORBEX.PKG_RPL.DISABLE_REPLICATION_MODE"), {});
        }
        // Keeps the work of the whole step. Without the release, the guard would undo it on
        // leaving the block.
        ponto.Release();
    } catch (const db::EAbort&) {
        // The guard has already gone out of scope, so the partial work is undone, but the invoices
        // are not deleted. The abort reaches the caller unchanged.
        throw;
    } catch (const db::EDatabaseError& e) {
        // The failed step was undone back to the guard, so the deletion runs in the same
        // transaction; no return invoice is left behind.
        ExcluiNotaDevolucao();
        // Reached only when the deletion has gone through. If a return invoice is already printed
        // or authorised, the deletion shows its own message and aborts, and that abort leaves here
        // in place of this error.
        throw db::EDatabaseError(QStringLiteral("Erro ao gerar a Nota de Saída: \r") + e.Message(), e.SqlState(),
                                 e.Statement());
    }
    // 10.
    AbreExibeNF();
}

// Finds the number for a new outgoing return invoice. It reads the company's numbering parameters,
// has the rule functions choose the scheme, and passes everything in one structure to
// ProximoNumeroNotaSaidaDevolucao. Species and series go back to the caller as read from the
// parameters, or empty when the company has no row.
void TF_FaturamentoDetalhe::ProximoNumeroNFSaida(QString& especie, QString& serie, double& numero,
                                                 double sequencialNotaSaida) {
    db::Query parametros(db::Data_Base());
    parametros.SQL = {
        QStringLiteral("SELECT /*PRG# 3321*/ ESPECIE_DEV_MATERIA_PRIMA, SERIE_DEV_MATERIA_PRIMA, SERIE_DEVOLUCAO_ENTRADA,"),
        QStringLiteral("       NVL(CONTROLA_NUMERACAO_NOTA, 0) CONTROLA_NUMERACAO_NOTA"),
        QStringLiteral("  FROM ORBEX_VEN.PARAMETROS WHERE CODIGO_EMPRESA = :CODIGO_EMPRESA"),
    };
    parametros.ParamByName(QStringLiteral("CODIGO_EMPRESA")).SetValue(Empresa());
    parametros.Open();
    especie = textoDevolucao(parametros, "ESPECIE_DEV_MATERIA_PRIMA");
    serie = textoDevolucao(parametros, "SERIE_DEV_MATERIA_PRIMA");
    const QString calculo = BuscaConfiguracao(QStringLiteral("CALCULO_FATURAMENTO")).toString();
    ParametrosNumeracaoSaidaDevolucao p;
    p.empresa = Empresa().toDouble();
    p.numeracao = EscolheNumeracaoNotaSaidaDevolucao(utiliza_nfe, tipo_ambiente, calculo,
                                                     static_cast<int>(valorDevolucao(parametros, "CONTROLA_NUMERACAO_NOTA")));
    p.especie = especie;
    p.serie = serie;
    p.serieDevolucao = textoDevolucao(parametros, "SERIE_DEVOLUCAO_ENTRADA");
    // Depends on the company's line of business and on the billing setting. It influences only the
    // search for the number: the series handed back to the caller remains SERIE_DEV_MATERIA_PRIMA
    // either way.
    p.porSerieDevolucao = NumeraPelaSerieDevolucao(RamoAtividadeEmpresa(p.empresa), calculo);
    p.sequencialNotaSaida = sequencialNotaSaida;
    numero = ProximoNumeroNotaSaidaDevolucao(db::Data_Base(), p);
}

// Fetches the tax data that the return items copy, taken from one item of the settlement's own
// invoices. The lowest invoice link id that is not of type 'C' wins, and within it the lowest item
// id. If link 11 is of type C and links 12 and 15 are not, the first item of link 12 is used.
void TF_FaturamentoDetalhe::BuscaDadosTributacaoDevolucao(double id_acerto, DadosTributacaoDevolucao& dados) {
    db::Query q(db::Data_Base());
    // NVL around TIPO_NOTA keeps invoices without a type, because comparing null with 'C' would
    // drop them. The IPI situation is replaced by its reverse code when the table has one, else
    // the original is kept, cast to text so that both sides have one type. ICMS_DIFERIDO is a
    // constant 0, so a found item always yields 0 there.
    q.SQL = {
        QStringLiteral("SELECT /*PRG# 3321*/ I.CODIGO_SITUACAO_TRIBUTARIA, I.CODIGO_SITUACAO_TRIBUTARIA SITUACAO_TRIBUTARIA_ICMS,"),
        QStringLiteral("       NVL(STI.CODIGO_SITUACAO_IPI_REVERSA, CAST(I.SITUACAO_TRIBUTARIA_IPI AS VARCHAR)) SITUACAO_TRIBUTARIA_IPI,"),
        QStringLiteral("       I.SITUACAO_TRIBUTARIA_PIS, I.SITUACAO_TRIBUTARIA_COFINS, GE.ID_CLASSIFICACAO_FISCAL,"),
        QStringLiteral("       ORBEX_MAT.PKG_TRIBUTACAO_ENTRADA__NATUREZA(I.SEQUENCIAL_NOTA_ENTRADA) CODIGO_NATUREZA_OPERACAO,"),
        QStringLiteral("       I.ALIQUOTA_ICMS, I.ALIQUOTA_PERCENTUAL_PIS, I.ALIQUOTA_PERCENTUAL_COFINS,"),
        QStringLiteral("       I.CODIGO_TIPO_CREDITO_PISCOFINS, I.CODIGO_BASE_CREDITO_PISCOFINS, I.CRED_PRESUMIDO_PISCOFINS,"),
        QStringLiteral("       0 ICMS_DIFERIDO"),
        QStringLiteral("  FROM ORBEX_PEC.ACERTO_NOTA_FISCAL ANF"),
        QStringLiteral("  JOIN ORBEX_PEC.ITEM_ESPECIE_NOTA I ON I.SEQUENCIAL_NOTA_ENTRADA = ANF.SEQUENCIAL_NOTA_ENTRADA"),
        QStringLiteral("  JOIN ORBEX_PEC.ESPECIE_GADO EG ON EG.ID_ESPECIE_GADO = I.ID_ESPECIE_GADO"),
        QStringLiteral("  LEFT JOIN ORBEX_PEC.GRUPO_ESPECIE GE ON GE.ID_GRUPO_ESPECIE = EG.ID_GRUPO_ESPECIE"),
        QStringLiteral("  LEFT JOIN ORBEX_FIS.SITUACAO_TRIBUTARIA_IPI STI ON STI.CODIGO_SITUACAO_IPI = I.SITUACAO_TRIBUTARIA_IPI"),
        QStringLiteral(" WHERE ANF.ID_ACERTO = :id_acerto AND NVL(ANF.TIPO_NOTA, ' ') <> 'C'"),
        QStringLiteral(" ORDER BY ANF.ID_ACERTO_NOTA_FISCAL, I.ID_ITEM_ESPECIE_NOTA"),
        QStringLiteral(" LIMIT 1"),
    };
    q.ParamByName(QStringLiteral("id_acerto")).SetAsFloat(id_acerto);
    q.Open();
    // Cleared before the test for an empty result, so a caller that reuses the structure gets
    // nulls and not the data of an earlier settlement.
    dados = DadosTributacaoDevolucao{};
    if (q.IsEmpty()) return;
    auto v = [&](const char* campo) { return q.FieldByName(QString::fromLatin1(campo)).Value(); };
    dados.vCodigoSituacaoTributaria = v("CODIGO_SITUACAO_TRIBUTARIA");
    dados.vSituacaoTributariaIcms = v("SITUACAO_TRIBUTARIA_ICMS");
    dados.vSituacaoTributariaIpi = v("SITUACAO_TRIBUTARIA_IPI");
    dados.vSituacaoTributariaPis = v("SITUACAO_TRIBUTARIA_PIS");
    dados.vSituacaoTributariaCofins = v("SITUACAO_TRIBUTARIA_COFINS");
    dados.vIdClassificacaoFiscal = v("ID_CLASSIFICACAO_FISCAL");
    dados.vCodigoNaturezaOperacao = v("CODIGO_NATUREZA_OPERACAO");
    dados.vAliquotaIcms = v("ALIQUOTA_ICMS");
    dados.vAliquotaPercentualPis = v("ALIQUOTA_PERCENTUAL_PIS");
    dados.vAliquotaPercentualCofins = v("ALIQUOTA_PERCENTUAL_COFINS");
    dados.vCodigoTipoCreditoPisCofins = v("CODIGO_TIPO_CREDITO_PISCOFINS");
    dados.vCodigoBaseCreditoPisCofins = v("CODIGO_BASE_CREDITO_PISCOFINS");
    dados.vCredPresumidoPisCofins = v("CRED_PRESUMIDO_PISCOFINS");
    dados.V_IcmsDiferido = v("ICMS_DIFERIDO");
}

// Removes or unlinks both return invoices of the settlement. The situations of both are checked
// before anything changes, because the outgoing deletion may already commit before the incoming
// one starts, and a refusal at that point would leave only half done. GeraDevolucao calls it when
// the returns have no value, and GeraNotaSaidaDevolucao after a failure.
void TF_FaturamentoDetalhe::ExcluiNotaDevolucao() {
    // 1. Only an invoice that was really printed or authorised stops the deletion.
    for (const SituacaoNotaDevolucao& n : SituacoesNotasDevolucao(IdAcertoDevolucao())) {
        // 'A' is the query's common code, so one test covers an invoice with an NF-e and a printed
        // one without. Any other situation goes on to the two deletions, which check for 'I'
        // themselves.
        if (n.situacao != QLatin1String("A")) continue;
        ui::MessageBox(QStringLiteral("A NF de Devolução (") + n.nota + QStringLiteral(") já foi impressa, portanto não pode ser excluída.") +
                           QStringLiteral("\r") + QStringLiteral("Caso deseje excluí-la, por favor cancele-a primeiro"),
                       QStringLiteral("Atenção"), ui::MB_ICONWARNING);
        // Raises the abort exception after the message, so the callers stop too. This method has
        // changed nothing up to here.
        db::Abort();
    }
    // 2.
    ExcluiNotaDevolucaoSaida();
    ExcluiNotaDevolucaoEntrada();
}

// Unlinks the outgoing invoice and deletes it unless it has to be kept. A printed one aborts
// before any change. With no invoice linked the situation is empty, the link is merely set to null
// again and no delete runs.
void TF_FaturamentoDetalhe::ExcluiNotaDevolucaoSaida() {
    const double idAcerto = IdAcertoDevolucao();
    Q_NotaSaidaDevolucao.Close();
    Q_NotaSaidaDevolucao.ParamByName(QStringLiteral("id_acerto")).SetAsFloat(idAcerto);
    Q_NotaSaidaDevolucao.Open();
    const QString situacao = textoDevolucao(Q_NotaSaidaDevolucao, "SITUACAO");
    if (situacao == QLatin1String("I")) {
        ui::MessageBox(QStringLiteral("Atenção! A Nota de Devolução (Saída) está impressa, portanto não poderá ser excluída!."
                                      "\rPara prosseguir, cancele e depois exclua a Nota de Devolução (Saída) do Acerto."),
                       QStringLiteral("Atenção"), ui::MB_ICONWARNING);
        db::Abort();
    }
    // The invoice was read before this update, and that order matters: the query finds it through
    // this very link, so opened afterwards it would return no row and there would be no sequence
    // to delete by.
    executaDevolucao({QStringLiteral("UPDATE /*PRG# 3321*/ orbex_pec.acerto SET seq_nota_saida_Devolucao = NULL"),
                      QStringLiteral(" WHERE id_acerto = :id_acerto")},
                     {{"id_acerto", idAcerto}});
    // A cancelled or denied invoice stays for the books, only unlinked.
    if (situacao != QLatin1String("C") && situacao != QLatin1String("R") && !Q_NotaSaidaDevolucao.IsEmpty()) {
        const double seq = Q_NotaSaidaDevolucao.FieldByName(QStringLiteral("SEQUENCIAL_NOTA_SAIDA")).AsFloat();
        // Deletes from the dependent tables up to the header. The names are fixed here and only
        // the sequence is bound as a value.
        for (const char* tabela : {"orbex_fis.tributacao_saida", "orbex_mat.item_nota_servico", "orbex_mat.nota_saida"})
            executaDevolucao({QStringLiteral("DELETE /*PRG# 3321*/ FROM %1 WHERE sequencial_nota_saida = :seq")
                                  .arg(QString::fromLatin1(tabela))},
                             {{"seq", seq}});
    }
    // Outside the single-transaction mode the outgoing deletion becomes permanent here, before the
    // incoming one begins.
    ComitaBlocoDevolucao();
    AbreExibeNF();
}

// The incoming counterpart, with the same order: read, refuse if printed, unlink, delete. Its
// situation combines two columns, and 'C' or 'R' takes precedence over the internal use. An
// invoice that was printed and then cancelled therefore reads as 'C' and can be unlinked, while
// one only printed reads as 'I' and aborts.
void TF_FaturamentoDetalhe::ExcluiNotaDevolucaoEntrada() {
    const double idAcerto = IdAcertoDevolucao();
    Q_NotaEntradaDevolucao.Close();
    Q_NotaEntradaDevolucao.ParamByName(QStringLiteral("id_acerto")).SetAsFloat(idAcerto);
    Q_NotaEntradaDevolucao.Open();
    const QString situacao = textoDevolucao(Q_NotaEntradaDevolucao, "SITUACAO");
    if (situacao == QLatin1String("I")) {
        ui::MessageBox(QStringLiteral("Atenção! A Nota de Devolução (Entrada) está impressa, portanto não pode ser excluída!."
                                      "\rPara prosseguir, cancele e depois exclua a Nota de Devolução (Entrada) do Acerto."),
                       QStringLiteral("Atenção"), ui::MB_ICONWARNING);
        db::Abort();
    }
    // Also run for a cancelled or denied invoice, which frees the settlement so that a new return
    // invoice can be created for it. As on the outgoing side, the sequence has to be read before
    // the link is gone.
    executaDevolucao({QStringLiteral("UPDATE /*PRG# 3321*/ orbex_pec.acerto SET seq_nota_entrada_devolucao = NULL"),
                      QStringLiteral(" WHERE id_acerto = :id_acerto")},
                     {{"id_acerto", idAcerto}});
    // Three cases skip the delete: cancelled, denied, and no invoice at all. The last one is
    // tested on the query, because an empty situation differs from both codes and would otherwise
    // pass.
    if (situacao != QLatin1String("C") && situacao != QLatin1String("R") && !Q_NotaEntradaDevolucao.IsEmpty()) {
        const double seq = Q_NotaEntradaDevolucao.FieldByName(QStringLiteral("SEQUENCIAL_NOTA_ENTRADA")).AsFloat();
        // The same three tables, in the same order, as in the error handler of
        // GeraNotaEntradaDevolucao. A further table that depends on the incoming invoice would
        // have to be added in both places.
        for (const char* tabela : {"orbex_mat.tributacao_entrada", "orbex_pec.item_descricao_nota", "orbex_mat.nota_entrada"})
            executaDevolucao({QStringLiteral("DELETE /*PRG# 3321*/ FROM %1 WHERE sequencial_nota_entrada = :seq")
                                  .arg(QString::fromLatin1(tabela))},
                             {{"seq", seq}});
    }
    // Commits the unlinking and the deletion together, or leaves both to the return's handler
    // while DevolucaoNumaTransacao is set.
    ComitaBlocoDevolucao();
    AbreExibeNF();
}
