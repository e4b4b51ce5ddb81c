// The NF-e generator and the list's printing and freight export on the demo plant,
// headless through the scripted seam.
//
// Fixture (keys 990001..): company 2 (GO, NF-e in homologation, text-file emitter)
// buys from farmer José da Silva (entity, supplier and farmer 990001, CPF, no CNPJ,
// his Funrural shown apart) at his farm 990001 in Rio Verde. Settlement 990001 of
// order 990001 (ICMS paid at origin 1,000.00 at the 12% of the larger of two producer
// invoices, Funrural 150.00 charged at 2.3% while the plant's parameter says 1.5%)
// wrote invoice 990001 (number 4321): two species items, one described item weighed
// in tons, a non-taxed ICMS line under nature 1101, two payment lines. Invoice 990002
// (4322) is a service invoice of the same supplier. Every expected text below was
// written by hand from the layout.

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QUrl>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "platform/data/Database.h"
#include "platform/data/Errors.h"
#include "platform/data/Query.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/Forms.h"
#include "src/forms/C_PesquisaGlobal2.h"
#include "src/forms/C_PesquisaGlobal5.h"
#include "src/frame/U_ORBEX.h"
#include "src/frame/U_ORBEX_Arquivos.h"
#include "src/incoming/U_NFe.h"
#include "src/incoming/U_NFe_Msg.h"
#include "src/incoming/U_NotaEntrada.h"
#include "tests/support/TestDatabase.h"

namespace {

using testsupport::TestDatabase;

// Raw text kept as UTF-8, hence the fromUtf8 in SetUp. The amounts are tied together and a change
// to one must follow through: the species lines give 10 × 600 and 5 × 1200, 6000 each, which make
// total_produtos 12000, and despesas_acessorias adds 1000 for the valor_total of 13000. The
// payment lines are entered with the later date first, so the text expected below also shows that
// they are written in date order.
const char* const fixtureSql = R"SQL(
INSERT INTO orbex_ven.entidade (id_entidade, codigo_entidade, nome, tipo_entidade, cpf_cnpj, endereco, numero, bairro, cep, fone)
VALUES (990001, 990001, 'José da Silva', 'F', '123.456.789-09', 'Rua das Flores', '120', 'Centro', '75900-000', '(64) 99876-5432');
INSERT INTO orbex_pec.pecuarista (id_pecuarista, id_entidade, destaca_funrural, possui_cnpj) VALUES (990001, 990001, 1, 0);
INSERT INTO orbex_mat.fornecedor (codigo_fornecedor, id_entidade, razao_social, cgc, uf) VALUES (990001, 990001, 'JOSE DA SILVA', '12345678909', 'GO');
INSERT INTO orbex_pec.propriedade_rural (id_propriedade_rural, id_entidade, descricao, inscricao_produtor, endereco, cep, fone)
VALUES (990001, 990001, 'Fazenda Boa Vista', '10.987.654-3', 'Rodovia GO-174 km 20', '75900-000', '(64) 3621-1111');
INSERT INTO orbex_pec.ordem_compra_gado (id_ordem_compra_gado, codigo_empresa) VALUES (990001, 2);
INSERT INTO orbex_pec.acerto (id_acerto, id_ordem_compra_gado, id_propriedade_rural, icms_origem, aliquota_funrural, valor_funrural, valor_liquido, sequencial_nota_entrada)
VALUES (990001, 990001, 990001, 1000, 2.3, 150, 12000, 990001);
INSERT INTO orbex_pec.pesagem_gado (id_pesagem_gado, id_ordem_compra_gado, codigo_empresa, placa, peso_entrada, peso_saida, peso_liquido)
VALUES (990001, 990001, 2, 'ABC-1234', 25000, 14999.5, 10000.5);
INSERT INTO orbex_mat.nota_entrada
  (sequencial_nota_entrada, codigo_empresa, codigo_fornecedor, nota_entrada, serie, especie, data_emissao, data_entrada,
   total_produtos, valor_total, descontos, frete, despesas_acessorias, valor_ipi, id_propriedade_rural, id_ordem_compra_gado,
   tipo_frete, uf, uf_placa, especie_volumes, peso_liquido, placa_veiculo, observacoes, origem, situacao, acerto_pessoa_juridica,
   sequencial_categoria_entrada, codigo_indice)
VALUES (990001, 2, 990001, 4321, '1', 'NFE', '2026-11-05', '2026-11-05', 12000, 13000, 0, 0, 1000, 0, 990001, 990001,
        'F', 'GO', 'GO', 'CABECAS', 10000.5, 'ABC-1234', 'Ordem 990001', 'F', 'F', 0, 1, 1),
       (990002, 2, 990001, 4322, '1', 'NFE', '2026-11-06', '2026-11-06', 500, 500, 0, 0, 0, 0, NULL, NULL,
        'C', 'GO', 'GO', 'CAIXAS', 2000, 'XYZ9876', NULL, 'F', 'F', 0, 5, 1);
INSERT INTO orbex_pec.acerto_nota_fiscal (id_acerto_nota_fiscal, id_acerto, tipo_nota, sequencial_nota_entrada) VALUES (990001, 990001, 'E', 990001);
INSERT INTO orbex_pec.nota_fiscal_produtor
  (id_nota_fiscal_produtor, id_ordem_compra_gado, id_propriedade_rural, id_entidade, id_acerto, numero_nota_fiscal_produtor,
   data_emissao, aliquota_icms, valor_total)
VALUES (990001, 990001, 990001, 990001, 990001, 100, '2026-11-01', 12, 6000),
       (990002, 990001, 990001, 990001, 990001, 101, '2026-11-03', 7, 6000);
INSERT INTO orbex_pec.item_especie_nota
  (id_item_especie_nota, sequencial_nota_entrada, id_especie_gado, quantidade, valor_unitario, valor_total, aliquota_icms,
   codigo_situacao_tributaria, codigo_unidade_medida)
VALUES (990001, 990001, 1, 10, 600, 6000, 0, '090', 'CB'), (990002, 990001, 1, 5, 1200, 6000, 0, '090', 'CB');
INSERT INTO orbex_pec.item_descricao_nota
  (id_item_descricao_nota, sequencial_nota_entrada, descricao, peso, codigo_unidade_medida, valor_unitario, quantidade,
   valor_total_item, aliquota_icms, codigo_situacao_tributaria)
VALUES (990001, 990001, 'Frete do gado', 2.5, 'TON', 100, 0, 250, 0, '041'),
       (990002, 990002, 'Caixas', 0, 'UN', 1, 500, 500, 0, '041');
INSERT INTO orbex_mat.tributacao_entrada
  (sequencial_tributacao_entrada, sequencial_nota_entrada, codigo_tipo_imposto, codigo_tipo_tributacao, codigo_natureza_operacao,
   base_calculo, aliquota, imposto_creditado)
VALUES (990001, 990001, 1, 3, 1101, 0, 0, 0), (990002, 990002, 1, 3, 1101, 0, 0, 0);
INSERT INTO orbex_pec.acerto_forma_pagamento (id_acerto_forma_pagamento, id_acerto, codigo_forma_pagamento, data, valor)
VALUES (990001, 990001, 3, '2026-11-20', 7000), (990002, 990001, 1, '2026-11-05', 5000);
)SQL";

