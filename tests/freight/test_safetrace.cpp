// Traceability of a shipping list's boxes: the document's text for the order and the
// list (golden files, tests/freight/golden/safetrace), the documents built from the
// plant's rows and stored, and their send through the tests' traceability library
// (tests/support/SafeTraceFalso.cpp), which records its four texts and answers as
// scripted.
//
// Fixture: shipping list 886601 of company 1 with order 886601 of client 26501 (taking
// part), shipped on invoice 7001. Its one box (lot 886801, production table 886811,
// "Traseiro", 25.5 kg) was deboned from side 1 of animal 886851 directly (weighing
// 886841) and from side 2 of the same animal in two stages: the quarter deboned in
// table 886812 ("Dianteiro", weighing 886842) into intermediate lot 886833, which was
// deboned again in 886811 (weighing 886843, without slaughter record). The farm has no
// CNPJ of its own: its name and CPF are its entity's (the farm's own entity directly,
// the purchase order's owner in two stages).

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QString>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <dlfcn.h>

#include <cstring>
#include <memory>

#include "platform/data/Database.h"
#include "platform/report/TextPrinter.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/StdCtrls.h"
#include "src/freight/U_IntegracaoSafeTrace.h"
#include "tests/support/SafeTraceTeste.h"
#include "tests/support/TestDatabase.h"

using testsupport::SafeTraceTeste;
using testsupport::TestDatabase;

