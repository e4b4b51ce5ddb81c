/*
 * Runs the coupon and reference searches against seeded rows, many of them made to fail a single
 * condition. SetUp adds the document models and points of sale and opens the session; the tests
 * then add their coupons and invoices, and the searches read them through that session. The SQL
 * texts are run directly where the list matters, and ProcuraCupomDigitado and
 * NotaReferenciadaDigitada are called where a typed number has to lead to one reference. The
 * reference search also needs the company set and PreparaPesquisaNotaReferencia called beforehand
 * on the same session.
 */
#include "src/outgoing/NotaAvulsaCupom.h"

#include <gtest/gtest.h>

#include <memory>

#include "platform/data/Database.h"
#include "platform/data/Query.h"
#include "src/frame/U_ORBEX.h"
#include "tests/support/TestDatabase.h"

// The fiscal coupon and the referenced invoice of a manual invoice on a fresh clone,
// company 901, point of sale 9901: the coupon query's two halves with their
// conditions, a typed number that finds one coupon, several or none, the reference
// fields by NF-e id; the reference search over the customer's group and a supplier of
// the same CNPJ, and a typed reference.

namespace {

using namespace outgoing;
using testsupport::TestDatabase;

class NotaAvulsaCupomTeste : public ::testing::Test {
protected:
    void SetUp() override {
        // Coupons take model 9965 by default; model 9955 serves for the coupon that must be left
        // out because of its code 55.
        base.insert("orbex_fis.modelo_documento_efd", {{"id_modelo_documento_efd", 9965}, {"codigo", "65"}});
        base.insert("orbex_fis.modelo_documento_efd", {{"id_modelo_documento_efd", 9955}, {"codigo", "55"}});
        base.insert("orbex_pdv.parametro_empresa", {{"codigo_empresa", 901}});
        base.insert("orbex_pdv.pdv", {{"sequencial_pdv", 9901}, {"codigo_empresa", 901}});
        base.insert("orbex_pdv.pdv", {{"sequencial_pdv", 9902}, {"codigo_empresa", 901}});
        sessao = base.openSession();
    }
    // A coupon listed by an outgoing invoice whose NF-e id is the coupon's key.
    void cupom(int id, int pdv, int numero, const char* data, const char* situacao = "A", int modelo = 9965,
               const QVariant& numeroDocumento = QVariant()) const {
        // One id serves as key of coupon, NF-e and invoice, so the expected lists can name a row
        // by a single number. A document number, when given, is listed in place of the coupon
        // number.
        base.insert("orbex_pdv.cupom", {{"id_cupom", id}, {"codigo_empresa", 901}, {"sequencial_pdv", pdv},
                                        {"numero_cupom", numero}, {"numero_documento", numeroDocumento},
                                        {"serie", 1}, {"data_emissao", data}, {"situacao", situacao},
                                        {"id_modelo_documento_efd", modelo}, {"valor_liquido", 12.5}});
        base.insert("orbex_nfe.nota_fiscal", {{"id_nota_fiscal", id}, {"situacao", "A"}, {"modelo_documento", "65"}});
        base.insert("orbex_mat.nota_saida", {{"sequencial_nota_saida", id}, {"codigo_empresa", 901},
                                             {"especie", "NFCe"}, {"serie", "1"}, {"nota_saida", numero},
                                             {"data_emissao", data}, {"id_cupom", id}, {"id_nota_fiscal", id},
                                             {"origem", "P"}});
    }
    // An outgoing "2D" invoice of a point of sale without coupon.
    void nota2D(int id, int pdv, int numero, const char* data, const char* situacao = "I") const {
        // The value 30, against 12.5 for coupons, shows which half of the query a row came from.
        // Status "I" is the one that gets listed.
        base.insert("orbex_nfe.nota_fiscal", {{"id_nota_fiscal", id}, {"situacao", "A"}, {"modelo_documento", "2D"}});
        base.insert("orbex_mat.nota_saida", {{"sequencial_nota_saida", id}, {"codigo_empresa", 901},
                                             {"especie", "CF"}, {"serie", "2"}, {"nota_saida", numero},
                                             {"data_emissao", data}, {"id_nota_fiscal", id}, {"situacao", situacao},
                                             {"sequencial_ponto_venda", pdv}, {"valor_total", 30}});
    }
    // Each row becomes id, number and value, as in 990001:15:12.50. The rows are not sorted here,
    // so the expected lists also fix the query's own order, in which the numbers rise.
    QStringList idsDaPesquisa(const FiltroCupom& f) const {
        db::Query q(*sessao);
        q.SQL = SqlPesquisaCupons();
        // Zero for the number or for the NF-e id leaves that filter out, so a search with both at
        // zero lists by date and point of sale.
        q.ParamByName(QStringLiteral("numero")).SetAsFloat(f.numero);
        // The bound is 00:00 of the given date, inclusive: a row at 2026-03-10 00:00:00 is listed,
        // one at 23:59 the day before is not.
        q.ParamByName(QStringLiteral("data")).SetAsDateTime(f.data.startOfDay());
        q.ParamByName(QStringLiteral("sequencial_pdv")).SetAsFloat(f.sequencialPdv);
        q.ParamByName(QStringLiteral("id_nota_fiscal")).SetAsFloat(f.idNotaFiscal);
        q.Open();
        QStringList ids;
        for (; !q.Eof(); q.Next())
            ids << q.FieldByName(QStringLiteral("Id Nota")).AsString() + QLatin1Char(':')
                       + q.FieldByName(QStringLiteral("Num. Cupom")).AsString() + QLatin1Char(':')
                       + q.FieldByName(QStringLiteral("Valor")).AsString();
        return ids;
    }