// Invoice 990001 as the emitter reads it, record by record.
QString textoAcerto990001() {
    // Each entry is one record and its position counts, since the result is compared whole. The
    // key in A splits as 52, 2611 (year and month), the company's CNPJ 11222333000262, model 55,
    // series 001, number 000004321, emission type 1, the invoice key as 00990001 and the check
    // digit 9. The weighted sum of the first 43 digits is 486, which leaves 2 modulo 11, and 11 -
    // 2 = 9; B repeats that digit. Accents go and documents and the plate lose their punctuation,
    // so José is Jose and ABC-1234 is ABC1234.
    const QStringList registros{
        QStringLiteral("A|4.00|NFe52261111222333000262550010000043211009900019|"),
        QStringLiteral("B|52|000990001|1101 Compra p/ industrializacao|1|55|1|4321|2026-11-05|2026-11-05|0|5218805|1|1|9|2|1|3|ORBEX 1.0|"),
        QStringLiteral("C|Frigorifico Modelo Ltda - Filial Rio Verde|Frigorifico Modelo GO|106543210| | | |"),
        QStringLiteral("C02|11222333000262|"),
        QStringLiteral("C05|Rodovia BR-060|km 388| |Zona Rural|5218805|Rio Verde|GO|75900000|1058|BRASIL|6436200000|"),
        QStringLiteral("E|Jose da Silva|109876543| |"),
        QStringLiteral("E03|12345678909|"),
        QStringLiteral("E05|Rodovia GO-174 km 20|SN| |Centro|5218805|Rio Verde|GO|75900000|1058|BRASIL|4998765432|"),
        QStringLiteral("H|1| |"),
        QStringLiteral("I|1| |BOI|01022990| | |1101|CB|10.0000|600.0000|6000.00| |CB|10.0000|600.0000| | | |"),
        QStringLiteral("M|"),
        QStringLiteral("N|"),
        QStringLiteral("N10|0|90|3| |0.00|0.00|0.00| | | | | | |"),
        QStringLiteral("Q|"),
        QStringLiteral("Q04|07|"),
        QStringLiteral("S|"),
        QStringLiteral("S04|07|"),
        QStringLiteral("H|2| |"),
        QStringLiteral("I|1| |BOI|01022990| | |1101|CB|5.0000|1200.0000|6000.00| |CB|5.0000|1200.0000| | | |"),
        QStringLiteral("M|"),
        QStringLiteral("N|"),
        QStringLiteral("N10|0|90|3| |0.00|0.00|0.00| | | | | | |"),
        QStringLiteral("Q|"),
        QStringLiteral("Q04|07|"),
        QStringLiteral("S|"),
        QStringLiteral("S04|07|"),
        QStringLiteral("H|3| |"),
        QStringLiteral("I|990001| |Frete do gado| | | |1101|TON|2.5000|100.0000|250.00| |TON|2.5000|100.0000| | | |"),
        QStringLiteral("M|"),
        QStringLiteral("N|"),
        QStringLiteral("N06|0|41|"),
        QStringLiteral("Q|"),
        QStringLiteral("Q04|07|"),
        QStringLiteral("S|"),
        QStringLiteral("S04|07|"),
        QStringLiteral("H|4| |"),
        QStringLiteral("I|CFOP1101| |DESPESAS ACESSORIAS-ADICIONAL DE CUSTO| | | |1101|UN|1.0000|1000.0000|1000.00| |UN|1.0000|1000.0000| | | |"),
        QStringLiteral("M|"),
        QStringLiteral("N|"),
        QStringLiteral("N02|0|00|3|1000.00|12.00|120.00|"),
        QStringLiteral("Q|"),
        QStringLiteral("Q04|07|"),
        QStringLiteral("S|"),
        QStringLiteral("S04|07|"),
        QStringLiteral("W|"),
        QStringLiteral("W02|0.00|0.00|0.00|0.00|12000.00|0.00| |0.00| |0.00|0.00|0.00|1000.00|13000.00|"),
        QStringLiteral("X|1|"),
        QStringLiteral("X03| | | | | |"),
        QStringLiteral("X05| |"),
        QStringLiteral("X18|ABC1234|GO| |"),
        QStringLiteral("X26|15|BOVINOS| | |10000.500|25000.000|"),
        QStringLiteral("Z|Ordem 990001|Funrural 2,3% : 150. ICMS rec. na origem:        1.000,00. NFP n. 100 e 101 de 03/11/2026; "
                       "ICMS diferido conforme regulamento estadual;  Total NFP.:       12.000,00; Desdobramento da(s) NPR(s).:"
                       " Vlr.:        5.000,00 Venc.: 05/11/2026; Vlr.:        7.000,00 Venc.: 20/11/2026;|"),
    };
    // join puts a CR only between records, so the last one needs its own. The multi-invoice test
    // counts on this: it finds each following invoice by a CR directly before its A record.
    return registros.join(QLatin1Char('\r')) + QLatin1Char('\r');
}