namespace {

// Reads the bytes untranslated, so line ends count in a comparison. A file that can't be opened
// fails the test through EXPECT_TRUE and gives an empty array; an ASSERT can't be used here
// because the function returns a value.
QByteArray golden(const QString& nome) {
    QFile f(QStringLiteral(ORBEX_SOURCE_DIR "/tests/freight/golden/safetrace/") + nome);
    EXPECT_TRUE(f.open(QIODevice::ReadOnly)) << nome.toStdString();
    return f.readAll();
}

// Turns a call into its error text so that tests can compare success and failure in one way. An
// empty result means that nothing was thrown; an exception that isn't a std::exception passes
// through and ends the test.
QString erroDe(const std::function<void()>& f) {
    try {
        f();
    } catch (const std::exception& e) {
        return QString::fromUtf8(e.what());
    }
    return QString();
}

// ---- The document's text ----------------------------------------------------------------

freight::TCaixaSafeTrace caixa(const char* numero, const char* inter) {
    // The values are fixed, since the golden files hold them literally; just the box number and
    // the slaughter date vary. An empty `inter` is a box whose slaughter date isn't known.
    freight::TCaixaSafeTrace c;
    c.numeroPedido = QStringLiteral("886601");
    c.codigoProduto = 7891234567895;
    c.nomeProduto = QStringLiteral("Picanha & Maminha <Cx>");
    c.pesoLiquidoProduto = QStringLiteral("12,345.678");
    c.idCaixa = QString::fromLatin1(numero);
    c.dataDesossa = QStringLiteral("2026-12-17 05:30:00 UTC");
    c.loteDesossa.inter = QString::fromLatin1(inter);
    c.sifFrigorifico = QStringLiteral("1234");
    c.numeroNota = QStringLiteral("7001");
    c.palete = QString();
    c.cnpjDestino = 0;
    return c;
}

// Leaves the protein type and the boxes at their defaults, so an order straight from here is the
// case without boxes; the test fills them in for the other case.
freight::TPedidoSafeTrace pedido(const char* numero) {
    freight::TPedidoSafeTrace p;
    p.numeroPedido = QString::fromLatin1(numero);
    p.emailRetorno = QStringLiteral("qualidade@frigorifico.com.br");
    p.sifFrigorifico = QStringLiteral("1234");
    return p;
}

TEST(DocumentoSafeTrace, TheTextsOfAnOrderAndOfAShippingList) {
    freight::TPedidoSafeTrace semCaixas = pedido("886601");
    freight::TPedidoSafeTrace comCaixa = pedido("886602");
    comCaixa.tipoProteina = QStringLiteral("Bovinos");
    // The two boxes differ in number and slaughter date alone, so the golden file shows a dated
    // and an undated lot side by side.
    comCaixa.caixas = {caixa("CX886602", "2026-12-10 UTC"), caixa("CX886603", "")};
    struct Caso {
        const char* golden;
        QString texto;
    };
    // The texts are built while this table is initialised, before the loop starts. An exception
    // from XMLSafeTrace would therefore end the test without the name of a golden file in the
    // message.
    const Caso casos[] = {
        // Empty lists and an empty protein type; every empty element in one form.
        {"pedido-sem-caixas.xml", freight::XMLSafeTrace(semCaixas)},
        // Boxes with their deboning lot (one without slaughter date), escaped text, a
        // destination CNPJ of 0.
        {"pedido-com-caixas.xml", freight::XMLSafeTrace(comCaixa)},
        // The list's text: its `pedidos` element, never a `romaneio` one.
        {"romaneio.xml", freight::XMLSafeTrace(freight::TRomaneioSafeTrace{{semCaixas, comCaixa}})},
        {"romaneio-vazio.xml", freight::XMLSafeTrace(freight::TRomaneioSafeTrace{})},
    };
    for (const Caso& caso : casos) {
        SCOPED_TRACE(caso.golden);
        // Compared as UTF-8 bytes: a changed blank, line break or element order is a failure, even
        // where the XML would mean the same.
        EXPECT_EQ(caso.texto.toUtf8(), golden(QString::fromLatin1(caso.golden)));
    }
}

TEST(LogSafeTrace, LinesInTheirColourBoldUnlessBlack) {
    ui::TRichEdit log(nullptr, QStringLiteral("RichProgresso"));
    // The function both appends the line and returns its text. The blank at the start of the text
    // must survive in the returned value.
    EXPECT_EQ(freight::AdicionarLogSafeTrace(&log, QStringLiteral(" Iniciando o envio do XML da Safe Trace... Romaneio: 1"),
                                             ui::clBlack),
              QStringLiteral(" Iniciando o envio do XML da Safe Trace... Romaneio: 1"));
    freight::AdicionarLogSafeTrace(&log, QStringLiteral("Envio do XML Concluído!"), ui::clGreen);
    // ASSERT and not EXPECT, because the lines are indexed next and a missing one would be read
    // out of range.
    ASSERT_EQ(log.Lines().size(), 2u);
    EXPECT_EQ(log.Lines()[0].color, ui::clBlack);
    EXPECT_EQ(log.Lines()[0].style, ui::TFontStyles{0});
    EXPECT_EQ(log.Lines()[1].text, QStringLiteral("Envio do XML Concluído!"));
    EXPECT_EQ(log.Lines()[1].color, ui::clGreen);
    EXPECT_EQ(log.Lines()[1].style, ui::TFontStyles{ui::fsBold});
}

// ---- Building, storing and sending ----------------------------------------------------------

// The slaughter side of the fixture: the rows a unit that slaughtered the animal keeps.
const char* const kAbate =
    "insert into orbex_ven.entidade (id_entidade, codigo_entidade, nome, cpf_cnpj) values"
    "  (886891, 886891, 'João Pecuarista', '123.456.789-09'), (886892, 886892, 'Maria Proprietária', '987.654.321-00');"
    "insert into orbex_fin.cidade (id_cidade, codigo_cidade, descricao, uf, latitude, longitude) values"
    "  (886899, 886899, 'Maracaju', 'MS', -21.6105, -55.1678);"
    "insert into orbex_fin.cep (cep, codigo_cidade) values ('79150-886', 886899);"
    "insert into orbex_pec.propriedade_rural (id_propriedade_rural, id_entidade, descricao, cep, nirf, numero_car)"
    "  values (886895, 886891, 'Fazenda São João', '79150-886', '1234567-8', 'MS-5005-886');"
    "insert into orbex_pec.ordem_compra_gado (id_ordem_compra_gado, tipo_registro, codigo_empresa, situacao,"
    "  id_propriedade_rural, id_entidade_proprietario) values (886896, 'O', 1, 'F', 886895, 886892);"
    "insert into orbex_pec.lote_abate (id_lote_abate, id_ordem_compra_gado, sequencia, data)"
    "  values (886881, 886896, 7, timestamp '2026-12-10 06:00');"
    "insert into orbex_pec.qualidade_carcaca (id_qualidade_carcaca, descricao) values (886871, 'Mediana');"
    "insert into orbex_pec.carcaca_pesagem (id_carcaca_pesagem, id_lote_abate, modificado, id_qualidade_carcaca,"
    "  peso1, peso2) values (886861, 886881, 0, 886871, 12345.5, 1128.25);"
    "insert into orbex_pec.registro_abate (id_registro_abate, id_lote_abate, id_carcaca_pesagem, sequencia_abate,"
    "  sexo, numero_dentes) values (886851, 886881, 886861, 42, 'M', 4);"
    "insert into orbex_pec.nota_fiscal_produtor (id_nota_fiscal_produtor, id_ordem_compra_gado,"
    "  numero_nota_fiscal_produtor) values (886897, 886896, 1501), (886898, 886896, 1502);"
    "insert into orbex_pec.gta (id_gta, id_ordem_compra_gado, numero_gta) values (886897, 886896, 'GTA-0099');"
    "insert into orbex_pec.grupo_especie (id_grupo_especie, descricao) values (886801, 'Bovinos');"
    "insert into orbex_pec.especie_gado (id_especie_gado, descricao, sexo, id_grupo_especie)"
    "  values (886801, 'Boi', 'M', 886801);"
    "insert into orbex_pec.recebimento_gado (id_recebimento_gado, id_ordem_compra_gado) values (886801, 886896);"
    "insert into orbex_pec.item_recebimento_gado (id_item_recebimento_gado, id_recebimento_gado, id_especie_gado)"
    "  values (886801, 886801, 886801);";

// The deboning and sales side of the fixture. GoogleTest makes a new object for each test, so
// every test starts with its own database and with no recorded calls. The slaughter rows of kAbate
// are left out on purpose: a test may need them here, in another unit's database, or not at all.
class Rastreio : public ::testing::Test {
protected:
    void SetUp() override {
        // Quarters and weighings name slaughter record 886851, which these rows don't create; it
        // comes with kAbate. The order item is inserted before the product is updated, because the
        // update finds its product through that item. Weighings 886841 to 886843 sit on lots
        // 886831 to 886833, a distance of 10 that a later test computes with. User and password
        // carry outer blanks, so that a test can see them removed.
        base.exec(QStringLiteral(
            "insert into orbex_ven.romaneio (sequencial_romaneio, codigo_empresa, data_romaneio, possui_romaneio_transbordo)"
            "  values (886601, 1, now(), 0);"
            "insert into orbex_ven.pedido (sequencial_pedido, numero_pedido, codigo_empresa, codigo_cliente,"
            "  sequencial_romaneio, reentrega, ordem_carregamento) values (886601, 886601, 1, 26501, 886601, 0, 1);"
            "insert into orbex_mat.nota_saida (sequencial_nota_saida, codigo_empresa, nota_saida, serie,"
            "  sequencial_romaneio, sequencial_pedido, codigo_cliente, situacao)"
            "  values (886601, 1, 7001, '1', 886601, 886601, 26501, 'I');"
            "update orbex_fin.cliente set ativo_safe_trace = 1 where codigo_cliente = 26501;"
            "update orbex_ven.parametros set integra_safe_trace = 1, url_safe_trace = 'https://rastreio.exemplo/envio',"
            "  usuario_safe_trace = ' rastreio ', senha_safe_trace = ' S3nh@&<Ração> ',"
            "  destinatario_safe_trace = 'qualidade@frigorifico.com.br' where codigo_empresa = 1;"
            "insert into orbex_ven.item_pedido (sequencial_item_pedido, sequencial_pedido, sequencial_produto)"
            "  select 886601, 886601, min(sequencial_produto) from orbex_ven.produto;"
            "update orbex_ven.produto set codigo_barra = '7891234567895',"
            "  descricao_produto = 'Contrafilé Maturado Bovino Extra' where sequencial_produto ="
            "  (select sequencial_produto from orbex_ven.item_pedido where sequencial_item_pedido = 886601);"
            "insert into orbex_pcp.lote_entrada (id_lote_entrada, numero_sif, data_abate, id_pallet_expedicao, id_tabela_pcp)"
            "  values (886801, 1234, timestamp '2026-12-10 06:00', 5501, 886811);"
            "insert into orbex_ven.item_pedido_lote (id_item_pedido_lote, sequencial_item_pedido, id_lote, peso, numero_caixa,"
            "  data_producao) values (886601, 886601, 886801, 25.5, 'CX886601', timestamp '2026-12-17 05:30:00');"
            "insert into orbex_pcp.familia (id_familia, descricao) values (886801, 'Traseiro'), (886802, 'Dianteiro');"
            "insert into orbex_pcp.tabela_pcp (id_tabela_pcp, id_familia) values (886811, 886801), (886812, 886802);"
            "insert into orbex_pcp.ordem_producao (id_ordem_producao, id_tabela_pcp, data_abate, sif) values"
            "  (886821, 886811, timestamp '2026-12-09 00:00', '777'), (886822, 886812, null, '778');"
            "insert into orbex_pcp.lote_entrada (id_lote_entrada, numero_sif, id_tabela_pcp) values"
            "  (886831, 4321, null), (886832, 4322, null), (886833, 4323, 886812);"
            "insert into orbex_pcp.quarteio (id_quarteio, id_lote_entrada, id_registro_abate, banda) values"
            "  (886831, 886831, 886851, 1), (886832, 886832, 886851, 2);"
            "insert into orbex_pec.pesagem_desossa (id_pesagem_desossa, id_lote_entrada, id_ordem_producao,"
            "  id_registro_abate, data_movimento) values"
            "  (886841, 886831, 886821, 886851, timestamp '2026-12-12 08:00'),"
            "  (886842, 886832, 886822, 886851, timestamp '2026-12-12 09:00'),"
            "  (886843, 886833, 886821, null, timestamp '2026-12-13 10:00');"));
    }