    TestDatabase base;
    // Null until SetUp opens it, and declared after base so that it is destroyed first.
    std::unique_ptr<db::Database> sessao;
};

TEST_F(NotaAvulsaCupomTeste, TheQuerysTwoHalvesAndTheirConditions) {
    cupom(990001, 9901, 15, "2026-03-10 09:00:00");
    cupom(990002, 9901, 16, "2026-03-09 23:59:00");            // before the date
    cupom(990003, 9901, 17, "2026-03-11 08:00:00", "D");       // not authorised
    cupom(990004, 9901, 18, "2026-03-11 08:00:00", "A", 9955); // model 55
    cupom(990005, 9902, 19, "2026-03-11 08:00:00");            // another point of sale
    cupom(990006, 9901, 4, "2026-03-12 08:00:00", "A", 9965, 20);  // its document number counts
    nota2D(990011, 9901, 14, "2026-03-10 00:00:00");
    nota2D(990012, 9901, 21, "2026-03-10 10:00:00", "G");      // not issued
    nota2D(990013, 9902, 22, "2026-03-10 10:00:00");

    const QDate dia(2026, 3, 10);
    EXPECT_EQ(idsDaPesquisa({0, dia, 9901, 0}),
              (QStringList{QStringLiteral("990011:14:30.00"), QStringLiteral("990001:15:12.50"),
                           QStringLiteral("990006:20:12.50")}));
    // Coupon 990006 has coupon number 4 and document number 20, so it is found by 20 and stands
    // after 15 in the full list.
    EXPECT_EQ(idsDaPesquisa({20, dia, 9901, 0}), QStringList{QStringLiteral("990006:20:12.50")});
    // The NF-e id filter reaches the half without coupons as well.
    EXPECT_EQ(idsDaPesquisa({0, dia, 9901, 990011}), QStringList{QStringLiteral("990011:14:30.00")});
    EXPECT_EQ(idsDaPesquisa({0, dia, 9902, 0}),
              (QStringList{QStringLiteral("990005:19:12.50"), QStringLiteral("990013:22:30.00")}));
}

TEST_F(NotaAvulsaCupomTeste, ATypedNumberFindsOneSeveralOrNone) {
    cupom(990001, 9901, 15, "2026-03-10 09:00:00");
    cupom(990002, 9901, 15, "2026-03-11 09:00:00");
    cupom(990003, 9901, 16, "2026-03-11 09:00:00");
    const QDate dia(2026, 3, 10);

    // Number 16 exists once, so the reference is filled in. Its kind NFCe is stored on the
    // outgoing invoice and not on the coupon.
    const CupomDigitado um = ProcuraCupomDigitado(*sessao, {16, dia, 9901, 0});
    EXPECT_EQ(um.encontrados, 1);
    ASSERT_TRUE(um.referencia.has_value());
    EXPECT_EQ(um.referencia->idNotaFiscal, 990003);
    EXPECT_EQ(um.referencia->numero, 16);
    EXPECT_EQ(um.referencia->especie, QStringLiteral("NFCe"));
    EXPECT_EQ(um.referencia->serie, QStringLiteral("1"));
    EXPECT_EQ(um.referencia->dataEmissao, QDate(2026, 3, 11));
    EXPECT_TRUE(um.mensagem.isEmpty());

    // Two matches fill no reference; the message carries the count, and abrePesquisa is true,
    // unlike in the case of no match.
    const CupomDigitado varios = ProcuraCupomDigitado(*sessao, {15, dia, 9901, 0});
    EXPECT_EQ(varios.encontrados, 2);
    EXPECT_FALSE(varios.referencia.has_value());
    EXPECT_EQ(varios.mensagem, QStringLiteral("Foram encontrados 2 Cupons Fiscais com o número informado!"));
    EXPECT_TRUE(varios.abrePesquisa);

    // The NF-e id of the reference already chosen narrows the two to one.
    const CupomDigitado restrito = ProcuraCupomDigitado(*sessao, {15, dia, 9901, 990002});
    ASSERT_TRUE(restrito.referencia.has_value());
    EXPECT_EQ(restrito.referencia->idNotaFiscal, 990002);

    // The date is a lower bound, and both coupons numbered 15 are from 10 and 11 March, so a
    // search from 12 March finds neither.
    const CupomDigitado nenhum = ProcuraCupomDigitado(*sessao, {15, QDate(2026, 3, 12), 9901, 0});
    EXPECT_EQ(nenhum.encontrados, 0);
    EXPECT_FALSE(nenhum.referencia.has_value());
    EXPECT_EQ(nenhum.mensagem,
              QStringLiteral("Não foi encontrado o Cupom Fiscal informado, clique no botão para realizar a pesquisa!"));
    EXPECT_FALSE(nenhum.abrePesquisa);

    EXPECT_FALSE(NotaReferenciadaPorNFe(*sessao, 999999).has_value());
}

TEST_F(NotaAvulsaCupomTeste, ReferenceSearchAndTypedReference) {
    // Customer 990102 names the CNPJ of 990101 as its cgc_matriz, 990103 is unrelated to both, and
    // supplier 990201 has the same CNPJ as 990101.
    base.insert("orbex_fin.cliente", {{"codigo_cliente", 990101}, {"cgc", "11222333000181"}});
    base.insert("orbex_fin.cliente", {{"codigo_cliente", 990102}, {"cgc", "11222333000262"},
                                      {"cgc_matriz", "11222333000181"}});
    base.insert("orbex_fin.cliente", {{"codigo_cliente", 990103}, {"cgc", "99888777000100"}});
    base.insert("orbex_mat.fornecedor", {{"codigo_fornecedor", 990201}, {"razao_social", "Fornecedor"},
                                         {"cgc", "11222333000181"}});
    // With comNfe false no NF-e row is added and the invoice's key to it is null, which keeps it
    // out of the search. Customer and supplier are passed as QVariant so that either can be null.
    auto saida = [&](int id, int empresa, const char* serie, int numero, const QVariant& cliente,
                     const QVariant& fornecedor, const QVariant& situacao, bool comNfe = true) {
        if (comNfe)
            base.insert("orbex_nfe.nota_fiscal", {{"id_nota_fiscal", id}, {"situacao", "A"}});
        base.insert("orbex_mat.nota_saida", {{"sequencial_nota_saida", id}, {"codigo_empresa", empresa},
                                             {"especie", "NFe"}, {"serie", serie}, {"nota_saida", numero},
                                             {"data_emissao", "2026-02-01 00:00:00"}, {"codigo_cliente", cliente},
                                             {"codigo_fornecedor", fornecedor}, {"situacao", situacao},
                                             {"id_nota_fiscal", comNfe ? QVariant(id) : QVariant()}});
    };
    saida(990301, 901, "1", 11, 990101, QVariant(), "I");          // the customer itself
    saida(990302, 901, "2", 12, 990102, QVariant(), QVariant());   // a branch of its group
    saida(990303, 901, "1", 13, QVariant(), 990201, "I");          // a supplier of the same CNPJ
    saida(990304, 901, "1", 14, 990103, QVariant(), "I");          // another customer
    saida(990305, 901, "1", 15, 990101, QVariant(), "C");          // cancelled
    saida(990306, 901, "1", 16, 990101, QVariant(), "R");          // denied
    saida(990307, 901, "1", 17, 990101, QVariant(), "I", false);   // without NF-e
    saida(990308, 902, "1", 18, 990101, QVariant(), "I");          // another company

    // The search binds the series and nothing else, so the company comes from the session: with
    // 901 set, invoice 18 of company 902 is left out.
    db::StoredProc empresa(*sessao, QStringLiteral("orbex.pkg_orbex__set_empresa"));
    empresa.AddParam(QStringLiteral("p_codigo_empresa")).SetAsInteger(901);
    empresa.ExecProc();
    // Has to run before the search and on the same session, since it is what tells the query whose
    // invoices to look for.
    PreparaPesquisaNotaReferencia(*sessao, 990101);
    auto pesquisa = [&](const QString& serie) {
        db::Query q(*sessao);
        q.SQL = SqlPesquisaNotaReferencia();
        q.ParamByName(QStringLiteral("serie")).SetAsString(serie);
        q.Open();
        QStringList notas;
        for (; !q.Eof(); q.Next())
            notas << q.FieldByName(QStringLiteral("Nota Saída")).AsString();
        // Sorted as text, so the order of the query is not part of this check; with two digits in
        // each number this equals numeric order.
        notas.sort();
        return notas;
    };
    // Without a series, 12 of series 2 is listed beside 11 and 13. Its null status counts as well
    // as "I", while "C" and "R" drop out.
    EXPECT_EQ(pesquisa(QString()), (QStringList{QStringLiteral("11"), QStringLiteral("12"), QStringLiteral("13")}));
    EXPECT_EQ(pesquisa(QStringLiteral("1")), (QStringList{QStringLiteral("11"), QStringLiteral("13")}));
    // The key holds the customer's CNPJ alone, whatever it held before.
    PreparaPesquisaNotaReferencia(*sessao, 990103);
    EXPECT_EQ(pesquisa(QStringLiteral("")), QStringList{QStringLiteral("14")});

    // The typed lookup does not depend on the prepared customer: that is now 990103, yet invoice
    // 12 of customer 990102 is found. Company and series have to match, as the two failing calls
    // below show.
    const auto achada = NotaReferenciadaDigitada(*sessao, 901, 12, QStringLiteral("NFe"), QStringLiteral("2"));
    ASSERT_TRUE(achada.has_value());
    EXPECT_EQ(achada->idNotaFiscal, 990302);
    EXPECT_EQ(achada->dataEmissao, QDate(2026, 2, 1));
    EXPECT_FALSE(NotaReferenciadaDigitada(*sessao, 901, 12, QStringLiteral("NFe"), QStringLiteral("1")).has_value());
    EXPECT_FALSE(NotaReferenciadaDigitada(*sessao, 902, 12, QStringLiteral("NFe"), QStringLiteral("2")).has_value());
}

TEST_F(NotaAvulsaCupomTeste, PointOfSaleByTheCompanysCodeAndTheLockOfAnAuthorisedNFe) {
    // The lookup turns the company's code 3 into the key 990401. Its rows are in orbex_fin.pdv,
    // apart from the orbex_pdv.pdv rows of SetUp.
    base.insert("orbex_fin.pdv", {{"sequencial_pdv", 990401}, {"codigo_empresa", 901}, {"codigo_pdv", 3},
                                  {"nome_pdv", "Caixa 3"}});
    base.insert("orbex_fin.pdv", {{"sequencial_pdv", 990402}, {"codigo_empresa", 902}, {"codigo_pdv", 4},
                                  {"nome_pdv", "Caixa da filial"}});
    const auto caixa = PontoVendaDaNota(*sessao, 901, 3);
    ASSERT_TRUE(caixa.has_value());
    EXPECT_EQ(caixa->sequencialPdv, 990401);
    EXPECT_EQ(caixa->nomePdv, QStringLiteral("Caixa 3"));
    EXPECT_FALSE(PontoVendaDaNota(*sessao, 901, 4).has_value());  // another company's code

    base.insert("orbex_nfe.nota_fiscal", {{"id_nota_fiscal", 990501}, {"situacao", "A"}});
    base.insert("orbex_nfe.nota_fiscal", {{"id_nota_fiscal", 990502}, {"situacao", "G"}});
    // Status "A" locks the coupon; status "G", a null id and an id without a row all count as not
    // locked.
    EXPECT_TRUE(CupomTravadoPelaNFe(*sessao, 990501));
    EXPECT_FALSE(CupomTravadoPelaNFe(*sessao, 990502));
    EXPECT_FALSE(CupomTravadoPelaNFe(*sessao, QVariant()));
    EXPECT_FALSE(CupomTravadoPelaNFe(*sessao, 990599));
}

}  // namespace