// GoogleTest builds a new object for each test, so each starts with its own demo database, folder,
// message script and empty result lists. The helpers leave what a generation produced in arquivo,
// grade and enderecos, which the tests then compare with the stored rows and the written files.
class NFe : public ::testing::Test {
protected:
    // The fixture rows go in first, then the parameter that sends company 2's files to the
    // temporary folder, and last the company of the session the forms work on. That call has to
    // run on sessao rather than through banco, because it is the session that must be placed in
    // company 2.
    void SetUp() override {
        ASSERT_TRUE(pasta.isValid());
        banco.exec(QString::fromUtf8(fixtureSql));
        banco.exec(QStringLiteral("update orbex_ven.parametros set pasta_destino_nfe = '%1' where codigo_empresa = 2").arg(pasta.path()));
        db::Query empresa(*sessao);
        empresa.SQL = {QStringLiteral("CALL orbex.pkg_orbex__set_empresa(2)")};
        empresa.ExecSQL();
        // The clock is fixed because the time ends up in the file name and in the stored row: 7
        // November 2026, 14:05:09 becomes the suffix 07112026140509.
        setServerClock([] { return QDateTime(QDate(2026, 11, 7), QTime(14, 5, 9)); });
        // Addresses are collected here instead of reaching a browser, and true reports them as
        // opened. The function holds this test object, so it must not outlive it; TearDown removes
        // it.
        setAbridorEnderecos([this](const QUrl& url) {
            enderecos << url.toString();
            return true;
        });
    }
    // The messages are printed only on failure, where an unexpected dialog usually explains the
    // rest. Both hooks are replaced by empty ones because they are set outside this object and
    // would otherwise carry over into the next test, the address hook with a pointer to a
    // destroyed fixture.
    void TearDown() override {
        if (HasFailure()) ADD_FAILURE() << "mensagens: " << seam.Texts().join(QLatin1Char('|')).toStdString();
        setServerClock({});
        setAbridorEnderecos({});
    }

    // One generation as a caller runs it; the message grid's rows when it shows.
    void gera(TNronf chaves, double nfini = -1.0) {
        // The answer is queued before the generation starts, since the modal window opens inside
        // gerarNFe and would have nobody to close it. Any window gets mrOk, which also covers the
        // report preview of the web emitter; only the message form has its grid copied.
        seam.OnShowModal([this](QWidget& janela) {
            if (auto* msg = dynamic_cast<TF_NFe_Msg*>(&janela)) {
                // Cell takes the column first and the row second. A row is flattened to
                // number/series/recipient, so that a test can compare one string per refused
                // invoice.
                for (int r = 0; r < msg->StringGrid1->RowCount(); ++r)
                    grade << msg->StringGrid1->Cell(0, r) + QLatin1Char('/') + msg->StringGrid1->Cell(1, r) + QLatin1Char('/') +
                                 msg->StringGrid1->Cell(2, r);
            }
            return static_cast<int>(ui::mrOk);
        });
        // The form is created anew for each generation, so two calls in one test share only the
        // database, the folder and the fixture's lists. grade and enderecos are added to and never
        // cleared here.
        TF_NFe* nfe = ui::Create<TF_NFe>(nullptr);
        nfe->Show();
        try {
            // The count is passed beside the keys and has to agree with them. The mode FE is the
            // one the generator accepts in these tests; S is refused in a test further down. An
            // nfini of -1.0 is the default for callers that give none.
            nfe->gerarNFe(chaves, static_cast<int>(chaves.size()), QStringLiteral("FE"), nfini, 1);
        } catch (...) {
            // The form has no other owner here, so it is freed on the failing path as well. The
            // exception goes on unchanged, because the test of failing steps examines its type and
            // text.
            nfe->Free();
            throw;
        }
        // The path is copied out before Free, after which the form may no longer be read. It stays
        // empty when no file was written.
        arquivo = nfe->ArquivoGerado;
        nfe->Free();
    }
    // Latin-1 maps every byte to exactly one character, so comparing the strings compares the file
    // byte for byte, CRs included. A file that cannot be opened gives an empty string, which makes
    // a comparison with expected text fail instead of stopping the test.
    QString le(const QString& caminho) const {
        QFile f(caminho);
        if (!f.open(QIODevice::ReadOnly)) return {};
        return QString::fromLatin1(f.readAll());
    }
    // faixa is the first and last invoice number in the file, joined by a hyphen, and repeats the
    // number for a single invoice: 4321-4321. The time part matches only the clock set in SetUp; a
    // test that moves the clock can't use this name. Both values are passed in one arg call, so a
    // percent sign in the user's name would not be taken for a placeholder.
    QString nomeEsperado(const char* faixa) const {
        return QStringLiteral("NFe_%1_%2_07112026140509.txt").arg(QString::fromLatin1(faixa), UsuarioBanco());
    }

    // The order of these members matters: they are destroyed from the bottom up, so sessao is
    // closed before banco, the database it was opened on, goes away.
    TestDatabase banco{TestDatabase::Template::Demo};
    std::unique_ptr<db::Database> sessao = banco.openSession();
    ui::ScriptedSeam seam;
    QTemporaryDir pasta;
    QString arquivo;
    QStringList grade;
    QStringList enderecos;
};