    // Builds, stores and sends the list; the failure's text, empty when it was sent.
    QString integra(bool gravar = true) {
        // The check on `texto` runs just when IntegrarSafeTrace returns: an exception leaves the
        // lambda first and its message becomes the result. The local `texto` hides the method of
        // that name inside the lambda. With `gravar` false nothing is built, and the document
        // already in the table is sent.
        return erroDe([&] {
            QString texto;
            freight::IntegrarSafeTrace(texto, gravar, 886601, 1);
            EXPECT_TRUE(texto.isEmpty());
        });
    }
    QString pedidoGravado() {
        // Reads the document back from its table, so the tests compare what was really stored and
        // can derive from it the bytes that the library should receive.
        return base.scalar(QStringLiteral("select xml_remessa from orbex_ven.safetrace_pedido where sequencial_pedido = 886601"))
            .toString();
    }
    // Every value comes back as text, which is why counts are compared with "0" or "1" in the
    // tests.
    QString texto(const QString& sql) { return base.scalar(sql).toString(); }
    // Forgets what earlier sends stored and queued.
    void limpa() {
        // The calls recorded by `biblioteca` aren't cleared here. A test that counts calls over
        // several cases has to compare with the number before the case. Notices of other tables
        // stay, too.
        base.exec(QStringLiteral("delete from orbex_ven.safetrace_pedido; delete from orbex_ven.safetrace;"
                                 "delete from orbex.notificacao where tabela = 'ORBEX_VEN.SAFETRACE';"));
    }
    // The golden file with the company's and the client's own values of the plant put in.
    QByteArray esperado(const char* nome) {
        // The golden files hold marks between @ signs where the plant's own data goes, so they
        // don't depend on the company data of the demo template. The values are read from `base`
        // at the time of the call, even when the slaughter rows live in another database.
        QByteArray t = golden(QString::fromLatin1(nome));
        // The argument is put into the statement as it stands, so it may be a column or a whole
        // SQL expression, as the CNPJ below is. A null value becomes an empty text.
        const auto empresa = [&](const char* coluna) {
            return texto(QStringLiteral("select coalesce(%1::text, '') from orbex_fis.empresa where codigo_empresa = 1")
                             .arg(QString::fromLatin1(coluna)))
                .toUtf8();
        };
        t.replace("@SIF@", empresa("sif"));
        t.replace("@RAZAO@", empresa("razao_social"));
        // Keeps the digits alone: '12.345.678/0001-90' becomes '12345678000190'. A null CNPJ, or
        // one without digits, becomes an empty text, then null through nullif, and ends as '0'.
        t.replace("@CNPJ@", empresa("coalesce(nullif(regexp_replace(coalesce(cgc, ''), '[^0-9]', '', 'g'), ''), '0')"));
        t.replace("@UF@", empresa("uf"));
        t.replace("@CIDADE@", empresa("cidade"));
        // The order of the replacements doesn't matter: @CNPJ@ can't match inside this longer
        // mark, as an underscore stands where its closing sign would be. There is no '0' fallback
        // here, so client 26501 needs a CNPJ in the template.
        t.replace("@CNPJ_CLIENTE@",
                  texto(QStringLiteral("select regexp_replace(cgc, '[^0-9]', '', 'g') from orbex_fin.cliente where codigo_cliente = 26501"))
                      .toUtf8());
        return t;
    }