TEST_F(NFe, SettlementInvoiceTextIsStoredAndWrittenByteForByte) {
    gera({990001});

    // The same expected text is held against the file and the stored column, each with the leading
    // record that carries the number of invoices.
    const QString texto = textoAcerto990001();
    EXPECT_EQ(QFileInfo(arquivo).fileName(), nomeEsperado("4321-4321"));
    EXPECT_EQ(QFileInfo(arquivo).absolutePath(), QDir(pasta.path()).absolutePath());
    EXPECT_EQ(le(arquivo), QStringLiteral("NOTA FISCAL|1|\r") + texto);
    EXPECT_EQ(banco.scalar(QStringLiteral("select nfe from orbex_mat.arquivo_texto_nfe_entrada where sequencial_nota_entrada = 990001"))
                  .toString(),
              QStringLiteral("NOTA FISCAL|1|\r") + texto);
    EXPECT_EQ(banco.scalar(QStringLiteral("select to_char(data_criacao, 'DD/MM/YYYY HH24:MI:SS') || ' ' || usuario_criacao"
                                          "  from orbex_mat.arquivo_texto_nfe_entrada where sequencial_nota_entrada = 990001"))
                  .toString(),
              QStringLiteral("07/11/2026 14:05:09 ") + UsuarioBanco());
    // Exactly one message is required, so a warning slipped in beside the success text fails here
    // too. The check on grade below shows that the form of refused invoices had nothing to list.
    ASSERT_EQ(seam.messages.size(), 1u);
    EXPECT_EQ(seam.messages[0].text, QStringLiteral("Arquivo ") + nomeEsperado("4321-4321") +
                                         QStringLiteral(" gerado com sucesso!\rSalvo em: ") + pasta.path());
    EXPECT_TRUE(grade.isEmpty());
    // The generator lends the key list number 2 to its queries. No row may be left under it, or a
    // later use of the same number would pick up these invoices.
    EXPECT_EQ(banco.scalar(QStringLiteral("select count(*) from orbex.clausula_in_sessao where chave = 2")).toInt(), 0);
}

TEST_F(NFe, ServiceInvoiceWithCarrierAndRegenerationKeepsOneStoredRow) {
    // The carrier is added here rather than in the common fixture, so the settlement test keeps
    // its empty X03 record. The remark contains a CR LF on purpose: CR ends a record in this
    // layout, so a break let through would cut the Z record in two. It is expected as
    // Entregaparcial.
    banco.exec(QStringLiteral(
        "insert into orbex_ven.entidade (id_entidade, codigo_entidade, nome, tipo_entidade, cpf_cnpj, rg_inscricao, endereco, numero, cep)"
        " values (990002, 990002, 'Transportes Rio Verde Ltda', 'J', '44.555.666/0001-77', 'ISENTO', 'Av. Goiás', '55', '75900-000');"
        "insert into orbex_ven.transportadora (sequencial_transportadora, id_entidade, razao_social, cgc, uf)"
        " values (990002, 990002, 'Transportes Rio Verde Ltda', '44555666000177', 'GO');"
        "update orbex_mat.nota_entrada set sequencial_transportadora = 990002, descontos = 25.5, observacoes_adicionais = 'Entrega'||chr(13)||chr(10)||'parcial'"
        " where sequencial_nota_entrada = 990002;"
        "insert into orbex_ven.parcela_condicao (sequencial_parcela_condicao, sequencial_condicao_pagamento, quantidade_dias) values (990001, 2, 0);"
        "update orbex_mat.nota_entrada set sequencial_condicao_pagamento = 2 where sequencial_nota_entrada = 990002;"));
    gera({990002});
    const QString primeiro = banco.scalar(QStringLiteral("select nfe from orbex_mat.arquivo_texto_nfe_entrada where sequencial_nota_entrada = 990002")).toString();
    const QStringList registros = primeiro.split(QLatin1Char('\r'));
    EXPECT_THAT(registros, testing::Contains(QStringLiteral(
        "B|52|000990002|1101 Compra p/ industrializacao|0|55|1|4322|2026-11-06|2026-11-06|0|5218805|1|1|4|2|1|3|ORBEX 1.0|")));
    // This invoice has no farm, so the address is the supplier's own, street and number; the
    // settlement invoice above takes the farm's address and SN for the number.
    EXPECT_THAT(registros, testing::Contains(QStringLiteral("E05|Rua das Flores|120| |Centro|5218805|Rio Verde|GO|75900000|1058|BRASIL|4998765432|")));
    // The weight of this line is 0, so its quantity of 500 is written. The described line of
    // invoice 990001 is the opposite case: quantity 0, and its weight of 2.5 tons stands in the
    // quantity field.
    EXPECT_THAT(registros, testing::Contains(QStringLiteral("I|990002| |Caixas| | | |1101|UN|500.0000|1.0000|500.00| |UN|500.0000|1.0000| | | |")));
    // The discount has its own field, 25.50, and leaves the last one at 500.00, as valor_total was
    // entered.
    EXPECT_THAT(registros, testing::Contains(QStringLiteral("W02|0.00|0.00|0.00|0.00|500.00|0.00| |25.50| |0.00|0.00|0.00|0.00|500.00|")));
    // An exempt carrier writes a blank registration; its CNPJ carries the X04 record.
    EXPECT_THAT(registros, testing::Contains(QStringLiteral("X|0|")));
    EXPECT_THAT(registros, testing::Contains(QStringLiteral("X03|Transportes Rio Verde Ltda| |Av. Goias 55|GO|Rio Verde|")));
    EXPECT_THAT(registros, testing::Contains(QStringLiteral("X04|44555666000177|")));
    EXPECT_THAT(registros, testing::Contains(QStringLiteral("X18|XYZ9876|GO| |")));
    EXPECT_THAT(registros, testing::Contains(QStringLiteral("X26|500| | | |2000.000| |")));
    EXPECT_THAT(registros, testing::Contains(QStringLiteral(
        "Z| |Desconto:           25,50. Entregaparcial. ICMS diferido conforme regulamento estadual;  Total NFP.: ;|")));

    // Changing the discount makes the second text differ from the first, so a stored row left as
    // it was can be told from one written again. The clock moves on for the same reason.
    banco.exec(QStringLiteral("update orbex_mat.nota_entrada set descontos = 0 where sequencial_nota_entrada = 990002"));
    setServerClock([] { return QDateTime(QDate(2026, 11, 8), QTime(9, 0, 0)); });
    gera({990002});
    // One scalar checks three things: a single row, the new time and the new text. The pattern
    // matches only once the discount in W02 is zero; the first text has 25.50 between those
    // fields. The expected value thus reads as 1 row, 8 November at 09:00, 1 match.
    EXPECT_EQ(banco.scalar(QStringLiteral("select count(*) || ' ' || to_char(max(data_criacao), 'DD/MM HH24:MI') || ' ' ||"
                                          " sum(case when nfe like '%|0.00| |0.00|%' then 1 else 0 end)"
                                          "  from orbex_mat.arquivo_texto_nfe_entrada where sequencial_nota_entrada = 990002"))
                  .toString(),
              QStringLiteral("1 08/11 09:00 1"));
}

TEST_F(NFe, MissingHeaderAndRefusedItemAreListedAndLeftOutOfTheFile) {
    // Company 1's postal code reaches no city: its invoice has no header row. A PIS
    // situation the layout does not cover leaves invoice 500008 without text.
    banco.exec(QStringLiteral("update orbex_fis.empresa set cep = '00000-000' where codigo_empresa = 1;"
                              "update orbex_pec.item_especie_nota set situacao_tributaria_pis = 70 where sequencial_nota_entrada = 500008"));
    // The number is read from the demo data and padded to nine digits as the grid shows it, so the
    // test does not depend on which number that invoice carries.
    const QString numero1 = banco.scalar(QStringLiteral("select lpad(nota_entrada::bigint::text, 9, '0') from orbex_mat.nota_entrada where sequencial_nota_entrada = 500001")).toString();
    // Good and bad keys alternate, so the test also shows that a refused invoice does not stop the
    // ones after it.
    gera({990001, 500001, 990002, 500008});

    // The range in the name, the count in the first record and the stored rows all cover just the
    // two accepted invoices, though four were asked for.
    EXPECT_EQ(QFileInfo(arquivo).fileName(), nomeEsperado("4321-4322"));
    const QString conteudo = le(arquivo);
    EXPECT_TRUE(conteudo.startsWith(QStringLiteral("NOTA FISCAL|2|\rA|4.00|NFe52261111222333000262550010000043211009900019|\r")));
    // The first record also ends in CR, so this counts the first invoice as well as the second.
    EXPECT_EQ(conteudo.count(QStringLiteral("\rA|")), 2);
    EXPECT_EQ(banco.scalar(QStringLiteral("select string_agg(sequencial_nota_entrada::text, ',' order by 1) from orbex_mat.arquivo_texto_nfe_entrada")).toString(),
              QStringLiteral("990001,990002"));
    ASSERT_EQ(grade.size(), 2);
    EXPECT_TRUE(grade[0].startsWith(QStringLiteral("Nota: ") + numero1 + QStringLiteral("/Série: 001/Destinatário: ")));
    EXPECT_TRUE(grade[1].startsWith(QStringLiteral("Nota: 000005101/Série: 001/Destinatário: 213 - ")));
}

// The postal code is spoiled for every company, so no key gets a header. The third key belongs to
// no invoice and has no number or recipient to show, which is why the grid has two rows for three
// keys. With nothing to write there is no file and no success message either.
TEST_F(NFe, NoHeaderAtAllWritesNoFileAndListsEveryFoundInvoice) {
    banco.exec(QStringLiteral("update orbex_fis.empresa set cep = '00000-000'"));
    gera({990001, 990002, 123456789});
    EXPECT_TRUE(arquivo.isEmpty());
    EXPECT_TRUE(QDir(pasta.path()).entryList(QDir::Files).isEmpty());
    EXPECT_TRUE(seam.messages.empty());
    EXPECT_EQ(grade, (QStringList{QStringLiteral("Nota: 000004321/Série: 001/Destinatário: 990001 - José da Silva"),
                                  QStringLiteral("Nota: 000004322/Série: 001/Destinatário: 990001 - José da Silva")}));
}

TEST_F(NFe, WebEmitterPreviewsTheConferenceAndOpensTheEmitterOnYes) {
    // tipo_emissor 1 turns the generation over to the web emitter, which works on the linked NF-e
    // row; the invoice therefore needs its id_nota_fiscal.
    banco.exec(QStringLiteral("update orbex_mat.nota_entrada set id_nota_fiscal = 990001 where sequencial_nota_entrada = 990001;"
                              "insert into orbex_nfe.nota_fiscal (id_nota_fiscal, codigo_empresa, numero_documento, serie) values (990001, 2, 4321, '1');"
                              "update orbex_ven.parametros set tipo_emissor = 1, imprime_danfe_conferencia = 1 where codigo_empresa = 2"));
    // The answer must be scripted before gera, because the question is asked during the call.
    // After Yes the one address expected reaches the recorder set in SetUp.
    seam.AnswerMessage(ui::mrYes);
    gera({990001});
    EXPECT_TRUE(arquivo.isEmpty());
    // With this emitter the invoice gets neither a file nor a stored text; what the user sees is
    // the preview and then the question.
    EXPECT_EQ(banco.scalar(QStringLiteral("select count(*) from orbex_mat.arquivo_texto_nfe_entrada")).toInt(), 0);
    EXPECT_EQ(seam.shownForms, std::vector<QString>{QStringLiteral("F_Preview")});
    ASSERT_EQ(seam.messages.size(), 1u);
    EXPECT_EQ(seam.messages[0].text, QStringLiteral("NF-e(s) gerada(s) com sucesso!\rDeseja transmití-la(s)?"));
    EXPECT_EQ(enderecos, QStringList{QStringLiteral("http://127.0.0.1:8080/orbex-nfe/")});
}