    // Declared first because the session below is opened from it. Members are destroyed in reverse
    // order, so the session goes before its database.
    TestDatabase base{TestDatabase::Template::Demo};
    // Held as a member so that the session lasts through SetUp and the whole test body.
    std::unique_ptr<db::Database> sessao = base.openSession();
    ui::ScriptedSeam seam;
    // Gathers the calls of one test in order, across all the cases of its loop, and lets a test
    // script the reply or name another library file.
    SafeTraceTeste biblioteca;
};

// The plant that slaughtered the animal itself: the record 886851 named by the quarters and
// weighings exists in the same database.
class RastreioAbate : public Rastreio {
protected:
    void SetUp() override {
        // GoogleTest calls just the overriding SetUp, so the rows of the base class have to be
        // asked for here.
        Rastreio::SetUp();
        base.exec(QString::fromUtf8(kAbate));
    }
};

TEST_F(RastreioAbate, TheStoredDocumentsOfOwnSlaughterAndOfTwoStageDeboning) {
    struct Caso {
        const char* nome;
        int semLote;  // the weighing left without its lot
        const char* golden;
    };
    // Both cases use the same rows and the same box; what differs is which weighing is cut off
    // from its lot, and so which side of the animal the box can be traced to.
    const Caso casos[] = {
        // Side 1 deboned directly; its hot weight of 12,345.5 kg keeps all its digits.
        {"abate próprio", 886843, "pedido-abate-proprio.xml"},
        // Side 2 through the intermediate lot: table, date and weighing of the first stage,
        // the purchase order's owner as the farm's entity.
        {"desossa em duas etapas", 886841, "pedido-duas-etapas.xml"},
    };
    for (const Caso& caso : casos) {
        SCOPED_TRACE(caso.nome);
        // Without this, the document of the previous case could still be in the table and be
        // compared by mistake.
        limpa();
        // Sets all three weighings anew, which also undoes the previous case. With 886843 left
        // out, 886841 gets lot 886831 and 886842 gets lot 886832; of these two, just the first
        // belongs to an order of the box's table 886811, so side 1 remains. With 886841 left out,
        // side 2 is reached through 886843 on lot 886833 and 886842 on lot 886832.
        base.exec(QStringLiteral("update orbex_pec.pesagem_desossa set id_lote_entrada = case when id_pesagem_desossa = %1"
                                 "  then null else id_pesagem_desossa - 10 end")
                      .arg(caso.semLote));
        // Stops the test when the build or the send failed, since the comparisons below would then
        // say nothing useful.
        ASSERT_EQ(integra(), QString());
        const QByteArray pedido = pedidoGravado().toUtf8();
        EXPECT_EQ(pedido, esperado(caso.golden));
        // The list's document holds the same order in its `pedidos` element.
        QByteArray lista = pedido;
        // The expected list is made from the order's document by wrapping it, so no second golden
        // file is needed. This holds for a list of one order: the XML declaration and the closing
        // element occur once, and each replacement hits one place.
        lista.replace("<?xml version=\"1.0\"?>\n<pedido>", "<?xml version=\"1.0\"?>\n<pedidos><pedido>");
        lista.replace("</pedido>\n", "</pedido></pedidos>\n");
        EXPECT_EQ(texto(QStringLiteral("select xml_remessa from orbex_ven.safetrace where sequencial_romaneio = 886601")).toUtf8(),
                  lista);
    }
}

// Based on Rastreio and not on RastreioAbate, so this database has the quarters but not the
// slaughter record they name. Finding the animal's data then proves that it was read from the
// other unit.
TEST_F(Rastreio, QuartersSlaughteredAtAnotherUnitAreReadOverItsLink) {
    // The slaughter rows live only in the other unit's database; the quarter's lot was
    // received from it (company 8868, whose unit has the link UNIDADE2).
    TestDatabase outra{TestDatabase::Template::Demo};
    // The same rows as in the test of own slaughter, put into the other database, so the same
    // golden file can be expected.
    outra.exec(QString::fromUtf8(kAbate));
    // The name given here has to equal the `dblink` of the unit inserted below; the schemas listed
    // are the ones made reachable over the link.
    base.linkTo(outra, QStringLiteral("UNIDADE2"),
                {QStringLiteral("orbex_pec"), QStringLiteral("orbex_ven"), QStringLiteral("orbex_fin"), QStringLiteral("orbex_fis")});
    // Removing weighing 886843 leaves side 1 as the one way to the box. The origin is then found
    // in steps: lot 886831, received item 886801, its origin company 8868, and the unit of that
    // company. Company 8868 has two units, and the one without a link must be passed over in
    // favour of the one with UNIDADE2.
    base.exec(QStringLiteral(
        "delete from orbex_pec.pesagem_desossa where id_pesagem_desossa = 886843;"
        "insert into orbex_ven.item_recepcao_produto (id_item_recepcao_produto, id_recepcao_produto) values (886801, 886801);"
        "update orbex_pcp.lote_entrada set id_item_recepcao_produto = 886801 where id_lote_entrada = 886831;"
        "insert into orbex_ven.consistencia_item_recepcao (id_consistencia_item_recepcao, id_item_recepcao_produto,"
        "  codigo_empresa_origem) values (886801, 886801, 8868);"
        "insert into orbex.unidade (id_unidade, codigo_empresa, descricao, dblink) values"
        "  (886801, 8868, 'Unidade sem link', null), (886802, 8868, 'Unidade de abate', 'UNIDADE2');"
        // A slaughter record of this unit, so the boxes take the lot's own slaughter data.
        "insert into orbex_pec.registro_abate (id_registro_abate, sequencia_abate) values (886859, 1);"));
    ASSERT_EQ(integra(), QString());
    // The document must be byte for byte the one of own slaughter: reading over the link may not
    // change a value, its format or the order of the elements.
    EXPECT_EQ(pedidoGravado().toUtf8(), esperado("pedido-abate-proprio.xml"));

    // A link named by data that is not configured here is refused before any statement
    // is built from it: the build fails and nothing is sent.
    base.exec(QStringLiteral("update orbex.unidade set dblink = 'OUTRA; DROP TABLE x' where id_unidade = 886802"));
    // The whole text is compared: the prefix of a failed send, the prefix of a failed build, then
    // the reason with the rejected name in quotes.
    EXPECT_EQ(integra(), QStringLiteral("Falha no envio do XML. Erro: Erro na geração dos dados de Integração Safe Trace: "
                                        "O link de banco de dados \"OUTRA; DROP TABLE x\" não é um nome válido de link."));
    // The one call is that of the successful send above; the refused build added none.
    EXPECT_EQ(biblioteca.chamadas().size(), 1u);
}

// Starts from the complete slaughter rows and takes away just the slaughter records, so the
// missing records alone account for the different result.
TEST_F(RastreioAbate, WithoutSlaughterRecordsTheBoxTakesItsRawMaterialsDateAndSif) {
    // No slaughter records: the quarters cannot be traced and the box's date and SIF come
    // from its production order or the item it was received as.
    base.exec(QStringLiteral("delete from orbex_pec.registro_abate;"
                             "insert into orbex_ven.item_recepcao_produto (id_item_recepcao_produto, id_recepcao_produto,"
                             "  data_abate, sif) values (886801, 886801, timestamp '2026-12-05 04:00', '3030');"));
    // `lote` is the SET part of an update on the box's lot 886801; `inter` and `sif` are the
    // values expected in the document afterwards.
    struct Caso {
        const char* nome;
        const char* lote;
        QString inter, sif;
    };
    // The lot's own slaughter date wins where it exists. Without it, a box of this unit takes the
    // date of production order 886821 (9 December) and a received box that of its item (5
    // December). The SIF doesn't depend on the date: 777 from the order, or 3030 from the received
    // item. In the last case table 886812 leads to order 886822, which has SIF 778 and no date, so
    // `inter` is empty.
    const Caso casos[] = {
        {"da unidade, com data de abate", "data_abate = timestamp '2026-12-10 06:00', id_item_recepcao_produto = null",
         QStringLiteral("2026-12-10 UTC"), QStringLiteral("777")},
        {"da unidade, sem data: a da ordem de produção", "data_abate = null, id_item_recepcao_produto = null",
         QStringLiteral("2026-12-09 UTC"), QStringLiteral("777")},
        {"recebida, sem data: a do item recebido", "data_abate = null, id_item_recepcao_produto = 886801",
         QStringLiteral("2026-12-05 UTC"), QStringLiteral("3030")},
        {"recebida, com data", "data_abate = timestamp '2026-12-10 06:00', id_item_recepcao_produto = 886801",
         QStringLiteral("2026-12-10 UTC"), QStringLiteral("3030")},
        {"sem data nenhuma", "data_abate = null, id_item_recepcao_produto = null, id_tabela_pcp = 886812", QString(),
         QStringLiteral("778")},
    };
    for (const Caso& caso : casos) {
        SCOPED_TRACE(caso.nome);
        // Each case sets both the date and the received item, so it doesn't depend on the case
        // before it. The table changed by the last case isn't set back: a case added after it
        // would have to restore 886811 itself.
        base.exec(QStringLiteral("update orbex_pcp.lote_entrada set %1 where id_lote_entrada = 886801").arg(QString::fromUtf8(caso.lote)));
        // There is no limpa() between the cases, so the build has to replace the document left by
        // the previous case for the new date and SIF to be found.
        ASSERT_EQ(integra(), QString());
        const QString xml = pedidoGravado();
        // The two elements are searched for as one piece of text, so date and SIF must stand next
        // to each other in the same box.
        EXPECT_TRUE(xml.contains(QStringLiteral("<loteDesossa><inter>%1</inter></loteDesossa><sifFrigorifico>%2</sifFrigorifico>")
                                     .arg(caso.inter, caso.sif)))
            << xml.toStdString();
        // The protein type comes from the animal's species, which is reached through the slaughter
        // record. Without that record the element stays in the document but is empty, as does the
        // list of entries below.
        EXPECT_TRUE(xml.contains(QStringLiteral("<tipoProteina></tipoProteina>"))) << xml.toStdString();
        EXPECT_TRUE(xml.contains(QStringLiteral("<entradas></entradas>"))) << xml.toStdString();
    }
}

// Checks the four texts at the library's boundary: address, user, password and document. The
// stored document keeps plain line feeds and Unicode; both conversions belong to the send.
TEST_F(RastreioAbate, TheLibraryTakesTheStoredDocumentInWindows1252WithCrLf) {
    ASSERT_EQ(integra(), QString());
    const auto chamadas = biblioteca.chamadas();
    ASSERT_EQ(chamadas.size(), 1u);
    EXPECT_EQ(chamadas[0].url, "https://rastreio.exemplo/envio");
    // User and password with the blanks at both ends removed, in Windows-1252.
    EXPECT_EQ(chamadas[0].usuario, "rastreio");
    // The accented letters are one byte each in Windows-1252, where UTF-8 would take two. The
    // signs & and < arrive as they are, because the password travels as an argument of its own and
    // isn't escaped as XML text. The letter after the last hex escape isn't a hex digit, so it
    // ends the escape.
    EXPECT_EQ(chamadas[0].senha, QByteArray("S3nh@&<Ra\xe7\xe3o>"));
    // The expected bytes are derived from the stored text: line breaks first, then the encoding.
    QByteArray crlf = pedidoGravado().toUtf8();
    crlf.replace("\n", "\r\n");
    EXPECT_EQ(chamadas[0].xml, report::encodeText(QString::fromUtf8(crlf), report::TextEncoding::Windows1252));
    // A literal check beside the computed one: the expectation above uses the project's own
    // encoder, so an error in that encoder could appear on both sides and go unnoticed.
    EXPECT_TRUE(chamadas[0].xml.contains("<nomePropriedade>Fazenda S\xe3o Jo\xe3o</nomePropriedade>"));
    // The columns are joined into one text to be checked together. In SQL a null part makes the
    // whole result null, so a missing user also fails here. The last part shows that the date of
    // the send was filled in.
    EXPECT_EQ(texto(QStringLiteral("select situacao || '|' || usuario_envio || '|' || (data_envio is not null)"
                                   "  from orbex_ven.safetrace where sequencial_romaneio = 886601")),
              QStringLiteral("E|OPERADOR|true"));
    // A successful send queues no notice.
    EXPECT_EQ(texto(QStringLiteral("select count(*) from orbex.notificacao where tabela = 'ORBEX_VEN.SAFETRACE'")), "0");

    // Without the store flag the document stored by the earlier call travels again.
    base.exec(QStringLiteral("update orbex_ven.safetrace_pedido set xml_remessa = '<?xml version=\"1.0\"?>' || chr(10) || '<pedido/>'"));
    // The stored document was just overwritten with a short text that no build would produce.
    // Seeing it arrive proves that it was read from the table and not built again.
    ASSERT_EQ(integra(false), QString());
    ASSERT_EQ(biblioteca.chamadas().size(), 2u);
    // The stored text had no line break at its end, yet one is sent. The full document above,
    // which already ends with a line break, doesn't get a second one.
    EXPECT_EQ(biblioteca.chamadas()[1].xml, "<?xml version=\"1.0\"?>\r\n<pedido/>\r\n");
}

// The library reports failure in its reply text, so the send has to search that text. The word may
// be the whole reply, stand in the middle of it or open it, in capitals, mixed or small letters.
TEST_F(Rastreio, RepliesHoldingFalhaInAnyCaseLeaveTheListPendingWithOneNotice) {
    // The expected notice gets its process number 886601 and its sender from these rows, which the
    // company's parameters point to through the auto text.
    base.exec(QStringLiteral("insert into orbex.processo_notificacao (id_processo_notificacao, descricao, remetente_default)"
                             "  values (886601, 'SAFETRACE', 'rastreio@frigorifico.com.br');"
                             "insert into orbex.auto_texto (id_auto_texto, id_processo_notificacao, nome, assunto, mensagem)"
                             "  values (886601, 886601, 'SAFETRACE', '', '');"
                             "update orbex_ven.parametros set id_auto_texto_safe_trace = 886601 where codigo_empresa = 1;"));
    struct Caso {
        QByteArray resposta;
        QString texto;  // the reply as read
    };
    // The last reply holds one byte for the accented letter, as Windows-1252 writes it. The
    // expected text is the same reply decoded, so it shows that replies are read in that encoding
    // before they reach the error and the notice.
    const Caso casos[] = {
        {"FALHA", QStringLiteral("FALHA")},
        {"Registro com fAlHa na estrutura", QStringLiteral("Registro com fAlHa na estrutura")},
        {"falha: estrutura inv\xe1lida", QStringLiteral("falha: estrutura inválida")},
    };
    for (const Caso& caso : casos) {
        SCOPED_TRACE(caso.resposta.toStdString());
        // Clears the notice and the list of the previous case; otherwise two notices would be
        // joined below and the comparison would fail.
        limpa();
        biblioteca.responde(caso.resposta);
        // The library's reply is kept as it came, without a change of case, and the order whose
        // document was refused is named after it.
        EXPECT_EQ(integra(), QStringLiteral("Falha no envio do XML. Erro: ") + caso.texto + QStringLiteral(" Pedido: 886601"));
        // The library was called and answered, but the list counts as pending because of the word
        // in the reply.
        EXPECT_EQ(texto(QStringLiteral("select situacao from orbex_ven.safetrace where sequencial_romaneio = 886601")), "P");
        // The aggregate checks content and count together: a second notice would add a comma and
        // another text. The expected message has the reply directly after the full stop, with no
        // blank between. The notice is marked unsent (0) and its `chave` is the id of the stored
        // list, which is read separately for the comparison.
        EXPECT_EQ(texto(QStringLiteral(
                      "select string_agg(id_processo_notificacao || '|' || tipo || '|' || remetente || '|' || destinatario || '|'"
                      "  || assunto || '|' || mensagem || '|' || enviado || '|' || chave || '|' || codigo_empresa || '|'"
                      "  || usuario_criacao || '|' || (data_criacao = current_date), ',') from orbex.notificacao"
                      " where tabela = 'ORBEX_VEN.SAFETRACE'")),
                  QStringLiteral("886601|E|rastreio@frigorifico.com.br|qualidade@frigorifico.com.br|"
                                 "Falha envio/estrutura Integração Safe Trace|Falha ao enviar o XML de Integração Safe Trace"
                                 " para o romanenio 886601.") +
                      caso.texto + QStringLiteral("|0|") +
                      texto(QStringLiteral("select id_safetrace::text from orbex_ven.safetrace")) + QStringLiteral("|1|OPERADOR|true"))
            << texto(QStringLiteral("select string_agg(id_processo_notificacao || '|' || tipo || '|' || remetente || '|' || destinatario || '|'"
                      "  || assunto || '|' || mensagem || '|' || enviado || '|' || chave || '|' || codigo_empresa || '|'"
                      "  || (data_criacao = current_date), ',') from orbex.notificacao where tabela = 'ORBEX_VEN.SAFETRACE'")).toStdString();
    }
}

// Four ways in which the library can't be used: absent, named by a relative path, not a library,
// and without the function. Each has to end as a failed send of the list, not as a crash or a
// quiet success.
TEST_F(Rastreio, TheLibraryIsLoadedOnlyFromItsAbsolutePath) {
    QTemporaryDir pasta;
    // Has the expected library name but plain text as its content, so it gets past a check for
    // existence and fails in the loader.
    QFile falsa(pasta.filePath(QStringLiteral("libDLLSafeTrace.so")));
    ASSERT_TRUE(falsa.open(QIODevice::WriteOnly));
    falsa.write("nao sou uma biblioteca");
    // Closed before the loop so that the content is on disk when the loader opens the file.
    falsa.close();
    // A library without the export: the C library itself.
    Dl_info info{};
    // dladdr returns 0 when it fails. On success it names the shared object that holds strlen,
    // which gives the library's real path on the machine that runs the test.
    ASSERT_NE(dladdr(reinterpret_cast<void*>(&std::strlen), &info), 0);
    const QString libc = QString::fromLocal8Bit(info.dli_fname);
    // The same message serves the absent file and the relative name: a relative name is treated as
    // not found, although the file is there.
    const QString naoLocalizada = QStringLiteral("DLLSafeTrace não localizada na raiz da aplicação! Por favor verifique.");
    struct Caso {
        const char* nome;
        QByteArray caminho;
        QString erro;  // the text after "Falha no envio do XML. Erro: "
        bool inicio;   // only the start of the loader's own text is fixed
    };
    // The working directory holds the library under a relative name: it is not looked up.
    const QString atual = QDir::currentPath();
    // Makes the relative name below point at a real, usable library, so the refusal is due to the
    // form of the path and not to a missing file. The working directory belongs to the whole
    // process and has to be set back after the loop.
    QDir::setCurrent(QFileInfo(QStringLiteral(ORBEX_SAFETRACE_FALSO)).absolutePath());
    const Caso casos[] = {
        {"ausente", "/nao/existe/libDLLSafeTrace.so", naoLocalizada, false},
        {"relativo", QFileInfo(QStringLiteral(ORBEX_SAFETRACE_FALSO)).fileName().toLocal8Bit(), naoLocalizada, false},
        {"não é biblioteca", QFile::encodeName(falsa.fileName()), falsa.fileName(), true},
        {"sem envioXML", QFile::encodeName(libc),
         QStringLiteral("Falha na comunicação com o WebService Safe Trace A função envioXML não existe em ") + libc + u'.', false},
    };
    for (const Caso& caso : casos) {
        SCOPED_TRACE(caso.nome);
        limpa();
        // Changes the library path for the next send, so it has to come before integra().
        biblioteca.biblioteca(caso.caminho);
        const QString erro = integra();
        // The loader's own message begins with the path of the file and goes on in words that
        // depend on the system, so just the beginning is compared.
        if (caso.inicio)
            EXPECT_TRUE(erro.startsWith(QStringLiteral("Falha no envio do XML. Erro: ") + caso.erro)) << erro.toStdString();
        else
            EXPECT_EQ(erro, QStringLiteral("Falha no envio do XML. Erro: ") + caso.erro);
        // The documents were built and stored before the library was needed, so there is a list
        // row to mark as pending and a notice to queue.
        EXPECT_EQ(texto(QStringLiteral("select situacao from orbex_ven.safetrace where sequencial_romaneio = 886601")), "P");
        EXPECT_EQ(texto(QStringLiteral("select count(*) from orbex.notificacao where tabela = 'ORBEX_VEN.SAFETRACE'")), "1");
    }
    // Reached even after a failed case, because the loop uses EXPECT and no ASSERT that would
    // leave the test early.
    QDir::setCurrent(atual);
    EXPECT_TRUE(biblioteca.chamadas().empty());
}

// The parameters are checked before anything is built. With the integration off or the company
// without parameters the call returns quietly; a missing value throws its own message, without the
// prefix of a failed send.
TEST_F(Rastreio, TheParameterGate) {
    struct Caso {
        const char* nome;
        const char* ajuste;
        QString erro;  // empty: returns without sending
    };
    // 'sem parâmetros' moves the row of company 1 to number 88661, so company 1 has none left.
    // 'sem usuário' uses blanks where the others use null: a user made of blanks counts as
    // missing.
    const Caso casos[] = {
        {"integração desligada", "integra_safe_trace = 0", QString()},
        {"sem parâmetros", "codigo_empresa = 88661", QString()},
        {"sem url", "url_safe_trace = null", QStringLiteral("URL do webservice não está parametrizado!")},
        {"sem usuário", "usuario_safe_trace = '  '", QStringLiteral("O Usuário do webservice não está parametrizado!")},
        {"sem senha", "senha_safe_trace = null", QStringLiteral("A Senha do webservice não está parametrizado!")},
        {"sem destinatário", "destinatario_safe_trace = null",
         QStringLiteral("O email do destinatário de Notificação em caso de falha de envio/estrutura não está parametrizado!")},
    };
    for (const Caso& caso : casos) {
        SCOPED_TRACE(caso.nome);
        // The first statement puts back all values, and also the company number: it looks for 1
        // and 88661, so it finds the row that 'sem parâmetros' moved away. The second then spoils
        // one thing for this case.
        base.exec(QStringLiteral("update orbex_ven.parametros set codigo_empresa = 1, integra_safe_trace = 1,"
                                 "  url_safe_trace = 'https://rastreio.exemplo/envio', usuario_safe_trace = 'rastreio',"
                                 "  senha_safe_trace = 'x', destinatario_safe_trace = 'q@f.com.br'"
                                 " where codigo_empresa in (1, 88661);"
                                 "update orbex_ven.parametros set %1 where codigo_empresa = 1")
                      .arg(QString::fromUtf8(caso.ajuste)));
        // An empty text here doesn't mean that the list was sent; the check on the recorded calls
        // after the loop tells the two apart.
        EXPECT_EQ(integra(), caso.erro);
    }
    // Checked once after all the cases, as nothing is cleared between them: no case may call the
    // library, store a list or queue a notice, not even those that ended with an error.
    EXPECT_TRUE(biblioteca.chamadas().empty());
    EXPECT_EQ(texto(QStringLiteral("select count(*) from orbex_ven.safetrace")), "0");
    EXPECT_EQ(texto(QStringLiteral("select count(*) from orbex.notificacao where tabela = 'ORBEX_VEN.SAFETRACE'")), "0");
}

// Whether an order takes part is decided by its client, the client's head office and the order's
// own company. An order left out isn't an error: the call succeeds and stores and sends nothing
// for it.
TEST_F(Rastreio, WhoseOrdersAreStoredAndSent) {
    // `ajuste` and `desfaz` are complete statements, one to prepare the case and one to put the
    // fixture back for the next.
    struct Caso {
        const char* nome;
        const char* ajuste;
        const char* desfaz;
        int chamadas;
        const char* pedidos;  // stored order documents
    };
    // The branch is tied to its head office by `cgc_matriz`, which equals the `cgc` of client
    // 886601; the branch's own flag is 0, so it takes part through the head office alone. In the
    // last case the call still names company 1, whose integration is on, so it's the order's
    // company 88661 that keeps it out.
    const Caso casos[] = {
        // Neither the client nor its head office takes part: nothing is stored or sent.
        {"cliente fora", "update orbex_fin.cliente set ativo_safe_trace = 0 where codigo_cliente = 26501",
         "update orbex_fin.cliente set ativo_safe_trace = 1 where codigo_cliente = 26501", 0, "0"},
        // A branch of a participating head office: stored, and sent by the same rule.
        {"filial de matriz participante",
         "update orbex_fin.cliente set ativo_safe_trace = 0, cgc_matriz = '01.234.567/0001-89' where codigo_cliente = 26501;"
         "insert into orbex_fin.cliente (codigo_cliente, razao_social, cgc, ativo_safe_trace)"
         "  values (886601, 'Matriz Rastreada', '01.234.567/0001-89', 1);",
         "update orbex_fin.cliente set ativo_safe_trace = 1, cgc_matriz = null where codigo_cliente = 26501;"
         "delete from orbex_fin.cliente where codigo_cliente = 886601;",
         1, "1"},
        // The order's company does not send documents.
        {"empresa do pedido fora",
         "insert into orbex_ven.parametros (codigo_empresa, integra_safe_trace) values (88661, 0);"
         "insert into orbex_fis.empresa (codigo_empresa, razao_social) values (88661, 'Outra Empresa');"
         "update orbex_ven.pedido set codigo_empresa = 88661 where sequencial_pedido = 886601;",
         "update orbex_ven.pedido set codigo_empresa = 1 where sequencial_pedido = 886601;", 0, "0"},
    };
    for (const Caso& caso : casos) {
        SCOPED_TRACE(caso.nome);
        limpa();
        base.exec(QString::fromUtf8(caso.ajuste));
        // The recorded calls add up over the cases and limpa() doesn't reset them, so each case is
        // measured from here.
        const std::size_t antes = biblioteca.chamadas().size();
        EXPECT_EQ(integra(), QString());
        EXPECT_EQ(int(biblioteca.chamadas().size() - antes), caso.chamadas);
        EXPECT_EQ(texto(QStringLiteral("select count(*) from orbex_ven.safetrace_pedido")), QString::fromLatin1(caso.pedidos));
        // Runs after a failed expectation too, since EXPECT goes on, so one failing case doesn't
        // spoil the next.
        base.exec(QString::fromUtf8(caso.desfaz));
    }
}

// The failure happens while the document is being built, before the library is reached, and must
// still leave the list pending with a notice.
TEST_F(Rastreio, ABuildFailureIsAFailedSendOfTheList) {
    // A good send first: it marks the list as sent, so the pending state found below must come
    // from the failed second attempt.
    ASSERT_EQ(integra(), QString());
    base.exec(QStringLiteral("update orbex_ven.produto set codigo_barra = '78912ABC' where sequencial_produto ="
                             "  (select sequencial_produto from orbex_ven.item_pedido where sequencial_item_pedido = 886601)"));
    // The product code is a number in the document, so the letters in the bar code stop the build.
    // The message quotes the value that was refused.
    EXPECT_EQ(integra(), QStringLiteral("Falha no envio do XML. Erro: Erro na geração dos dados de Integração Safe Trace: "
                                        "O código do produto \"78912ABC\" não é um número inteiro."));
    // Still the call of the first send; the failed build must not let the document stored earlier
    // travel again.
    EXPECT_EQ(biblioteca.chamadas().size(), 1u);
    // The list was sent before: now it is pending, with one notice and no reply in it.
    EXPECT_EQ(texto(QStringLiteral("select situacao from orbex_ven.safetrace where sequencial_romaneio = 886601")), "P");
    // The text stops after the list's number, where a notice about a refused document goes on with
    // the library's reply.
    EXPECT_EQ(texto(QStringLiteral("select string_agg(mensagem, ',') from orbex.notificacao where tabela = 'ORBEX_VEN.SAFETRACE'")),
              QStringLiteral("Falha ao enviar o XML de Integração Safe Trace para o romanenio 886601."));
}

// The call without the store flag expects an earlier call to have stored the documents; here there
// was none. The missing document is reported by order number instead of an empty text being sent.
TEST_F(Rastreio, AnOrderWithoutAStoredDocumentIsAFailureNotASend) {
    EXPECT_EQ(integra(false), QStringLiteral("Falha no envio do XML. Erro: O XML de Integração Safe Trace do pedido 886601 não foi "
                                             "gravado."));
    EXPECT_TRUE(biblioteca.chamadas().empty());
    // No list row to mark; the notice names no row.
    EXPECT_EQ(texto(QStringLiteral("select count(*) from orbex_ven.safetrace")), "0");
    // Compared as one text, which also shows that there is just one notice. Its `chave` is 0
    // because no list row exists to take an id from.
    EXPECT_EQ(texto(QStringLiteral("select string_agg(chave, ',') from orbex.notificacao where tabela = 'ORBEX_VEN.SAFETRACE'")), "0");
}

}  // namespace