TEST_F(NFe, BadEmitterAddressOpensNothing) {
    // The host holds a path and a query mark, so joining it with the port would give an address
    // pointing somewhere else. The expected outcome is that the user still gets the question, as
    // message 0, and then the error, as message 1, with no address handed to the opener.
    banco.exec(QStringLiteral("update orbex_mat.nota_entrada set id_nota_fiscal = 990001 where sequencial_nota_entrada = 990001;"
                              "insert into orbex_nfe.nota_fiscal (id_nota_fiscal, codigo_empresa, numero_documento, serie) values (990001, 2, 4321, '1');"
                              "update orbex_ven.parametros set tipo_emissor = 1, imprime_danfe_conferencia = 1,"
                              " ip_nfe = 'host/../x?y', porta_nfe = 8080 where codigo_empresa = 2"));
    seam.AnswerMessage(ui::mrYes);
    gera({990001});
    EXPECT_TRUE(enderecos.isEmpty());
    ASSERT_EQ(seam.messages.size(), 2u);
    EXPECT_EQ(seam.messages[1].type, ui::MsgDlgType::Error);
    EXPECT_TRUE(seam.messages[1].text.startsWith(QStringLiteral("Endereço do emissor de NF-e inválido")));
}

TEST_F(NFe, FailingStepsCarryTheirPrefix) {
    // Renaming the table makes the storing of the text fail while the steps before it still work.
    banco.exec(QStringLiteral("alter table orbex_mat.arquivo_texto_nfe_entrada rename to arquivo_texto_nfe_entrada_x"));
    try {
        gera({990001});
        FAIL() << "a generation whose text cannot be stored must fail";
    } catch (const db::EDatabaseError& e) {
        // The prefix names the step that failed and stands ahead of the database's own message, so
        // only the start is compared.
        EXPECT_TRUE(e.Message().startsWith(QStringLiteral(" - Erro ao registro de log: \r"))) << e.Message().toStdString();
    }
    // No file may be left behind when its text could not be stored, otherwise the folder would
    // hold an invoice text of which the database knows nothing.
    EXPECT_TRUE(QDir(pasta.path()).entryList(QDir::Files).isEmpty());
}

// This needs no database: the form shows only what it is given.
TEST(NFeMsg, ListsTheInvoicesAndTogglesItsTip) {
    ui::ScriptedSeam seam;
    TF_NFe_Msg* msg = ui::Create<TF_NFe_Msg>(nullptr);
    const TMnota notas{{QStringLiteral("7"), QStringLiteral("Nota: 000000012"), QStringLiteral("Série: 001"),
                        QStringLiteral("Destinatário: 5 - Ana")},
                       {QStringLiteral("8"), QStringLiteral("Nota: 000000013"), QStringLiteral("Série: 002"),
                        QStringLiteral("Destinatário: 6 - Bia")}};
    // Two rows are passed with a count of 1, and one row is expected: the count decides, not the
    // size of the list. The key in the first position of each entry is not shown, so the
    // recipient, fourth in the entry, sits in column 2.
    msg->preencher_grid(notas, 1);
    EXPECT_EQ(msg->Caption(), QStringLiteral("Atenção"));
    EXPECT_EQ(msg->Label1->Caption(), QStringLiteral("Não foi gerado arquivo NF-e para a(s) nota(s) abaixo:"));
    ASSERT_EQ(msg->StringGrid1->RowCount(), 1);
    EXPECT_EQ(msg->StringGrid1->Cell(2, 0), QStringLiteral("Destinatário: 5 - Ana"));
    msg->Show();
    msg->FormShow(msg);
    // The form opens folded at 233 and the tip adds 137, giving 370. The second click has to come
    // back to exactly 233, with the arrows on the button turned again.
    EXPECT_EQ(msg->Height(), 233);
    EXPECT_FALSE(msg->Panel_Dica->Visible());
    msg->BitBtn_DicaClick(msg->BitBtn_Dica);
    EXPECT_EQ(msg->Height(), 370);
    EXPECT_TRUE(msg->Panel_Dica->Visible());
    EXPECT_EQ(msg->BitBtn_Dica->Caption(), QStringLiteral("Dica <<"));
    msg->BitBtn_DicaClick(msg->BitBtn_Dica);
    EXPECT_EQ(msg->Height(), 233);
    EXPECT_EQ(msg->BitBtn_Dica->Caption(), QStringLiteral("Dica >>"));
    EXPECT_EQ(msg->Memo_Dica->Lines().value(6), QStringLiteral("- No cadastro de CEP verifique se o campo Cidade está preenchido;"));
    msg->Free();
}

TEST_F(NFe, UnknownModeIsRefusedBeforeAnyWork) {
    TF_NFe* nfe = ui::Create<TF_NFe>(nullptr);
    TNronf chaves{1};
    // The mode is checked first, so the key given need not exist. The empty table below shows that
    // no key had been stored by the time of the refusal.
    EXPECT_THROW(nfe->gerarNFe(chaves, 1, QStringLiteral("S"), -1.0, 1), db::EDatabaseError);
    nfe->Free();
    EXPECT_EQ(banco.scalar(QStringLiteral("select count(*) from orbex.clausula_in_sessao")).toInt(), 0);
}

// The list of company 2 on the settlement invoices, as the user prints and exports.
class ListaNFe : public NFe {
protected:
    // The base part runs first, because the forms read the database session placed in company 2.
    // The two search forms are shared global pointers and are created before the list. Messages
    // from opening the list are dropped, so the tests count only their own.
    void SetUp() override {
        NFe::SetUp();
        F_PesquisaGlobal5 = ui::Create<TF_PesquisaGlobal5>(nullptr);
        F_PesquisaGlobal2 = ui::Create<TF_PesquisaGlobal2>(nullptr);
        lista = ui::Create<TF_NotaEntrada>(nullptr);
        lista->Show();
        seam.messages.clear();
    }
    // The reverse of SetUp: the forms go before the session they use. The global pointers are set
    // to null so that no later test finds a freed form, and the folder variable is removed because
    // it belongs to the whole process. NFe::TearDown comes last.
    void TearDown() override {
        lista->Free();
        F_PesquisaGlobal5->Free();
        F_PesquisaGlobal2->Free();
        F_PesquisaGlobal5 = nullptr;
        F_PesquisaGlobal2 = nullptr;
        qunsetenv("ORBEX_PASTA_FRETE");
        NFe::TearDown();
    }
    // The list reloads on the click, so checking the button is not enough by itself.
    void modo(ui::TRadioButton* radio) {
        radio->SetChecked(true);
        radio->Click();
    }
    // The old selection is cleared, then each row is made current and marked. A failed ASSERT_TRUE
    // leaves only this helper, not the test that called it, so after a missing key the test goes
    // on with fewer rows selected and reports the failure anyway.
    void seleciona(std::initializer_list<int> chaves) {
        lista->DBGrid1->ClearSelection();
        for (int chave : chaves) {
            ASSERT_TRUE(lista->MainTable.Locate(QStringLiteral("SEQUENCIAL_NOTA_ENTRADA"), chave));
            lista->DBGrid1->SetCurrentRowSelected(true);
        }
    }
    TF_NotaEntrada* lista = nullptr;
};

TEST_F(ListaNFe, HomologationHandsTheSettlementToTheGeneratorAndTriesThePrintingRoutine) {
    modo(lista->RadioButton2);
    seleciona({990001});
    lista->B_Print->Click();
    // In homologation both ways are taken: the file is written, then the printing routine is
    // tried, and as none can be run here the second message is the error.
    EXPECT_EQ(le(QDir(pasta.path()).filePath(nomeEsperado("4321-4321"))),
              QStringLiteral("NOTA FISCAL|1|\r") + textoAcerto990001());
    ASSERT_EQ(seam.messages.size(), 2u);
    EXPECT_TRUE(seam.messages[0].text.startsWith(QStringLiteral("Arquivo NFe_4321-4321_")));
    EXPECT_EQ(seam.messages[1].text, QStringLiteral("Não foi possível executar a impressão da(s) nota(s)!"));
    EXPECT_EQ(seam.messages[1].type, ui::MsgDlgType::Error);
    EXPECT_EQ(lista->numero_nota, 4321);
    // What a configured printing routine would read of the invoice.
    EXPECT_EQ(lista->Q_Acerto.FieldByName(QStringLiteral("ID_ACERTO")).AsInteger(), 990001);
    EXPECT_EQ(lista->Q_Acerto.FieldByName(QStringLiteral("PROPRIEDADE")).AsString(), QStringLiteral("Fazenda Boa Vista"));
    EXPECT_EQ(lista->Q_UFEmpresa.FieldByName(QStringLiteral("UF")).AsString(), QStringLiteral("GO"));
    // The volumes are the animals of the two species lines, 10 + 5.
    EXPECT_EQ(lista->Q_TranspAvulsa.FieldByName(QStringLiteral("QUANTIDADE")).AsFloat(), 15);
}

TEST_F(ListaNFe, PrintingFollowsTheEnvironmentTheSettlementAndTheCountry) {
    struct Caso {
        const char* nome;
        const char* sql;
        int arquivos;
        QStringList mensagens;
    };
    const QString semRotina = QStringLiteral("Não foi possível executar a impressão da(s) nota(s)!");
    // The cases differ in what stops or replaces the file. In production a settlement with a legal
    // person goes to the printing routine and one with a natural person to the generator. Without
    // NF-e only the routine is left. A missing tax line stops an invoice in Brazil, but in the
    // last case, with another country and no NF-e, it is not asked for.
    const std::vector<Caso> casos{
        {"PessoaJuridicaEmProducao",
         "update orbex_ven.parametros set identificacao_ambiente_nfe = 1 where codigo_empresa = 2;"
         "update orbex_mat.nota_entrada set acerto_pessoa_juridica = 1 where sequencial_nota_entrada = 990001",
         0, {semRotina}},
        {"PessoaFisicaEmProducao",
         "update orbex_ven.parametros set identificacao_ambiente_nfe = 1 where codigo_empresa = 2", 1, {}},
        {"SemNFe", "update orbex_ven.parametros set utiliza_nfe = 0 where codigo_empresa = 2", 0, {semRotina}},
        {"SemTributacao", "delete from orbex_mat.tributacao_entrada where sequencial_nota_entrada = 990001", 0,
         {QStringLiteral("Não foi incluído a Tributação de ICMS/IPI para a nota 4321. Verifique!")}},
        {"ForaDoBrasilSemTributacao",
         "update orbex_ven.parametros set utiliza_nfe = 0 where codigo_empresa = 2;"
         "update orbex_fis.empresa set id_pais = 5860 where codigo_empresa = 2;"
         "delete from orbex_mat.tributacao_entrada where sequencial_nota_entrada = 990001",
         0, {semRotina}},
    };
    for (const Caso& caso : casos) {
        SCOPED_TRACE(caso.nome);
        banco.exec(QStringLiteral("begin; ") + QString::fromLatin1(caso.sql) + QStringLiteral("; commit"));
        // The list is closed and shown again so that it works with the parameters just changed.
        // That also loses mode and selection, hence the two calls after it.
        lista->Close();
        lista->Show();
        modo(lista->RadioButton2);
        seleciona({990001});
        seam.messages.clear();
        // A refused print ends in EAbort after its message was shown, so it is expected here and
        // the message is checked instead. Any other exception still fails the test.
        try {
            lista->B_PrintClick(lista->B_Print);
        } catch (const db::EAbort&) {
        }
        const QStringList textos = seam.Texts();
        // The success message is left out of the comparison, since it repeats the file name with
        // user and time; the number of files already covers it.
        QStringList semArquivo;
        for (const QString& t : textos)
            if (!t.startsWith(QStringLiteral("Arquivo NFe_"))) semArquivo << t;
        EXPECT_EQ(semArquivo, caso.mensagens);
        EXPECT_EQ(QDir(pasta.path()).entryList(QDir::Files).size(), caso.arquivos);
        // The folder is shared by all cases and the clock stands still, so a file left here would
        // be counted in the next case.
        for (const QString& f : QDir(pasta.path()).entryList(QDir::Files)) QFile::remove(QDir(pasta.path()).filePath(f));
        // Everything a case may have changed is put back, whichever case it was. The tax line is
        // inserted only where it is missing, as most cases leave it alone.
        banco.exec(QStringLiteral("update orbex_ven.parametros set utiliza_nfe = 1, identificacao_ambiente_nfe = 2 where codigo_empresa = 2;"
                                  "update orbex_fis.empresa set id_pais = 1058 where codigo_empresa = 2;"
                                  "update orbex_mat.nota_entrada set acerto_pessoa_juridica = 0 where sequencial_nota_entrada = 990001;"
                                  "insert into orbex_mat.tributacao_entrada (sequencial_tributacao_entrada, sequencial_nota_entrada,"
                                  " codigo_tipo_imposto, codigo_tipo_tributacao, codigo_natureza_operacao)"
                                  " select 990001, 990001, 1, 3, 1101 where not exists (select 1 from orbex_mat.tributacao_entrada"
                                  " where sequencial_tributacao_entrada = 990001)"));
    }
}

TEST_F(ListaNFe, NothingSelectedIsRefusedByPrintAndFreight) {
    modo(lista->RadioButton2);
    lista->DBGrid1->ClearSelection();
    // The handlers are called directly, so that the exception arrives at the expectation. Both
    // buttons refuse with the same text, therefore the message appears twice.
    EXPECT_THROW(lista->B_PrintClick(lista->B_Print), db::EAbort);
    EXPECT_THROW(lista->B_Pesquisa_PrincipalClick(lista->B_Pesquisa_Principal), db::EAbort);
    EXPECT_EQ(seam.Texts(), (QStringList{QStringLiteral("ATENÇÃO: É necessário selecionar a(s) nota(s) !"),
                                         QStringLiteral("ATENÇÃO: É necessário selecionar a(s) nota(s) !")}));
    EXPECT_EQ(lista->B_Pesquisa_Principal->Caption(), QStringLiteral("F&rete"));
}

TEST_F(ListaNFe, FreightFileOfOneThenTwoInvoicesRotatesTheFirstToOld) {
    qputenv("ORBEX_PASTA_FRETE", QFile::encodeName(pasta.path()));
    const QString txt = QDir(pasta.path()).filePath(QStringLiteral("FRETENFE.TXT"));
    const QString old = QDir(pasta.path()).filePath(QStringLiteral("FRETENFE.OLD"));
    {
        // The inner block closes the file before the export touches the folder, so its content is
        // on disk by then.
        QFile antigo(old);
        ASSERT_TRUE(antigo.open(QIODevice::WriteOnly));
        antigo.write("older export\r\n");
    }
    modo(lista->RadioButton2);
    seleciona({990001});
    lista->B_Pesquisa_Principal->Click();
    const QString umaNota = QStringLiteral(
        "2 ,4321  ,\"JOSE DA SILVA                           \",\"Rua das Flores 120                      \","
        "\"Rio Verde           \",\"                    \",\"12345678909       \",\"ABC-1234\",\"GO\","
        "\"CABECAS             \",\"LENHA               \",\"2\",\"  \",                    \",\"05/11/2026\",0,10000.5,13000\r\n");
    EXPECT_EQ(le(txt), umaNota);
    // There was no FRETENFE.TXT yet, so nothing was rotated and the older file stays as it was.
    EXPECT_EQ(le(old), QStringLiteral("older export\r\n"));
    EXPECT_EQ(seam.Texts(), QStringList{QStringLiteral("Arquivo Gerado com Sucesso!!!")});

    // Both invoices are of the same list once the service invoice is also a settlement's.
    banco.exec(QStringLiteral("insert into orbex_pec.item_especie_nota (id_item_especie_nota, sequencial_nota_entrada, id_especie_gado,"
                              " quantidade, valor_unitario, valor_total) values (990003, 990002, 1, 1, 500, 500)"));
    // The list is searched again because the service invoice joined this mode only through the row
    // just inserted; without this, seleciona would not find it.
    lista->B_Localiza->Click();
    // The keys are marked in reverse order, yet the line must still begin with invoice 4321.
    seleciona({990002, 990001});
    lista->B_Pesquisa_Principal->Click();
    // Now a FRETENFE.TXT did exist: it becomes the old file and takes the place of the older
    // export, so only one earlier export is kept.
    EXPECT_EQ(le(old), umaNota);
    // The sums cover both invoices: 10000.5 + 2000 gives 12000.5 and 13000 + 500 gives 13500. The
    // supplier's fields and the plate turn to DIVERSOS, while date and number remain those of
    // invoice 4321.
    EXPECT_EQ(le(txt), QStringLiteral(
        "2 ,4321  ,\"DIVERSOS                               \",\"DIVERSOS                               \","
        "\"DIVERSOS           \",\"                   \",\"                 \",\"DIVERSO\",\"GO\","
        "\"CABECAS             \",\"LENHA               \",\"2\",\"  \",                    \",\"05/11/2026\",0,12000.5,13500\r\n"));
    // Key 0 keeps the exported invoices until its next use.
    EXPECT_EQ(banco.scalar(QStringLiteral("select string_agg(numero::bigint::text, ',' order by numero) from orbex.clausula_in_sessao where chave = 0")).toString(),
              QStringLiteral("990001,990002"));
}

TEST_F(ListaNFe, FreightExportToAMissingFolderFailsWithoutSuccess) {
    // The folder named here is never created, so the file cannot be opened for writing.
    qputenv("ORBEX_PASTA_FRETE", QFile::encodeName(QDir(pasta.path()).filePath(QStringLiteral("nao-existe"))));
    modo(lista->RadioButton2);
    seleciona({990001});
    // The failure has to reach the caller as an exception, and the success message must not have
    // been shown before it.
    EXPECT_THROW(lista->B_Pesquisa_PrincipalClick(lista->B_Pesquisa_Principal), std::runtime_error);
    EXPECT_TRUE(seam.messages.empty());
}

}  // namespace
